// patch, extract, build, export, voice and speak: the window's jobs, with
// the terminal as their user interface.

#include "commands.h"
#include "console_ui.h"
#include "outcome_print.h"
#include "sound_module.h"

#include "device_install.h"
#include "jobs.h"
#include "voice_takes.h"

#include <QCoreApplication>
#include <QDir>

namespace tollmere::cli {

namespace {

// Each command that is a job is turned into its job's inputs and run with the console as its
// interface. Any other command falls through to a cancelled outcome.
Outcome runJob(const CommandLine &commandLine, ConsoleUi &ui)
{
    switch (commandLine.command) {
    case Command::Patch: {
        // The same inputs as the window's: its slot labels name the sounds.
        GenerateInputs inputs;
        inputs.sourcePath = commandLine.path;
        inputs.device = commandLine.device;
        inputs.soundPaths = commandLine.soundPaths;
        // Every slot is given its name from SoundSlotNames, indexed as size_t.
        for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
            inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
        inputs.keepLevel = commandLine.keepLevel;
        // A slot is levelled only when --level was given and the slot has a sound path, so empty
        // slots are never marked.
        for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
            inputs.level[slot] = commandLine.level && !inputs.soundPaths[slot].isEmpty();
        return GenerateNewFile(inputs, ui);
    }
    case Command::Extract:
        return ExtractVoice(commandLine.path, ui, commandLine.into);
    case Command::Build: {
        // Native separators are converted and a trailing slash is added. For example, a backslash
        // path like "C:\voice" becomes "C:/voice/".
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
        // The module is loaded only for speak. If it cannot be loaded, the job fails with the
        // loader's error before any speech is made.
        const SoundModule *module = LoadSoundModule(&error);
        if (!module)
            return Outcome::failed(
                QCoreApplication::translate("Cli", "speech synthesis cannot be used: %1")
                    .arg(error));
        // The languages offered are those the loaded module reports.
        inputs.voices = module->languages();
        return SpeakVoice(inputs, module->speak, ui);
    }
    case Command::Install:
        return InstallOnDevice({commandLine.path, commandLine.to}, ui);
    case Command::Restore:
        return RestoreBackup(commandLine.path, ui);
    // These commands are not jobs. They leave the switch and reach the cancelled outcome below.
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
    // This line is reached only by the non-job commands listed above.
    return Outcome::cancelled();
}

} // namespace

int RunJob(const CommandLine &commandLine)
{
    // The job's own result first, then the path of every file it wrote.
    const WrittenFilesList written;
    // The consents let the console answer questions without asking, and quiet is passed on to the
    // console as well.
    ConsoleUi ui(commandLine.consents, commandLine.quiet);
    const Outcome outcome = runJob(commandLine, ui);
    // Finish reports the outcome with the console's warnings before the written paths are printed,
    // so the result comes first. The status is returned afterwards.
    const int status = Finish(outcome, ui.warnings());
    written.print();
    return status;
}

} // namespace tollmere::cli
