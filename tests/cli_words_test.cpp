// The command line's words come from one table of commands and options: the
// manual page the build writes, the help and each command's help name every
// command and option in it, and each usage form names exactly the options
// that its command takes.

#include "cli_run.h"
#include "command_words.h"
#include "console_ui.h"
#include "job_io.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace tollmere::cli;

namespace {

// The application that translators are installed into, made once.
QCoreApplication &Application()
{
    static int argc = 1;
    static char name[] = "cli_words_test";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QString ReadManualPage()
{
    QFile file(QStringLiteral(TOLLMERE_MANUAL_PAGE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << TOLLMERE_MANUAL_PAGE;
    return QString::fromUtf8(file.readAll());
}

// Text as roff sets it in a manual page, minus signs escaped.
QString Roff(QString text)
{
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\e"))
        .replace(QLatin1Char('-'), QStringLiteral("\\-"));
}

// Blanks and line breaks each read as one blank, so that a text can be
// found however the help wrapped it.
QString Simplified(const QString &text)
{
    return text.simplified();
}

QSet<QString> OptionsOf(Command command)
{
    QSet<QString> names;
    for (const OptionWords &option : OptionTable()) {
        if (option.commands & Of(command))
            names.insert(QLatin1String(option.longName));
    }
    return names;
}

// The long names of the options a text names: "--device", "--level".
QSet<QString> OptionNamesIn(const QString &text)
{
    static const QRegularExpression option(QStringLiteral("(?:^|[\\s\\[])--([a-z][a-z-]*)"));
    QSet<QString> names;
    for (const QRegularExpressionMatch &match : option.globalMatch(text))
        names.insert(match.captured(1));
    return names;
}

std::string Listed(const QSet<QString> &names)
{
    QStringList list = names.values();
    list.sort();
    return list.join(QStringLiteral(", ")).toStdString();
}

class CommandWordsTest : public ::testing::TestWithParam<Command> { };

std::vector<Command> TableCommands()
{
    std::vector<Command> commands;
    for (const CommandWords &command : CommandTable())
        commands.push_back(command.command);
    return commands;
}

const CommandWords &WordsOf(Command command)
{
    for (const CommandWords &known : CommandTable()) {
        if (known.command == command)
            return known;
    }
    throw std::logic_error("no such command in the table");
}

// Each usage form names only the options its command takes, and the forms
// of a command together name every one of them.
TEST_P(CommandWordsTest, UsageFormsNameTheCommandsOptions)
{
    QSet<QString> named;
    for (const UsageForm &form : WordsOf(GetParam()).forms) {
        if (form.synopsis)
            named += OptionNamesIn(QString::fromLatin1(form.synopsis));
    }
    EXPECT_EQ(Listed(named), Listed(OptionsOf(GetParam())));
}

// "tollmere-cli COMMAND --help" lists the options the command takes, each
// with its text, range and default, and no other.
TEST_P(CommandWordsTest, CommandHelpListsItsOptions)
{
    const QString name = NameOf(GetParam());
    const CliRun run = RunCli({name, QStringLiteral("--help")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const qsizetype options = run.out.indexOf(QStringLiteral("\nOptions:\n"));
    ASSERT_EQ(options < 0, OptionsOf(GetParam()).isEmpty()) << run.out.toStdString();
    const QString listed = options < 0 ? QString() : run.out.mid(options);
    // The option lines: "  -d, --device go|mobile  the device ...".
    QSet<QString> shown;
    static const QRegularExpression optionLine(
        QStringLiteral("^  (?:-[a-z], |    )--([a-z][a-z-]*)"),
        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : optionLine.globalMatch(listed))
        shown.insert(match.captured(1));
    EXPECT_EQ(Listed(shown), Listed(OptionsOf(GetParam())));
    for (const OptionWords &option : OptionTable()) {
        if (option.commands & Of(GetParam())) {
            EXPECT_TRUE(Simplified(listed).contains(OptionAbout(option)))
                << option.longName << " is not told as\n"
                << OptionAbout(option).toStdString() << "\nin\n"
                << run.out.toStdString();
        }
    }
    for (const UsageForm &form : WordsOf(GetParam()).forms) {
        if (form.about) {
            EXPECT_TRUE(Simplified(run.out).contains(QLatin1String(form.about))) << form.heading;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, CommandWordsTest, ::testing::ValuesIn(TableCommands()),
                         [](const ::testing::TestParamInfo<Command> &row) {
                             return NameOf(row.param).toStdString();
                         });

// The manual page that the build writes and installs names every command
// and its usage forms, and every option with what it does.
TEST(ManualPage, NamesEveryCommandAndOption)
{
    const QString page = ReadManualPage();
    ASSERT_TRUE(page.startsWith(QStringLiteral(".TH TOLLMERE-CLI 1 ")))
        << page.left(80).toStdString();
    const qsizetype synopsis = page.indexOf(QStringLiteral("\n.SH SYNOPSIS\n"));
    const qsizetype commands = page.indexOf(QStringLiteral("\n.SH COMMANDS\n"));
    const qsizetype options = page.indexOf(QStringLiteral("\n.SH OPTIONS\n"));
    ASSERT_TRUE(synopsis > 0 && commands > synopsis && options > commands);
    const QString synopses = page.mid(synopsis, commands - synopsis);
    const QString about = page.mid(commands, options - commands);
    const QString told = page.mid(options);
    for (const CommandWords &command : CommandTable()) {
        const QString name = QStringLiteral("\\fB%1\\fR").arg(QLatin1String(command.name));
        EXPECT_TRUE(synopses.contains(QStringLiteral("\\fBtollmere\\-cli\\fR ") + name))
            << command.name;
        for (const UsageForm &form : command.forms) {
            if (form.about) {
                EXPECT_TRUE(about.contains(Roff(QLatin1String(form.about)))) << form.heading;
            }
        }
    }
    for (const OptionWords &option : OptionTable()) {
        const QString name = Roff(QStringLiteral("--") + QLatin1String(option.longName));
        EXPECT_TRUE(synopses.contains(QStringLiteral("\\fB%1\\fR").arg(name))) << option.longName;
        EXPECT_TRUE(told.contains(QStringLiteral("\\fB%1\\fR").arg(name))) << option.longName;
        EXPECT_TRUE(told.contains(Roff(OptionAbout(option)))) << option.longName;
    }
    EXPECT_TRUE(told.contains(QStringLiteral("\\fB\\-\\-help\\fR")));
    EXPECT_TRUE(told.contains(QStringLiteral("\\fB\\-\\-version\\fR")));
}

// The manual page installed is the one the program makes.
TEST(ManualPage, IsWhatTheProgramWrites)
{
    const CliRun run = RunCli({QStringLiteral("--man")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, ReadManualPage());
}

// The manual page in each language the program speaks: its sections named
// and its numbers written in that language, and the page the build installs
// under share/man/LANG is the one the program makes.
struct ManualLanguage {
    const char *rowName;
    const char *lang; // LANG
    const char *code; // the folder under share/man
    const char *description; // the heading of the DESCRIPTION section
};

class LocalManualPage : public ::testing::TestWithParam<ManualLanguage> { };

TEST_P(LocalManualPage, SpeaksTheLanguage)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(GetParam().lang));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOLLMERE_CLI), {QStringLiteral("--man")});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0);
    const QString page = QString::fromUtf8(process.readAllStandardOutput());

    EXPECT_TRUE(
        page.contains(QStringLiteral("\n.SH %1\n").arg(QLatin1String(GetParam().description))))
        << page.left(600).toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("\n.SH OPTIONS\n.SS \"Options of")));
    // record --seconds takes 0.5 to 600, written with the decimal comma.
    EXPECT_TRUE(page.contains(QStringLiteral("0,5"))) << GetParam().rowName;

    QFile installed(QFileInfo(QStringLiteral(TOLLMERE_MANUAL_PAGE)).absolutePath()
                    + QLatin1Char('/') + QLatin1String(GetParam().code)
                    + QStringLiteral("/tollmere-cli.1"));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly)) << installed.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(installed.readAll()), page);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, LocalManualPage,
    ::testing::Values(ManualLanguage{"german", "de_DE.UTF-8", "de", "BESCHREIBUNG"},
                      ManualLanguage{"french", "fr_FR.UTF-8", "fr", "DESCRIPTION"},
                      ManualLanguage{"dutch", "nl_NL.UTF-8", "nl", "BESCHRIJVING"}),
    [](const ::testing::TestParamInfo<ManualLanguage> &row) { return row.param.rowName; });

