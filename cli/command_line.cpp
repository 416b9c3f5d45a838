#include "command_line.h"

#include <QCommandLineParser>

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

struct CommandName {
    const char *name;
    Command command;
    const char *operand; // what the first positional argument names
    const char *second = nullptr; // what a second one names, for a command that takes two
    CommandRules required = nullptr; // the options it must be given
    CommandRules complete = nullptr; // what the values read must hold
};

constexpr CommandName Commands[] = {
    {"info", Command::Info, "FILE"},
    {"patch", Command::Patch, "FILE", nullptr, needsDevice, patchRules},
    {"extract", Command::Extract, "FILE"},
    {"build", Command::Build, "FOLDER"},
    {"export", Command::Export, "FILE", "FOLDER", needsDevice},
    {"voice", Command::Voice, "FILE", nullptr, nullptr, voiceRules},
    {"play", Command::Play, "FILE", nullptr, playRules},
    {"speak", Command::Speak, "FOLDER"},
    {"record", Command::Record, "FOLDER", "NAME"},
};

// The options of the commands, and the commands that take each.
struct CommandOption {
    QCommandLineOption option;
    std::vector<Command> commands;
};

std::vector<CommandOption> commandOptions()
{
    return {
        {QCommandLineOption({QStringLiteral("d"), QStringLiteral("device")},
                            QStringLiteral("the device the file is for"),
                            QStringLiteral("go|mobile")),
         {Command::Patch, Command::Export, Command::Play}},
        {QCommandLineOption(QStringLiteral("slot"), QStringLiteral("the slot whose sound to play"),
                            QStringLiteral("SLOT")),
         {Command::Play}},
        {QCommandLineOption({QStringLiteral("s"), QStringLiteral("sound")},
                            QStringLiteral("a sound for a slot"), QStringLiteral("SLOT=PATH")),
         {Command::Patch}},
        {QCommandLineOption({QStringLiteral("y"), QStringLiteral("yes")},
                            QStringLiteral("go on with an unknown module count")),
         {Command::Patch}},
        {QCommandLineOption(QStringLiteral("convert"), QStringLiteral("convert what needs it")),
         {Command::Patch, Command::Build, Command::Voice}},
        {QCommandLineOption({QStringLiteral("q"), QStringLiteral("quiet")},
                            QStringLiteral("leave out the progress lines")),
         {Command::Extract, Command::Build, Command::Voice}},
        {QCommandLineOption(QStringLiteral("keep-level"),
                            QStringLiteral("convert without levelling")),
         {Command::Patch, Command::Build, Command::Voice}},
        {QCommandLineOption(
             QStringLiteral("cut"),
             QStringLiteral("cut a sound that fits at no setting to the part that fits")),
         {Command::Patch}},
        {QCommandLineOption(QStringLiteral("level"),
                            QStringLiteral("level the chosen sounds even when ready")),
         {Command::Patch}},
        {QCommandLineOption(QStringLiteral("level"),
                            QStringLiteral("the loudness of the new samples, -40 to -5"),
                            QStringLiteral("LUFS")),
         {Command::Speak, Command::Record}},
        {QCommandLineOption(
             QStringLiteral("as-is"),
             QStringLiteral("take files that are not sounds, and empty files, as they are")),
         {Command::Patch, Command::Build, Command::Extract, Command::Voice}},
        {QCommandLineOption(QStringLiteral("overwrite"),
                            QStringLiteral("replace files of other contents")),
         {Command::Extract, Command::Export, Command::Speak, Command::Record}},
        {QCommandLineOption(QStringLiteral("language"),
                            QStringLiteral("the language the voice speaks"),
                            QStringLiteral("LANG")),
         {Command::Speak}},
        {QCommandLineOption(QStringLiteral("rate"), QStringLiteral("words a minute"),
                            QStringLiteral("WPM")),
         {Command::Speak}},
        {QCommandLineOption(QStringLiteral("pitch"), QStringLiteral("the pitch of the voice"),
                            QStringLiteral("N")),
         {Command::Speak}},
        {QCommandLineOption(QStringLiteral("build"),
                            QStringLiteral("build the voice from the samples afterwards")),
         {Command::Speak}},
        {QCommandLineOption(QStringLiteral("sentences"),
                            QStringLiteral("play a voice or voice folder as a short route")),
         {Command::Play}},
        {QCommandLineOption(QStringLiteral("changed"),
                            QStringLiteral("speak again the samples whose phrase has changed")),
         {Command::Speak}},
        {QCommandLineOption(QStringLiteral("seconds"),
                            QStringLiteral("the longest the recording may last"),
                            QStringLiteral("N")),
         {Command::Record}},
        {QCommandLineOption(QStringLiteral("from"),
                            QStringLiteral("make the take from a sound file"),
                            QStringLiteral("FILE")),
         {Command::Record}},
        {QCommandLineOption(QStringLiteral("input"),
                            QStringLiteral("the sound input to record from"),
                            QStringLiteral("NAME")),
         {Command::Record}},
        {QCommandLineOption(QStringLiteral("list-inputs"),
                            QStringLiteral("list the sound inputs, the default marked")),
         {Command::Record}},
        {QCommandLineOption(QStringLiteral("no-noise-reduction"),
                            QStringLiteral("keep the noise under the take as it is")),
         {Command::Record}},
        {QCommandLineOption(QStringLiteral("replace"), QStringLiteral("a new sound for a sample"),
                            QStringLiteral("NAME=PATH")),
         {Command::Voice}},
        {QCommandLineOption(QStringLiteral("into"),
                            QStringLiteral("the folder to write the samples into"),
                            QStringLiteral("FOLDER")),
         {Command::Extract}},
        {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                            QStringLiteral("the voice to write"), QStringLiteral("PATH")),
         {Command::Voice}},
    };
}

