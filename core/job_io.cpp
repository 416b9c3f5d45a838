/*
 * Opens a job's input and container files, copies and writes bytes to its outputs, and builds the
 * translated texts that name a file that failed. Each step returns an Outcome, and OpenContainer
 * chains them in order: OpenInput, the module count, the check that a header of that count fits
 * the file, the job's confirmCount and firstRow, then ReadModuleTable, stopping at the first step
 * that is not done. UiServices carries the header summary and size check to the status or warning
 * line, and its keepLive is polled between copy blocks and during the table read so that Quit can
 * cancel. deviceName gives every read or write failure a name, even for an unnamed in-memory
 * device.
 */
#include "job_io.h"

#include "platform.h"
#include "regular_file.h"
#include "ui_services.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tollmere {

namespace {

// Bounds the one buffer CopyBytes allocates: a 3 MiB copy runs as three 1 MiB reads, while a
// 100-byte copy allocates only 100 bytes.
constexpr qint64 CopyBlockSize = 1024 * 1024;

// The name by which failures call a device: its file's name, or the name
// that an output opened on a temporary file was given.
QString deviceName(const QIODevice &device)
{
    if (const auto *file = qobject_cast<const QFileDevice *>(&device);
        file && !audio::InputName(*file).isEmpty())
        return audio::InputName(*file);
    if (!device.objectName().isEmpty())
        return device.objectName();
    // Reached by a device with neither a file name nor an object name, so the failure text still
    // names something.
    return QCoreApplication::translate("JobIO", "(memory)");
}

// A write that stops short (a disk that fills up in the middle of it) sets no
// error; writing the rest then fails with the system's reason.
Outcome writeAll(QIODevice &output, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = output.write(data, size);
        // A zero return counts as a failure too, so a device that accepts nothing cannot keep the
        // loop spinning.
        if (written <= 0)
            return Outcome::failed(CannotWriteMessage(deviceName(output), output.errorString()));
        // A partial write moves on past what was taken: 10 of 30 bytes written leaves 20 for the
        // next call.
        data += written;
        size -= written;
    }
    return Outcome::done();
}

// The module count, read right behind the start of the file.
Outcome readCount(ChkContainer &container, const QString &path, quint32 &count)
{
    const QByteArray countBytes = container.file.read(4);
    // The error is checked before the length, so a system failure is reported as failed rather
    // than as a short, damaged file.
    if (container.file.error() != QFileDevice::NoError)
        return Outcome::failed(CannotReadMessage(path, container.file.errorString()));
    // A file of 0 to 3 bytes is refused, quoting actualSize, which OpenContainer sets before this
    // is called.
    if (countBytes.size() < 4)
        return Outcome::refused(DamagedMessage(
            path,
            QCoreApplication::translate("Container",
                                        "it is %1 bytes long, too short to hold a module count.")
                .arg(container.actualSize)));
    // Kept unsigned here so that a huge count is caught by checkCountFits instead of turning
    // negative.
    count = ReadLongBE(countBytes.constData());
    return Outcome::done();
}

// Refusing counts above MaxLong first keeps the later qint32 cast in OpenContainer within the
// range that check allows.
Outcome checkCountFits(const QString &path, quint32 count, qint64 actualSize)
{
    if (count > MaxLong)
        return Outcome::refused(DamagedMessage(
            path,
            QCoreApplication::translate("Container", "its module count %1 is out of range.")
                .arg(count)));
    // Counted picks the form that agrees with the count: a count of 1 gives the singular English
    // text when no translation exists.
    if (HeaderSize(count) > actualSize)
        return Outcome::refused(DamagedMessage(
            path,
            Counted("Container",
                    QT_TRANSLATE_N_NOOP("Container",
                                        "a header for %n modules does not fit in its %1 bytes."),
                    "a header for %n module does not fit in its %1 bytes.", count)
                .arg(actualSize)));
    return Outcome::done();
}

} // namespace

Outcome WriteBytes(QIODevice &output, const QByteArray &bytes)
{
    return writeAll(output, bytes.constData(), bytes.size());
}