// Numbers are read as the user writes them, in their locale's form or with a
// decimal point, within the range the option table gives; the refusal
// writes the range in the user's form.
struct NumberCase {
    const char *rowName;
    QLocale::Language language;
    QStringList arguments; // after "tollmere-cli record voice TurnLeft"
    double seconds; // what --seconds holds, or -1: refused
    const char *error = ""; // the refusal
};

class NumberReading : public ::testing::TestWithParam<NumberCase> { };

TEST_P(NumberReading, TakesTheUsersFormAndThePoint)
{
    const QLocale before;
    QLocale::setDefault(QLocale(GetParam().language));
    const ParsedCommandLine parsed = ParseCommandLine(
        QStringList{"tollmere-cli", "record", "voice", "TurnLeft"} + GetParam().arguments);
    QLocale::setDefault(before);
    if (GetParam().seconds < 0) {
        EXPECT_EQ(parsed.error, QString::fromUtf8(GetParam().error));
    } else {
        EXPECT_EQ(parsed.error, QString());
        EXPECT_EQ(parsed.commandLine.seconds, GetParam().seconds);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, NumberReading,
    ::testing::Values(
        NumberCase{"german_comma", QLocale::German, {"--seconds", "0,5"}, 0.5},
        NumberCase{"german_point", QLocale::German, {"--seconds", "2.5"}, 2.5},
        NumberCase{
            "german_group_separator_is_no_thousand", QLocale::German, {"--seconds", "1.000"}, 1.0},
        NumberCase{"french_comma_among_blanks", QLocale::French, {"--seconds", " 12,25 "}, 12.25},
        NumberCase{"english_comma_refused",
                   QLocale::English,
                   {"--seconds", "0,5"},
                   -1,
                   "--seconds takes a number from 0.5 to 600, not '0,5'"},
        NumberCase{"german_range_in_german_form",
                   QLocale::German,
                   {"--seconds", "0,4"},
                   -1,
                   "--seconds takes a number from 0,5 to 600, not '0,4'"},
        NumberCase{"no_infinity",
                   QLocale::English,
                   {"--seconds", "inf"},
                   -1,
                   "--seconds takes a number from 0.5 to 600, not 'inf'"}),
    [](const ::testing::TestParamInfo<NumberCase> &row) { return row.param.rowName; });

// A count's words agree with it in every language: the translation's
// numerus forms choose them (French takes 0 as singular), and English, which
// has no translation file, its own singular.
struct CountCase {
    const char *rowName;
    const char *language; // "en": no translation
    qint64 count;
    const char *said;
};

class CountedWords : public ::testing::TestWithParam<CountCase> { };

TEST_P(CountedWords, AgreeWithTheCount)
{
    Application();
    QTranslator translation;
    const QString language = QString::fromLatin1(GetParam().language);
    if (language != QLatin1String("en")) {
        ASSERT_TRUE(translation.load(QStringLiteral(":/i18n/tollmere_") + language));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translation));
    }
    const QString said = tollmere::Counted("ExportSounds", "Done - %n sounds written.",
                                           "Done - %n sound written.", GetParam().count);
    QCoreApplication::removeTranslator(&translation);
    EXPECT_EQ(said, QString::fromUtf8(GetParam().said));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CountedWords,
    ::testing::Values(CountCase{"english_one", "en", 1, "Done - 1 sound written."},
                      CountCase{"english_none", "en", 0, "Done - 0 sounds written."},
                      CountCase{"english_many", "en", 15, "Done - 15 sounds written."},
                      CountCase{"german_one", "de", 1, "Fertig - 1 Ton geschrieben."},
                      CountCase{"german_many", "de", 2, "Fertig - 2 Töne geschrieben."},
                      CountCase{"french_none_is_singular", "fr", 0, "Terminé - 0 son écrit."},
                      CountCase{"french_many", "fr", 30, "Terminé - 30 sons écrits."},
                      CountCase{"dutch_one", "nl", 1, "Klaar - 1 geluid geschreven."}),
    [](const ::testing::TestParamInfo<CountCase> &row) { return row.param.rowName; });

