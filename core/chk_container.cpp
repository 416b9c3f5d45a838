/*
 * Reads and checks the header of a ".chk" container, and supplies the byte helpers and message
 * texts that the jobs share. OpenContainer opens the file through OpenInput and reads the module
 * count. It checks the count against the file size and asks confirmCount, and only then reads the
 * offsets with ReadModuleTable. It reports the size on the status line and ends with
 * CheckModuleTable, so the caller gets a source whose table passed every check. CopyBytes and
 * WriteBytes both write through writeAll, which keeps writing until every byte is out or a write
 * fails.
 */
#include "chk_container.h"

#include "ui_services.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>

namespace tollmere {

namespace {

// The copy buffer never grows past this size, and a shorter copy gets a buffer only as long as its
// count.
constexpr qint64 CopyBlockSize = 1024 * 1024;

// A QBuffer or any other device that is not a file has no name to show, so messages name it
// "(memory)".
QString deviceName(const QIODevice &device)
{
    if (const auto *file = qobject_cast<const QFileDevice *>(&device))
        return file->fileName();
    return QStringLiteral("(memory)");
}

// A write that stops short (a disk that fills up in the middle of it) sets no
// error; writing the rest then fails with the system's reason.
Outcome writeAll(QIODevice &output, const char *data, qint64 size)
{
    // Each short write moves data and size forward. For example, a 10-byte write that takes 6
    // bytes is followed by a write of the last 4.
    while (size > 0) {
        const qint64 written = output.write(data, size);
        // A return of 0 counts as a failure along with -1; otherwise a device that accepts nothing
        // would loop here for ever.
        if (written <= 0)
            return Outcome::failed(CannotWriteMessage(deviceName(output), output.errorString()));
        data += written;
        size -= written;
    }
    return Outcome::done();
}

} // namespace

// Each byte is read as unsigned so that a byte of 0x80 or more does not sign-extend. For example,
// 00 00 01 02 gives 1 * 256 + 2 = 258.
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

// Fills the bytes from the last one back, so 258 becomes 00 00 01 02, the inverse of ReadLongBE.
void WriteLongBE(QByteArray &out, quint32 value)
{
    char bytes[4];
    for (int i = 3; i >= 0; --i) {
        bytes[i] = static_cast<char>(value % 256);
        value /= 256;
    }
    out.append(bytes, 4);
}

std::optional<ModuleTable> ReadModuleTable(QIODevice &in, qint32 moduleCount)
{
    // The size is computed in 64 bits, so a count near MaxLong cannot overflow it.
    const qint64 bytes = 4 * (static_cast<qint64>(moduleCount) + 1);
    const QByteArray offsets = in.read(bytes);
    if (offsets.size() != bytes)
        return std::nullopt;

    ModuleTable table(moduleCount);
    // Each row's length is set once the next offset is read, and the end row keeps length 0. For
    // example, with N = 2 and offsets 16, 20, 30, the lengths are 4, 10 and 0.
    for (qint64 i = 1; i <= moduleCount + 1; ++i) {
        ModuleEntry &entry = table.row(i);
        // An offset above MaxLong turns negative in qint32. CheckModuleTable casts it back to
        // quint32, so its range check still sees the value as read.
        entry.offset = static_cast<qint32>(ReadLongBE(offsets.constData() + 4 * (i - 1)));
        entry.sourceOffset = entry.offset;
        if (i > 1) {
            ModuleEntry &previous = table.row(i - 1);
            previous.length = static_cast<qint32>(static_cast<qint64>(entry.offset) - previous.offset);
        }
    }
    return table;
}

QString CheckFileSize(const ModuleTable &table, qint32 moduleCount, qint64 actualSize)
{
    // The end offset is compared unsigned. The reported size is shown in hex and the actual size
    // in decimal.
    const quint32 endOffset = static_cast<quint32>(table.row(moduleCount + 1).offset);
    if (endOffset == actualSize)
        return QStringLiteral("File size confirmed");
    return QStringLiteral("File size mismatch!  Reported:%1 Actual:%2")
        .arg(QString::number(endOffset, 16).toUpper())
        .arg(actualSize);
}

QString CheckModuleTable(const ModuleTable &table, qint64 actualSize)
{
    const qint32 count = table.moduleCount();
    // The first failure found is returned. Rows are checked in order for range, then the header,
    // then order, and the range check on each row comes first. Because of that, both offsets
    // compared for order are known to be non-negative by then.
    for (qint64 i = 1; i <= count + 1; ++i) {
        const quint32 offset = static_cast<quint32>(table.row(i).sourceOffset);
        const QString what = i <= count ? QStringLiteral("the offset of module %1").arg(i)
                                        : QStringLiteral("the end offset");
        if (offset > MaxLong)
            return QStringLiteral("%1 (%2) is out of range.")
                .arg(what, QString::number(offset, 16).toUpper());
        if (i == 1 && offset < HeaderSize(count))
            return QStringLiteral("the first module starts inside the header.");
        if (i > 1 && table.row(i).sourceOffset < table.row(i - 1).sourceOffset)
            return QStringLiteral("%1 is smaller than the one before it.").arg(what);
    }
    // The past-the-end check runs only once the whole table is in range and in order. Module i
    // ends at row i + 1, and bytes after the end offset are not counted as damage.
    for (qint64 i = 1; i <= count; ++i) {
        if (table.row(i + 1).sourceOffset > actualSize)
            return QStringLiteral("module %1 reaches past the end of the file.").arg(i);
    }
    return {};
}

Outcome WriteBytes(QIODevice &output, const QByteArray &bytes)
{
    return writeAll(output, bytes.constData(), bytes.size());
}

Outcome CopyBytes(QIODevice &source, std::optional<qint64> start, qint64 count,
                  QIODevice &output, UiServices &ui)
{
    // A count of zero or less returns at once, before any seek is made.
    if (count <= 0)
        return Outcome::done();
    if (start && !source.seek(*start))
        return Outcome::failed(CannotReadMessage(deviceName(source), source.errorString()));

    // For example, a count of 2.5 MiB is copied in blocks of 1, 1 and 0.5 MiB when each read
    // returns all it was asked for.
    QByteArray buffer(static_cast<qsizetype>(std::min(count, CopyBlockSize)), Qt::Uninitialized);
    qint64 left = count;
    while (left > 0) {
        const qint64 want = std::min<qint64>(left, buffer.size());
        const qint64 got = source.read(buffer.data(), want);
        if (got < 0)
            return Outcome::failed(CannotReadMessage(deviceName(source), source.errorString()));
        // A read of 0 bytes before count is reached means the source ended early. This is reported
        // separately from a read error, which has a reason of its own from the system.
        if (got == 0)
            return Outcome::failed(CannotReadMessage(
                deviceName(source), QStringLiteral("the file ended early; it was changed or damaged.")));
        const Outcome written = writeAll(output, buffer.constData(), got);
        if (!written.ok())
            return written;
        left -= got;
        // The window is kept live after each block that has been written. A cancel returns after
        // that block, so the output may already hold part of the copy.
        if (!ui.keepLive())
            return Outcome::cancelled();
    }
    return Outcome::done();
}

Outcome OpenInput(QFile &file, const QString &path)
{
    const QFileInfo info(path);
    // A path that does not exist gets through to open(), which reports why it fails.
    if (info.exists() && !info.isFile() && !info.isDir())
        return Outcome::failed(CannotOpenMessage(path, QStringLiteral("it is not an ordinary file.")));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Outcome::failed(CannotOpenMessage(path, file.errorString()));
    return Outcome::done();
}

QString CannotOpenMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The file %1\ncannot be opened: %2").arg(path, reason);
}

