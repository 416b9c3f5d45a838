// The device round trip on a real FAT32 file system (fat_card.h),
// tollmere-cli run as a user runs it. A device is pulled out by ending its
// fusefat process.

#include "cli_run.h"
#include "device.h"
#include "device_backups.h"
#include "fat_card.h"
#include "test_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace tollmere;

namespace {

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

class DeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_dataHome = m_folder.filePath(QStringLiteral("home-data"));
        // The backups go under the test's own folder, for the program and
        // for this process alike.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome));
    }

    QString folder() const { return m_folder.path(); }
    QString backupsFolder() const { return m_dataHome + QStringLiteral("/tollmere/backups"); }

    QTemporaryDir m_folder;
    QString m_dataHome;
};

// Each program file is recognised by its content and listed by its path under the volume root. The
// checks below cover a plain text file, valid data under a foreign extension, and a voice file
// five folders down, none of which may appear.
TEST_F(DeviceTest, FindsDataFilesAndVoicesByWhatTheyHold)
{
    FatCard card(folder(), 40);
    ASSERT_TRUE(card.mount());
    // The deep folder puts deep.chk five levels under voices, while the listed voice file sits one
    // level down. The test then shows that the search stops somewhere between those two depths.
    QDir(card.mountPoint()).mkpath(QStringLiteral("voices/a/b/c/d"));
    WriteFile(card.path(QStringLiteral("DATA.CHK")), DeviceDataFile(1));
    WriteFile(card.path(QStringLiteral("voices/Anna.chk")), DeviceVoiceFile(2));
    // Not the program's: a text, a data file under another name, one too deep.
    WriteFile(card.path(QStringLiteral("notes.chk")), "shopping list\n");
    // Its bytes are a valid data file, so leaving it out proves the name counts as well as the
    // content.
    WriteFile(card.path(QStringLiteral("data.bak")), DeviceDataFile(3));
    WriteFile(card.path(QStringLiteral("voices/a/b/c/d/deep.chk")), DeviceVoiceFile(4));

    // The same checks run twice: once naming the mount point, once with no path, where the program
    // has to find this card among all mounted volumes itself.
    for (const QStringList &arguments : {QStringList{QStringLiteral("device"), card.mountPoint()},
                                         QStringList{QStringLiteral("device")}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Other tests' cards may be listed too.
        EXPECT_TRUE(run.out.contains(card.mountPoint()
                                     + QStringLiteral(" (fuse.fusefat, label TOMTOM, serial ")
                                     + card.serial() + QStringLiteral(", free space unknown)\n")))
            << run.out.toStdString();
        // Only the text up to the comma after the module count is matched, so the rest of each
        // line is free to change.
        EXPECT_TRUE(run.out.contains(QStringLiteral("  DATA.CHK: data file, 140 modules, ")));
        EXPECT_TRUE(run.out.contains(QStringLiteral("  voices/Anna.chk: voice, 61 modules, ")));
        EXPECT_FALSE(run.out.contains(QStringLiteral("notes.chk")));
        EXPECT_FALSE(run.out.contains(QStringLiteral("data.bak")));
        EXPECT_FALSE(run.out.contains(QStringLiteral("deep.chk")));
    }

    // A folder without any is no device.
    const QString empty = folder() + QStringLiteral("/empty");
    QDir().mkpath(empty);
    // A folder holding no program files must give exit code 1 and print nothing on standard
    // output, not an empty listing.
    const CliRun none = RunCli({QStringLiteral("device"), empty});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.out.isEmpty());
}

