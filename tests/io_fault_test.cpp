// Failures of the disk and of files that change under a running job, for
// each job. These fail for real also as root: a small tmpfs, a read-only
// tmpfs, a folder that an unprivileged user may not write to, a file-size
// limit in a child process, files cut short or removed while the job runs.
// Whatever fails, the user is told and nothing is lost: the inputs and any
// earlier output stay as they were, and no partial output is left.

#include "job_runs.h"
#include "recording_ui.h"
#include "test_files.h"

#include "jobs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>

using namespace tollmere;

namespace {

// A tmpfs of its own, unmounted again at the end of the test.
class Tmpfs {
public:
    explicit Tmpfs(const QString &options)
    {
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                    options.toLatin1().constData())
            == 0)
            m_mounted = true;
        else
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~Tmpfs()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    bool makeReadOnly()
    {
        return ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY, nullptr)
            == 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};

const auto AllJobs = testing::Values(JobKind::Generate, JobKind::Extract, JobKind::Build);

std::string JobRowName(const testing::TestParamInfo<JobKind> &row)
{
    return JobName(row.param);
}

// Checks that a failed job told the user why, naming the path, and that it
// replaced no file.
void ExpectRefused(JobKind kind, const QStringList &statuses,
                   const std::vector<RecordedMessage> &messages, int beeps, const QString &named,
                   const char *reason)
{
    ASSERT_FALSE(messages.empty());
    const QString &text = messages.back().text;
    EXPECT_EQ(messages.back().form, UiServices::Box::Error);
    EXPECT_EQ(messages.back().title, "Error");
    EXPECT_TRUE(text.contains(named)) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(reason))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(FailureEnding(kind))) << text.toStdString();
    EXPECT_EQ(statuses.last(), "Aborted!");
    EXPECT_EQ(beeps, 0);
}

void ExpectRefused(JobKind kind, const RecordingUi &ui, const QString &named, const char *reason)
{
    ExpectRefused(kind, ui.statuses, ui.messages, ui.beeps, named, reason);
}

// A disk that fails the job's writes.
class DiskFaults : public testing::TestWithParam<JobKind> { };

