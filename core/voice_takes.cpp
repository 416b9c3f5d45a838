#include "voice_takes.h"

#include "atomic_output.h"
#include "folder_lock.h"
#include "job_io.h"
#include "jobs.h"
#include "matching_loudness.h"
#include "regular_file.h"
#include "take_phrases.h"
#include "work_pool.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>
#include <memory>

namespace tollmere {

namespace {

Outcome makeFolder(const QString &folder)
{
    return MakeOutputFolder(folder);
}

} // namespace

QString VoiceLanguage(const QString &given, const QString &folder)
{
    if (!given.trimmed().isEmpty())
        return given.trimmed();
    const QString kept = FolderLanguage(folder);
    return kept.isEmpty() ? QStringLiteral("en") : kept;
}

namespace {

// The tag in the form of BCP 47: small letters, a region in capitals.
QString lowerTag(const QString &language)
{
    QString tag = language.trimmed().toLower();
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    return tag;
}

// A region of BCP 47: two letters, or three digits.
bool isRegion(const QString &subtag)
{
    const auto all = [&subtag](auto test) {
        return std::all_of(subtag.begin(), subtag.end(),
                           [&](QChar c) { return test(c.unicode()); });
    };
    return (subtag.size() == 2 && all([](char16_t c) { return c >= 'a' && c <= 'z'; }))
        || (subtag.size() == 3 && all([](char16_t c) { return c >= '0' && c <= '9'; }));
}

} // namespace

QString SpeechVoiceFor(const QString &language, const QStringList &voices)
{
    const QString tag = lowerTag(language);
    if (tag.isEmpty())
        return {};
    if (voices.contains(tag, Qt::CaseInsensitive))
        return tag;
    // A voice with a region: the voice speaks it. Anything else is no
    // language the engine has.
    const qsizetype dash = tag.lastIndexOf(QLatin1Char('-'));
    if (dash > 0 && isRegion(tag.mid(dash + 1))
        && voices.contains(tag.left(dash), Qt::CaseInsensitive))
        return tag.left(dash);
    return {};
}

QString LanguageTag(const QString &language)
{
    QStringList subtags = lowerTag(language).split(QLatin1Char('-'));
    for (qsizetype k = 1; k < subtags.size(); ++k) {
        if (subtags[k].size() == 2 && isRegion(subtags[k]))
            subtags[k] = subtags[k].toUpper();
    }
    return subtags.join(QLatin1Char('-'));
}

double VoiceTargetLufs(const QString &folder)
{
    // Only a regular file, read whole only up to the bound; anything else is
    // no sample to match.
    const auto loudnessOf = [&folder](int sample) -> std::optional<audio::Loudness> {
        QByteArray bytes;
        QString reason;
        if (SampleFileAt(SamplePath(folder, sample)) != SampleFile::Present
            || !audio::ReadRegularFile(SamplePath(folder, sample), MaxSampleReadBytes, bytes,
                                       reason))
            return std::nullopt;
        return audio::MeasureLoudness(bytes);
    };
    return MedianLoudnessOf(VoiceSampleCount, loudnessOf);
}

namespace {

// A spoken voice writes its takes this many at a time, or those ready after
// this long: a take is kept within half a second of being spoken.
constexpr qsizetype TakesWrittenTogether = 8;
constexpr qint64 TakesWrittenAfterMs = 500;

// A take shaped for a sample, not yet written.
struct ShapedTake {
    int sample = 0;
    QString phrase; // the words it was made from
    audio::Take take;
};

ShapedTake shapeForSample(int sample, const audio::Pcm &pcm, double targetLufs,
                          const TakeOrigin &origin)
{
    return {sample, origin.phrase, audio::ShapeTake(pcm, targetLufs, origin.shaping)};
}

// Why a take the chain could not shape (spoken as silence) is not kept.
Outcome notKept(const ShapedTake &shaped)
{
    return Outcome::refused(
        QCoreApplication::translate("SpeakVoice", "The take of %1 cannot be kept: %2")
            .arg(VoiceSampleName(shaped.sample), shaped.take.error));
}

// The takes written as their samples' files, with the words they were made
// from: all of them, or none.
Outcome keepTakes(const QString &folder, std::vector<ShapedTake> &shaped)
{
    for (const ShapedTake &each : shaped) {
        if (!each.take.ok())
            return notKept(each);
    }
    Outcome step = makeFolder(folder);
    if (!step.ok())
        return step;
    std::vector<TakeToCommit> takes;
    for (ShapedTake &each : shaped) {
        auto output = std::make_unique<AtomicOutput>(SamplePath(folder, each.sample));
        step = output->open();
        if (!step.ok())
            return step;
        step = output->write(each.take.ogg);
        if (!step.ok())
            return step;
        if (each.phrase.trimmed().isEmpty()) {
            // Where the phrase file cannot be read, the words stay unknown.
            VoicePhrases phrases = DefaultPhrases(VoiceLanguage({}, folder));
            if (ReadPhrases(folder, phrases).ok())
                each.phrase = phrases[static_cast<size_t>(each.sample)];
        }
        takes.push_back({each.sample, each.phrase, std::move(output), TakeDigest(each.take.ogg)});
    }
    // The takes and the words they were made from: both, or neither.
    return CommitTakesWithPhrases(folder, std::move(takes));
}

} // namespace

Outcome SaveTake(const QString &folder, int sample, const audio::Pcm &pcm, double targetLufs,
                 audio::Take *take, const TakeOrigin &origin)
{
    if (sample < 0 || sample >= VoiceSampleCount)
        return Outcome::refused(
            QCoreApplication::translate("SpeakVoice", "There is no voice sample %1.").arg(sample));
    std::vector<ShapedTake> shaped{shapeForSample(sample, pcm, targetLufs, origin)};
    if (take)
        *take = shaped.front().take;
    return keepTakes(folder, shaped);
}

namespace {

// What a speak job is to do, settled before anything is written: the
// language and its voice, the words, which samples to speak, and the level.
struct SpeakPlan {
    QString language; // the tag the folder keeps ("de-AT")
    audio::SpeechSettings speech;
    VoicePhrases phrases;
    bool phraseFileToWrite = false;
    std::vector<int> toSpeak;
    QStringList notSounds; // kept as they are: not sounds, and no --overwrite
    int kept = 0;
    double target = audio::DefaultTargetLufs;
};

// A folder made for a job that then writes nothing goes again once the
// job's lock has gone (it is destroyed after the lock).
struct MadeFolder {
    QString path;
    ~MadeFolder()
    {
        if (!path.isEmpty())
            QDir().rmdir(path); // only when empty
    }
};

// Settles the plan, taking the folder's lock (and making the folder to hold
// it) from its first look at the folder to the job's last write. Everything
// is checked here: a refused job writes nothing, not even the phrase file.
Outcome planSpeaking(const SpeakInputs &inputs, UiServices &ui, MadeFolder &madeFolder,
                     FolderLock &folderLock, SpeakPlan &plan)
{
    const QString &folder = inputs.folder;
    // A language the engine has no voice for is refused before anything is
    // written; a regional one ("de-at") speaks its base language's words.
    QString language = VoiceLanguage(inputs.speech.language, folder);
    plan.speech = inputs.speech;
    plan.speech.language = language;
    if (!inputs.voices.isEmpty()) {
        plan.speech.language = SpeechVoiceFor(language, inputs.voices);
        if (plan.speech.language.isEmpty())
            return Outcome::refused(
                QCoreApplication::translate(
                    "SpeakVoice",
                    "There is no voice for the language %1; nothing was written. "
                    "The languages to choose from are: %2.")
                    .arg(language, inputs.voices.join(QStringLiteral(", "))));
    }
    // The folder keeps the tag the language resolved to ("de-AT", "en-GB").
    language = LanguageTag(language);
    plan.language = language;
    if (!QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).isDir()) {
        if (const Outcome made = makeFolder(folder); !made.ok())
            return made;
        madeFolder.path = folder;
    }
    if (const Outcome locked = folderLock.take(folder); !locked.ok())
        return locked;
    // The words kept beside the takes are read before anything is spoken: a
    // takes.tsv that cannot be read is refused by name, never replaced.
    TakePhrases takenFrom;
    if (const Outcome read = ReadTakePhrases(folder, takenFrom); !read.ok())
        return read;
    // The words: the folder's own, where it has a phrase file; else the
    // language's, kept in the phrase file for the user to change, with the
    // language the folder is spoken in.
    plan.phrases = DefaultPhrases(language);
    PhraseFileFacts facts;
    if (const Outcome read = ReadPhrases(folder, plan.phrases, &facts); !read.ok())
        return read;
    // Words kept in one language are not spoken in another.
    const auto base = [](const QString &name) {
        return name.trimmed()
            .toLower()
            .replace(QLatin1Char('_'), QLatin1Char('-'))
            .section(QLatin1Char('-'), 0, 0);
    };
    if (facts.samplesNamed > 0 && !facts.language.isEmpty()
        && base(facts.language) != base(language))
        return Outcome::refused(
            QCoreApplication::translate(
                "SpeakVoice",
                "The phrases in %1 are in the language %2, not in %3; nothing was "
                "spoken. Speak them in %2, or give the file the words and the "
                "language line of %3 first.")
                .arg(QDir(folder).filePath(QLatin1String(PhraseFileName)), facts.language,
                     language));
    plan.phraseFileToWrite = !facts.exists || facts.samplesNamed < VoiceSampleCount
        || facts.language.compare(language, Qt::CaseInsensitive) != 0;

