#include "numbers.h"
#include "recording_ui.h"
#include "test_files.h"

#include "job_io.h"
#include "jobs.h"
#include "voice_layout.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace tollmere;

namespace {

QString SampleName(int k)
{
    return QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(k)]);
}

std::vector<QByteArray> Samples(int seed)
{
    std::vector<QByteArray> samples;
    for (int k = 0; k < VoiceSampleCount; ++k)
        samples.push_back(k == 7 ? QByteArray() : Pattern(k * 13 + 5, seed + k));
    return samples;
}

class VoiceTest : public testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QString folder() const { return dir.path() + "/"; }

    void writeSamples(const std::vector<QByteArray> &samples)
    {
        for (int k = 0; k < VoiceSampleCount; ++k)
            WriteFile(path(SampleName(k)), samples[static_cast<size_t>(k)]);
    }

    QTemporaryDir dir;
    RecordingUi ui;
};

TEST(VoiceSampleNames, KnownPositions)
{
    EXPECT_STREQ(VoiceSampleNames[0], "After.ogg");
    EXPECT_STREQ(VoiceSampleNames[3], "100.ogg");
    EXPECT_STREQ(VoiceSampleNames[13], "TurnRight.ogg");
    EXPECT_STREQ(VoiceSampleNames[34], "LnRight.ogg");
    EXPECT_STREQ(VoiceSampleNames[56], "TurnLeft.ogg");
    EXPECT_STREQ(VoiceSampleNames[58], "Yards.ogg");
    QStringList folded;
    for (const char *name : VoiceSampleNames)
        folded.append(QString::fromLatin1(name).toLower());
    folded.removeDuplicates();
    EXPECT_EQ(folded.size(), VoiceSampleCount);
}

class ExtractCount : public VoiceTest, public testing::WithParamInterface<int> { };

TEST_P(ExtractCount, WritesTheLast59Modules)
{
    const int count = GetParam();
    std::vector<QByteArray> modules;
    for (int m = 1; m <= count; ++m)
        modules.push_back(Pattern(m % 5 == 0 ? 0 : m * 3, m));
    const QByteArray source = MakeContainer(modules);
    WriteFile(path("voice.chk"), source);
    WriteFile(path("After.ogg"), Pattern(100000, 1)); // an earlier, larger file

    Shown(ExtractVoice(path("voice.chk"), ui), ui);

    for (int k = 0; k < VoiceSampleCount; ++k)
        EXPECT_EQ(ReadFile(path(SampleName(k))), modules[static_cast<size_t>(count - 59 + k)]) << k;
    QStringList expected = {QStringLiteral("%1 Number of modules: %2 File size: %3")
                                .arg(path("voice.chk"))
                                .arg(count)
                                .arg(source.size()),
                            "File size confirmed", "Calculating new parameters",
                            "Recalculating header ", "Writing individual sounds"};
    for (int k = 0; k < VoiceSampleCount; ++k)
        expected.append(SampleName(k));
    expected.append("Done - 59 files written.");
    EXPECT_EQ(ui.statuses, expected);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ReadFile(path("voice.chk")), source);
    EXPECT_EQ(FolderEntries(dir.path()).size(), 60);
}

INSTANTIATE_TEST_SUITE_P(Modules, ExtractCount, testing::Values(59, 100));

// A container of count modules: Ogg sounds, but for the module at notOgg
// (numbered from 1), which holds notOggBytes.
struct VoiceCase {
    const char *name;
    int count;
    int notOgg; // 0: none
    QByteArray notOggBytes;
    bool voice;
};

class IsVoiceOf : public VoiceTest, public testing::WithParamInterface<VoiceCase> { };

