// tollmere-cli run as a user runs it: its exit status, what it prints, and
// the files it writes, compared with what the jobs write for the window on
// the same inputs.

#include "cli_run.h"
#include "recording_ui.h"
#include "sound_files.h"
#include "test_files.h"

#include "jobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include <fcntl.h>

#include <functional>
#include <map>

#include <csignal>

#include <cmath>

#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tollmere;

namespace {

// The hint every usage error ends with, on the line after its own "tollmere-cli: ..." line; the
// usage tests compare standard error with the two joined exactly.
const QString TryHelp = QStringLiteral("Try 'tollmere-cli --help' for more information.\n");

// What a run on a pseudo-terminal leaves: the raw status from waitpid, read with WIFEXITED,
// WEXITSTATUS, WIFSIGNALED and WTERMSIG, and every byte seen on the terminal's master side.
struct TerminalRun {
    // Stays zero until waitpid fills it, and is still zero when forkpty fails.
    int waitStatus = 0;
    QByteArray screen; // everything the program wrote, and the echo of what was typed
};

// Runs the program on a pseudo-terminal; once it asks its question, types the input.
TerminalRun RunOnTerminal(const QStringList &arguments, const QByteArray &input,
                          const QByteArray &prompt = "Go on? [y/N] ")
{
    // argv is built before the fork; argumentBytes owns the bytes each argv entry points into, so
    // it must stay alive until execv. The program's path comes first as argv[0], and a null
    // pointer ends the list as execv requires.
    const QByteArray program = QByteArrayLiteral(TOLLMERE_CLI);
    std::vector<QByteArray> argumentBytes;
    for (const QString &argument : arguments)
        argumentBytes.push_back(argument.toLocal8Bit());
    // execv takes non-const char pointers; nothing is written through them.
    std::vector<char *> argv{const_cast<char *>(program.constData())};
    for (QByteArray &argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    TerminalRun run;
    int terminal = -1;
    // forkpty gives the child a new session whose controlling terminal is the slave side, with
    // standard input, output and error all on it; the parent gets the master side in terminal.
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    // On failure the run comes back with an empty screen and a zero status, and the test is
    // already marked failed.
    if (child < 0) {
        ADD_FAILURE() << "forkpty failed";
        return run;
    }
    if (child == 0) {
        // Start as a shell starts a program in the foreground: whatever this
        // test inherited, the terminal's signals are not ignored or blocked.
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        // Ignored signals and the blocked mask both survive execv, so both are reset here; without
        // that a Ctrl+C typed by CtrlCEndsTheProgramByItsSignalAndWritesNothing might never reach
        // the program.
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execv(argv[0], argv.data());
        // 127 is the status a shell gives for a program that cannot be run; _exit leaves the
        // copied atexit handlers and buffered output of the test process untouched in the child.
        _exit(127);
    }
    // typed makes the input go in once, even if the prompt shows again later on the screen.
    bool typed = false;
    char buffer[4096];
    for (;;) {
        // Blocks until the program writes something, its echo included, or until the slave side is
        // closed.
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        // A signal that breaks off the read is not the end of the output, so the read is simply
        // tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // the program has ended and closed the terminal
        run.screen.append(buffer, got);
        // The prompt is looked for in everything gathered so far, not only in the last read, as it
        // may arrive split over two reads.
        if (!typed && run.screen.contains(prompt)) {
            // The bytes go in through the master side as if typed, so the terminal's line
            // discipline echoes them and turns a Ctrl+C byte into SIGINT for the program.
            EXPECT_EQ(write(terminal, input.constData(), static_cast<size_t>(input.size())),
                      input.size());
            typed = true;
        }
    }
    // The read loop only ends once the program has closed the terminal, so the master side is no
    // longer needed.
    close(terminal);
    // Reaps the child so its status can be read; waits if it has not ended yet.
    waitpid(child, &run.waitStatus, 0);
    // A run whose prompt never appeared fails here, showing everything the terminal showed.
    EXPECT_TRUE(typed) << "no question was asked:\n" << run.screen.toStdString();
    return run;
}

// Modules of varied lengths, one of them empty, each with its own bytes.
std::vector<QByteArray> Modules(int count, int seed = 0)
{
    // The length passed to Pattern is (k * 37) % 101 + 1, from 1 to 101: 38 for k = 1, 75 for k =
    // 2, 48 for k = 4. Module 3, when the count reaches it, is always empty, whatever count and
    // seed; seed + k keeps the modules of one call, and of different seeds, apart.
    std::vector<QByteArray> modules;
    for (int k = 1; k <= count; ++k)
        modules.push_back(k == 3 ? QByteArray() : Pattern((k * 37) % 101 + 1, seed + k));
    return modules;
}

// Splits at newlines and drops the one empty piece a final newline leaves: "a\nb\n" and "a\nb"
// both give ["a", "b"], and an empty text gives an empty list.
QStringList Lines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The inverse used for comparisons: each line followed by a newline, so ["a", "b"] gives "a\nb\n",
// and an empty list gives an empty string rather than "\n".
QString JoinLines(const QStringList &lines)
{
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// On success the last status text, the job's result, goes to standard output,
// followed by its warnings and the path of each file written (following), and
// all the others, in order, to standard error.
void ExpectStatusesSplit(const CliRun &run, const QStringList &statuses,
                         const QStringList &following)
{
    // ASSERT here returns from this helper only; the calling test goes on after the failure is
    // recorded.
    ASSERT_FALSE(statuses.isEmpty());
    // Example: statuses ["Reading", "Done"] with following ["/x/a.ogg"] expect "Done\n/x/a.ogg\n"
    // on standard output and "Reading\n" on standard error.
    EXPECT_EQ(run.out, JoinLines(QStringList{statuses.last()} + following));
    EXPECT_EQ(run.err, JoinLines(statuses.mid(0, statuses.size() - 1)));
}

// Each test gets its own temporary folder, removed with its contents when the fixture is
// destroyed, and a fresh RecordingUi in which in-process job runs leave their statuses, messages
// and queued answers.
class CliTest : public testing::Test {
protected:
    // Joins a name onto the temporary folder; names with a subfolder such as "samples/x" work as
    // well.
    QString path(const QString &name) const { return dir.filePath(name); }
    // The folder's listing, taken before and after a run to show that a refused command wrote
    // nothing.
    QStringList entries() const { return FolderEntries(dir.path()); }

    QTemporaryDir dir;
    RecordingUi ui; // stands in for the window when the job runs in this process
};

// --- the command line ---------------------------------------------------------

struct UsageCase {
    std::string name;
    QStringList arguments;
    // The text that must follow "tollmere-cli: " on the first line of standard error.
    QString error;
};

// Lets gtest show a failing row by its name alone rather than by its bytes.
void PrintTo(const UsageCase &row, std::ostream *out)
{
    *out << row.name;
}

// Runs each row of the table below in the shared fixture.
class CliUsage : public CliTest, public testing::WithParamInterface<UsageCase> { };

// "100, 200, ..., Then": the sample names without ".ogg", as a usage error lists them.
QString SampleNameList()
{
    // chopped(4) drops the ".ogg" of each of VoiceSampleNames, giving the list that the
    // voice_sample_of_no_name row expects after "the samples are: ".
    QStringList names;
    for (const char *name : VoiceSampleNames)
        names.append(QString::fromLatin1(name).chopped(4));
    return names.join(", ");
}

TEST_P(CliUsage, IsRefusedWithAHintAndStatus2)
{
    const UsageCase &row = GetParam();
    // A sound file and a valid 140-module data file are present, so each row is refused for its
    // arguments alone and not for a missing or damaged file.
    WriteFile(path("a.ogg"), "sound");
    WriteFile(path("data.chk"), MakeContainer(Modules(140)));
    const QStringList before = entries();

    // Runs in the temporary folder, so relative names such as "data.chk" and "a.ogg" resolve
    // there.
    const CliRun run = RunCli(row.arguments, dir.path());

    // Status 2 marks a usage error; failures of a job itself end with status 1 in the tests below.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, "tollmere-cli: " + row.error + "\n" + TryHelp);
    // A refused command line must not write, rename or remove anything.
    EXPECT_EQ(entries(), before);
}

// Slots are taken by number from 0 to 14 or by name in any case, so "0" and "beep 1" collide;
// sample names ignore case and ".ogg" likewise. The rows also show that -d, -s and -y are short
// forms and that --sound=VALUE is accepted beside --sound VALUE.
INSTANTIATE_TEST_SUITE_P(
    Errors, CliUsage,
    testing::Values(
        UsageCase{"no_command", {}, "no command given"},
        UsageCase{"unknown_command", {"convert", "data.chk"}, "unknown command 'convert'"},
        UsageCase{"file_missing", {"info"}, "info needs a FILE"},
        UsageCase{"empty_file", {"extract", ""}, "extract needs a FILE"},
        UsageCase{"folder_missing", {"build"}, "build needs a FOLDER"},
        UsageCase{"two_files",
                  {"extract", "data.chk", "b.chk"},
                  "extract takes one FILE; 'b.chk' is one too many"},
        UsageCase{
            "unknown_option", {"info", "--verbose", "data.chk"}, "unknown option '--verbose'"},
        UsageCase{"patch_without_device",
                  {"patch", "data.chk", "--sound", "0=a.ogg"},
                  "patch needs --device go or --device mobile"},
        UsageCase{"device_neither_go_nor_mobile",
                  {"patch", "data.chk", "--device", "rider"},
                  "--device takes go or mobile, not 'rider'"},
        UsageCase{"device_without_value",
                  {"patch", "data.chk", "--device"},
                  "option '--device' needs a value"},
        UsageCase{"sound_without_slot",
                  {"patch", "data.chk", "-d", "go", "--sound", "a.ogg"},
                  "--sound takes SLOT=PATH, not 'a.ogg'"},
        UsageCase{"slot_15",
                  {"patch", "data.chk", "-d", "go", "--sound=15=a.ogg"},
                  "no sound slot '15': give 0 to 14 or a name from \"Beep 1\" to \"Polite 3\""},
        UsageCase{"slot_minus_1",
                  {"patch", "data.chk", "-d", "go", "-s", "-1=a.ogg"},
                  "no sound slot '-1': give 0 to 14 or a name from \"Beep 1\" to \"Polite 3\""},
        UsageCase{"slot_of_no_name",
                  {"patch", "data.chk", "-d", "go", "-s", "Gong=a.ogg"},
                  "no sound slot 'Gong': give 0 to 14 or a name from \"Beep 1\" to \"Polite 3\""},
        UsageCase{"slot_twice_by_number_and_name",
                  {"patch", "data.chk", "-d", "go", "-s", "0=a.ogg", "-s", "beep 1=a.ogg"},
                  "sound slot 0 (Beep 1) is given twice"},
        UsageCase{"sound_without_file",
                  {"patch", "data.chk", "-d", "go", "-s", "Cow="},
                  "--sound Cow= names no file"},
        UsageCase{"device_on_extract",
                  {"extract", "data.chk", "--device", "go"},
                  "option '--device' belongs to the patch, export and play commands"},
        UsageCase{"device_twice",
                  {"patch", "data.chk", "-d", "go", "--device", "mobile"},
                  "--device is given 2 times; give it once"},
        UsageCase{"export_without_folder",
                  {"export", "data.chk", "-d", "go"},
                  "export needs a FILE and a FOLDER"},
        UsageCase{"export_without_device",
                  {"export", "data.chk", "out"},
                  "export needs --device go or --device mobile"},
        UsageCase{"patch_without_a_sound",
                  {"patch", "data.chk", "--device", "go"},
                  "patch needs at least one --sound SLOT=PATH: no sound was given"},
        UsageCase{"voice_without_replacement",
                  {"voice", "voice.chk"},
                  "voice needs at least one --replace NAME=PATH"},
        UsageCase{"voice_sample_of_no_name",
                  {"voice", "voice.chk", "--replace", "TurnAround=a.ogg"},
                  "no voice sample 'TurnAround'; the samples are: " + SampleNameList()},
        UsageCase{"voice_sample_twice_in_other_case",
                  {"voice", "voice.chk", "--replace", "TurnLeft=a.ogg", "--replace",
                   "turnleft.OGG=b.ogg"},
                  "voice sample TurnLeft.ogg is given twice"},
        UsageCase{"play_slot_without_device",
                  {"play", "data.chk", "--slot", "Cow"},
                  "play --slot needs --device go or --device mobile"},
        UsageCase{"play_slot_of_no_name",
                  {"play", "data.chk", "--slot", "Gong", "-d", "go"},
                  "no sound slot 'Gong': give 0 to 14 or a name from \"Beep 1\" to \"Polite 3\""},
        UsageCase{"overwrite_on_patch",
                  {"patch", "data.chk", "-d", "go", "--overwrite"},
                  "option '--overwrite' belongs to the extract, build, export, voice, speak and "
                  "record commands"},
        UsageCase{
            "yes_on_build", {"-y", "build", "."}, "option '--yes' belongs to the patch command"}),
    RowName());

// Both spellings must exit 0 with nothing on standard error, start with the info usage line and
// name every usage fragment and slot listed below.
TEST_F(CliTest, HelpGoesToStandardOutput)
{
    // The program is run once for each spelling, with the same checks.
    for (const QStringList &arguments : {QStringList{"--help"}, QStringList{"-h"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, QString());
        EXPECT_TRUE(run.out.startsWith("Usage: tollmere-cli info FILE [--json]\n"))
            << run.out.toStdString();
        for (const char *usage :
             {"tollmere-cli patch FILE --device go|mobile", "tollmere-cli extract FILE",
              "tollmere-cli build FOLDER", "--sound SLOT=PATH", "--yes"})
            EXPECT_TRUE(run.out.contains(QLatin1String(usage))) << usage;
        // Every slot name must appear, so the help lists the names --sound accepts.
        for (const char *slotName : SoundSlotNames)
            EXPECT_TRUE(run.out.contains(QLatin1String(slotName))) << slotName;
    }
}

// "tollmere-cli COMMAND --help" tells that command alone: its usage, what it
// does and its options, and nothing of the other commands.
TEST_F(CliTest, CommandHelpTellsThatCommandOnly)
{
    // Each command with the options its own help must name; info has none to check beyond its
    // usage line.
    const std::vector<std::pair<QString, QStringList>> commands = {
        {"info", {}},
        {"patch", {"--device", "--sound", "--yes", "--convert", "--keep-level", "--cut"}},
        {"extract", {"--overwrite", "--quiet"}},
        {"build", {"--convert", "--as-is", "--overwrite", "--quiet"}},
        {"export", {"--device", "--overwrite"}},
        {"voice", {"--replace", "--output", "--overwrite", "--quiet"}},
        {"play", {"--slot", "--device"}},
        {"speak", {"--language", "--rate", "--pitch", "--build"}},
        {"record", {"--seconds", "--overwrite"}},
    };
    for (const auto &[command, options] : commands) {
        const CliRun run = RunCli({command, "--help"});
        EXPECT_EQ(run.exitCode, 0) << command.toStdString();
        // The usage line must name the command followed by a space, so a shorter command name
        // cannot match a longer one.
        EXPECT_TRUE(run.out.startsWith("Usage: tollmere-cli " + command + " "))
            << run.out.toStdString();
        // A line starting with two spaces and the command name is expected: the text telling what
        // the command does.
        EXPECT_TRUE(run.out.contains("\n  " + command + " ")) << run.out.toStdString();
        for (const QString &option : options)
            EXPECT_TRUE(run.out.contains(option))
                << command.toStdString() << " " << option.toStdString();
        // No usage of another command may show: "tollmere-cli export " in the help of patch fails
        // the test, while a bare word such as "play" passes, as only the program name followed by
        // a command is searched.
        for (const auto &[other, unused] : commands) {
            if (other != command) {
                EXPECT_FALSE(run.out.contains("tollmere-cli " + other + " "))
                    << command.toStdString() << " tells of " << other.toStdString();
            }
        }
    }
}

// --quiet leaves out the progress lines and nothing else.
TEST_F(CliTest, QuietLeavesOutTheProgress)
{
    // 59 modules with an Ogg mark and distinct bytes, one for each voice sample.
    std::vector<QByteArray> voice;
    for (int k = 0; k < 59; ++k)
        voice.push_back("OggS" + Pattern(k + 3, k));
    WriteFile(path("voice.chk"), MakeContainer(voice));
    const CliRun loud = RunCli({"extract", path("voice.chk"), "--as-is"});
    ASSERT_EQ(loud.exitCode, 0) << loud.err.toStdString();
    // The loud run must print progress on standard error, or the comparison below would prove
    // nothing.
    ASSERT_FALSE(loud.err.isEmpty());
    // The samples are removed so that the quiet run writes the same files afresh instead of
    // meeting files already there.
    for (const char *name : VoiceSampleNames)
        ASSERT_TRUE(QFile::remove(path(QLatin1String(name))));
    const CliRun quiet = RunCli({"extract", path("voice.chk"), "--as-is", "--quiet"});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    EXPECT_EQ(quiet.err, QString());
    // The result and the file paths on standard output must be the same in both runs.
    EXPECT_EQ(quiet.out, loud.out);
}

TEST_F(CliTest, VersionIsTheProgramsVersion)
{
    // --version needs no command, prints one line on standard output and exits 0.
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "Tollmere 0.3.12\n");
    EXPECT_EQ(run.err, QString());
}

// --- libraries ---------------------------------------------------------------

// Only play and record use the sound devices; every other command starts
// without the GUI, multimedia, network and D-Bus libraries they bring.
struct LibraryCase {
    std::string name;
    QStringList arguments; // "@" stands for the test's folder
};

void PrintTo(const LibraryCase &row, std::ostream *out)
{
    *out << row.name;
}

class CliLibraries : public CliTest, public testing::WithParamInterface<LibraryCase> { };

TEST_P(CliLibraries, LoadsNoGuiMultimediaNetworkOrDbusLibrary)
{
    // A real Ogg Vorbis file, so that info reads a sound rather than a container.
    WriteSound(path("tone.ogg"), {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, 1.0, Signal::Tone});
    // A two-module container for the data-file row; its modules are patterns, not sounds.
    WriteFile(path("data.chk"), MakeContainer({Pattern(8, 1), Pattern(12, 2)}));
    QStringList arguments = GetParam().arguments;
    // Each "@" becomes the folder, so "@/tone.ogg" becomes an absolute path; the program runs in
    // the test's own working folder here.
    arguments.replaceInStrings(QStringLiteral("@"), dir.path());

    // The dynamic loader names every library it starts, at start or later.
    qputenv("LD_DEBUG", "libs");
    // QProcess hands the current environment to the child, so the variable reaches the program's
    // loader.
    const CliRun run = RunCli(arguments);
    // Removed at once, so later runs do not fill their standard error with the loader's lines.
    qunsetenv("LD_DEBUG");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The loader writes a "calling init:" line for each library whose initialisers run; only those
    // lines are kept.
    const QStringList started
        = run.err.split(QLatin1Char('\n')).filter(QStringLiteral("calling init:"));
    // Qt Core must be among them, which shows the loader's trace was captured at all; otherwise
    // every absence check below would pass for nothing.
    ASSERT_FALSE(started.filter(QStringLiteral("libQt6Core")).isEmpty()) << run.err.toStdString();
    // Each listed library must not be initialised, whether linked at start or opened later.
    for (const char *library : {"libQt6Gui", "libQt6Multimedia", "libQt6Network", "libQt6DBus",
                                "libdbus-1", "libpulse", "libespeak-ng"})
        EXPECT_TRUE(started.filter(QLatin1String(library)).isEmpty())
            << library << " is loaded:\n"
            << started.join(QLatin1Char('\n')).toStdString();
}

// Commands that neither play nor record, including the help of export, a command that takes
// --device like play.
INSTANTIATE_TEST_SUITE_P(Commands, CliLibraries,
                         testing::Values(LibraryCase{"version", {"--version"}},
                                         LibraryCase{"info_on_a_sound", {"info", "@/tone.ogg"}},
                                         LibraryCase{"info_on_a_data_file", {"info", "@/data.chk"}},
                                         LibraryCase{"export_help", {"export", "--help"}}),
                         [](const testing::TestParamInfo<LibraryCase> &row) {
                             return row.param.name;
                         });

// The sound module: found by the loader through its one exported function,
// and linked with the libraries it needs (the speech library among them) as
// any library is, so that packaging tools see them; the program links none
// of them.

// A tool's standard output, after it ran to a zero status.
QString ToolOutput(const QString &tool, const QStringList &arguments)
{
    // Runs a system tool found through PATH and waits up to 60 s; a tool that fails or hangs marks
    // the test failed, but its output, perhaps partial, is still returned.
    QProcess process;
    process.start(tool, arguments);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(CliSoundModule, ExportsOnlyItsEntryPoint)
{
    // nm -D lists the dynamic symbol table; --defined-only leaves out the symbols the module takes
    // from other libraries.
    const QString symbols
        = ToolOutput(QStringLiteral("nm"), {"-D", "--defined-only", TOLLMERE_CLI_SOUND_MODULE});
    QStringList names;
    // Each line ends with the symbol name after its address and type columns, so taking the last
    // field works whichever columns come first.
    for (const QString &line : symbols.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names.append(line.split(QLatin1Char(' '), Qt::SkipEmptyParts).last());
    // Exactly one defined dynamic symbol is allowed; any other exported function or variable fails
    // the test.
    EXPECT_EQ(names, QStringList({"tollmere_sound_module"})) << symbols.toStdString();
}

struct NeededCase {
    std::string name;
    // The path of a built binary, the program or the sound module.
    const char *file;
    // Part of a library name, searched as a substring among the file's NEEDED entries.
    const char *library;
    // Whether that library must be listed or must be absent.
    bool needed;
};

class CliNeededLibraries : public testing::TestWithParam<NeededCase> { };

TEST_P(CliNeededLibraries, AreNamedInTheFileThatUsesThem)
{
    const NeededCase &row = GetParam();
    // readelf -d prints the dynamic section, where each linked library appears as a NEEDED entry.
    const QString dynamic = ToolOutput(QStringLiteral("readelf"), {"-d", row.file});
    QStringList needed;
    // Captures the name in brackets after "(NEEDED)", such as "libQt6Core.so.6" from a line ending
    // in "Shared library: [libQt6Core.so.6]".
    const QRegularExpression entry(QStringLiteral(R"(\(NEEDED\).*\[(.+)\])"));
    for (const QString &line : dynamic.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = entry.match(line);
        if (match.hasMatch())
            needed.append(match.captured(1));
    }
    // An empty list means readelf's output was not understood; stopping here keeps the check below
    // from passing for a file that seems to list nothing.
    ASSERT_FALSE(needed.isEmpty()) << dynamic.toStdString();
    // filter matches substrings, so "libespeak-ng" covers every soname of that library.
    EXPECT_EQ(!needed.filter(QLatin1String(row.library)).isEmpty(), row.needed)
        << needed.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliNeededLibraries,
    testing::Values(
        NeededCase{"module_needs_speech", TOLLMERE_CLI_SOUND_MODULE, "libespeak-ng.so", true},
        NeededCase{"module_needs_multimedia", TOLLMERE_CLI_SOUND_MODULE, "libQt6Multimedia", true},
        NeededCase{"program_needs_no_speech", TOLLMERE_CLI, "libespeak-ng", false},
        NeededCase{"program_needs_no_multimedia", TOLLMERE_CLI, "libQt6Multimedia", false}),
    [](const testing::TestParamInfo<NeededCase> &row) { return row.param.name; });

// --- info -------------------------------------------------------------------

TEST_F(CliTest, InfoShowsTheHeaderAndWhatEachModuleLooksLike)
{
    // Three wrapped sounds with one header byte changed each; the expected texts below tell which
    // changes info must report as damage and which as plain other data.
    QByteArray wordCountDisagrees = MakeWrappedSound(Pattern(8, 1));
    wordCountDisagrees[3] = 6; // 5 words follow the first 4 bytes
    QByteArray soundLengthTooShort = MakeWrappedSound(Pattern(8, 2));
    soundLengthTooShort[15] = 4; // a 4-byte sound would have no fill
    QByteArray notEight = MakeWrappedSound(Pattern(8, 6));
    notEight[11] = 9;
    // Each module paired with the Content column info must print for it, in file order.
    const std::vector<std::pair<QByteArray, QString>> modules = {
        {"plain bytes", "other data"},
        {MakeWrappedSound(Pattern(5, 3)), "wrapped sound of 5 bytes"},
        {MakeWrappedSound(Pattern(131056, 4)), "wrapped sound of 131056 bytes"},
        {MakeWrappedSound({}), "wrapped sound of 0 bytes"},
        {"OggS" + Pattern(30, 5), "Ogg sound"},
        {{}, "empty"},
        {wordCountDisagrees,
         "damaged: its sound's header does not agree with its length of 24 bytes"},
        {soundLengthTooShort,
         "damaged: its sound's header does not agree with its length of 24 bytes"},
        {notEight, "other data"},
        {MakeWrappedSound(Pattern(8, 7)) + QByteArray(4, '\0'),
         "damaged: its sound's header does not agree with its length of 28 bytes"},
        {QByteArray("\x01\x00\x00\x03", 4), "other data"},
    };
    // Only the bytes go into the container; the expected texts stay in modules.
    std::vector<QByteArray> bytes;
    for (const auto &module : modules)
        bytes.push_back(module.first);
    const QString file = path("voice.chk");
    WriteFile(file, MakeContainer(bytes) + "tail"); // 4 bytes behind the end offset

    const CliRun run = RunCli({"info", file});

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, QString());
    // The header summary and the size check are the window's texts.
    ChkContainer source;
    // Opening the same file in-process records the window's two status lines in ui.statuses, which
    // must be info's first two lines.
    ASSERT_TRUE(OpenContainer(file, ui, source).ok());
    const QStringList lines = Lines(run.out);
    // Two status lines, one header row and one row per module; any extra line, such as a closing
    // summary, fails.
    ASSERT_EQ(lines.size(), 3 + static_cast<qsizetype>(modules.size())) << run.out.toStdString();
    EXPECT_EQ(lines.mid(0, 2), ui.statuses);
    // The 4 tail bytes must show as a size mismatch on the second line.
    EXPECT_TRUE(lines[1].startsWith("File size mismatch!"));
    // The header row is compared word by word, so column widths may change.
    EXPECT_EQ(lines[2].split(' ', Qt::SkipEmptyParts),
              QStringList({"Module", "Offset", "Length", "Content"}));
    // A row: the right-aligned module number, offset and length, exactly two spaces, then the
    // content text up to the line's end.
    const QRegularExpression row(QStringLiteral(R"(^ *(\d+) +(\d+) +(\d+)  (.+)$)"));
    // The first module starts right after the header: a count word, one offset per module and an
    // end offset, 4 bytes each. With the 11 modules here that is 4 * 13 = 52.
    qint64 offset = 4 * (static_cast<qint64>(modules.size()) + 2);
    for (size_t m = 0; m < modules.size(); ++m) {
        const QRegularExpressionMatch match = row.match(lines[3 + static_cast<qsizetype>(m)]);
        ASSERT_TRUE(match.hasMatch()) << lines[3 + static_cast<qsizetype>(m)].toStdString();
        EXPECT_EQ(match.captured(1).toLongLong(), static_cast<qint64>(m) + 1);
        EXPECT_EQ(match.captured(2).toLongLong(), offset);
        EXPECT_EQ(match.captured(3).toLongLong(), modules[m].first.size());
        EXPECT_EQ(match.captured(4), modules[m].second) << "module " << m + 1;
        // Each next offset is the previous plus its module's length; the empty module adds 0, so
        // it shares its offset with the module after it.
        offset += modules[m].first.size();
    }
}

// In a voice, info names each sample beside what its module holds; in a file
// that only nearly is one, no module is named.
struct InfoVoiceCase {
    const char *name;
    int notOgg; // the module (of 61) that is other data; 0: none
    // Whether the file still counts as a voice, so that info names the samples.
    bool voice;
};

class CliInfoOnVoice : public CliTest, public testing::WithParamInterface<InfoVoiceCase> { };

TEST_P(CliInfoOnVoice, NamesTheSamplesOfAVoiceOnly)
{
    const InfoVoiceCase &row = GetParam();
    constexpr int Count = 61; // two modules before the samples
    std::vector<QByteArray> modules;
    // Every module but notOgg starts with the Ogg mark and has bytes of its own.
    for (int m = 1; m <= Count; ++m)
        modules.push_back(m == row.notOgg ? QByteArray("plain bytes") : "OggS" + Pattern(m, m));
    const QString file = path("voice.chk");
    WriteFile(file, MakeContainer(modules));

    const CliRun run = RunCli({"info", file});

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3 + Count) << run.out.toStdString();
    for (int m = 1; m <= Count; ++m) {
        QString content = m == row.notOgg ? "other data" : "Ogg sound";
        // The samples are the last 59 modules: m - 3 indexes VoiceSampleNames, so module 3 is
        // VoiceSampleNames[0] and module 61 is VoiceSampleNames[58].
        if (row.voice && m > Count - 59)
            content += QStringLiteral(", sample ") + VoiceSampleNames[size_t(m - (Count - 59) - 1)];
        // A row ends with two spaces and the content, so only the end of each line is compared.
        EXPECT_TRUE(lines[2 + m].endsWith("  " + content)) << lines[2 + m].toStdString();
    }
}

// Other data in module 2, before the samples, still leaves a voice; other data in the first or
// last sample means no sample is named at all.
INSTANTIATE_TEST_SUITE_P(Info, CliInfoOnVoice,
                         testing::Values(InfoVoiceCase{"voice", 0, true},
                                         InfoVoiceCase{"other_data_before_the_samples", 2, true},
                                         InfoVoiceCase{"first_sample_other_data", 3, false},
                                         InfoVoiceCase{"last_sample_other_data", 61, false}),
                         RowName());

struct DamagedCase {
    std::string name;
    QByteArray bytes;
    bool headerFits; // else it is no container at all, and info says what it is
};

void PrintTo(const DamagedCase &row, std::ostream *out)
{
    *out << row.name;
}

class CliDamagedSource : public CliTest, public testing::WithParamInterface<DamagedCase> { };

// Every command opens a container through the same routine as the window's
// jobs, and refuses a damaged one with the text that its job shows.
TEST_P(CliDamagedSource, IsRefusedByEveryCommandWithItsJobsText)
{
    // One damaged file, used by patch, by extract and, when its header fits, by info; beside it a
    // 20-byte sound for patch.
    const QString file = path("data.chk");
    WriteFile(file, GetParam().bytes);
    // The window's inputs for patch: only the source and slot 0 are set, as the job must fail on
    // the source before anything else counts.
    GenerateInputs inputs;
    inputs.sourcePath = file;
    const QString sound = path("beep.ogg");
    WriteFile(sound, Pattern(20, 1));
    inputs.soundPaths[0] = sound;
    // Taken before any run; every command must leave the listing unchanged.
    const QStringList before = entries();
    // Each command line beside the same job run in-process, which returns false on failure and
    // leaves its message in the RecordingUi it is given.
    std::vector<std::pair<QStringList, std::function<bool(RecordingUi &)>>> commands = {
        {{"patch", file, "--device", "go", "--yes", "--sound", "0=" + sound},
         [&](RecordingUi &window) {
             // The window's answer to any question, matching --yes on the command line.
             window.answers.push_back(UiServices::Answer::Ok);
             return Shown(GenerateNewFile(inputs, window), window);
         }},
        {{"extract", file},
         [&](RecordingUi &window) { return Shown(ExtractVoice(file, window), window); }},
    };
    // Only when the header fits is info one of the commands expected to refuse the file.
    if (GetParam().headerFits) {
        commands.push_back({{"info", file}, [&](RecordingUi &window) {
                                ChkContainer source;
                                return Shown(OpenContainer(file, window, source), window);
                            }});
    } else {
        // Not a container: info says what the file is, and that it is no sound.
        const CliRun run = RunCli({"info", file});
        // info on such a file is no error: exit 0, and its text starts with the file's path.
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(file + ": ")) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("not a sound")) << run.out.toStdString();
    }

    for (const auto &[arguments, job] : commands) {
        // A fresh RecordingUi for each command, so messages.back() is that job's own last message.
        RecordingUi window;
        ASSERT_FALSE(job(window));
        ASSERT_FALSE(window.messages.empty());
        // Standard error must end with the job's last message after the program's prefix, then
        // "Aborted!"; lines before it, such as progress, are not compared.
        const QString error = "tollmere-cli: " + window.messages.back().text + "\nAborted!\n";

        // Runs in the test's own working folder, as every argument holds an absolute path.
        const CliRun run = RunCli(arguments);

        // A refused source ends with status 1 and nothing on standard output.
        EXPECT_EQ(run.exitCode, 1) << arguments.first().toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.endsWith(error)) << run.err.toStdString();
        EXPECT_EQ(entries(), before);
    }
}

