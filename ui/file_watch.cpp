/*
 * Keeps, for each watched absolute path, the metadata last told, and reports changes through
 * changed() after a gathering delay. The watcher's file and folder signals both lead to arm, which
 * points the file watch at whatever the name names now, and to gather, which queues the path and
 * starts the single-shot timer. tell then empties the queue, refreshes each still-watched path's
 * look and emits.
 */
#include "file_watch.h"

#include <QDateTime>
#include <QFileInfo>

#include <utility>

namespace tollmere {

FileWatch::FileWatch(QObject *parent) : QObject(parent)
{
    m_gathering.setSingleShot(true);
    m_gathering.setInterval(GatherMs);
    connect(&m_gathering, &QTimer::timeout, this, &FileWatch::tell);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatch::fileChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::folderChanged);
}

QString FileWatch::watchedName(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

FileWatch::Look FileWatch::look(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    return {true, file.size(), file.lastModified().toMSecsSinceEpoch(),
            file.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch()};
}

void FileWatch::setFiles(const QStringList &paths)
{
    QHash<QString, Look> files;
    QSet<QString> folders;
    for (const QString &path : paths) {
        const QString name = watchedName(path);
        if (name.isEmpty() || files.contains(name))
            continue;
        // A file already watched keeps its last told look, so a change since then is still seen by
        // folderChanged; a new one starts from its look now.
        files.insert(name, m_files.value(name, look(name)));
        folders.insert(QFileInfo(name).absolutePath());
    }
    const QStringList watchedFiles = m_watcher.files();
    for (const QString &watched : watchedFiles)
        if (!files.contains(watched))
            m_watcher.removePath(watched);
    const QStringList watchedFolders = m_watcher.directories();
    for (const QString &watched : watchedFolders)
        if (!folders.contains(watched))
            m_watcher.removePath(watched);
    // Only folders that exist are watched, so a file whose folder is missing is kept without a
    // watch.
    for (const QString &folder : folders)
        if (!watchedFolders.contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
    m_files = files;
    // Files with no watch on their name, such as newly added ones, are armed.
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it)
        if (!m_watcher.files().contains(it.key()))
            arm(it.key());
    // Queued paths that are no longer watched are dropped here.
    for (auto it = m_gathered.begin(); it != m_gathered.end();)
        it = m_files.contains(*it) ? std::next(it) : m_gathered.erase(it);
}

void FileWatch::arm(const QString &path)
{
    // A watch on the file that was there (replaced, or removed) goes first.
    m_watcher.removePath(path);
    if (QFileInfo::exists(path))
        m_watcher.addPath(path);
}

void FileWatch::fileChanged(const QString &path)
{
    if (!m_files.contains(path))
        return;
    arm(path);
    gather(path);
}

// A name in the folder was made, removed or renamed: a watched file that is
// there again, or is another file now, is told.
void FileWatch::folderChanged(const QString &folder)
{
    for (auto it = m_files.cbegin(); it != m_files.cend(); ++it) {
        // A look equal to the last told one means this name did not change, as when another file
        // in the same folder was made.
        if (QFileInfo(it.key()).absolutePath() != folder || look(it.key()) == it.value())
            continue;
        arm(it.key());
        gather(it.key());
    }
}

void FileWatch::gather(const QString &path)
{
    m_gathered.insert(path);
    if (!m_gathering.isActive())
        m_gathering.start();
}

void FileWatch::tell()
{
    // The queue is emptied before emitting, so a path gathered by a slot of changed() restarts the
    // now-idle timer and waits for the next round.
    const QSet<QString> gathered = std::exchange(m_gathered, {});
    for (const QString &path : gathered) {
        if (!m_files.contains(path))
            continue;
        m_files[path] = look(path);
        emit changed(path);
    }
}

} // namespace tollmere
