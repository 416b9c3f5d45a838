/*
 * Checks, for each listed sound length, the sizes SizeWrappedSound works out and that
 * WriteWrappedSound writes exactly what MakeWrappedSound builds from the same bytes, starting with
 * the expected 16-byte header. Two more tests check refusals: a length too large to size, and a
 * file shorter than the length it was sized for.
 */
#include "recording_ui.h"
#include "test_files.h"

#include "wrapped_sound.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tollmere;

namespace {

// One row of the table: a sound's length in bytes, and the padded length, word count and header
// bytes expected for it.
struct WrapCase {
    const char *name;
    qint64 soundLength;
    qint32 paddedLength;
    qint16 wordCount;
    QByteArray firstBytes; // the 16-byte module header
};

class WrappedSound : public testing::TestWithParam<WrapCase> { };

TEST_P(WrappedSound, IsWrittenByteForByte)
{
    const WrapCase &c = GetParam();
    const std::optional<WrappedSoundSize> size = SizeWrappedSound(c.soundLength);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->paddedLength, c.paddedLength);
    EXPECT_EQ(size->wordCount, c.wordCount);
    // A module is the padded sound plus its 16-byte header.
    EXPECT_EQ(size->moduleLength, c.paddedLength + 16);

    QTemporaryDir dir;
    const QByteArray sound = Pattern(c.soundLength, 7);
    const QString soundPath = dir.filePath("sound.ogg");
    WriteFile(soundPath, sound);

    QBuffer output;
    output.open(QIODevice::WriteOnly);
    RecordingUi ui;
    ASSERT_TRUE(WriteWrappedSound(output, soundPath, size->wordCount,
                                  static_cast<qint32>(c.soundLength), ui)
                    .ok());
    EXPECT_EQ(output.data(), MakeWrappedSound(sound));
    EXPECT_EQ(output.data().left(16), c.firstBytes);
    EXPECT_EQ(output.size(), size->moduleLength);
}

// In every row the word count is the padded length over four plus three: 5 bytes pad to 8, which
// is 2 words, plus 3 makes 5.
INSTANTIATE_TEST_SUITE_P(
    Lengths, WrappedSound,
    testing::Values(WrapCase{"empty_sound", 0, 0, 3,
                             QByteArray::fromHex("01000003000000010000000800000000")},
                    WrapCase{"four_bytes_no_fill", 4, 4, 4,
                             QByteArray::fromHex("01000004000000010000000800000004")},
                    WrapCase{"five_bytes_three_fill", 5, 8, 5,
                             QByteArray::fromHex("01000005000000010000000800000005")},
                    WrapCase{"largest_sound", 131056, 131056, 32767,
                             QByteArray::fromHex("01007FFF00000001000000080001FFF0")}),
    RowName());

// 131057 bytes pad to 131060, which is 32765 words, plus 3 makes 32768: one past the largest value
// a qint16 word count holds.
TEST(WrappedSoundLimit, SoundOf131057BytesIsRefused)
{
    EXPECT_FALSE(SizeWrappedSound(131057).has_value());
    EXPECT_FALSE(SizeWrappedSound(1LL << 32).has_value());
}

TEST(WrappedSoundLimit, SoundThatShrankSinceSizingFails)
{
    QTemporaryDir dir;
    const QString soundPath = dir.filePath("sound.ogg");
    WriteFile(soundPath, Pattern(10, 1));
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    RecordingUi ui;
    // Sized for 16 bytes (16 / 4 + 3 = 7 words), but the file now holds only 10, so the write must
    // fail and name the file.
    const Outcome outcome = WriteWrappedSound(output, soundPath, 7, 16, ui);
    EXPECT_EQ(outcome.kind(), Outcome::Kind::Failed);
    EXPECT_TRUE(outcome.message().contains(soundPath)) << outcome.message().toStdString();
}

} // namespace
