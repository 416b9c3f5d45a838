/*
 * Reads a container's module table in blocks of offsets and checks each offset as it is read. It
 * can store only the rows from a given row on, and it can be stopped between blocks. ScanOffsets
 * reads the offsets and hands each one in order to a visitor, asking keepGoing before every block
 * except the first. ReadModuleTable supplies the visitor: it records the first order fault and the
 * first module past the end, fills the rows it keeps, and returns the damage with the order fault
 * taking precedence.
 */
#include "chk_format.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <new>

namespace tollmere {

namespace {

// Offsets are read 16384 at a time.
constexpr qint64 OffsetBlock = 16384;

} // namespace

quint32 ReadLongBE(const char *bytes)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = value * 256 + static_cast<uchar>(bytes[i]);
    return value;
}

std::optional<quint32> ReadLongBE(QIODevice &in)
{
    char bytes[4];
    if (in.read(bytes, 4) != 4)
        return std::nullopt;
    return ReadLongBE(bytes);
}

void WriteLongBE(QByteArray &out, quint32 value)
{
    char bytes[4];
    for (int i = 3; i >= 0; --i) {
        bytes[i] = static_cast<char>(value % 256);
        value /= 256;
    }
    out.append(bytes, 4);
}

ScanEnd ScanOffsets(QIODevice &in, qint32 moduleCount,
                    const std::function<void(qint64 k, quint32 offset)> &visit,
                    const std::function<bool()> &keepGoing)
{
    // N + 1 is computed in 64 bits, so a count of MaxLong does not overflow.
    const qint64 total = qint64{moduleCount} + 1;
    QByteArray block;
    // For example, with N = 40000 there are 40001 offsets: blocks start at 1, 16385 and 32769, and
    // the last block holds 7233 offsets.
    for (qint64 first = 1; first <= total; first += OffsetBlock) {
        // The first block is always read. A null keepGoing never stops the scan.
        if (first > 1 && keepGoing && !keepGoing())
            return ScanEnd::Stopped;
        const qint64 count = std::min(OffsetBlock, total - first + 1);
        block = in.read(4 * count);
        // A short block ends the scan, and the offsets visited before it stay visited.
        if (block.size() != 4 * count)
            return ScanEnd::FileTooShort;
        for (qint64 j = 0; j < count; ++j)
            visit(first + j, ReadLongBE(block.constData() + 4 * j));
    }
    return ScanEnd::Complete;
}

std::optional<ModuleTableReading> ReadModuleTable(QIODevice &in, qint32 moduleCount,
                                                  qint64 actualSize, qint64 keepFrom,
                                                  const std::function<bool()> &keepGoing)
{
    ModuleTableReading reading;
    try {
        // keepFrom is clamped to the rows 1 .. N + 1. A table too large to allocate is reported as
        // damage instead of throwing.
        reading.table
            = ModuleTable(moduleCount, std::clamp<qint64>(keepFrom, 1, qint64{moduleCount} + 1));
    } catch (const std::bad_alloc &) {
        reading.damage = QCoreApplication::translate(
                             "Container", "its table of %1 modules is too large to be read.")
                             .arg(moduleCount);
        return reading;
    }

    // A damaged order is reported before a module past the end, whichever
    // comes first in the file.
    QString orderDamage;
    QString pastEnd;
    quint32 previous = 0;
    const ScanEnd end = ScanOffsets(
        in, moduleCount,
        [&](qint64 k, quint32 offset) {
            const auto what = [&] {
                return k <= moduleCount
                    ? QCoreApplication::translate("Container", "the offset of module %1").arg(k)
                    : QCoreApplication::translate("Container", "the end offset");
            };
            // Only the first order fault is kept. Only an offset out of range sets
            // beyondAddressable.
            if (orderDamage.isEmpty()) {
                if (offset > MaxLong) {
                    orderDamage
                        = QCoreApplication::translate("Container", "%1 (%2) is out of range.")
                              .arg(what(), QString::number(offset, 16).toUpper());
                    reading.beyondAddressable = true;
                } else if (k == 1 && offset < HeaderSize(moduleCount))
                    orderDamage = QCoreApplication::translate(
                        "Container", "the first module starts inside the header.");
                else if (k > 1 && offset < previous)
                    orderDamage = QCoreApplication::translate(
                                      "Container", "%1 is smaller than the one before it.")
                                      .arg(what());
            }
            // Offset k is where module k - 1 ends, so the message names module k - 1.
            if (pastEnd.isEmpty() && k > 1 && offset > actualSize)
                pastEnd = QCoreApplication::translate("Container",
                                                      "module %1 reaches past the end of the file.")
                              .arg(k - 1);
            // Rows before firstRow are not stored, and an offset too large for qint32 is not
            // stored either. A length is set only when the row before is also kept.
            if (k >= reading.table.firstRow() && offset <= MaxLong) {
                ModuleEntry &entry = reading.table.row(k);
                entry.offset = static_cast<qint32>(offset);
                entry.sourceOffset = entry.offset;
                if (k > reading.table.firstRow()) {
                    ModuleEntry &before = reading.table.row(k - 1);
                    before.length = static_cast<qint32>(qint64{offset} - before.offset);
                }
            }
            // previous follows every offset, even one out of range. After a stop, endOffset is the
            // last offset read, not the end of the file.
            previous = offset;
            reading.endOffset = offset;
        },
        keepGoing);
    // A file that runs short gives nothing back, and any damage found up to that point is dropped
    // with it.
    if (end == ScanEnd::FileTooShort)
        return std::nullopt;
    reading.stopped = end == ScanEnd::Stopped;
    reading.damage = orderDamage.isEmpty() ? pastEnd : orderDamage;
    return reading;
}

QString CheckFileSize(quint32 endOffset, qint64 actualSize)
{
    // The end offset is compared with the actual size as an unsigned value. On a mismatch the
    // reported size is shown in hex and the actual size in decimal.
    if (endOffset == actualSize)
        return QCoreApplication::translate("Container", "File size confirmed");
    return QCoreApplication::translate("Container", "File size mismatch!  Reported:%1 Actual:%2")
        .arg(QString::number(endOffset, 16).toUpper())
        .arg(actualSize);
}

} // namespace tollmere