// A data file of 140 modules with one offset of its header changed.
QByteArray WithOffset(int row, quint32 offset)
{
    // The header is 4 * 142 = 568 bytes, so row 1 is the first module's offset and row 141 the end
    // offset, as the rows below use them; the new value replaces that 4-byte word in big-endian
    // order.
    QByteArray container = MakeContainer(Modules(140));
    container.replace(4 * row, 4, BigEndian(offset));
    return container;
}

// The first three files are no container at all; the last three have a full header with one offset
// changed. 1000 modules would need a header of 4 * 1002 = 4008 bytes, more than the file holds,
// and 600 is already below module 3's offset of 568 + 38 + 75 = 681.
INSTANTIATE_TEST_SUITE_P(
    Files, CliDamagedSource,
    testing::Values(DamagedCase{"too_short_for_a_count", QByteArray("\x00\x00", 2), false},
                    DamagedCase{"count_larger_than_file", MakeRawContainer(1000, {4008}, {}),
                                false},
                    DamagedCase{"count_out_of_range", MakeRawContainer(0x80000001u, {}, {}), false},
                    DamagedCase{"first_module_inside_header", WithOffset(1, 8), true},
                    DamagedCase{"offsets_decrease", WithOffset(50, 600), true},
                    DamagedCase{"end_offset_past_end", WithOffset(141, 0x100000), true}),
    RowName());