TEST_P(IsVoiceOf, EachOfTheLast59ModulesIsAnOggSound)
{
    const VoiceCase &row = GetParam();
    std::vector<QByteArray> modules;
    for (int m = 1; m <= row.count; ++m)
        modules.push_back(m == row.notOgg ? row.notOggBytes : "OggS" + Pattern(20 + m, m));
    WriteFile(path("voice.chk"), MakeContainer(modules));
    ChkContainer container;
    ASSERT_TRUE(OpenContainer(path("voice.chk"), ui, container).ok());

    EXPECT_EQ(IsVoice(container), row.voice);

    // Whether a voice or not, the samples are the last 59 modules, if there are 59.
    const VoiceLayout layout(row.count);
    EXPECT_EQ(layout.hasRoom(), row.count >= 59);
    for (int m = 0; m <= row.count + 1; ++m) {
        const std::optional<int> sample = layout.sampleForModule(m);
        if (row.count >= 59 && m > row.count - 59 && m <= row.count) {
            ASSERT_TRUE(sample) << "module " << m;
            EXPECT_EQ(*sample, m - (row.count - 59) - 1) << "module " << m;
            EXPECT_EQ(layout.module(*sample), m);
        } else {
            EXPECT_FALSE(sample) << "module " << m;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Voice, IsVoiceOf,
    testing::Values(VoiceCase{"all_59_ogg", 59, 0, {}, true},
                    VoiceCase{"other_data_before_the_samples", 61, 2, "plain bytes", true},
                    VoiceCase{"first_sample_other_data", 61, 3, "plain bytes", false},
                    VoiceCase{"last_sample_other_data", 61, 61, "plain bytes", false},
                    VoiceCase{"a_sample_empty", 59, 30, {}, false},
                    VoiceCase{"a_sample_a_wrapped_sound", 60, 40, MakeWrappedSound(Pattern(8, 1)),
                              false},
                    VoiceCase{"only_58_modules", 58, 0, {}, false}),
    RowName());

TEST_F(VoiceTest, BuildFromOneByteSamples)
{
    std::vector<QByteArray> samples;
    for (int k = 0; k < VoiceSampleCount; ++k)
        samples.push_back(QByteArray(1, static_cast<char>('A' + k % 26)));
    writeSamples(samples);

    Shown(BuildVoice(folder(), ui), ui);

    const QByteArray built = ReadFile(path("myvoice.chk"));
    ASSERT_EQ(built.size(), 303);
    EXPECT_EQ(built, MakeContainer(samples));
    EXPECT_EQ(built.left(8), BigEndian(59) + BigEndian(244));
    EXPECT_EQ(built.mid(236, 8), BigEndian(302) + BigEndian(303));
    QStringList expected = {"Calculating offsets"};
    for (int k = 0; k < VoiceSampleCount; ++k)
        expected.append("Merging " + SampleName(k));
    // The design's text, then where the voice is and its size.
    expected.append("Done - 59 compiled. Written to "
                    + QDir::toNativeSeparators(path("myvoice.chk")) + " (303 bytes).");
    EXPECT_EQ(ui.statuses.last(), expected.last());
    EXPECT_EQ(ui.statuses, expected);
    EXPECT_EQ(ui.beeps, 1);
}

struct SizeCase {
    const char *name;
    qint64 bytes;
    const char *text;
};

class SizeInWords : public testing::TestWithParam<SizeCase> { };

TEST_P(SizeInWords, ReadsAsAUserWould)
{
    EXPECT_EQ(audio::SizeText(GetParam().bytes).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Voice, SizeInWords,
                         testing::Values(SizeCase{"no_bytes", 0, "0 bytes"},
                                         SizeCase{"below_a_kilobyte", 999, "999 bytes"},
                                         SizeCase{"a_kilobyte", 1000, "1 KB"},
                                         SizeCase{"kilobytes_rounded", 118499, "118 KB"},
                                         SizeCase{"just_below_a_megabyte", 999499, "999 KB"},
                                         SizeCase{"rounds_to_a_megabyte", 999500, "1.0 MB"},
                                         SizeCase{"megabytes_one_decimal", 1249999, "1.2 MB"},
                                         SizeCase{"large", 123456789, "123.5 MB"}),
                         RowName());

TEST_F(VoiceTest, RoundTripGivesTheSameBytes)
{
    const std::vector<QByteArray> samples = Samples(3); // one of them empty
    writeSamples(samples);
    WriteFile(path("myvoice.chk"), Pattern(500000, 2)); // an earlier, larger voice

    EXPECT_TRUE(Shown(BuildVoice(folder(), ui), ui));
    const QByteArray first = ReadFile(path("myvoice.chk"));
    EXPECT_EQ(first, MakeContainer(samples));

    for (int k = 0; k < VoiceSampleCount; ++k)
        ASSERT_TRUE(QFile::remove(path(SampleName(k))));
    RecordingUi extraction;
    EXPECT_TRUE(Shown(ExtractVoice(path("myvoice.chk"), extraction), extraction));
    EXPECT_EQ(extraction.statuses[1], "File size confirmed");
    for (int k = 0; k < VoiceSampleCount; ++k)
        EXPECT_EQ(ReadFile(path(SampleName(k))), samples[static_cast<size_t>(k)]) << k;

    Shown(BuildVoice(folder(), ui), ui);
    EXPECT_EQ(ReadFile(path("myvoice.chk")), first);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(VoiceTest, TheFirstAbsentSampleIsToldAndEveryOneNamed)
{
    writeSamples(Samples(1));
    ASSERT_TRUE(QFile::remove(path("80.ogg")));
    ASSERT_TRUE(QFile::remove(path("Yards.ogg")));
    ASSERT_TRUE(QFile::remove(path("Meters.ogg")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Meters.ogg")); // a folder is no sample
    WriteFile(path("myvoice.chk"), "earlier");
    const QStringList before = FolderEntries(dir.path());

    EXPECT_FALSE(Shown(BuildVoice(folder(), ui), ui));

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].form, UiServices::Box::Error);
    EXPECT_EQ(ui.messages[0].title, "Error");
    EXPECT_EQ(ui.messages[0].text,
              "File " + folder()
                  + "80.ogg is missing!\n3 of the 59 samples are missing: "
                    "80.ogg, Meters.ogg, Yards.ogg\n\nAborting");
    EXPECT_TRUE(ui.statuses.isEmpty());
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_EQ(FolderEntries(dir.path()), before);
    EXPECT_EQ(ReadFile(path("myvoice.chk")), "earlier");
}

TEST_F(VoiceTest, SampleNamesDifferingInLetterCase)
{
    std::vector<QByteArray> samples = Samples(4);
    writeSamples(samples);
    ASSERT_TRUE(QFile::rename(path("TurnLeft.ogg"), path("turnleft.OGG")));

    Shown(BuildVoice(folder(), ui), ui);
    EXPECT_EQ(ReadFile(path("myvoice.chk")), MakeContainer(samples));
    EXPECT_TRUE(ui.statuses.contains("Merging TurnLeft.ogg"));

    // Two files that could be the sample: neither is taken, and both are named.
    WriteFile(path("TURNLEFT.ogg"), "other");
    RecordingUi second;
    Shown(BuildVoice(folder(), second), second);
    ASSERT_EQ(second.messages.size(), 1u);
    const QString &text = second.messages[0].text;
    EXPECT_TRUE(text.startsWith("File " + folder() + "TurnLeft.ogg is missing: "))
        << text.toStdString();
    EXPECT_TRUE(text.contains(folder() + "TURNLEFT.ogg")
                && text.contains(folder() + "turnleft.OGG"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("either could be meant.\n\nAborting")) << text.toStdString();
}

// A voice of five million modules: all empty but the last 59, of one byte
// each, "A" to "Z" in turn.
QByteArray HugeVoice()
{
    constexpr quint32 count = 5'000'000;
    const quint32 headerSize = 4 * (count + 2);
    QByteArray file(qsizetype{headerSize} + 59, Qt::Uninitialized);
    const auto putLong = [&](qsizetype at, quint32 value) {
        const QByteArray bytes = BigEndian(value);
        std::copy(bytes.begin(), bytes.end(), file.begin() + at);
    };
    putLong(0, count);
    const QByteArray empty = BigEndian(headerSize); // the empty modules in front
    for (quint32 k = 1; k <= count - 59; ++k)
        std::copy(empty.begin(), empty.end(), file.begin() + 4 * qsizetype{k});
    for (quint32 k = 0; k <= 59; ++k) // then 59 modules of one byte each, and the end
        putLong(4 * qsizetype{count - 59 + 1 + k}, headerSize + k);
    for (int k = 0; k < 59; ++k)
        file[qsizetype{headerSize} + k] = static_cast<char>('A' + k % 26);
    return file;
}

// The question before taking apart a file that does not look like a voice
// counts the modules that are no Ogg sound in words that agree with the count.
struct NotAVoiceCase {
    const char *name;
    int notOgg; // the first modules of the 59 that are no Ogg sound
    const char *question; // after the file's name
};

void PrintTo(const NotAVoiceCase &row, std::ostream *out)
{
    *out << row.name;
}

class NotAVoiceQuestion : public VoiceTest, public testing::WithParamInterface<NotAVoiceCase> { };

TEST_P(NotAVoiceQuestion, CountsTheModulesThatAreNoOggSound)
{
    const NotAVoiceCase &row = GetParam();
    std::vector<QByteArray> modules;
    for (int m = 1; m <= VoiceSampleCount; ++m)
        modules.push_back(m <= row.notOgg ? "data" + Pattern(30 + m, m)
                                          : "OggS" + Pattern(20 + m, m));
    WriteFile(path("voice.chk"), MakeContainer(modules));
    ui.letBytesIn = false;
    ui.answers.push_back(UiServices::Answer::Cancel);

    EXPECT_EQ(ExtractVoice(path("voice.chk"), ui).kind(), Outcome::Kind::Cancelled);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Not a voice");
    EXPECT_TRUE(ui.messages[0].text.endsWith(QString::fromLatin1(row.question)))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"voice.chk"}));
}

INSTANTIATE_TEST_SUITE_P(
    Extract, NotAVoiceQuestion,
    testing::Values(NotAVoiceCase{"one_module", 1,
                                  "\ndoes not look like a voice: 1 of its last 59 modules is not "
                                  "an Ogg sound (After.ogg).\n\nExtract them all the same?"},
                    NotAVoiceCase{"two_modules", 2,
                                  "\ndoes not look like a voice: 2 of its last 59 modules are not "
                                  "Ogg sounds (the first is After.ogg).\n\nExtract them all the "
                                  "same?"}),
    RowName());

// The header is read in blocks, and the extraction keeps only the rows of
// its 59 samples: no table the size of the file is made.
TEST_F(VoiceTest, HeaderOfMillionsOfModulesIsTakenApart)
{
    WriteFile(path("voice.chk"), HugeVoice());

    EXPECT_TRUE(Shown(ExtractVoice(path("voice.chk"), ui), ui))
        << ui.statuses.join('|').toStdString();

    for (size_t k = 0; k < VoiceSampleCount; ++k)
        EXPECT_EQ(ReadFile(path(VoiceSampleNames[k])),
                  QByteArray(1, static_cast<char>('A' + k % 26)));
}

// Quit while such a header is read stops the reading between its blocks.
TEST_F(VoiceTest, QuitWhileAHugeHeaderIsReadStopsAtOnce)
{
    WriteFile(path("voice.chk"), HugeVoice());
    ui.onKeepLive = [](int) { return false; };

    EXPECT_EQ(ExtractVoice(path("voice.chk"), ui).kind(), Outcome::Kind::Cancelled);

    EXPECT_EQ(ui.keepLiveCalls, 1);
    EXPECT_EQ(ui.statuses.size(), 1); // the header summary, no size check
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"voice.chk"}));
}

