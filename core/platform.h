#pragma once

// The few calls on an open file that only some systems have. Each is a hint
// or a check that the program works without; elsewhere they do nothing (or,
// for SyncFile, what QSaveFile's own sync does).

#include <QString>

namespace tollmere::platform {

// Starts writing a range of the file to disk without waiting for it; a
// length of 0 means up to the end.
void StartWriteBack(int handle, qint64 offset, qint64 length);
// Lets a range of the file that is on disk by now leave the page cache.
void DropFromCache(int handle, qint64 offset, qint64 length);
// Waits until the file's data is on disk; the system's reason when that
// failed, else an empty text.
QString SyncFile(int handle);

} // namespace tollmere::platform