TEST_F(DeviceTest, InstallKeepsACheckedBackupAndRestoreTakesItBack)
{
    FatCard card(folder(), 40);
    ASSERT_TRUE(card.mount());
    const QByteArray old = DeviceDataFile(10, 30000);
    const QByteArray fresh = DeviceDataFile(20, 30000);
    WriteFile(card.path(QStringLiteral("DATA.CHK")), old);
    const QString newFile = folder() + QStringLiteral("/new_data.chk");
    WriteFile(newFile, fresh);

    // The name given in other letters replaces the device's file by its own name.
    const CliRun run = RunCli({QStringLiteral("install"), newFile, QStringLiteral("--to"),
                               card.path(QStringLiteral("data.chk"))});
    // The expected entries follow byte order, where 'D' (0x44) comes before 'T' (0x54). A second
    // file named data.chk, or a leftover temporary file, would show up here as an extra entry.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(FolderEntries(card.mountPoint()),
              QStringList({QStringLiteral("DATA.CHK"), QStringLiteral("TOMTOM")}));
    EXPECT_EQ(ReadFile(card.path(QStringLiteral("DATA.CHK"))), fresh);

    // Backups sit under the card serial and today's ISO date, and keep their path within the
    // volume. So the old file lands in backups/<serial>/<date>/DATA.CHK.
    const QString kept = backupsFolder() + QLatin1Char('/') + card.serial() + QLatin1Char('/')
        + QDate::currentDate().toString(Qt::ISODate) + QStringLiteral("/DATA.CHK");
    EXPECT_EQ(ReadFile(kept), old);
    EXPECT_TRUE(run.out.contains(kept)) << run.out.toStdString();
    // This process reads the same backup store that the child program wrote, so the backup's
    // record can be checked directly: hash, path and size.
    const std::vector<DeviceBackup> backups = ListBackups();
    ASSERT_EQ(backups.size(), 1U);
    EXPECT_EQ(backups[0].sha256, sha256(old));
    EXPECT_EQ(backups[0].pathInVolume, QStringLiteral("DATA.CHK"));
    EXPECT_EQ(backups[0].size, old.size());

    // The listing shows each backup by a 12-character hex prefix of its SHA-256, which is the
    // first 6 bytes of the digest.
    const CliRun listed = RunCli({QStringLiteral("backups"), card.mountPoint()});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_TRUE(listed.out.contains(QString::fromLatin1(sha256(old).left(12))))
        << listed.out.toStdString();

    // Back again: what the device held (the new file) is kept first.
    const CliRun restored = RunCli({QStringLiteral("restore"), backups[0].id});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_EQ(ReadFile(card.path(QStringLiteral("DATA.CHK"))), old);
    ASSERT_EQ(ListBackups().size(), 2U);
    EXPECT_EQ(ListBackups()[1].sha256, sha256(fresh));

    // The same bytes again are not kept twice.
    ASSERT_EQ(RunCli({QStringLiteral("install"), newFile, QStringLiteral("--to"),
                      card.path(QStringLiteral("DATA.CHK"))})
                  .exitCode,
              0);
    EXPECT_EQ(ListBackups().size(), 2U);
    EXPECT_EQ(ReadFile(card.path(QStringLiteral("DATA.CHK"))), fresh);
    // No temporary file is left on the device.
    EXPECT_EQ(FolderEntries(card.mountPoint()),
              QStringList({QStringLiteral("DATA.CHK"), QStringLiteral("TOMTOM")}));
}

struct Refusal {
    std::string name;
    QByteArray file; // what is put on the device
    QByteArray onDevice; // what the device holds
    // Only a fragment of the message; it is matched with contains, so the wording around it may
    // change.
    QString said; // in the refusal
};

class InstallRefusal : public DeviceTest, public testing::WithParamInterface<Refusal> { };