TEST_P(DiskFaults, FullDiskLeavesNoPartialOutput)
{
    Tmpfs disk("size=256k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.error().toStdString()
                     << "); the file-size limit row covers a failing write";
    const JobFolder job
        = LayOutJob(GetParam(), disk.path(), 145 * 1024); // the output does not fit beside it
    const FolderSnapshot before = SnapshotFolder(disk.path());
    RecordingUi ui;

    EXPECT_FALSE(RunJob(job, ui));

    ExpectRefused(GetParam(), ui, disk.path() + "/", "No space left on device");
    EXPECT_TRUE(ui.messages.back().text.contains("\ncannot be written: "))
        << ui.messages.back().text.toStdString();
    EXPECT_EQ(SnapshotFolder(disk.path()), before);
}

TEST_P(DiskFaults, ReadOnlyFileSystemIsNamed)
{
    Tmpfs disk("size=1m");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.error().toStdString()
                     << "); the unprivileged-user row covers a folder that cannot be written";
    const JobFolder job = LayOutJob(GetParam(), disk.path(), 4096);
    ASSERT_TRUE(disk.makeReadOnly()) << std::strerror(errno);
    const FolderSnapshot before = SnapshotFolder(disk.path());
    RecordingUi ui;

    EXPECT_FALSE(RunJob(job, ui));

    ExpectRefused(GetParam(), ui,
                  job.earlierOutput + "\ncannot be written: ", "Read-only file system");
    EXPECT_EQ(SnapshotFolder(disk.path()), before);
}

TEST_P(DiskFaults, FolderThatTheUserMayNotWriteToIsNamed)
{
    QTemporaryDir dir;
    const JobFolder job = LayOutJob(GetParam(), dir.path(), 4096);
    // Readable and enterable for everyone, writable for no one but root.
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const FolderSnapshot before = SnapshotFolder(dir.path());

    const ChildRun run
        = RunInChild(DropToUnprivilegedUser, [&](RecordingUi &ui) { return RunJob(job, ui); });

    ASSERT_TRUE(run.started);
    EXPECT_FALSE(run.done);
    ExpectRefused(GetParam(), run.statuses, run.messages, run.beeps,
                  job.earlierOutput + "\ncannot be written: ", "Permission denied");
    EXPECT_EQ(SnapshotFolder(dir.path()), before);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_P(DiskFaults, FileSizeLimitLeavesTheEarlierOutput)
{
    QTemporaryDir dir;
    // Every output, each sample included, is larger than the limit.
    const JobFolder job = LayOutJob(GetParam(), dir.path(), 60 * 24 * 1024);
    const FolderSnapshot before = SnapshotFolder(dir.path());

    const ChildRun run = RunInChild(
        [] {
            // The job runs in the child, which may not write more than 16 KiB to a file.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{16 * 1024, 16 * 1024};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&](RecordingUi &ui) { return RunJob(job, ui); });

    ASSERT_TRUE(run.started);
    EXPECT_FALSE(run.done);
    ExpectRefused(GetParam(), run.statuses, run.messages, run.beeps,
                  job.earlierOutput + "\ncannot be written: ", "File too large");
    EXPECT_TRUE(run.messages.back().text.startsWith("The file " + job.earlierOutput
                                                    + "\ncannot be written: "))
        << run.messages.back().text.toStdString();
    EXPECT_EQ(SnapshotFolder(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Jobs, DiskFaults, AllJobs, JobRowName);

// A build in a folder that cannot be written says so, also where samples are
// missing: they could not be made there either, and "missing" is not why the
// voice cannot be built.
struct UnwritableFolderCase {
    const char *name;
    bool readOnlyFileSystem; // else a folder that an unprivileged user may not write to
    int samples; // the first samples of the voice that are in the folder
    const char *reason;
};

void PrintTo(const UnwritableFolderCase &row, std::ostream *out)
{
    *out << row.name;
}

class UnwritableFolder : public testing::TestWithParam<UnwritableFolderCase> { };

TEST_P(UnwritableFolder, BuildSaysThatTheFolderCannotBeWritten)
{
    const UnwritableFolderCase &row = GetParam();
    std::optional<Tmpfs> disk;
    QTemporaryDir dir;
    QString folder = dir.path();
    if (row.readOnlyFileSystem) {
        disk.emplace(QStringLiteral("size=1m"));
        if (!disk->mounted())
            GTEST_SKIP() << "cannot mount a tmpfs here (" << disk->error().toStdString()
                         << "); the unprivileged-user rows cover a folder that cannot be written";
        folder = disk->path();
    }
    for (int k = 0; k < row.samples; ++k)
        WriteFile(folder + "/" + VoiceSampleNames[static_cast<size_t>(k)],
                  MakeWrappedSound(Pattern(k, 100)));
    if (row.readOnlyFileSystem)
        ASSERT_TRUE(disk->makeReadOnly()) << std::strerror(errno);
    else
        ASSERT_TRUE(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const FolderSnapshot before = SnapshotFolder(folder);

    const ChildRun run
        = RunInChild(row.readOnlyFileSystem ? std::function<bool()>([] { return true; })
                                            : std::function<bool()>(DropToUnprivilegedUser),
                     [&](RecordingUi &ui) { return Shown(BuildVoice(folder + "/", ui), ui); });

    ASSERT_TRUE(run.started);
    EXPECT_FALSE(run.done);
    ExpectRefused(JobKind::Build, run.statuses, run.messages, run.beeps,
                  "The file " + folder + "/myvoice.chk\ncannot be written: ", row.reason);
    EXPECT_FALSE(run.messages.back().text.contains("missing"))
        << run.messages.back().text.toStdString();
    EXPECT_EQ(SnapshotFolder(folder), before);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(
    Build, UnwritableFolder,
    testing::Values(UnwritableFolderCase{"read_only_file_system_without_samples", true, 0,
                                         "Read-only file system"},
                    UnwritableFolderCase{"read_only_file_system_with_one_sample", true, 1,
                                         "Read-only file system"},
                    UnwritableFolderCase{"not_the_users_without_samples", false, 0,
                                         "Permission denied"},
                    UnwritableFolderCase{"not_the_users_with_all_but_one_sample", false,
                                         VoiceSampleCount - 1, "Permission denied"}),
    RowName());

// Files that change while a job runs, and a quit in the middle of a job.
enum class Change {
    QuitAtTheFirstPass,
    QuitAtTheLastPass, // every byte is copied, nothing is in place yet
    SourceCutShort,
    SourceRemoved, // the job still reads it through the file it holds open
    InputRemoved, // the sound or the sample, after it was measured
    InputCutShort,
};

struct ChangeCase {
    const char *name;
    JobKind kind;
    Change change;
    const char *reason; // null: the user asked to quit, no message
};

void PrintTo(const ChangeCase &c, std::ostream *out)
{
    *out << c.name;
}

class ChangingFiles : public testing::TestWithParam<ChangeCase> {
protected:
    // The number of passes of the event loop in a run on the same inputs.
    int passesOfAFullRun(JobKind kind, qsizetype dataSize)
    {
        QTemporaryDir other;
        const JobFolder job = LayOutJob(kind, other.path(), dataSize);
        RecordingUi dryRun;
        EXPECT_TRUE(RunJob(job, dryRun));
        return dryRun.keepLiveCalls;
    }

    QTemporaryDir dir;
    RecordingUi ui;
};

TEST_P(ChangingFiles, LoseNothing)
{
    const ChangeCase &c = GetParam();
    // Modules of 64 KiB and more: many blocks to copy.
    const qsizetype dataSize = 60 * 64 * 1024 + 60 * 1024;
    const JobFolder job = LayOutJob(c.kind, dir.path(), dataSize);
    const FolderSnapshot before = SnapshotFolder(dir.path());
    const QString &input = job.soundOrSample;
    int quitAt = 0;
    switch (c.change) {
    case Change::QuitAtTheFirstPass:
        quitAt = 1;
        break;
    case Change::QuitAtTheLastPass:
        quitAt = passesOfAFullRun(c.kind, dataSize);
        ASSERT_GT(quitAt, 3);
        break;
    case Change::SourceCutShort:
    case Change::SourceRemoved:
        ui.onKeepLive = [&](int call) {
            if (call == 3) {
                EXPECT_TRUE(c.change == Change::SourceRemoved ? QFile::remove(job.source)
                                                              : QFile::resize(job.source, 1000));
            }
            return true;
        };
        break;
    case Change::InputRemoved:
    case Change::InputCutShort:
        // Once every input has been measured and copying has begun.
        ui.onStatus = [&](const QString &text) {
            if (text == "Writing CHK file - Sounds" || text == "Merging After.ogg") {
                EXPECT_TRUE(c.change == Change::InputRemoved ? QFile::remove(input)
                                                             : QFile::resize(input, 3));
            }
        };
        break;
    }
    if (quitAt > 0)
        ui.onKeepLive = [quitAt](int call) { return call < quitAt; };

    const bool done = RunJob(job, ui);

    FolderSnapshot expected = before;
    if (c.change == Change::SourceRemoved) {
        // Nothing was lost: the job read the whole source and wrote it all.
        EXPECT_TRUE(done);
        EXPECT_TRUE(ui.messages.empty());
        expected.erase(QFileInfo(job.source).fileName());
        for (const auto &[path, bytes] : job.outputs)
            expected[QFileInfo(path).fileName()] = bytes;
        EXPECT_EQ(SnapshotFolder(dir.path()), expected);
        return;
    }
    if ((c.kind == JobKind::Generate
         && (c.change == Change::InputRemoved || c.change == Change::InputCutShort))
        || (c.kind == JobKind::Build && c.change == Change::InputRemoved)) {
        // The patch holds the sound it checked, and a build reads a sample
        // through the handle it was checked by: those bytes go in, whatever
        // became of the name since. (A sample cut short in place is refused.)
        EXPECT_TRUE(done);
        EXPECT_TRUE(ui.messages.empty());
        if (c.change == Change::InputRemoved)
            expected.erase(QFileInfo(input).fileName());
        else
            expected[QFileInfo(input).fileName()] = ReadFile(input);
        for (const auto &[path, bytes] : job.outputs)
            expected[QFileInfo(path).fileName()] = bytes;
        EXPECT_EQ(SnapshotFolder(dir.path()), expected);
        return;
    }
    EXPECT_FALSE(done);
    if (c.reason) {
        const QString named = c.change == Change::SourceCutShort ? job.source : input;
        ExpectRefused(c.kind, ui, "The file " + named + "\n", c.reason);
    } else {
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(ui.beeps, 0);
        EXPECT_EQ(ui.keepLiveCalls, quitAt); // the job stopped at once
    }
    if (c.change == Change::SourceCutShort) {
        expected[QFileInfo(job.source).fileName()] = ReadFile(job.source);
        EXPECT_EQ(ReadFile(job.source).size(), 1000);
    }
    if (c.change == Change::InputRemoved)
        expected.erase(QFileInfo(input).fileName());
    if (c.change == Change::InputCutShort)
        expected[QFileInfo(input).fileName()] = ReadFile(input);
    EXPECT_EQ(SnapshotFolder(dir.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, ChangingFiles,
    testing::Values(
        ChangeCase{"quit_at_the_first_pass_generate", JobKind::Generate, Change::QuitAtTheFirstPass,
                   nullptr},
        ChangeCase{"quit_at_the_first_pass_extract", JobKind::Extract, Change::QuitAtTheFirstPass,
                   nullptr},
        ChangeCase{"quit_at_the_first_pass_build", JobKind::Build, Change::QuitAtTheFirstPass,
                   nullptr},
        ChangeCase{"quit_at_the_last_pass_generate", JobKind::Generate, Change::QuitAtTheLastPass,
                   nullptr},
        ChangeCase{"quit_at_the_last_pass_extract", JobKind::Extract, Change::QuitAtTheLastPass,
                   nullptr},
        ChangeCase{"quit_at_the_last_pass_build", JobKind::Build, Change::QuitAtTheLastPass,
                   nullptr},
        ChangeCase{"source_cut_short_generate", JobKind::Generate, Change::SourceCutShort,
                   "ended early"},
        ChangeCase{"source_cut_short_extract", JobKind::Extract, Change::SourceCutShort,
                   "ended early"},
        ChangeCase{"source_removed_generate", JobKind::Generate, Change::SourceRemoved, nullptr},
        ChangeCase{"source_removed_extract", JobKind::Extract, Change::SourceRemoved, nullptr},
        ChangeCase{"sound_removed_generate", JobKind::Generate, Change::InputRemoved, nullptr},
        ChangeCase{"sound_cut_short_generate", JobKind::Generate, Change::InputCutShort, nullptr},
        ChangeCase{"sample_removed_build", JobKind::Build, Change::InputRemoved, nullptr},
        ChangeCase{"sample_cut_short_build", JobKind::Build, Change::InputCutShort, "ended early"}),
    RowName());

} // namespace