// "patch", "patch and build", "patch, build and extract".
QString commandNames(const std::vector<Command> &commands)
{
    QStringList names;
    for (Command command : commands) {
        for (const CommandName &known : Commands) {
            if (known.command == command)
                names.append(QLatin1String(known.name));
        }
    }
    const QString last = names.takeLast();
    return names.isEmpty() ? last
                           : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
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
QString parserError(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        // Name the option as it was given: "--verbose", "-x".
        const QString name = parser.unknownOptionNames().first();
        for (const QString &argument : arguments) {
            if (argument.startsWith(QLatin1Char('-'))
                && argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1)
                        .section(QLatin1Char('='), 0, 0)
                    == name)
                return QStringLiteral("unknown option '%1'")
                    .arg(argument.section(QLatin1Char('='), 0, 0));
        }
        return QStringLiteral("unknown option '%1'").arg(name);
    }
    const QString text = parser.errorText();
    const QString missing = QStringLiteral("Missing value after '");
    if (text.startsWith(missing)) {
        QString name = text.mid(missing.size()).section(QLatin1Char('\''), 0, 0);
        for (const CommandOption &known : commandOptions()) {
            if (known.option.names().contains(
                    name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1)))
                name = longName(known.option);
        }
        return QStringLiteral("option '%1' needs a value").arg(name);
    }
    return text;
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
        return {{}, {}, QStringLiteral("%1 takes %2, not '%3'").arg(option, form, value)};
    Assignment assignment{value.left(equals), value.mid(equals + 1), {}};
    if (assignment.path.isEmpty())
        assignment.error = QStringLiteral("%1 %2= names no file").arg(option, assignment.name);
    return assignment;
}

