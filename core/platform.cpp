/*
 * Wraps the POSIX calls the program needs on file handles, paths and signal masks. Paths go to the
 * system as nativeName bytes, and a failing call returns errno as readable text, with an empty
 * string meaning success. RemoveIfLeftByEndedProcess works as the other half of MarkInUse: the
 * open-file-description lock that a live holder keeps makes the removal's own lock attempt fail.
 * The signal helpers all act on the EndingSignals list. CatchEndingSignals installs handlers, and
 * HoldEndingSignals and ReadInputLine block these signals. The self-pipe calls carry a signal
 * number from a handler to a loop that reads it.
 */
#include "platform.h"

#include <cstdio>

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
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
    // encodeName gives the bytes in the form the file-name system calls take them.
    return QFile::encodeName(path);
}

} // namespace

const int EndingSignals[EndingSignalCount] = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

// On Linux, SYNC_FILE_RANGE_WRITE alone queues the range's dirty pages for writing and returns
// without waiting. The result is ignored because the call is only a hint, and on other systems it
// does nothing.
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

// The advice's result is ignored, since dropping cached pages changes no data in the file.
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
    // An empty folder stands for the current one. O_DIRECTORY makes the open fail on anything that
    // is not a folder, and fsync on a folder's handle writes out its entries.
    const int handle
        = ::open(nativeName(folder.isEmpty() ? QStringLiteral(".") : folder).constData(),
                 O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return systemReason(errno);
    // The reason is taken before close so that close cannot overwrite errno, and the handle is
    // closed whether or not the sync failed.
    QString reason = SyncFile(handle);
    ::close(handle);
    return reason;
}

