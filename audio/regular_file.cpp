/*
 * Opens a path as a regular file and reads its bytes within a bound. OpenRegularFile opens the
 * name without blocking, checks with fstat what was opened, switches a regular file back to
 * blocking reads and hands the descriptor to the QFile, keeping the path as its object name for
 * InputName. ReadUpTo reads blocks until the end or one byte past the limit. ReadOpenFile turns
 * that into a size verdict with driver-worded reasons, and ReadRegularFile chains opening and
 * reading.
 */
#include "regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>

namespace tollmere::audio {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

Opened OpenRegularFile(QFile &file, const QString &path, QString &reason)
{
    // Closing first lets one QFile object be reused for another path.
    if (file.isOpen())
        file.close();
    const QByteArray name = QFile::encodeName(path);
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) {
        reason = systemReason(errno);
        return Opened::Failed;
    }
    struct stat status { };
    if (::fstat(handle, &status) != 0) {
        reason = systemReason(errno);
        ::close(handle);
        return Opened::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(handle);
        // A folder gets the system's EISDIR text, so the caller can tell it apart from a fifo or
        // device.
        if (S_ISDIR(status.st_mode)) {
            reason = systemReason(EISDIR);
            return Opened::Folder;
        }
        reason = QCoreApplication::translate("SoundProbe", "it is not an ordinary file");
        return Opened::NotOrdinary;
    }
    // A regular file reads the same either way; reads wait as usual.
    const int flags = ::fcntl(handle, F_GETFL);
    if (flags >= 0)
        ::fcntl(handle, F_SETFL, flags & ~O_NONBLOCK);
    // Opened through its handle, the file has no name of its own: the
    // messages that name it take the one it was opened by (InputName).
    file.setFileName(QString());
    file.setObjectName(path);
    // Once this succeeds, AutoCloseHandle makes the QFile close the descriptor; on failure it is
    // closed here instead.
    if (!file.open(handle, QIODevice::ReadOnly | QIODevice::Unbuffered,
                   QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(handle);
        return Opened::Failed;
    }
    return Opened::File;
}

QString InputName(const QFileDevice &file)
{
    return file.fileName().isEmpty() ? file.objectName() : file.fileName();
}

bool ReadUpTo(QFile &file, qint64 limit, QByteArray &bytes, QString &reason, std::stop_token stop)
{
    bytes.clear();
    constexpr qint64 Block = 64 * 1024;
    for (;;) {
        // Room is what is still allowed up to limit + 1: with limit 100 and 100 bytes held, room
        // is 1, and reading that byte gives 101 > 100, which says there is more.
        const qint64 room = limit + 1 - bytes.size();
        const qsizetype before = bytes.size();
        bytes.resize(before + qsizetype(std::min(Block, room)));
        const qint64 got = file.read(bytes.data() + before, bytes.size() - before);
        if (got < 0) {
            reason = file.errorString();
            bytes.clear();
            return false;
        }
        // Shrinks to what was read; a read of 0 is the end of the file.
        bytes.resize(before + qsizetype(got));
        if (got == 0 || bytes.size() > limit)
            return true;
        // The stop is checked after each block; the empty reason marks it as a stop for
        // ReadOpenFile.
        if (stop.stop_requested()) {
            reason.clear();
            bytes.clear();
            return false;
        }
    }
}

bool ReadOpenFile(QFile &file, qint64 maxBytes, QByteArray &bytes, QString &reason,
                  std::stop_token stop)
{
    bytes.clear();
    const auto tooLarge = [&] {
        reason = QCoreApplication::translate("SoundProbe",
                                             "it is larger than the %1 bytes such a file may hold")
                     .arg(maxBytes);
        bytes.clear();
        return false;
    };
    // A size beyond the bound is refused before anything is read: a sparse
    // file of gigabytes costs nothing to make and much to read.
    if (file.size() - file.pos() > maxBytes)
        return tooLarge();
    if (!ReadUpTo(file, maxBytes, bytes, reason, stop)) {
        reason = reason.isEmpty()
            ? QCoreApplication::translate("SoundConversion", "stopped")
            : QCoreApplication::translate("SoundProbe", "it cannot be read: %1").arg(reason);
        return false;
    }
    // More than maxBytes back from ReadUpTo means at least one byte past the bound.
    if (bytes.size() > maxBytes)
        return tooLarge();
    return true;
}

bool OpenFileToRead(QFile &file, const QString &path, QString &reason)
{
    switch (OpenRegularFile(file, path, reason)) {
    case Opened::File:
        return true;
    case Opened::Folder:
    case Opened::NotOrdinary:
        // Both cases get the same words, replacing the EISDIR text.
        reason = QCoreApplication::translate("SoundProbe", "it is not an ordinary file");
        return false;
    case Opened::Failed:
        break;
    }
    reason = QCoreApplication::translate("SoundProbe", "it cannot be opened: %1").arg(reason);
    return false;
}

bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes, QString &reason)
{
    bytes.clear();
    QFile file;
    // Reading runs only when opening succeeded; the local QFile closes when it leaves scope.
    return OpenFileToRead(file, path, reason) && ReadOpenFile(file, maxBytes, bytes, reason);
}

} // namespace tollmere::audio
