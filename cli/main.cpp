// tollmere-cli: the jobs of the Tollmere window, from a terminal.

#include "command_device.h"
#include "command_line.h"
#include "console_ui.h"
#include "container_info.h"
#include "platform.h"

#include "device_install.h"
#include "jobs.h"
#include "regular_file.h"
#include "sound_intake.h"
#include "sound_module.h"
#include "take_phrases.h"
#include "translations.h"
#include "voice_layout.h"
#include "voice_route.h"
#include "voice_takes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashSeed>

#include <algorithm>
#include <optional>

using namespace tollmere;
using namespace tollmere::cli;

namespace {

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// The one place where a job's outcome reaches the user: the result on
// standard output, followed by a line for each warning the job gave on its
// way, a refusal or a failure as an error message, and the exit status. A
// job stopped by a signal ends the program by that signal.
int finish(const Outcome &outcome, const QStringList &warnings = {})
{
    switch (outcome.kind()) {
    case Outcome::Kind::Done:
        PrintResult(outcome.result());
        for (const QString &warning : warnings)
            PrintResult(QCoreApplication::translate("Cli", "warning: %1").arg(warning));
        return ExitDone;
    case Outcome::Kind::Refused:
    case Outcome::Kind::Failed:
        PrintError(outcome.text());
        if (outcome.statusAborted())
            PrintStatus(QCoreApplication::translate("Cli", "Aborted!"));
        return ExitFailed;
    case Outcome::Kind::Cancelled:
        break;
    }
    if (const int signal = InterruptSignal()) {
        PrintError(
            QCoreApplication::translate("Cli", "interrupted; no file was left half-written"));
        // End by the signal itself, so that a calling shell sees what stopped us.
        platform::EndBySignal(signal);
    }
    return ExitFailed;
}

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
// or that it is missing or no sound), then the samples still to make.
int folderInfo(const QString &folder)
{
    const QString kept = FolderLanguage(folder);
    PrintResult(QCoreApplication::translate("CliInfo", "Voice folder %1").arg(folder));
    // A phrase file that cannot be used is said, and the samples listed all
    // the same; then no phrase is taken for changed.
    VoicePhrases phrases = DefaultPhrases(VoiceLanguage({}, folder));
    std::array<bool, VoiceSampleCount> changed{};
    if (const Outcome read = ReadPhrases(folder, phrases); !read.ok())
        PrintError(read.message());
    else
        changed = ChangedSamples(folder, phrases);
    QStringList phraseChanged;
    PrintResult(kept.isEmpty()
                    ? QCoreApplication::translate("CliInfo", "Language: none kept (speak takes en)")
                    : QCoreApplication::translate("CliInfo", "Language: %1").arg(kept));
    QStringList toMake;
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const QString name = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]);
        const QString path = SamplePath(folder, sample);
        QString state;
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            state = QStringLiteral("missing");
            toMake.append(name);
        } else {
            const audio::SoundProbe probe
                = audio::ProbeSound(path, audio::NoSizeLimit, InterruptToken());
            if (probe.stopped)
                return finish(Outcome::cancelled());
            const audio::SoundSummary summary = probe.verdict == audio::Verdict::NotASound
                ? audio::SoundSummary{}
                : audio::SummariseSound(path, 1, InterruptToken());
            if (summary.stopped)
                return finish(Outcome::cancelled());
            if (probe.verdict == audio::Verdict::NotASound || !summary.ok()) {
                state = QCoreApplication::translate("CliInfo", "not a sound: %1")
                            .arg(probe.verdict == audio::Verdict::NotASound ? probe.reason
                                                                            : summary.error);
                toMake.append(name);
            } else {
                state = QCoreApplication::translate("CliInfo", "%1 s, %2")
                            .arg(summary.seconds(), 0, 'f', 1)
                            .arg(summary.loudness.measured()
                                     ? QCoreApplication::translate("CliInfo", "%1 LUFS")
                                           .arg(summary.loudness.integratedLufs, 0, 'f', 1)
                                     : QCoreApplication::translate(
                                         "CliInfo", "too short to measure its loudness"));
                if (probe.verdict == audio::Verdict::NeedsConversion)
                    state += QCoreApplication::translate("CliInfo", "; needs conversion: %1")
                                 .arg(probe.reason);
                if (changed[static_cast<size_t>(sample)]) {
                    state += QCoreApplication::translate("CliInfo", "; phrase changed");
                    phraseChanged.append(name);
                }
            }
        }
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