TEST_F(CliTest, InfoOnAMissingFileFails)
{
    // A missing file is a job failure, status 1, not a usage error; the system's reason that ends
    // the text varies and is not compared.
    const CliRun run = RunCli({"info", path("absent.chk")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(
        run.err.startsWith("tollmere-cli: The file " + path("absent.chk") + "\ncannot be opened: "))
        << run.err.toStdString();
}

// --- patch ------------------------------------------------------------------

struct PatchCase {
    std::string name;
    // How many modules the source container has; 100 is a count the job asks about.
    int moduleCount;
    DeviceType device;
    std::vector<std::pair<QString, int>> sounds; // the slot as typed, the slot it means
    // Whether --yes is given, and the window's question answered Ok.
    bool yes;
    QByteArray tail = {}; // bytes after the end offset: reported, and repeated as a warning
};

void PrintTo(const PatchCase &row, std::ostream *out)
{
    *out << row.name;
}

class CliPatch : public CliTest, public testing::WithParamInterface<PatchCase> { };

TEST_P(CliPatch, WritesTheWindowsFile)
{
    const PatchCase &row = GetParam();
    const QString file = path("data.chk");
    // Tail bytes go after the container so that the size check warns.
    const QByteArray source = MakeContainer(Modules(row.moduleCount)) + row.tail;
    WriteFile(file, source);
    // The sounds are bytes, not sounds: both take them as they are.
    QStringList arguments
        = {"patch", file, "--device", row.device == DeviceType::Go ? "go" : "Mobile", "--as-is"};
    if (row.yes)
        arguments << "--yes";

    // The window's inputs: the source, the device, a path per slot, the slot names.
    GenerateInputs inputs;
    inputs.sourcePath = file;
    inputs.device = row.device;
    // The window passes every slot's name, which the command line never does; the file written
    // must still be the same.
    for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
        inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
    // Each sound gets its own bytes and a file named by the slot it means, whatever form the row
    // types it in.
    for (const auto &[slotText, slot] : row.sounds) {
        const QString sound = path(QStringLiteral("sound %1.ogg").arg(slot));
        WriteFile(sound, Pattern(slot * 7 + 1, 50 + slot));
        inputs.soundPaths[static_cast<size_t>(slot)] = sound;
        arguments << "--sound" << slotText + "=" + sound;
    }
    // With --yes the window's question is answered Ok as well, so both runs go on.
    if (row.yes)
        ui.answers.push_back(UiServices::Answer::Ok);
    // The window's file is read and removed, so the program writes new_data.chk afresh with no
    // earlier output in its way.
    ASSERT_TRUE(Shown(GenerateNewFile(inputs, ui), ui));
    const QByteArray windowsFile = ReadFile(path("new_data.chk"));
    ASSERT_TRUE(QFile::remove(path("new_data.chk")));

    const CliRun run = RunCli(arguments);

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The program's file must have the window's bytes, and the source must be unchanged.
    EXPECT_EQ(ReadFile(path("new_data.chk")), windowsFile);
    EXPECT_EQ(ReadFile(file), source);
    // The size check's mismatch is said again after the result, where it is seen.
    QStringList afterResult;
    // The second status is the size check's mismatch; standard output repeats it after the result,
    // marked "warning: ".
    if (!row.tail.isEmpty()) {
        ASSERT_TRUE(ui.statuses.size() > 1 && ui.statuses[1].startsWith("File size mismatch!"));
        afterResult << "warning: " + ui.statuses[1];
    }
    // The written file's path comes last.
    afterResult << path("new_data.chk");
    // With --yes the one message, the question, is printed on standard error after the program's
    // prefix, and standard output still holds the result followed by the warnings and the path.
    if (row.yes) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(run.err.contains("tollmere-cli: " + ui.messages.front().text + "\n"));
        EXPECT_EQ(run.out, JoinLines(QStringList{ui.statuses.last()} + afterResult));
    } else {
        ExpectStatusesSplit(run, ui.statuses, afterResult);
    }
}

// These rows pin the slot names: 0 is "beep 1", 11 is "CUCKOO", 14 "Polite 3", 12 "Polite 1", 6
// "Bell 2" and 10 "Cow".
INSTANTIATE_TEST_SUITE_P(
    Inputs, CliPatch,
    testing::Values(
        PatchCase{
            "go_slots_by_number", 140, DeviceType::Go, {{"0", 0}, {"7", 7}, {"14", 14}}, false},
        PatchCase{"mobile_slots_by_name_in_any_case",
                  123,
                  DeviceType::Mobile,
                  {{"beep 1", 0}, {"CUCKOO", 11}, {"Polite 3", 14}},
                  false},
        PatchCase{"102_modules_on_go_leaves_out_polite_1",
                  102,
                  DeviceType::Go,
                  {{"11", 11}, {"Polite 1", 12}},
                  true},
        PatchCase{"unknown_count_with_yes", 100, DeviceType::Mobile, {{"Bell 2", 6}}, true},
        PatchCase{"bytes_after_the_end_warned_after_the_result",
                  140,
                  DeviceType::Go,
                  {{"Cow", 10}},
                  false,
                  "tail"}),
    RowName());

struct RefusedPatchCase {
    std::string name;
    int moduleCount;
    qsizetype soundLength; // -1: the sound file is missing
    bool yes;
    // Text that standard error must contain, with %1 standing for the sound's path.
    QString error;
};

void PrintTo(const RefusedPatchCase &row, std::ostream *out)
{
    *out << row.name;
}

class CliRefusedPatch : public CliTest, public testing::WithParamInterface<RefusedPatchCase> { };

TEST_P(CliRefusedPatch, FailsWithStatus1AndKeepsTheEarlierFile)
{
    const RefusedPatchCase &row = GetParam();
    const QString file = path("data.chk");
    // An earlier output sits where the new file would go; a refused patch must leave it as it was.
    WriteFile(file, MakeContainer(Modules(row.moduleCount)));
    WriteFile(path("new_data.chk"), "an earlier output");
    // A negative length leaves the sound file missing.
    if (row.soundLength >= 0)
        WriteFile(path("cow.ogg"), Pattern(row.soundLength, 7));
    const QStringList before = entries();
    QStringList arguments = {"patch", file, "-d", "go", "-s", "Cow=" + path("cow.ogg")};
    if (row.yes)
        arguments << "-y";

    const CliRun run = RunCli(arguments);

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    // The sound's path is put in place of %1 in a copy of the expected text.
    EXPECT_TRUE(run.err.contains(QString(row.error).replace("%1", path("cow.ogg"))))
        << run.err.toStdString();
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(ReadFile(path("new_data.chk")), "an earlier output");
}

// The first row needs an answer no one can give, as standard input is closed and no terminal; the
// second has a sound one byte over 131056; the third a missing sound; the fourth is refused even
// with -y.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliRefusedPatch,
    testing::Values(
        RefusedPatchCase{"unknown_count_and_no_terminal", 100, 10, false,
                         "tollmere-cli: This DATA.CHK file appears to have 100 modules.\n"
                         "Since I haven't seen this number before I can't be sure that\n"
                         "the resulting file will work.\n\n"
                         "You can continue or cancel, the choice is yours\n"
                         "tollmere-cli: not going on without an answer, and standard input is no "
                         "terminal to ask on; give --yes to go on\n"},
        RefusedPatchCase{"sound_of_131057_bytes", 140, 131057, false,
                         "tollmere-cli: The file %1\nis too big to be included.\n\n"
                         "I have to abort\nAborted!\n"},
        RefusedPatchCase{"sound_missing", 120, -1, false,
                         "tollmere-cli: The file %1\ncannot be opened: "},
        RefusedPatchCase{"too_few_modules_for_a_data_file", 31, 10, true,
                         "it has 31 modules; a data file has at least 32."}),
    RowName());

