#include "take_phrases.h"

#include "atomic_output.h"
#include "folder_lock.h"
#include "job_io.h"
#include "platform.h"
#include "regular_file.h"
#include "sha256.h"
#include "voice_takes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>
#include <vector>

namespace tollmere {

namespace {

// One writer of a folder's takes.tsv at a time: takes are saved from the
// pool's threads.
std::mutex TakesFileMutex;

void (*CommitHook)(TakeCommitPoint) = nullptr;

void reached(TakeCommitPoint point)
{
    if (CommitHook)
        CommitHook(point);
}

const QByteArray FileHeading = "# The words each sample was made from; phrases.tsv has the "
                               "words it is to say.\n";
// "#pending", tab, the sample's name, tab, the digest of the take, tab, its
// words: words kept before their take was renamed into place.
const QByteArray PendingMark = "#pending";
// "#whole", tab, the sample's name: a sample taken whole from a voice.
const QByteArray WholeMark = "#whole";

int sampleNamed(const QByteArray &name)
{
    const QString text = QString::fromUtf8(name).trimmed();
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        if (text.compare(VoiceSampleName(sample), Qt::CaseInsensitive) == 0)
            return sample;
    }
    return -1;
}

// The words as a line of the file keeps them, and as they are compared:
// spaces, tabs and line breaks between words are one space.
QString asKept(const QString &phrase)
{
    return phrase == TakenWhole ? phrase : phrase.simplified();
}

QString takesPath(const QString &folder)
{
    return QDir(folder).filePath(QLatin1String(TakePhrasesFileName));
}

// The digest of the sample's file as it is now; empty when it cannot be read.
QByteArray sampleDigest(const QString &folder, int sample)
{
    QByteArray bytes;
    QString reason;
    if (!audio::ReadRegularFile(SamplePath(folder, sample), MaxSampleReadBytes, bytes, reason))
        return {};
    return TakeDigest(bytes);
}

QByteArray lineOf(int sample, const QString &words)
{
    if (words == TakenWhole)
        return WholeMark + '\t' + VoiceSampleName(sample).toUtf8() + '\n';
    return VoiceSampleName(sample).toUtf8() + '\t' + words.toUtf8() + '\n';
}

} // namespace

QByteArray TakeDigest(const QByteArray &bytes)
{
    Sha256 hash;
    hash.add(bytes.constData(), bytes.size());
    return hash.hex();
}

void SetTakeCommitHook(void (*hook)(TakeCommitPoint point))
{
    CommitHook = hook;
}

Outcome ReadTakePhrases(const QString &folder, TakePhrases &phrases)
{
    phrases = {};
    const QString path = takesPath(folder);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        // A folder that keeps no words (made by hand, or by a build that
        // kept none): no sample's are known, and none is taken for changed.
        phrases.fill(TakenWhole);
        return Outcome::done();
    }
    if (!info.isFile())
        return Outcome::failed(CannotReadMessage(
            path, QCoreApplication::translate("VoicePhrases", "it is not an ordinary file.")));
    QFile file;
    Outcome step = OpenInput(file, path);
    if (!step.ok())
        return step;
    const QByteArray bytes = file.read(MaxTakePhrasesBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Outcome::failed(CannotReadMessage(path, file.errorString()));
    if (bytes.size() > MaxTakePhrasesBytes)
        return Outcome::failed(CannotReadMessage(
            path,
            QCoreApplication::translate("VoicePhrases", "it is larger than %1 KB.")
                .arg(MaxTakePhrasesBytes / 1024)));
    std::vector<QByteArray> pending;
    for (const QByteArray &line : bytes.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            continue;
        const QByteArray first = line.left(tab);
        if (first == PendingMark) {
            pending.push_back(line.mid(tab + 1));
            continue;
        }
        if (first == WholeMark) {
            if (const int sample = sampleNamed(line.mid(tab + 1)); sample >= 0)
                phrases[static_cast<size_t>(sample)] = TakenWhole;
            continue;
        }
        if (const int sample = sampleNamed(first); sample >= 0)
            phrases[static_cast<size_t>(sample)] = asKept(QString::fromUtf8(line.mid(tab + 1)));
    }
    // Pending words are the sample's once its file is the take they were
    // kept for; the last such line counts.
    std::array<QByteArray, VoiceSampleCount> digests;
    for (const QByteArray &entry : pending) {
        const QList<QByteArray> fields = entry.split('\t');
        if (fields.size() < 3)
            continue;
        const int sample = sampleNamed(fields[0]);
        if (sample < 0)
            continue;
        QByteArray &digest = digests[static_cast<size_t>(sample)];
        if (digest.isEmpty())
            digest = sampleDigest(folder, sample);
        if (!digest.isEmpty() && digest == fields[1])
            phrases[static_cast<size_t>(sample)]
                = asKept(QString::fromUtf8(entry.mid(fields[0].size() + fields[1].size() + 2)));
    }
    return Outcome::done();
}

