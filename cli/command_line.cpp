#include "command_line.h"

#include <optional>

namespace tollmere::cli {

namespace {

std::optional<Command> commandFromName(const QString &name)
{
    if (name == QLatin1String("info"))
        return Command::Info;
    if (name == QLatin1String("patch"))
        return Command::Patch;
    if (name == QLatin1String("extract"))
        return Command::Extract;
    if (name == QLatin1String("build"))
        return Command::Build;
    return std::nullopt;
}

ParsedCommandLine usageError(const QString &text)
{
    return {CommandLine{}, text};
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
            .arg(slotText, QLatin1String(SoundSlotNames.front()),
                 QLatin1String(SoundSlotNames.back()));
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

} // namespace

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

ParsedCommandLine ParseCommandLine(const QStringList &arguments)
{
    CommandLine commandLine;
    QStringList positional;
    QStringList patchOptions; // the options that only patch takes, as given
    bool deviceGiven = false;
    bool optionsEnded = false;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || argument == QLatin1String("-") || !argument.startsWith(QLatin1Char('-'))) {
            positional.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return {CommandLine{Command::Help, {}, {}, {}, false}, {}};
        if (argument == QLatin1String("--version"))
            return {CommandLine{Command::Version, {}, {}, {}, false}, {}};
        if (argument == QLatin1String("-y") || argument == QLatin1String("--yes")) {
            commandLine.assumeYes = true;
            patchOptions.append(QStringLiteral("--yes"));
            continue;
        }

        // The options that take a value: "--name value", "--name=value" or "-n value".
        QString name = argument;
        std::optional<QString> value;
        if (argument.startsWith(QLatin1String("--"))) {
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            if (equals >= 0) {
                name = argument.left(equals);
                value = argument.mid(equals + 1);
            }
        }
        if (name == QLatin1String("-d"))
            name = QStringLiteral("--device");
        else if (name == QLatin1String("-s"))
            name = QStringLiteral("--sound");
        if (name != QLatin1String("--device") && name != QLatin1String("--sound"))
            return usageError(QStringLiteral("unknown option '%1'").arg(argument));
        if (!value) {
            if (i + 1 >= arguments.size())
                return usageError(QStringLiteral("option '%1' needs a value").arg(name));
            value = arguments[++i];
        }
        patchOptions.append(name);

        if (name == QLatin1String("--device")) {
            if (value->compare(QLatin1String("go"), Qt::CaseInsensitive) == 0)
                commandLine.device = DeviceType::Go;
            else if (value->compare(QLatin1String("mobile"), Qt::CaseInsensitive) == 0)
                commandLine.device = DeviceType::Mobile;
            else
                return usageError(
                    QStringLiteral("--device takes go or mobile, not '%1'").arg(*value));
            deviceGiven = true;
        } else {
            const QString error = takeSound(*value, commandLine);
            if (!error.isEmpty())
                return usageError(error);
        }
    }

    if (positional.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const std::optional<Command> command = commandFromName(positional.first());
    if (!command)
        return usageError(QStringLiteral("unknown command '%1'").arg(positional.first()));
    commandLine.command = *command;
    const QString what = *command == Command::Build ? QStringLiteral("FOLDER") : QStringLiteral("FILE");
    if (positional.size() < 2 || positional[1].isEmpty())
        return usageError(QStringLiteral("%1 needs a %2").arg(positional.first(), what));
    if (positional.size() > 2)
        return usageError(QStringLiteral("%1 takes one %2; '%3' is one too many")
                              .arg(positional.first(), what, positional[2]));
    commandLine.path = positional[1];

    if (*command == Command::Patch) {
        if (!deviceGiven)
            return usageError(QStringLiteral("patch needs --device go or --device mobile"));
    } else if (!patchOptions.isEmpty()) {
        return usageError(QStringLiteral("option '%1' belongs to the patch command")
                              .arg(patchOptions.first()));
    }
    return {commandLine, {}};
}

QString HelpText()
{
    // Three columns of five slots, numbered down each column.
    QString slotList;
    for (int row = 0; row < 5; ++row) {
        QString line;
        for (int slot = row; slot < SoundSlotCount; slot += 5)
            line += QStringLiteral("%1  %2")
                        .arg(slot, 4)
                        .arg(QLatin1String(SoundSlotNames[static_cast<size_t>(slot)]), -10);
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        slotList += QLatin1Char('\n') + line;
    }
    return QStringLiteral(
               "Usage: tollmere-cli info FILE\n"
               "       tollmere-cli patch FILE --device go|mobile [--sound SLOT=PATH]... [--yes]\n"
               "       tollmere-cli extract FILE\n"
               "       tollmere-cli build FOLDER\n"
               "\n"
               "Works on the .chk container files of TomTom GO and TomTom Mobile devices.\n"
               "\n"
               "Commands:\n"
               "  info FILE       show the header of the container FILE and what each of its\n"
               "                  modules holds\n"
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
               "                          know, without asking\n"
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
