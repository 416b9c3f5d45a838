#pragma once

// The navigation device as the computer sees it: a FAT volume (a USB
// mass-storage device or an SD card) mounted somewhere, which holds container
// files. The program recognises a device's files by what they hold, never by
// their names: a data file has a known module count and wrapped sounds where
// the sound block puts them; a voice's last 59 modules are Ogg sounds.
//
// Looking at a device reads only headers and module tables, within bounds:
// a card may be slow, full of folders, or hold someone else's files.

#include "outcome.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stop_token>
#include <vector>

namespace tollmere {

struct ChkContainer;

// A mounted volume, as the system's table of mounts lists it.
struct DeviceVolume {
    QString mountPoint; // where it is mounted, without a separator at its end
    QString fileSystem; // "vfat", "exfat", "fuse.fusefat"...
    QString source; // what is mounted: "/dev/sdb1", an image file, or a name
    bool readOnly = false; // mounted read-only (a write-protected card is)
    // The volume's serial number ("1A2B-3C4D") and label, where they can be
    // learnt (the system's disk links, or the volume's boot sector).
    QString uuid;
    QString label;
    // Bytes free for a file, where the file system says (a FUSE one may not).
    std::optional<qint64> freeBytes;

    // The name backups of this device are kept under: its serial number, else
    // its label, else the name of its mount point; only letters, digits, '.',
    // '-' and '_', so that no name on a card can lead elsewhere.
    QString backupName() const;
    // How the user knows it: the label, else the mount point.
    QString displayName() const;
};

// The mounts of a table in the form of /proc/self/mountinfo: every one, in
// the table's order, with its mount point and source unescaped ("\040" is a
// space). Lines that do not read are passed over.
std::vector<DeviceVolume> ParseMountTable(const QByteArray &mountInfo);

// Whether a mount's file system is FAT: vfat, msdos, exfat, or FAT through
// FUSE (fuse.fusefat, fuseblk of an exfat...).
bool IsFatFileSystem(const QString &fileSystem);

// The path of the system's table of mounts (/proc/self/mountinfo).
QString MountTablePath();

// The FAT volumes mounted now, with their serial number, label and free
// space filled in.
std::vector<DeviceVolume> MountedFatVolumes();

// The mounted volume that holds path (the mount whose point is the longest
// that contains it), with serial number, label and free space; for a path
// that no mount lists, a volume of that folder itself.
DeviceVolume VolumeHolding(const QString &path);

// Fills in the serial number, the label and the free space of a volume.
void LearnVolume(DeviceVolume &volume);

// The kinds of container a device holds.
enum class DeviceFileKind { DataFile, Voice };
// "data file", "voice", in the user's language.
QString DeviceFileKindName(DeviceFileKind kind);

// What an opened container is, from its header and its modules' first
// bytes: a voice, a data file, or nothing the program knows. The table must
// keep the rows from DeviceFileRowsNeeded() on.
std::optional<DeviceFileKind> RecogniseContainer(ChkContainer &container);
qint64 DeviceFileRowsNeeded(qint32 moduleCount);

// A container file found on a device.
struct DeviceFile {
    QString path; // the whole path
    QString pathInVolume; // from the mount point: "voices/ENG.chk"
    DeviceFileKind kind = DeviceFileKind::DataFile;
    qint32 moduleCount = 0;
    qint64 size = 0;
};

// The file at path, when it is a regular file that is a data file or a
// voice; nothing for anything else (a link is never followed).
std::optional<DeviceFile> RecogniseDeviceFile(const QString &path);

// How deep a scan looks: files in the volume's top folder are at depth 1.
inline constexpr int DeviceScanDepth = 4;
// The most folder entries a scan looks at, so that a card full of files
// cannot keep it going for long.
inline constexpr int DeviceScanEntries = 20000;

// The data files and voices on the volume: names ending in ".chk" in any
// letter case, regular files only, no link followed, no other mount entered,
// at most DeviceScanDepth deep. A stop ends it early with what was found.
std::vector<DeviceFile> ScanDevice(const QString &mountPoint, std::stop_token stop = {});

// A volume and what was found on it.
struct FoundDevice {
    DeviceVolume volume;
    std::vector<DeviceFile> files;
};

// The mounted FAT volumes that hold a data file or a voice.
std::vector<FoundDevice> FindDevices(std::stop_token stop = {});

// Whether the system's reason for a failure says that the device has gone
// (pulled out, its FUSE process ended): EIO, ENOTCONN, ENODEV, ENXIO,
// ECONNABORTED, ESHUTDOWN.
bool IsDeviceGoneError(int error);

} // namespace tollmere
