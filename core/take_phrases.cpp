#include "take_phrases.h"

#include "atomic_output.h"
#include "job_io.h"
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

// The words as a line of the file keeps them, and as they are compared:
// spaces, tabs and line breaks between words are one space.
QString asKept(const QString &phrase)
{
    return phrase.simplified();
}

QString takesPath(const QString &folder)
{
    return QDir(folder).filePath(QLatin1String(TakePhrasesFileName));
}

} // namespace

Outcome ReadTakePhrases(const QString &folder, TakePhrases &phrases)
{
    phrases = {};
    const QString path = takesPath(folder);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Outcome::done();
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
    for (const QByteArray &line : bytes.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            continue;
        const QString name = QString::fromUtf8(line.left(tab)).trimmed();
        for (int sample = 0; sample < VoiceSampleCount; ++sample) {
            if (name.compare(VoiceSampleName(sample), Qt::CaseInsensitive) == 0) {
                phrases[static_cast<size_t>(sample)] = asKept(QString::fromUtf8(line.mid(tab + 1)));
                break;
            }
        }
    }
    return Outcome::done();
}

Outcome RememberTakePhrase(const QString &folder, int sample, const QString &phrase)
{
    return CommitTakeWithPhrase(folder, sample, phrase, nullptr);
}

Outcome ForgetTakePhrases(const QString &folder)
{
    const std::lock_guard lock(TakesFileMutex);
    if (!QFileInfo::exists(takesPath(folder)) && !QFileInfo(takesPath(folder)).isSymLink())
        return Outcome::done();
    AtomicOutput output(takesPath(folder));
    Outcome step = output.open();
    if (!step.ok())
        return step;
    step = output.write("# The words each sample was made from; phrases.tsv has the words it is "
                        "to say.\n");
    if (!step.ok())
        return step;
    return output.commit();
}

Outcome CommitTakeWithPhrase(const QString &folder, int sample, const QString &phrase,
                             std::unique_ptr<AtomicOutput> take)
{
    std::vector<TakeToCommit> takes;
    takes.push_back({sample, phrase, std::move(take)});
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
    const std::lock_guard lock(TakesFileMutex);
    TakePhrases phrases;
    // A file that cannot be read is written anew.
    if (!ReadTakePhrases(folder, phrases).ok())
        phrases = {};
    for (const TakeToCommit &take : takes)
        phrases[static_cast<size_t>(take.sample)] = asKept(take.phrase);
    QByteArray bytes = "# The words each sample was made from; phrases.tsv has the words it is "
                       "to say.\n";
    for (int each = 0; each < VoiceSampleCount; ++each) {
        const QString &words = phrases[static_cast<size_t>(each)];
        if (!words.isEmpty())
            bytes += VoiceSampleName(each).toUtf8() + '\t' + words.toUtf8() + '\n';
    }
    auto output = std::make_unique<AtomicOutput>(takesPath(folder));
    Outcome step = output->open();
    if (!step.ok())
        return step;
    step = output->write(bytes);
    if (!step.ok())
        return step;
    std::vector<std::unique_ptr<AtomicOutput>> outputs;
    for (TakeToCommit &take : takes) {
        if (take.file)
            outputs.push_back(std::move(take.file));
    }
    outputs.push_back(std::move(output));
    return CommitTogether(outputs).outcome;
}

bool PhraseChanged(const QString &takenFrom, const QString &phrase)
{
    const QString kept = asKept(takenFrom);
    return !kept.isEmpty() && kept != asKept(phrase);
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