TEST_F(VoiceTest, ContainerOfFewerThan59ModulesIsRefused)
{
    std::vector<QByteArray> modules(58, QByteArray("x"));
    WriteFile(path("voice.chk"), MakeContainer(modules));

    Shown(ExtractVoice(path("voice.chk"), ui), ui);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].form, UiServices::Box::Error);
    EXPECT_EQ(ui.messages[0].text,
              "The file " + path("voice.chk")
                  + "\nholds 58 modules, fewer than the 59 samples of a voice.\n"
                    "0 of the 59 files were written.\n\nI have to abort");
    EXPECT_EQ(ui.statuses.last(), "Aborted!");
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"voice.chk"}));
}

TEST_F(VoiceTest, DamagedContainerIsRefused)
{
    QByteArray file = MakeContainer(std::vector<QByteArray>(60, QByteArray("abcd")));
    file.chop(8); // the last two modules reach past the end
    WriteFile(path("voice.chk"), file);

    Shown(ExtractVoice(path("voice.chk"), ui), ui);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains("module 59 reaches past the end of the file."))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(ui.statuses.last(), "Aborted!");
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"voice.chk"}));
}

TEST_F(VoiceTest, ExtractionThatCannotWriteReplacesNoFile)
{
    std::vector<QByteArray> modules = Samples(5);
    WriteFile(path("voice.chk"), MakeContainer(modules));
    WriteFile(path("After.ogg"), "earlier");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Meters.ogg")); // position 11 cannot be written

    EXPECT_FALSE(Shown(ExtractVoice(path("voice.chk"), ui), ui));

    ASSERT_EQ(ui.messages.size(), 1u);
    const QString &text = ui.messages[0].text;
    EXPECT_TRUE(text.startsWith("The file " + path("Meters.ogg") + "\ncannot be written: "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("\n0 of the 59 files were written.\n\nI have to abort"))
        << text.toStdString();
    EXPECT_EQ(ui.statuses.last(), "Aborted!");
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_EQ(ReadFile(path("After.ogg")), "earlier");
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"After.ogg", "Meters.ogg", "voice.chk"}));
}

