#include "voice_takes.h"

#include "atomic_output.h"
#include "job_io.h"
#include "jobs.h"
#include "take_phrases.h"
#include "work_pool.h"

#include <QDir>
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

QString sampleName(int sample)
{
    return QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]).chopped(4);
}

Outcome makeFolder(const QString &folder)
{
    return MakeOutputFolder(folder);
}

} // namespace

QString SamplePath(const QString &folder, int sample)
{
    return QDir(folder).filePath(
        QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]));
}

std::array<bool, VoiceSampleCount> SamplesPresent(const QString &folder)
{
    std::array<bool, VoiceSampleCount> present{};
    for (int sample = 0; sample < VoiceSampleCount; ++sample)
        present[static_cast<size_t>(sample)] = QFileInfo(SamplePath(folder, sample)).isFile();
    return present;
}

QString VoiceLanguage(const QString &given, const QString &folder)
{
    if (!given.trimmed().isEmpty())
        return given.trimmed();
    const QString kept = FolderLanguage(folder);
    return kept.isEmpty() ? QStringLiteral("en") : kept;
}

QString SpeechVoiceFor(const QString &language, const QStringList &voices)
{
    QString regional = language.trimmed().toLower();
    regional.replace(QLatin1Char('_'), QLatin1Char('-'));
    if (regional.isEmpty())
        return {};
    if (voices.contains(regional, Qt::CaseInsensitive))
        return regional;
    const QString base = regional.section(QLatin1Char('-'), 0, 0);
    if (voices.contains(base, Qt::CaseInsensitive))
        return base;
    return {};
}

double VoiceTargetLufs(const QString &folder)
{
    std::vector<audio::Loudness> loudness;
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        QFile file(SamplePath(folder, sample));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        loudness.push_back(audio::MeasureLoudness(file.readAll()));
    }
    return audio::MedianLoudness(loudness);
}

Outcome SaveTake(const QString &folder, int sample, const audio::Pcm &pcm, double targetLufs,
                 audio::Take *take, const TakeOrigin &origin)
{
    if (sample < 0 || sample >= VoiceSampleCount)
        return Outcome::refused(QStringLiteral("There is no voice sample %1.").arg(sample));
    audio::Take shaped = audio::ShapeTake(pcm, targetLufs, origin.shaping);
    if (take)
        *take = shaped;
    if (!shaped.ok())
        return Outcome::refused(QStringLiteral("The take of %1 cannot be kept: %2")
                                    .arg(sampleName(sample), shaped.error));
    Outcome step = makeFolder(folder);
    if (!step.ok())
        return step;
    auto output = std::make_unique<AtomicOutput>(SamplePath(folder, sample));
    step = output->open();
    if (!step.ok())
        return step;
    step = output->write(shaped.ogg);
    if (!step.ok())
        return step;
    QString phrase = origin.phrase;
    if (phrase.trimmed().isEmpty()) {
        // Where the phrase file cannot be read, the words stay unknown.
        VoicePhrases phrases = DefaultPhrases(VoiceLanguage({}, folder));
        if (ReadPhrases(folder, phrases).ok())
            phrase = phrases[static_cast<size_t>(sample)];
    }
    // The take and the words it was made from: both, or neither.
    return CommitTakeWithPhrase(folder, sample, phrase, std::move(output));
}

