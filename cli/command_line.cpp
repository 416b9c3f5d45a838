#include "command_line.h"
#include "command_words.h"
#include "numbers.h"

#include <QCoreApplication>

#include <QCommandLineParser>

#include <bit>
#include <cmath>
#include <optional>
#include <type_traits>

namespace tollmere::cli {

namespace {

// What a command asks of its options beyond what each option says on its own;
// the text of what is wrong, or empty. A command's rules run twice: which
// options must be given, before their values are read, then what the values
// read must hold.
using CommandRules = QString (*)(const QCommandLineParser &parser, const CommandLine &commandLine);

QString needsDevice(const QCommandLineParser &parser, const CommandLine &commandLine);
QString playRules(const QCommandLineParser &parser, const CommandLine &commandLine);
QString voiceRules(const QCommandLineParser &parser, const CommandLine &commandLine);
QString patchRules(const QCommandLineParser &parser, const CommandLine &commandLine);
QString needsTo(const QCommandLineParser &parser, const CommandLine &commandLine);

struct CommandName {
    const char *name;
    Command command;
    const char *operand; // what the first positional argument names
    const char *second = nullptr; // what a second one names, for a command that takes two
    CommandRules required = nullptr; // the options it must be given
    CommandRules complete = nullptr; // what the values read must hold
};

constexpr CommandName CommandRulesTable[] = {
    {"info", Command::Info, "FILE"},
    {"patch", Command::Patch, "FILE", nullptr, needsDevice, patchRules},
    {"extract", Command::Extract, "FILE"},
    {"build", Command::Build, "FOLDER"},
    {"export", Command::Export, "FILE", "FOLDER", needsDevice},
    {"voice", Command::Voice, "FILE", nullptr, nullptr, voiceRules},
    {"play", Command::Play, "FILE", nullptr, playRules},
    {"speak", Command::Speak, "FOLDER"},
    {"record", Command::Record, "FOLDER", "NAME"},
    {"device", Command::Device, "MOUNT"},
    {"install", Command::Install, "FILE", nullptr, needsTo},
    {"backups", Command::Backups, "MOUNT"},
    {"restore", Command::Restore, "BACKUP"},
};

// The options of the commands as the parser takes them, and the commands
// that take each.
struct CommandOption {
    QCommandLineOption option;
    Commands commands;
};

QCommandLineOption parserOption(const OptionWords &words)
{
    QStringList names;
    if (words.shortName)
        names.append(QLatin1String(words.shortName));
    names.append(QLatin1String(words.longName));
    QCommandLineOption option(names, QCoreApplication::translate("CliHelp", words.about));
    if (words.valueName)
        option.setValueName(QLatin1String(words.valueName));
    return option;
}

// Each option once. An option whose meaning depends on the command (--level
// is patch's switch, and speak's and record's option with a value) is taken
// as `command` takes it; every option knows all the commands that take it.
std::vector<CommandOption> commandOptions(std::optional<Command> command = std::nullopt)
{
    std::vector<CommandOption> options;
    for (const OptionWords &words : OptionTable()) {
        const auto same
            = std::find_if(options.begin(), options.end(), [&](const CommandOption &known) {
                  return known.option.names().last() == QLatin1String(words.longName);
              });
        if (same == options.end()) {
            options.push_back({parserOption(words), words.commands});
            continue;
        }
        same->commands |= words.commands;
        if (command && (words.commands & Of(*command)))
            same->option = parserOption(words);
    }
    return options;
}

CommandLine commandOnly(Command command)
{
    CommandLine commandLine;
    commandLine.command = command;
    return commandLine;
}

ParsedCommandLine usageError(const QString &text)
{
    return {CommandLine{}, text};
}

QString longName(const QCommandLineOption &option)
{
    return QStringLiteral("--") + option.names().last();
}

// The parser's own complaint, in the words of the other usage errors.
QString parserError(const QCommandLineParser &parser, const QStringList &arguments,
                    const std::vector<CommandOption> &options)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        // Name the option as it was given: "--verbose", "-x".
        const QString name = parser.unknownOptionNames().first();
        for (const QString &argument : arguments) {
            if (argument.startsWith(QLatin1Char('-'))
                && argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1)
                        .section(QLatin1Char('='), 0, 0)
                    == name)
                return QCoreApplication::translate("Cli", "unknown option '%1'")
                    .arg(argument.section(QLatin1Char('='), 0, 0));
        }
        return QCoreApplication::translate("Cli", "unknown option '%1'").arg(name);
    }
    // An option that takes a value misses it only as the last argument (the
    // parser takes whatever follows as the value): "--device", "-d", "-yd".
    const QString last = arguments.size() > 1 ? arguments.last() : QString();
    const QString name = last.startsWith(QLatin1String("--")) ? last.mid(2)
        : last.startsWith(QLatin1Char('-'))                   ? last.right(1)
                                                              : QString();
    for (const CommandOption &known : options) {
        if (!name.isEmpty() && !known.option.valueName().isEmpty()
            && known.option.names().contains(name))
            return QCoreApplication::translate("Cli", "option '%1' needs a value")
                .arg(longName(known.option));
    }
    // Anything else in the parser's own words (and Qt's translation of them).
    return parser.errorText();
}

