#pragma once

// Tells when a file that a window shows changes under its name: written over
// in place, replaced by another (renamed over it, as an atomic save does),
// removed, or made again. QFileSystemWatcher alone loses a file that is
// replaced: it watches the file that was there (on Linux, its inode), so each
// change arms the watch again on whatever the name names now. The file's
// folder is watched too, so that a file made again after it was removed is
// seen. Changes that come in a burst (a file written block by block) are
// gathered: told at most once every GatherMs while they go on, and once
// after the last.

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace tollmere {

class FileWatch : public QObject {
    Q_OBJECT

public:
    explicit FileWatch(QObject *parent = nullptr);

    // The files to watch, in place of those watched before; empty paths are
    // left out. A path is watched by its absolute form, which changed() gives.
    void setFiles(const QStringList &paths);
    // The absolute form of a path, as setFiles() keeps and changed() gives it.
    static QString watchedName(const QString &path);

    // How long a burst of changes is gathered before it is told.
    static constexpr int GatherMs = 100;

signals:
    // The file at path (its absolute form) has changed, been replaced, been
    // removed or been made again.
    void changed(const QString &path);

private:
    // What the name holds as far as its metadata tell: whether it is there,
    // and its size and times.
    struct Look {
        bool exists = false;
        qint64 size = -1;
        qint64 modified = 0;
        qint64 metadataChanged = 0;
        bool operator==(const Look &) const = default;
    };
    static Look look(const QString &path);
    void fileChanged(const QString &path);
    void folderChanged(const QString &folder);
    // Watches the file at path on what its name names now.
    void arm(const QString &path);
    void gather(const QString &path);
    void tell();

    QFileSystemWatcher m_watcher;
    QHash<QString, Look> m_files; // each watched file, as it was last told
    QSet<QString> m_gathered;
    QTimer m_gathering;
};

} // namespace tollmere
