// Outputs are sent to disk in windows while they are written, and each
// window is let go from the page cache behind the writer: whatever the sizes
// of the writes and of the window, the file holds exactly its bytes.

#include "recording_ui.h"
#include "test_files.h"

#include "atomic_output.h"
#include "jobs.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tollmere;

namespace {

struct WindowCase {
    std::string name;
    qint64 window;
    std::vector<qsizetype> writes; // taken in turn until the output is complete
};

void PrintTo(const WindowCase &c, std::ostream *out)
{
    *out << c.name;
}

class WriteBehind : public testing::TestWithParam<WindowCase> { };

TEST_P(WriteBehind, OutputHoldsExactlyItsBytes)
{
    const WindowCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("out.bin");
    WriteFile(path, Pattern(400 * 1024, 99)); // an earlier, longer file
    const QByteArray bytes = Pattern(300 * 1024 + 7, 5);

    AtomicOutput output(path, c.window);
    ASSERT_TRUE(output.open().ok());
    qsizetype done = 0;
    for (size_t k = 0; done < bytes.size(); ++k) {
        const qsizetype size = std::min(c.writes[k % c.writes.size()], bytes.size() - done);
        ASSERT_TRUE(output.write(bytes.mid(done, size)).ok());
        done += size;
    }
    ASSERT_TRUE(output.commit().ok());

    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{"out.bin"});
}

INSTANTIATE_TEST_SUITE_P(
    AtomicOutput, WriteBehind,
    testing::Values(
        WindowCase{"window_of_one_page_writes_across_its_edges", 4096, {1, 4095, 4097, 10000, 3}},
        WindowCase{"window_not_a_whole_number_of_pages", 5000, {4096, 777, 12288}},
        WindowCase{"writes_larger_than_the_window", 4096, {65536, 40000}},
        WindowCase{"window_larger_than_the_output", 1024 * 1024, {4096}}),
    RowName());

// The voice builder writes one output larger than the window it really uses.
TEST(WriteBehind, BuiltVoiceLargerThanTheWindowHoldsItsSamples)
{
    QTemporaryDir dir;
    std::vector<QByteArray> samples;
    const qsizetype sampleSize = WriteBehindWindow / 24 + 13; // about 2.5 windows in all
    for (int k = 0; k < VoiceSampleCount; ++k) {
        samples.push_back(Pattern(sampleSize + k, k));
        WriteFile(dir.filePath(QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(k)])),
                  samples.back());
    }

    RecordingUi ui;
    ASSERT_TRUE(Shown(BuildVoice(dir.path() + "/", ui), ui));

    EXPECT_EQ(ReadFile(dir.filePath("myvoice.chk")), MakeContainer(samples));
}

} // namespace
