#include "container_info.h"

#include "wrapped_sound.h"

namespace tollmere::cli {

namespace {

constexpr int NumberWidth = 10; // the widest 31-bit number

// The sound length of a wrapped sound module, or -1 when the module is none.
qint64 wrappedSoundLength(const QByteArray &head, qint64 length)
{
    if (length < ModuleHeadSize || head.size() < ModuleHeadSize || head[0] != '\x01'
        || head[1] != '\x00')
        return -1;
    const qint64 wordCount = static_cast<uchar>(head[2]) * 256 + static_cast<uchar>(head[3]);
    const qint64 soundLength = ReadLongBE(head.constData() + 12);
    const qint64 paddedLength = (soundLength + 3) / 4 * 4;
    if (ReadLongBE(head.constData() + 4) != 1 || ReadLongBE(head.constData() + 8) != 8
        || 4 * (wordCount + 1) != length || paddedLength + 16 != length)
        return -1;
    return soundLength;
}

} // namespace

QString DescribeModule(const QByteArray &head, qint64 length)
{
    if (length == 0)
        return QStringLiteral("empty");
    const qint64 soundLength = wrappedSoundLength(head, length);
    if (soundLength >= 0)
        return QStringLiteral("wrapped sound of %1 bytes").arg(soundLength);
    if (head.startsWith("OggS"))
        return QStringLiteral("OGG data");
    return QStringLiteral("data");
}

Outcome ModuleTableLines(SourceContainer &source, QStringList &lines)
{
    lines.append(QStringLiteral("%1 %2 %3  Content")
                     .arg(QStringLiteral("Module"), NumberWidth)
                     .arg(QStringLiteral("Offset"), NumberWidth)
                     .arg(QStringLiteral("Length"), NumberWidth));
    for (qint32 m = 1; m <= source.moduleCount; ++m) {
        const ModuleEntry &module = source.table.row(m);
        const qint64 want = std::min<qint64>(module.length, ModuleHeadSize);
        QByteArray head;
        if (want > 0) {
            if (!source.file.seek(module.sourceOffset))
                return Outcome::failed(
                    CannotReadMessage(source.file.fileName(), source.file.errorString()));
            head = source.file.read(want);
            if (head.size() != want)
                return Outcome::failed(CannotReadMessage(
                    source.file.fileName(),
                    source.file.error() != QFileDevice::NoError
                        ? source.file.errorString()
                        : QStringLiteral("the file ended early; it was changed or damaged.")));
        }
        lines.append(QStringLiteral("%1 %2 %3  %4")
                         .arg(m, NumberWidth)
                         .arg(module.sourceOffset, NumberWidth)
                         .arg(module.length, NumberWidth)
                         .arg(DescribeModule(head, module.length)));
    }
    return Outcome::done();
}

} // namespace tollmere::cli
