/*
 * Holds the names of the POI sound slots and builds output paths from a source path as text,
 * without touching the file system.
 */
#include "file_names.h"

#include <QFileInfo>

namespace tollmere {

const std::array<const char *, SoundSlotCount> SoundSlotNames = {
    "Beep 1", "Beep 2", "Beep 3", "Beep 4", "Beep 5",   "Bell 1",   "Bell 2",   "Bell 3",
    "Boing",  "Bugle",  "Cow",    "Cuckoo", "Polite 1", "Polite 2", "Polite 3",
};

QString FolderOf(const QString &path)
{
    // Cuts the file name's length off the end, so "a/b.chk" gives "a/".
    return path.left(path.size() - QFileInfo(path).fileName().size());
}

QString NewFilePath(const QString &sourcePath)
{
    return FolderOf(sourcePath) + QStringLiteral("new_") + QFileInfo(sourcePath).fileName();
}

} // namespace tollmere
