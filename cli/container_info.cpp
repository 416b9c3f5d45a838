#include "container_info.h"

#include "wrapped_sound.h"

namespace tollmere::cli {

namespace {

constexpr int NumberWidth = 10; // the widest 31-bit number

} // namespace

QString DescribeModule(const QByteArray &head, qint64 length)
{
    if (length == 0)
        return QStringLiteral("empty");
    if (const std::optional<qint32> soundLength = ReadWrappedSoundLength(head, length))
        return QStringLiteral("wrapped sound of %1 bytes").arg(*soundLength);
    if (head.startsWith("OggS"))
        return QStringLiteral("OGG data");
    return QStringLiteral("data");
}

Outcome PrintModuleTable(ChkContainer &container,
                         const std::function<void(const QString &)> &printLine)
{
    printLine(QStringLiteral("%1 %2 %3  Content")
                  .arg(QStringLiteral("Module"), NumberWidth)
                  .arg(QStringLiteral("Offset"), NumberWidth)
                  .arg(QStringLiteral("Length"), NumberWidth));
    QFile &file = container.file;
    const auto failed = [&] {
        return Outcome::failed(CannotReadMessage(
            file.fileName(),
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : QStringLiteral("the file ended early; it was changed or damaged.")));
    };

    // The header is read again in blocks, as the module table of a large file
    // is not kept in memory; each module's first bytes are read on the way.
    QFile offsets(file.fileName());
    if (!offsets.open(QIODevice::ReadOnly) || !offsets.seek(4))
        return Outcome::failed(CannotReadMessage(file.fileName(), offsets.errorString()));
    quint32 previous = 0;
    Outcome outcome = Outcome::done();
    const ScanEnd end = ScanOffsets(offsets, container.moduleCount, [&](qint64 k, quint32 offset) {
        if (k > 1 && outcome.ok()) {
            const qint64 start = previous;
            const qint64 length = qint64{offset} - start;
            const qint64 want = std::min<qint64>(length, WrappedSoundHeaderSize);
            QByteArray head;
            if (want > 0) {
                if (!file.seek(start) || (head = file.read(want)).size() != want) {
                    outcome = failed();
                    return;
                }
            }
            printLine(QStringLiteral("%1 %2 %3  %4")
                          .arg(k - 1, NumberWidth)
                          .arg(start, NumberWidth)
                          .arg(length, NumberWidth)
                          .arg(DescribeModule(head, length)));
        }
        previous = offset;
    });
    if (end != ScanEnd::Complete && outcome.ok())
        return Outcome::failed(CannotReadMessage(offsets.fileName(), offsets.errorString()));
    return outcome;
}

} // namespace tollmere::cli