// The header summary and the size check, then a line per module, all on
// standard output; a damaged file is refused as the jobs refuse it. A
// folder is taken as a voice folder.
int info(const QString &path)
{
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
                    return finish(Outcome::cancelled());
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
    return outcome.ok() ? ExitDone : finish(outcome);
}

// The sound module, or null after saying why it cannot be loaded.
const SoundModule *soundModule()
{
    QString error;
    const SoundModule *module = LoadSoundModule(&error);
    if (!module)
        PrintError(
            QCoreApplication::translate("Cli", "the sound devices cannot be used: %1").arg(error));
    return module;
}

// Plays a sound file, the sound a slot holds in a data file, or a voice (a
// folder or a voice file) as a short route, and returns once it has been
// heard to its end, or on Ctrl+C.
int play(const CommandLine &commandLine)
{
    audio::DecodeResult decoded;
    if (commandLine.sentences) {
        // The voice as the studio's Play voice plays it.
        if (QFileInfo(commandLine.path).isDir()) {
            decoded.pcm = JoinRouteFromFolder(commandLine.path, DemoRoute());
        } else {
            JoinedRoute joined = JoinRouteFromVoice(commandLine.path, DemoRoute());
            if (!joined.outcome.ok())
                return finish(joined.outcome);
            decoded.pcm = std::move(joined.pcm);
        }
        if (decoded.pcm.samples.empty()) {
            PrintError(QCoreApplication::translate(
                           "CliPlay", "%1 has none of the samples the sentences are made of")
                           .arg(commandLine.path));
            return ExitFailed;
        }
    } else if (commandLine.slot >= 0) {
        QuietServices statuses(nullptr, InterruptToken());
        const SlotSound sound
            = ReadSlotSound(commandLine.path, commandLine.slot, commandLine.device, statuses);
        if (!sound.outcome.ok())
            return finish(sound.outcome);
        if (!sound.present) {
            PrintError(sound.absence);
            return ExitFailed;
        }
        decoded = audio::DecodeSound(sound.bytes);
    } else {
        decoded = audio::DecodeSound(commandLine.path);
    }
    QString error = decoded.error;
    if (decoded.ok()) {
        const SoundModule *devices = soundModule();
        if (!devices)
            return ExitFailed;
        if (devices->play(
                decoded.pcm, [] { return InterruptSignal() != 0; }, &error))
            return ExitDone;
    }
    PrintError(QCoreApplication::translate("CliPlay", "%1 cannot be played: %2")
                   .arg(commandLine.path, error));
    return ExitFailed;
}

// The longest take: --seconds at most, and a sound file taken by --from.
constexpr int MaxTakeSeconds = 600;

// The inputs record can take, one a line: the name --input takes, what it
// is, and which one is the default.
int listInputs()
{
    const SoundModule *devices = soundModule();
    if (!devices)
        return ExitFailed;
    const QList<SoundInputName> inputs = devices->inputs();
    if (inputs.isEmpty()) {
        PrintError(QCoreApplication::translate("CliRecord", "No sound input is available."));
        return ExitFailed;
    }
    PrintResult(QCoreApplication::translate(
        "CliRecord", "Sound inputs (--input takes the name; * is the default):"));
    for (const SoundInputName &input : inputs)
        PrintResult(QStringLiteral("%1 %2 %3")
                        .arg(input.isDefault ? QLatin1Char('*') : QLatin1Char(' '))
                        .arg(input.name, -24)
                        .arg(input.description));
    return ExitDone;
}