int CreateNewFile(const QString &path, QString &reason, bool &alreadyExists)
{
    // With O_CREAT, O_EXCL fails with EEXIST when anything stands at the name, a dangling link
    // included. The umask narrows 0666.
    const int handle
        = ::open(nativeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // errno is read only after a failed open. On success alreadyExists is false and reason is left
    // as it was.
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
    // lstat looks at a link itself, so a link to a folder comes back as Link, not Folder.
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
    // Only a regular file's owner and mode are copied; a link, or no file at all, leaves the
    // handle as it was created.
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
    // rename swaps the target's name in one step on the same file system. Across file systems it
    // fails, and that reason is returned.
    if (::rename(nativeName(from).constData(), nativeName(to).constData()) != 0)
        return systemReason(errno);
    return {};
}

QString ExchangeFiles(const QString &a, const QString &b, bool &unsupported)
{
    unsupported = false;
#ifdef RENAME_EXCHANGE
    // AT_FDCWD makes relative paths count from the working directory.
    if (::renameat2(AT_FDCWD, nativeName(a).constData(), AT_FDCWD, nativeName(b).constData(),
                    RENAME_EXCHANGE)
        == 0)
        return {};
    const int error = errno;
    // These three errors mean that the kernel or file system cannot exchange, so the caller can
    // fall back to another way. Any other error is a real failure, with unsupported left false.
    unsupported = error == EINVAL || error == ENOSYS || error == ENOTSUP;
    return systemReason(error);
#else
    // Where the headers do not define RENAME_EXCHANGE, every call reports unsupported.
    unsupported = true;
    return systemReason(ENOTSUP);
#endif
}

void MarkInUse(int handle)
{
    // Zeroed l_start and l_len lock from 0 to the end of the file, whatever its size, and the zero
    // l_pid is what F_OFD_SETLK requires. The lock belongs to the open file description, so it
    // lasts until the last handle on it closes.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ::fcntl(handle, F_OFD_SETLK, &lock);
}

bool RemoveIfLeftByEndedProcess(const QString &path, int seconds)
{
    const QByteArray name = nativeName(path);
    // F_WRLCK needs a handle open for writing, hence O_RDWR. O_NOFOLLOW makes the open fail on a
    // link, and O_NONBLOCK keeps a fifo from waiting for a writer.
    const int handle
        = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat status = {};
    // Only a file of the user it runs as: never another user's, which root
    // could open and remove as well.
    bool ended = ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1
        && status.st_uid == ::geteuid() && ::time(nullptr) - status.st_mtime >= seconds;
    if (ended) {
        // Either lock fails while any process holds the file; both are held
        // until the name is gone.
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        // The OFD lock conflicts with MarkInUse and with classic POSIX locks, and flock conflicts
        // with flock locks. Both stay held through the unlink until close.
        ended = ::fcntl(handle, F_OFD_SETLK, &lock) == 0 && ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    }
    // The name still names the file looked at, and not a link put there since.
    struct stat named = {};
    // Comparing device and inode confirms that the name still leads to the opened file after the
    // locks were taken.
    ended = ended && ::lstat(name.constData(), &named) == 0 && named.st_dev == status.st_dev
        && named.st_ino == status.st_ino;
    if (ended)
        ended = ::unlink(name.constData()) == 0;
    ::close(handle);
    return ended;
}

bool SameFile(const QString &a, const QString &b)
{
    std::error_code error;
    // The error_code overload does not throw. A path that does not exist sets error and gives
    // false, and links are followed.
    return std::filesystem::equivalent(nativeName(a).toStdString(), nativeName(b).toStdString(),
                                       error)
        && !error;
}

HoldEndingSignals::HoldEndingSignals()
{
    // The mask is kept in a raw buffer, so the buffer must be large enough for this system's
    // sigset_t.
    static_assert(sizeof(m_previous) >= sizeof(sigset_t));
    sigset_t ending;
    sigemptyset(&ending);
    for (int signal : EndingSignals)
        sigaddset(&ending, signal);
    // Only the calling thread's mask changes. The saved mask lets nested holders restore each
    // other in order.
    pthread_sigmask(SIG_BLOCK, &ending, reinterpret_cast<sigset_t *>(m_previous));
}

HoldEndingSignals::~HoldEndingSignals()
{
    // An ending signal that came while held is delivered here, once the old mask is back.
    pthread_sigmask(SIG_SETMASK, reinterpret_cast<sigset_t *>(m_previous), nullptr);
}

void CatchEndingSignals(void (*handler)(int), bool restart, bool keepIgnored)
{
    for (int signal : EndingSignals) {
        struct sigaction previous = {};
        // A null new action only reads the current one.
        if (keepIgnored && sigaction(signal, nullptr, &previous) == 0
            && previous.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = handler;
        // An empty sa_mask lets another ending signal interrupt the handler. Without SA_RESTART,
        // interrupted calls fail with EINTR.
        sigemptyset(&action.sa_mask);
        action.sa_flags = restart ? SA_RESTART : 0;
        sigaction(signal, &action, nullptr);
    }
}

void ResetEndingSignals()
{
    for (int signal : EndingSignals)
        ::signal(signal, SIG_DFL);
}

// The default action is restored first so that the handler does not run again. A blocked signal
// stays pending, and the call then returns.
void EndBySignal(int signal)
{
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// With SIGXFSZ ignored, such a write fails with EFBIG.
void WriteFailsAtSizeLimit()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

QString MakeFolder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(nativeName(path).toStdString()),
                                        error);
    // An error is ignored when a folder stands at path after all, for instance one made meanwhile
    // by another process.
    if (error && !QFileInfo(path).isDir())
        return QString::fromLocal8Bit(error.message().c_str());
    return {};
}

void EndProgramNow(int status)
{
    // fflush(nullptr) flushes every C output stream, and _exit then skips atexit handlers and
    // static destructors.
    std::fflush(nullptr);
    ::_exit(status);
}

bool InputIsTerminal()
{
    return ::isatty(STDIN_FILENO) != 0;
}

bool MakeSignalPipe(int ends[2])
{
    return ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0;
}

void WriteSignalByte(int handle, unsigned char byte)
{
    // write can be called from a handler. When the pipe is full the byte is dropped.
    const ssize_t written = ::write(handle, &byte, 1);
    (void)written;
}

bool ReadSignalByte(int handle, unsigned char &byte)
{
    // The pipe is non-blocking, so an empty one returns at once.
    return ::read(handle, &byte, 1) == 1;
}

bool WaitForSignalByte(int handle, unsigned char &byte)
{
    for (;;) {
        if (ReadSignalByte(handle, byte))
            return true;
        // Only an empty pipe or an interrupted read leads to a wait; poll with -1 waits without a
        // time limit.
        if (errno != EAGAIN && errno != EINTR)
            return false;
        pollfd input = {handle, POLLIN, 0};
        if (::poll(&input, 1, -1) < 0 && errno != EINTR)
            return false;
    }
}

std::optional<QByteArray> ReadInputLine(const std::function<bool()> &stopRequested)
{
    sigset_t interrupts;
    sigset_t previous;
    sigemptyset(&interrupts);
    for (int signal : EndingSignals)
        sigaddset(&interrupts, signal);
    // The ending signals can then arrive only inside ppoll, which puts the previous mask in place
    // for the wait in one step.
    sigprocmask(SIG_BLOCK, &interrupts, &previous);
    std::optional<QByteArray> line = QByteArray();
    for (;;) {
        if (stopRequested()) {
            line.reset();
            break;
        }
        pollfd input = {STDIN_FILENO, POLLIN, 0};
        // EINTR means a handler ran, so the loop checks stopRequested again.
        if (ppoll(&input, 1, nullptr, &previous) < 0) {
            if (errno == EINTR)
                continue;
            line.reset();
            break;
        }
        char c = 0;
        // At the end of input the line is dropped, even when it holds characters without a line
        // break.
        if (::read(STDIN_FILENO, &c, 1) != 1) {
            line.reset();
            break;
        }
        if (c == '\n')
            break;
        line->append(c);
    }
    // Every break leads here, so the caller's mask is always restored.
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return line;
}

} // namespace tollmere::platform