Outcome SpeakVoice(const SpeakInputs &inputs, SpeechFunction speak, UiServices &ui)
{
    const QString &folder = inputs.folder;
    // A language the engine has no voice for is refused before anything is
    // written; a regional one ("de-at") speaks its base language's words.
    const QString language = VoiceLanguage(inputs.speech.language, folder);
    audio::SpeechSettings speech = inputs.speech;
    speech.language = language;
    if (!inputs.voices.isEmpty()) {
        speech.language = SpeechVoiceFor(language, inputs.voices);
        if (speech.language.isEmpty())
            return Outcome::refused(
                QStringLiteral("There is no voice for the language %1; nothing was written. "
                               "The languages to choose from are: %2.")
                    .arg(language, inputs.voices.join(QStringLiteral(", "))));
    }
    // The words: the folder's own, where it has a phrase file; else the
    // language's, kept in the phrase file for the user to change, with the
    // language the folder is spoken in.
    VoicePhrases phrases = DefaultPhrases(language);
    PhraseFileFacts facts;
    Outcome step = ReadPhrases(folder, phrases, &facts);
    if (!step.ok())
        return step;

    const std::array<bool, VoiceSampleCount> present = SamplesPresent(folder);
    std::vector<int> toSpeak;
    if (!inputs.samples.empty()) {
        for (const int sample : inputs.samples) {
            if (sample < 0 || sample >= VoiceSampleCount)
                return Outcome::refused(QStringLiteral("There is no voice sample %1.").arg(sample));
            if (present[static_cast<size_t>(sample)] && !inputs.overwrite)
                return Outcome::refused(
                    QStringLiteral("%1 exists already; nothing was spoken; give --overwrite to "
                                   "replace it")
                        .arg(SamplePath(folder, sample)));
            if (std::find(toSpeak.begin(), toSpeak.end(), sample) == toSpeak.end())
                toSpeak.push_back(sample);
        }
    } else if (inputs.changed) {
        const std::array<bool, VoiceSampleCount> changed = ChangedSamples(folder, phrases);
        for (int sample = 0; sample < VoiceSampleCount; ++sample) {
            if (changed[static_cast<size_t>(sample)])
                toSpeak.push_back(sample);
        }
    } else {
        for (int sample = 0; sample < VoiceSampleCount; ++sample) {
            if (inputs.overwrite || !present[static_cast<size_t>(sample)])
                toSpeak.push_back(sample);
        }
    }

    step = makeFolder(folder);
    if (!step.ok())
        return step;
    if (!facts.exists || facts.samplesNamed < VoiceSampleCount
        || facts.language.compare(language, Qt::CaseInsensitive) != 0)
        step = WritePhrases(folder, phrases, language);
    if (!step.ok())
        return step;
    const int kept = VoiceSampleCount - static_cast<int>(toSpeak.size());
    // New samples match the ones that stay; a voice spoken anew gets the
    // default level.
    const double target = inputs.targetLufs ? *inputs.targetLufs
        : kept > 0                          ? VoiceTargetLufs(folder)
                                            : audio::DefaultTargetLufs;

    // The engine speaks one phrase at a time; while it speaks the next, the
    // takes before it are shaped, encoded and written on the other cores.
    const qsizetype maxPending = std::max(1, QThread::idealThreadCount());
    std::deque<QFuture<Outcome>> pending;
    Outcome failure = Outcome::done();
    const auto waitOldest = [&pending, &failure] {
        Outcome saved = pending.front().result();
        pending.pop_front();
        if (!saved.ok() && failure.ok())
            failure = saved;
    };

    int spoken = 0;
    for (int sample : toSpeak) {
        if (!ui.keepLive()) {
            failure = Outcome::cancelled();
            break;
        }
        ui.setStatus(QStringLiteral("Speaking %1 of %2 - %3")
                         .arg(spoken + 1)
                         .arg(toSpeak.size())
                         .arg(sampleName(sample)));
        audio::SpeechResult spokenTake = speak(phrases[static_cast<size_t>(sample)], speech);
        if (!spokenTake.ok()) {
            failure = Outcome::refused(QStringLiteral("%1 cannot be spoken: %2")
                                           .arg(sampleName(sample), spokenTake.error));
            break;
        }
        TakeOrigin origin;
        origin.phrase = phrases[static_cast<size_t>(sample)];
        pending.push_back(QtConcurrent::run(
            &WorkPool(), [folder, sample, target, origin, pcm = std::move(spokenTake.pcm)] {
                return SaveTake(folder, sample, pcm, target, nullptr, origin);
            }));
        ++spoken;
        while (static_cast<qsizetype>(pending.size()) > maxPending
               || (!pending.empty() && pending.front().isFinished()))
            waitOldest();
        if (!failure.ok())
            break;
    }
    // Every take on its way is written (or not) before the job ends.
    while (!pending.empty())
        waitOldest();
    if (failure.kind() == Outcome::Kind::Cancelled && spoken > 0)
        return Outcome::cancelled(
            QStringLiteral("Stopped - the %1 samples spoken before the stop are kept.")
                .arg(spoken));
    if (!failure.ok())
        return failure;

    const QString result
        = QStringLiteral("Done - %1 samples spoken, %2 kept.").arg(spoken).arg(kept);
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