    // A fifo, a device or a folder under a sample's name ends the job here.
    // Only samples that may stay are probed.
    const bool keepingAll = inputs.samples.empty() && !inputs.changed && !inputs.overwrite;
    const SampleConditions samples
        = ReadSampleConditions(folder, &plan.phrases, keepingAll, ui.stopToken());
    if (samples.stopped)
        return Outcome::cancelled();
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        if (samples.conditions[static_cast<size_t>(sample)] == SampleCondition::NotOrdinary)
            return Outcome::refused(
                QCoreApplication::translate(
                    "SpeakVoice",
                    "The file %1\nis not an ordinary file: it is a pipe, a socket, a "
                    "device or a folder; nothing was spoken.")
                    .arg(SamplePath(folder, sample)));
    }
    const auto present = [&samples](int sample) {
        return HasSampleFile(samples.conditions[static_cast<size_t>(sample)]);
    };
    std::vector<int> &toSpeak = plan.toSpeak;
    if (!inputs.samples.empty()) {
        // The samples named, and no other.
        for (const int sample : inputs.samples) {
            if (sample < 0 || sample >= VoiceSampleCount)
                return Outcome::refused(
                    QCoreApplication::translate("SpeakVoice", "There is no voice sample %1.")
                        .arg(sample));
            if (present(sample) && !inputs.overwrite)
                return Outcome::refused(
                    QCoreApplication::translate(
                        "SpeakVoice",
                        "%1 exists already; nothing was spoken; give --overwrite to "
                        "replace it")
                        .arg(SamplePath(folder, sample)));
            if (std::find(toSpeak.begin(), toSpeak.end(), sample) == toSpeak.end())
                toSpeak.push_back(sample);
        }
    } else if (inputs.changed) {
        for (int sample = 0; sample < VoiceSampleCount; ++sample)
            if (samples.conditions[static_cast<size_t>(sample)] == SampleCondition::PhraseChanged)
                toSpeak.push_back(sample);
    } else {
        // A sample file that is empty is no sample, and is spoken; one that
        // is not a sound stays only without overwrite, and is named.
        for (int sample = 0; sample < VoiceSampleCount; ++sample) {
            const SampleCondition state = samples.conditions[static_cast<size_t>(sample)];
            if (!HasSampleFile(state) || inputs.overwrite)
                toSpeak.push_back(sample);
            else if (state == SampleCondition::NotASound)
                plan.notSounds.append(
                    QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]));
        }
    }
    if (ui.stopToken().stop_requested())
        return Outcome::cancelled();
    plan.kept = VoiceSampleCount - static_cast<int>(toSpeak.size());
    // New samples match the ones that stay; a voice spoken anew gets the
    // default level.
    plan.target = inputs.targetLufs ? *inputs.targetLufs
        : plan.kept > 0             ? VoiceTargetLufs(folder)
                                    : audio::DefaultTargetLufs;
    return Outcome::done();
}

