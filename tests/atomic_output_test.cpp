// Outputs are sent to disk in windows while they are written, and each
// window is let go from the page cache behind the writer: whatever the sizes
// of the writes and of the window, the file holds exactly its bytes. Files
// written together are all old or all new, and temporary files left by a
// killed process go with the next output into their folder.

#include "recording_ui.h"
#include "test_files.h"

#include "atomic_output.h"
#include "job_runs.h"
#include "jobs.h"
#include "platform.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A move that fails part-way (in a folder with the sticky bit, a file of
// another user cannot be replaced) puts back the files already replaced.
TEST(CommitTogether, PutsBackWhatItReplacedWhenAMoveFails)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the files to two users";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath("samples");
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    const QStringList names = {"a.ogg", "b.ogg", "c.ogg"};
    std::vector<FileToWrite> files;
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        WriteFile(path, "old " + name.toLatin1());
        // b.ogg stays root's; the others are the unprivileged user's own.
        if (name != "b.ogg") {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        files.push_back({path, "new " + name.toLatin1(), QString()});
    }

    const ChildRun run = RunInChild(DropToUnprivilegedUser, [&files](RecordingUi &ui) {
        ui.answers.push_back(UiServices::Answer::Ok); // replace the files of other contents
        return Shown(WriteFilesTogether(files, {}, ui), ui);
    });

    ASSERT_TRUE(run.started);
    EXPECT_FALSE(run.done);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_TRUE(run.messages[0].text.contains("b.ogg")) << run.messages[0].text.toStdString();
    for (const QString &name : names)
        EXPECT_EQ(ReadFile(QDir(folder).filePath(name)), "old " + name.toLatin1())
            << name.toStdString();
    EXPECT_EQ(FolderEntries(folder), names);
}

// Only the program's own temporary files that no live process holds, and that
// nobody has written for a while, are removed; the rest stay, and a pipe of
// such a name is never opened for long.
TEST(AtomicOutput, RemovesTemporaryFilesThatKilledProcessesLeft)
{
    QTemporaryDir dir;
    const auto place = [&dir](const QString &name, int secondsOld) {
        const QString path = dir.filePath(name);
        WriteFile(path, "partial");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsOld),
                                     QFileDevice::FileModificationTime));
        return path;
    };
    place(".tollmere-Left1234", 60);
    place(".tollmere-young123", 0);
    place(".tollmere-toolongname", 60);
    place("other.ogg", 60);
    const QString held = place(".tollmere-Held1234", 60);
    const int heldHandle = ::open(QFile::encodeName(held).constData(), O_RDWR);
    ASSERT_GE(heldHandle, 0);
    platform::MarkInUse(heldHandle); // as a live process holds its output
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(".tollmere-Pipe1234")).constData(), 0644), 0);

    AtomicOutput output(dir.filePath("new.ogg"));
    ASSERT_TRUE(output.open().ok());
    ASSERT_TRUE(output.write("new").ok());
    ASSERT_TRUE(output.commit().ok());
    ::close(heldHandle);

    EXPECT_EQ(FolderEntries(dir.path()),
              QStringList({".tollmere-Held1234", ".tollmere-Pipe1234", ".tollmere-toolongname",
                           ".tollmere-young123", "new.ogg", "other.ogg"}));
}

} // namespace
