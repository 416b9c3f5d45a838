// info: what a container, a sound or a voice folder holds.

#include "commands.h"
#include "console_ui.h"
#include "container_info.h"
#include "outcome_print.h"

#include "jobs.h"
#include "numbers.h"
#include "regular_file.h"
#include "sound_intake.h"
#include "take_phrases.h"
#include "voice_layout.h"
#include "voice_takes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace tollmere::cli {

namespace {

// Whether the file is long enough for a module count and the header it
// asks for.
bool headerFits(const QString &path)
{
    QFile file;
    QString reason;
    if (audio::OpenRegularFile(file, path, reason) != audio::Opened::File)
        return true; // the container's own refusal says why
    const std::optional<quint32> count = ReadLongBE(file);
    return count && *count <= quint32(MaxLong) && HeaderSize(*count) <= file.size();
}

// A voice folder: its language, a line per sample (its length and loudness,
// or that it is missing, empty or no sound), then the samples still to make.
int folderInfo(const QString &folder)
{
    const QString kept = FolderLanguage(folder);
    PrintResult(QCoreApplication::translate("CliInfo", "Voice folder %1").arg(folder));
    // A phrase file that cannot be used is said, and the samples listed all
    // the same; then no phrase is taken for changed.
    VoicePhrases phrases = DefaultPhrases(VoiceLanguage({}, folder));
    const Outcome read = ReadPhrases(folder, phrases);
    if (!read.ok())
        PrintError(read.message());
    const SampleConditions samples
        = ReadSampleConditions(folder, read.ok() ? &phrases : nullptr, true, InterruptToken());
    if (samples.stopped)
        return Finish(Outcome::cancelled());
    QStringList phraseChanged;
    // As speak says it: a phrase file that cannot be used keeps no language
    // that could be taken, and speak refuses the folder until it can be.
    PrintResult(!read.ok() ? QCoreApplication::translate("CliInfo",
                                                         "Language: not known; %1 cannot be used")
                                 .arg(QDir::toNativeSeparators(
                                     QDir(folder).filePath(QLatin1String(PhraseFileName))))
                    : kept.isEmpty()
                    ? QCoreApplication::translate("CliInfo", "Language: none kept (speak takes en)")
                    : QCoreApplication::translate("CliInfo", "Language: %1").arg(kept));
    QStringList toMake;
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const auto k = static_cast<size_t>(sample);
        const QString name = QString::fromLatin1(VoiceSampleNames[k]);
        const SampleCondition found = samples.conditions[k];
        const audio::SoundProbe &probe = samples.probes[k];
        QString state;
        switch (found) {
        case SampleCondition::Missing:
            //: A voice sample's state: there is no file for it
            state = QCoreApplication::translate("CliInfo", "missing");
            break;
        case SampleCondition::Empty:
            //: A voice sample's state: its file is empty
            state = QCoreApplication::translate("CliInfo", "empty");
            break;
        case SampleCondition::NotOrdinary:
            state = NotOrdinaryText();
            break;
        case SampleCondition::NotASound:
            state = NotASoundText(probe.reason);
            break;
        case SampleCondition::PhraseChanged:
        case SampleCondition::Present: {
            const audio::SoundSummary summary
                = audio::SummariseSound(SamplePath(folder, sample), 1, InterruptToken());
            if (summary.stopped)
                return Finish(Outcome::cancelled());
            if (!summary.ok()) {
                state = NotASoundText(summary.error);
                break;
            }
            state = QCoreApplication::translate("CliInfo", "%1 s, %2")
                        .arg(audio::DecimalText(summary.seconds(), 1))
                        .arg(summary.loudness.measured()
                                 ? QCoreApplication::translate("CliInfo", "%1 LUFS")
                                       .arg(audio::DecimalText(summary.loudness.integratedLufs, 1))
                                 : QCoreApplication::translate(
                                     "CliInfo", "too short to measure its loudness"));
            if (probe.verdict == audio::Verdict::NeedsConversion)
                state += QCoreApplication::translate("CliInfo", "; needs conversion: %1")
                             .arg(probe.reason);
            if (found == SampleCondition::PhraseChanged) {
                state += QCoreApplication::translate("CliInfo", "; phrase changed");
                phraseChanged.append(name);
            }
            PrintResult(QStringLiteral("  %1 %2").arg(name, -16).arg(state));
            continue;
        }
        }
        // No sound for the sample: it is still to make.
        toMake.append(name);
        PrintResult(QStringLiteral("  %1 %2").arg(name, -16).arg(state));
    }
    if (!phraseChanged.isEmpty())
        PrintResult(
            QCoreApplication::translate("CliInfo",
                                        "Phrase changed since made: %1 (speak --changed makes them "
                                        "again): %2")
                .arg(phraseChanged.size())
                .arg(phraseChanged.join(QStringLiteral(", "))));
    PrintResult(
        toMake.isEmpty()
            ? QCoreApplication::translate("CliInfo", "Still to make: none; every sample is there.")
            : QCoreApplication::translate("CliInfo", "Still to make: %1 of %2: %3")
                  .arg(toMake.size())
                  .arg(VoiceSampleCount)
                  .arg(toMake.join(QStringLiteral(", "))));
    return ExitDone;
}

} // namespace

// The header summary and the size check, then a line per module, all on
// standard output; a damaged file is refused as the jobs refuse it. A
// folder is taken as a voice folder.
int RunInfo(const CommandLine &commandLine)
{
    const QString &path = commandLine.path;
    if (commandLine.json)
        return RunInfoJson(path);
    if (QFileInfo(path).isDir())
        return folderInfo(path);

    QuietServices statuses(nullptr, InterruptToken());
    ChkContainer container;
    ContainerRequest request;
    // The rows are printed as they are read; only a voice's samples' are kept.
    request.firstRow = [](qint32 count) { return VoiceLayout(count).firstRowNeeded(); };
    Outcome outcome = OpenContainer(path, statuses, container, request);
    if (outcome.kind() == Outcome::Kind::Refused) {
        // Not a container: perhaps a sound. Say what it is, and whether it is
        // ready for a slot.
        // A file whose header cannot even fit in it is no container at all
        // (a text, a damaged sound): its probe says what it is.
        const audio::SoundProbe probe = audio::ProbeSound(path, audio::SlotSizeLimit);
        if (probe.verdict != audio::Verdict::NotASound || probe.bytes == 0 || !headerFits(path)) {
            PrintResult(path + QStringLiteral(": ") + DescribeProbe(probe));
            if (probe.verdict != audio::Verdict::NotASound && probe.bytes > 0) {
                // Measured in blocks, as the Contents window does, and stopped by Ctrl+C.
                const audio::SoundSummary summary
                    = audio::SummariseSound(path, 1, InterruptToken());
                if (summary.stopped)
                    return Finish(Outcome::cancelled());
                if (summary.ok())
                    PrintResult(QCoreApplication::translate("CliInfo", "Loudness: %1")
                                    .arg(DescribeLoudness(summary.loudness)));
            }
            return ExitDone;
        }
    }
    if (outcome.ok()) {
        for (const QString &status : statuses.texts)
            PrintResult(status);
        outcome = PrintModuleTable(container, PrintResult);
    } else {
        for (const QString &status : statuses.texts)
            PrintStatus(status);
    }
    return outcome.ok() ? ExitDone : Finish(outcome);
}

} // namespace tollmere::cli
