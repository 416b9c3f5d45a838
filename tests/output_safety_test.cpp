// Where an output goes and what it replaces: always a regular file in the
// source's folder, never the target of a link of its name, never one of the
// job's own inputs, with the earlier file's owner and mode, and no temporary
// file left behind, whatever the names.

#include "job_runs.h"
#include "test_files.h"

#include "jobs.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace tollmere;

namespace {

enum class Setup {
    LinkToAFileElsewhere, // the output's name is a link to a file in another folder
    DanglingLink, // ... to a file that is not there
    OwnedByAnotherUser, // the earlier output belongs to nobody, mode 0640
};

struct PlaceCase {
    std::string name;
    Setup setup;
};

void PrintTo(const PlaceCase &c, std::ostream *out)
{
    *out << c.name;
}

using PlaceRow = std::tuple<PlaceCase, JobKind>;

class OutputPlace : public testing::TestWithParam<PlaceRow> {
protected:
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
};

struct stat StatusOf(const QString &path)
{
    struct stat status = {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

TEST_P(OutputPlace, IsARegularFileInTheFolderAndNothingElseIsWritten)
{
    const auto &[c, kind] = GetParam();
    const JobFolder job = LayOutJob(kind, dir.path(), 4096);
    const QString target = elsewhere.filePath("kept.bin");
    switch (c.setup) {
    case Setup::LinkToAFileElsewhere:
        WriteFile(target, "a file of someone else's");
        ASSERT_TRUE(QFile::remove(job.earlierOutput));
        ASSERT_TRUE(QFile::link(target, job.earlierOutput));
        break;
    case Setup::DanglingLink:
        ASSERT_TRUE(QFile::remove(job.earlierOutput));
        ASSERT_TRUE(QFile::link(target, job.earlierOutput));
        break;
    case Setup::OwnedByAnotherUser:
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root may give a file to another user";
        ASSERT_EQ(::chown(QFile::encodeName(job.earlierOutput).constData(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(job.earlierOutput).constData(), 0640), 0);
        break;
    }
    const QStringList elsewhereBefore = FolderEntries(elsewhere.path());

    RecordingUi ui;
    ASSERT_TRUE(RunJob(job, ui)) << (ui.messages.empty() ? ""
                                                         : ui.messages.back().text.toStdString());

    for (const auto &[path, bytes] : job.outputs) {
        EXPECT_TRUE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) << path.toStdString();
        EXPECT_EQ(ReadFile(path), bytes) << path.toStdString();
    }
    EXPECT_EQ(FolderEntries(elsewhere.path()), elsewhereBefore);
    if (c.setup == Setup::LinkToAFileElsewhere) {
        EXPECT_EQ(ReadFile(target), "a file of someone else's");
    }
    if (c.setup == Setup::OwnedByAnotherUser) {
        const struct stat status = StatusOf(job.earlierOutput);
        EXPECT_EQ(status.st_uid, 65534u);
        EXPECT_EQ(status.st_gid, 65534u);
        EXPECT_EQ(status.st_mode & 07777, 0640u);
    }
    EXPECT_EQ(FolderEntries(dir.path()).filter(".tollmere-"), QStringList())
        << "temporary files left";
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputPlace,
    testing::Combine(testing::Values(PlaceCase{"link_to_a_file_elsewhere",
                                               Setup::LinkToAFileElsewhere},
                                     PlaceCase{"dangling_link", Setup::DanglingLink},
                                     PlaceCase{"owned_by_another_user", Setup::OwnedByAnotherUser}),
                     testing::Values(JobKind::Generate, JobKind::Extract, JobKind::Build)),
    [](const testing::TestParamInfo<PlaceRow> &row) {
        return std::get<0>(row.param).name + "_" + JobName(std::get<1>(row.param));
    });

// An output whose name is, or links to, one of the job's own inputs is
// refused before anything is written, naming both.
struct InputCase {
    std::string name;
    JobKind kind;
    bool hardLink; // a hard link to the input in place of the output; else the input is the
                   // output's name
};

void PrintTo(const InputCase &c, std::ostream *out)
{
    *out << c.name;
}

class OutputOverInput : public testing::TestWithParam<InputCase> {
protected:
    QTemporaryDir dir;
};

TEST_P(OutputOverInput, IsRefusedAndEveryInputIsKept)
{
    const InputCase &c = GetParam();
    JobFolder job = LayOutJob(c.kind, dir.path(), 4096);
    if (c.hardLink) {
        ASSERT_TRUE(QFile::remove(job.earlierOutput));
        ASSERT_EQ(::link(QFile::encodeName(job.soundOrSample).constData(),
                         QFile::encodeName(job.earlierOutput).constData()),
                  0);
    } else {
        // The patched copy chosen as a sound for it.
        WriteFile(job.earlierOutput, Pattern(900, 7));
        ASSERT_TRUE(QFile::remove(job.soundOrSample));
        job.soundOrSample = job.earlierOutput;
    }
    const FolderSnapshot before = SnapshotFolder(dir.path());

    RecordingUi ui;
    EXPECT_FALSE(RunJob(job, ui));

    ASSERT_EQ(ui.messages.size(), 1u);
    const QString &text = ui.messages[0].text;
    EXPECT_TRUE(text.startsWith("The file " + job.earlierOutput + "\nwould replace "))
        << text.toStdString();
    EXPECT_TRUE(text.contains(job.soundOrSample + ", one of the files it is made from"));
    EXPECT_EQ(SnapshotFolder(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OutputOverInput,
    testing::Values(InputCase{"patched_copy_chosen_as_a_sound", JobKind::Generate, false},
                    InputCase{"patched_copy_hard_linked_to_a_sound", JobKind::Generate, true},
                    InputCase{"built_voice_hard_linked_to_a_sample", JobKind::Build, true}),
    RowName());

// Temporary names fit beside any name the file system allows.
TEST(OutputNames, SourceNameOfTheLongestLengthIsPatchedTwice)
{
    QTemporaryDir dir;
    const QString name = QString(246, QLatin1Char('d')) + ".chk"; // "new_" + name is 254 bytes
    JobFolder job = LayOutJob(JobKind::Generate, dir.path(), 4096);
    ASSERT_TRUE(QFile::rename(job.source, dir.filePath(name)));
    job.source = dir.filePath(name);
    const QString output = dir.filePath("new_" + name);
    for (int run = 0; run < 2; ++run) {
        RecordingUi ui;
        ASSERT_TRUE(RunJob(job, ui))
            << (ui.messages.empty() ? "" : ui.messages.back().text.toStdString());
        EXPECT_EQ(ReadFile(output), job.outputs.at(job.earlierOutput));
    }
    EXPECT_EQ(FolderEntries(dir.path()).filter(".tollmere-"), QStringList());
}

} // namespace
