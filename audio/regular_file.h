#pragma once

// The only kind of file the program reads: a regular one, opened without
// waiting, and read within a bound that fits what it holds. A fifo put under
// a sample's name would keep an ordinary open() waiting for a writer for
// ever; a device (/dev/zero) or a sparse file of gigabytes would be read
// until memory ran out.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <stop_token>

namespace tollmere::audio {

// How opening a file for reading went.
enum class Opened {
    File, // a regular file, open
    Folder, // a folder stands there
    NotOrdinary, // a fifo, a socket or a device
    Failed, // it cannot be opened: missing, no permission...
};

// Opens the file at path read-only and unbuffered, following links: the name
// is opened without waiting (O_NONBLOCK) and what was opened is then looked
// at, so that a fifo swapped in under the name never blocks. Anything but a
// regular file is closed again. Not File: reason says why, in the system's
// words for Failed ("No such file or directory").
Opened OpenRegularFile(QFile &file, const QString &path, QString &reason);

// The same, for a file that is to be read as a sound or a sound's bytes: true
// when a regular file was opened; otherwise false, with reason in a driver's
// words ("it is not an ordinary file", "it cannot be opened: ...").
bool OpenFileToRead(QFile &file, const QString &path, QString &reason);

// The name of a file as it was opened: for one opened by OpenRegularFile
// (through its handle, which leaves QFile without a name), the path given.
QString InputName(const QFileDevice &file);

// The whole of the regular file at path, when it holds at most maxBytes:
// read to its end whatever size it reports (a file under /proc says 0), but
// never past maxBytes + 1. False, with reason in a driver's words ("it is
// not an ordinary file", "it is larger than the 524288 bytes such a file
// may hold", "it cannot be opened: ...").
bool ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes, QString &reason);

// The same through a file already open, from its current position. A stop
// asked is seen between blocks: false, reason "stopped".
bool ReadOpenFile(QFile &file, qint64 maxBytes, QByteArray &bytes, QString &reason,
                  std::stop_token stop = {});

// The file's bytes from its current position to its end, or to one byte
// past limit, whatever size it reports (a file under /proc says 0 and holds
// more): more than limit bytes read says there is more. False when a read
// fails, reason in the system's words, or when a stop is asked (seen
// between blocks), reason empty; bytes are then empty.
bool ReadUpTo(QFile &file, qint64 limit, QByteArray &bytes, QString &reason,
              std::stop_token stop = {});

} // namespace tollmere::audio