// An option's "NAME=PATH", split at its first '='.
struct Assignment {
    QString name;
    QString path;
    QString error; // when the value has no '=', or names no file
};

Assignment readAssignment(const QString &value, const QString &option, const QString &form)
{
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {
            {},
            {},
            QCoreApplication::translate("Cli", "%1 takes %2, not '%3'").arg(option, form, value)};
    Assignment assignment{value.left(equals), value.mid(equals + 1), {}};
    if (assignment.path.isEmpty())
        assignment.error = QCoreApplication::translate("Cli", "%1 %2= names no file")
                               .arg(option, assignment.name);
    return assignment;
}

// Reads "SLOT=PATH" into the command line; an error text when it does not fit.
QString takeSound(const QString &value, CommandLine &commandLine)
{
    const Assignment sound
        = readAssignment(value, QStringLiteral("--sound"), QStringLiteral("SLOT=PATH"));
    const int slot = SoundSlotFromText(sound.name);
    if (sound.error.isEmpty() && slot < 0)
        return QCoreApplication::translate(
                   "Cli", "no sound slot '%1': give 0 to 14 or a name from \"%2\" to \"%3\"")
            .arg(sound.name, QLatin1String(SoundSlotNames.front()),
                 QLatin1String(SoundSlotNames.back()));
    if (!sound.error.isEmpty())
        return sound.error;
    const QString &path = sound.path;
    QString &slotPath = commandLine.soundPaths[static_cast<size_t>(slot)];
    if (!slotPath.isEmpty())
        return QCoreApplication::translate("Cli", "sound slot %1 (%2) is given twice")
            .arg(slot)
            .arg(QLatin1String(SoundSlotNames[static_cast<size_t>(slot)]));
    slotPath = path;
    return {};
}

QString takeDevice(const QStringList &values, CommandLine &commandLine)
{
    if (values.size() > 1)
        return QCoreApplication::translate("Cli", "--device is given %1 times; give it once")
            .arg(values.size());
    const QString &value = values.first();
    if (value.compare(QLatin1String("go"), Qt::CaseInsensitive) == 0)
        commandLine.device = DeviceType::Go;
    else if (value.compare(QLatin1String("mobile"), Qt::CaseInsensitive) == 0)
        commandLine.device = DeviceType::Mobile;
    else
        return QCoreApplication::translate("Cli", "--device takes go or mobile, not '%1'")
            .arg(value);
    return {};
}