// Reads "SLOT=PATH" into the command line; an error text when it does not fit.
QString takeSound(const QString &value, CommandLine &commandLine)
{
    const Assignment sound
        = readAssignment(value, QStringLiteral("--sound"), QStringLiteral("SLOT=PATH"));
    const int slot = SoundSlotFromText(sound.name);
    if (sound.error.isEmpty() && slot < 0)
        return QStringLiteral("no sound slot '%1': give 0 to 14 or a name from \"%2\" to \"%3\"")
            .arg(sound.name, QLatin1String(SoundSlotNames.front()),
                 QLatin1String(SoundSlotNames.back()));
    if (!sound.error.isEmpty())
        return sound.error;
    const QString &path = sound.path;
    QString &slotPath = commandLine.soundPaths[static_cast<size_t>(slot)];
    if (!slotPath.isEmpty())
        return QStringLiteral("sound slot %1 (%2) is given twice")
            .arg(slot)
            .arg(QLatin1String(SoundSlotNames[static_cast<size_t>(slot)]));
    slotPath = path;
    return {};
}

QString takeDevice(const QStringList &values, CommandLine &commandLine)
{
    if (values.size() > 1)
        return QStringLiteral("--device is given %1 times; give it once").arg(values.size());
    const QString &value = values.first();
    if (value.compare(QLatin1String("go"), Qt::CaseInsensitive) == 0)
        commandLine.device = DeviceType::Go;
    else if (value.compare(QLatin1String("mobile"), Qt::CaseInsensitive) == 0)
        commandLine.device = DeviceType::Mobile;
    else
        return QStringLiteral("--device takes go or mobile, not '%1'").arg(value);
    return {};
}

