#pragma once

// The ".chk" container: a big-endian module count N, N + 1 big-endian offsets
// (the last one is the end offset, the size of the file), then the modules
// back to back. Every number is 32 bits wide and lies in 0 .. 2^31 - 1.

#include "outcome.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QFileDevice;
class QIODevice;

namespace tollmere {

class UiServices;

// Largest value a count, offset or length may take.
inline constexpr qint64 MaxLong = 0x7FFFFFFF;

inline qint64 HeaderSize(qint64 moduleCount) { return 4 * (moduleCount + 2); }

struct ModuleEntry {
    qint32 offset = 0;       // as read; the patcher overwrites it with the new offset
    qint32 sourceOffset = 0; // as read, never changed
    qint32 length = 0;       // next row's offset minus this one; 0 in the end row
    qint16 wordCount = 0;    // patcher only: word count of a wrapped sound
    qint32 soundLength = 0;  // patcher only: length of the replacement sound
};

// Rows 1 to N describe the modules, row N + 1 the end of the file.
class ModuleTable {
public:
    ModuleTable() = default;
    explicit ModuleTable(qint32 moduleCount) : m_rows(static_cast<size_t>(moduleCount) + 1) {}

    qint32 moduleCount() const { return static_cast<qint32>(m_rows.size()) - 1; }
    ModuleEntry &row(qint64 i) { return m_rows.at(static_cast<size_t>(i - 1)); }
    const ModuleEntry &row(qint64 i) const { return m_rows.at(static_cast<size_t>(i - 1)); }

private:
    std::vector<ModuleEntry> m_rows;
};

// Decodes 4 bytes, most significant first.
quint32 ReadLongBE(const char *bytes);
// Reads the next 4 bytes of the device; nothing when fewer are left.
std::optional<quint32> ReadLongBE(QIODevice &in);
// Appends the value as 4 bytes, most significant first.
void WriteLongBE(QByteArray &out, quint32 value);

// Reads the N + 1 offsets that follow the count, from the device's current
// position, into a new table. Nothing when the device holds fewer bytes.
// The caller checks beforehand that the header fits in the file.
std::optional<ModuleTable> ReadModuleTable(QIODevice &in, qint32 moduleCount);

// "File size confirmed", or the mismatch text with the end offset in hex.
QString CheckFileSize(const ModuleTable &table, qint32 moduleCount, qint64 actualSize);

// What is wrong with the table of a file of the given size, or an empty text.
// Bytes after the end offset are not wrong: they are only reported.
QString CheckModuleTable(const ModuleTable &table, qint64 actualSize);

// Writes all the bytes at the output's current position, or fails naming it.
Outcome WriteBytes(QIODevice &output, const QByteArray &bytes);

// Copies count bytes from the source (from start when given, else from its
// current position) to the output's current position, in blocks, letting the
// window run between blocks. A source that ends early is a failure.
Outcome CopyBytes(QIODevice &source, std::optional<qint64> start, qint64 count,
                  QIODevice &output, UiServices &ui);

// Opens an input file for reading. A pipe or a device is refused before it
// is opened: opening one could wait for ever, and no job reads one.
Outcome OpenInput(QFile &file, const QString &path);

// Message texts shared by the jobs; each names the file.
QString CannotOpenMessage(const QString &path, const QString &reason);
QString CannotReadMessage(const QString &path, const QString &reason);
QString CannotWriteMessage(const QString &path, const QString &reason);
QString DamagedMessage(const QString &path, const QString &reason);

// Fails when writing outputPath would replace the file at sourcePath (the
// output is a link to the source, say).
Outcome CheckNotSource(const QString &outputPath, const QString &sourcePath);

// Ends a job: a failure becomes a message box with the error icon, its text
// followed by "I have to abort", and "Aborted!" on the status line; a cancel
// leaves the status line as it is. Returns whether the job got done.
bool ReportOutcome(const Outcome &outcome, UiServices &ui);

// A container opened for reading, with its table read and checked.
struct SourceContainer {
    QFile file;
    qint64 actualSize = 0;
    qint32 moduleCount = 0;
    ModuleTable table;
};

// Opens the container at path read-only and reads its header, showing the
// header summary and the size check on the status line. confirmCount runs
// after the summary, once the count is known to fit the file; a cancel or a
// failure from it ends the opening. A damaged or foreign file fails with a
// text that says what is wrong.
Outcome OpenContainer(const QString &path, UiServices &ui, SourceContainer &source,
                      const std::function<Outcome(qint32)> &confirmCount = {});

} // namespace tollmere