// The command's FILE or FOLDER (export: FILE and FOLDER); an error text when
// one is missing or there are more.
QString takeOperand(const QStringList &positional, const CommandName &command,
                    CommandLine &commandLine)
{
    const QString operand = QLatin1String(command.operand);
    const QString second = QLatin1String(command.second);
    const qsizetype wanted = command.second ? 3 : 2;
    // device [MOUNT...] and backups [MOUNT]: the MOUNTs may be left out.
    if (command.command == Command::Device) {
        commandLine.mounts = positional.mid(1);
        return {};
    }
    if (command.command == Command::Backups) {
        if (positional.size() > 2)
            return QCoreApplication::translate("Cli", "%1 takes one %2; '%3' is one too many")
                .arg(positional.first(), operand, positional[2]);
        commandLine.path = positional.value(1);
        return {};
    }
    for (qsizetype k = 1; k < wanted; ++k) {
        if (positional.size() <= k || positional[k].isEmpty())
            //: %1 is a command, %2 (and %3) what it works on: FILE, FOLDER; those stay as they are.
            return command.second ? QCoreApplication::translate("Cli", "%1 needs a %2 and a %3")
                                        .arg(positional.first(), operand, second)
                                  : QCoreApplication::translate("Cli", "%1 needs a %2")
                                        .arg(positional.first(), operand);
    }
    // speak FOLDER NAME...: only the samples named.
    if (command.command == Command::Speak) {
        commandLine.path = positional[1];
        for (qsizetype k = 2; k < positional.size(); ++k) {
            const int sample = VoiceSampleFromText(positional[k]);
            if (sample < 0)
                return QCoreApplication::translate("Cli", "'%1' is not the name of a voice sample")
                    .arg(positional[k]);
            commandLine.samples.push_back(sample);
        }
        return {};
    }
    if (positional.size() > wanted)
        //: %1 is a command, %2 (and %3) what it works on: FILE, FOLDER; those stay as they are.
        return command.second
            ? QCoreApplication::translate("Cli", "%1 takes a %2 and a %3; '%4' is one too many")
                  .arg(positional.first(), operand, second, positional[wanted])
            : QCoreApplication::translate("Cli", "%1 takes one %2; '%3' is one too many")
                  .arg(positional.first(), operand, positional[wanted]);
    commandLine.path = positional[1];
    if (command.command == Command::Record) {
        commandLine.sample = VoiceSampleFromText(positional[2]);
        if (commandLine.sample < 0)
            return QCoreApplication::translate("Cli", "'%1' is not the name of a voice sample")
                .arg(positional[2]);
    } else if (command.second) {
        commandLine.folder = positional[2];
    }
    return {};
}

// The names of the voice samples, for a usage error.
QString sampleNameList()
{
    QStringList names;
    for (const char *name : VoiceSampleNames)
        names.append(QString::fromLatin1(name).chopped(4));
    return names.join(QStringLiteral(", "));
}

// Reads "NAME=PATH" into the command line; an error text when it does not fit.
QString takeReplacement(const QString &value, CommandLine &commandLine)
{
    const Assignment replacement
        = readAssignment(value, QStringLiteral("--replace"), QStringLiteral("NAME=PATH"));
    const int sample = VoiceSampleFromText(replacement.name);
    if (replacement.error.isEmpty() && sample < 0)
        return QCoreApplication::translate("Cli", "no voice sample '%1'; the samples are: %2")
            .arg(replacement.name, sampleNameList());
    if (!replacement.error.isEmpty())
        return replacement.error;
    const QString &path = replacement.path;
    if (commandLine.replacements.count(sample))
        return QCoreApplication::translate("Cli", "voice sample %1 is given twice")
            .arg(QLatin1String(VoiceSampleNames[static_cast<size_t>(sample)]));
    commandLine.replacements[sample] = path;
    return {};
}

// The one value of an option that takes a number, in the range the option
// table gives it; an error text when it is given more than once, is no
// number or lies outside the range.
template <class Number>
QString takeNumber(const QCommandLineParser &parser, const char *longName, Number &value)
{
    const QString option = QLatin1String(longName);
    const QStringList values = parser.values(option);
    if (values.isEmpty())
        return {};
    if (values.size() > 1)
        return QCoreApplication::translate("Cli", "--%1 is given %2 times; give it once")
            .arg(option)
            .arg(values.size());
    const NumberRange range = NumberOption(longName).numbers;
    const std::optional<double> number = audio::ReadDecimal(values.first());
    if (!number || *number < range.low || *number > range.high
        || (range.whole && *number != std::trunc(*number)))
        return QCoreApplication::translate("Cli", "--%1 takes a number from %2 to %3, not '%4'")
            .arg(option, audio::ShortestDecimalText(range.low),
                 audio::ShortestDecimalText(range.high), values.first());
    value = static_cast<Number>(*number);
    return {};
}

} // namespace