// Writes the takes of a speak job while the engine speaks the next: each
// take is shaped and encoded on the pool, and those that are ready are
// written by the job's thread several at a time, so that the cores never
// wait for the disk and the disk syncs once for several takes. A take that
// cannot be kept (spoken as silence) ends the writing; the takes before it
// are kept, and so are those on their way after a stop.
class TakeWriter {
public:
    explicit TakeWriter(QString folder) : m_folder(std::move(folder)) { m_sinceWritten.start(); }

    // Shapes the take on the pool; writes those ready when enough are, or
    // when they have waited long enough.
    void add(int sample, audio::Pcm pcm, double target, const TakeOrigin &origin)
    {
        m_pending.push_back(
            QtConcurrent::run(&WorkPool(), [sample, target, origin, pcm = std::move(pcm)] {
                return shapeForSample(sample, pcm, target, origin);
            }));
        collect(static_cast<qsizetype>(m_pending.size()) > MaxPending);
        if (std::ssize(m_ready) >= TakesWrittenTogether
            || (!m_ready.empty() && m_sinceWritten.elapsed() >= TakesWrittenAfterMs))
            writeReady();
    }

    // Every take on its way is written (or not).
    void finish()
    {
        while (!m_pending.empty())
            collect(true);
        writeReady();
    }