TEST_F(VoiceTest, ExtractionNeverReplacesItsSource)
{
    const QByteArray source = MakeContainer(Samples(6));
    WriteFile(path("Then.ogg"), source);

    Shown(ExtractVoice(path("Then.ogg"), ui), ui);

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains("is the source file itself"))
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(ReadFile(path("Then.ogg")), source);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"Then.ogg"}));
}

// Samples whose files make a voice larger than the format addresses (2^31 - 1
// bytes, the header of 244 bytes included) are refused from their sizes,
// before any of them is read: sparse files, which take no disk and, were they
// read, would be bytes that are no sound, and the user would be asked about
// them first.
struct TooLargeCase {
    const char *name;
    qint64 eachSize; // of the first 58 samples
    qint64 lastSize;
    QByteArray start; // the first bytes of each sample; zero bytes follow
};

class SamplesTooLarge : public VoiceTest, public testing::WithParamInterface<TooLargeCase> { };

TEST_P(SamplesTooLarge, AreRefusedBeforeAnyIsRead)
{
    const TooLargeCase &row = GetParam();
    for (int k = 0; k < VoiceSampleCount; ++k) {
        QFile sample(path(SampleName(k)));
        ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
        ASSERT_EQ(sample.write(row.start), row.start.size());
        ASSERT_TRUE(sample.resize(k == VoiceSampleCount - 1 ? row.lastSize : row.eachSize));
    }
    ui.letBytesIn = false; // any question about the files fails the test

    EXPECT_FALSE(Shown(BuildVoice(folder(), ui), ui));

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The samples in " + folder()
                  + "\ntogether make more than a voice can hold (2147483403 bytes).\n\nI have "
                    "to abort")
        << ui.messages[0].text.toStdString();
    EXPECT_EQ(ui.statuses, QStringList({"Aborted!"}));
    EXPECT_FALSE(QFile::exists(path("myvoice.chk")));
    EXPECT_EQ(FolderEntries(dir.path()).size(), 59);
}