Outcome CopyBytes(QIODevice &source, std::optional<qint64> start, qint64 count, QIODevice &output,
                  UiServices &ui, const BlockSeen &seen)
{
    // A zero or negative count is done before any seek, so the source position is left as it was.
    if (count <= 0)
        return Outcome::done();
    // Without start the copy goes on from the source's current position, so successive calls copy
    // successive ranges.
    if (start && !source.seek(*start))
        return Outcome::failed(CannotReadMessage(deviceName(source), source.errorString()));

    // Allocated once and left uninitialized, since only the bytes each read reports are ever
    // passed on.
    QByteArray buffer(static_cast<qsizetype>(std::min(count, CopyBlockSize)), Qt::Uninitialized);
    qint64 left = count;
    while (left > 0) {
        // The last block may be shorter: 2.5 MiB is copied as 1, 1 and 0.5 MiB.
        const qint64 want = std::min<qint64>(left, buffer.size());
        const qint64 got = source.read(buffer.data(), want);
        if (got < 0)
            return Outcome::failed(CannotReadMessage(deviceName(source), source.errorString()));
        // A read of nothing before count bytes arrived means the source ended early.
        if (got == 0)
            return Outcome::failed(CannotReadMessage(deviceName(source), EndedEarlyText()));
        // The observer sees exactly the got bytes, not the whole buffer, before they are written.
        if (seen)
            seen(buffer.constData(), got);
        const Outcome written = writeAll(output, buffer.constData(), got);
        if (!written.ok())
            return written;
        left -= got;
        // Checked after each block is written, so a cancel returns with the earlier blocks already
        // in the output.
        if (!ui.keepLive())
            return Outcome::cancelled();
    }
    return Outcome::done();
}

Outcome OpenInput(QFile &file, const QString &path)
{
    QString reason;
    switch (audio::OpenRegularFile(file, path, reason)) {
    case audio::Opened::File:
        return Outcome::done();
    // This case gets a fixed text; Folder and Failed fall through to the reason OpenRegularFile
    // filled in.
    case audio::Opened::NotOrdinary:
        return Outcome::failed(CannotOpenMessage(
            path, QCoreApplication::translate("JobIO", "it is not an ordinary file.")));
    case audio::Opened::Folder:
    case audio::Opened::Failed:
        break;
    }
    return Outcome::failed(CannotOpenMessage(path, reason));
}

QString CannotOpenMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("JobIO", "The file %1\ncannot be opened: %2")
        .arg(path, reason);
}

QString Counted(const char *context, const char *text, const char *englishOne, qint64 count)
{
    // translate takes an int count, so the count is clamped into int's range first: five billion
    // becomes the largest int.
    const int n = static_cast<int>(std::clamp<qint64>(count, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    const QString translated = QCoreApplication::translate(context, text, nullptr, n);
    const QString number = QString::number(n);
    // Untranslated, the text comes back as it is with %n filled in.
    if (n == 1 && translated == QString::fromUtf8(text).replace(QLatin1String("%n"), number))
        return QString::fromUtf8(englishOne).replace(QLatin1String("%n"), number);
    // Any other count, or a text that was translated, is returned as translate gave it.
    return translated;
}

QString CannotReadMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("JobIO", "The file %1\ncannot be read: %2")
        .arg(path, reason);
}

QString CannotWriteMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("JobIO", "The file %1\ncannot be written: %2")
        .arg(path, reason);
}

QString DamagedMessage(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("JobIO",
                                       "The file %1\nis damaged or is not a container file:\n%2")
        .arg(path, reason);
}

QString TooLargeMessage(const QString &path, qint64 size)
{
    return QCoreApplication::translate(
               "JobIO",
               "The file %1\nis %2 bytes long, and a container can address at most "
               "2 GiB (%3 bytes): it cannot be read as one.")
        .arg(path)
        .arg(size)
        .arg(MaxLong);
}

Outcome CheckNotSource(const QString &outputPath, const QString &sourcePath)
{
    if (platform::SameFile(outputPath, sourcePath))
        return Outcome::refused(
            QCoreApplication::translate("JobIO",
                                        "The file %1\nis the source file itself and cannot be "
                                        "replaced.")
                .arg(outputPath));
    return Outcome::done();
}

