/*
 * Locks a voice folder against other processes while letting jobs within this process share the
 * lock. One mutex-guarded table maps each folder's device and inode to its open lock file and a
 * holder count. take joins an entry or creates one, and release counts down, unlinking and closing
 * on the last. A FolderLock keeps only its key into that table, so a move hands over the key.
 */
#include "folder_lock.h"

#include "job_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tollmere {

namespace {

// The folders this process holds: the lock file's handle, and how many jobs
// of the process hold it.
struct HeldFolder {
    int handle = -1;
    QByteArray lockPath;
    int holders = 0;
};

// Every read or change of folders and programName happens under mutex.
struct HeldFolders {
    std::mutex mutex;
    std::map<QString, HeldFolder> folders;
    QString programName;
};

HeldFolders &heldFolders()
{
    // A function-local static, built on first use and shared by every thread.
    static HeldFolders held;
    return held;
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString programName(const HeldFolders &held)
{
    // Falls back in order: the name set by SetFolderLockProgramName, Qt's application name, then
    // the kernel's name for the process; empty when none gives one.
    if (!held.programName.isEmpty())
        return held.programName;
    if (!QCoreApplication::applicationName().isEmpty())
        return QCoreApplication::applicationName();
    QFile comm(QStringLiteral("/proc/self/comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.read(64)).trimmed();
    return {};
}

// Who holds the lock, from its file: "tollmere-cli, process 1234".
QString holderOf(int handle)
{
    char text[256] = {};
    const ssize_t got = ::pread(handle, text, sizeof(text) - 1, 0);
    const QString line
        = got > 0 ? QString::fromUtf8(text, got).section(QLatin1Char('\n'), 0, 0) : QString();
    bool number = false;
    // A line "1234 tollmere-cli" gives process 1234 and program "tollmere-cli"; a first word that
    // is not a positive number makes the holder unknown.
    const qlonglong pid = line.section(QLatin1Char(' '), 0, 0).toLongLong(&number);
    const QString program = line.section(QLatin1Char(' '), 1).trimmed().left(64);
    if (!number || pid <= 0)
        return QCoreApplication::translate("FolderLock", "another program");
    if (program.isEmpty())
        return QCoreApplication::translate("FolderLock", "process %1").arg(pid);
    return QCoreApplication::translate("FolderLock", "%1, process %2").arg(program).arg(pid);
}

} // namespace

void SetFolderLockProgramName(const QString &name)
{
    HeldFolders &held = heldFolders();
    const std::lock_guard lock(held.mutex);
    held.programName = name;
}

FolderLock::~FolderLock()
{
    release();
}

FolderLock::FolderLock(FolderLock &&other) noexcept : m_key(std::move(other.m_key))
{
    // Leaves the moved-from lock empty, so its destructor releases nothing.
    other.m_key.clear();
}

FolderLock &FolderLock::operator=(FolderLock &&other) noexcept
{
    if (this != &other) {
        // Lets go of this lock's own folder first, so its holder count is not left raised.
        release();
        m_key = std::move(other.m_key);
        other.m_key.clear();
    }
    return *this;
}

Outcome FolderLock::take(const QString &folder)
{
    release();
    // Only for messages: "." for an empty path and trailing slashes cut, so "a//" shows as "a";
    // the system calls use the folder as given.
    QString shown = folder.isEmpty() ? QStringLiteral(".") : folder;
    while (shown.size() > 1 && shown.endsWith(QLatin1Char('/')))
        shown.chop(1);
    shown = QDir::toNativeSeparators(shown);
    const QByteArray folderName
        = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    struct stat folderStatus = {};
    if (::stat(folderName.constData(), &folderStatus) != 0)
        return Outcome::failed(CannotReadMessage(shown, systemReason(errno)));
    // Keyed by device and inode, so two spellings of one folder share one entry.
    const QString key = QStringLiteral("%1:%2").arg(folderStatus.st_dev).arg(folderStatus.st_ino);

    HeldFolders &held = heldFolders();
    const std::lock_guard lock(held.mutex);
    // Already held in this process: one more holder, and no file is touched.
    if (auto found = held.folders.find(key); found != held.folders.end()) {
        ++found->second.holders;
        m_key = key;
        return Outcome::done();
    }
    const QByteArray lockPath = folderName + '/' + FolderLockFileName;
    // The file may be removed by the job that held it between our open and
    // our lock: a lock then taken on a file no longer named is taken again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int handle = ::open(lockPath.constData(),
                                  O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (handle < 0)
            return Outcome::failed(
                CannotWriteMessage(QFile::decodeName(lockPath), systemReason(errno)));
        struct flock request = {};
        request.l_type = F_WRLCK;
        request.l_whence = SEEK_SET;
        // Tries without waiting, over the whole file. An open file description lock would conflict
        // with a second open in this same process, which is why the table is checked first.
        if (::fcntl(handle, F_OFD_SETLK, &request) != 0) {
            const int error = errno;
            // EAGAIN or EACCES mean another process holds it; any other error fails.
            if (error != EAGAIN && error != EACCES) {
                ::close(handle);
                return Outcome::failed(
                    CannotWriteMessage(QFile::decodeName(lockPath), systemReason(error)));
            }
            const QString holder = holderOf(handle);
            ::close(handle);
            return Outcome::refused(
                QCoreApplication::translate("FolderLock",
                                            "The voice folder %1 is in use by another job (%2); "
                                            "nothing was done. Try again once it has ended.")
                    .arg(shown, holder));
        }
        // The lock counts only if the handle is still the regular file the name points to; a file
        // removed or replaced meanwhile is closed and opened again, up to 100 times.
        struct stat opened = {}, named = {};
        if (::fstat(handle, &opened) != 0 || ::lstat(lockPath.constData(), &named) != 0
            || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino
            || !S_ISREG(opened.st_mode)) {
            ::close(handle);
            continue;
        }
        // Writes "<pid> <program>\n", the program cut to 64 bytes and its newlines made spaces, so
        // holderOf reads one line.
        const QByteArray line = QByteArray::number(static_cast<qlonglong>(::getpid())) + ' '
            + programName(held).toUtf8().left(64).replace('\n', ' ') + '\n';
        if (::ftruncate(handle, 0) != 0
            || ::pwrite(handle, line.constData(), static_cast<size_t>(line.size()), 0)
                != line.size()) {
            // Only a courtesy to the job that finds it held: the lock holds without it.
        }
        // The handle stays open for as long as any holder remains, since closing it would end the
        // lock.
        held.folders[key] = HeldFolder{handle, lockPath, 1};
        m_key = key;
        return Outcome::done();
    }
    return Outcome::failed(CannotWriteMessage(QFile::decodeName(lockPath), systemReason(EAGAIN)));
}

void FolderLock::release()
{
    // An empty key means nothing is held: a default, moved-from or released lock.
    if (m_key.isEmpty())
        return;
    HeldFolders &held = heldFolders();
    const std::lock_guard lock(held.mutex);
    const auto found = held.folders.find(m_key);
    // Cleared before the count drops, so this object never counts down twice.
    m_key.clear();
    if (found == held.folders.end() || --found->second.holders > 0)
        return;
    // Removed while still held, and only when the name still names this file.
    struct stat opened = {}, named = {};
    // The unlink comes before the close, while the lock is still held; a process that opened the
    // old file meanwhile finds in take that the name no longer names it, and opens again.
    if (::fstat(found->second.handle, &opened) == 0
        && ::lstat(found->second.lockPath.constData(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino)
        ::unlink(found->second.lockPath.constData());
    ::close(found->second.handle);
    held.folders.erase(found);
}

} // namespace tollmere