INSTANTIATE_TEST_SUITE_P(
    Voice, SamplesTooLarge,
    testing::Values(TooLargeCase{"59_of_40_MB", 40'000'000, 40'000'000, {}},
                    // 2147483403 + 1 bytes in all.
                    TooLargeCase{"one_byte_too_many", 37'000'000, 1'483'404, {}},
                    TooLargeCase{"one_byte_too_many_in_ogg_files", 37'000'000, 1'483'404, "OggS"}),
    RowName());

// A WAV file's header: 16-bit mono PCM at 22050 Hz, its data up to size bytes.
QByteArray WavHeader(qint64 size)
{
    const auto le32 = [](qint64 value) {
        QByteArray bytes;
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>((value >> shift) & 0xFF);
        return bytes;
    };
    const QByteArray fmt = QByteArray("\x01\x00\x01\x00", 4) + le32(22050) + le32(44100)
        + QByteArray("\x02\x00\x10\x00", 4);
    return "RIFF" + le32(size - 8) + "WAVE" + "fmt " + le32(16) + fmt + "data" + le32(size - 44);
}

// Sounds in another format are converted, and take what their conversions
// take: their files' sizes are no reason to refuse the voice.
TEST_F(VoiceTest, SoundsToConvertDoNotCountAtTheirFilesSizes)
{
    constexpr qint64 Size = 40'000'000; // 59 of them pass 2^31 - 1 bytes
    for (int k = 0; k < VoiceSampleCount; ++k) {
        QFile sample(path(SampleName(k)));
        ASSERT_TRUE(sample.open(QIODevice::WriteOnly));
        ASSERT_EQ(sample.write(WavHeader(Size)), 44);
        ASSERT_TRUE(sample.resize(Size));
    }
    // Quit once the first sample is taken in.
    ui.onKeepLive = [](int) { return false; };

    EXPECT_EQ(BuildVoice(folder(), ui).kind(), Outcome::Kind::Cancelled);

    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(QFile::exists(path("myvoice.chk")));
}

