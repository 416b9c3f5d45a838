#pragma once

// The words each sample of a voice folder was made from, so that a take
// whose phrase has been edited since can be found and made again. Kept in
// folder/takes.tsv, in the form of phrases.tsv (one line a sample: name,
// tab, words): phrases.tsv itself stays as older builds read it, and a build
// that does not know takes.tsv leaves it alone.
//
// The words go to disk before the take they belong to: a take's words are
// first kept as pending, with the digest of the take's bytes, and the take
// renamed into place only after that. A pending line whose digest the
// sample's file has is the sample's words; one whose take never got into
// place is ignored. So a sample in the folder always has its words, however
// the job that wrote it ended, and a sample found without any in a folder
// that keeps words is taken for one whose phrase changed. A folder without
// takes.tsv keeps no words: its samples' are not known (TakenWhole), as are
// those of the samples there when takes.tsv is first written.

#include "outcome.h"
#include "voice_phrases.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace tollmere {

class AtomicOutput;

inline constexpr char TakePhrasesFileName[] = "takes.tsv";
// A takes.tsv larger than this is not read (59 lines of words are a few KB).
inline constexpr qint64 MaxTakePhrasesBytes = 256 * 1024;

// The words each sample was made from; empty where that is not known (a
// file put in the folder by hand, or by a build that did not keep them), or
// TakenWhole.
using TakePhrases = std::array<QString, VoiceSampleCount>;
// The words of a sample taken whole from a voice: made from nothing this
// folder keeps, and never taken for changed. No kept phrase can be this (a
// kept phrase has no tabs).
inline const QString TakenWhole = QStringLiteral("\t(taken whole)");

// Reads folder/takes.tsv into phrases (every sample it does not name left
// empty). Done, with every sample TakenWhole, when there is none; failed, naming the
// file and the reason, when it is not an ordinary file, is too large or
// cannot be read. Pending words are the sample's where its file is the take
// they were kept for.
Outcome ReadTakePhrases(const QString &folder, TakePhrases &phrases);
// Keeps phrase as the words the sample was made from (an empty phrase
// forgets them), the other samples' as they were; written atomically. Safe
// to call from several threads at once. Every writer holds the folder's
// lock (FolderLock), and refuses a takes.tsv that cannot be read instead of
// replacing it.
Outcome RememberTakePhrase(const QString &folder, int sample, const QString &phrase);
// The same, committed with the sample's new file (open, and written with
// bytes): the words are on disk, as pending, before the file is renamed.
Outcome CommitTakeWithPhrase(const QString &folder, int sample, const QString &phrase,
                             std::unique_ptr<AtomicOutput> take, const QByteArray &bytes);

// A sample's new file (open and written), the digest of its bytes
// (TakeDigest), and the words it was made from.
struct TakeToCommit {
    int sample = 0;
    QString phrase;
    std::unique_ptr<AtomicOutput> file;
    QByteArray digest;
};
QByteArray TakeDigest(const QByteArray &bytes);
// The same for several samples at once: takes.tsv with the words of each
// as pending first, then every file together (CommitTogether).
Outcome CommitTakesWithPhrases(const QString &folder, std::vector<TakeToCommit> takes);

// Marks every sample as taken whole (TakenWhole): for samples put in the
// folder whole (a voice taken apart into it), which were made from nothing
// kept here. Done when there is no takes.tsv.
Outcome ForgetTakePhrases(const QString &folder);

// For tests: called at each point of a commit of takes (in the thread that
// commits), so that a test can end the process there.
enum class TakeCommitPoint { WordsKept, TakesInPlace };
void SetTakeCommitHook(void (*hook)(TakeCommitPoint point));

// Whether a take made from the words takenFrom now says an old phrase:
// also when those words are not known, never for a take taken whole. Spaces at the ends do not
// count, and spaces, tabs and line breaks between words count as one space.
bool PhraseChanged(const QString &takenFrom, const QString &phrase);
// The samples present in the folder whose takes were made from other words
// than phrases holds for them.
std::array<bool, VoiceSampleCount> ChangedSamples(const QString &folder,
                                                  const VoicePhrases &phrases);

} // namespace tollmere