// --- the question on a terminal -------------------------------------------------

class CliQuestion : public CliTest {
protected:
    // 100 modules is a count the job asks about, so every test here meets the question.
    void SetUp() override
    {
        WriteFile(path("data.chk"), MakeContainer(Modules(100)));
        WriteFile(path("bugle.ogg"), Pattern(33, 9));
        before = entries();
    }
    // Slot "bugle" by name with --as-is and no --yes, so the program asks on the terminal.
    QStringList arguments() const
    {
        return {"patch",  path("data.chk"), "--device",
                "go",     "--sound",        "bugle=" + path("bugle.ogg"),
                "--as-is"};
    }
    QStringList before;
};

TEST_F(CliQuestion, AnsweredYesOnATerminalWritesTheWindowsFile)
{
    // The window's run with its question answered Ok; its file is the one a "y" on the terminal
    // must give.
    GenerateInputs inputs;
    inputs.sourcePath = path("data.chk");
    // Slot 9 is the one the name "bugle" means.
    inputs.soundPaths[9] = path("bugle.ogg");
    for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
        inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
    ui.answers.push_back(UiServices::Answer::Ok);
    ASSERT_TRUE(Shown(GenerateNewFile(inputs, ui), ui));
    const QByteArray windowsFile = ReadFile(path("new_data.chk"));
    ASSERT_TRUE(QFile::remove(path("new_data.chk")));

    // The answer is typed as a line, "y" and Enter.
    const TerminalRun run = RunOnTerminal(arguments(), "y\n");

    ASSERT_TRUE(WIFEXITED(run.waitStatus)) << run.screen.toStdString();
    EXPECT_EQ(WEXITSTATUS(run.waitStatus), 0) << run.screen.toStdString();
    // Both texts of the window's question must reach the terminal.
    EXPECT_TRUE(run.screen.contains("Unknown file version"));
    EXPECT_TRUE(run.screen.contains("This DATA.CHK file appears to have 100 modules."));
    EXPECT_EQ(ReadFile(path("new_data.chk")), windowsFile);
}

TEST_F(CliQuestion, AnsweredWithEnterOnATerminalWritesNothing)
{
    // Enter alone takes the default, no, as the prompt's [y/N] shows.
    const TerminalRun run = RunOnTerminal(arguments(), "\n");

    ASSERT_TRUE(WIFEXITED(run.waitStatus)) << run.screen.toStdString();
    // Declining ends with status 1 and leaves the folder as it was.
    EXPECT_EQ(WEXITSTATUS(run.waitStatus), 1);
    EXPECT_TRUE(run.screen.contains("cancelled; nothing was written"));
    EXPECT_EQ(entries(), before);
}

TEST_F(CliQuestion, CtrlCEndsTheProgramByItsSignalAndWritesNothing)
{
    // The terminal's interrupt character, sent with no newline.
    const TerminalRun run = RunOnTerminal(arguments(), "\x03");

    // The program must die of SIGINT rather than exit with a status, so a shell sees the
    // interruption.
    ASSERT_TRUE(WIFSIGNALED(run.waitStatus)) << run.screen.toStdString();
    EXPECT_EQ(WTERMSIG(run.waitStatus), SIGINT);
    // The program saw the signal itself: it was waiting for the answer.
    EXPECT_TRUE(run.screen.contains("interrupted")) << run.screen.toStdString();
    EXPECT_EQ(entries(), before);
}

// A sound that needs converting, on a terminal without --convert: asked in
// the terminal's words; y converts it, Enter writes nothing.
class CliConvertQuestion : public CliTest, public ::testing::WithParamInterface<bool> { };

TEST_P(CliConvertQuestion, AskedOnATerminal)
{
    const bool yes = GetParam();
    // true types "y", false types Enter alone.
    WriteFile(path("data.chk"), MakeContainer(Modules(140)));
    // 0.2 s of a 440 Hz tone, 16-bit mono WAV at 8000 Hz: a sound to convert.
    QByteArray samples;
    // 1600 samples at 8000 Hz last 0.2 s; each is written low byte first, as WAV stores it.
    for (int k = 0; k < 1600; ++k) {
        // Amplitude 8000 of the 32767 a 16-bit sample allows.
        const auto value = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * k / 8000.0));
        samples.append(static_cast<char>(value & 0xFF));
        samples.append(static_cast<char>((value >> 8) & 0xFF));
    }
    // A 32-bit value in little-endian order: 16 gives the bytes 10 00 00 00.
    const auto le32 = [](quint32 v) {
        QByteArray bytes(4, '\0');
        for (int k = 0; k < 4; ++k)
            bytes[k] = static_cast<char>((v >> (8 * k)) & 0xFF);
        return bytes;
    };
    // The RIFF size counts what follows its own 8 bytes: 36 header bytes plus the 3200 sample
    // bytes. The byte rate is 8000 samples times 2 bytes, 16000 a second.
    const QByteArray wav = "RIFF" + le32(static_cast<quint32>(36 + samples.size())) + "WAVEfmt "
        + le32(16) + QByteArray("\x01\x00\x01\x00", 4) + le32(8000) + le32(16000)
        + QByteArray("\x02\x00\x10\x00", 4) + "data" + le32(static_cast<quint32>(samples.size()))
        + samples;
    WriteFile(path("tone.wav"), wav);
    const QStringList before = entries();

    // No --as-is and no --convert, so the program must ask; the prompt waited for is the
    // conversion question's, not the patch question's.
    const TerminalRun run = RunOnTerminal(
        {"patch", path("data.chk"), "--device", "go", "--sound", "bugle=" + path("tone.wav")},
        yes ? "y\n" : "\n", "Convert them? [y/N] ");

    ASSERT_TRUE(WIFEXITED(run.waitStatus)) << run.screen.toStdString();
    EXPECT_TRUE(run.screen.contains("Convert sounds")) << run.screen.toStdString();
    // The window's wording for its button must not show on the terminal.
    EXPECT_FALSE(run.screen.contains("OK converts them")) << run.screen.toStdString();
    if (yes) {
        EXPECT_EQ(WEXITSTATUS(run.waitStatus), 0) << run.screen.toStdString();
        EXPECT_TRUE(QFile::exists(path("new_data.chk")));
    } else {
        EXPECT_EQ(WEXITSTATUS(run.waitStatus), 1);
        EXPECT_TRUE(run.screen.contains("cancelled; nothing was written"));
        EXPECT_EQ(entries(), before);
    }
}

// The rows are named "yes" and "enter".
INSTANTIATE_TEST_SUITE_P(Answers, CliConvertQuestion, ::testing::Values(true, false),
                         [](const auto &row) { return row.param ? "yes" : "enter"; });

// --- extract and build -------------------------------------------------------------

// --- conversion ---------------------------------------------------------------

struct ConversionCase {
    std::string name;
    // The recipe WriteSound uses for chosen.wav.
    ToneRecipe sound;
    QStringList options;
    // The status the run must end with.
    int exitCode;
    QStringList said; // in standard error, each
};

void PrintTo(const ConversionCase &row, std::ostream *out)
{
    *out << row.name;
}

class CliConversion : public CliTest, public testing::WithParamInterface<ConversionCase> { };

