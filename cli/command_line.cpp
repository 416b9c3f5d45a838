#include "command_line.h"

#include <QCommandLineParser>

#include <optional>

namespace tollmere::cli {

namespace {

struct CommandName {
    const char *name;
    Command command;
    const char *operand; // what the one positional argument names
};

constexpr CommandName Commands[] = {
    {"info", Command::Info, "FILE"},
    {"patch", Command::Patch, "FILE"},
    {"extract", Command::Extract, "FILE"},
    {"build", Command::Build, "FOLDER"},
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
                            QStringLiteral("the device the file is for"), QStringLiteral("go|mobile")),
         {Command::Patch}},
        {QCommandLineOption({QStringLiteral("s"), QStringLiteral("sound")},
                            QStringLiteral("a sound for a slot"), QStringLiteral("SLOT=PATH")),
         {Command::Patch}},
        {QCommandLineOption({QStringLiteral("y"), QStringLiteral("yes")},
                            QStringLiteral("go on with an unknown module count")),
         {Command::Patch}},
        {QCommandLineOption(QStringLiteral("convert"), QStringLiteral("convert what needs it")),
         {Command::Patch, Command::Build}},
        {QCommandLineOption(QStringLiteral("as-is"), QStringLiteral("take files that are not sounds as they are")),
         {Command::Patch, Command::Build, Command::Extract}},
        {QCommandLineOption(QStringLiteral("overwrite"), QStringLiteral("replace files of other contents")),
         {Command::Extract}},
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
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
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
                && argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0) == name)
                return QStringLiteral("unknown option '%1'").arg(argument.section(QLatin1Char('='), 0, 0));
        }
        return QStringLiteral("unknown option '%1'").arg(name);
    }
    const QString text = parser.errorText();
    const QString missing = QStringLiteral("Missing value after '");
    if (text.startsWith(missing)) {
        QString name = text.mid(missing.size()).section(QLatin1Char('\''), 0, 0);
        for (const CommandOption &known : commandOptions()) {
            if (known.option.names().contains(name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1)))
                name = longName(known.option);
        }
        return QStringLiteral("option '%1' needs a value").arg(name);
    }
    return text;
}

// Reads "SLOT=PATH" into the command line; an error text when it does not fit.
QString takeSound(const QString &value, CommandLine &commandLine)
{
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    if (equals < 0)
        return QStringLiteral("--sound takes SLOT=PATH, not '%1'").arg(value);
    const QString slotText = value.left(equals);
    const QString path = value.mid(equals + 1);
    const int slot = SoundSlotFromText(slotText);
    if (slot < 0)
        return QStringLiteral("no sound slot '%1': give 0 to 14 or a name from \"%2\" to \"%3\"")
            .arg(slotText, QLatin1String(SoundSlotNames.front()), QLatin1String(SoundSlotNames.back()));
    if (path.isEmpty())
        return QStringLiteral("--sound %1= names no file").arg(slotText);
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

// The command's one FILE or FOLDER; an error text when there is none or more.
QString takeOperand(const QStringList &positional, const CommandName &command, CommandLine &commandLine)
{
    const QString what = QLatin1String(command.operand);
    if (positional.size() < 2 || positional[1].isEmpty())
        return QStringLiteral("%1 needs a %2").arg(positional.first(), what);
    if (positional.size() > 2)
        return QStringLiteral("%1 takes one %2; '%3' is one too many")
            .arg(positional.first(), what, positional[2]);
    commandLine.path = positional[1];
    return {};
}

} // namespace

int SoundSlotFromText(const QString &text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number >= 0 && number < SoundSlotCount && text == QString::number(number) ? number : -1;
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        if (text.compare(QLatin1String(SoundSlotNames[static_cast<size_t>(slot)]), Qt::CaseInsensitive) == 0)
            return slot;
    }
    return -1;
}

ParsedCommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const std::vector<CommandOption> options = commandOptions();
    for (const CommandOption &known : options)
        parser.addOption(known.option);

    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help))
        return {CommandLine{Command::Help, {}, {}, {}, {}}, {}};
    if (parser.isSet(version))
        return {CommandLine{Command::Version, {}, {}, {}, {}}, {}};
    if (!parsed)
        return usageError(parserError(parser, arguments));

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const CommandName *command = nullptr;
    for (const CommandName &known : Commands) {
        if (positional.first() == QLatin1String(known.name))
            command = &known;
    }
    if (!command)
        return usageError(QStringLiteral("unknown command '%1'").arg(positional.first()));

    CommandLine commandLine;
    commandLine.command = command->command;
    QString error = takeOperand(positional, *command, commandLine);
    if (!error.isEmpty())
        return usageError(error);

    for (const CommandOption &known : options) {
        if (!parser.isSet(known.option))
            continue;
        if (std::find(known.commands.begin(), known.commands.end(), command->command) == known.commands.end())
            return usageError(QStringLiteral("option '%1' belongs to the %2 %3")
                                  .arg(longName(known.option), commandNames(known.commands),
                                       known.commands.size() == 1 ? QStringLiteral("command")
                                                                  : QStringLiteral("commands")));
    }
    const QString device = QStringLiteral("device");
    if (commandLine.command == Command::Patch && !parser.isSet(device))
        return usageError(QStringLiteral("patch needs --device go or --device mobile"));
    if (parser.isSet(device))
        error = takeDevice(parser.values(device), commandLine);
    for (const QString &value : parser.values(QStringLiteral("sound"))) {
        if (error.isEmpty())
            error = takeSound(value, commandLine);
    }
    if (!error.isEmpty())
        return usageError(error);
    commandLine.consents.yes = parser.isSet(QStringLiteral("yes"));
    commandLine.consents.convert = parser.isSet(QStringLiteral("convert"));
    commandLine.consents.asIs = parser.isSet(QStringLiteral("as-is"));
    commandLine.consents.overwrite = parser.isSet(QStringLiteral("overwrite"));
    return {commandLine, {}};
}

QString HelpText()
{
    // Three columns of five slots, numbered down each column.
    QString slotList;
    for (int row = 0; row < 5; ++row) {
        QString line;
        for (int slot = row; slot < SoundSlotCount; slot += 5)
            line += QStringLiteral("%1  %2").arg(slot, 4).arg(QLatin1String(SoundSlotNames[static_cast<size_t>(slot)]), -10);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        slotList += QLatin1Char('\n') + line;
    }
    return QStringLiteral(
               "Usage: tollmere-cli info FILE\n"
               "       tollmere-cli patch FILE --device go|mobile [--sound SLOT=PATH]... [--yes]\n"
               "                          [--convert] [--as-is]\n"
               "       tollmere-cli extract FILE [--overwrite] [--as-is]\n"
               "       tollmere-cli build FOLDER [--convert] [--as-is]\n"
               "\n"
               "Works on the .chk container files of TomTom GO and TomTom Mobile devices.\n"
               "\n"
               "Commands:\n"
               "  info FILE       show the header of the container FILE and what each of its\n"
               "                  modules holds; for a sound file, what sound it is and\n"
               "                  whether it is ready for a slot, needs conversion or is\n"
               "                  not a sound\n"
               "  patch FILE      write a copy of the data file FILE, named \"new_\" followed by\n"
               "                  its name, in its folder, with the chosen POI warning sounds\n"
               "                  in place of the device's own; FILE itself is not changed\n"
               "  extract FILE    write the last 59 modules of the voice FILE as OGG files,\n"
               "                  named after what they say, in the folder of FILE\n"
               "  build FOLDER    join the 59 OGG files of a voice in FOLDER into the voice\n"
               "                  myvoice.chk in FOLDER\n"
               "\n"
               "Options of patch:\n"
               "  -d, --device go|mobile  the device the file is for: TomTom GO or TomTom Mobile\n"
               "  -s, --sound SLOT=PATH   put the sound file PATH in place of the POI sound SLOT,\n"
               "                          given by number or by name; repeat for more slots\n"
               "  -y, --yes               go on with a module count that the program does not\n"
               "                          know, and leave out chosen sounds that the file has\n"
               "                          no place for, without asking\n"
               "\n"
               "Options of patch and build:\n"
               "      --convert           convert sounds that the device cannot play as they\n"
               "                          are (other formats, Ogg Vorbis too big for a slot)\n"
               "                          to Ogg Vorbis; without it they are refused\n"
               "      --as-is             include files that are not sounds as they are;\n"
               "                          without it they are refused\n"
               "\n"
               "Options of extract:\n"
               "      --overwrite         replace files of the samples' names that hold\n"
               "                          something else; without it they are refused\n"
               "      --as-is             extract a file whose modules are not Ogg sounds\n"
               "\n"
               "Other options:\n"
               "  -h, --help              show this help and exit\n"
               "      --version           show the version and exit\n"
               "\n"
               "Sound slots:%1\n"
               "\n"
               "Progress goes to standard error, the result to standard output. An earlier\n"
               "output file of the same name is replaced only once the new one is complete.\n"
               "\n"
               "Exit status: 0 when the job is done, 1 when it is refused or fails,\n"
               "2 when the command line is wrong.\n")
        .arg(slotList);
}

} // namespace tollmere::cli
