#include "platform.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tollmere::platform {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray nativeName(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

const int EndingSignals[EndingSignalCount] = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

void StartWriteBack(int handle, qint64 offset, qint64 length)
{
#ifdef Q_OS_LINUX
    ::sync_file_range(handle, offset, length, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(handle);
    Q_UNUSED(offset);
    Q_UNUSED(length);
#endif
}

void DropFromCache(int handle, qint64 offset, qint64 length)
{
    ::posix_fadvise(handle, offset, length, POSIX_FADV_DONTNEED);
}

QString SyncFile(int handle)
{
    if (::fsync(handle) != 0)
        return systemReason(errno);
    return {};
}

QString SyncFolder(const QString &folder)
{
    const int handle
        = ::open(nativeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(),
                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return systemReason(errno);
    QString reason = SyncFile(handle);
    ::close(handle);
    return reason;
}

int CreateNewFile(const QString &path, QString &reason, bool &alreadyExists)
{
    const int handle
        = ::open(nativeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    alreadyExists = handle < 0 && errno == EEXIST;
    if (handle < 0)
        reason = systemReason(errno);
    return handle;
}

void CloseFile(int handle)
{
    ::close(handle);
}

void RemoveFile(const QString &path)
{
    ::unlink(nativeName(path).constData());
}

Entry EntryAt(const QString &path)
{
    struct stat status = {};
    if (::lstat(nativeName(path).constData(), &status) != 0)
        return Entry::None;
    if (S_ISREG(status.st_mode))
        return Entry::File;
    if (S_ISLNK(status.st_mode))
        return Entry::Link;
    if (S_ISDIR(status.st_mode))
        return Entry::Folder;
    return Entry::Other;
}

void CopyOwnerAndMode(int handle, const QString &path)
{
    struct stat status = {};
    if (::lstat(nativeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    // Owner first: changing it may clear set-id bits, which the mode then restores.
    // A process that may not give a file away (it is not root) keeps its own.
    if (::fchown(handle, status.st_uid, status.st_gid) != 0) {
        // Nothing to do: the output is the user's own.
    }
    ::fchmod(handle, status.st_mode & 07777);
}

QString ReplaceFile(const QString &from, const QString &to)
{
    if (::rename(nativeName(from).constData(), nativeName(to).constData()) != 0)
        return systemReason(errno);
    return {};
}

bool SameFile(const QString &a, const QString &b)
{
    std::error_code error;
    return std::filesystem::equivalent(nativeName(a).toStdString(), nativeName(b).toStdString(),
                                       error)
        && !error;
}

HoldEndingSignals::HoldEndingSignals()
{
    static_assert(sizeof(m_previous) >= sizeof(sigset_t));
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : EndingSignals)
        sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, reinterpret_cast<sigset_t *>(m_previous));
}

HoldEndingSignals::~HoldEndingSignals()
{
    pthread_sigmask(SIG_SETMASK, reinterpret_cast<sigset_t *>(m_previous), nullptr);
}

} // namespace tollmere::platform
