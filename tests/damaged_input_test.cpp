// Damaged, foreign and unusable inputs, across the jobs. Whatever the user
// points a job at, the job either says what is wrong, naming the file, and
// leaves the folder exactly as it was (the source byte for byte, an earlier
// output of the same name, no temporary file), or, for bytes after a
// container's end offset, reports them and goes on.

#include "job_runs.h"
#include "recording_ui.h"
#include "test_files.h"

#include "jobs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

#include <sys/stat.h>

using namespace tollmere;

namespace {

// A container that is damaged or no container at all.
struct DamageCase {
    const char *name;
    QByteArray file;
    const char *reason; // what the message says is wrong with the file
    // Extract: its own refusal of a file that holds too few modules for a
    // voice (the text behind the path); null where it gives the reason above.
    const char *voiceReason;
};

void PrintTo(const DamageCase &c, std::ostream *out)
{
    *out << c.name;
}

std::vector<QByteArray> SmallModules(int count)
{
    std::vector<QByteArray> modules;
    for (int k = 1; k <= count; ++k)
        modules.push_back(k == 3 ? QByteArray() : Pattern((k * 37) % 101 + 1, k));
    return modules;
}

std::vector<DamageCase> DamageCases()
{
    const QByteArray good = MakeContainer(SmallModules(120));
    const QByteArray tail = good.mid(4);
    QByteArray topBitOffset = good;
    topBitOffset.replace(4 + 4 * 50, 4, BigEndian(0x80000010));
    QByteArray decreasing = good;
    decreasing.replace(4 + 4 * 100, 4, BigEndian(600));
    QByteArray insideHeader = good;
    insideHeader.replace(4, 4, BigEndian(100));
    QByteArray pastEnd = good;
    pastEnd.replace(4 + 4 * 120, 4, BigEndian(static_cast<quint32>(good.size() + 1)));
    const QByteArray shortHeader = good.left(4 + 4 * 100); // 100 of the 121 offsets
    return {
        {"empty_file", QByteArray(), "it is 0 bytes long, too short to hold a module count.",
         nullptr},
        {"three_bytes", QByteArray("\0\0\1", 3),
         "it is 3 bytes long, too short to hold a module count.", nullptr},
        {"count_top_bit", BigEndian(0x80000000) + tail,
         "its module count 2147483648 is out of range.", nullptr},
        {"count_all_ones", BigEndian(0xFFFFFFFF) + tail,
         "its module count 4294967295 is out of range.", nullptr},
        {"header_larger_than_file", BigEndian(0x7FFFFFFF) + tail,
         "a header for 2147483647 modules does not fit in its", nullptr},
        {"header_longer_than_the_file", shortHeader,
         "a header for 120 modules does not fit in its 404 bytes.", nullptr},
        {"header_for_one_module_longer_than_the_file", BigEndian(1),
         "a header for 1 module does not fit in its 4 bytes.", nullptr},
        {"count_one", MakeContainer(SmallModules(1)),
         "it has 1 module; a data file has at least 32.",
         "holds 1 module, fewer than the 59 samples of a voice."},
        {"count_zero", MakeContainer({}), "it has 0 modules; a data file has at least 32.",
         "holds 0 modules, fewer than the 59 samples of a voice."},
        {"count_below_sound_block", MakeContainer(SmallModules(31)),
         "it has 31 modules; a data file has at least 32.",
         "holds 31 modules, fewer than the 59 samples of a voice."},
        {"offset_top_bit", topBitOffset, "the offset of module 51 (80000010) is out of range.",
         nullptr},
        {"decreasing_offsets", decreasing,
         "the offset of module 101 is smaller than the one before it.", nullptr},
        {"first_offset_inside_header", insideHeader, "the first module starts inside the header.",
         nullptr},
        {"last_module_past_end", pastEnd, "module 120 reaches past the end of the file.", nullptr},
    };
}

using DamageRow = std::tuple<DamageCase, JobKind>;

std::string DamageRowName(const testing::TestParamInfo<DamageRow> &row)
{
    return std::string(std::get<0>(row.param).name) + "_" + JobName(std::get<1>(row.param));
}

class DamagedSource : public testing::TestWithParam<DamageRow> {
protected:
    QTemporaryDir dir;
    RecordingUi ui;
};

TEST_P(DamagedSource, IsRefusedWithItsReason)
{
    const auto &[c, kind] = GetParam();
    const JobFolder job = LayOutJob(kind, dir.path(), 4096);
    WriteFile(job.source, c.file);
    const FolderSnapshot before = SnapshotFolder(dir.path());
    EXPECT_FALSE(RunJob(job, ui));

    ASSERT_EQ(ui.messages.size(), 1u);
    const RecordedMessage &error = ui.messages.back();
    EXPECT_EQ(error.form, UiServices::Box::Error);
    EXPECT_EQ(error.title, "Error");
    const bool ownReason = kind == JobKind::Extract && c.voiceReason;
    const QString expectedStart = "The file " + job.source + "\n"
        + (ownReason ? QString::fromLatin1(c.voiceReason)
                     : "is damaged or is not a container file:\n" + QString::fromLatin1(c.reason));
    EXPECT_TRUE(error.text.startsWith(expectedStart)) << error.text.toStdString();
    EXPECT_TRUE(error.text.endsWith(FailureEnding(kind))) << error.text.toStdString();
    EXPECT_EQ(ui.statuses.last(), "Aborted!");
    EXPECT_FALSE(ui.statuses.contains(kind == JobKind::Generate ? "Writing CHK file "
                                                                : "Writing individual sounds"));
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_EQ(SnapshotFolder(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSource,
                         testing::Combine(testing::ValuesIn(DamageCases()),
                                          testing::Values(JobKind::Generate, JobKind::Extract)),
                         DamageRowName);

// A container larger than 2 GiB (a sparse file of 3.9 GiB here) is not called
// damaged: the message says what the format cannot do.
class LargerThan2GiB : public testing::TestWithParam<JobKind> {
protected:
    QTemporaryDir dir;
    RecordingUi ui;
};

TEST_P(LargerThan2GiB, IsRefusedAsTooLargeForAContainer)
{
    const JobFolder job = LayOutJob(GetParam(), dir.path(), 4096);
    constexpr qint64 size = 0xF9000000; // 3.9 GiB
    constexpr quint32 count = 120; // a data file of a known version
    QByteArray header = BigEndian(count);
    for (quint32 k = 1; k <= count + 1; ++k) // module 57 starts past 2 GiB
        header += BigEndian(k <= 56 ? 4 * (count + 2) + k : 0x806FC76C + k);
    header.replace(4 + 4 * count, 4, BigEndian(static_cast<quint32>(size)));
    WriteFile(job.source, header);
    QFile file(job.source);
    if (!file.resize(size))
        GTEST_SKIP() << "no room for a sparse file of 3.9 GiB: "
                     << file.errorString().toStdString();
    // Names only: the source is not read whole.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    EXPECT_FALSE(RunJob(job, ui));

    ASSERT_EQ(ui.messages.size(), 1u);
    const QString text = ui.messages.back().text;
    EXPECT_TRUE(text.contains("a container can address at most 2 GiB")) << text.toStdString();
    EXPECT_FALSE(text.contains("damaged")) << text.toStdString();
    EXPECT_EQ(ui.statuses.last(), "Aborted!");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
}

INSTANTIATE_TEST_SUITE_P(Jobs, LargerThan2GiB,
                         testing::Values(JobKind::Generate, JobKind::Extract));

// Bytes after the end offset are only reported: the job goes on and leaves
// them out of what it writes.
class BytesAfterTheEnd : public testing::TestWithParam<JobKind> {
protected:
    QTemporaryDir dir;
    RecordingUi ui;
};

TEST_P(BytesAfterTheEnd, AreReportedAndLeftOut)
{
    const JobFolder job = LayOutJob(GetParam(), dir.path(), 4096);
    const QByteArray container = ReadFile(job.source);
    WriteFile(job.source, container + "tail");

    EXPECT_TRUE(RunJob(job, ui));

    ASSERT_GE(ui.statuses.size(), 2);
    EXPECT_EQ(ui.statuses[1],
              QStringLiteral("File size mismatch!  Reported:%1 Actual:%2")
                  .arg(QString::number(container.size(), 16).toUpper())
                  .arg(container.size() + 4));
    // The mismatch is a warning that lasts to the job's end, as the only one.
    EXPECT_EQ(ui.warnings, QStringList{ui.statuses[1]});
    for (const auto &[path, bytes] : job.outputs)
        EXPECT_EQ(ReadFile(path), bytes) << path.toStdString();
    EXPECT_EQ(ReadFile(job.source), container + "tail");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.beeps, 1);
}

TEST_P(BytesAfterTheEnd, WithoutThemNoWarningLasts)
{
    const JobFolder job = LayOutJob(GetParam(), dir.path(), 4096);

    EXPECT_TRUE(RunJob(job, ui));

    ASSERT_GE(ui.statuses.size(), 2);
    EXPECT_EQ(ui.statuses[1], "File size confirmed");
    EXPECT_EQ(ui.warnings, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jobs, BytesAfterTheEnd,
                         testing::Values(JobKind::Generate, JobKind::Extract),
                         [](const auto &row) { return JobName(row.param); });

// Files that cannot be used at all: the job names the file with the system's
// reason. Permissions do not hold for root, so an unreadable file is tried by
// the job running as an unprivileged user in a child process.
enum class Unusable {
    SourceIsAFolder,
    SourceMissing,
    SourceUnreadable, // no permission to read it
    SourceReadFails, // opens, but reading fails (the process's own memory file)
    SourceIsAPipe, // opening it would wait for a writer that never comes
    InputMissing, // the sound or the sample
    InputIsAFolder,
    InputUnreadable,
    InputIsAPipe,
    InputDanglingLink, // a link to a file that is not there
    InputLinksToDevice,
};

// What follows the path in the message, and who says it: the job as it opens
// or reads the file ("The file <path>", then "Aborted!" on the status line),
// or the build's presence check before it opens anything ("File <path>").
struct Wording {
    const char *text;
    bool presenceCheck;
};
constexpr Wording CannotOpen{"\ncannot be opened: ", false};
constexpr Wording CannotRead{"\ncannot be read: ", false};
constexpr Wording IsMissing{" is missing!\n\nAborting", true};
constexpr Wording IsAFolder{" is a folder, not a sound file.\n\nAborting", true};
constexpr Wording NotOrdinary{
    " is not an ordinary file: it is a pipe, a socket or a device.\n\nAborting", true};
constexpr Wording DanglingLink{" is a link to ", true};

struct UnusableCase {
    const char *name;
    JobKind kind;
    Unusable what;
    Wording text;
    const char *reason; // the system's reason, somewhere after it
};

void PrintTo(const UnusableCase &c, std::ostream *out)
{
    *out << c.name;
}

class UnusableFile : public testing::TestWithParam<UnusableCase> {
protected:
    QTemporaryDir dir;
};

TEST_P(UnusableFile, IsNamedAndNothingIsWritten)
{
    const UnusableCase &c = GetParam();
    const JobFolder job = LayOutJob(c.kind, dir.path(), 4096);
    const bool input = c.what >= Unusable::InputMissing;
    const QString named = input ? job.soundOrSample : job.source;
    ASSERT_FALSE(named.isEmpty());
    bool unprivileged = false;
    switch (c.what) {
    case Unusable::SourceIsAFolder:
    case Unusable::InputIsAFolder:
        ASSERT_TRUE(QFile::remove(named));
        ASSERT_TRUE(QDir().mkdir(named));
        break;
    case Unusable::SourceMissing:
    case Unusable::InputMissing:
        ASSERT_TRUE(QFile::remove(named));
        break;
    case Unusable::SourceUnreadable:
    case Unusable::InputUnreadable:
        // The unprivileged user may use the folder and every file in it, but
        // may not read this one.
        ASSERT_TRUE(QFile::setPermissions(dir.path(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                              | QFile::ReadOther | QFile::WriteOther
                                              | QFile::ExeOther));
        for (const QString &name : FolderEntries(dir.path())) {
            ASSERT_TRUE(QFile::setPermissions(dir.filePath(name),
                                              QFile::ReadOwner | QFile::WriteOwner
                                                  | QFile::ReadOther | QFile::WriteOther));
        }
        ASSERT_TRUE(QFile::setPermissions(named, {}));
        unprivileged = true;
        break;
    case Unusable::SourceIsAPipe:
    case Unusable::InputIsAPipe:
        ASSERT_TRUE(QFile::remove(named));
        ASSERT_EQ(::mkfifo(QFile::encodeName(named).constData(), 0644), 0);
        break;
    case Unusable::InputDanglingLink:
        ASSERT_TRUE(QFile::remove(named));
        ASSERT_TRUE(QFile::link(dir.filePath("gone.ogg"), named));
        break;
    case Unusable::InputLinksToDevice:
        ASSERT_TRUE(QFile::remove(named));
        ASSERT_TRUE(QFile::link("/dev/null", named));
        break;
    case Unusable::SourceReadFails:
        // Reading this file from its start fails with an I/O error, for root too.
        ASSERT_TRUE(QFile::remove(named));
        ASSERT_TRUE(QFile::link("/proc/self/mem", named));
        break;
    }
    const FolderSnapshot before = SnapshotFolder(dir.path());

    bool done = true;
    QStringList statuses;
    std::vector<RecordedMessage> messages;
    int beeps = 0;
    if (unprivileged) {
        const ChildRun run
            = RunInChild(DropToUnprivilegedUser, [&](RecordingUi &ui) { return RunJob(job, ui); });
        ASSERT_TRUE(run.started);
        done = run.done;
        statuses = run.statuses;
        messages = run.messages;
        beeps = run.beeps;
    } else {
        RecordingUi ui;
        done = RunJob(job, ui);
        statuses = ui.statuses;
        messages = ui.messages;
        beeps = ui.beeps;
    }

    EXPECT_FALSE(done);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].form, UiServices::Box::Error);
    EXPECT_EQ(messages[0].title, "Error");
    const QString &text = messages[0].text;
    if (c.text.presenceCheck) {
        EXPECT_TRUE(text.startsWith("File " + named + c.text.text)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.reason))) << text.toStdString();
        EXPECT_TRUE(text.endsWith("\n\nAborting")) << text.toStdString();
        EXPECT_TRUE(statuses.isEmpty());
    } else {
        EXPECT_TRUE(text.startsWith("The file " + named + c.text.text)) << text.toStdString();
        EXPECT_TRUE(text.indexOf(QString::fromLatin1(c.reason)) > named.size())
            << text.toStdString();
        EXPECT_TRUE(text.endsWith(FailureEnding(c.kind))) << text.toStdString();
        EXPECT_EQ(statuses.last(), "Aborted!");
    }
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(SnapshotFolder(dir.path()), before);
    if (unprivileged)
        QFile::setPermissions(named, QFile::ReadOwner | QFile::WriteOwner);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnusableFile,
    testing::Values(
        UnusableCase{"source_is_a_folder_generate", JobKind::Generate, Unusable::SourceIsAFolder,
                     CannotOpen, "directory"},
        UnusableCase{"source_is_a_folder_extract", JobKind::Extract, Unusable::SourceIsAFolder,
                     CannotOpen, "directory"},
        UnusableCase{"source_missing_extract", JobKind::Extract, Unusable::SourceMissing,
                     CannotOpen, "No such file"},
        UnusableCase{"source_unreadable_generate", JobKind::Generate, Unusable::SourceUnreadable,
                     CannotOpen, "Permission denied"},
        UnusableCase{"source_unreadable_extract", JobKind::Extract, Unusable::SourceUnreadable,
                     CannotOpen, "Permission denied"},
        UnusableCase{"source_read_fails_generate", JobKind::Generate, Unusable::SourceReadFails,
                     CannotRead, "Input/output error"},
        UnusableCase{"source_read_fails_extract", JobKind::Extract, Unusable::SourceReadFails,
                     CannotRead, "Input/output error"},
        UnusableCase{"source_is_a_pipe_generate", JobKind::Generate, Unusable::SourceIsAPipe,
                     CannotOpen, "not an ordinary file"},
        UnusableCase{"source_is_a_pipe_extract", JobKind::Extract, Unusable::SourceIsAPipe,
                     CannotOpen, "not an ordinary file"},
        UnusableCase{"sound_is_a_pipe_generate", JobKind::Generate, Unusable::InputIsAPipe,
                     CannotOpen, "not an ordinary file"},
        UnusableCase{"sample_is_a_pipe_build", JobKind::Build, Unusable::InputIsAPipe, NotOrdinary,
                     ""},
        UnusableCase{"sample_links_to_a_device_build", JobKind::Build, Unusable::InputLinksToDevice,
                     NotOrdinary, ""},
        UnusableCase{"sample_is_a_dangling_link_build", JobKind::Build, Unusable::InputDanglingLink,
                     DanglingLink, "gone.ogg, which does not exist."},
        UnusableCase{"sound_is_a_dangling_link_generate", JobKind::Generate,
                     Unusable::InputDanglingLink, CannotOpen, "No such file"},
        UnusableCase{"sound_links_to_a_device_generate", JobKind::Generate,
                     Unusable::InputLinksToDevice, CannotOpen, "not an ordinary file"},
        UnusableCase{"sound_missing_generate", JobKind::Generate, Unusable::InputMissing,
                     CannotOpen, "No such file"},
        UnusableCase{"sound_is_a_folder_generate", JobKind::Generate, Unusable::InputIsAFolder,
                     CannotOpen, "directory"},
        UnusableCase{"sound_unreadable_generate", JobKind::Generate, Unusable::InputUnreadable,
                     CannotOpen, "Permission denied"},
        UnusableCase{"sample_missing_build", JobKind::Build, Unusable::InputMissing, IsMissing, ""},
        UnusableCase{"sample_is_a_folder_build", JobKind::Build, Unusable::InputIsAFolder,
                     IsAFolder, ""},
        UnusableCase{"sample_unreadable_build", JobKind::Build, Unusable::InputUnreadable,
                     CannotOpen, "Permission denied"}),
    RowName());

} // namespace