// The command's FILE or FOLDER (export: FILE and FOLDER); an error text when
// one is missing or there are more.
QString takeOperand(const QStringList &positional, const CommandName &command,
                    CommandLine &commandLine)
{
    const QString what = command.second
        ? QStringLiteral("a %1 and a %2")
              .arg(QLatin1String(command.operand), QLatin1String(command.second))
        : QStringLiteral("a ") + QLatin1String(command.operand);
    const qsizetype wanted = command.second ? 3 : 2;
    for (qsizetype k = 1; k < wanted; ++k) {
        if (positional.size() <= k || positional[k].isEmpty())
            return QStringLiteral("%1 needs %2").arg(positional.first(), what);
    }
    // speak FOLDER NAME...: only the samples named.
    if (command.command == Command::Speak) {
        commandLine.path = positional[1];
        for (qsizetype k = 2; k < positional.size(); ++k) {
            const int sample = VoiceSampleFromText(positional[k]);
            if (sample < 0)
                return QStringLiteral("'%1' is not the name of a voice sample").arg(positional[k]);
            commandLine.samples.push_back(sample);
        }
        return {};
    }
    if (positional.size() > wanted)
        return QStringLiteral("%1 takes %2; '%3' is one too many")
            .arg(positional.first(),
                 command.second ? what : QStringLiteral("one ") + QLatin1String(command.operand),
                 positional[wanted]);
    commandLine.path = positional[1];
    if (command.command == Command::Record) {
        commandLine.sample = VoiceSampleFromText(positional[2]);
        if (commandLine.sample < 0)
            return QStringLiteral("'%1' is not the name of a voice sample").arg(positional[2]);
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
        return QStringLiteral("no voice sample '%1'; the samples are: %2")
            .arg(replacement.name, sampleNameList());
    if (!replacement.error.isEmpty())
        return replacement.error;
    const QString &path = replacement.path;
    if (commandLine.replacements.count(sample))
        return QStringLiteral("voice sample %1 is given twice")
            .arg(QLatin1String(VoiceSampleNames[static_cast<size_t>(sample)]));
    commandLine.replacements[sample] = path;
    return {};
}

// The one value of an option that takes a number in a range; an error text
// when it is given more than once, is no number or lies outside the range.
template <class Number>
QString takeNumber(const QCommandLineParser &parser, const QString &option, Number low, Number high,
                   Number &value)
{
    const QStringList values = parser.values(option);
    if (values.isEmpty())
        return {};
    if (values.size() > 1)
        return QStringLiteral("--%1 is given %2 times; give it once")
            .arg(option)
            .arg(values.size());
    bool isNumber = false;
    double number = values.first().toDouble(&isNumber);
    if constexpr (std::is_integral_v<Number>) {
        const int whole = values.first().toInt(&isNumber);
        number = whole;
    }
    if (!isNumber || !std::isfinite(number) || number < double(low) || number > double(high))
        return QStringLiteral("--%1 takes a number from %2 to %3, not '%4'")
            .arg(option)
            .arg(low)
            .arg(high)
            .arg(values.first());
    value = static_cast<Number>(number);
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
    for (const CommandName &known : Commands) {
        if (name == QLatin1String(known.name))
            return &known;
    }
    return nullptr;
}

QString commandNameOf(Command command)
{
    for (const CommandName &known : Commands) {
        if (known.command == command)
            return QLatin1String(known.name);
    }
    return {};
}

QString needsDevice(const QCommandLineParser &parser, const CommandLine &commandLine)
{
    if (parser.isSet(QStringLiteral("device")))
        return {};
    return QStringLiteral("%1 needs --device go or --device mobile")
        .arg(commandLine.command == Command::Play ? QStringLiteral("play --slot")
                                                  : commandNameOf(commandLine.command));
}

// A slot's sound needs its device; a device alone names no sound.
QString playRules(const QCommandLineParser &parser, const CommandLine &commandLine)
{
    if (parser.isSet(QStringLiteral("sentences")) && parser.isSet(QStringLiteral("slot")))
        return QStringLiteral("play --sentences plays a voice, not a slot's sound; give one of "
                              "them");
    if (parser.isSet(QStringLiteral("slot")))
        return needsDevice(parser, commandLine);
    if (parser.isSet(QStringLiteral("device")))
        return QStringLiteral("play --device needs --slot SLOT: the sound of which slot?");
    return {};
}

QString voiceRules(const QCommandLineParser &, const CommandLine &commandLine)
{
    if (commandLine.replacements.empty())
        return QStringLiteral("voice needs at least one --replace NAME=PATH");
    return {};
}

// A copy with no sound replaced would be the file itself again.
QString patchRules(const QCommandLineParser &, const CommandLine &commandLine)
{
    const bool anySound = std::any_of(commandLine.soundPaths.begin(), commandLine.soundPaths.end(),
                                      [](const QString &path) { return !path.isEmpty(); });
    if (!anySound)
        return QStringLiteral("patch needs at least one --sound SLOT=PATH: no sound was given");
    return {};
}

// An option given to a command that does not take it.
QString checkOptionsBelong(const QCommandLineParser &parser,
                           const std::vector<CommandOption> &options, Command command)
{
    for (const CommandOption &known : options) {
        if (!parser.isSet(known.option)
            || std::find(known.commands.begin(), known.commands.end(), command)
                != known.commands.end())
            continue;
        return QStringLiteral("option '%1' belongs to the %2 %3")
            .arg(longName(known.option), commandNames(known.commands),
                 known.commands.size() == 1 ? QStringLiteral("command")
                                            : QStringLiteral("commands"));
    }
    return {};
}

// The one value of an option that may be given once; nothing when not given.
QString takeOnce(const QCommandLineParser &parser, const QString &option, QString &value)
{
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        return QStringLiteral("--%1 is given %2 times; give it once")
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
        return QStringLiteral("no sound slot '%1': give 0 to 14 or a name from \"%2\" to \"%3\"")
            .arg(value, QLatin1String(SoundSlotNames.front()),
                 QLatin1String(SoundSlotNames.back()));
    return {};
}

QString takeOutput(const QCommandLineParser &parser, CommandLine &commandLine)
{
    QString error = takeOnce(parser, QStringLiteral("output"), commandLine.output);
    if (error.isEmpty() && parser.isSet(QStringLiteral("output")) && commandLine.output.isEmpty())
        error = QStringLiteral("--output names no file");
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
            QString error = takeOnce(parser, QStringLiteral("into"), commandLine.into);
            if (error.isEmpty() && parser.isSet(QStringLiteral("into"))
                && commandLine.into.isEmpty())
                error = QStringLiteral("--into names no folder");
            return error;
        },
        [&] {
            return takeNumber(parser, QStringLiteral("rate"), 80, 450, commandLine.wordsPerMinute);
        },
        [&] { return takeNumber(parser, QStringLiteral("pitch"), 0, 100, commandLine.pitch); },
        [&] {
            return takeNumber(parser, QStringLiteral("seconds"), 0.5, 600.0, commandLine.seconds);
        },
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
            const QString error = takeNumber(parser, QStringLiteral("level"), -40.0, -5.0, lufs);
            if (error.isEmpty())
                commandLine.targetLufs = lufs;
            return error;
        },
        [&] {
            QString error = takeOnce(parser, QStringLiteral("input"), commandLine.input);
            if (error.isEmpty() && parser.isSet(QStringLiteral("input"))
                && commandLine.input.isEmpty())
                error = QStringLiteral("--input names no input");
            if (error.isEmpty() && parser.isSet(QStringLiteral("input"))
                && parser.isSet(QStringLiteral("from")))
                error = QStringLiteral("--input and --from cannot be given together: the take "
                                       "is recorded or made from a file");
            return error;
        },
        [&] {
            QString error = takeOnce(parser, QStringLiteral("from"), commandLine.from);
            if (error.isEmpty() && parser.isSet(QStringLiteral("from"))
                && commandLine.from.isEmpty())
                error = QStringLiteral("--from names no file");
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
    commandLine.keepLevel = parser.isSet(QStringLiteral("keep-level"));
    commandLine.quiet = parser.isSet(QStringLiteral("quiet"));
    commandLine.level = parser.isSet(QStringLiteral("level"));
    commandLine.reduceNoise = !parser.isSet(QStringLiteral("no-noise-reduction"));
    commandLine.changed = parser.isSet(QStringLiteral("changed"));
    commandLine.sentences = parser.isSet(QStringLiteral("sentences"));
    if (commandLine.changed && !commandLine.samples.empty())
        return QStringLiteral("give the samples' NAMEs or --changed, not both");
    return {};
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // --level is patch's switch, and speak's and record's option with a
    // value: the first argument that names a command says which it is.
    bool levelTakesValue = false;
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        if (const CommandName *named = findCommand(arguments[k])) {
            levelTakesValue = named->command == Command::Speak || named->command == Command::Record;
            break;
        }
    }
    std::vector<CommandOption> options;
    for (CommandOption &known : commandOptions()) {
        if (known.option.names().contains(QStringLiteral("level"))
            && known.option.valueName().isEmpty() == levelTakesValue)
            continue;
        parser.addOption(known.option);
        options.push_back(std::move(known));
    }

    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        // "tollmere-cli COMMAND --help": that command's help only.
        CommandLine helpLine = commandOnly(Command::Help);
        const QStringList positional = parser.positionalArguments();
        if (!positional.isEmpty()) {
            const CommandName *command = findCommand(positional.first());
            if (!command)
                return usageError(QStringLiteral("unknown command '%1'").arg(positional.first()));
            helpLine.helpFor = command->command;
        }
        return {helpLine, {}};
    }
    if (parser.isSet(version))
        return {commandOnly(Command::Version), {}};
    if (!parsed)
        return usageError(parserError(parser, arguments));

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const CommandName *command = findCommand(positional.first());
    if (!command)
        return usageError(QStringLiteral("unknown command '%1'").arg(positional.first()));

    CommandLine commandLine;
    commandLine.command = command->command;
    // record --list-inputs lists and records nothing: it takes no FOLDER or NAME.
    commandLine.listInputs
        = command->command == Command::Record && parser.isSet(QStringLiteral("list-inputs"));
    QString error;
    if (!commandLine.listInputs)
        error = takeOperand(positional, *command, commandLine);
    else if (positional.size() > 1)
        error = QStringLiteral("record --list-inputs takes no FOLDER or NAME; '%1' is one too many")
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

