#pragma once

// The command line of tollmere-cli, read with QCommandLineParser into what
// the commands need.

#include "console_ui.h"
#include "jobs.h"
#include "speech.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace tollmere::cli {

enum class Command {
    Help,
    Version,
    Manual, // --man, not shown in the help: the manual page, for the build
    Info,
    Patch,
    Extract,
    Build,
    Export,
    Voice,
    Play,
    Speak,
    Record,
    Device,
    Install,
    Backups,
    Restore
};

// record's --seconds: the shortest and longest a recording may be given,
// and how long it may last unless told; a sound taken by --from may last
// the longest too.
inline constexpr double ShortestTakeSeconds = 0.5;
inline constexpr double LongestTakeSeconds = 600;
inline constexpr double UsualTakeSeconds = 10;

struct CommandLine {
    Command command = Command::Help;
    QString path; // FILE, or FOLDER for build
    QString folder; // export's FOLDER
    QString output; // voice's --output
    QString into; // extract's --into: the folder the samples go into
    QStringList mounts; // device's MOUNTs: the folders to look into; none: every FAT volume
    QString to; // install's --to: the device's file the new one replaces
    int slot = -1; // play's --slot
    DeviceType device = DeviceType::Go;
    std::array<QString, SoundSlotCount> soundPaths; // empty: keep the device's sound
    std::map<int, QString> replacements; // voice's --replace: sample index -> file
    Consents consents; // what the options allow without asking
    int sample = -1; // record's NAME: the voice sample (0 to 58)
    double seconds = UsualTakeSeconds; // record's --seconds: the longest the take may last
    QString language; // speak's --language; empty: the folder's own, else "en"
    std::optional<double> targetLufs; // --level of speak and record; nullopt: the folder's median
    QString from; // record's --from: the sound file the take is made from
    QString input; // record's --input: the sound input's name; empty: the default
    bool listInputs = false; // record --list-inputs: list the inputs instead
    bool reduceNoise = true; // record's --no-noise-reduction clears it
    std::vector<int> samples; // speak's NAMEs: only these samples
    bool changed = false; // speak's --changed
    bool sentences = false; // play's --sentences: the voice as a short route
    int wordsPerMinute = audio::UsualWordsPerMinute; // speak's --rate
    int pitch = audio::UsualPitch; // speak's --pitch
    bool build = false; // speak's --build
    bool quiet = false; // --quiet: no progress lines
    bool json = false; // info's --json: one JSON object
    Command helpFor = Command::Help; // COMMAND --help: that command's help
    bool keepLevel = false; // --keep-level of patch, build and voice
    bool level = false; // patch's --level: the chosen sounds levelled even when ready
};

// The command line, or the text that says what is wrong with it.
struct ParsedCommandLine {
    CommandLine commandLine;
    QString error; // empty when the command line is good
};

// Reads the arguments, the program's name first.
ParsedCommandLine ParseCommandLine(const QStringList &arguments);

// A voice sample given by its name, with or without ".ogg", in any letter
// case; -1 for anything else.
int VoiceSampleFromText(const QString &text);

// A sound slot given by its number (0 to 14) or its name in any letter case;
// -1 for anything else.
int SoundSlotFromText(const QString &text);

// The help, the help of one command (its usage, what it does and its
// options) and the manual page, all made from one table of the commands and
// options (command_words.h).
QString HelpText();
QString CommandHelpText(Command command);
// The manual page in roff, for man(1).
QString ManualPage(const QString &version);

} // namespace tollmere::cli