// The full help names every command's usage forms and every option.
TEST(Help, NamesEveryCommandAndOption)
{
    const CliRun run = RunCli({QStringLiteral("--help")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString help = Simplified(run.out);
    for (const CommandWords &command : CommandTable()) {
        for (const UsageForm &form : command.forms) {
            if (form.synopsis) {
                EXPECT_TRUE(
                    help.contains(QStringLiteral("tollmere-cli ") + QLatin1String(form.synopsis)))
                    << form.synopsis;
                EXPECT_TRUE(help.contains(QLatin1String(form.about))) << form.heading;
            }
        }
    }
    for (const OptionWords &option : OptionTable())
        EXPECT_TRUE(help.contains(OptionAbout(option))) << option.longName;
}

// --overwrite means another thing to each command that takes it, and each
// command's help says which.
struct OverwriteCase {
    const char *rowName;
    const char *command;
    const char *says;
};

class OverwriteHelp : public ::testing::TestWithParam<OverwriteCase> { };

TEST_P(OverwriteHelp, SaysWhatItReplaces)
{
    const CliRun run = RunCli({QLatin1String(GetParam().command), QStringLiteral("--help")});
    ASSERT_EQ(run.exitCode, 0);
    const QString help = Simplified(run.out);
    EXPECT_TRUE(help.contains(QStringLiteral("--overwrite ") + QLatin1String(GetParam().says)))
        << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cli, OverwriteHelp,
    ::testing::Values(
        OverwriteCase{"speak_replaces_samples_that_exist", "speak",
                      "speak every sample (or every one named), replacing those that exist"},
        OverwriteCase{"record_replaces_the_sample", "record", "replace the sample if it exists"},
        OverwriteCase{"extract_replaces_files_of_other_contents", "extract",
                      "replace files of the names written that hold something else"},
        OverwriteCase{"export_replaces_files_of_other_contents", "export",
                      "replace files of the names written that hold something else"}),
    [](const ::testing::TestParamInfo<OverwriteCase> &row) { return row.param.rowName; });

// The answer words of a translation, as a .qm file of Qt Linguist's gives them.
class GermanAnswerWords : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "CliAsk") != 0)
            return {};
        if (qstrcmp(source, "y") == 0)
            return QStringLiteral("j");
        if (qstrcmp(source, "yes") == 0)
            return QStringLiteral("ja");
        return {};
    }
    bool isEmpty() const override { return false; }
};

