// What a voice's samples say: the tables of the four languages, the
// sentences of the device that use them, and the phrase file of a voice
// folder.

#include "test_files.h"

#include "voice_phrases.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tollmere;

namespace {

// Finds a sample's index by its name without the extension, by appending ".ogg" and comparing it
// with each entry of VoiceSampleNames; for example, "TurnLeft" matches "TurnLeft.ogg". If no entry
// matches, it records a non-fatal failure and returns 0, so the calling test carries on with the
// first sample.
int Sample(const char *name)
{
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        if (QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)])
            == QLatin1String(name) + QStringLiteral(".ogg"))
            return sample;
    }
    ADD_FAILURE() << "no sample " << name;
    return 0;
}

// A value-parameterized fixture whose parameter is a language code; each value that
// INSTANTIATE_TEST_SUITE_P supplies runs the test below once.
class PhrasesOfLanguage : public testing::TestWithParam<QString> { };

TEST_P(PhrasesOfLanguage, EverySampleHasWordsAndASentenceThatSaysThem)
{
    const QString language = GetParam();
    const VoicePhrases phrases = DefaultPhrases(language);
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const QString &phrase = phrases[static_cast<size_t>(sample)];
        SCOPED_TRACE(VoiceSampleNames[static_cast<size_t>(sample)]);
        EXPECT_FALSE(phrase.trimmed().isEmpty());
        // The whole table and the one-sample lookup must agree for each index.
        EXPECT_EQ(phrase, DefaultPhrase(sample, language));
        // Numbers are written out, for the engine to say them in the language.
        EXPECT_FALSE(phrase.contains(QRegularExpression(QStringLiteral("[0-9\t\n]"))));
        const QString sentence = ExampleSentence(sample, language);
        // The match ignores case because the sentence capitalizes its first letter, and that
        // letter may begin the phrase itself.
        EXPECT_TRUE(sentence.contains(phrase, Qt::CaseInsensitive)) << sentence.toStdString();
        EXPECT_TRUE(sentence.endsWith(QLatin1Char('.'))) << sentence.toStdString();
        EXPECT_TRUE(sentence.front().isUpper()) << sentence.toStdString();
        // No two samples say the same (a bear and a keep told apart).
        for (int other = 0; other < sample; ++other)
            EXPECT_NE(phrase, phrases[static_cast<size_t>(other)])
                << VoiceSampleNames[static_cast<size_t>(other)];
    }
}

// The test name suffix is the language code itself, for example
// Languages/PhrasesOfLanguage.EverySample...ThatSaysThem/de.
INSTANTIATE_TEST_SUITE_P(Languages, PhrasesOfLanguage, testing::ValuesIn(PhraseLanguages()),
                         [](const testing::TestParamInfo<QString> &row) {
                             return row.param.toStdString();
                         });

TEST(Phrases, EachLanguageHasWordsOfItsOwn)
{
    // The list is compared in order, so both its contents and their order are checked.
    EXPECT_EQ(PhraseLanguages(),
              (QStringList{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                           QStringLiteral("nl")}));
    const VoicePhrases english = DefaultPhrases(QStringLiteral("en"));
    for (const QString &language :
         {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("nl")}) {
        const VoicePhrases other = DefaultPhrases(language);
        int same = 0;
        for (int sample = 0; sample < VoiceSampleCount; ++sample)
            same += other[static_cast<size_t>(sample)] == english[static_cast<size_t>(sample)];
        // Only a loan word such as "yards" may be the same.
        EXPECT_LE(same, 1) << language.toStdString();
    }
}

TEST(Phrases, ARegionalVoiceTakesItsLanguageAndAnUnknownOneEnglish)
{
    const int turnLeft = Sample("TurnLeft");
    // A region after a hyphen or an underscore, in either case, falls back to the base language's
    // table; "fi" has no table, so it falls back to English.
    EXPECT_EQ(DefaultPhrase(turnLeft, QStringLiteral("en-us")), QStringLiteral("turn left"));
    EXPECT_EQ(DefaultPhrase(turnLeft, QStringLiteral("de-CH")), QStringLiteral("links abbiegen"));
    EXPECT_EQ(DefaultPhrase(turnLeft, QStringLiteral("fr_BE")), QStringLiteral("tournez à gauche"));
    EXPECT_EQ(DefaultPhrase(turnLeft, QStringLiteral("fi")), QStringLiteral("turn left"));
    // An index outside 0 to VoiceSampleCount - 1 yields an empty string rather than any phrase.
    EXPECT_TRUE(DefaultPhrase(-1, QStringLiteral("en")).isEmpty());
    EXPECT_TRUE(DefaultPhrase(VoiceSampleCount, QStringLiteral("en")).isEmpty());
}

