#pragma once

// What each of a voice's 59 samples says, in the languages the program knows
// (English, German, French and Dutch), a sentence of the device's that uses
// it, and the phrases.tsv file that a voice folder keeps them in (one line a
// sample: name, tab, phrase).

#include "outcome.h"
#include "voice_samples.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tollmere {

using VoicePhrases = std::array<QString, VoiceSampleCount>;

// "en", "de", "fr", "nl".
QStringList PhraseLanguages();
// The phrase language for a user who reads these languages, most wanted
// first ("de-DE", "fr"): the first with phrases of its own, else English.
QString PhraseLanguageFor(const QStringList &userLanguages);
// The words of sample (0 to 58) in the language; the English ones for a
// language without a table of its own ("en-us" takes "en", "de-ch" takes "de").
QString DefaultPhrase(int sample, const QString &language);
VoicePhrases DefaultPhrases(const QString &language);
// A sentence the device makes with the sample, in the language, as the
// samples are joined: "After two hundred metres turn left."
QString ExampleSentence(int sample, const QString &language);

// The name of the phrase file in a voice folder. Its first line may keep the
// folder's language as a comment, "# language: de": a line without a tab,
// which readers skip.
inline constexpr char PhraseFileName[] = "phrases.tsv";

// The most bytes a phrase file may take: 59 phrases of a few words each take
// a few KB; one larger than this is refused rather than read.
inline constexpr qint64 MaxPhraseFileBytes = 512 * 1024;
// The most characters a phrase may have (the speech engine's bound).
inline constexpr qsizetype MaxPhraseLength = 300;

// What a phrase file holds besides its phrases.
struct PhraseFileFacts {
    bool exists = false;
    QString language; // from its "# language:" line; empty when it has none
    int samplesNamed = 0; // how many samples it gives words for
};

// Reads folder/phrases.tsv over phrases: lines of an unknown name or without
// a tab are skipped, names missing from the file keep what phrases holds.
// Control characters inside a phrase are read as spaces. Done when the file
// is missing; failed when it cannot be read (a fifo, a device, larger than
// MaxPhraseFileBytes); refused, naming the file and the sample, when a phrase
// is no UTF-8 text or is longer than MaxPhraseLength. What else the file
// holds in *facts when given.
Outcome ReadPhrases(const QString &folder, VoicePhrases &phrases, PhraseFileFacts *facts = nullptr);
// The language the folder's phrase file keeps; empty when it keeps none
// (or cannot be read).
QString FolderLanguage(const QString &folder);
// Writes folder/phrases.tsv atomically, in table order, with the language
// line first; an empty language keeps the language the file keeps already.
Outcome WritePhrases(const QString &folder, const VoicePhrases &phrases,
                     const QString &language = {});

} // namespace tollmere
