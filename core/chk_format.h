#pragma once

// The ".chk" container: a big-endian module count N, N + 1 big-endian offsets
// (the last one is the end offset, the size of the file), then the modules
// back to back. Every number is 32 bits wide and lies in 0 .. 2^31 - 1.
//
// This file reads and checks the header; opening files, copying modules and
// reporting to the user are the jobs' business (job_io.h).

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace tollmere {

// Largest value a count, offset or length may take.
inline constexpr qint64 MaxLong = 0x7FFFFFFF;

inline qint64 HeaderSize(qint64 moduleCount)
{
    return 4 * (moduleCount + 2);
}

struct ModuleEntry {
    qint32 offset = 0; // as read; the patcher overwrites it with the new offset
    qint32 sourceOffset = 0; // as read, never changed
    qint32 length = 0; // next row's offset minus this one; 0 in the end row
    qint16 wordCount = 0; // patcher only: word count of a wrapped sound
    qint32 soundLength = 0; // patcher only: length of the replacement sound
};

// Rows 1 to N describe the modules, row N + 1 the end of the file. A table
// may keep only its last rows, from firstRow on: a job keeps the rows it
// works on, so that a header of millions of modules costs no memory.
class ModuleTable {
public:
    ModuleTable() = default;
    explicit ModuleTable(qint32 moduleCount, qint64 firstRow = 1) :
        m_moduleCount(moduleCount), m_firstRow(firstRow),
        m_rows(static_cast<size_t>(qint64{moduleCount} + 2 - firstRow))
    { }

    qint32 moduleCount() const { return m_moduleCount; }
    qint64 firstRow() const { return m_firstRow; }
    ModuleEntry &row(qint64 i) { return m_rows.at(index(i)); }
    const ModuleEntry &row(qint64 i) const { return m_rows.at(index(i)); }

private:
    size_t index(qint64 i) const { return static_cast<size_t>(i - m_firstRow); }

    qint32 m_moduleCount = 0;
    qint64 m_firstRow = 1;
    std::vector<ModuleEntry> m_rows;
};

// Decodes 4 bytes, most significant first.
quint32 ReadLongBE(const char *bytes);
// Reads the next 4 bytes of the device; nothing when fewer are left.
std::optional<quint32> ReadLongBE(QIODevice &in);
// Appends the value as 4 bytes, most significant first.
void WriteLongBE(QByteArray &out, quint32 value);

// The N + 1 offsets of a header, as read, and what is wrong with them.
struct ModuleTableReading {
    ModuleTable table; // rows keepFrom .. N + 1; only to be used when damage is empty
    quint32 endOffset = 0; // the last offset, as read
    // What is wrong with the offsets of a file of that size, or empty. Bytes
    // after the end offset are not wrong: they are only reported.
    QString damage;
    // The damage is an offset past 2^31 - 1, as every container larger than
    // 2 GiB has: the format cannot address more.
    bool beyondAddressable = false;
    bool stopped = false; // keepGoing said no before the last offset was read
};

// Reads the N + 1 offsets that follow the count, from the device's current
// position, in blocks. Each offset is checked as the unsigned 32-bit value it
// is before it is narrowed into the table: within 2^31 - 1, module 1 not
// inside the header, never smaller than the one before, no module past
// actualSize. Only rows keepFrom .. N + 1 are kept. Nothing when the device
// holds fewer bytes. The caller checks beforehand that the header fits in the
// file.
// keepGoing, when given, is asked between blocks: a header of millions of
// offsets can be given up.
std::optional<ModuleTableReading> ReadModuleTable(QIODevice &in, qint32 moduleCount,
                                                  qint64 actualSize, qint64 keepFrom = 1,
                                                  const std::function<bool()> &keepGoing = {});

// Calls visit(k, offset) for each offset k = 1 .. N + 1 of the header, read in
// blocks from the device's current position (right behind the count), asking
// keepGoing (when given) between blocks.
enum class ScanEnd { Complete, FileTooShort, Stopped };
ScanEnd ScanOffsets(QIODevice &in, qint32 moduleCount,
                    const std::function<void(qint64 k, quint32 offset)> &visit,
                    const std::function<bool()> &keepGoing = {});

// "File size confirmed", or the mismatch text with the end offset in hex.
QString CheckFileSize(quint32 endOffset, qint64 actualSize);

} // namespace tollmere
