// info --json: what info shows, as one JSON object for scripts. Its keys are
// English and its values codes and numbers, never the user's language, so
// that its output is the same whatever the locale; the README lists the keys.

#include "commands.h"
#include "console_ui.h"
#include "container_info.h"
#include "outcome_print.h"

#include "jobs.h"
#include "module_contents.h"
#include "regular_file.h"
#include "voice_layout.h"
#include "voice_takes.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>

namespace tollmere::cli {

namespace {

// A measure, or null where there is none (silence has no loudness).
QJsonValue number(double value)
{
    // JSON cannot hold NaN or infinity, so any value that is not finite is written as null.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QString verdictCode(audio::Verdict verdict)
{
    switch (verdict) {
    case audio::Verdict::Ready:
        return QStringLiteral("ready");
    case audio::Verdict::NeedsConversion:
        return QStringLiteral("needs_conversion");
    case audio::Verdict::NotASound:
        break;
    }
    // NotASound, and any value not named above, falls through to "not_a_sound"; conditionCode and
    // contentsCode below end the same way with "present" and "other_data".
    return QStringLiteral("not_a_sound");
}

QString conditionCode(SampleCondition condition)
{
    switch (condition) {
    case SampleCondition::Missing:
        return QStringLiteral("missing");
    case SampleCondition::Empty:
        return QStringLiteral("empty");
    case SampleCondition::NotOrdinary:
        return QStringLiteral("not_ordinary");
    case SampleCondition::NotASound:
        return QStringLiteral("not_a_sound");
    case SampleCondition::PhraseChanged:
        return QStringLiteral("phrase_changed");
    case SampleCondition::Present:
        break;
    }
    return QStringLiteral("present");
}

QString contentsCode(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Empty:
        return QStringLiteral("empty");
    case ModuleKind::WrappedSound:
        return QStringLiteral("wrapped_sound");
    case ModuleKind::OggSound:
        return QStringLiteral("ogg_sound");
    case ModuleKind::Damaged:
        return QStringLiteral("damaged");
    case ModuleKind::OtherData:
        break;
    }
    return QStringLiteral("other_data");
}

int print(const QJsonObject &object)
{
    // Indented text, written as raw bytes and flushed; every form of info --json that succeeds
    // ends here and exits with ExitDone.
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fflush(stdout);
    return ExitDone;
}

// The length and loudness of a sound file, measured as info measures it.
bool addMeasures(QJsonObject &object, const QString &path)
{
    // Returns false only when the interrupt token stopped the measuring, and the callers turn that
    // into a cancelled outcome. A file that does not decode still returns true, with decodes false
    // and the three measures null.
    const audio::SoundSummary summary = audio::SummariseSound(path, 1, InterruptToken());
    if (summary.stopped)
        return false;
    object.insert(QStringLiteral("decodes"), summary.ok());
    object.insert(QStringLiteral("seconds"),
                  summary.ok() ? QJsonValue(summary.seconds()) : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("loudness_lufs"),
                  summary.ok() ? number(summary.loudness.integratedLufs)
                               : QJsonValue(QJsonValue::Null));
    object.insert(QStringLiteral("true_peak_dbtp"),
                  summary.ok() ? number(summary.loudness.truePeakDbtp)
                               : QJsonValue(QJsonValue::Null));
    return true;
}

int folderJson(const QString &folder)
{
    QJsonObject object;
    object.insert(QStringLiteral("path"), folder);
    object.insert(QStringLiteral("kind"), QStringLiteral("voice_folder"));
    // The language's default phrases are read over by the folder's own; when that read fails,
    // phrases_usable is false, language is null and the sample check is given no phrases.
    VoicePhrases phrases = DefaultPhrases(VoiceLanguage({}, folder));
    PhraseFileFacts facts;
    const Outcome read = ReadPhrases(folder, phrases, &facts);
    object.insert(QStringLiteral("phrases_usable"), read.ok());
    object.insert(QStringLiteral("language"),
                  read.ok() && !facts.language.isEmpty() ? QJsonValue(facts.language)
                                                         : QJsonValue(QJsonValue::Null));
    // An interrupt while checking the samples cancels the whole command, and no JSON is printed.
    const SampleConditions samples
        = ReadSampleConditions(folder, read.ok() ? &phrases : nullptr, true, InterruptToken());
    if (samples.stopped)
        return Finish(Outcome::cancelled());
    QJsonArray rows, toMake, changed;
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const auto k = static_cast<size_t>(sample);
        // The name drops the file name's last four characters; file keeps the whole name.
        const QString name = QString::fromLatin1(VoiceSampleNames[k]).chopped(4);
        QJsonObject row;
        row.insert(QStringLiteral("name"), name);
        row.insert(QStringLiteral("file"), QString::fromLatin1(VoiceSampleNames[k]));
        SampleCondition state = samples.conditions[k];
        // Only samples with a file that is not already known to be no sound are decoded; one that
        // fails to decode is reported as not_a_sound, in place of its condition.
        if (HasSampleFile(state) && state != SampleCondition::NotASound) {
            if (!addMeasures(row, SamplePath(folder, sample)))
                return Finish(Outcome::cancelled());
            if (!row.value(QStringLiteral("decodes")).toBool())
                state = SampleCondition::NotASound;
            row.insert(QStringLiteral("needs_conversion"),
                       samples.probes[k].verdict == audio::Verdict::NeedsConversion);
        }
        row.insert(QStringLiteral("state"), conditionCode(state));
        // A sample whose phrase changed is listed in phrase_changed but not in to_make; every
        // other state except present, missing and empty among them, goes into to_make.
        if (state == SampleCondition::PhraseChanged)
            changed.append(name);
        if (state != SampleCondition::Present && state != SampleCondition::PhraseChanged)
            toMake.append(name);
        rows.append(row);
    }
    object.insert(QStringLiteral("samples"), rows);
    object.insert(QStringLiteral("phrase_changed"), changed);
    object.insert(QStringLiteral("to_make"), toMake);
    return print(object);
}

int soundJson(const QString &path, const audio::SoundProbe &probe)
{
    QJsonObject object;
    object.insert(QStringLiteral("path"), path);
    object.insert(QStringLiteral("kind"), QStringLiteral("sound"));
    object.insert(QStringLiteral("verdict"), verdictCode(probe.verdict));
    object.insert(QStringLiteral("bytes"), probe.bytes);
    if (probe.verdict != audio::Verdict::NotASound) {
        // The format's name is the same in every language; the codec's
        // ("16-bit PCM") is not, and is left out.
        object.insert(QStringLiteral("format"), probe.format);
        object.insert(QStringLiteral("channels"), probe.channels);
        object.insert(QStringLiteral("sample_rate"), probe.sampleRate);
        object.insert(QStringLiteral("frames"), probe.frames);
        // An empty file is not measured, so its object has no decodes, seconds or loudness keys.
        if (probe.bytes > 0 && !addMeasures(object, path))
            return Finish(Outcome::cancelled());
    }
    return print(object);
}

int containerJson(const QString &path, ChkContainer &container)
{
    QJsonObject object;
    object.insert(QStringLiteral("path"), path);
    object.insert(QStringLiteral("kind"), QStringLiteral("container"));
    object.insert(QStringLiteral("bytes"), container.actualSize);
    object.insert(QStringLiteral("module_count"), container.moduleCount);
    object.insert(QStringLiteral("voice"), IsVoice(container));
    QJsonArray modules;
    qint64 endOffset = 0;
    // The rows are gathered in memory first: if a module cannot be read, the outcome goes to
    // Finish and nothing is written to standard output, not even the rows read before it.
    const Outcome outcome = ForEachModule(
        container,
        [&](const ModuleRow &module) {
            QJsonObject row;
            row.insert(QStringLiteral("module"), module.module);
            row.insert(QStringLiteral("offset"), module.offset);
            row.insert(QStringLiteral("length"), module.length);
            row.insert(QStringLiteral("contents"), contentsCode(module.contents.kind));
            row.insert(QStringLiteral("sample"),
                       module.sample ? QJsonValue(QString::fromLatin1(
                           VoiceSampleNames[static_cast<size_t>(*module.sample)]))
                                     : QJsonValue(QJsonValue::Null));
            modules.append(row);
        },
        &endOffset);
    if (!outcome.ok())
        return Finish(outcome);
    object.insert(QStringLiteral("end_offset"), endOffset);
    object.insert(QStringLiteral("modules"), modules);
    return print(object);
}

} // namespace

