// The help and the manual page of tollmere-cli, both made from the table of
// commands and options (command_words.cpp).

#include "command_line.h"
#include "command_words.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace tollmere::cli {

namespace {

// Lines are wrapped to fit this width. A single word longer than the width still gets a line of
// its own, uncut.
constexpr qsizetype LineWidth = 80;
// A command name shares its line with its text only while the name plus two blanks fits in this
// column.
constexpr qsizetype CommandColumn = 18; // where a command's text starts
constexpr qsizetype OptionColumn = 26; // where an option's text starts

QString helpText(const char *text)
{
    // The text is translated at run time in the "CliHelp" context. Each caller marks its text with
    // QT_TRANSLATE_NOOP in that same context, so the texts can be extracted for translation.
    return QCoreApplication::translate("CliHelp", text);
}

// The words of a synopsis: split at blanks, but not inside brackets.
QStringList synopsisWords(const QString &synopsis)
{
    QStringList words;
    QString word;
    // depth counts open brackets, so a blank inside a bracketed part does not split it. For
    // example, "extract FILE [--into FOLDER]" gives "extract", "FILE" and "[--into FOLDER]".
    int depth = 0;
    for (const QChar c : synopsis) {
        if (c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(']'))
            --depth;
        if (c == QLatin1Char(' ') && depth == 0) {
            words.append(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word is appended after the loop, since no blank follows it.
    words.append(word);
    return words;
}

// The words laid out in lines of at most LineWidth: the first after `first`,
// the others after `indent` blanks.
QStringList fill(const QStringList &words, const QString &first, qsizetype indent)
{
    QStringList lines;
    QString line = first;
    // empty says whether the current line holds a word yet. The prefix does not count as a word,
    // and the first word of a line is always placed even when it is too long.
    bool empty = true;
    for (const QString &word : words) {
        // The extra 1 is the blank before the word. With the prefix "Usage: " (7 characters), a
        // word goes to a new line once 7 plus the earlier words, blanks and this word would pass
        // 80.
        if (!empty && line.size() + 1 + word.size() > LineWidth) {
            lines.append(line);
            // Continuation lines start with indent blanks instead of first.
            line = QString(indent, QLatin1Char(' '));
            empty = true;
        }
        if (!empty)
            line += QLatin1Char(' ');
        line += word;
        empty = false;
    }
    // The open line is always appended. With no words, the result is first on its own.
    lines.append(line);
    return lines;
}

QStringList fillText(const QString &text, const QString &first, qsizetype indent)
{
    // SkipEmptyParts keeps runs of blanks in a translation from producing empty words.
    return fill(text.split(QLatin1Char(' '), Qt::SkipEmptyParts), first, indent);
}

// A name in the first column and its text from `column` on; a name too
// wide for the column has a line of its own.
QString entry(const QString &name, const QString &text, qsizetype column)
{
    const QString indent(column, QLatin1Char(' '));
    // With column 18, "  extract FILE" (14 characters) gives 14 + 2 = 16, so it shares its line. A
    // name of 17 characters gives 19 and goes on its own line, with the text on the next line at
    // the column.
    if (name.size() + 2 > column)
        return name + QLatin1Char('\n') + fillText(text, indent, column).join(QLatin1Char('\n'))
            + QLatin1Char('\n');
    // leftJustified pads the name out to the column without cutting it.
    return fillText(text, name.leftJustified(column), column).join(QLatin1Char('\n'))
        + QLatin1Char('\n');
}

QString commandEntry(const UsageForm &form)
{
    return entry(QStringLiteral("  ") + QLatin1String(form.heading), helpText(form.about),
                 CommandColumn);
}

QString optionEntry(const OptionWords &option)
{
    return entry(QStringLiteral("  ") + OptionNames(option), OptionAbout(option), OptionColumn);
}

// "Usage: tollmere-cli info FILE" and the other forms below it.
QString usage(Commands commands)
{
    //: Before the first of the lines that show how the program is called.
    const QString label = QCoreApplication::translate("CliHelp", "Usage:") + QLatin1Char(' ');
    QStringList lines;
    for (const CommandWords &command : CommandTable()) {
        // Commands is used as a set of bits, and Of gives a command's bit. Forms of commands
        // outside the set are left out.
        if (!(commands & Of(command.command)))
            continue;
        for (const UsageForm &form : command.forms) {
            // Forms without a synopsis appear in neither the usage lines nor the command entries.
            if (!form.synopsis)
                continue;
            // Only the first line carries the label. Later forms are indented by the label's
            // width, so the program names line up.
            const QString start = lines.isEmpty() ? label : QString(label.size(), QLatin1Char(' '));
            // A synopsis too long for one line continues at OptionColumn.
            lines += fill(QStringList{QStringLiteral("tollmere-cli")}
                              + synopsisWords(QLatin1String(form.synopsis)),
                          start, OptionColumn);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// All bits are set, so every command and every option group matches.
constexpr Commands AllCommands = ~0U;

QString aboutProgram()
{
    return helpText(QT_TRANSLATE_NOOP("CliHelp",
                                      "Works on the .chk container files of TomTom GO and TomTom "
                                      "Mobile devices."));
}

QString aboutOutput()
{
    return helpText(QT_TRANSLATE_NOOP(
        "CliHelp",
        "Progress goes to standard error, the result to standard output, followed by "
        "the path of every file written, one a line (--quiet keeps them). An earlier "
        "output file of the same name is replaced only once the new one is complete."));
}

QString aboutExitStatus()
{
    return helpText(QT_TRANSLATE_NOOP("CliHelp",
                                      "Exit status: 0 when the job is done, 1 when it "
                                      "is refused or fails, 2 when the command line "
                                      "is wrong."));
}

QString aboutHelpOption()
{
    return helpText(QT_TRANSLATE_NOOP("CliHelp", "show this help and exit"));
}

QString aboutVersionOption()
{
    return helpText(QT_TRANSLATE_NOOP("CliHelp", "show the version and exit"));
}

// Three columns of five slots, numbered down each column.
QString slotList()
{
    QString list;
    // There are five rows, and each takes every fifth slot from its row number. For example, row 1
    // lists slots 1, 6 and 11, as far as SoundSlotCount reaches.
    for (int row = 0; row < 5; ++row) {
        QString line;
        // Each number is right-aligned in 4 places, and each name is left-aligned and padded to
        // 10.
        for (int slot = row; slot < SoundSlotCount; slot += 5)
            line += QStringLiteral("%1  %2").arg(slot, 4).arg(
                QLatin1String(SoundSlotNames[static_cast<size_t>(slot)]), -10);
        // The padding after the last name of a row is dropped.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        // Each row starts with a newline, so the list begins on the line after the heading it is
        // put into.
        list += QLatin1Char('\n') + line;
    }
    return list;
}

// The options in the table's order, a heading over each run of options
// that the same commands take.
template <typename Heading, typename Option>
void forEachOptionGroup(Commands commands, Heading heading, Option option)
{
    // An option that matches has a non-zero set of commands, so it always differs from this
    // starting 0. A heading therefore comes before the first option shown.
    Commands current = 0;
    for (const OptionWords &known : OptionTable()) {
        if (!(known.commands & commands))
            continue;
        // A heading is written only when the set of commands changes from the previous option.
        // Options with the same set that are not next to each other in the table get a heading
        // each time.
        if (known.commands != current) {
            current = known.commands;
            // The heading receives the option's whole set of commands, not its intersection with
            // commands.
            heading(current);
        }
        option(known);
    }
}

// Text set in roman type in a manual page: its backslashes and minus signs
// written as roff asks, and no line taken for a request.
QString roff(const QString &text)
{
    QString escaped = text;
    // Backslashes are escaped first. Otherwise the backslashes added for minus signs and line
    // breaks would be escaped again.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    escaped.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // Each newline becomes a ".br" request. Callers inside no-fill blocks turn these back into
    // plain newlines.
    escaped.replace(QLatin1Char('\n'), QStringLiteral("\n.br\n"));
    // A leading dot or apostrophe would make roff read the first line as a request. The zero-width
    // "\&" before it prevents that.
    if (escaped.startsWith(QLatin1Char('.')) || escaped.startsWith(QLatin1Char('\'')))
        escaped.prepend(QStringLiteral("\\&"));
    return escaped;
}

// A synopsis or an option's names in a manual page: what is typed as it
// stands in bold, what stands for a value in italics.
QString roffSynopsis(const QString &synopsis)
{
    // Group 1 matches lowercase words and options with one or two dashes, which are typed as they
    // stand. Group 2 matches capitalised placeholders. For example, "[--into FOLDER]" becomes
    // "[\fB\-\-into\fR \fIFOLDER\fR]".
    static const QRegularExpression parts(
        QStringLiteral("(-{1,2}[a-z][a-z-]*|[a-z][a-z-]*)|([A-Z][A-Z]*)"));
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &part : parts.globalMatch(synopsis)) {
        // The text between two matches is escaped and left in roman type.
        text += roff(synopsis.mid(done, part.capturedStart() - done));
        text += (part.capturedLength(1) > 0 ? QStringLiteral("\\fB%1\\fR")
                                            : QStringLiteral("\\fI%1\\fR"))
                    .arg(roff(part.captured()));
        done = part.capturedEnd();
    }
    // Whatever follows the last match is escaped and appended.
    return text + roff(synopsis.mid(done));
}

} // namespace

QString HelpText()
{
    // The help is built in this order: all usage lines, the program's description, then the
    // command entries.
    QString text = usage(AllCommands) + QLatin1Char('\n') + aboutProgram() + QStringLiteral("\n\n")
        + QCoreApplication::translate("CliHelp", "Commands:") + QLatin1Char('\n');
    for (const CommandWords &command : CommandTable()) {
        for (const UsageForm &form : command.forms) {
            if (form.synopsis)
                text += commandEntry(form);
        }
    }
    // Each option heading names the commands of its group through CommandNames.
    forEachOptionGroup(
        AllCommands,
        [&](Commands commands) {
            //: Over the options that the commands %1 take: "patch, build and voice".
            text += QLatin1Char('\n')
                + QCoreApplication::translate("CliHelp", "Options of %1:")
                      .arg(CommandNames(commands))
                + QLatin1Char('\n');
        },
        [&](const OptionWords &option) { text += optionEntry(option); });
    // Help and version are not in the option table, so their entries are written here at the same
    // column.
    text += QLatin1Char('\n') + QCoreApplication::translate("CliHelp", "Other options:")
        + QLatin1Char('\n') + entry(QStringLiteral("  -h, --help"), aboutHelpOption(), OptionColumn)
        + entry(QStringLiteral("      --version"), aboutVersionOption(), OptionColumn);
    //: Over the list of the sound slots' numbers and names.
    text += QLatin1Char('\n')
        + QCoreApplication::translate("CliHelp", "Sound slots:%1").arg(slotList())
        + QStringLiteral("\n\n");
    // An empty prefix and no indent wrap each paragraph flush left at LineWidth. trimmed drops any
    // whitespace at either end.
    text += fillText(aboutOutput(), {}, 0).join(QLatin1Char('\n')).trimmed()
        + QStringLiteral("\n\n")
        + fillText(aboutExitStatus(), {}, 0).join(QLatin1Char('\n')).trimmed() + QLatin1Char('\n');
    return text;
}

QString CommandHelpText(Command command)
{
    // Only this command's usage forms are shown.
    QString text = usage(Of(command)) + QLatin1Char('\n');
    for (const CommandWords &known : CommandTable()) {
        if (known.command != command)
            continue;
        for (const UsageForm &form : known.forms) {
            if (form.synopsis)
                text += commandEntry(form);
        }
    }
    QString options;
    // The heading callback does nothing, so all of the command's options fall under the single
    // "Options:" heading.
    forEachOptionGroup(
        Of(command), [](Commands) {},
        [&](const OptionWords &option) { options += optionEntry(option); });
    // A command that takes no options gets no Options section.
    if (!options.isEmpty())
        text += QLatin1Char('\n') + QCoreApplication::translate("CliHelp", "Options:")
            + QLatin1Char('\n') + options;
    return text;
}

QString ManualPage(const QString &version)
{
    //: The heading of a manual page's section, as man-pages in the language name it.
    const auto section = [](const char *name) {
        const QString heading = roff(QCoreApplication::translate("CliManual", name));
        // A heading that contains a blank is quoted, so .SH receives it as one argument.
        return heading.contains(QLatin1Char(' ')) ? QStringLiteral(".SH \"%1\"\n").arg(heading)
                                                  : QStringLiteral(".SH %1\n").arg(heading);
    };
    // The .TH fields are the title, section 1, an empty date, the source with the escaped version,
    // and the manual's translated name.
    QString page
        = QStringLiteral(".TH TOLLMERE-CLI 1 \"\" \"Tollmere %1\" \"%2\"\n")
              .arg(roff(version), roff(QCoreApplication::translate("CliManual", "User Commands")))
        // Names, options and paths are not broken at the line's end.
        + QStringLiteral(".nh\n");
    // The program's name is written already escaped, with "\-" for its minus signs, so it is not
    // passed through roff.
    page += section(QT_TRANSLATE_NOOP("CliManual", "NAME")) + QStringLiteral("tollmere\\-cli \\- ")
        + roff(helpText(QT_TRANSLATE_NOOP("CliHelp",
                                          "POI warning sounds and voices for TomTom "
                                          "navigation devices, from a terminal")))
        + QLatin1Char('\n') + section(QT_TRANSLATE_NOOP("CliManual", "SYNOPSIS"));
    QStringList synopses;
    for (const CommandWords &command : CommandTable()) {
        for (const UsageForm &form : command.forms) {
            if (form.synopsis)
                synopses.append(QStringLiteral("\\fBtollmere\\-cli\\fR ")
                                + roffSynopsis(QLatin1String(form.synopsis)));
        }
    }
    // The synopses are separated by ".br", so each one starts on a line of its own.
    page += synopses.join(QStringLiteral("\n.br\n")) + QLatin1Char('\n');
    page += section(QT_TRANSLATE_NOOP("CliManual", "DESCRIPTION")) + roff(aboutProgram())
        + QLatin1Char('\n');
    page += section(QT_TRANSLATE_NOOP("CliManual", "COMMANDS"));
    for (const CommandWords &command : CommandTable()) {
        for (const UsageForm &form : command.forms) {
            if (form.synopsis)
                page += QStringLiteral(".TP\n") + roffSynopsis(QLatin1String(form.heading))
                    + QLatin1Char('\n') + roff(helpText(form.about)) + QLatin1Char('\n');
        }
    }
    page += section(QT_TRANSLATE_NOOP("CliManual", "OPTIONS"));
    forEachOptionGroup(
        AllCommands,
        [&](Commands commands) {
            //: A heading of the manual page over the options that the commands %1 take.
            page += QStringLiteral(".SS \"%1\"\n")
                        .arg(roff(QCoreApplication::translate("CliHelp", "Options of %1")
                                      .arg(CommandNames(commands))));
        },
        [&](const OptionWords &option) {
            // trimmed drops surrounding blanks from the names, so none are set before the tag.
            page += QStringLiteral(".TP\n") + roffSynopsis(OptionNames(option).trimmed())
                + QLatin1Char('\n') + roff(OptionAbout(option)) + QLatin1Char('\n');
        });
    page += QStringLiteral(".SS \"%1\"\n")
                .arg(roff(QCoreApplication::translate("CliHelp", "Other options")))
        + QStringLiteral(".TP\n") + roffSynopsis(QStringLiteral("-h, --help")) + QLatin1Char('\n')
        + roff(aboutHelpOption()) + QStringLiteral("\n.TP\n")
        + roffSynopsis(QStringLiteral("--version")) + QLatin1Char('\n') + roff(aboutVersionOption())
        + QLatin1Char('\n');
    // In no-fill mode each line breaks as it stands. The ".br" lines that roff inserted are turned
    // back into newlines. The list's own leading newline ends the ".nf" line.
    page += section(QT_TRANSLATE_NOOP("CliManual", "SOUND SLOTS")) + QStringLiteral(".nf")
        + roff(slotList()).replace(QStringLiteral("\n.br\n"), QStringLiteral("\n"))
        + QStringLiteral("\n.fi\n");
    page += section(QT_TRANSLATE_NOOP("CliManual", "OUTPUT")) + roff(aboutOutput())
        + QLatin1Char('\n');
    // The exit status text and the signal sentence are joined by a blank into one paragraph.
    page += section(QT_TRANSLATE_NOOP("CliManual", "EXIT STATUS")) + roff(aboutExitStatus())
        + QLatin1Char(' ')
        + roff(helpText(QT_TRANSLATE_NOOP("CliHelp",
                                          "Interrupted by SIGINT or SIGTERM, the "
                                          "program leaves no half-written file and "
                                          "ends by that signal.")))
        + QLatin1Char('\n');
    // The examples are not translated. They get the same no-fill handling as the slot list, and
    // since the last line has no newline, "\n.fi" closes the block.
    page += section(QT_TRANSLATE_NOOP("CliManual", "EXAMPLES")) + QStringLiteral(".nf\n")
        + roff(QStringLiteral("tollmere-cli patch data.chk --device go --sound 0=beep.ogg --sound "
                              "\"Polite 3=hello.ogg\"\n"
                              "tollmere-cli extract voice.chk\n"
                              "tollmere-cli build ./myvoice\n"
                              "tollmere-cli speak ./myvoice --language de --build"))
              .replace(QStringLiteral("\n.br\n"), QStringLiteral("\n"))
        + QStringLiteral("\n.fi\n");
    return page;
}

} // namespace tollmere::cli
