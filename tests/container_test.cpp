/*
 * Checks the big-endian long helpers, the module table reader, the file-size status text and the
 * block copier against in-memory QBuffer devices and containers built by MakeContainer. A
 * container here starts with a big-endian module count, then one offset per module and a closing
 * end offset, so every ReadModuleTable call below is made with the device already past the count
 * and is expected to leave it at the first module. CopyBytes is driven with a RecordingUi whose
 * keep-live calls are counted and can answer false, and with FailingDevice objects that break
 * after a set number of bytes, so success, early end, device errors and cancellation are each
 * covered.
 */
#include "recording_ui.h"
#include "test_files.h"

#include "failing_device.h"

#include "job_io.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace tollmere;

namespace {

// One row of the parameterised suite: four bytes as stored in a file and the unsigned value they
// must read as.
struct LongCase {
    const char *name;
    QByteArray bytes;
    quint32 value;
};

class BigEndianLongs : public testing::TestWithParam<LongCase> { };

// Three routes must agree on each row: reading from a raw pointer, reading from a device, and
// writing back. For example 00 00 01 00 reads as 1 * 256 = 256, the most significant byte coming
// first.
TEST_P(BigEndianLongs, ReadAndWriteAgree)
{
    const LongCase &c = GetParam();
    EXPECT_EQ(ReadLongBE(c.bytes.constData()), c.value);

    QBuffer buffer;
    // Trailing bytes after the four under test show that the device read takes exactly four bytes
    // and no more, which the position check of 4 then confirms.
    buffer.setData(c.bytes + QByteArray("rest"));
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(ReadLongBE(buffer), c.value);
    EXPECT_EQ(buffer.pos(), 4);

    // Starting from a non-empty array checks that WriteLongBE appends its four bytes after what is
    // there instead of overwriting it.
    QByteArray written("x");
    WriteLongBE(written, c.value);
    EXPECT_EQ(written, QByteArray("x") + c.bytes);
}

// The rows run from zero through the largest signed 32-bit value to one with the top bit set, so a
// reader that sign-extended or used a signed type would fail the last row.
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

// Three bytes cannot make a long, so the device read must give an empty optional rather than a
// value padded with zeros.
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
    // The 24 bytes are 4 for the count, 4 * 3 for the two offsets and the end offset (16 so far),
    // then 5 + 3 bytes of modules.
    ASSERT_EQ(file.size(), 24);
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    // The count is read here so that ReadModuleTable starts on the first offset, as a caller
    // reading a real file would.
    ASSERT_EQ(ReadLongBE(buffer), 2u);

    const std::optional<ModuleTableReading> reading = ReadModuleTable(buffer, 2, file.size());
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->damage, QString());
    const ModuleTable *table = &reading->table;
    // Position 16 shows the reader consumed the whole offset table and nothing of module 1.
    EXPECT_EQ(buffer.pos(), 16); // right at module 1
    ASSERT_EQ(table->moduleCount(), 2);
    // Rows are numbered from 1; row moduleCount + 1 is the end row, whose offset is the end offset
    // and whose length is zero.
    EXPECT_EQ(table->row(1).offset, 16);
    EXPECT_EQ(table->row(1).sourceOffset, 16);
    EXPECT_EQ(table->row(1).length, 5);
    EXPECT_EQ(table->row(2).offset, 21);
    EXPECT_EQ(table->row(2).length, 3);
    EXPECT_EQ(table->row(3).offset, 24);
    EXPECT_EQ(table->row(3).length, 0);
    // Reading the table alone leaves these per-module fields at zero.
    EXPECT_EQ(table->row(1).wordCount, 0);
    EXPECT_EQ(table->row(1).soundLength, 0);
}

TEST(ModuleTable, KeepsOnlyTheRowsAskedForAndChecksThemAll)
{
    std::vector<QByteArray> modules;
    for (int k = 0; k < 100; ++k)
        modules.push_back(Pattern(k % 7, k));
    QByteArray file = MakeContainer(modules);
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    // Seeking to 4 skips the count without reading it; the count of 100 is passed in directly.
    buffer.seek(4);
    // The last argument asks for rows from 42 on; asking for row 41 is then expected to throw
    // std::out_of_range.
    const std::optional<ModuleTableReading> reading = ReadModuleTable(buffer, 100, file.size(), 42);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->table.firstRow(), 42);
    EXPECT_THROW(reading->table.row(41), std::out_of_range);
    // Module 42 starts after the header and modules 1 to 41, which are indices 0 to 40 of the
    // vector, hence the loop stops before 41.
    qint64 offset = HeaderSize(100);
    for (int k = 0; k < 41; ++k)
        offset += modules[static_cast<size_t>(k)].size();
    for (int k = 42; k <= 100; ++k) {
        EXPECT_EQ(reading->table.row(k).sourceOffset, offset);
        EXPECT_EQ(reading->table.row(k).length, modules[static_cast<size_t>(k - 1)].size());
        offset += modules[static_cast<size_t>(k - 1)].size();
    }
    // The end offset still matches the whole file although only rows 42 and later are kept.
    EXPECT_EQ(reading->endOffset, file.size());

    // A damaged offset before the rows kept is still found.
    file.replace(4 + 4 * 3, 4, BigEndian(0x80000000u));
    // The buffer is closed before its data is replaced and reopened, then moved past the count
    // again for the second reading.
    buffer.close();
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    buffer.seek(4);
    EXPECT_EQ(ReadModuleTable(buffer, 100, file.size(), 42)->damage,
              "the offset of module 4 (80000000) is out of range.");
}

