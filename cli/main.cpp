// tollmere-cli: the jobs of the Tollmere window, from a terminal. This file
// reads the command line and hands it to its command (commands.h).

#include "command_device.h"
#include "command_line.h"
#include "commands.h"
#include "console_ui.h"
#include "outcome_print.h"
#include "platform.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QHashSeed>

#include <cstdio>

using namespace tollmere;
using namespace tollmere::cli;

namespace {

QtMessageHandler QtsOwnHandler = nullptr;

// Qt Multimedia's PulseAudio engine warns on the error stream when there is no
// sound server ("PulseAudioService: pa_context_connect() failed"), in the
// default category; the command says that itself, in the user's language.
// Every other message goes on as Qt would print it.
void leaveOutSoundServerLines(QtMsgType type, const QMessageLogContext &context,
                              const QString &message)
{
    if (type != QtFatalMsg && message.startsWith(QLatin1String("PulseAudioService:")))
        return;
    QtsOwnHandler(type, context, message);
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
    QtsOwnHandler = qInstallMessageHandler(leaveOutSoundServerLines);
    QCoreApplication app(argc, argv);
    InstallTranslations(app);

    // A name whose bytes do not read as text in this locale would come back
    // as another name, and another file would be read or written: refused.
    for (int k = 1; k < argc; ++k) {
        const QByteArray bytes(argv[k]);
        if (QFile::encodeName(QFile::decodeName(bytes)) != bytes) {
            return Finish(
                ErrorLine(QCoreApplication::translate(
                              "Cli",
                              "the argument '%1' holds bytes that are not text in this locale, and "
                              "a file of that name cannot be handled; rename it")
                              .arg(QFile::decodeName(bytes))));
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
        return RunInfo(commandLine);
    case Command::Play: {
        // The sound has ended and its sink is gone; Qt Multimedia's PulseAudio
        // engine would be torn down by the exit handlers while its thread
        // still talks to the server (an assertion in libpulse, or a crash, in
        // about one run of fifty): the program ends before them. Stopped by
        // Ctrl+C, it ends by that signal, as every command does.
        const int status = RunPlay(commandLine);
        if (const int signal = InterruptSignal()) {
            std::fflush(nullptr);
            platform::EndBySignal(signal);
        }
        platform::EndProgramNow(status);
    }
    case Command::Record:
        return RunRecord(commandLine);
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
    case Command::Voice:
        return RunJob(commandLine);
    }
    return ExitFailed;
}