// Every refusal must end with exit code 1 and leave the device exactly as it was: same content, no
// temporary file. No backups folder may exist, which proves the check came before any backup was
// made.
TEST_P(InstallRefusal, TouchesNothing)
{
    const Refusal &row = GetParam();
    FatCard card(folder(), 40);
    ASSERT_TRUE(card.mount());
    WriteFile(card.path(QStringLiteral("data.chk")), row.onDevice);
    const QString file = folder() + QStringLiteral("/new.chk");
    WriteFile(file, row.file);
    const CliRun run = RunCli({QStringLiteral("install"), file, QStringLiteral("--to"),
                               card.path(QStringLiteral("data.chk"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(row.said)) << run.err.toStdString();
    EXPECT_EQ(ReadFile(card.path(QStringLiteral("data.chk"))), row.onDevice);
    // Byte order again: 'T' (0x54) comes before 'd' (0x64), so the label entry is listed ahead of
    // data.chk.
    EXPECT_EQ(FolderEntries(card.mountPoint()),
              QStringList({QStringLiteral("TOMTOM"), QStringLiteral("data.chk")}));
    EXPECT_FALSE(QFileInfo::exists(backupsFolder()));
}

// The rows cover a kind mismatch in both directions, a file cut short by 100 bytes, a file with
// four bytes after its end, and bytes that are not a container at all, whose error names the file.
// The last row covers a device file the program cannot recognise.
INSTANTIATE_TEST_SUITE_P(
    Device, InstallRefusal,
    testing::Values(Refusal{"voice_over_data_file", DeviceVoiceFile(1), DeviceDataFile(2),
                            QStringLiteral("is a voice and")},
                    Refusal{"data_file_over_voice", DeviceDataFile(1), DeviceVoiceFile(2),
                            QStringLiteral("is a data file and")},
                    Refusal{"truncated_file", DeviceDataFile(1).chopped(100), DeviceDataFile(2),
                            QStringLiteral("module")},
                    Refusal{"bytes_after_its_end", DeviceDataFile(1) + "tail", DeviceDataFile(2),
                            QStringLiteral("is not whole")},
                    Refusal{"not_a_container", "hello", DeviceDataFile(2),
                            QStringLiteral("new.chk")},
                    Refusal{"device_file_not_known", DeviceDataFile(1), "my notes, not a data file",
                            QStringLiteral("is neither a data file nor a voice")}),
    RowName());

TEST_F(DeviceTest, ReadOnlyDeviceIsRefusedBeforeAnythingIsWritten)
{
    FatCard card(folder(), 40);
    ASSERT_TRUE(card.mount());
    WriteFile(card.path(QStringLiteral("data.chk")), DeviceDataFile(1));
    // The card is written while mounted writable, then mounted again read-only, so the target file
    // exists but cannot be changed.
    card.unmount();
    ASSERT_TRUE(card.mount(true));
    const QString file = folder() + QStringLiteral("/new.chk");
    WriteFile(file, DeviceDataFile(2));
    const CliRun run = RunCli({QStringLiteral("install"), file, QStringLiteral("--to"),
                               card.path(QStringLiteral("data.chk"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("read-only"))) << run.err.toStdString();
    EXPECT_EQ(ReadFile(card.path(QStringLiteral("data.chk"))), DeviceDataFile(1));
    // The missing backups folder shows that read-only was detected before the backup step, not
    // after it.
    EXPECT_FALSE(QFileInfo::exists(backupsFolder()));
}

TEST_F(DeviceTest, FullDeviceGivesUpTheOldFileOnlyWhenAsked)
{
    FatCard card(folder(), 40);
    ASSERT_TRUE(card.mount());
    // About 6 MB each; the card is filled so that one fits and two do not.
    const QByteArray old = DeviceDataFile(1, 54000);
    const QByteArray fresh = DeviceDataFile(2, 54000);
    WriteFile(card.path(QStringLiteral("data.chk")), old);
    // With S as the size of one file, the old file plus the filler take S + 38 MiB − 2S + S/2 = 38
    // MiB − S/2. That leaves room for the new file only if the old one is overwritten.
    const qint64 filler = 38LL * 1024 * 1024 - 2 * old.size() + old.size() / 2;
    WriteFile(card.path(QStringLiteral("filler.bin")), Pattern(filler, 9));
    const QString file = folder() + QStringLiteral("/new.chk");
    WriteFile(file, fresh);
    const QStringList install = {QStringLiteral("install"), file, QStringLiteral("--to"),
                                 card.path(QStringLiteral("data.chk"))};

    // Without --in-place the install is refused. The error points at that option, and the device
    // is left with only its three original entries.
    const CliRun refused = RunCli(install);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("--in-place"))) << refused.err.toStdString();
    EXPECT_EQ(ReadFile(card.path(QStringLiteral("data.chk"))), old);
    EXPECT_EQ(FolderEntries(card.mountPoint()),
              QStringList({QStringLiteral("TOMTOM"), QStringLiteral("data.chk"),
                           QStringLiteral("filler.bin")}));

    // Even in place, the old file is kept as a backup before it is overwritten.
    const CliRun inPlace = RunCli(install + QStringList{QStringLiteral("--in-place")});
    ASSERT_EQ(inPlace.exitCode, 0) << inPlace.err.toStdString();
    EXPECT_EQ(ReadFile(card.path(QStringLiteral("data.chk"))), fresh);
    ASSERT_EQ(ListBackups().size(), 1U);
    EXPECT_EQ(ReadFile(ListBackups()[0].filePath), old);
}

// The program's new file begins to take shape beside the old one: then the
// card is pulled out, or the user presses Ctrl+C.
enum class Interruption { PulledOut, CtrlC };

class InterruptedInstall : public DeviceTest, public testing::WithParamInterface<Interruption> { };

TEST_P(InterruptedInstall, LeavesTheOldFileWhole)
{
    FatCard card(folder(), 80);
    ASSERT_TRUE(card.mount());
    const QByteArray old = DeviceDataFile(1, 100000);
    const QByteArray fresh = DeviceDataFile(2, 100000);
    WriteFile(card.path(QStringLiteral("data.chk")), old);
    const QString file = folder() + QStringLiteral("/new.chk");
    WriteFile(file, fresh);

    // The program is started here directly, not through RunCli, because the test has to act while
    // the program is still running.
    QProcess cli;
    cli.start(QStringLiteral(TOLLMERE_CLI),
              {QStringLiteral("install"), file, QStringLiteral("--to"),
               card.path(QStringLiteral("data.chk"))});
    cli.closeWriteChannel();
    QElapsedTimer waited;
    waited.start();
    bool writing = false;
    // This loop polls every 2 ms, for up to 60 s, for a hidden .tollmere- file of nonzero size in
    // the root, which means writing has begun. If the program ends first, the loop stops and the
    // assertion below fails.
    while (!writing && cli.state() != QProcess::NotRunning && waited.elapsed() < 60000) {
        for (const QFileInfo &entry :
             QDir(card.mountPoint()).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (entry.fileName().startsWith(QLatin1String(".tollmere-")) && entry.size() > 0)
                writing = true;
        }
        if (!writing)
            QThread::msleep(2);
    }
    ASSERT_TRUE(writing) << "the new file was never seen being written";
    // SIGINT is sent to the child's process id, as a terminal would send it on Ctrl+C.
    if (GetParam() == Interruption::PulledOut)
        card.pullOut();
    else
        ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
    ASSERT_TRUE(cli.waitForFinished(60000)) << "the job did not end";
    const QString said = QString::fromUtf8(cli.readAllStandardError());
    // After a pull-out, the card is mounted again so that what it really holds can be read.
    if (GetParam() == Interruption::PulledOut) {
        EXPECT_EQ(cli.exitCode(), 1);
        EXPECT_TRUE(said.contains(QStringLiteral("went away"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("was not changed"))) << said.toStdString();
        card.unmount();
        ASSERT_TRUE(card.mount());
    } else {
        // Ended by the signal itself, the device's folder as it was.
        EXPECT_EQ(cli.exitStatus(), QProcess::CrashExit) << said.toStdString();
        EXPECT_EQ(FolderEntries(card.mountPoint()),
                  QStringList({QStringLiteral("TOMTOM"), QStringLiteral("data.chk")}));
    }
    EXPECT_EQ(ReadFile(card.path(QStringLiteral("data.chk"))), old);
    // In both cases the old file was backed up before writing began, and the device still holds it
    // unchanged.
    ASSERT_EQ(ListBackups().size(), 1U);
    EXPECT_EQ(ReadFile(ListBackups()[0].filePath), old);
    if (GetParam() == Interruption::PulledOut) {
        // Only after a pull-out is the user told where the backup lies.
        EXPECT_TRUE(said.contains(ListBackups()[0].filePath)) << said.toStdString();
    }
}

// The name generator gives each instance its suffix, pulled_out or ctrl_c.
INSTANTIATE_TEST_SUITE_P(Device, InterruptedInstall,
                         testing::Values(Interruption::PulledOut, Interruption::CtrlC),
                         [](const testing::TestParamInfo<Interruption> &row) {
                             return row.param == Interruption::PulledOut ? "pulled_out" : "ctrl_c";
                         });

TEST_F(DeviceTest, CardThatDoesNotKeepWhatIsWrittenGetsTheOldFileBack)
{
    const QString backing = folder() + QStringLiteral("/backing");
    const QString mountPoint = folder() + QStringLiteral("/LYING");
    QDir().mkpath(backing);
    QDir().mkpath(mountPoint);
    const QByteArray old = DeviceDataFile(1, 1000);
    const QByteArray fresh = DeviceDataFile(2, 2000);
    WriteFile(backing + QStringLiteral("/data.chk"), old);
    // Reads of a file of the new file's size come back with a byte changed.
    QProcess card;
    // The helper's output goes straight to the test's own output instead of collecting unread in
    // the pipes.
    card.setProcessChannelMode(QProcess::ForwardedChannels);
    card.start(QStringLiteral(TOLLMERE_LYING_CARD),
               {backing, mountPoint, QString::number(fresh.size())});
    ASSERT_TRUE(card.waitForStarted(10000));
    QElapsedTimer waited;
    waited.start();
    // This polls every 20 ms, for up to 20 s, until the helper's mount shows up.
    while (!Mounted(mountPoint) && waited.elapsed() < 20000)
        QThread::msleep(20);
    ASSERT_TRUE(Mounted(mountPoint));
    const QString file = folder() + QStringLiteral("/new.chk");
    WriteFile(file, fresh);

    const CliRun run = RunCli({QStringLiteral("install"), file, QStringLiteral("--to"),
                               mountPoint + QStringLiteral("/data.chk")});
    // A lazy unmount detaches the mount even if it is still busy, and the helper is then given
    // time to end. After this, the backing folder can be read without going through the corrupting
    // reads.
    QProcess::execute(QStringLiteral("fusermount"),
                      {QStringLiteral("-u"), QStringLiteral("-z"), mountPoint});
    card.waitForFinished(10000);

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("The device did not keep what was written")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("The earlier file was put back from its backup")))
        << run.err.toStdString();
    // What the card really holds: the old file, and nothing beside it.
    EXPECT_EQ(ReadFile(backing + QStringLiteral("/data.chk")), old);
    EXPECT_EQ(FolderEntries(backing), QStringList({QStringLiteral("data.chk")}));
}

TEST(DeviceMounts, TableReadsEscapesAndKinds)
{
    // The lines follow the mountinfo layout: the mount point is the fifth field, and the type and
    // source come after the " - " separator. Here \040 stands for a space.
    const QByteArray table
        = "36 28 0:31 / / rw,relatime shared:1 - ext4 /dev/vda1 rw\n"
          "50 36 8:17 / /media/anna/MY\\040CARD rw,nosuid shared:9 - vfat /dev/sdb1 rw,fmask=0022\n"
          "51 36 8:33 / /mnt/sd ro,relatime - exfat /dev/sdc1 ro\n"
          "52 36 0:41 / /tmp/card rw - fuse.fusefat /tmp/card.img rw,user_id=0\n"
          "garbage line\n";
    const std::vector<DeviceVolume> volumes = ParseMountTable(table);
    // Five lines give four volumes, because the line that cannot be parsed is skipped.
    ASSERT_EQ(volumes.size(), 4U);
    EXPECT_EQ(volumes[1].mountPoint, QStringLiteral("/media/anna/MY CARD"));
    EXPECT_EQ(volumes[1].source, QStringLiteral("/dev/sdb1"));
    EXPECT_FALSE(volumes[1].readOnly);
    // Read-only comes from the mount options, ro in the third entry and rw in the second.
    EXPECT_TRUE(volumes[2].readOnly);
    EXPECT_EQ(volumes[3].fileSystem, QStringLiteral("fuse.fusefat"));
    // The expected flags are ext4 not FAT, while vfat, exfat and the FUSE FAT type all count as
    // FAT.
    const std::vector<bool> fat = {false, true, true, true};
    for (size_t k = 0; k < volumes.size(); ++k)
        EXPECT_EQ(IsFatFileSystem(volumes[k].fileSystem), fat[k]) << k;
}

TEST(DeviceMounts, BackupPlacesStayOnTheDevice)
{
    EXPECT_EQ(PathInsideVolume(QStringLiteral("/m"), QStringLiteral("voices/a.chk")),
              QStringLiteral("/m/voices/a.chk"));
    // Refused forms are parent references, absolute paths, an empty path, an empty component and a
    // dot component. Any of these could point outside /m or name the same file in two ways.
    for (const char *hostile : {"../etc/passwd", "/etc/passwd", "a/../../b", "", "a//b", "./a"})
        EXPECT_FALSE(PathInsideVolume(QStringLiteral("/m"), QLatin1String(hostile))) << hostile;

    // As the two cases show, slashes in the label become underscores and dots are kept. A label of
    // just ".." becomes "__", so the name can never climb out of the backups folder.
    DeviceVolume volume;
    volume.mountPoint = QStringLiteral("/media/x/..");
    volume.label = QStringLiteral("../../etc");
    EXPECT_EQ(volume.backupName(), QStringLiteral(".._.._etc"));
    volume.label = QStringLiteral("..");
    EXPECT_EQ(volume.backupName(), QStringLiteral("__"));
}

} // namespace