// patch says what each converted sound becomes; a sound that fits at no
// setting is refused with its length and the longest that fits, or cut with
// --cut.
TEST_P(CliConversion, SaysWhatTheSoundBecomes)
{
    const ConversionCase &row = GetParam();
    WriteFile(path("data.chk"), MakeContainer(Modules(140)));
    // A WAV that needs converting, unlike the patterns elsewhere, so the options decide whether it
    // goes in.
    WriteSound(path("chosen.wav"), row.sound);
    const CliRun run = RunCli(QStringList{"patch", path("data.chk"), "--device", "go", "--sound",
                                          "0=" + path("chosen.wav")}
                              + row.options);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString();
    for (const QString &text : row.said)
        EXPECT_TRUE(run.err.contains(text)) << run.err.toStdString();
    // new_data.chk exists exactly when the run succeeded.
    EXPECT_EQ(QFileInfo::exists(path("new_data.chk")), row.exitCode == 0);
}

// A 200 s rich sound at 8 kHz fits in no setting: without --cut it is refused with the longest
// length that fits, with --cut it is shortened and faded out.
INSTANTIATE_TEST_SUITE_P(
    Cli, CliConversion,
    testing::Values(
        ConversionCase{"converted_with_a_note",
                       {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1.0, Signal::Tone, -1},
                       {"--convert"},
                       0,
                       {QString::fromUtf8("Beep 1: "),
                        QString::fromUtf8("becomes 1.0 s → 1.0 s, 44.1 kHz, quality "),
                        "Converting 1 of 1 - 100%"}},
        ConversionCase{"converted_keeping_its_level",
                       {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 1.0, Signal::Tone, -1},
                       {"--convert", "--keep-level"},
                       0,
                       {"becomes 1.0 s"}},
        ConversionCase{"too_long_refused",
                       {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 200.0, Signal::Rich, -1},
                       {"--convert"},
                       1,
                       {"The sound lasts 200.0 s; at most ", " s fits in a slot."}},
        ConversionCase{"too_long_cut",
                       {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 200.0, Signal::Rich, -1},
                       {"--convert", "--cut"},
                       0,
                       {QString::fromUtf8("becomes 200.0 s → cut to "), "with a fade-out, 8 kHz"}}),
    RowName());

// A 1 s tone; the last line must give its loudness and true peak, each with one decimal.
TEST_F(CliTest, InfoOnASoundGivesItsLoudness)
{
    WriteSound(path("tone.wav"),
               {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 1.0, Signal::Tone, -1});
    const CliRun run = RunCli({"info", path("tone.wav")});
    EXPECT_EQ(run.exitCode, 0);
    // The pattern is anchored at the end, so the loudness line must be the last thing printed.
    EXPECT_TRUE(QRegularExpression("\nLoudness: -\\d+\\.\\d LUFS, true peak -?\\d+\\.\\d dBTP\n$")
                    .match(run.out)
                    .hasMatch())
        << run.out.toStdString();
}

TEST_F(CliTest, ExtractWritesTheWindowsFiles)
{
    // The window's extract writes the samples beside the voice; each is read and removed so that
    // the program writes them afresh.
    const QString file = path("voice.chk");
    WriteFile(file, MakeContainer(Modules(61, 200)));
    ASSERT_TRUE(Shown(ExtractVoice(file, ui), ui));
    std::map<QString, QByteArray> windowsFiles;
    for (const char *name : VoiceSampleNames) {
        windowsFiles[name] = ReadFile(path(name));
        ASSERT_TRUE(QFile::remove(path(name)));
    }

    // The modules are bytes, not Ogg sounds: both take them out as they are.
    const CliRun run = RunCli({"extract", file, "--as-is"});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList samples;
    for (const char *name : VoiceSampleNames)
        samples.append(path(name));
    // The statuses split as the window showed them, the last on standard output with every
    // sample's path after it.
    ExpectStatusesSplit(run, ui.statuses, samples);

    // Without --as-is nothing is written; once written, a second run refuses
    // to replace files of other contents without --overwrite.
    const QStringList written = entries();
    // Without --as-is the pattern modules are not taken as sounds, and nothing is written.
    const CliRun refused = RunCli({"extract", file});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("give --as-is")) << refused.err.toStdString();
    // One sample changed by hand: a run without --overwrite must refuse and leave it.
    WriteFile(path("After.ogg"), "changed by hand");
    const CliRun kept = RunCli({"extract", file, "--as-is"});
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_TRUE(kept.err.contains("give --overwrite")) << kept.err.toStdString();
    EXPECT_EQ(ReadFile(path("After.ogg")), "changed by hand");
    // With --overwrite the changed sample gets the window's bytes again.
    EXPECT_EQ(RunCli({"extract", file, "--as-is", "--overwrite"}).exitCode, 0);
    EXPECT_EQ(ReadFile(path("After.ogg")), windowsFiles.at("After.ogg"));
    EXPECT_EQ(entries(), written);
    for (const auto &[name, bytes] : windowsFiles)
        EXPECT_EQ(ReadFile(path(name)), bytes) << name.toStdString();
    // 59 samples plus the voice itself.
    EXPECT_EQ(entries().size(), 60);
}

TEST_F(CliTest, ExtractRefusesAContainerOfTooFewModules)
{
    const QString file = path("voice.chk");
    // 58 modules are too few for a voice of 59 samples.
    WriteFile(file, MakeContainer(Modules(58)));
    ASSERT_FALSE(Shown(ExtractVoice(file, ui), ui));
    ASSERT_EQ(ui.messages.size(), 1u);

    const CliRun run = RunCli({"extract", file});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.endsWith("tollmere-cli: " + ui.messages.front().text + "\nAborted!\n"))
        << run.err.toStdString();
    // Only the voice remains; no sample was written.
    EXPECT_EQ(entries(), QStringList{"voice.chk"});
}

// --- names and signals ------------------------------------------------------

