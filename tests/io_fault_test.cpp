// Failures of the disk and of files that change under a running job. These
// fail for real also as root: a small tmpfs, a read-only tmpfs, a file-size
// limit in a child process, files cut short or removed while the job runs.

#include "recording_ui.h"
#include "test_files.h"

#include "tollmere.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

std::vector<QByteArray> Modules(int count, qsizetype size)
{
    std::vector<QByteArray> modules;
    for (int k = 1; k <= count; ++k)
        modules.push_back(Pattern(size, k));
    return modules;
}

GenerateInputs InputsFor(const QString &sourcePath)
{
    GenerateInputs inputs;
    inputs.sourcePath = sourcePath;
    for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
        inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
    return inputs;
}

// Checks that a failed job told the user and left the folder as it was.
void ExpectRefused(const RecordingUi &ui, const QString &named, const char *reason)
{
    ASSERT_FALSE(ui.messages.empty());
    const QString &text = ui.messages.back().text;
    EXPECT_EQ(ui.messages.back().form, UiServices::Box::Error);
    EXPECT_TRUE(text.contains(named)) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(reason))) << text.toStdString();
    EXPECT_EQ(ui.statuses.last(), "Aborted!");
    EXPECT_EQ(ui.beeps, 0);
}

TEST(DiskFaults, FullDiskLeavesNoPartialOutput)
{
    Tmpfs disk("size=256k");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.error().toStdString()
                     << "); the file-size limit test covers a failing write";
    const QString sourcePath = disk.path() + "/data.chk";
    const QByteArray source = MakeContainer(Modules(120, 1200)); // about 145 KiB
    WriteFile(sourcePath, source);
    RecordingUi ui;

    GenerateNewFile(InputsFor(sourcePath), ui);

    ExpectRefused(ui, disk.path() + "/new_data.chk", "No space left on device");
    EXPECT_EQ(ReadFile(sourcePath), source);
    EXPECT_EQ(FolderEntries(disk.path()), QStringList({"data.chk"}));
}

TEST(DiskFaults, ReadOnlyFolderIsNamed)
{
    Tmpfs disk("size=1m");
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (" << disk.error().toStdString()
                     << "); the file-size limit test covers a failing write";
    const QString sourcePath = disk.path() + "/data.chk";
    const QByteArray source = MakeContainer(Modules(120, 10));
    WriteFile(sourcePath, source);
    WriteFile(disk.path() + "/new_data.chk", "earlier");
    ASSERT_TRUE(disk.makeReadOnly()) << std::strerror(errno);
    RecordingUi ui;

    GenerateNewFile(InputsFor(sourcePath), ui);

    ExpectRefused(ui, disk.path() + "/new_data.chk", "is not writable");
    EXPECT_EQ(ReadFile(sourcePath), source);
    EXPECT_EQ(ReadFile(disk.path() + "/new_data.chk"), "earlier");
    EXPECT_EQ(FolderEntries(disk.path()), QStringList({"data.chk", "new_data.chk"}));
}

TEST(DiskFaults, FileSizeLimitLeavesTheEarlierOutput)
{
    QTemporaryDir dir;
    const QString sourcePath = dir.filePath("data.chk");
    const QByteArray source = MakeContainer(Modules(140, 4000));
    WriteFile(sourcePath, source);
    WriteFile(dir.filePath("new_data.chk"), "earlier");

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The job runs in the child, which may not write more than 64 KiB to a file.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        RecordingUi ui;
        GenerateNewFile(InputsFor(sourcePath), ui);
        const QByteArray report = (ui.messages.empty() ? QString() : ui.messages.back().text).toUtf8()
                                  + "\x1f" + ui.statuses.join('\x1e').toUtf8();
        const ssize_t written = ::write(pipeFds[1], report.constData(), static_cast<size_t>(report.size()));
        ::_exit(written == report.size() ? 0 : 1);
    }
    ::close(pipeFds[1]);
    QByteArray report;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, got);
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const QList<QByteArray> parts = report.split('\x1f');
    ASSERT_EQ(parts.size(), 2);
    const QString message = QString::fromUtf8(parts[0]);
    EXPECT_TRUE(message.startsWith("The file " + dir.filePath("new_data.chk") + "\ncannot be written: "))
        << message.toStdString();
    EXPECT_TRUE(message.contains("File too large")) << message.toStdString();
    EXPECT_TRUE(parts[1].endsWith("Aborted!"));
    EXPECT_EQ(ReadFile(sourcePath), source);
    EXPECT_EQ(ReadFile(dir.filePath("new_data.chk")), "earlier");
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"data.chk", "new_data.chk"}));
}

class ChangingFiles : public testing::Test {
protected:
    void SetUp() override
    {
        sourcePath = dir.filePath("data.chk");
        source = MakeContainer(Modules(140, 64 * 1024)); // many blocks to copy
        WriteFile(sourcePath, source);
        WriteFile(dir.filePath("new_data.chk"), "earlier");
        WriteFile(dir.filePath("beep.ogg"), Pattern(1000, 1));
    }

    void expectEarlierOutputKept()
    {
        EXPECT_EQ(ReadFile(dir.filePath("new_data.chk")), "earlier");
        EXPECT_EQ(FolderEntries(dir.path()), QStringList({"beep.ogg", "data.chk", "new_data.chk"}));
    }

    QTemporaryDir dir;
    QString sourcePath;
    QByteArray source;
    RecordingUi ui;
};

TEST_F(ChangingFiles, QuitDuringTheCopyLeavesNoOutput)
{
    ui.onKeepLive = [](int call) { return call < 5; };
    GenerateNewFile(InputsFor(sourcePath), ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_EQ(ReadFile(sourcePath), source);
    expectEarlierOutputKept();
}

TEST_F(ChangingFiles, SourceCutShortDuringTheCopy)
{
    ui.onKeepLive = [this](int call) {
        if (call == 3) {
            EXPECT_TRUE(QFile::resize(sourcePath, source.size() / 2));
        }
        return true;
    };
    GenerateNewFile(InputsFor(sourcePath), ui);
    ExpectRefused(ui, sourcePath, "ended early");
    expectEarlierOutputKept();
}

TEST_F(ChangingFiles, SoundRemovedAfterItWasMeasured)
{
    GenerateInputs inputs = InputsFor(sourcePath);
    const QString soundPath = dir.filePath("beep.ogg");
    inputs.soundPaths[0] = soundPath;
    ui.onStatus = [&](const QString &text) {
        if (text == "Writing CHK file - Sounds") {
            EXPECT_TRUE(QFile::remove(soundPath));
        }
    };
    GenerateNewFile(inputs, ui);
    ExpectRefused(ui, soundPath, "No such file");
    EXPECT_EQ(ReadFile(dir.filePath("new_data.chk")), "earlier");
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"data.chk", "new_data.chk"}));
}

TEST_F(ChangingFiles, SoundCutShortAfterItWasMeasured)
{
    GenerateInputs inputs = InputsFor(sourcePath);
    const QString soundPath = dir.filePath("beep.ogg");
    inputs.soundPaths[3] = soundPath;
    ui.onStatus = [&](const QString &text) {
        if (text.startsWith("Including ")) {
            EXPECT_TRUE(QFile::resize(soundPath, 10));
        }
    };
    GenerateNewFile(inputs, ui);
    ExpectRefused(ui, soundPath, "ended early");
    expectEarlierOutputKept();
}

} // namespace