QString CommandHelpText(Command command)
{
    const QString name = commandNameOf(command);
    const QStringList lines = HelpText().split(QLatin1Char('\n'));
    QStringList usage;
    QStringList about;
    bool inUsage = false;
    bool inAbout = false;
    for (const QString &line : lines) {
        // The usage lines: the command's own, and the lines that go on with it.
        const QString usageStart = QStringLiteral("tollmere-cli ") + name + QLatin1Char(' ');
        if (line.startsWith(QLatin1String("Usage: ")) || line.startsWith(QLatin1String("       t")))
            inUsage = line.mid(7).startsWith(usageStart);
        else if (!line.startsWith(QLatin1String("                          ")))
            inUsage = false;
        if (inUsage)
            usage.append(QStringLiteral("       ") + line.mid(7).trimmed());
        // The command's paragraph under "Commands:".
        if (line.size() > 2 && line.startsWith(QLatin1String("  ")) && line.at(2).isLower())
            inAbout = line.mid(2).startsWith(name + QLatin1Char(' '));
        else if (!line.startsWith(QLatin1String("                  ")))
            inAbout = false;
        if (inAbout)
            about.append(line);
    }
    if (!usage.isEmpty())
        usage.first().replace(0, 7, QStringLiteral("Usage: "));
    QString text = usage.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
        + about.join(QLatin1Char('\n')) + QLatin1Char('\n');
    QStringList options;
    for (const CommandOption &known : commandOptions()) {
        if (std::find(known.commands.begin(), known.commands.end(), command)
            == known.commands.end())
            continue;
        QString names = longName(known.option);
        if (!known.option.valueName().isEmpty())
            names += QLatin1Char(' ') + known.option.valueName();
        options.append(QStringLiteral("  %1  %2").arg(names, -24).arg(known.option.description()));
    }
    if (!options.isEmpty())
        text
            += QStringLiteral("\nOptions:\n") + options.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

QString HelpText()
{
    // Three columns of five slots, numbered down each column.
    QString slotList;
    for (int row = 0; row < 5; ++row) {
        QString line;
        for (int slot = row; slot < SoundSlotCount; slot += 5)
            line += QStringLiteral("%1  %2").arg(slot, 4).arg(
                QLatin1String(SoundSlotNames[static_cast<size_t>(slot)]), -10);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        slotList += QLatin1Char('\n') + line;
    }
    return QStringLiteral(
               "Usage: tollmere-cli info FILE\n"
               "       tollmere-cli info FOLDER\n"
               "       tollmere-cli patch FILE --device go|mobile [--sound SLOT=PATH]... [--yes]\n"
               "                          [--convert] [--as-is] [--keep-level] [--level] [--cut]\n"
               "       tollmere-cli extract FILE [--into FOLDER] [--overwrite] [--as-is]\n"
               "       tollmere-cli build FOLDER [--convert] [--as-is] [--keep-level]\n"
               "       tollmere-cli export FILE FOLDER --device go|mobile [--overwrite]\n"
               "       tollmere-cli voice FILE --replace NAME=PATH... [--output PATH] [--convert]\n"
               "                          [--as-is] [--keep-level]\n"
               "       tollmere-cli play FILE [--slot SLOT --device go|mobile]\n"
               "       tollmere-cli play FOLDER|VOICE --sentences\n"
               "       tollmere-cli speak FOLDER [NAME...] [--language LANG] [--rate WPM]\n"
               "                          [--pitch N] [--level LUFS] [--build] [--overwrite]\n"
               "                          [--changed]\n"
               "       tollmere-cli record FOLDER NAME [--seconds N] [--input NAME]\n"
               "                          [--from FILE] [--level LUFS] [--no-noise-reduction]\n"
               "                          [--overwrite]\n"
               "       tollmere-cli record --list-inputs\n"
               "\n"
               "Works on the .chk container files of TomTom GO and TomTom Mobile devices.\n"
               "\n"
               "Commands:\n"
               "  info FILE       show the header of the container FILE and what each of its\n"
               "                  modules holds (in a voice, which sample); for a sound\n"
               "                  file, what sound it is and whether it is ready for a\n"
               "                  slot, needs conversion or is not a sound\n"
               "  info FOLDER     show the language of the voice folder FOLDER and each\n"
               "                  sample: its length and loudness, missing, not a sound,\n"
               "                  or phrase changed since it was made; then the samples\n"
               "                  still to make\n"
               "  patch FILE      write a copy of the data file FILE, named \"new_\" followed by\n"
               "                  its name, in its folder, with the chosen POI warning sounds\n"
               "                  in place of the device's own; FILE itself is not changed\n"
               "  extract FILE    write the last 59 modules of the voice FILE as OGG files,\n"
               "                  named after what they say, in the folder of FILE (or\n"
               "                  in the folder given by --into)\n"
               "  build FOLDER    join the 59 OGG files of a voice in FOLDER into the voice\n"
               "                  myvoice.chk in FOLDER; a build refused for missing\n"
               "                  samples names every one of them\n"
               "  export FILE FOLDER\n"
               "                  write the device's 15 POI sounds of the data file FILE into\n"
               "                  FOLDER (made if missing) as \"Beep 1.ogg\" ... \"Polite "
               "3.ogg\";\n"
               "                  a slot the file has no module for is skipped with a note\n"
               "  voice FILE      write a new voice from the voice FILE with the samples\n"
               "                  given by --replace replaced, as myvoice.chk in its folder\n"
               "  play FILE       play the sound file FILE; with --slot and --device, the\n"
               "                  sound that slot holds in the data file FILE; returns once\n"
               "                  the whole sound has been heard (or on Ctrl+C)\n"
               "  play FOLDER|VOICE --sentences\n"
               "                  play the voice folder FOLDER, or the voice file VOICE, as\n"
               "                  the studio's Play voice does: a short route, sentence by\n"
               "                  sentence, from the samples there are\n"
               "  speak FOLDER    make the missing samples of a voice in FOLDER (made if\n"
               "                  missing) by speech synthesis, saying the words of\n"
               "                  FOLDER/phrases.tsv, which is written with the language's\n"
               "                  words when missing; the file keeps the language, which\n"
               "                  later runs speak in; with NAMEs, only those samples\n"
               "                  (\"TurnLeft\"); with --changed, only the samples whose\n"
               "                  phrase has been edited since they were made\n"
               "  record FOLDER NAME\n"
               "                  record the sample NAME (\"TurnLeft\") from the sound server's\n"
               "                  default input into FOLDER/NAME.ogg, trimmed and levelled to\n"
               "                  match the other samples; it shows the words to say first,\n"
               "                  and keeps the take after --seconds, after a second of\n"
               "                  silence that follows speech, or on Enter; Ctrl+C cancels\n"
               "                  it and keeps the earlier sample; rumble and hum are\n"
               "                  filtered out and steady noise (a fan) is reduced\n"
               "  record --list-inputs\n"
               "                  list the sound inputs, the default marked\n"
               "\n"
               "Options of patch:\n"
               "  -d, --device go|mobile  the device the file is for: TomTom GO or TomTom Mobile\n"
               "  -s, --sound SLOT=PATH   put the sound file PATH in place of the POI sound SLOT,\n"
               "                          given by number or by name; repeat for more slots\n"
               "  -y, --yes               go on with a module count that the program does not\n"
               "                          know, and leave out chosen sounds that the file has\n"
               "                          no place for, without asking\n"
               "\n"
               "Options of extract, build and voice:\n"
               "  -q, --quiet             leave out the progress lines\n"
               "\n"
               "Options of patch and build:\n"
               "      --convert           convert sounds that the device cannot play as they\n"
               "                          are (other formats, Ogg Vorbis too big for a slot)\n"
               "                          to Ogg Vorbis; without it they are refused\n"
               "      --as-is             include files that are not sounds as they are, and\n"
               "                          empty files, which silence their slots' warnings;\n"
               "                          without it they are refused (on a terminal, patch\n"
               "                          asks about empty files)\n"
               "      --keep-level        convert without levelling; otherwise converted\n"
               "                          sounds are set to the median loudness of the\n"
               "                          device's own sounds (build: -16 LUFS)\n"
               "\n"
               "More options of patch:\n"
               "      --level             convert the chosen sounds that are ready as well,\n"
               "                          to level them like the device's own sounds\n"
               "      --cut               cut a sound that fits a slot at no setting to the\n"
               "                          longest part that fits, with a short fade-out;\n"
               "                          without it such a sound is refused\n"
               "\n"
               "Options of extract:\n"
               "      --into FOLDER       write the samples into FOLDER (made if missing)\n"
               "                          instead of the folder of FILE\n"
               "      --overwrite         replace files of the samples' names that hold\n"
               "                          something else; without it they are refused\n"
               "      --as-is             extract a file whose modules are not Ogg sounds\n"
               "\n"
               "Options of export: --device as for patch; --overwrite as for extract.\n"
               "\n"
               "Options of voice (and --convert, --as-is, --keep-level as for build; the\n"
               "level is the median of the voice's own samples):\n"
               "      --replace NAME=PATH put the sound file PATH in place of the sample NAME\n"
               "                          (\"TurnLeft\", \"turnleft.ogg\"); repeat for more\n"
               "  -o, --output PATH       write the new voice to PATH instead of myvoice.chk\n"
               "\n"
               "Options of speak:\n"
               "      --language LANG     the language of the words and the voice: en, de, fr,\n"
               "                          nl, or another of espeak-ng's voices (English words);\n"
               "                          a regional one (de-AT) takes its language's words;\n"
               "                          without it, the folder's language, else en\n"
               "      --level LUFS        the loudness of the new samples, -40 to -5; without\n"
               "                          it, the median of the folder's samples (-16)\n"
               "      --rate WPM          words a minute, 80 to 450 (175)\n"
               "      --pitch N           the voice's pitch, 0 to 100 (50)\n"
               "      --build             then join the samples into FOLDER/myvoice.chk\n"
               "      --overwrite         speak every sample (or every one named), replacing\n"
               "                          those that exist\n"
               "      --changed           speak again the samples whose phrase has changed\n"
               "                          since they were made, replacing them\n"
               "\n"
               "Options of record:\n"
               "      --seconds N         the longest the recording may last (10)\n"
               "      --input NAME        record from the sound input NAME (as --list-inputs\n"
               "                          shows it) instead of the default\n"
               "      --from FILE         make the take from the sound file FILE instead\n"
               "      --level LUFS        as for speak\n"
               "      --no-noise-reduction\n"
               "                          keep the steady noise under the take (a fan, a\n"
               "                          hiss) as it is; rumble and hum are still filtered\n"
               "      --overwrite         replace the sample if it exists\n"
               "\n"
               "Other options:\n"
               "  -h, --help              show this help and exit\n"
               "      --version           show the version and exit\n"
               "\n"
               "Sound slots:%1\n"
               "\n"
               "Progress goes to standard error, the result to standard output, followed by\n"
               "the path of every file written, one a line (--quiet keeps them). An earlier\n"
               "output file of the same name is replaced only once the new one is complete.\n"
               "\n"
               "Exit status: 0 when the job is done, 1 when it is refused or fails,\n"
               "2 when the command line is wrong.\n")
        .arg(slotList);
}

} // namespace tollmere::cli