QString CannotReadMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The file %1\ncannot be read: %2").arg(path, reason);
}

QString CannotWriteMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The file %1\ncannot be written: %2").arg(path, reason);
}

QString DamagedMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("The file %1\nis damaged or is not a container file:\n%2")
        .arg(path, reason);
}

Outcome CheckNotSource(const QString &outputPath, const QString &sourcePath)
{
    // The canonical path is empty for a file that does not exist yet, so a new output never
    // matches the source. Links are resolved on both sides.
    const QString output = QFileInfo(outputPath).canonicalFilePath();
    if (!output.isEmpty() && output == QFileInfo(sourcePath).canonicalFilePath())
        return Outcome::failed(QStringLiteral("The file %1\nis the source file itself and cannot be "
                                              "replaced.")
                                   .arg(outputPath));
    return Outcome::done();
}

bool ReportOutcome(const Outcome &outcome, UiServices &ui)
{
    // An outcome that is not a failure returns ok() and does not touch the window.
    if (outcome.kind() != Outcome::Kind::Failed)
        return outcome.ok();
    ui.showMessage(UiServices::Box::Error, QStringLiteral("Error"),
                   outcome.message() + QStringLiteral("\n\nI have to abort"));
    ui.setStatus(QStringLiteral("Aborted!"));
    return false;
}

