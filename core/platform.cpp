#include "platform.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tollmere::platform {

#ifdef Q_OS_LINUX

void StartWriteBack(int handle, qint64 offset, qint64 length)
{
    ::sync_file_range(handle, offset, length, SYNC_FILE_RANGE_WRITE);
}

void DropFromCache(int handle, qint64 offset, qint64 length)
{
    ::posix_fadvise(handle, offset, length, POSIX_FADV_DONTNEED);
}

QString SyncFile(int handle)
{
    if (::fsync(handle) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

#else

void StartWriteBack(int, qint64, qint64) {}
void DropFromCache(int, qint64, qint64) {}
QString SyncFile(int) { return {}; }

#endif

} // namespace tollmere::platform