// Records one sample from the sound server's default input, or the one
// --input names (or takes it from a sound file), into the folder, and keeps
// it trimmed and levelled to the other samples' loudness. Enter, silence
// after speech or --seconds end the recording and keep the take; Ctrl+C,
// or any other signal, cancels it: the earlier sample stays, and the program
// ends by the signal. An input that goes away leaves what came before it as
// the take, and ends with an error. A folder without a phrase file gets one,
// in its language.
int record(const CommandLine &commandLine)
{
    const QString &folder = commandLine.path;
    const QString name
        = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(commandLine.sample)]);
    const QString path = SamplePath(folder, commandLine.sample);
    if (QFileInfo::exists(path) && !commandLine.consents.overwrite) {
        PrintError(
            QCoreApplication::translate("CliRecord",
                                        "%1 exists already; nothing was recorded; give --overwrite "
                                        "to replace it")
                .arg(path));
        return ExitFailed;
    }
    const QString language = VoiceLanguage({}, folder);
    VoicePhrases phrases = DefaultPhrases(language);
    PhraseFileFacts facts;
    const Outcome read = ReadPhrases(folder, phrases, &facts);
    if (!read.ok())
        return finish(read);
    const double target
        = commandLine.targetLufs ? *commandLine.targetLufs : VoiceTargetLufs(folder);

    audio::Pcm take;
    bool inputLost = false;
    if (!commandLine.from.isEmpty()) {
        // The same chain as a recorded take's, from the sound in the file;
        // decoded whole, so no longer than the longest recording.
        const audio::SoundProbe probe
            = audio::ProbeSound(commandLine.from, audio::NoSizeLimit, InterruptToken());
        if (probe.stopped)
            return finish(Outcome::cancelled());
        if (probe.seconds() > MaxTakeSeconds) {
            PrintError(QCoreApplication::translate(
                           "CliRecord",
                           "%1 cannot be used: it lasts %2 s, longer than the %3 s a "
                           "take may last")
                           .arg(commandLine.from)
                           .arg(probe.seconds(), 0, 'f', 1)
                           .arg(MaxTakeSeconds));
            return ExitFailed;
        }
        audio::DecodeResult decoded = audio::DecodeSound(commandLine.from);
        if (!decoded.ok()) {
            PrintError(QCoreApplication::translate("CliRecord", "%1 cannot be used: %2")
                           .arg(commandLine.from, decoded.error));
            return ExitFailed;
        }
        take = std::move(decoded.pcm);
    } else {
        const SoundModule *devices = soundModule();
        if (!devices)
            return ExitFailed;
        if (!commandLine.input.isEmpty()) {
            // An input that is not there is refused with those that are.
            const QList<SoundInputName> inputs = devices->inputs();
            const bool known
                = std::any_of(inputs.begin(), inputs.end(), [&](const SoundInputName &input) {
                      return input.name == commandLine.input
                          || input.description == commandLine.input;
                  });
            if (!known) {
                QStringList names;
                for (const SoundInputName &input : inputs)
                    names.append(QStringLiteral("  %1 %2 %3")
                                     .arg(input.isDefault ? QLatin1Char('*') : QLatin1Char(' '))
                                     .arg(input.name, -24)
                                     .arg(input.description));
                PrintError(
                    inputs.isEmpty()
                        ? QCoreApplication::translate(
                              "CliRecord",
                              "there is no sound input named '%1'; there is "
                              "no sound input at all; nothing was recorded")
                              .arg(commandLine.input)
                        : QCoreApplication::translate("CliRecord",
                                                      "there is no sound input named '%1'; nothing "
                                                      "was recorded. The inputs (* is the "
                                                      "default):\n%2")
                              .arg(commandLine.input, names.join(QLatin1Char('\n'))));
                return ExitFailed;
            }
        }
        PrintStatus(QCoreApplication::translate("CliRecord", "Say: %1")
                        .arg(phrases[static_cast<size_t>(commandLine.sample)]));
        RecordRequest request;
        request.maxSeconds = commandLine.seconds;
        request.input = commandLine.input;
        request.stopNow = [] { return InterruptSignal() != 0 || LineEntered(); };
        request.started = [&] {
            PrintStatus(
                QCoreApplication::translate("CliRecord",
                                            "Recording %1 for up to %2 s: speak now; Enter keeps "
                                            "the take, Ctrl+C cancels it")
                    .arg(name.chopped(4))
                    .arg(commandLine.seconds));
        };
        RecordResult recorded;
        QString error;
        if (!devices->record(request, &recorded, &error)) {
            PrintError(error);
            return ExitFailed;
        }
        take = std::move(recorded.take);
        inputLost = recorded.inputLost;
    }
    // A signal, Ctrl+C or another, cancels the take: nothing is written.
    if (const int signal = InterruptSignal()) {
        PrintError(QFileInfo::exists(path)
                       ? QCoreApplication::translate("CliRecord",
                                                     "recording cancelled; the earlier %1 is kept")
                             .arg(path)
                       : QCoreApplication::translate("CliRecord",
                                                     "recording cancelled; %1 was not written")
                             .arg(path));
        std::fflush(nullptr);
        platform::EndBySignal(signal);
    }

    if (take.frames() == 0) {
        if (inputLost)
            PrintError(QCoreApplication::translate("CliRecord",
                                                   "the sound input went away while it recorded"));
        PrintError(
            QCoreApplication::translate("CliRecord", "nothing was recorded; %1 was not written")
                .arg(path));
        return ExitFailed;
    }
    audio::Take shaped;
    TakeOrigin origin;
    origin.shaping.recording = true;
    origin.shaping.reduceNoise = commandLine.reduceNoise;
    origin.phrase = phrases[static_cast<size_t>(commandLine.sample)];
    const Outcome saved = SaveTake(folder, commandLine.sample, take, target, &shaped, origin);
    if (!saved.ok())
        return finish(saved);
    if (!facts.exists) {
        const Outcome written = WritePhrases(folder, phrases, language);
        if (!written.ok())
            return finish(written);
    }
    if (inputLost) {
        // What came before is kept; the recording did not end as asked.
        PrintError(
            QCoreApplication::translate("CliRecord",
                                        "the sound input went away while it recorded; %1 keeps the "
                                        "%2 s that came before")
                .arg(path)
                .arg(shaped.secondsAfter, 0, 'f', 1));
        return ExitFailed;
    }
    PrintResult(QCoreApplication::translate("CliRecord", "Done - %1 recorded: %2 s, %3 LUFS.")
                    .arg(name)
                    .arg(shaped.secondsAfter, 0, 'f', 1)
                    .arg(shaped.loudness.integratedLufs, 0, 'f', 1));
    return ExitDone;
}