    // The first failure of a write, or of a take that could not be kept.
    const Outcome &failure() const { return m_failure; }
    int written() const { return m_written; }

private:
    // Twice as many in hand as there are cores, so that none waits while
    // this thread writes.
    const qsizetype MaxPending = 2 * std::max(1, QThread::idealThreadCount());

    // The takes shaped by now (and the oldest one, when wait says so).
    void collect(bool wait)
    {
        while (!m_pending.empty() && (wait || m_pending.front().isFinished())) {
            m_ready.push_back(m_pending.front().result());
            m_pending.pop_front();
            wait = false;
        }
    }

    void writeReady()
    {
        std::vector<ShapedTake> batch;
        batch.swap(m_ready);
        m_sinceWritten.restart();
        if (!m_failure.ok())
            return;
        const auto unkept = std::stable_partition(
            batch.begin(), batch.end(), [](const ShapedTake &each) { return each.take.ok(); });
        const Outcome refused = unkept == batch.end() ? Outcome::done() : notKept(*unkept);
        batch.erase(unkept, batch.end());
        const Outcome saved = batch.empty() ? Outcome::done() : keepTakes(m_folder, batch);
        if (saved.ok())
            m_written += static_cast<int>(batch.size());
        m_failure = saved.ok() ? refused : saved;
    }

    QString m_folder;
    std::deque<QFuture<ShapedTake>> m_pending; // being shaped, in the order spoken
    std::vector<ShapedTake> m_ready; // shaped, not yet written
    QElapsedTimer m_sinceWritten;
    Outcome m_failure = Outcome::done();
    int m_written = 0;
};

} // namespace