Outcome OpenContainer(const QString &path, UiServices &ui, SourceContainer &source,
                      const std::function<Outcome(qint32)> &confirmCount)
{
    const Outcome opened = OpenInput(source.file, path);
    if (!opened.ok())
        return opened;
    // The size is taken before any read, and every later check compares against it.
    source.actualSize = source.file.size();

    const QByteArray countBytes = source.file.read(4);
    // The read error is checked before the length, so a failed read is not reported as a file that
    // is too short.
    if (source.file.error() != QFileDevice::NoError)
        return Outcome::failed(CannotReadMessage(path, source.file.errorString()));
    if (countBytes.size() < 4)
        return Outcome::failed(DamagedMessage(
            path, QStringLiteral("it is %1 bytes long, too short to hold a module count.")
                      .arg(source.actualSize)));
    const quint32 count = ReadLongBE(countBytes.constData());

    // The summary is shown before the range checks, so even a damaged count appears on the status
    // line.
    ui.setStatus(QStringLiteral("%1 Number of modules: %2 File size: %3")
                     .arg(path).arg(count).arg(source.actualSize));

    if (count > MaxLong)
        return Outcome::failed(DamagedMessage(
            path, QStringLiteral("its module count %1 is out of range.").arg(count)));
    // HeaderSize works in 64 bits. For example, a 100-byte file that claims 30 modules needs 4 *
    // 32 = 128 header bytes, so it fails here.
    if (HeaderSize(count) > source.actualSize)
        return Outcome::failed(DamagedMessage(
            path, QStringLiteral("a header for %1 modules does not fit in its %2 bytes.")
                      .arg(count).arg(source.actualSize)));
    source.moduleCount = static_cast<qint32>(count);

    if (confirmCount) {
        const Outcome confirmed = confirmCount(source.moduleCount);
        if (!confirmed.ok())
            return confirmed;
    }

    std::optional<ModuleTable> table = ReadModuleTable(source.file, source.moduleCount);
    if (!table) {
        // If no error is set, the offsets ran short because the file ended.
        const bool ended = source.file.error() == QFileDevice::NoError;
        return Outcome::failed(CannotReadMessage(
            path, ended ? QStringLiteral("the file ended early.") : source.file.errorString()));
    }
    source.table = std::move(*table);
    // The size check is shown even when the table turns out to be damaged in the next step.
    ui.setStatus(CheckFileSize(source.table, source.moduleCount, source.actualSize));

    const QString damage = CheckModuleTable(source.table, source.actualSize);
    if (!damage.isEmpty())
        return Outcome::failed(DamagedMessage(path, damage));
    return Outcome::done();
}

} // namespace tollmere
