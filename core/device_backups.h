#pragma once

// The copies of a device's files kept on the computer before anything on the
// device changes: under $XDG_DATA_HOME/tollmere/backups (by default
// ~/.local/share/tollmere/backups), a folder per device (its serial number or
// label) and per date, each with a manifest.tsv that says, for each copy,
// where on the device it came from, its size, its SHA-256, when it was kept
// and by which version of the program. A copy whose digest is already kept
// for the device is not made again, and the program never removes one.

#include "device.h"
#include "outcome.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stop_token>
#include <vector>

namespace tollmere {

class UiServices;

struct DeviceBackup {
    QString id; // the first 12 hexadecimal digits of its SHA-256
    QString filePath; // the copy on the computer
    QString deviceName; // the folder of its device: DeviceVolume::backupName()
    QString pathInVolume; // where it came from on the device: "voices/ENG.chk"
    qint64 size = 0;
    QByteArray sha256; // in hexadecimal, small letters
    QDateTime date;
    QString version; // the program's that kept it
};

// The folder every backup is kept under.
QString BackupsFolder();

// Every backup kept, or those of one device (by its backup name), oldest
// first. Manifests that cannot be read, and lines of them that make no
// sense, are passed over.
std::vector<DeviceBackup> ListBackups(const QString &deviceName = {});

// The backup that text names: its id (or the start of it, when only one
// fits), or the path of its copy. Nothing, with the reason, otherwise.
std::optional<DeviceBackup> FindBackup(const QString &idOrPath, QString &reason);

// The SHA-256 of a file's bytes, read from the disk itself: what is left of
// the file in the page cache is dropped first, so that a device that did not
// keep what was written shows it. error: the system's number when it failed.
struct FileDigest {
    QByteArray sha256; // in hexadecimal, small letters; empty when it failed
    qint64 size = 0;
    QString reason;
    int error = 0;
    bool stopped = false;
};
FileDigest DigestPastCache(const QString &path, std::stop_token stop = {});

// Keeps a copy of the device's file at path (pathInVolume on the volume),
// unless a copy of the same bytes is kept already. The copy is written, synced,
// read back past the page cache and its digest checked before this returns.
struct KeptBackup {
    Outcome outcome = Outcome::done();
    DeviceBackup backup;
    bool alreadyKept = false;
    bool deviceGone = false; // the device failed as one pulled out does
};
KeptBackup BackUpDeviceFile(const QString &path, const DeviceVolume &volume,
                            const QString &pathInVolume, UiServices &ui);

// Where a backup goes on a device: a path inside the volume that stays inside
// it (relative, no ".." or empty part); nothing for anything else.
std::optional<QString> PathInsideVolume(const QString &mountPoint, const QString &pathInVolume);

} // namespace tollmere