Outcome SpeakVoice(const SpeakInputs &inputs, SpeechFunction speak, UiServices &ui)
{
    const QString &folder = inputs.folder;
    MadeFolder madeFolder;
    FolderLock folderLock;
    SpeakPlan plan;
    if (const Outcome planned = planSpeaking(inputs, ui, madeFolder, folderLock, plan);
        !planned.ok())
        return planned;

    bool phraseFileWritten = !plan.phraseFileToWrite;
    const auto writePhraseFile = [&] {
        phraseFileWritten = true;
        if (const Outcome made = makeFolder(folder); !made.ok())
            return made;
        return WritePhrases(folder, plan.phrases, plan.language);
    };

    // The engine speaks one phrase at a time; the writer shapes and writes
    // the takes before it meanwhile.
    TakeWriter writer(folder);
    Outcome failure = Outcome::done();
    audio::SpeechSettings speech = plan.speech;
    int spoken = 0;
    for (int sample : plan.toSpeak) {
        if (!ui.keepLive()) {
            failure = Outcome::cancelled();
            break;
        }
        ui.setStatus(QCoreApplication::translate("SpeakVoice", "Speaking %1 of %2 - %3")
                         .arg(spoken + 1)
                         .arg(plan.toSpeak.size())
                         .arg(VoiceSampleName(sample)));
        speech.stop = ui.stopToken();
        const QString &phrase = plan.phrases[static_cast<size_t>(sample)];
        audio::SpeechResult spokenTake = speak(phrase, speech);
        if (spokenTake.stopped || ui.stopToken().stop_requested()) {
            failure = Outcome::cancelled();
            break;
        }
        if (!spokenTake.ok() && spoken == 0 && spokenTake.noVoice) {
            // No text of the language can be spoken: the language is the reason.
            failure = Outcome::refused(
                QCoreApplication::translate(
                    "SpeakVoice", "There is no voice for the language %1; nothing was written.")
                    .arg(plan.language));
            break;
        }
        if (!spokenTake.ok() && spoken == 0 && spokenTake.noEngine) {
            //: %1 says why speech synthesis cannot be used
            failure = Outcome::refused(
                QCoreApplication::translate("SpeakVoice", "Nothing was spoken: %1.")
                    .arg(spokenTake.error));
            break;
        }
        if (!spokenTake.ok()) {
            failure = Outcome::refused(
                QCoreApplication::translate("SpeakVoice", "%1 cannot be spoken: %2")
                    .arg(VoiceSampleName(sample), spokenTake.error));
            break;
        }
        // The phrase file goes with the first sample spoken.
        if (!phraseFileWritten && !(failure = writePhraseFile()).ok())
            break;
        TakeOrigin origin;
        origin.phrase = phrase;
        writer.add(sample, std::move(spokenTake.pcm), plan.target, origin);
        ++spoken;
        if (!writer.failure().ok())
            break;
    }
    writer.finish();
    if (failure.ok())
        failure = writer.failure();
    spoken = writer.written();
    if (failure.kind() == Outcome::Kind::Cancelled && spoken > 0)
        return Outcome::cancelled(
            Counted("SpeakVoice",
                    QT_TRANSLATE_N_NOOP(
                        "SpeakVoice", "Stopped - the %n samples spoken before the stop are kept."),
                    "Stopped - the %n sample spoken before the stop is kept.", spoken));
    if (!failure.ok())
        return failure;
    if (!phraseFileWritten) {
        const Outcome written = writePhraseFile();
        if (!written.ok())
            return written;
    }

    //: "Done - 3 samples spoken, 56 kept."
    QString result
        = QCoreApplication::translate("SpeakVoice", "Done - %1, %2.")
              .arg(Counted("SpeakVoice", QT_TRANSLATE_N_NOOP("SpeakVoice", "%n samples spoken"),
                           "%n sample spoken", spoken),
                   Counted("SpeakVoice", QT_TRANSLATE_N_NOOP("SpeakVoice", "%n kept"), "%n kept",
                           plan.kept));
    if (!plan.notSounds.isEmpty())
        result += QCoreApplication::translate(
                      "SpeakVoice",
                      " Not sounds, kept as they are: %1; --overwrite speaks them "
                      "anew.")
                      .arg(plan.notSounds.join(QStringLiteral(", ")));
    if (!inputs.build)
        return Outcome::done(result);
    ui.setStatus(result);
    QString sampleFolder = QDir::fromNativeSeparators(folder);
    if (!sampleFolder.endsWith(QLatin1Char('/')))
        sampleFolder += QLatin1Char('/');
    const Outcome built = BuildVoice(sampleFolder, ui);
    if (!built.ok())
        return built;
    return Outcome::done(result + QLatin1Char(' ') + built.result());
}

} // namespace tollmere