// A question on the terminal takes "y" and "yes" in English, and the answer
// words of the user's language as well.
struct AnswerCase {
    const char *rowName;
    const char *typed;
    bool translated; // with the German answer words installed
    bool yes;
};

class AnswerWords : public ::testing::TestWithParam<AnswerCase> { };

TEST_P(AnswerWords, SayYesOnlyWhenTheyMeanIt)
{
    Application();
    GermanAnswerWords german;
    if (GetParam().translated) {
        ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    }
    EXPECT_EQ(AnswerIsYes(QString::fromUtf8(GetParam().typed)), GetParam().yes);
    QCoreApplication::removeTranslator(&german);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, AnswerWords,
    ::testing::Values(AnswerCase{"english_y", "y", false, true},
                      AnswerCase{"english_yes_in_capitals", "YES", false, true},
                      AnswerCase{"english_n", "n", false, false},
                      AnswerCase{"nothing_typed", "  ", false, false},
                      AnswerCase{"german_j", "j", true, true},
                      AnswerCase{"german_ja_among_blanks", " Ja \n", true, true},
                      AnswerCase{"english_y_under_a_translation", "y", true, true},
                      AnswerCase{"german_nein", "nein", true, false},
                      AnswerCase{"german_ja_without_the_translation", "ja", false, false}),
    [](const ::testing::TestParamInfo<AnswerCase> &row) { return row.param.rowName; });

// The command line speaks the first language the user reads that it has,
// as the C library orders LC_ALL, LC_MESSAGES and LANG, and LANGUAGE before
// them; under LC_ALL=C, as in a script, English whatever LANGUAGE says.
struct LanguageCase {
    const char *rowName;
    std::vector<std::pair<const char *, const char *>> environment;
    const char *language; // whose words it speaks
};

class SpokenLanguage : public ::testing::TestWithParam<LanguageCase> { };

TEST_P(SpokenLanguage, FollowsTheUsersLocale)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : GetParam().environment)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOLLMERE_CLI), {"info", "--bogus"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString said = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 2) << said.toStdString();

    QString expected = QStringLiteral("unknown option '%1'");
    const QString language = QString::fromLatin1(GetParam().language);
    if (language != QLatin1String("en")) {
        // The words of the translation built into the program.
        QTranslator translation;
        ASSERT_TRUE(translation.load(QStringLiteral(":/i18n/tollmere_") + language));
        const QString translated = translation.translate("Cli", "unknown option '%1'");
        ASSERT_FALSE(translated.isEmpty());
        ASSERT_NE(translated, expected);
        expected = translated;
    }
    EXPECT_TRUE(said.contains(expected.arg(QStringLiteral("--bogus")))) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cli, SpokenLanguage,
    ::testing::Values(
        LanguageCase{"lang_german", {{"LANG", "de_DE.UTF-8"}}, "de"},
        LanguageCase{"language_before_lang", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr"}}, "fr"},
        LanguageCase{
            "lc_all_over_lang", {{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "nl_NL.UTF-8"}}, "nl"},
        LanguageCase{"lc_messages_over_lang",
                     {{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "nl_BE.UTF-8"}},
                     "nl"},
        LanguageCase{"a_language_without_words_gives_way",
                     {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "es:de"}},
                     "de"},
        LanguageCase{"english_first", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, "en"},
        LanguageCase{
            "c_in_a_script", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "en"},
        LanguageCase{"nothing_set", {}, "en"}),
    [](const ::testing::TestParamInfo<LanguageCase> &row) { return row.param.rowName; });

} // namespace