TEST(ModuleTable, EmptyContainerHasOnlyTheEndRow)
{
    QBuffer buffer;
    // An empty container is the count and the end offset alone: 4 + 4 = 8 bytes, so the end row
    // sits at offset 8.
    buffer.setData(MakeContainer({}));
    buffer.open(QIODevice::ReadOnly);
    ASSERT_EQ(ReadLongBE(buffer), 0u);
    const std::optional<ModuleTableReading> reading = ReadModuleTable(buffer, 0, 8);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->table.moduleCount(), 0);
    EXPECT_EQ(reading->table.row(1).offset, 8);
    EXPECT_EQ(reading->table.row(1).length, 0);
    EXPECT_EQ(CheckFileSize(reading->endOffset, 8), "File size confirmed");
}

struct SizeCase {
    const char *name;
    quint32 endOffset;
    qint64 actualSize;
    const char *text;
};

class FileSizeCheck : public testing::TestWithParam<SizeCase> { };

// Reported is printed in capital hex and Actual in decimal: 4096 is 1000 in hex and 1000 is 3E8,
// as the rows expect.
TEST_P(FileSizeCheck, GivesTheStatusText)
{
    const SizeCase &c = GetParam();
    EXPECT_EQ(CheckFileSize(c.endOffset, c.actualSize), QString::fromLatin1(c.text));
}

INSTANTIATE_TEST_SUITE_P(Texts, FileSizeCheck,
                         testing::Values(SizeCase{"sizes_agree", 4096, 4096, "File size confirmed"},
                                         SizeCase{"four_bytes_more", 4096, 4100,
                                                  "File size mismatch!  Reported:1000 Actual:4100"},
                                         SizeCase{"hex_in_capitals", 1000, 1004,
                                                  "File size mismatch!  Reported:3E8 Actual:1004"},
                                         SizeCase{
                                             "file_shorter", 0x7FFFFFFF, 16,
                                             "File size mismatch!  Reported:7FFFFFFF Actual:16"}),
                         RowName());

TEST(CopyBytes, CopiesARangeInBlocksAndKeepsTheWindowLive)
{
    // The 17 extra bytes keep the data off any round size, and a start of 5 with a count 100 short
    // of the size keeps the copied range off both ends of the source.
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
    // A copy of about 3 MiB is expected to call keep-live at least three times, once per block
    // copied.
    EXPECT_GE(ui.keepLiveCalls, 3);

    // Without a start the copy goes on from where the source stands.
    EXPECT_TRUE(CopyBytes(source, std::nullopt, 10, output, ui).ok());
    // The second copy must pick up at 5 + count, where the first one left the source.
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
    // A zero or negative count copies nothing and still succeeds.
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
    // From offset 1, "abc" holds only two of the five bytes asked for, so the copy must fail and
    // say the source ended early.
    const Outcome outcome = CopyBytes(source, 1, 5, output, ui);
    EXPECT_EQ(outcome.kind(), Outcome::Kind::Failed);
    EXPECT_TRUE(outcome.message().contains("ended early")) << outcome.message().toStdString();
}

// Where a device is built with -1 for a direction, that direction is the one the case does not
// break.
struct DeviceFaultCase {
    const char *name;
    qint64 failReadAfter;
    qint64 failWriteAfter;
    const char *says;
};

class CopyBytesFault : public testing::TestWithParam<DeviceFaultCase> { };

TEST_P(CopyBytesFault, FailsNamingTheDeviceAndItsReason)
{
    const DeviceFaultCase &c = GetParam();
    testkit::FailingDevice source(c.failReadAfter, -1);
    source.setData(Pattern(3 * 1024 * 1024, 3));
    source.open(QIODevice::ReadOnly);
    testkit::FailingDevice output(-1, c.failWriteAfter);
    output.open(QIODevice::WriteOnly);
    RecordingUi ui;
    // The expected message names the device as "(memory)", then whether it could not be read or
    // written, then the device's own reason.
    const Outcome outcome = CopyBytes(source, 0, source.size(), output, ui);
    EXPECT_EQ(outcome.kind(), Outcome::Kind::Failed);
    EXPECT_EQ(
        outcome.message(),
        QStringLiteral("The file (memory)\n%1: %2").arg(c.says, testkit::FailingDevice::Reason));
}

INSTANTIATE_TEST_SUITE_P(Faults, CopyBytesFault,
                         testing::Values(DeviceFaultCase{"read_fails_in_the_second_block",
                                                         1024 * 1024 + 5, -1, "cannot be read"},
                                         DeviceFaultCase{"read_fails_at_once", 0, -1,
                                                         "cannot be read"},
                                         DeviceFaultCase{"write_fails_in_the_middle", -1,
                                                         2 * 1024 * 1024 + 1, "cannot be written"}),
                         RowName());

TEST(CopyBytes, QuitStopsTheCopy)
{
    QBuffer source;
    source.setData(Pattern(4 * 1024 * 1024, 2));
    source.open(QIODevice::ReadOnly);
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    RecordingUi ui;
    // Keep-live answers false once its call number reaches 2; the expected output of exactly 2 MiB
    // shows the copy stops between blocks and reports Cancelled, not Failed.
    ui.onKeepLive = [](int call) { return call < 2; };
    EXPECT_EQ(CopyBytes(source, 0, source.size(), output, ui).kind(), Outcome::Kind::Cancelled);
    EXPECT_EQ(output.size(), 2 * 1024 * 1024);
}

} // namespace