int VoiceSampleFromText(const QString &text)
{
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const QString name = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]);
        if (text.compare(name, Qt::CaseInsensitive) == 0
            || text.compare(name.chopped(4), Qt::CaseInsensitive) == 0)
            return sample;
    }
    return -1;
}

int SoundSlotFromText(const QString &text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number >= 0 && number < SoundSlotCount && text == QString::number(number) ? number
                                                                                         : -1;
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        if (text.compare(QLatin1String(SoundSlotNames[static_cast<size_t>(slot)]),
                         Qt::CaseInsensitive)
            == 0)
            return slot;
    }
    return -1;
}

namespace {

const CommandName *findCommand(const QString &name)
{
    for (const CommandName &known : CommandRulesTable) {
        if (name == QLatin1String(known.name))
            return &known;
    }
    return nullptr;
}

QString commandNameOf(Command command)
{
    for (const CommandName &known : CommandRulesTable) {
        if (known.command == command)
            return QLatin1String(known.name);
    }
    return {};
}

QString needsDevice(const QCommandLineParser &parser, const CommandLine &commandLine)
{
    if (parser.isSet(QStringLiteral("device")))
        return {};
    return QCoreApplication::translate("Cli", "%1 needs --device go or --device mobile")
        .arg(commandLine.command == Command::Play ? QStringLiteral("play --slot")
                                                  : commandNameOf(commandLine.command));
}

// A slot's sound needs its device; a device alone names no sound.
QString playRules(const QCommandLineParser &parser, const CommandLine &commandLine)
{
    if (parser.isSet(QStringLiteral("sentences")) && parser.isSet(QStringLiteral("slot")))
        return QCoreApplication::translate(
            "Cli",
            "play --sentences plays a voice, not a slot's sound; give one of "
            "them");
    if (parser.isSet(QStringLiteral("slot")))
        return needsDevice(parser, commandLine);
    if (parser.isSet(QStringLiteral("device")))
        return QCoreApplication::translate(
            "Cli", "play --device needs --slot SLOT: the sound of which slot?");
    return {};
}

QString voiceRules(const QCommandLineParser &, const CommandLine &commandLine)
{
    if (commandLine.replacements.empty())
        return QCoreApplication::translate("Cli", "voice needs at least one --replace NAME=PATH");
    return {};
}

// install puts FILE in place of a file on the device: --to names it.
QString needsTo(const QCommandLineParser &parser, const CommandLine &)
{
    if (parser.values(QStringLiteral("to")).isEmpty())
        return QCoreApplication::translate(
            "Cli", "install needs --to DEVICE_FILE: the device's file that FILE replaces");
    return {};
}

// A copy with no sound replaced would be the file itself again.
QString patchRules(const QCommandLineParser &, const CommandLine &commandLine)
{
    const bool anySound = std::any_of(commandLine.soundPaths.begin(), commandLine.soundPaths.end(),
                                      [](const QString &path) { return !path.isEmpty(); });
    if (!anySound)
        return QCoreApplication::translate(
            "Cli", "patch needs at least one --sound SLOT=PATH: no sound was given");
    return {};
}

// An option given to a command that does not take it.
QString checkOptionsBelong(const QCommandLineParser &parser,
                           const std::vector<CommandOption> &options, Command command)
{
    for (const CommandOption &known : options) {
        if (!parser.isSet(known.option) || (known.commands & Of(command)))
            continue;
        //: %1 is an option, %2 the name of a command.
        return std::popcount(known.commands) == 1
            ? QCoreApplication::translate("Cli", "option '%1' belongs to the %2 command")
                  .arg(longName(known.option), CommandNames(known.commands))
            //: %1 is an option, %2 a list of commands: "patch, build and voice".
            : QCoreApplication::translate("Cli", "option '%1' belongs to the %2 commands")
                  .arg(longName(known.option), CommandNames(known.commands));
    }
    return {};
}

// The one value of an option that may be given once; nothing when not given.
QString takeOnce(const QCommandLineParser &parser, const QString &option, QString &value)
{
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        return QCoreApplication::translate("Cli", "--%1 is given %2 times; give it once")
            .arg(option)
            .arg(values.size());
    if (!values.isEmpty())
        value = values.first();
    return {};
}

QString takeSlot(const QCommandLineParser &parser, CommandLine &commandLine)
{
    QString value;
    QString error = takeOnce(parser, QStringLiteral("slot"), value);
    if (!error.isEmpty() || !parser.isSet(QStringLiteral("slot")))
        return error;
    commandLine.slot = SoundSlotFromText(value);
    if (commandLine.slot < 0)
        return QCoreApplication::translate(
                   "Cli", "no sound slot '%1': give 0 to 14 or a name from \"%2\" to \"%3\"")
            .arg(value, QLatin1String(SoundSlotNames.front()),
                 QLatin1String(SoundSlotNames.back()));
    return {};
}

QString takeOutput(const QCommandLineParser &parser, CommandLine &commandLine)
{
    QString error = takeOnce(parser, QStringLiteral("output"), commandLine.output);
    if (error.isEmpty() && parser.isSet(QStringLiteral("output")) && commandLine.output.isEmpty())
        error = QCoreApplication::translate("Cli", "--output names no file");
    return error;
}

// The values of the options, each read and checked on its own; the first
// thing wrong stops it.
QString takeOptionValues(const QCommandLineParser &parser, CommandLine &commandLine)
{
    const std::function<QString()> steps[] = {
        [&] { return takeSlot(parser, commandLine); },
        [&] {
            return parser.isSet(QStringLiteral("device"))
                ? takeDevice(parser.values(QStringLiteral("device")), commandLine)
                : QString();
        },
        [&] {
            for (const QString &value : parser.values(QStringLiteral("sound"))) {
                if (const QString error = takeSound(value, commandLine); !error.isEmpty())
                    return error;
            }
            return QString();
        },
        [&] {
            for (const QString &value : parser.values(QStringLiteral("replace"))) {
                if (const QString error = takeReplacement(value, commandLine); !error.isEmpty())
                    return error;
            }
            return QString();
        },
        [&] { return takeOutput(parser, commandLine); },
        [&] {
            QString error = takeOnce(parser, QStringLiteral("to"), commandLine.to);
            if (error.isEmpty() && parser.isSet(QStringLiteral("to")) && commandLine.to.isEmpty())
                error = QCoreApplication::translate("Cli", "--to names no file");
            return error;
        },
        [&] {
            QString error = takeOnce(parser, QStringLiteral("into"), commandLine.into);
            if (error.isEmpty() && parser.isSet(QStringLiteral("into"))
                && commandLine.into.isEmpty())
                error = QCoreApplication::translate("Cli", "--into names no folder");
            return error;
        },
        [&] { return takeNumber(parser, "rate", commandLine.wordsPerMinute); },
        [&] { return takeNumber(parser, "pitch", commandLine.pitch); },
        [&] { return takeNumber(parser, "seconds", commandLine.seconds); },
        [&] {
            const QString error
                = takeOnce(parser, QStringLiteral("language"), commandLine.language);
            commandLine.language = commandLine.language.trimmed();
            return error;
        },
        [&] {
            // patch's --level is a switch; speak's and record's take a value.
            if (!parser.isSet(QStringLiteral("level"))
                || parser.values(QStringLiteral("level")).isEmpty())
                return QString();
            double lufs = 0;
            const QString error = takeNumber(parser, "level", lufs);
            if (error.isEmpty())
                commandLine.targetLufs = lufs;
            return error;
        },
        [&] {
            QString error = takeOnce(parser, QStringLiteral("input"), commandLine.input);
            if (error.isEmpty() && parser.isSet(QStringLiteral("input"))
                && commandLine.input.isEmpty())
                error = QCoreApplication::translate("Cli", "--input names no input");
            if (error.isEmpty() && parser.isSet(QStringLiteral("input"))
                && parser.isSet(QStringLiteral("from")))
                error = QCoreApplication::translate(
                    "Cli",
                    "--input and --from cannot be given together: the take "
                    "is recorded or made from a file");
            return error;
        },
        [&] {
            QString error = takeOnce(parser, QStringLiteral("from"), commandLine.from);
            if (error.isEmpty() && parser.isSet(QStringLiteral("from"))
                && commandLine.from.isEmpty())
                error = QCoreApplication::translate("Cli", "--from names no file");
            return error;
        },
    };
    for (const auto &step : steps) {
        if (QString error = step(); !error.isEmpty())
            return error;
    }
    commandLine.build = parser.isSet(QStringLiteral("build"));
    commandLine.consents.yes = parser.isSet(QStringLiteral("yes"));
    commandLine.consents.convert = parser.isSet(QStringLiteral("convert"));
    commandLine.consents.asIs = parser.isSet(QStringLiteral("as-is"));
    commandLine.consents.overwrite = parser.isSet(QStringLiteral("overwrite"));
    commandLine.consents.cut = parser.isSet(QStringLiteral("cut"));
    commandLine.consents.inPlace = parser.isSet(QStringLiteral("in-place"));
    commandLine.keepLevel = parser.isSet(QStringLiteral("keep-level"));
    commandLine.quiet = parser.isSet(QStringLiteral("quiet"));
    commandLine.json = parser.isSet(QStringLiteral("json"));
    commandLine.level = parser.isSet(QStringLiteral("level"));
    commandLine.reduceNoise = !parser.isSet(QStringLiteral("no-noise-reduction"));
    commandLine.changed = parser.isSet(QStringLiteral("changed"));
    commandLine.sentences = parser.isSet(QStringLiteral("sentences"));
    if (commandLine.changed && !commandLine.samples.empty())
        return QCoreApplication::translate("Cli", "give the samples' NAMEs or --changed, not both");
    return {};
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption manual(QStringLiteral("man"));
    manual.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(manual);
    // --level is patch's switch, and speak's and record's option with a
    // value: the first argument that names a command says which it is.
    std::optional<Command> named;
    for (qsizetype k = 1; k < arguments.size() && !named; ++k) {
        if (const CommandName *command = findCommand(arguments[k]))
            named = command->command;
    }
    const std::vector<CommandOption> options = commandOptions(named);
    for (const CommandOption &known : options)
        parser.addOption(known.option);

    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        // "tollmere-cli COMMAND --help": that command's help only.
        CommandLine helpLine = commandOnly(Command::Help);
        const QStringList positional = parser.positionalArguments();
        if (!positional.isEmpty()) {
            const CommandName *command = findCommand(positional.first());
            if (!command)
                return usageError(QCoreApplication::translate("Cli", "unknown command '%1'")
                                      .arg(positional.first()));
            helpLine.helpFor = command->command;
        }
        return {helpLine, {}};
    }
    if (parser.isSet(version))
        return {commandOnly(Command::Version), {}};
    if (parser.isSet(manual))
        return {commandOnly(Command::Manual), {}};
    if (!parsed)
        return usageError(parserError(parser, arguments, options));

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QCoreApplication::translate("Cli", "no command given"));
    const CommandName *command = findCommand(positional.first());
    if (!command)
        return usageError(
            QCoreApplication::translate("Cli", "unknown command '%1'").arg(positional.first()));

    CommandLine commandLine;
    commandLine.command = command->command;
    // record --list-inputs lists and records nothing: it takes no FOLDER or NAME.
    commandLine.listInputs
        = command->command == Command::Record && parser.isSet(QStringLiteral("list-inputs"));
    QString error;
    if (!commandLine.listInputs)
        error = takeOperand(positional, *command, commandLine);
    else if (positional.size() > 1)
        error = QCoreApplication::translate(
                    "Cli", "record --list-inputs takes no FOLDER or NAME; '%1' is one too many")
                    .arg(positional[1]);
    if (error.isEmpty())
        error = checkOptionsBelong(parser, options, command->command);
    if (error.isEmpty() && command->required)
        error = command->required(parser, commandLine);
    if (error.isEmpty())
        error = takeOptionValues(parser, commandLine);
    if (error.isEmpty() && command->complete)
        error = command->complete(parser, commandLine);
    if (!error.isEmpty())
        return usageError(error);
    return {commandLine, {}};
}

} // namespace tollmere::cli