int RunInfoJson(const QString &path)
{
    // A folder is taken as a voice folder without trying to open it as a container.
    if (QFileInfo(path).isDir())
        return folderJson(path);
    QuietServices statuses(nullptr, InterruptToken());
    ChkContainer container;
    ContainerRequest request;
    // Only the table rows from the voice layout's first needed row on are kept, for the count the
    // header gives, as ForEachModule expects.
    request.firstRow = [](qint32 count) { return VoiceLayout(count).firstRowNeeded(); };
    const Outcome outcome = OpenContainer(path, statuses, container, request);
    if (outcome.ok())
        return containerJson(path, container);
    // Only a refusal leads to probing the file as a sound; other failures and cancellation go
    // straight to Finish.
    if (outcome.kind() == Outcome::Kind::Refused) {
        const audio::SoundProbe probe = audio::ProbeSound(path, audio::SlotSizeLimit);
        // An empty file is shown as a sound object with bytes 0 and verdict not_a_sound, in place
        // of the refusal; a nonempty file that is no sound falls through.
        if (probe.verdict != audio::Verdict::NotASound || probe.bytes == 0)
            return soundJson(path, probe);
        // Not a container, and no sound: the refusal says why, on the
        // error stream as every refusal.
    }
    // Every path that prints no JSON ends here, and the exit status is Finish's.
    return Finish(outcome);
}

} // namespace tollmere::cli
