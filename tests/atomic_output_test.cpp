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
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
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

// Only the program's own temporary files (their exact form), that no live
// process holds in any way and that nobody has written for a while, are
// removed; look-alikes, links, pipes and files held by a lock stay, and a
// pipe of such a name is never opened for long.
// Another user's file (nobody's) of the form is not the program's to remove,
// read-only or not, even where the program may (root).
enum class Placed {
    File,
    HeldAsWriting,
    HeldByFlock,
    HeldByPosixLock,
    Link,
    Pipe,
    HardLinked,
    OthersFile,
    OthersReadOnlyFile
};

struct LeftCase {
    std::string name;
    QString fileName;
    Placed placed;
    int secondsOld;
    bool removed;
};

void PrintTo(const LeftCase &row, std::ostream *out)
{
    *out << row.name;
}

class LeftTemporary : public testing::TestWithParam<LeftCase> { };

TEST_P(LeftTemporary, IsRemovedOnlyWhenItIsTheProgramsOwnAndItsWriterIsGone)
{
    const LeftCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(c.fileName);
    const QByteArray name = QFile::encodeName(path);
    const QString elsewhere = dir.filePath("elsewhere.ogg");
    const auto age = [&](const QString &file) {
        QFile aged(file);
        ASSERT_TRUE(aged.open(QIODevice::ReadWrite));
        ASSERT_TRUE(aged.setFileTime(QDateTime::currentDateTime().addSecs(-c.secondsOld),
                                     QFileDevice::FileModificationTime));
    };
    WriteFile(elsewhere, "someone's own");
    age(elsewhere);
    int held = -1;
    switch (c.placed) {
    case Placed::Pipe:
        ASSERT_EQ(::mkfifo(name.constData(), 0644), 0);
        break;
    case Placed::Link:
        ASSERT_EQ(::symlink("elsewhere.ogg", name.constData()), 0);
        break;
    case Placed::HardLinked:
        ASSERT_EQ(::link(QFile::encodeName(elsewhere).constData(), name.constData()), 0);
        break;
    default:
        WriteFile(path, "partial");
        age(path);
        held = ::open(name.constData(), O_RDWR);
        ASSERT_GE(held, 0);
        break;
    }
    if (c.placed == Placed::HeldAsWriting)
        platform::MarkInUse(held); // as a live writer holds its output
    if (c.placed == Placed::HeldByFlock) {
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
    }
    if (c.placed == Placed::HeldByPosixLock) {
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(held, F_SETLK, &lock), 0);
    }
    if (c.placed == Placed::OthersFile || c.placed == Placed::OthersReadOnlyFile) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can give a file to another user";
        ASSERT_EQ(::fchown(held, 65534, 65534), 0);
        ASSERT_EQ(::fchmod(held, c.placed == Placed::OthersFile ? 0644 : 0444), 0);
        age(path);
    }
    if (c.placed == Placed::File || c.placed == Placed::OthersFile
        || c.placed == Placed::OthersReadOnlyFile) {
        ::close(held); // its writer is gone
        held = -1;
    }

    AtomicOutput output(dir.filePath("new.ogg"));
    ASSERT_TRUE(output.open().ok());
    ASSERT_TRUE(output.write("new").ok());
    ASSERT_TRUE(output.commit().ok());
    if (held >= 0)
        ::close(held);

    QStringList expected = {"elsewhere.ogg", "new.ogg"};
    if (!c.removed)
        expected.append(c.fileName);
    expected.sort();
    QStringList entries = FolderEntries(dir.path());
    entries.sort();
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(ReadFile(elsewhere), "someone's own");
    if (!c.removed && c.placed == Placed::Link) {
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), elsewhere);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AtomicOutput, LeftTemporary,
    testing::Values(LeftCase{"own_name_left_by_an_ended_writer", ".tollmere-Le4ft9xZ.tmp",
                             Placed::File, 60, true},
                    LeftCase{"own_name_written_a_moment_ago", ".tollmere-Yo4ng9xZ.tmp",
                             Placed::File, 0, false},
                    LeftCase{"own_name_held_by_a_live_writer", ".tollmere-He4ld9xZ.tmp",
                             Placed::HeldAsWriting, 60, false},
                    LeftCase{"own_name_held_by_flock", ".tollmere-Fl4ck9xZ.tmp",
                             Placed::HeldByFlock, 60, false},
                    LeftCase{"own_name_held_by_a_posix_lock", ".tollmere-Po4ix9xZ.tmp",
                             Placed::HeldByPosixLock, 60, false},
                    LeftCase{"own_name_a_link_to_an_old_file", ".tollmere-Li4nk9xZ.tmp",
                             Placed::Link, 60, false},
                    LeftCase{"own_name_a_second_name_of_another_file", ".tollmere-Ha4rd9xZ.tmp",
                             Placed::HardLinked, 60, false},
                    LeftCase{"own_name_a_pipe", ".tollmere-Pi4pe9xZ.tmp", Placed::Pipe, 60, false},
                    LeftCase{"own_name_of_another_user", ".tollmere-Ot4er9xZ.tmp",
                             Placed::OthersFile, 60, false},
                    LeftCase{"own_name_read_only_of_another_user", ".tollmere-Ro4nl9xZ.tmp",
                             Placed::OthersReadOnlyFile, 60, false},
                    LeftCase{"settings_file", ".tollmere-settings", Placed::File, 60, false},
                    LeftCase{"notes_with_a_space", ".tollmere-my notes", Placed::File, 60, false},
                    LeftCase{"eight_small_letters_and_the_suffix", ".tollmere-settings.tmp",
                             Placed::File, 60, false},
                    LeftCase{"eight_letters_and_digits_without_the_suffix", ".tollmere-Le4ft9xZ",
                             Placed::File, 60, false},
                    LeftCase{"seven_letters", ".tollmere-Le4ft9x.tmp", Placed::File, 60, false},
                    LeftCase{"nine_letters", ".tollmere-Le4ft9xZa.tmp", Placed::File, 60, false},
                    LeftCase{"another_suffix", ".tollmere-Le4ft9xZ.ogg", Placed::File, 60, false}),
    RowName());

// The program's own temporary files have the form the cleanup takes, and
// none is left once an output is written.
TEST(AtomicOutput, TemporaryFileHasTheProgramsOwnForm)
{
    QTemporaryDir dir;
    AtomicOutput output(dir.filePath("new.ogg"));
    ASSERT_TRUE(output.open().ok());
    const QStringList temporary = FolderEntries(dir.path());
    ASSERT_EQ(temporary.size(), 1);
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral(
                "^\\.tollmere-(?=[A-Za-z0-9]*[A-Z])(?=[A-Za-z0-9]*[a-z])(?=[A-Za-z0-9]*[0-9])"
                "[A-Za-z0-9]{8}\\.tmp$"))
            .match(temporary.first())
            .hasMatch())
        << temporary.first().toStdString();
    ASSERT_TRUE(output.write("new").ok());
    ASSERT_TRUE(output.commit().ok());
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"new.ogg"}));
}

} // namespace
