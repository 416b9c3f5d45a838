#pragma once

// Names of files and slots: where a job's outputs go, and the names of the
// device's POI warning sounds.

#include <QString>

#include <array>

namespace tollmere {

inline constexpr int SoundSlotCount = 15;

// The names of the device's POI warning sounds, slot 0 to 14.
extern const std::array<const char *, SoundSlotCount> SoundSlotNames;

// The folder part of a path, up to and including its last separator; empty
// for a bare file name, which names a file in the current folder.
QString FolderOf(const QString &path);

// The path of the patched copy: "new_" in front of the source's file name.
QString NewFilePath(const QString &sourcePath);

} // namespace tollmere
