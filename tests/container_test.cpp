#include "recording_ui.h"
#include "test_files.h"

#include "chk_container.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace tollmere;

namespace {

struct LongCase {
    const char *name;
    QByteArray bytes;
    quint32 value;
};

class BigEndianLongs : public testing::TestWithParam<LongCase> {};

TEST_P(BigEndianLongs, ReadAndWriteAgree)
{
    const LongCase &c = GetParam();
    EXPECT_EQ(ReadLongBE(c.bytes.constData()), c.value);

    QBuffer buffer;
    buffer.setData(c.bytes + QByteArray("rest"));
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(ReadLongBE(buffer), c.value);
    EXPECT_EQ(buffer.pos(), 4);

    QByteArray written("x");
    WriteLongBE(written, c.value);
    EXPECT_EQ(written, QByteArray("x") + c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BigEndianLongs,
    testing::Values(LongCase{"zero", QByteArray::fromHex("00000000"), 0},
                    LongCase{"one", QByteArray::fromHex("00000001"), 1},
                    LongCase{"header_of_a_voice", QByteArray::fromHex("000000F4"), 244},
                    LongCase{"two_five_six", QByteArray::fromHex("00000100"), 256},
                    LongCase{"largest_module", QByteArray::fromHex("0001FFFC"), 131068},
                    LongCase{"largest_value", QByteArray::fromHex("7FFFFFFF"), 2147483647},
                    LongCase{"top_bit_set", QByteArray::fromHex("80000001"), 0x80000001u}),
    RowName());

TEST(BigEndianLongs, ShortReadGivesNothing)
{
    QBuffer buffer;
    buffer.setData(QByteArray::fromHex("000001"));
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(ReadLongBE(buffer).has_value());
}

TEST(ModuleTable, ReadsOffsetsAndLengths)
{
    // Two modules of 5 and 3 bytes: offsets 16 and 21, end offset 24.
    const QByteArray file = MakeContainer({"AAAAA", "BBB"});
    ASSERT_EQ(file.size(), 24);
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    ASSERT_EQ(ReadLongBE(buffer), 2u);

    const std::optional<ModuleTable> table = ReadModuleTable(buffer, 2);
    ASSERT_TRUE(table);
    EXPECT_EQ(buffer.pos(), 16); // right at module 1
    ASSERT_EQ(table->moduleCount(), 2);
    EXPECT_EQ(table->row(1).offset, 16);
    EXPECT_EQ(table->row(1).sourceOffset, 16);
    EXPECT_EQ(table->row(1).length, 5);
    EXPECT_EQ(table->row(2).offset, 21);
    EXPECT_EQ(table->row(2).length, 3);
    EXPECT_EQ(table->row(3).offset, 24);
    EXPECT_EQ(table->row(3).length, 0);
    EXPECT_EQ(table->row(1).wordCount, 0);
    EXPECT_EQ(table->row(1).soundLength, 0);
    EXPECT_EQ(CheckModuleTable(*table, 24), QString());
}

TEST(ModuleTable, EmptyContainerHasOnlyTheEndRow)
{
    QBuffer buffer;
    buffer.setData(MakeContainer({}));
    buffer.open(QIODevice::ReadOnly);
    ASSERT_EQ(ReadLongBE(buffer), 0u);
    const std::optional<ModuleTable> table = ReadModuleTable(buffer, 0);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->moduleCount(), 0);
    EXPECT_EQ(table->row(1).offset, 8);
    EXPECT_EQ(table->row(1).length, 0);
    EXPECT_EQ(CheckFileSize(*table, 0, 8), "File size confirmed");
}

struct SizeCase {
    const char *name;
    quint32 endOffset;
    qint64 actualSize;
    const char *text;
};

class FileSizeCheck : public testing::TestWithParam<SizeCase> {};

TEST_P(FileSizeCheck, GivesTheStatusText)
{
    const SizeCase &c = GetParam();
    QBuffer buffer;
    buffer.setData(BigEndian(12) + BigEndian(c.endOffset));
    buffer.open(QIODevice::ReadOnly);
    const std::optional<ModuleTable> table = ReadModuleTable(buffer, 1);
    ASSERT_TRUE(table);
    EXPECT_EQ(CheckFileSize(*table, 1, c.actualSize), QString::fromLatin1(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FileSizeCheck,
    testing::Values(SizeCase{"sizes_agree", 4096, 4096, "File size confirmed"},
                    SizeCase{"four_bytes_more", 4096, 4100, "File size mismatch!  Reported:1000 Actual:4100"},
                    SizeCase{"hex_in_capitals", 1000, 1004, "File size mismatch!  Reported:3E8 Actual:1004"},
                    SizeCase{"file_shorter", 0x7FFFFFFF, 16, "File size mismatch!  Reported:7FFFFFFF Actual:16"}),
    RowName());

TEST(CopyBytes, CopiesARangeInBlocksAndKeepsTheWindowLive)
{
    const QByteArray data = Pattern(3 * 1024 * 1024 + 17, 1);
    QBuffer source;
    source.setData(data);
    source.open(QIODevice::ReadOnly);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    output.write("head");
    RecordingUi ui;

    const qint64 count = data.size() - 100;
    EXPECT_TRUE(CopyBytes(source, 5, count, output, ui).ok());
    EXPECT_EQ(output.data(), QByteArray("head") + data.mid(5, count));
    EXPECT_GE(ui.keepLiveCalls, 3);

    // Without a start the copy goes on from where the source stands.
    EXPECT_TRUE(CopyBytes(source, std::nullopt, 10, output, ui).ok());
    EXPECT_EQ(output.data().right(10), data.mid(5 + count, 10));
}

TEST(CopyBytes, NothingToCopy)
{
    QBuffer source;
    source.setData("abc");
    source.open(QIODevice::ReadOnly);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    RecordingUi ui;
    EXPECT_TRUE(CopyBytes(source, 0, 0, output, ui).ok());
    EXPECT_TRUE(CopyBytes(source, 0, -4, output, ui).ok());
    EXPECT_TRUE(output.data().isEmpty());
}

TEST(CopyBytes, SourceThatEndsEarlyFails)
{
    QBuffer source;
    source.setData("abc");
    source.open(QIODevice::ReadOnly);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    RecordingUi ui;
    const Outcome outcome = CopyBytes(source, 1, 5, output, ui);
    EXPECT_EQ(outcome.kind(), Outcome::Kind::Failed);
    EXPECT_TRUE(outcome.message().contains("ended early")) << outcome.message().toStdString();
}

TEST(CopyBytes, QuitStopsTheCopy)
{
    QBuffer source;
    source.setData(Pattern(4 * 1024 * 1024, 2));
    source.open(QIODevice::ReadOnly);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    RecordingUi ui;
    ui.onKeepLive = [](int call) { return call < 2; };
    EXPECT_EQ(CopyBytes(source, 0, source.size(), output, ui).kind(), Outcome::Kind::Cancelled);
    EXPECT_EQ(output.size(), 2 * 1024 * 1024);
}

} // namespace