TEST_F(VoiceTest, QuitDuringExtractionReplacesNoFile)
{
    std::vector<QByteArray> modules = Samples(8);
    modules[20] = Pattern(3 * 1024 * 1024, 9);
    WriteFile(path("voice.chk"), MakeContainer(modules));
    WriteFile(path("AhExitRight.ogg"), "earlier");
    ui.onStatus = [&](const QString &text) {
        if (text == "AhExitRight.ogg")
            ui.onKeepLive = [](int) { return false; };
    };

    EXPECT_FALSE(Shown(ExtractVoice(path("voice.chk"), ui), ui));

    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ReadFile(path("AhExitRight.ogg")), "earlier");
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"AhExitRight.ogg", "voice.chk"}));
}

} // namespace

namespace {

// Edited samples in the voice's folder, and what the replace question does
// with them.
struct EditedCase {
    const char *name;
    int edited; // samples that hold something else than the voice's
    std::vector<tollmere::UiServices::Answer> answers;
    bool intoOtherFolder; // the folder chooser gives another folder
};

class ExtractOverEdits : public VoiceTest, public testing::WithParamInterface<EditedCase> { };

using A = tollmere::UiServices::Answer;

TEST_P(ExtractOverEdits, AsksNamingEveryFileWithCancelTheDefault)
{
    const EditedCase &c = GetParam();
    std::vector<QByteArray> modules;
    for (int k = 0; k < VoiceSampleCount; ++k)
        modules.push_back(Pattern(k + 20, k));
    WriteFile(path("voice.chk"), MakeContainer(modules));
    QStringList edited;
    for (int k = 0; k < c.edited; ++k) {
        edited.append(path(SampleName(k)));
        WriteFile(edited.last(), Pattern(7, 100 + k));
    }
    const QString other = dir.path() + "/other folder";
    ui.letBytesIn = false;
    ui.answers = {A::Ok}; // the modules are no Ogg sounds: extracted all the same
    ui.answers.insert(ui.answers.end(), c.answers.begin(), c.answers.end());
    if (c.intoOtherFolder)
        ui.folders = {QString(), other}; // the first choice cancelled, then asked again

    const bool done = Shown(ExtractVoice(path("voice.chk"), ui), ui);

    ASSERT_GE(ui.messages.size(), 2u);
    const RecordedMessage &question = ui.messages[1];
    EXPECT_EQ(question.form, UiServices::Box::ReplaceOrElsewhere);
    EXPECT_EQ(question.title, "Replace files");
    for (int k = 0; k < std::min(c.edited, 10); ++k)
        EXPECT_TRUE(question.text.contains("\n" + edited[k] + "\n")) << k;
    for (int k = 10; k < c.edited; ++k)
        EXPECT_FALSE(question.text.contains(edited[k])) << k;
    EXPECT_EQ(question.text.contains(QStringLiteral("\nand %1 more\n").arg(c.edited - 10)),
              c.edited > 10);
    EXPECT_EQ(done, c.intoOtherFolder);
    for (int k = 0; k < c.edited; ++k)
        EXPECT_EQ(ReadFile(edited[k]), Pattern(7, 100 + k)) << k;
    if (c.intoOtherFolder) {
        for (int k = 0; k < VoiceSampleCount; ++k)
            EXPECT_EQ(ReadFile(other + "/" + SampleName(k)), modules[size_t(k)]) << k;
    }
    EXPECT_FALSE(QFileInfo::exists(path(SampleName(VoiceSampleCount - 1))));
    EXPECT_TRUE(ui.folders.empty());
}

INSTANTIATE_TEST_SUITE_P(Voice, ExtractOverEdits,
                         testing::Values(EditedCase{"one_edited_cancelled", 1, {A::Cancel}, false},
                                         EditedCase{
                                             "twelve_edited_cancelled", 12, {A::Cancel}, false},
                                         EditedCase{"twelve_edited_into_another_folder",
                                                    12,
                                                    {A::ChooseFolder, A::ChooseFolder},
                                                    true}),
                         RowName());

TEST_F(VoiceTest, ExtractIntoAFolderMakesItAndLeavesTheVoiceFolderAlone)
{
    std::vector<QByteArray> modules;
    for (int k = 0; k < VoiceSampleCount; ++k)
        modules.push_back(Pattern(k + 3, k));
    WriteFile(path("voice.chk"), MakeContainer(modules));
    WriteFile(path(SampleName(0)), "edited");

    EXPECT_TRUE(Shown(ExtractVoice(path("voice.chk"), ui, path("a/b")), ui));

    for (int k = 0; k < VoiceSampleCount; ++k)
        EXPECT_EQ(ReadFile(path("a/b/" + SampleName(k))), modules[size_t(k)]) << k;
    EXPECT_EQ(ReadFile(path(SampleName(0))), "edited");
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({SampleName(0), "a", "voice.chk"}));
}

