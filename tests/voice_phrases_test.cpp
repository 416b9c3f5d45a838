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

class PhrasesOfLanguage : public testing::TestWithParam<QString> { };

TEST_P(PhrasesOfLanguage, EverySampleHasWordsAndASentenceThatSaysThem)
{
    const QString language = GetParam();
    const VoicePhrases phrases = DefaultPhrases(language);
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const QString &phrase = phrases[static_cast<size_t>(sample)];
        SCOPED_TRACE(VoiceSampleNames[static_cast<size_t>(sample)]);
        EXPECT_FALSE(phrase.trimmed().isEmpty());
        EXPECT_EQ(phrase, DefaultPhrase(sample, language));
        // Numbers are written out, for the engine to say them in the language.
        EXPECT_FALSE(phrase.contains(QRegularExpression(QStringLiteral("[0-9\t\n]"))));
        const QString sentence = ExampleSentence(sample, language);
        EXPECT_TRUE(sentence.contains(phrase, Qt::CaseInsensitive)) << sentence.toStdString();
        EXPECT_TRUE(sentence.endsWith(QLatin1Char('.'))) << sentence.toStdString();
        EXPECT_TRUE(sentence.front().isUpper()) << sentence.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PhrasesOfLanguage, testing::ValuesIn(PhraseLanguages()),
                         [](const testing::TestParamInfo<QString> &row) {
                             return row.param.toStdString();
                         });

TEST(Phrases, EachLanguageHasWordsOfItsOwn)
{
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
    EXPECT_EQ(DefaultPhrase(turnLeft, QStringLiteral("en-us")), QStringLiteral("turn left"));
    EXPECT_EQ(DefaultPhrase(turnLeft, QStringLiteral("de-CH")), QStringLiteral("links abbiegen"));
    EXPECT_EQ(DefaultPhrase(turnLeft, QStringLiteral("fr_BE")), QStringLiteral("tournez à gauche"));
    EXPECT_EQ(DefaultPhrase(turnLeft, QStringLiteral("fi")), QStringLiteral("turn left"));
    EXPECT_TRUE(DefaultPhrase(-1, QStringLiteral("en")).isEmpty());
    EXPECT_TRUE(DefaultPhrase(VoiceSampleCount, QStringLiteral("en")).isEmpty());
}

TEST(Phrases, SentencesAreJoinedAsTheDeviceJoinsTheSamples)
{
    struct Case {
        const char *sample;
        const char *language;
        const char *sentence;
    };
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
        {"2ndLeft", "de", "Nach zweihundert Metern nehmen Sie die zweite Straße links."},
        {"Then", "de", "Links abbiegen, dann rechts halten."},
        {"TurnLeft", "fr", "Dans deux cents mètres, tournez à gauche."},
        {"Arrive", "fr", "Vous êtes arrivé à destination."},
        {"TurnLeft", "nl", "Na tweehonderd meter, sla linksaf."},
    };
    for (const Case &row : cases)
        EXPECT_EQ(ExampleSentence(Sample(row.sample), QLatin1String(row.language)),
                  QString::fromUtf8(row.sentence))
            << row.sample << " in " << row.language;
}

QString PhrasePath(const QTemporaryDir &folder)
{
    return QDir(folder.path()).filePath(QLatin1String(PhraseFileName));
}

TEST(PhraseFile, WrittenOneLineASampleAndReadBack)
{
    QTemporaryDir folder;
    VoicePhrases written = DefaultPhrases(QStringLiteral("fr"));
    written[static_cast<size_t>(Sample("Then"))] = QStringLiteral("et\tpuis\r\nensuite");
    ASSERT_TRUE(WritePhrases(folder.path(), written).ok());

    const QByteArray bytes = ReadFile(PhrasePath(folder));
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), VoiceSampleCount + 1); // the last line ends too
    EXPECT_EQ(lines[0], QByteArray("After\tdans"));
    EXPECT_EQ(lines[static_cast<qsizetype>(Sample("RbExit1"))],
              QByteArray("RbExit1\tau rond-point, prenez la premi\xc3\xa8re sortie"));
    // A tab or a line break inside a phrase became a space.
    EXPECT_EQ(lines[static_cast<qsizetype>(Sample("Then"))], QByteArray("Then\tet puis  ensuite"));
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{QLatin1String(PhraseFileName)});

    VoicePhrases read;
    read.fill(QStringLiteral("untouched"));
    ASSERT_TRUE(ReadPhrases(folder.path(), read).ok());
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const QString expected = sample == Sample("Then") ? QStringLiteral("et puis  ensuite")
                                                          : written[static_cast<size_t>(sample)];
        EXPECT_EQ(read[static_cast<size_t>(sample)], expected) << sample;
    }
}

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
    VoicePhrases phrases = DefaultPhrases(QStringLiteral("en"));
    ASSERT_TRUE(ReadPhrases(folder.path(), phrases).ok());
    VoicePhrases expected = DefaultPhrases(QStringLiteral("en"));
    expected[static_cast<size_t>(Sample("TurnLeft"))] = QStringLiteral("go left, please");
    expected[static_cast<size_t>(Sample("RbExit2"))] = QStringLiteral("second exit");
    EXPECT_EQ(phrases, expected);
}

TEST(PhraseFile, AMissingFileKeepsThePhrasesAndAnUnreadableOneFails)
{
    QTemporaryDir folder;
    VoicePhrases phrases = DefaultPhrases(QStringLiteral("nl"));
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