// Starts the program with arguments given as raw bytes, its standard output
// and error going to files; the child's process id.
pid_t SpawnCli(const std::vector<QByteArray> &arguments, const QString &outFile,
               const QString &errFile)
{
    // Raw bytes reach execv unchanged, so a name that is not valid UTF-8 arrives as it is; output
    // and error go to files the test reads afterwards.
    const pid_t child = fork();
    if (child == 0) {
        const int out
            = ::open(QFile::encodeName(outFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err
            = ::open(QFile::encodeName(errFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Standard input at end of file, as in RunCli, so no question can be answered.
        const int none = ::open("/dev/null", O_RDONLY);
        ::dup2(none, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        // The program's path as argv[0], then the given arguments.
        std::vector<QByteArray> all = {QByteArray(TOLLMERE_CLI)};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char *> argv;
        for (QByteArray &argument : all)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // The caller must wait for the child with waitpid.
    return child;
}

TEST_F(CliTest, NameThatIsNotTextIsRefusedAndNoOtherFileIsRead)
{
    // "\xff" is no UTF-8; read as text it would become U+FFFD, the name of
    // another file that stands beside it.
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    // The bad name ends in the raw byte 0xFF before ".chk".
    const QByteArray badName = folder + "data\xff.chk";
    // The look-alike holds a valid container too, so reading it in place of the bad name would
    // succeed and show.
    const QByteArray lookAlike = folder + "data\xef\xbf\xbd.chk";
    for (const QByteArray &name : {badName, lookAlike}) {
        QFile file(QFile::decodeName(name));
        // Created with ::open on the raw bytes, so the name on disk is exactly those bytes; QFile
        // takes over the handle and closes it at the end of each pass.
        const int handle = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(handle, 0);
        ASSERT_TRUE(file.open(handle, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        file.write(MakeContainer(Modules(140)));
    }

    for (const char *command : {"info", "extract"}) {
        // SpawnCli rather than RunCli, as a QStringList argument could not carry the raw byte.
        const pid_t child = SpawnCli({command, badName}, path("out.txt"), path("err.txt"));
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Each command ends with status 1 and writes nothing to standard output.
        EXPECT_EQ(WEXITSTATUS(status), 1) << command;
        EXPECT_EQ(ReadFile(path("out.txt")), QByteArray()) << command;
        EXPECT_TRUE(ReadFile(path("err.txt")).contains("cannot be handled"))
            << ReadFile(path("err.txt")).constData();
    }
    // No .ogg was extracted from either file.
    EXPECT_EQ(entries().filter(".ogg"), QStringList()) << "nothing was extracted";
}

class CliSignal : public CliTest, public testing::WithParamInterface<int> { };

TEST_P(CliSignal, EndsTheJobCleanlyAndTheProgramByTheSignal)
{
    const int signal = GetParam();
    // A data file whose first module is a hole of 1 GiB: the job is still
    // copying it when the signal comes.
    const qint64 large = qint64{1} << 30;
    // 139 small modules of 10 bytes follow the large first one, 140 in all.
    std::vector<QByteArray> small(139, QByteArray(10, 's'));
    std::vector<quint32> offsets;
    // The first module starts after the 568-byte header, the second at 568 + 2^30 = 1073742392,
    // and the end offset lies 1390 bytes further; all fit in 32 bits.
    qint64 offset = 4 * (140 + 2);
    offsets.push_back(static_cast<quint32>(offset));
    offset += large;
    for (const QByteArray &module : small) {
        offsets.push_back(static_cast<quint32>(offset));
        offset += module.size();
    }
    offsets.push_back(static_cast<quint32>(offset));
    {
        QFile file(path("data.chk"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(MakeRawContainer(140, offsets, {}));
        // Seeking past the end leaves a hole: the file is over 1 GiB long but its hole reads as
        // zeros without being written.
        ASSERT_TRUE(file.seek(4 * (140 + 2) + large));
        for (const QByteArray &module : small)
            file.write(module);
    }
    // An earlier output that must survive the interrupted run unchanged.
    WriteFile(path("new_data.chk"), "the earlier patched copy");

    WriteFile(path("silence.ogg"), {}); // an empty sound, put in as it is
    const pid_t child
        = SpawnCli({"patch", QFile::encodeName(path("data.chk")), "--device", "go", "--sound",
                    "0=" + QFile::encodeName(path("silence.ogg")), "--as-is"},
                   path("out.txt"), path("err.txt"));
    // A file whose name contains ".tollmere-" and is over 8 MiB shows the copy is under way.
    const auto temporaryGrown = [&] {
        for (const QString &name : entries().filter(".tollmere-")) {
            if (QFileInfo(path(name)).size() > 8 * 1024 * 1024)
                return true;
        }
        return false;
    };
    // Polls every 10 ms, up to 3000 times, 30 s in all.
    for (int wait = 0; wait < 3000 && !temporaryGrown(); ++wait)
        ::usleep(10 * 1000);
    ASSERT_TRUE(temporaryGrown()) << "the job did not get under way";
    // Sent to the program alone, not to the test's process group.
    ASSERT_EQ(::kill(child, signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    // The program must end by the same signal, not with an exit status, after printing its note
    // and removing its temporary file.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_TRUE(ReadFile(path("err.txt")).contains("interrupted; no file was left half-written"));
    EXPECT_EQ(entries().filter(".tollmere-"), QStringList()) << "temporary files left";
    EXPECT_EQ(ReadFile(path("new_data.chk")), "the earlier patched copy");
}

// Each signal's row is named in words.
INSTANTIATE_TEST_SUITE_P(Signals, CliSignal, testing::Values(SIGHUP, SIGINT, SIGPIPE, SIGTERM),
                         [](const testing::TestParamInfo<int> &row) {
                             switch (row.param) {
                             case SIGHUP:
                                 return std::string("hang_up");
                             case SIGINT:
                                 return std::string("interrupt");
                             case SIGPIPE:
                                 return std::string("broken_pipe");
                             default:
                                 return std::string("terminate");
                             }
                         });

// A FLAC of about 1 MB that holds hours of silence on 8 channels: frames of
// 65535 samples whose subframes are each one constant, a few bytes apiece.
QByteArray FlacOfHoursOfSilence()
{
    // Bitwise CRC-8 with polynomial 0x07 starting at 0, over the frame header so far; its result
    // is the header's last byte.
    const auto crc8 = [](const QByteArray &bytes) {
        quint8 crc = 0;
        for (const char byte : bytes) {
            crc ^= static_cast<quint8>(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = static_cast<quint8>((crc & 0x80) != 0 ? (crc << 1) ^ 0x07 : crc << 1);
        }
        return static_cast<char>(crc);
    };
    // Bitwise CRC-16 with polynomial 0x8005 starting at 0, over the whole frame so far; appended
    // high byte first to close the frame.
    const auto crc16 = [](const QByteArray &bytes) {
        quint16 crc = 0;
        for (const char byte : bytes) {
            crc ^= static_cast<quint16>(static_cast<quint8>(byte) << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = static_cast<quint16>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x8005 : crc << 1);
        }
        return crc;
    };
    // Written into each frame header as BlockSize - 1 = 65534, two bytes.
    constexpr quint32 BlockSize = 65535;
    // 27000 frames of 65535 samples are 1,769,445,000 samples per channel, about 10.2 hours at 48
    // kHz, in well under 1 MB of frames.
    constexpr quint32 Frames = 27000; // 36 bytes each
    QByteArray frames;
    for (quint32 n = 0; n < Frames; ++n) {
        // Sync, fixed blocks; the block size at the header's end, 48 kHz;
        // 8 channels, 16 bits; the frame's number in UTF-8 (up to 3 bytes).
        QByteArray frame("\xFF\xF8\x7A\x78", 4);
        // The frame number in UTF-8 form: n = 200 gives 0xC3 0x88, n = 5000 gives 0xE1 0x8E 0x88;
        // numbers stay below 27000, so three bytes suffice.
        if (n < 0x80) {
            frame += static_cast<char>(n);
        } else if (n < 0x800) {
            frame += static_cast<char>(0xC0 | (n >> 6));
            frame += static_cast<char>(0x80 | (n & 0x3F));
        } else {
            frame += static_cast<char>(0xE0 | (n >> 12));
            frame += static_cast<char>(0x80 | ((n >> 6) & 0x3F));
            frame += static_cast<char>(0x80 | (n & 0x3F));
        }
        frame += static_cast<char>((BlockSize - 1) >> 8);
        frame += static_cast<char>((BlockSize - 1) & 0xFF);
        frame += crc8(frame);
        frame += QByteArray(8 * 3, '\0'); // a constant subframe of 0 per channel
        const quint16 crc = crc16(frame);
        frame += static_cast<char>(crc >> 8);
        frame += static_cast<char>(crc & 0xFF);
        frames += frame;
    }
    // The count per channel recorded in the stream info; 1,769,445,000 fits the 36 bits at the low
    // end of format.
    const quint64 samples = quint64{Frames} * BlockSize;
    // Packs, from the top, the sample rate above bit 44, channels minus one (7 for 8) above bit
    // 41, bits per sample minus one (15 for 16) above bit 36, and the sample count in the 36 bits
    // below.
    const quint64 format
        = (quint64{48000} << 44) | (quint64{7} << 41) | (quint64{15} << 36) | samples;
    // Smallest and largest block size, both 65535, in one big-endian word, then 6 zero bytes for
    // the frame sizes, leaving them unknown.
    QByteArray info = BigEndian(BlockSize << 16 | BlockSize) + QByteArray(6, '\0');
    for (int shift = 56; shift >= 0; shift -= 8)
        info += static_cast<char>((format >> shift) & 0xFF);
    info += QByteArray(16, '\0'); // no MD5
    // The block header's last byte, 0x22, is the 34 bytes of info: 4 + 6 + 8 + 16.
    return QByteArray("fLaC\x80\0\0\x22", 8) + info + frames;
}

// Ctrl+C while a sound is being checked or converted ends the program within
// half a second (with a wide margin here for a loaded machine), by the
// signal, and leaves no output and no temporary file behind.
struct InterruptCase {
    std::string name;
    QStringList arguments; // after the program's name; %1 stands for the folder
    // A file the run must not leave behind; empty when there is none.
    QString output;
    QString started; // printed once the phase to interrupt is under way
};

void PrintTo(const InterruptCase &row, std::ostream *out)
{
    *out << row.name;
}

class CliInterrupt : public CliTest, public testing::WithParamInterface<InterruptCase> { };

TEST_P(CliInterrupt, DuringConversionEndsSoonByTheSignal)
{
    const InterruptCase &row = GetParam();
    // Both containers exist for every row; each row uses the one its arguments name.
    WriteFile(path("data.chk"), MakeContainer(Modules(140)));
    WriteFile(path("voice.chk"), MakeContainer(Modules(61)));
    // A minute of a sound that is hard to make small: many seconds to convert.
    WriteSound(path("long.wav"),
               {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 60.0, Signal::Rich, -1});
    // Ten minutes of a tone: its loudness takes seconds to measure.
    if (row.arguments.contains(QStringLiteral("%1/minutes.wav")))
        WriteSound(path("minutes.wav"), {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 600.0});
    // %1 in each argument becomes the folder, then the bytes of the name as the file system stores
    // it.
    std::vector<QByteArray> arguments;
    for (const QString &argument : row.arguments)
        arguments.push_back(QFile::encodeName(argument.arg(dir.path())));

    const pid_t child = SpawnCli(arguments, path("out.txt"), path("err.txt"));
    bool started = false;
    // Up to 12000 polls of 5 ms, 60 s in all, for the row's text on either output.
    for (int wait = 0; wait < 12000 && !started; ++wait) {
        started = (ReadFile(path("out.txt")) + ReadFile(path("err.txt")))
                      .contains(row.started.toUtf8());
        if (!started)
            ::usleep(5 * 1000);
    }
    ASSERT_TRUE(started) << ReadFile(path("err.txt")).constData();
    // Time is counted from the signal, not from the start.
    const auto signalled = std::chrono::steady_clock::now();
    ASSERT_EQ(::kill(child, SIGINT), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count();

    // Within half a second on a quiet machine; the bound only tells that from
    // a program that runs on.
    EXPECT_LT(seconds, 5.0) << "the program ran on after Ctrl+C";
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    // Rows without an output file skip this check.
    if (!row.output.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(path(row.output)));
    }
    // Every temporary file must be gone.
    EXPECT_EQ(entries().filter(".tollmere-"), QStringList()) << "temporary files left";
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliInterrupt,
    testing::Values(InterruptCase{"patch_convert",
                                  {"patch", "%1/data.chk", "--device", "go", "--sound",
                                   "0=%1/long.wav", "--convert"},
                                  "new_data.chk",
                                  "Converting"},
                    InterruptCase{"voice_convert",
                                  {"voice", "%1/voice.chk", "--replace", "TurnLeft=%1/long.wav",
                                   "--convert", "--output", "%1/out.chk"},
                                  "out.chk",
                                  "Converting"},
                    // The loudness of a sound is measured after its probe is printed.
                    InterruptCase{
                        "info_measuring_loudness", {"info", "%1/long.wav"}, {}, "long.wav: WAV"}),
    RowName());

// info on a FLAC of hours in 1 MB says what it is within a second (here with a
// wide margin for a loaded machine) instead of decoding it all.
TEST_F(CliTest, InfoOnHoursOfFlacReturnsSoon)
{
    WriteFile(path("hours.flac"), FlacOfHoursOfSilence());
    // Timed from just before the run to just after it.
    const auto started = std::chrono::steady_clock::now();
    const CliRun run = RunCli({"info", path("hours.flac")});
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The probe line must give the format, sample size, channels and rate that the stream info
    // holds.
    EXPECT_TRUE(
        run.out.startsWith(path("hours.flac") + ": FLAC, 16-bit PCM, 8 channels, 48000 Hz, "))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("needs conversion")) << run.out.toStdString();
    // Decoding the hours would take minutes; the bound is far from that.
    EXPECT_LT(seconds, 20.0);
}

// What a job asks of the disk, in order, read with strace: every output synced
// before the first rename, the renames back to back, then the folder synced
// once before "Done". A cut then leaves the old outputs or the new ones.
struct DiskOrderCase {
    std::string name;
    QStringList arguments; // after the program's name; %1 stands for the folder
    // How many files the job writes, each synced and renamed once.
    int outputs;
};

void PrintTo(const DiskOrderCase &row, std::ostream *out)
{
    *out << row.name;
}

// Under a file size limit (ulimit -f) a write past it fails as a full disk
// does: a message with the reason, exit 1, and nothing left behind.
TEST_F(CliTest, FileSizeLimitIsAFailureWithItsReason)
{
    // 59 samples of 4004 bytes, the Ogg mark and a pattern, in a folder of their own.
    ASSERT_TRUE(QDir(dir.path()).mkdir("samples"));
    for (size_t k = 0; k < VoiceSampleCount; ++k)
        WriteFile(path("samples/") + VoiceSampleNames[k], "OggS" + Pattern(4000, int(k)));
    QProcess process;
    // The shell sets the limit on itself and then becomes the program by exec, so the limit
    // applies to the program; "$0" is the program's path and "$@" the arguments after it.
    process.start(QStringLiteral("/bin/sh"),
                  {"-c", "ulimit -f 64 && exec \"$0\" \"$@\"", QStringLiteral(TOLLMERE_CLI),
                   "build", path("samples"), "--as-is"});
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    // Writing past the limit must not end the program by a signal; it is to fail with the system's
    // reason.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(process.exitCode(), 1);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(error.contains("File too large")) << error.toStdString();
    // Nothing is added to the samples folder, not even a partial myvoice.chk.
    EXPECT_EQ(FolderEntries(path("samples")).size(), VoiceSampleCount) << "nothing left behind";
}

// A data file that holds none of the device's sounds is refused, not
// "done" with nothing written.
TEST_F(CliTest, ExportOfAFileWithoutSoundsIsRefused)
{
    // The 140 modules are patterns with no wrapped sound, so no slot yields a sound.
    WriteFile(path("data.chk"), MakeContainer(Modules(140)));
    const CliRun run = RunCli({"export", path("data.chk"), path("sounds"), "--device", "go"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("holds none of the 15 POI sounds of a TomTom GO"))
        << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("sounds")));
}

class CliDiskOrder : public CliTest, public testing::WithParamInterface<DiskOrderCase> { };

TEST_P(CliDiskOrder, SyncsEveryOutputThenRenamesThemTogetherThenSyncsTheFolder)
{
    const DiskOrderCase &row = GetParam();
    // Where strace is absent the test is skipped, not failed.
    const QString strace = QStandardPaths::findExecutable("strace");
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    // 60 modules with the Ogg mark: one module, then 59 samples.
    std::vector<QByteArray> voice;
    for (int k = 0; k < 60; ++k)
        voice.push_back("OggS" + Pattern(k + 3, k));
    WriteFile(path("voice.chk"), MakeContainer(voice));
    WriteFile(path("data.chk"), MakeContainer(Modules(140)));
    WriteFile(path("silence.ogg"), {}); // an empty sound, put in as it is
    ASSERT_TRUE(QDir(dir.path()).mkdir("samples"));
    // The folder to build from gets the same 59 samples, modules 2 to 60.
    for (size_t k = 0; k < VoiceSampleCount; ++k)
        WriteFile(path("samples/") + VoiceSampleNames[k], voice[k + 1]);

    // -f follows every thread and child, -o sends the trace to a file whose lines start with a
    // process id, and only sync and rename calls are traced.
    QStringList arguments = {"-f",
                             "-e",
                             "trace=fsync,fdatasync,rename,renameat,renameat2",
                             "-o",
                             path("trace.log"),
                             QStringLiteral(TOLLMERE_CLI)};
    for (const QString &argument : row.arguments)
        arguments << QString(argument).replace("%1", dir.path());
    QProcess process;
    // LeakSanitizer cannot work under ptrace: it would fail the traced run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", "detect_leaks=0");
    process.setProcessEnvironment(environment);
    process.start(strace, arguments);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    const QByteArray errors = process.readAllStandardError();
    // A machine that forbids ptrace makes strace fail before the program runs; that is a skip, not
    // a failure.
    if (process.exitCode() != 0 && errors.contains("strace: ") && errors.contains("ptrace"))
        GTEST_SKIP() << "this machine does not let strace trace: " << errors.toStdString();
    ASSERT_EQ(process.exitCode(), 0) << errors.toStdString();

    // The calls by name, each run of one name counted: 59 fsync, 59 rename, 1 fsync.
    QStringList calls;
    // Each traced call becomes "sync" or "rename"; fsync and fdatasync count alike.
    for (const QByteArray &line : ReadFile(path("trace.log")).split('\n')) {
        const QRegularExpressionMatch call
            = QRegularExpression(R"(^\d+\s+(fsync|fdatasync|rename\w*)\()")
                  .match(QString::fromUtf8(line));
        if (call.hasMatch())
            calls << (call.captured(1).startsWith("rename") ? "rename" : "sync");
    }
    QStringList runs;
    // Equal calls in a row collapse into a count: sync, sync, rename, sync gives "2 sync", "1
    // rename", "1 sync".
    for (qsizetype k = 0; k < calls.size();) {
        qsizetype end = k;
        while (end < calls.size() && calls[end] == calls[k])
            ++end;
        runs << QStringLiteral("%1 %2").arg(end - k).arg(calls[k]);
        k = end;
    }
    // Exactly three runs: all outputs synced, all renamed, then one sync, the folder's. Extract
    // has 59 outputs; patch and build have one.
    EXPECT_EQ(runs,
              QStringList({QStringLiteral("%1 sync").arg(row.outputs),
                           QStringLiteral("%1 rename").arg(row.outputs), "1 sync"}));
}

INSTANTIATE_TEST_SUITE_P(Jobs, CliDiskOrder,
                         testing::Values(DiskOrderCase{"extract", {"extract", "%1/voice.chk"}, 59},
                                         DiskOrderCase{"patch",
                                                       {"patch", "%1/data.chk", "-d", "go", "-s",
                                                        "0=%1/silence.ogg", "--as-is"},
                                                       1},
                                         DiskOrderCase{
                                             "build", {"build", "%1/samples", "--as-is"}, 1}),
                         RowName());

// --- export -----------------------------------------------------------------

struct ExportCase {
    std::string name;
    int moduleCount;
    DeviceType device;
    std::vector<int> skipped; // slots the file has no module for
};

void PrintTo(const ExportCase &row, std::ostream *out)
{
    *out << row.name;
}

// What stands in the folder where export writes: a pipe or a link to a
// device named like an output is never opened to be read (export would wait
// for ever, or read without end), and the data file itself is never replaced.
struct ExportObstacle {
    const char *name;
    // Pipe: a FIFO named like an output; LinkToZero: a symbolic link to /dev/zero; TheSource: the
    // data file itself named like an output.
    enum class Kind { Pipe, LinkToZero, TheSource } kind;
    int exitCode;
    const char *error; // in what the program says; nothing when it is done
};

void PrintTo(const ExportObstacle &row, std::ostream *out)
{
    *out << row.name;
}

class CliExportObstacle : public CliTest, public testing::WithParamInterface<ExportObstacle> { };

TEST_P(CliExportObstacle, IsRefusedAtOnceAndLeftAsItWas)
{
    const ExportObstacle &row = GetParam();
    std::vector<QByteArray> modules = Modules(140);
    // Slot k's sound goes into module 110 + k of the 140, as wrapped bytes 40 + k long; the link
    // row's check relies on slot 1 being module 111 on a go.
    for (int slot = 0; slot < SoundSlotCount; ++slot)
        modules[static_cast<size_t>(110 + slot - 1)] = MakeWrappedSound(Pattern(40 + slot, slot));
    const QByteArray container = MakeContainer(modules);
    QString source = path("data.chk");
    // The file export would write for slot 1.
    const QString obstacle = path("Beep 2.ogg");
    switch (row.kind) {
    case ExportObstacle::Kind::Pipe:
        // Opening a FIFO to read blocks until a writer appears.
        ASSERT_EQ(::mkfifo(QFile::encodeName(obstacle).constData(), 0644), 0);
        break;
    case ExportObstacle::Kind::LinkToZero:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), obstacle));
        break;
    case ExportObstacle::Kind::TheSource:
        source = obstacle;
        break;
    }
    // For TheSource the container is written under the output's name, and that path is given as
    // the source.
    WriteFile(source, container);

    QProcess process;
    process.setProgram(QStringLiteral(TOLLMERE_CLI));
    // --overwrite is given so that no refusal comes from files already present.
    process.setArguments({"export", source, dir.path(), "--device", "go", "--overwrite"});
    process.start();
    process.closeWriteChannel();
    // An export stuck reading the pipe or /dev/zero is killed after 30 s so that the test ends.
    const bool ended = process.waitForFinished(30000);
    if (!ended)
        process.kill();
    ASSERT_TRUE(ended) << "export did not end";
    EXPECT_EQ(process.exitCode(), row.exitCode);
    const QString error = QString::fromUtf8(process.readAllStandardError());
    switch (row.kind) {
    case ExportObstacle::Kind::Pipe:
    case ExportObstacle::Kind::TheSource:
        EXPECT_TRUE(error.contains(QLatin1String(row.error))) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path("Beep 1.ogg"))) << "nothing written";
        break;
    case ExportObstacle::Kind::LinkToZero:
        // The link itself is replaced, as every output replaces a link.
        EXPECT_FALSE(QFileInfo(obstacle).isSymLink());
        // Slot 1's bytes, 41 long with seed 1.
        EXPECT_EQ(ReadFile(obstacle), Pattern(41, 1));
        break;
    }
    if (row.kind == ExportObstacle::Kind::TheSource) {
        // The data file must still hold the container.
        EXPECT_EQ(ReadFile(source), container);
    }
}

// The pipe and the source are refused with status 1; the link is replaced and export succeeds.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, CliExportObstacle,
    testing::Values(ExportObstacle{"pipe", ExportObstacle::Kind::Pipe, 1, "not an ordinary file"},
                    ExportObstacle{"link_to_dev_zero", ExportObstacle::Kind::LinkToZero, 0,
                                   nullptr},
                    ExportObstacle{"the_data_file_itself", ExportObstacle::Kind::TheSource, 1,
                                   "one of the files it is made from"}),
    RowName());

class CliExport : public CliTest, public testing::WithParamInterface<ExportCase> { };

TEST_P(CliExport, WritesEachSlotsSoundExactlyAndReplacesOnlyWithOverwrite)
{
    const ExportCase &row = GetParam();
    std::vector<QByteArray> modules = Modules(row.moduleCount);
    std::map<int, QByteArray> sounds;
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        // A 1-based module number, or nothing when this count has no module for the slot on this
        // device.
        const std::optional<qint64> module
            = SoundBlock(row.moduleCount).moduleForSlot(slot, row.device);
        if (!module)
            continue;
        sounds[slot] = Pattern(slot * 13 + 2, 700 + slot);
        // The number is 1-based, the vector index 0-based.
        modules[static_cast<size_t>(*module - 1)] = MakeWrappedSound(sounds[slot]);
    }
    const QString file = path("data.chk");
    WriteFile(file, MakeContainer(modules));
    const QString device = row.device == DeviceType::Go ? "go" : "mobile";

    // The folder "sounds" does not exist yet; export must make it.
    const CliRun run = RunCli({"export", file, path("sounds"), "--device", device});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList written;
    // sounds is ordered by slot, so the paths are expected in slot order.
    for (const auto &[slot, bytes] : sounds)
        written.append(path("sounds/") + SoundSlotNames[static_cast<size_t>(slot)] + ".ogg");
    EXPECT_EQ(run.out,
              JoinLines(QStringList{QStringLiteral("Done - %1 sounds written.").arg(sounds.size())}
                        + written));
    EXPECT_EQ(FolderEntries(path("sounds")).size(), static_cast<qsizetype>(sounds.size()));
    for (const auto &[slot, bytes] : sounds)
        EXPECT_EQ(ReadFile(path("sounds/") + SoundSlotNames[static_cast<size_t>(slot)] + ".ogg"),
                  bytes);
    // Each skipped slot must be named in a warning with the module count, the device's name and
    // the slot's name.
    for (int slot : row.skipped)
        EXPECT_TRUE(run.err.contains(
            QStringLiteral("data.chk has %1 modules: on a %2 it has no module for %3. Skipped.")
                .arg(row.moduleCount)
                .arg(QLatin1String(DeviceName(row.device)),
                     QLatin1String(SoundSlotNames[static_cast<size_t>(slot)]))))
            << run.err.toStdString();

    // A file changed since is replaced only with --overwrite.
    const QString first
        = path("sounds/") + SoundSlotNames[static_cast<size_t>(sounds.begin()->first)] + ".ogg";
    // The edited file is the one for the lowest slot written.
    WriteFile(first, "my own edit");
    const CliRun refused = RunCli({"export", file, path("sounds"), "--device", device});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("give --overwrite")) << refused.err.toStdString();
    EXPECT_EQ(ReadFile(first), "my own edit");
    EXPECT_EQ(RunCli({"export", file, path("sounds"), "--device", device, "--overwrite"}).exitCode,
              0);
    EXPECT_EQ(ReadFile(first), sounds.begin()->second);
}

// A 102-module go file has no module for slots 12 to 14.
INSTANTIATE_TEST_SUITE_P(
    Files, CliExport,
    testing::Values(ExportCase{"go_140", 140, DeviceType::Go, {}},
                    ExportCase{"mobile_123", 123, DeviceType::Mobile, {}},
                    ExportCase{"go_102_has_no_polite_sounds", 102, DeviceType::Go, {12, 13, 14}}),
    RowName());

// --- voice ------------------------------------------------------------------

class CliVoice : public CliTest {
protected:
    void SetUp() override
    {
        modules = Modules(61, 900); // two modules in front of the 59 samples
        WriteFile(path("voice.chk"), MakeContainer(modules));
        // Pattern bytes, not sounds, so the runs below need --as-is to take them.
        WriteFile(path("new left.ogg"), Pattern(77, 1));
        WriteFile(path("new then.ogg"), Pattern(5, 2));
    }
    std::vector<QByteArray> modules;
};

TEST_F(CliVoice, WritesWhatBuildVoiceWouldFromTheSameSamples)
{
    // Sample names match ignoring case and an ".ogg" ending: "turnleft" and "Then.ogg" both name
    // samples.
    const CliRun run
        = RunCli({"voice", path("voice.chk"), "--replace", "turnleft=" + path("new left.ogg"),
                  "--replace", "Then.ogg=" + path("new then.ogg"), "--as-is"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // With no --output the voice is written as myvoice.chk beside the source.
    EXPECT_EQ(run.out, "Done - 59 compiled, 2 replaced.\n" + path("myvoice.chk") + "\n");

    // The same samples laid out in a folder and built.
    ASSERT_TRUE(QDir(dir.path()).mkdir("samples"));
    // modules[k + 2] is sample k, as two modules come before the samples.
    for (size_t k = 0; k < VoiceSampleCount; ++k)
        WriteFile(path("samples/") + VoiceSampleNames[k], modules[k + 2]);
    WriteFile(path("samples/TurnLeft.ogg"), Pattern(77, 1));
    WriteFile(path("samples/Then.ogg"), Pattern(5, 2));
    ASSERT_TRUE(Shown(BuildVoice(path("samples/"), ui), ui));
    EXPECT_EQ(ReadFile(path("myvoice.chk")), ReadFile(path("samples/myvoice.chk")));
    EXPECT_EQ(ReadFile(path("voice.chk")), MakeContainer(modules)); // the source is never touched

    // Taken apart again, the replaced samples come back as they were given.
    ASSERT_TRUE(QDir(dir.path()).mkdir("again"));
    ASSERT_TRUE(QFile::copy(path("myvoice.chk"), path("again/myvoice.chk")));
    // The new voice is copied and taken apart again in a folder of its own.
    ASSERT_TRUE(Shown(ExtractVoice(path("again/myvoice.chk"), ui), ui));
    EXPECT_EQ(ReadFile(path("again/TurnLeft.ogg")), Pattern(77, 1));
    EXPECT_EQ(ReadFile(path("again/Then.ogg")), Pattern(5, 2));
}

TEST_F(CliVoice, IsRefusedWithoutConsentOrOverItsSource)
{
    const QStringList before = entries();
    // Without --as-is the pattern file is refused, naming the sample and the file given.
    const CliRun notSounds
        = RunCli({"voice", path("voice.chk"), "--replace", "TurnLeft=" + path("new left.ogg")});
    EXPECT_EQ(notSounds.exitCode, 1);
    EXPECT_TRUE(notSounds.err.contains("TurnLeft.ogg: " + path("new left.ogg")))
        << notSounds.err.toStdString();
    EXPECT_TRUE(notSounds.err.contains("give --as-is")) << notSounds.err.toStdString();

    // --output naming the source is refused even with --as-is.
    const CliRun overSource
        = RunCli({"voice", path("voice.chk"), "--replace", "TurnLeft=" + path("new left.ogg"),
                  "--as-is", "--output", path("voice.chk")});
    EXPECT_EQ(overSource.exitCode, 1);
    EXPECT_TRUE(overSource.err.contains("is the source file itself"))
        << overSource.err.toStdString();
    // Nothing was written and the source is unchanged.
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(ReadFile(path("voice.chk")), MakeContainer(modules));
}

class CliBuild : public CliTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkdir("voice"));
        // Seeds from 300 give each sample bytes of its own, 1 to 97 bytes long: seed 300 gives 300
        // % 97 + 1 = 10.
        int seed = 300;
        for (const char *name : VoiceSampleNames) {
            // Bytes, no sound; none empty (an empty sample is asked about).
            WriteFile(path("voice/") + name, Pattern(seed % 97 + 1, seed));
            ++seed;
        }
    }
};

TEST_F(CliBuild, WritesTheWindowsVoiceForEveryWayOfNamingTheFolder)
{
    // The window's build writes myvoice.chk into the samples folder.
    ASSERT_TRUE(Shown(BuildVoice(path("voice/"), ui), ui));
    const QByteArray windowsFile = ReadFile(path("voice/myvoice.chk"));

    // A trailing slash, an absolute path, and a path relative to the working folder.
    for (const QString &folder : {path("voice/"), path("voice"), QStringLiteral("voice")}) {
        // Removed before each run so that the program writes it anew; the first pass removes the
        // window's file.
        ASSERT_TRUE(QFile::remove(path("voice/myvoice.chk")));
        const CliRun run
            = RunCli({"build", folder, "--as-is"}, dir.path()); // the samples are bytes
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // QDir::cleanPath turns "voice//myvoice.chk" into "voice/myvoice.chk" and keeps a relative
        // name relative.
        ExpectStatusesSplit(run, ui.statuses,
                            {QDir::cleanPath(folder + "/myvoice.chk")}); // as it was named
        EXPECT_EQ(ReadFile(path("voice/myvoice.chk")), windowsFile) << folder.toStdString();
    }
}

TEST_F(CliBuild, AMissingSampleIsReportedAndNothingIsWritten)
{
    // One sample is missing from the folder.
    ASSERT_TRUE(QFile::remove(path("voice/Arrive.ogg")));
    const QStringList before = FolderEntries(path("voice"));

    const CliRun run = RunCli({"build", path("voice")});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    // The whole of standard error is compared, so the message is the only text.
    EXPECT_EQ(run.err,
              "tollmere-cli: File " + path("voice/Arrive.ogg") + " is missing!\n\nAborting\n");
    EXPECT_EQ(FolderEntries(path("voice")), before);
}

// --- the files written, printed ------------------------------------------------

// The files under folder and its subfolders, by canonical path, with their bytes.
std::map<QString, QByteArray> FilesUnder(const QString &folder)
{
    // Hidden files are listed too, so a written file whose name starts with a dot is counted;
    // canonical paths let relative and absolute names of one file match.
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QFileInfo(it.next()).canonicalFilePath();
        files[file] = ReadFile(file);
    }
    return files;
}

// A data file of 140 modules whose slots hold small wrapped sounds.
QByteArray DataFileWithSounds()
{
    // Every slot the go layout has for 140 modules gets a wrapped sound of slot + 2 bytes.
    std::vector<QByteArray> modules = Modules(140);
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        const std::optional<qint64> module = SoundBlock(140).moduleForSlot(slot, DeviceType::Go);
        if (module)
            modules[static_cast<size_t>(*module - 1)]
                = MakeWrappedSound(Pattern(slot + 2, 40 + slot));
    }
    return MakeContainer(modules);
}