// A sample replaced once it has been checked: the build refuses, and writes
// nothing, rather than put in bytes nobody checked.
TEST_F(VoiceTest, SampleChangedAfterItsCheckIsNeverWritten)
{
    writeSamples(Samples(3));
    ui.onStatus = [&](const QString &text) {
        if (text == "Calculating offsets")
            // Shell text of the same length as the sample it replaces.
            WriteFile(path(SampleName(4)),
                      QByteArray("#!/bin/sh\n").leftJustified(4 * 13 + 5, '#'));
    };

    EXPECT_FALSE(Shown(BuildVoice(folder(), ui), ui));

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains(path(SampleName(4))));
    EXPECT_TRUE(ui.messages[0].text.contains("changed after it was checked"));
    EXPECT_FALSE(QFileInfo::exists(path("myvoice.chk")));
}

// A sample swapped for another file under its name once it has been opened:
// the voice gets the bytes that were checked, read through the handle they
// were checked by, never what the name holds by the time it is copied.
struct SwapCase {
    std::string name;
    bool edit; // voice --replace (else a build from the folder)
    qint64 size; // of the sample; over 64 MiB it is read in part, then probed and digested
    bool duringTheDigest; // swapped at the first pass of the digest (else once all are checked)
};

void PrintTo(const SwapCase &row, std::ostream *out)
{
    *out << row.name;
}

