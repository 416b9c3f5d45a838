// tollmere-cli: the jobs of the Tollmere window, from a terminal.

#include "command_line.h"
#include "console_ui.h"
#include "container_info.h"

#include "tollmere.h"

#include <QCoreApplication>
#include <QDir>

#include <csignal>

using namespace tollmere;
using namespace tollmere::cli;

namespace {

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

int info(const QString &path)
{
    ConsoleUi ui(ConsoleUi::Question::Ask);
    ui.holdStatuses(true);
    SourceContainer source;
    QStringList lines;
    Outcome outcome = OpenContainer(path, ui, source);
    if (outcome.ok())
        outcome = ModuleTableLines(source, lines);
    ui.holdStatuses(false);
    if (!outcome.ok()) {
        for (const QString &status : ui.heldStatuses())
            PrintErr(status);
        ReportOutcome(outcome, ui);
        return ExitFailed;
    }
    for (const QString &line : ui.heldStatuses() + lines)
        PrintOut(line);
    return ExitDone;
}

int runJob(const CommandLine &commandLine)
{
    ConsoleUi ui(commandLine.assumeYes ? ConsoleUi::Question::Answer : ConsoleUi::Question::Ask);
    bool done = false;
    switch (commandLine.command) {
    case Command::Patch: {
        // The same inputs as the window's: its slot labels name the sounds.
        GenerateInputs inputs;
        inputs.sourcePath = commandLine.path;
        inputs.device = commandLine.device;
        inputs.soundPaths = commandLine.soundPaths;
        for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
            inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
        done = GenerateNewFile(inputs, ui);
        break;
    }
    case Command::Extract:
        done = ExtractVoice(commandLine.path, ui);
        break;
    case Command::Build: {
        QString folder = QDir::fromNativeSeparators(commandLine.path);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        done = BuildVoice(folder, ui);
        break;
    }
    case Command::Help:
    case Command::Version:
    case Command::Info:
        break;
    }
    if (done)
        return ExitDone;
    if (const int signal = InterruptSignal()) {
        PrintError(QStringLiteral("interrupted; no file was left half-written"));
        // End by the signal itself, so that a calling shell sees what stopped us.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    return ExitFailed;
}

} // namespace

int main(int argc, char *argv[])
{
    InstallInterruptHandlers();
    QCoreApplication app(argc, argv);

    const ParsedCommandLine parsed = ParseCommandLine(QCoreApplication::arguments().mid(1));
    if (!parsed.error.isEmpty()) {
        PrintError(parsed.error);
        PrintErr(QStringLiteral("Try 'tollmere-cli --help' for more information."));
        return ExitUsage;
    }
    const CommandLine &commandLine = parsed.commandLine;
    switch (commandLine.command) {
    case Command::Help:
        std::fputs(HelpText().toLocal8Bit().constData(), stdout);
        return ExitDone;
    case Command::Version:
        PrintOut(QStringLiteral("Tollmere %1.%2.%3")
                     .arg(TOLLMERE_VERSION_MAJOR)
                     .arg(TOLLMERE_VERSION_MINOR)
                     .arg(TOLLMERE_VERSION_REVISION));
        return ExitDone;
    case Command::Info:
        return info(commandLine.path);
    case Command::Patch:
    case Command::Extract:
    case Command::Build:
        return runJob(commandLine);
    }
    return ExitFailed;
}
