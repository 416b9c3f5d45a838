// record: one sample of a voice folder, from a sound input or a sound file;
// record --list-inputs: the inputs there are.

#include "commands.h"
#include "console_ui.h"
#include "folder_lock.h"
#include "outcome_print.h"
#include "platform.h"
#include "sound_module.h"

#include "numbers.h"
#include "take_phrases.h"
#include "voice_takes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace tollmere::cli {

namespace {

// An input as the lists of inputs show it: whether it is the default, its
// name, and what it is.
QString inputLine(const SoundInputName &input)
{
    return QStringLiteral("%1 %2 %3")
        .arg(input.isDefault ? QLatin1Char('*') : QLatin1Char(' '))
        .arg(input.name, -24)
        .arg(input.description);
}

// The inputs record can take, one a line: the name --input takes, what it
// is, and which one is the default.
int listInputs()
{
    Outcome unusable = Outcome::done();
    const SoundModule *devices = SoundDevices(&unusable);
    if (!devices)
        return Finish(unusable);
    const QList<SoundInputName> inputs = devices->inputs();
    if (inputs.isEmpty())
        return Finish(
            ErrorLine(QCoreApplication::translate("CliRecord", "No sound input is available.")));
    PrintResult(QCoreApplication::translate(
        "CliRecord", "Sound inputs (--input takes the name; * is the default):"));
    for (const SoundInputName &input : inputs)
        PrintResult(inputLine(input));
    return ExitDone;
}

// The take from a sound file, through the same chain as a recorded take's;
// decoded whole, so no longer than the longest recording.
Outcome takeFromFile(const QString &from, audio::Pcm &take)
{
    const audio::SoundProbe probe = audio::ProbeSound(from, audio::NoSizeLimit, InterruptToken());
    if (probe.stopped)
        return Outcome::cancelled();
    if (probe.seconds() > LongestTakeSeconds)
        return ErrorLine(
            QCoreApplication::translate("CliRecord",
                                        "%1 cannot be used: it lasts %2 s, longer than the %3 s a "
                                        "take may last")
                .arg(from)
                .arg(audio::DecimalText(probe.seconds(), 1))
                .arg(LongestTakeSeconds));
    audio::DecodeResult decoded = audio::DecodeSound(from);
    if (!decoded.ok())
        return ErrorLine(QCoreApplication::translate("CliRecord", "%1 cannot be used: %2")
                             .arg(from, decoded.error));
    take = std::move(decoded.pcm);
    return Outcome::done();
}

// The take recorded from the input, after saying the phrase to speak.
Outcome takeFromInput(const CommandLine &commandLine, const QString &phrase, audio::Pcm &take,
                      bool &inputLost)
{
    Outcome unusable = Outcome::done();
    const SoundModule *devices = SoundDevices(&unusable);
    if (!devices)
        return unusable;
    if (!commandLine.input.isEmpty()) {
        // An input that is not there is refused with those that are.
        const QList<SoundInputName> inputs = devices->inputs();
        const bool known
            = std::any_of(inputs.begin(), inputs.end(), [&](const SoundInputName &input) {
                  return input.name == commandLine.input || input.description == commandLine.input;
              });
        if (!known) {
            QStringList names;
            for (const SoundInputName &input : inputs)
                names.append(QStringLiteral("  ") + inputLine(input));
            return ErrorLine(
                inputs.isEmpty()
                    ? QCoreApplication::translate("CliRecord",
                                                  "there is no sound input named '%1'; there is "
                                                  "no sound input at all; nothing was recorded")
                          .arg(commandLine.input)
                    : QCoreApplication::translate("CliRecord",
                                                  "there is no sound input named '%1'; nothing "
                                                  "was recorded. The inputs (* is the "
                                                  "default):\n%2")
                          .arg(commandLine.input, names.join(QLatin1Char('\n'))));
        }
    }
    PrintStatus(QCoreApplication::translate("CliRecord", "Say: %1").arg(phrase));
    const QString name
        = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(commandLine.sample)]);
    RecordRequest request;
    request.maxSeconds = commandLine.seconds;
    request.input = commandLine.input;
    request.stop = InterruptToken();
    request.keys = KeysInput();
    request.readLine = [](bool *closed) { return LineEntered(closed); };
    request.started = [&] {
        PrintStatus(
            QCoreApplication::translate("CliRecord",
                                        "Recording %1 for up to %2 s: speak now; Enter keeps "
                                        "the take, Ctrl+C cancels it")
                .arg(name.chopped(4), audio::ShortestDecimalText(commandLine.seconds)));
    };
    RecordResult recorded;
    QString error;
    if (!devices->record(request, &recorded, &error))
        return ErrorLine(error);
    take = std::move(recorded.take);
    inputLost = recorded.inputLost;
    return Outcome::done();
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
    if (QFileInfo::exists(path) && !commandLine.consents.overwrite)
        return Finish(ErrorLine(
            QCoreApplication::translate("CliRecord",
                                        "%1 exists already; nothing was recorded; give --overwrite "
                                        "to replace it")
                .arg(path)));
    // One job on the folder at a time, from the recording to the save (a
    // folder still to make is locked when the take is saved into it).
    FolderLock folderLock;
    if (QFileInfo(folder).isDir()) {
        if (const Outcome locked = folderLock.take(folder); !locked.ok())
            return Finish(locked);
    }
    // The lock goes before the outcome is said: a job ended by a signal
    // ends the process there, and leaves no lock file behind.
    const auto finish = [&folderLock](const Outcome &outcome) {
        folderLock.release();
        return Finish(outcome);
    };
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
    const QString &phrase = phrases[static_cast<size_t>(commandLine.sample)];
    const Outcome taken = commandLine.from.isEmpty()
        ? takeFromInput(commandLine, phrase, take, inputLost)
        : takeFromFile(commandLine.from, take);
    if (!taken.ok())
        return finish(taken);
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
        folderLock.release();
        platform::EndBySignal(signal);
    }

    if (take.frames() == 0) {
        if (inputLost)
            PrintError(QCoreApplication::translate("CliRecord",
                                                   "the sound input went away while it recorded"));
        return finish(ErrorLine(
            QCoreApplication::translate("CliRecord", "nothing was recorded; %1 was not written")
                .arg(path)));
    }
    audio::Take shaped;
    TakeOrigin origin;
    origin.shaping.recording = true;
    origin.shaping.reduceNoise = commandLine.reduceNoise;
    origin.phrase = phrase;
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
        return finish(ErrorLine(
            QCoreApplication::translate("CliRecord",
                                        "the sound input went away while it recorded; %1 keeps the "
                                        "%2 s that came before")
                .arg(path)
                .arg(audio::DecimalText(shaped.secondsAfter, 1))));
    }
    // The loudness of the take as it was saved; a take too short to measure
    // has none.
    if (!shaped.loudness.measured())
        return finish(Outcome::done(
            QCoreApplication::translate("CliRecord",
                                        "Done - %1 recorded: %2 s, too short to measure its "
                                        "loudness.")
                .arg(name)
                .arg(audio::DecimalText(shaped.secondsAfter, 1))));
    return finish(
        Outcome::done(QCoreApplication::translate("CliRecord", "Done - %1 recorded: %2 s, %3 LUFS.")
                          .arg(name)
                          .arg(audio::DecimalText(shaped.secondsAfter, 1))
                          .arg(audio::DecimalText(shaped.loudness.integratedLufs, 1))));
}

} // namespace

int RunRecord(const CommandLine &commandLine)
{
    if (commandLine.listInputs)
        return listInputs();
    // The result first, then the path of every file written, as every job
    // says it.
    const WrittenFilesList written;
    const int status = record(commandLine);
    written.print();
    return status;
}

} // namespace tollmere::cli
