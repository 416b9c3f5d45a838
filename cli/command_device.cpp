// device and backups: what is on the devices, and what is kept of them on
// the computer. install and restore are jobs, run as the others are.

#include "command_device.h"

#include "console_ui.h"
#include "device.h"
#include "device_backups.h"
#include "job_io.h"
#include "numbers.h"
#include "outcome_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace tollmere::cli {

namespace {

// "/media/anna/TOMTOM (vfat, label TOMTOM, serial 1A2B-3C4D, 1.2 GB free)"
QString volumeLine(const QString &folder, const DeviceVolume &volume)
{
    // The file system always comes first. The label and serial are added only when they are
    // non-empty, so a volume with neither shows just its file system, free space and any read-only
    // mark inside the parentheses.
    QStringList facts = {volume.fileSystem};
    if (!volume.label.isEmpty())
        facts.append(QCoreApplication::translate("CliDevice", "label %1").arg(volume.label));
    if (!volume.uuid.isEmpty())
        facts.append(QCoreApplication::translate("CliDevice", "serial %1").arg(volume.uuid));
    // freeBytes is tested for being set, not for being zero. An unset value prints "free space
    // unknown", while a known zero still prints as a size.
    facts.append(volume.freeBytes ? QCoreApplication::translate("CliDevice", "%1 free")
                                        .arg(audio::SizeText(*volume.freeBytes))
                                  : QCoreApplication::translate("CliDevice", "free space unknown"));
    if (volume.readOnly)
        facts.append(QCoreApplication::translate("CliDevice", "read-only"));
    // The folder stands outside the parentheses, and the facts inside are joined by a comma and a
    // blank.
    return QStringLiteral("%1 (%2)").arg(folder, facts.join(QStringLiteral(", ")));
}

QString fileLine(const DeviceFile &file)
{
    // The first arg call fills %1 and %2, and the next two fill %3 and %4. The two leading blanks
    // indent each file under its volume's line.
    return QCoreApplication::translate("CliDevice", "  %1: %2, %3 modules, %4")
        .arg(file.pathInVolume, DeviceFileKindName(file.kind))
        .arg(file.moduleCount)
        .arg(audio::SizeText(file.size));
}

} // namespace

int ListDevices(const CommandLine &commandLine)
{
    std::vector<FoundDevice> devices;
    // With no mounts named, every device is searched. Otherwise each named folder is checked on
    // its own, so a bad one is reported and skipped while the rest are still scanned.
    if (commandLine.mounts.isEmpty()) {
        devices = FindDevices(InterruptToken());
    } else {
        for (const QString &mount : commandLine.mounts) {
            if (!QFileInfo(mount).isDir()) {
                PrintError(
                    QCoreApplication::translate("CliDevice", "%1 is not a folder").arg(mount));
                continue;
            }
            const QString folder = QDir(mount).absolutePath();
            // The path is made absolute first. mountPoint is then set to that folder, so the
            // printed line names the folder that was given.
            FoundDevice device{VolumeHolding(folder), ScanDevice(folder, InterruptToken())};
            device.volume.mountPoint = folder;
            // A folder with no data file or voice is reported and left out, so it counts as not
            // found.
            if (device.files.empty())
                PrintError(
                    QCoreApplication::translate("CliDevice", "%1 holds no data file or voice")
                        .arg(mount));
            else
                devices.push_back(std::move(device));
        }
    }
    // The interrupt is checked after all scanning, so Ctrl+C ends with a cancelled outcome instead
    // of a partial list. An empty list then fails. With mounts named, their errors are already
    // printed and only ExitFailed is returned. Without them, one error line says nothing was
    // found.
    if (InterruptSignal())
        return Finish(Outcome::cancelled());
    // Each folder given that holds none has been named already.
    if (devices.empty())
        return commandLine.mounts.isEmpty() ? Finish(ErrorLine(QCoreApplication::translate(
                   "CliDevice",
                   "no device found: no mounted FAT volume holds a data file or a voice")))
                                            : ExitFailed;
    // Each device prints its volume line, then one indented line per file, in the order found.
    for (const FoundDevice &device : devices) {
        PrintResult(volumeLine(device.volume.mountPoint, device.volume));
        for (const DeviceFile &file : device.files)
            PrintResult(fileLine(file));
    }
    return ExitDone;
}

// Without a path, deviceName stays empty and the backups of every device are listed. With a path,
// the folder must exist, and the backupName of the volume holding it selects which backups are
// listed.
int ListBackups(const CommandLine &commandLine)
{
    QString deviceName;
    if (!commandLine.path.isEmpty()) {
        if (!QFileInfo(commandLine.path).isDir())
            return Finish(ErrorLine(QCoreApplication::translate("CliDevice", "%1 is not a folder")
                                        .arg(commandLine.path)));
        deviceName = VolumeHolding(QDir(commandLine.path).absolutePath()).backupName();
    }
    const std::vector<DeviceBackup> backups = tollmere::ListBackups(deviceName);
    // An empty list is not a failure. It prints a result line naming the backups folder and
    // returns 0.
    if (backups.empty()) {
        PrintResult(
            deviceName.isEmpty()
                ? QCoreApplication::translate("CliDevice", "No backups are kept in %1.")
                      .arg(BackupsFolder())
                : QCoreApplication::translate("CliDevice", "No backups of %1 are kept in %2.")
                      .arg(deviceName, BackupsFolder()));
        return 0;
    }
    PrintResult(QCoreApplication::translate("CliDevice", "Backups in %1:").arg(BackupsFolder()));
    // A default QLocale uses the system locale. Dates are converted to local time and shown in its
    // short format.
    const QLocale locale;
    // Negative field widths left-align and pad: the date to 16 characters and the device name to
    // 10, so the columns line up. The id, path and size are not padded.
    for (const DeviceBackup &backup : backups)
        PrintResult(QStringLiteral("%1  %2  %3  %4  %5")
                        .arg(backup.id)
                        .arg(locale.toString(backup.date.toLocalTime(), QLocale::ShortFormat), -16)
                        .arg(backup.deviceName, -10)
                        .arg(backup.pathInVolume)
                        .arg(audio::SizeText(backup.size)));
    return ExitDone;
}

} // namespace tollmere::cli
