#pragma once

// What every job does with files and with the user: opening its inputs,
// reading a container's header, copying bytes to its outputs, and the texts
// that name a file that failed.

#include "chk_format.h"
#include "outcome.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace tollmere {

class UiServices;

// Writes all the bytes at the output's current position, or fails naming it.
Outcome WriteBytes(QIODevice &output, const QByteArray &bytes);

// Each block of a copy, as it is written: so that what was copied can be
// checked afterwards by what was seen of exactly those bytes.
using BlockSeen = std::function<void(const char *data, qint64 size)>;

// Copies count bytes from the source (from start when given, else from its
// current position) to the output's current position, in blocks, letting the
// window run between blocks. A source that ends early is a failure.
Outcome CopyBytes(QIODevice &source, std::optional<qint64> start, qint64 count, QIODevice &output,
                  UiServices &ui, const BlockSeen &seen = {});

// Opens an input file for reading. A pipe or a device is refused before it
// is opened: opening one could wait for ever, and no job reads one.
Outcome OpenInput(QFile &file, const QString &path);

// Why a file could not be read when it is shorter than it was when the job
// began, or than its header says.
inline QString EndedEarlyText()
{
    return QCoreApplication::translate("JobIO", "the file ended early; it was changed or damaged.");
}

// Message texts shared by the jobs; each names the file.
QString CannotOpenMessage(const QString &path, const QString &reason);
QString CannotReadMessage(const QString &path, const QString &reason);
// A text with a count in it, in the user's language: the translation's
// numerus forms (Qt's %n) choose every word that agrees with the count, as
// French "%n sons écrits" and "%n son écrit". The text is the English
// plural, marked with QT_TRANSLATE_N_NOOP so that lupdate finds it; English
// has no translation file, so englishOne is its form for a count of 1.
QString Counted(const char *context, const char *text, const char *englishOne, qint64 count);
QString CannotWriteMessage(const QString &path, const QString &reason);
QString DamagedMessage(const QString &path, const QString &reason);
// A container larger than the 2 GiB its offsets can address.
QString TooLargeMessage(const QString &path, qint64 size);

// Whether the path names a regular file that holds exactly the next length
// bytes of the device (from its current position): sizes first, then block
// by block, so that a large file is never read whole. A pipe or a device of
// that name is never opened.
bool FileHoldsBytes(const QString &path, QIODevice &bytes, qint64 length);

// Makes the folder that outputs go into (and the folders above it), or
// fails naming it and the system's reason.
Outcome MakeOutputFolder(const QString &folder);

// Refuses when writing outputPath would replace the file at sourcePath (the
// output is a link to the source, say).
Outcome CheckNotSource(const QString &outputPath, const QString &sourcePath);
// Refuses when writing outputPath would replace one of the job's other
// inputs: a chosen sound, a voice sample, through any kind of link.
Outcome CheckNotInput(const QString &outputPath, const QString &inputPath);

// A container file opened for reading, with its header read and checked. Its
// table keeps the rows that the job asked for.
struct ChkContainer {
    QFile file;
    qint64 actualSize = 0;
    qint32 moduleCount = 0;
    ModuleTable table;
};

// What a job asks of a container while it opens it.
struct ContainerRequest {
    // Runs after the header summary, once the count is known to fit the file;
    // anything but done ends the opening with it.
    std::function<Outcome(qint32 moduleCount)> confirmCount;
    // The rows of the table that the job needs: the last ones of a count, or
    // all when not given.
    std::function<qint64(qint32 moduleCount)> firstRow;
};

// Opens the container at path read-only and reads its header, showing the
// header summary and the size check on the status line. A damaged or foreign
// file is refused with a text that says what is wrong.
Outcome OpenContainer(const QString &path, UiServices &ui, ChkContainer &container,
                      const ContainerRequest &request = {});

} // namespace tollmere
