#pragma once

// The device commands that only look: device and backups.

#include "command_line.h"

namespace tollmere::cli {

// device [MOUNT...]: each device, its file system, label and free space, and
// its data files and voices; 1 when none is found.
int ListDevices(const CommandLine &commandLine);

// backups [MOUNT]: the backups kept, of every device or of the one at MOUNT.
int ListBackups(const CommandLine &commandLine);

} // namespace tollmere::cli
