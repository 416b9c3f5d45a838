// A phrase file from someone else, on fuzzed bytes: read as speak, record and
// the studio read it. Whatever it holds, it is read or refused with a reason
// naming it; a phrase read is plain text of bounded length that the speech
// engine may be given, and writing the phrases back and reading them again
// gives the same phrases and language.

#include "fuzz_support.h"

#include "speech.h"
#include "voice_phrases.h"

#include <QDir>

using namespace tollmere;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString folder = fuzz::FreshScratchFolder();
    const QString path = QDir(folder).filePath(QLatin1String(PhraseFileName));
    fuzz::WriteBytes(
        path, QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));

    const VoicePhrases defaults = DefaultPhrases(QStringLiteral("de"));
    VoicePhrases phrases = defaults;
    PhraseFileFacts facts;
    const Outcome read = ReadPhrases(folder, phrases, &facts);
    if (!read.ok()) {
        Require(read.message().contains(path), "a refusal names the phrase file");
        Require(phrases == defaults, "a refused file changes no phrase");
        return 0;
    }
    Require(facts.exists, "the file is there");
    Require(size <= std::size_t(MaxPhraseFileBytes), "a file over the bound is refused");
    int differing = 0;
    for (const QString &phrase : phrases) {
        Require(!phrase.isEmpty(), "every sample keeps words");
        Require(phrase.size() <= MaxPhraseLength, "a phrase read is within the bound");
        Require(phrase == audio::SpeakableText(phrase), "a phrase read holds no control character");
        Require(phrase.toUtf8() == QString::fromUtf8(phrase.toUtf8()).toUtf8(),
                "a phrase read is text");
        differing += phrase != defaults[static_cast<size_t>(&phrase - phrases.data())];
    }
    Require(differing <= facts.samplesNamed, "only the samples the file names change");

    Require(WritePhrases(folder, phrases, facts.language).ok(), "the phrases are written back");
    VoicePhrases again = DefaultPhrases(QStringLiteral("en"));
    PhraseFileFacts againFacts;
    Require(ReadPhrases(folder, again, &againFacts).ok(), "the file written is read");
    Require(again == phrases, "the phrases written are read back");
    Require(againFacts.samplesNamed == int(phrases.size()), "every sample is written");
    Require(facts.language.isEmpty() || againFacts.language == facts.language,
            "the language is kept");
    return 0;
}
