#pragma once

// The words each sample of a voice folder was made from, so that a take
// whose phrase has been edited since can be found and made again. Kept in
// folder/takes.tsv, in the form of phrases.tsv (one line a sample: name,
// tab, words): phrases.tsv itself stays as older builds read it, and a build
// that does not know takes.tsv leaves it alone.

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
// file put in the folder by hand, or by a build that did not keep them).
using TakePhrases = std::array<QString, VoiceSampleCount>;

// Reads folder/takes.tsv into phrases (every sample it does not name left
// empty). Done, with nothing known, when there is none; failed when it is
// not an ordinary file, is too large or cannot be read.
Outcome ReadTakePhrases(const QString &folder, TakePhrases &phrases);
// Keeps phrase as the words the sample was made from (an empty phrase
// forgets them), the other samples' as they were; written atomically. Safe
// to call from several threads at once.
Outcome RememberTakePhrase(const QString &folder, int sample, const QString &phrase);
// The same, committed together with the sample's new file (open and
// written): both are replaced, or neither.
Outcome CommitTakeWithPhrase(const QString &folder, int sample, const QString &phrase,
                             std::unique_ptr<AtomicOutput> take);

// A sample's new file (open and written) and the words it was made from.
struct TakeToCommit {
    int sample = 0;
    QString phrase;
    std::unique_ptr<AtomicOutput> file;
};
// The same for several samples at once: every file and takes.tsv are
// replaced together, or none of them, and the folder is synced once.
Outcome CommitTakesWithPhrases(const QString &folder, std::vector<TakeToCommit> takes);

// Forgets the words of every sample: for samples put in the folder whole
// (a voice taken apart into it), which were made from nothing kept here.
// Done when there is no takes.tsv.
Outcome ForgetTakePhrases(const QString &folder);

// Whether a take made from the words takenFrom now says an old phrase: not
// when those words are not known. Spaces at the ends do not count, and
// spaces, tabs and line breaks between words count as one space.
bool PhraseChanged(const QString &takenFrom, const QString &phrase);
// The samples present in the folder whose takes were made from other words
// than phrases holds for them.
std::array<bool, VoiceSampleCount> ChangedSamples(const QString &folder,
                                                  const VoicePhrases &phrases);

} // namespace tollmere