Outcome RememberTakePhrase(const QString &folder, int sample, const QString &phrase)
{
    return CommitTakesWithPhrases(folder, [&] {
        std::vector<TakeToCommit> takes;
        takes.push_back({sample, phrase, nullptr, {}});
        return takes;
    }());
}

Outcome ForgetTakePhrases(const QString &folder)
{
    if (platform::EntryAt(takesPath(folder)) == platform::Entry::None)
        return Outcome::done(); // it keeps no words already
    std::vector<TakeToCommit> takes;
    for (int sample = 0; sample < VoiceSampleCount; ++sample)
        takes.push_back({sample, TakenWhole, nullptr, {}});
    return CommitTakesWithPhrases(folder, std::move(takes));
}

Outcome CommitTakeWithPhrase(const QString &folder, int sample, const QString &phrase,
                             std::unique_ptr<AtomicOutput> take, const QByteArray &bytes)
{
    std::vector<TakeToCommit> takes;
    takes.push_back({sample, phrase, std::move(take), TakeDigest(bytes)});
    return CommitTakesWithPhrases(folder, std::move(takes));
}

Outcome CommitTakesWithPhrases(const QString &folder, std::vector<TakeToCommit> takes)
{
    for (const TakeToCommit &take : takes) {
        if (take.sample < 0 || take.sample >= VoiceSampleCount)
            return Outcome::refused(
                QCoreApplication::translate("VoicePhrases", "There is no voice sample %1.")
                    .arg(take.sample));
    }
    FolderLock folderLock;
    Outcome step = folderLock.take(folder);
    if (!step.ok())
        return step;
    const std::lock_guard lock(TakesFileMutex);
    TakePhrases phrases;
    // A file that cannot be read is refused by name, never written anew:
    // its lines would be lost.
    step = ReadTakePhrases(folder, phrases);
    if (!step.ok())
        return step;
    // A takes.tsv made now keeps the samples there already as made from
    // words not known; a sample that comes without words after it is one
    // whose phrase may have changed.
    if (platform::EntryAt(takesPath(folder)) == platform::Entry::None) {
        for (int each = 0; each < VoiceSampleCount; ++each) {
            if (SampleFileAt(SamplePath(folder, each)) != SampleFile::Present)
                phrases[static_cast<size_t>(each)].clear();
        }
    }
    // The words of a take without a file are settled at once; those of a
    // take with one are pending until it is in place.
    QByteArray pendingLines;
    for (const TakeToCommit &take : takes) {
        if (!take.file)
            phrases[static_cast<size_t>(take.sample)] = asKept(take.phrase);
        else
            pendingLines += PendingMark + '\t' + VoiceSampleName(take.sample).toUtf8() + '\t'
                + take.digest + '\t' + asKept(take.phrase).toUtf8() + '\n';
    }
    QByteArray bytes = FileHeading;
    for (int each = 0; each < VoiceSampleCount; ++each) {
        const QString &words = phrases[static_cast<size_t>(each)];
        if (!words.isEmpty())
            bytes += lineOf(each, words);
    }
    bytes += pendingLines;
    step = WriteFileAtomically(takesPath(folder), bytes);
    if (!step.ok())
        return step;
    reached(TakeCommitPoint::WordsKept);
    std::vector<std::unique_ptr<AtomicOutput>> outputs;
    for (TakeToCommit &take : takes) {
        if (take.file)
            outputs.push_back(std::move(take.file));
    }
    if (outputs.empty())
        return Outcome::done();
    step = CommitTogether(outputs).outcome;
    if (step.ok())
        reached(TakeCommitPoint::TakesInPlace);
    return step;
}

bool PhraseChanged(const QString &takenFrom, const QString &phrase)
{
    if (takenFrom == TakenWhole)
        return false;
    const QString kept = asKept(takenFrom);
    return kept.isEmpty() || kept != asKept(phrase);
}

std::array<bool, VoiceSampleCount> ChangedSamples(const QString &folder,
                                                  const VoicePhrases &phrases)
{
    const SampleConditions read = ReadSampleConditions(folder, &phrases, false);
    std::array<bool, VoiceSampleCount> changed{};
    for (size_t sample = 0; sample < changed.size(); ++sample)
        changed[sample] = read.conditions[sample] == SampleCondition::PhraseChanged;
    return changed;
}

} // namespace tollmere
