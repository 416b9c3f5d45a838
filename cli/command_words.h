#pragma once

// The words of the command line, in one table: each command with its usage
// forms and what each does, each option with its value, range, default and
// what it does. The parser takes the options from it, and the help and the
// manual page are made from it, so a translation of the table covers both.

#include "command_line.h"

#include <QString>

#include <optional>
#include <span>

namespace tollmere::cli {

// A set of commands, one bit for each.
using Commands = unsigned;
constexpr Commands Of(Command command)
{
    return 1U << static_cast<unsigned>(command);
}
constexpr Commands operator|(Command first, Command second)
{
    return Of(first) | Of(second);
}
constexpr Commands operator|(Commands first, Command second)
{
    return first | Of(second);
}

// One way to call a command. The texts marked for translation are in the
// context "CliHelp".
struct UsageForm {
    const char *synopsis = nullptr; // after "tollmere-cli ", options in brackets when optional
    const char *heading = nullptr; // what the list of commands names it by
    const char *about = nullptr; // what it does (translated)
};

struct CommandWords {
    const char *name;
    Command command;
    UsageForm forms[2];
};

// The numbers an option takes, written once for the parser and the help.
struct NumberRange {
    double low = 0;
    double high = 0;
    bool whole = false; // whole numbers only
    bool any() const { return low < high; }
};

struct OptionWords {
    const char *shortName; // "d", or null
    const char *longName; // "device"
    const char *valueName; // "go|mobile", or null for a switch
    Commands commands; // the commands that take it with this meaning
    const char *about; // what it does (translated)
    const char *range = nullptr; // the values it takes (translated), or null
    const char *byDefault = nullptr; // what holds without it (translated), or null
    // The numbers it takes, shown as its range when range is null (in the
    // user's form: "0,5" in German).
    NumberRange numbers = {};
    // The number that holds without it: shown when byDefault is null, and
    // in place of %1 in byDefault.
    std::optional<double> numberByDefault = std::nullopt;
};

std::span<const CommandWords> CommandTable();
// An option may stand in the table more than once, with another meaning for
// other commands (--overwrite, --level).
std::span<const OptionWords> OptionTable();

// The commands' names, in the table's order: "patch", "patch and build",
// "patch, build and extract".
QString CommandNames(Commands commands);
QString NameOf(Command command);

// The option of that long name that takes a number.
const OptionWords &NumberOption(const char *longName);

// The options' names as the help shows them: "-d, --device go|mobile".
QString OptionNames(const OptionWords &option);
// What the option does, with its range and default.
QString OptionAbout(const OptionWords &option);

} // namespace tollmere::cli