bool FileHoldsBytes(const QString &path, QIODevice &bytes, qint64 length)
{
    QFile file;
    QString reason;
    // Any open result other than a regular file, or a size other than length, is false before
    // anything is read.
    if (audio::OpenRegularFile(file, path, reason) != audio::Opened::File || file.size() != length)
        return false;
    constexpr qint64 Block = 1 << 20;
    // Each block read advances the device, so it ends up to length bytes past where it stood, or
    // earlier at a mismatch.
    for (qint64 done = 0; done < length; done += Block) {
        const qint64 want = std::min(Block, length - done);
        // A short read on one side only yields arrays of different sizes, and so a false result.
        if (file.read(want) != bytes.read(want))
            return false;
    }
    return true;
}

Outcome MakeOutputFolder(const QString &folder)
{
    const QString reason = platform::MakeFolder(folder);
    // MakeFolder's empty reason is taken as success; any other text is quoted as the system's
    // reason.
    if (reason.isEmpty())
        return Outcome::done();
    return Outcome::failed(CannotWriteMessage(
        folder,
        QCoreApplication::translate("JobIO", "the folder cannot be made: %1.").arg(reason)));
}

Outcome CheckNotInput(const QString &outputPath, const QString &inputPath)
{
    if (platform::SameFile(outputPath, inputPath))
        return Outcome::refused(
            QCoreApplication::translate("JobIO",
                                        "The file %1\nwould replace %2, one of the files it is "
                                        "made from, and is not written.")
                .arg(outputPath, inputPath));
    return Outcome::done();
}

Outcome OpenContainer(const QString &path, UiServices &ui, ChkContainer &container,
                      const ContainerRequest &request)
{
    Outcome step = OpenInput(container.file, path);
    if (!step.ok())
        return step;
    // Taken once right after opening; the count checks, the summary and the size check all compare
    // against this figure.
    container.actualSize = container.file.size();

    quint32 count = 0;
    step = readCount(container, path, count);
    if (!step.ok())
        return step;
    // Shown before checkCountFits, so the summary of a count that is then refused is still on the
    // status line.
    ui.setStatus(QCoreApplication::translate("Container", "%1 Number of modules: %2 File size: %3")
                     .arg(path)
                     .arg(count)
                     .arg(container.actualSize));
    step = checkCountFits(path, count, container.actualSize);
    if (!step.ok())
        return step;
    container.moduleCount = static_cast<qint32>(count);

    if (request.confirmCount) {
        step = request.confirmCount(container.moduleCount);
        if (!step.ok())
            return step;
    }

    // Without firstRow the reading starts at row 1: the whole table.
    const qint64 firstRow = request.firstRow ? request.firstRow(container.moduleCount) : 1;
    // Quit can stop the reading of a header of millions of offsets.
    std::optional<ModuleTableReading> reading
        = ReadModuleTable(container.file, container.moduleCount, container.actualSize, firstRow,
                          [&ui] { return ui.keepLive(); });
    if (!reading) {
        // With no file error the table ran past the end of the file, so the early-end text is
        // given instead of an empty error string.
        const bool ended = container.file.error() == QFileDevice::NoError;
        return Outcome::failed(
            CannotReadMessage(path, ended ? EndedEarlyText() : container.file.errorString()));
    }
    if (reading->stopped)
        return Outcome::cancelled();
    // A mismatch is only reported, and the job goes on: its warning lasts.
    const QString sizeCheck = CheckFileSize(reading->endOffset, container.actualSize);
    // The same text goes to the status line when the sizes agree, and to the lasting warning line
    // when they do not.
    if (reading->endOffset == container.actualSize)
        ui.setStatus(sizeCheck);
    else
        ui.setWarning(sizeCheck);
    // Damage found beyond what offsets can address, in a file over MaxLong bytes, is reported as a
    // file too large rather than as damaged.
    if (!reading->damage.isEmpty() && reading->beyondAddressable && container.actualSize > MaxLong)
        return Outcome::refused(TooLargeMessage(path, container.actualSize));
    if (!reading->damage.isEmpty())
        return Outcome::refused(DamagedMessage(path, reading->damage));
    // The container's table is filled only once every check has passed.
    container.table = std::move(reading->table);
    return Outcome::done();
}

} // namespace tollmere