Outcome runJob(const CommandLine &commandLine, ConsoleUi &ui)
{
    switch (commandLine.command) {
    case Command::Patch: {
        // The same inputs as the window's: its slot labels name the sounds.
        GenerateInputs inputs;
        inputs.sourcePath = commandLine.path;
        inputs.device = commandLine.device;
        inputs.soundPaths = commandLine.soundPaths;
        for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
            inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
        inputs.keepLevel = commandLine.keepLevel;
        for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
            inputs.level[slot] = commandLine.level && !inputs.soundPaths[slot].isEmpty();
        return GenerateNewFile(inputs, ui);
    }
    case Command::Extract:
        return ExtractVoice(commandLine.path, ui, commandLine.into);
    case Command::Build: {
        QString folder = QDir::fromNativeSeparators(commandLine.path);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return BuildVoice(folder, ui, commandLine.keepLevel);
    }
    case Command::Export:
        return ExportDeviceSounds(commandLine.path, commandLine.device, commandLine.folder, ui);
    case Command::Voice: {
        VoiceEdit edit;
        edit.sourcePath = commandLine.path;
        edit.replacements = commandLine.replacements;
        edit.outputPath = commandLine.output;
        edit.keepLevel = commandLine.keepLevel;
        return EditVoice(edit, ui);
    }
    case Command::Speak: {
        SpeakInputs inputs;
        inputs.folder = commandLine.path;
        inputs.speech.language = commandLine.language;
        inputs.speech.wordsPerMinute = commandLine.wordsPerMinute;
        inputs.speech.pitch = commandLine.pitch;
        inputs.overwrite = commandLine.consents.overwrite;
        inputs.samples = commandLine.samples;
        inputs.changed = commandLine.changed;
        inputs.build = commandLine.build;
        inputs.targetLufs = commandLine.targetLufs;
        // The speech library comes with the sound module.
        QString error;
        const SoundModule *module = LoadSoundModule(&error);
        if (!module)
            return Outcome::failed(
                QCoreApplication::translate("Cli", "speech synthesis cannot be used: %1")
                    .arg(error));
        inputs.voices = module->languages();
        return SpeakVoice(inputs, module->speak, ui);
    }
    case Command::Install:
        return InstallOnDevice({commandLine.path, commandLine.to}, ui);
    case Command::Restore:
        return RestoreBackup(commandLine.path, ui);
    case Command::Device:
    case Command::Backups:
    case Command::Help:
    case Command::Version:
    case Command::Manual:
    case Command::Info:
    case Command::Play:
    case Command::Record:
        break;
    }
    return Outcome::cancelled();
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt hashes strings with a random seed; on processors with VAES its seeded
    // hash runs 256-bit AES code that returns without clearing the upper
    // halves of the vector registers, and every SSE instruction after it,
    // libvorbis's and libsndfile's included, then runs many times slower (the
    // Vorbis encoder starts in 40 ms instead of 3). Without a seed Qt hashes
    // with plain integer code. The program's hash tables hold option names
    // and a few dozen names from its files, so flooding them is no concern.
    // First, before anything hashes.
    QHashSeed::setDeterministicGlobalSeed();
    InstallInterruptHandlers();
    platform::WriteFailsAtSizeLimit();
    QCoreApplication app(argc, argv);
    InstallTranslations(app);

    // A name whose bytes do not read as text in this locale would come back
    // as another name, and another file would be read or written: refused.
    for (int k = 1; k < argc; ++k) {
        const QByteArray bytes(argv[k]);
        if (QFile::encodeName(QFile::decodeName(bytes)) != bytes) {
            PrintError(QCoreApplication::translate(
                           "Cli",
                           "the argument '%1' holds bytes that are not text in this locale, and "
                           "a file of that name cannot be handled; rename it")
                           .arg(QFile::decodeName(bytes)));
            return ExitFailed;
        }
    }

    const ParsedCommandLine parsed = ParseCommandLine(QCoreApplication::arguments());
    if (!parsed.error.isEmpty()) {
        PrintError(parsed.error);
        PrintStatus(
            QCoreApplication::translate("Cli", "Try 'tollmere-cli --help' for more information."));
        return ExitUsage;
    }
    const CommandLine &commandLine = parsed.commandLine;
    switch (commandLine.command) {
    case Command::Help:
        std::fputs((commandLine.helpFor == Command::Help ? HelpText()
                                                         : CommandHelpText(commandLine.helpFor))
                       .toLocal8Bit()
                       .constData(),
                   stdout);
        return ExitDone;
    case Command::Version:
        PrintResult(QStringLiteral("Tollmere " TOLLMERE_VERSION_TEXT));
        return ExitDone;
    case Command::Manual:
        std::fputs(ManualPage(QStringLiteral(TOLLMERE_VERSION_TEXT)).toUtf8().constData(), stdout);
        return ExitDone;
    case Command::Info:
        return info(commandLine.path);
    case Command::Play: {
        // The sound has ended and its sink is gone; Qt Multimedia's PulseAudio
        // engine would be torn down by the exit handlers while its thread
        // still talks to the server (an assertion in libpulse, or a crash, in
        // about one run of fifty): the program ends before them. Stopped by
        // Ctrl+C, it ends by that signal, as every command does.
        const int status = play(commandLine);
        if (const int signal = InterruptSignal()) {
            std::fflush(nullptr);
            platform::EndBySignal(signal);
        }
        platform::EndProgramNow(status);
    }
    case Command::Record:
        return commandLine.listInputs ? listInputs() : record(commandLine);
    case Command::Device:
        return ListDevices(commandLine);
    case Command::Backups:
        return ListBackups(commandLine);
    case Command::Install:
    case Command::Restore:
    case Command::Patch:
    case Command::Speak:
    case Command::Extract:
    case Command::Build:
    case Command::Export:
    case Command::Voice: {
        // The job's own result first, then the path of every file it wrote.
        const WrittenFilesList written;
        ConsoleUi ui(commandLine.consents, commandLine.quiet);
        const Outcome outcome = runJob(commandLine, ui);
        const int status = finish(outcome, ui.warnings());
        written.print();
        return status;
    }
    }
    return ExitFailed;
}