// A new voice starts in the first language the user reads that has phrases.
TEST(Phrases, ANewVoiceTakesTheUsersFirstLanguageWithPhrases)
{
    struct Case {
        QStringList user;
        QString expected;
    };
    // The first user language whose base language has phrases wins. "es-ES" is skipped, so "nl-BE"
    // gives nl; "en-GB" gives en even though de follows it. An empty list or no known language
    // gives en.
    const Case cases[] = {
        {{"de-DE", "de", "en"}, "de"},
        {{"fr-BE"}, "fr"},
        {{"nl_NL"}, "nl"},
        {{"es-ES", "nl-BE"}, "nl"},
        {{"en-GB", "de"}, "en"},
        {{"pt-BR"}, "en"},
        {{}, "en"},
    };
    for (const Case &row : cases)
        EXPECT_EQ(PhraseLanguageFor(row.user), row.expected) << row.user.join(' ').toStdString();
}

TEST(Phrases, SentencesAreJoinedAsTheDeviceJoinsTheSamples)
{
    struct Case {
        const char *sample;
        const char *language;
        const char *sentence;
    };
    // Each row names the sample whose example sentence is checked. A distance or unit sample is
    // shown before a turn, and a turn is shown after a distance, so the expected text shows how
    // the sentence is assembled around the sample.
    const Case cases[] = {
        {"TurnLeft", "en", "After two hundred metres, turn left."},
        {"200", "en", "After two hundred metres, turn right."},
        {"800", "en", "After eight hundred metres, turn right."},
        {"Meters", "en", "After two hundred metres, turn left."},
        {"Yards", "en", "After two hundred yards, turn left."},
        {"Then", "en", "Turn left, then keep right."},
        {"RoadEnd", "en", "At the end of the road, turn left."},
        {"AhExitRight", "en", "Ahead, take the exit on the right."},
        {"RbExit3", "en", "After two hundred metres, at the roundabout, take the third exit."},
        {"TurnLeft", "de", "Nach zweihundert Metern links abbiegen."},
        {"2ndLeft", "de", "Nach zweihundert Metern die zweite Straße links nehmen."},
        {"Depart", "de", "Zur markierten Route fahren."},
        {"RoadEnd", "de", "Am Ende der Straße links abbiegen."},
        {"Then", "de", "Links abbiegen, dann rechts halten."},
        {"TurnLeft", "fr", "Dans deux cents mètres, tournez à gauche."},
        {"Arrive", "fr", "Vous êtes arrivé à destination."},
        {"TurnLeft", "nl", "Na tweehonderd meter linksaf."},
        {"BearLeft", "nl", "Na tweehonderd meter flauw linksaf."},
        {"3rdRight", "nl", "Na tweehonderd meter de derde straat rechts."},
        {"Then", "nl", "Linksaf, daarna rechts aanhouden."},
        {"RoadEnd", "nl", "Aan het einde van de weg linksaf."},
    };
    for (const Case &row : cases)
        EXPECT_EQ(ExampleSentence(Sample(row.sample), QLatin1String(row.language)),
                  QString::fromUtf8(row.sentence))
            << row.sample << " in " << row.language;
}

// The path where the phrase file is placed inside the test's temporary folder.
QString PhrasePath(const QTemporaryDir &folder)
{
    return QDir(folder.path()).filePath(QLatin1String(PhraseFileName));
}

TEST(PhraseFile, WrittenOneLineASampleAndReadBack)
{
    QTemporaryDir folder;
    VoicePhrases written = DefaultPhrases(QStringLiteral("fr"));
    // A tab, a carriage return and a newline are each written as a space, so "et\tpuis\r\nensuite"
    // becomes "et puis  ensuite", with two spaces where the CR LF was.
    written[static_cast<size_t>(Sample("Then"))] = QStringLiteral("et\tpuis\r\nensuite");
    ASSERT_TRUE(WritePhrases(folder.path(), written).ok());

    const QByteArray bytes = ReadFile(PhrasePath(folder));
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting on '\n' leaves an empty last element after the final newline, so VoiceSampleCount
    // lines give VoiceSampleCount + 1 parts.
    ASSERT_EQ(lines.size(), VoiceSampleCount + 1); // the last line ends too
    // Without a language, no header line is written, so line k holds sample k as the name without
    // ".ogg", a tab, then the phrase.
    EXPECT_EQ(lines[0], QByteArray("After\tdans"));
    // The phrase is written as UTF-8; è appears as its two bytes.
    EXPECT_EQ(lines[static_cast<qsizetype>(Sample("RbExit1"))],
              QByteArray("RbExit1\tau rond-point, prenez la premi\xc3\xa8re sortie"));
    // A tab or a line break inside a phrase became a space.
    EXPECT_EQ(lines[static_cast<qsizetype>(Sample("Then"))], QByteArray("Then\tet puis  ensuite"));
    // The write leaves no other entry in the folder, only the phrase file itself.
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{QLatin1String(PhraseFileName)});

    VoicePhrases read;
    // Filling with a marker shows any sample the reader failed to set.
    read.fill(QStringLiteral("untouched"));
    ASSERT_TRUE(ReadPhrases(folder.path(), read).ok());
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const QString expected = sample == Sample("Then") ? QStringLiteral("et puis  ensuite")
                                                          : written[static_cast<size_t>(sample)];
        EXPECT_EQ(read[static_cast<size_t>(sample)], expected) << sample;
    }
}

