#pragma once

// Putting a file on the device, and taking it back.
//
// A device is never left without a whole file. Before the device's file is
// replaced it is copied to the computer and the copy read back and checked by
// its digest (device_backups.h). The new file is then written beside the old
// one under a temporary name, synced, renamed over it (keeping the old name
// and its letter case), the folder synced, and the file read back from the
// device past the page cache and compared by its digest. A device without
// room for both gives up the old file first only with the user's consent,
// once its backup is checked. A stop before the rename leaves the device as
// it was; after it, the check is finished. A device that did not keep what
// was written gets the old file back from the backup.
//
// FAT is taken as it is: no owners or modes, names equal without regard to
// case, at most 4 GiB - 1 bytes a file, and free space that a FUSE file
// system may not tell (found out by writing).

#include "outcome.h"

#include <QString>

namespace tollmere {

class UiServices;

// The largest file FAT holds.
inline constexpr qint64 FatFileLimit = 0xFFFFFFFFLL;

struct InstallRequest {
    QString filePath; // the new container, on the computer
    QString deviceFilePath; // the device's file of the same kind that it replaces
};

// Puts the file on the device in place of the device's file, after keeping a
// backup: done (the result names the backup), refused (not a whole
// container of the same kind, a read-only device, no room), failed (the
// device went away, or did not keep what was written: the result says what
// the device holds now and where the backup is) or cancelled.
Outcome InstallOnDevice(const InstallRequest &request, UiServices &ui);

// Writes a backup (its id, or the path of its copy) back where it came from,
// on the device of that name mounted now, the same safe way, after keeping
// a backup of what is there now.
Outcome RestoreBackup(const QString &idOrPath, UiServices &ui);

// Keeps a backup of the device's file now, and says where.
Outcome BackUpNow(const QString &deviceFilePath, UiServices &ui);

} // namespace tollmere