class SampleSwapped : public VoiceTest, public testing::WithParamInterface<SwapCase> { };

// The digest of length bytes of the file at path from offset.
QByteArray DigestOf(const QString &path, qint64 offset, qint64 length)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.seek(offset)) << path.toStdString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (length > 0) {
        const QByteArray block = file.read(std::min<qint64>(length, 1 << 20));
        if (block.isEmpty())
            break;
        hash.addData(block);
        length -= block.size();
    }
    EXPECT_EQ(length, 0) << path.toStdString();
    return hash.result();
}

// A file of size bytes that starts with head and is sparse after it.
void WriteSparse(const QString &path, const QByteArray &head, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(head), head.size());
    ASSERT_TRUE(file.resize(size));
}

TEST_P(SampleSwapped, TheVoiceHoldsTheBytesThatWereChecked)
{
    const SwapCase &c = GetParam();
    const int swapped = 4;
    std::vector<QByteArray> samples = Samples(3);
    writeSamples(samples);
    const QString sample = c.edit ? path("replacement.ogg") : path(SampleName(swapped));
    const QString stranger = path("stranger");
    WriteSparse(sample, "not a sound, let in as it is", c.size);
    WriteSparse(stranger, "#!/bin/sh\nfar from what was checked", c.size);
    const QByteArray checked = DigestOf(sample, 0, c.size);
    if (c.edit) {
        WriteFile(path("voice.chk"), MakeContainer(samples));
        QDir(dir.path()).remove(SampleName(swapped));
    }
    bool done = false;
    const auto swap = [&] {
        if (done)
            return;
        done = true;
        ASSERT_EQ(::rename(QFile::encodeName(stranger).constData(),
                           QFile::encodeName(sample).constData()),
                  0);
    };
    if (c.duringTheDigest)
        // A pass after each of the samples before it, then one a block of its digest.
        ui.onKeepLive = [&](int call) {
            if (call == swapped + 1)
                swap();
            return true;
        };
    else
        ui.onStatus = [&](const QString &text) {
            if (text == "Calculating offsets")
                swap();
        };

    Outcome outcome = Outcome::done();
    if (c.edit) {
        VoiceEdit edit;
        edit.sourcePath = path("voice.chk");
        edit.replacements = {{swapped, sample}};
        outcome = EditVoice(edit, ui);
    } else {
        outcome = BuildVoice(folder(), ui);
    }

    ASSERT_TRUE(Shown(outcome, ui))
        << (ui.messages.empty() ? "" : ui.messages[0].text.toStdString());
    EXPECT_TRUE(done) << "swapped";
    EXPECT_NE(DigestOf(sample, 0, c.size), checked) << "the name holds the stranger now";
    qint64 offset = HeaderSize(VoiceSampleCount);
    for (int k = 0; k < swapped; ++k)
        offset += samples[size_t(k)].size();
    EXPECT_EQ(QFileInfo(path("myvoice.chk")).size(),
              MakeContainer(samples).size() - samples[swapped].size() + c.size);
    EXPECT_EQ(DigestOf(path("myvoice.chk"), offset, c.size), checked);
}

INSTANTIATE_TEST_SUITE_P(
    Voice, SampleSwapped,
    testing::Values(SwapCase{"build_small_sample_swapped_after_its_check", false, 5000, false},
                    SwapCase{"build_sample_over_64_MiB_swapped_during_its_digest", false,
                             65 * 1024 * 1024 + 17, true},
                    SwapCase{"build_sample_over_64_MiB_swapped_after_its_check", false,
                             65 * 1024 * 1024 + 17, false},
                    SwapCase{"replacement_swapped_after_its_check", true, 5000, false}),
    RowName());

} // namespace