struct WrittenCase {
    std::string name;
    // Writes the job's inputs into the folder, where the program then runs;
    // returns its arguments.
    std::function<QStringList(const QString &folder)> prepare;
    QString into; // the folder, under the one it runs in, that receives the files
    int files; // how many files the job writes
};

void PrintTo(const WrittenCase &row, std::ostream *out)
{
    *out << row.name;
}

class CliWritten : public CliTest, public testing::WithParamInterface<WrittenCase> { };

// The job's result, then each file it wrote on a line of its own: exactly the
// files that are new or changed afterwards, in its folder and nowhere else.
TEST_P(CliWritten, PrintsThePathOfEveryFileItWrote)
{
    const WrittenCase &row = GetParam();
    // The snapshot is taken after prepare, so the inputs it writes do not count as written.
    const QStringList arguments = row.prepare(dir.path());
    const std::map<QString, QByteArray> before = FilesUnder(dir.path());

    const CliRun run = RunCli(arguments, dir.path());

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList lines = Lines(run.out);
    ASSERT_FALSE(lines.isEmpty());
    // The first line is the job's result; every line after it must be a path.
    EXPECT_TRUE(lines.takeFirst().startsWith("Done")) << run.out.toStdString();
    QStringList printed;
    for (const QString &line : lines) {
        // A relative path resolves against the folder the program ran in; canonicalFilePath is
        // empty for a path that does not exist.
        const QString file = QFileInfo(QDir(dir.path()), line).canonicalFilePath();
        EXPECT_FALSE(file.isEmpty()) << "no such file: " << line.toStdString();
        printed.append(file);
    }
    // Sorted to match the map's order, which is by path.
    printed.sort();
    QStringList written;
    for (const auto &[file, bytes] : FilesUnder(dir.path())) {
        const auto old = before.find(file);
        // A file counts as written when it is new or its bytes changed; rewriting equal bytes
        // would not count.
        if (old == before.end() || old->second != bytes)
            written.append(file);
    }
    EXPECT_EQ(printed, written);
    EXPECT_EQ(written.size(), row.files);
    // Every written file must lie directly in into; an empty into means the run folder itself.
    const QString into = QDir(dir.path()).canonicalPath() + "/" + row.into;
    for (const QString &file : written)
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir::cleanPath(into)) << file.toStdString();
}