// The reader trims spaces and the CR of a CRLF ending, and matches names regardless of case with
// or without ".ogg". It ignores comment lines, unknown names, lines without a tab, empty phrases
// and lines of stray bytes, so those samples keep what the array already held.
TEST(PhraseFile, AnEditedLineSurvivesAndOtherLinesAreSkipped)
{
    QTemporaryDir folder;
    WriteFile(PhrasePath(folder),
              "# my voice\n"
              "TurnLeft\t  go left, please  \r\n" // edited, with a line end of another system
              "rbexit2.ogg\tsecond exit\n" // the file's name, in another case
              "Nowhere\tnot a sample\n" // unknown name
              "Straight go straight on\n" // no tab
              "UTurn\t\n" // no words: the default stays
              "\xff\xfe\t\x01garbage\n"
              "\n");
    // The reader starts from English defaults, so every skipped line must leave the English
    // default in place.
    VoicePhrases phrases = DefaultPhrases(QStringLiteral("en"));
    ASSERT_TRUE(ReadPhrases(folder.path(), phrases).ok());
    VoicePhrases expected = DefaultPhrases(QStringLiteral("en"));
    expected[static_cast<size_t>(Sample("TurnLeft"))] = QStringLiteral("go left, please");
    expected[static_cast<size_t>(Sample("RbExit2"))] = QStringLiteral("second exit");
    EXPECT_EQ(phrases, expected);
}

// The language is a comment line, which a reader that knows nothing of it
// skips; writing the file again without a language keeps it.
TEST(PhraseFile, KeepsTheFolderLanguageInACommentLine)
{
    QTemporaryDir folder;
    // A folder without a phrase file has no language.
    EXPECT_EQ(FolderLanguage(folder.path()), QString());
    VoicePhrases written = DefaultPhrases(QStringLiteral("de-AT"));
    ASSERT_TRUE(WritePhrases(folder.path(), written, QStringLiteral("de-AT")).ok());
    QList<QByteArray> lines = ReadFile(PhrasePath(folder)).split('\n');
    // One more line than before: the language comment comes first, then one line per sample, then
    // the empty part after the final newline.
    ASSERT_EQ(lines.size(), VoiceSampleCount + 2);
    EXPECT_EQ(lines[0], QByteArray("# language: de-AT"));
    EXPECT_EQ(lines[1], QByteArray("After\tnach"));
    EXPECT_EQ(FolderLanguage(folder.path()), QStringLiteral("de-AT"));

    written[static_cast<size_t>(Sample("Then"))] = QStringLiteral("und danach");
    // A write without a language must keep the "# language:" line already in the file.
    ASSERT_TRUE(WritePhrases(folder.path(), written).ok());
    EXPECT_EQ(FolderLanguage(folder.path()), QStringLiteral("de-AT"));
    VoicePhrases read = DefaultPhrases(QStringLiteral("en"));
    PhraseFileFacts facts;
    ASSERT_TRUE(ReadPhrases(folder.path(), read, &facts).ok());
    EXPECT_EQ(read, written);
    EXPECT_TRUE(facts.exists);
    EXPECT_EQ(facts.language, QStringLiteral("de-AT"));
    // Every sample was written, so every sample counts as named.
    EXPECT_EQ(facts.samplesNamed, VoiceSampleCount);

    // Another language given replaces it.
    ASSERT_TRUE(WritePhrases(folder.path(), written, QStringLiteral("nl")).ok());
    lines = ReadFile(PhrasePath(folder)).split('\n');
    EXPECT_EQ(lines[0], QByteArray("# language: nl"));
    EXPECT_EQ(lines.size(), VoiceSampleCount + 2);
}

TEST(PhraseFile, AMissingFileKeepsThePhrasesAndAnUnreadableOneFails)
{
    QTemporaryDir folder;
    VoicePhrases phrases = DefaultPhrases(QStringLiteral("nl"));
    // A missing file is not an error: the outcome is Done and the phrases are left unchanged.
    EXPECT_EQ(ReadPhrases(folder.path(), phrases).kind(), Outcome::Kind::Done);
    EXPECT_EQ(phrases, DefaultPhrases(QStringLiteral("nl")));

    // A folder where the file should be cannot be read as one, nor replaced.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QLatin1String(PhraseFileName)));
    const Outcome read = ReadPhrases(folder.path(), phrases);
    EXPECT_EQ(read.kind(), Outcome::Kind::Failed);
    EXPECT_TRUE(read.message().contains(PhrasePath(folder))) << read.message().toStdString();
    EXPECT_EQ(phrases, DefaultPhrases(QStringLiteral("nl")));
    EXPECT_TRUE(WritePhrases(folder.path(), phrases).isError());
}

} // namespace