// Patch writes one file beside its source, extract 59 samples, a quiet build one voice into its
// folder, and export one file per slot.
INSTANTIATE_TEST_SUITE_P(
    Jobs, CliWritten,
    testing::Values(WrittenCase{"patch",
                                [](const QString &folder) {
                                    WriteFile(folder + "/data.chk", MakeContainer(Modules(140)));
                                    WriteFile(folder + "/my beep.ogg", Pattern(9, 3));
                                    return QStringList{"patch",   "data.chk",      "--device", "go",
                                                       "--sound", "0=my beep.ogg", "--as-is"};
                                },
                                "", 1},
                    WrittenCase{"extract",
                                [](const QString &folder) {
                                    WriteFile(folder + "/voice.chk", MakeContainer(Modules(61)));
                                    return QStringList{"extract", folder + "/voice.chk", "--as-is"};
                                },
                                "", VoiceSampleCount},
                    WrittenCase{"build_quiet",
                                [](const QString &folder) {
                                    int seed = 10;
                                    EXPECT_TRUE(QDir(folder).mkdir("samples"));
                                    for (const char *name : VoiceSampleNames) {
                                        WriteFile(folder + "/samples/" + name,
                                                  Pattern(seed % 13 + 1, seed));
                                        ++seed;
                                    }
                                    return QStringList{"build", "samples", "--as-is", "--quiet"};
                                },
                                "samples", 1},
                    WrittenCase{
                        "export",
                        [](const QString &folder) {
                            WriteFile(folder + "/data.chk", DataFileWithSounds());
                            return QStringList{"export", "data.chk", "sounds", "--device", "go"};
                        },
                        "sounds", SoundSlotCount}),
    RowName());

// extract --into: the samples go into that folder, made with its parents when
// missing, and nothing in the voice's own folder changes.
TEST_F(CliTest, ExtractIntoAFolderMakesItAndLeavesTheVoicesFolderAlone)
{
    const std::vector<QByteArray> modules = Modules(61, 500);
    ASSERT_TRUE(QDir(dir.path()).mkdir("voice"));
    WriteFile(path("voice/voice.chk"), MakeContainer(modules));
    WriteFile(path("voice/TurnLeft.ogg"), "my own recording"); // would need --overwrite there
    const std::map<QString, QByteArray> voiceFolder = FilesUnder(path("voice"));

    // Both names are relative to the test's folder, where the program runs.
    const CliRun run
        = RunCli({"extract", "voice/voice.chk", "--into", "samples/new", "--as-is"}, dir.path());

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(FilesUnder(path("voice")), voiceFolder);
    // Both missing folders are made, and the 59 samples land in the inner one.
    ASSERT_EQ(FolderEntries(path("samples/new")).size(), VoiceSampleCount);
    for (size_t k = 0; k < VoiceSampleCount; ++k)
        EXPECT_EQ(ReadFile(path("samples/new/") + VoiceSampleNames[k]), modules[k + 2]) << k;

    // --into needs a folder name.
    const CliRun empty = RunCli({"extract", path("voice/voice.chk"), "--into", ""});
    // An empty --into is a usage error, status 2.
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_TRUE(empty.err.contains("--into names no folder")) << empty.err.toStdString();
    // A folder that cannot be made (a file is in its way) is refused, naming it.
    WriteFile(path("in the way"), "a file");
    const CliRun blocked
        = RunCli({"extract", path("voice/voice.chk"), "--into", path("in the way/x"), "--as-is"});
    // A folder cannot be made under a file: status 1, and the message names the file in the way.
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_TRUE(blocked.err.contains(path("in the way"))) << blocked.err.toStdString();
    EXPECT_EQ(FilesUnder(path("voice")), voiceFolder);
}

// An empty file chosen for a slot would silence its warning: it goes in only
// when the user says so, by --as-is or on a terminal.
struct EmptySoundCase {
    std::string name;
    QStringList options;
    QByteArray typed; // on a terminal: the answer typed; none: no terminal
    bool written;
    QString said; // on standard error (or the terminal)
};

void PrintTo(const EmptySoundCase &row, std::ostream *out)
{
    *out << row.name;
}

class CliEmptySound : public CliTest, public testing::WithParamInterface<EmptySoundCase> { };

TEST_P(CliEmptySound, GoesInOnlyWithConsent)
{
    const EmptySoundCase &row = GetParam();
    const std::vector<QByteArray> modules = Modules(140);
    WriteFile(path("data.chk"), MakeContainer(modules));
    WriteFile(path("nothing.ogg"), QByteArray());
    const QStringList arguments
        = QStringList{"patch", path("data.chk"), "--device",
                      "go",    "--sound",        "Beep 2=" + path("nothing.ogg")}
        + row.options;
    // The line naming the slot and its empty file, shown in every case.
    const QString named = "Beep 2: " + path("nothing.ogg") + "\n    empty: silences this warning";

    int exitCode = -1;
    QString said;
    // An empty typed answer means a run without a terminal, with standard input at its end.
    if (row.typed.isEmpty()) {
        const CliRun run = RunCli(arguments);
        exitCode = run.exitCode;
        said = run.err;
    } else {
        // The terminal's question about empty files has its own prompt.
        const TerminalRun run = RunOnTerminal(arguments, row.typed, "Put them in? [y/N] ");
        ASSERT_TRUE(WIFEXITED(run.waitStatus));
        exitCode = WEXITSTATUS(run.waitStatus);
        // The terminal turns each newline into a carriage return and a newline; the carriage
        // returns are removed so that the texts match.
        said = QString::fromLocal8Bit(run.screen).remove(QLatin1Char('\r'));
    }

    EXPECT_EQ(exitCode, row.written ? 0 : 1) << said.toStdString();
    EXPECT_TRUE(said.contains(named)) << said.toStdString();
    EXPECT_TRUE(said.contains(row.said)) << said.toStdString();
    if (row.written) {
        // The file the window writes when its user says OK.
        const QByteArray written = ReadFile(path("new_data.chk"));
        ASSERT_TRUE(QFile::remove(path("new_data.chk")));
        GenerateInputs inputs;
        inputs.sourcePath = path("data.chk");
        for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
            inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
        // Slot 1 is "Beep 2", the slot given on the command line.
        inputs.soundPaths[1] = path("nothing.ogg");
        ASSERT_TRUE(Shown(GenerateNewFile(inputs, ui), ui));
        EXPECT_EQ(written, ReadFile(path("new_data.chk")));
    } else {
        // A refusal leaves no new_data.chk.
        EXPECT_FALSE(QFileInfo::exists(path("new_data.chk")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Consent, CliEmptySound,
    testing::Values(
        EmptySoundCase{"refused_without_as_is", {}, {}, false, "give --as-is to put them in"},
        EmptySoundCase{
            "taken_with_as_is_and_noted", {"--as-is"}, {}, true, "These files are empty:"},
        EmptySoundCase{"yes_on_a_terminal", {}, "y\n", true, "These files are empty:"},
        EmptySoundCase{"no_on_a_terminal", {}, "n\n", false, "cancelled; nothing was written"}),
    RowName());

} // namespace

int main(int argc, char **argv)
{
    // A Qt application object is made before gtest reads its flags and lives for every test.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
