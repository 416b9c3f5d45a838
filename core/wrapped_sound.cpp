/*
 * Lays out, recognizes and writes the module that wraps one sound. SizeWrappedSound derives the
 * padded length, the word count and the module length. WrappedSoundHeader encodes the 16 header
 * bytes from those values. ReadWrappedSoundLength parses a header back and accepts it only when
 * its word count and its sound length both agree with the module's length. The two
 * WriteWrappedSound overloads write the header, the sound bytes and the zero fill in that order,
 * from a file or from memory.
 */
#include "wrapped_sound.h"

#include "audio.h"
#include "chk_format.h"
#include "job_io.h"

#include <QFile>

namespace tollmere {

std::optional<WrappedSoundSize> SizeWrappedSound(qint64 soundLength)
{
    if (soundLength < 0 || soundLength > audio::SlotSizeLimit)
        return std::nullopt;
    WrappedSoundSize size;
    // The length is rounded up to a multiple of 4: a sound of 10 bytes gives P = 12, W = (12 + 12)
    // / 4 = 6, and a module of 28 bytes.
    size.paddedLength = static_cast<qint32>((soundLength + 3) / 4 * 4);
    size.wordCount = static_cast<qint16>((size.paddedLength + 12) / 4);
    size.moduleLength = size.paddedLength + 16;
    return size;
}

QByteArray WrappedSoundHeader(qint16 wordCount, qint32 soundLength)
{
    const auto words = static_cast<quint16>(wordCount);
    QByteArray header;
    header.reserve(16);
    header.append('\x01');
    header.append('\x00');
    // The word count goes high byte first, big-endian like the 32-bit fields that follow.
    header.append(static_cast<char>(words / 256));
    header.append(static_cast<char>(words % 256));
    WriteLongBE(header, 1);
    WriteLongBE(header, 8);
    WriteLongBE(header, static_cast<quint32>(soundLength));
    return header;
}

bool StartsLikeWrappedSound(const QByteArray &head)
{
    return head.size() >= WrappedSoundHeaderSize && head[0] == '\x01' && head[1] == '\x00'
        && ReadLongBE(head.constData() + 4) == 1 && ReadLongBE(head.constData() + 8) == 8;
}

std::optional<qint32> ReadWrappedSoundLength(const QByteArray &head, qint64 moduleLength)
{
    if (!StartsLikeWrappedSound(head))
        return std::nullopt;
    // The device's own modules may hold word counts up to 65535, more than
    // the program writes; both sizes must agree with the module's length.
    const qint64 wordCount = static_cast<uchar>(head[2]) * 256 + static_cast<uchar>(head[3]);
    const qint64 soundLength = ReadLongBE(head.constData() + 12);
    const qint64 paddedLength = (soundLength + 3) / 4 * 4;
    // For the 10-byte sound, 4 * (6 + 1) = 28 and 12 + 16 = 28, so both checks pass.
    if (4 * (wordCount + 1) != moduleLength || paddedLength + 16 != moduleLength)
        return std::nullopt;
    return static_cast<qint32>(soundLength);
}

Outcome WriteWrappedSound(QIODevice &output, const QString &soundPath, qint16 wordCount,
                          qint32 soundLength, UiServices &ui)
{
    const Outcome headerWritten = WriteBytes(output, WrappedSoundHeader(wordCount, soundLength));
    if (!headerWritten.ok())
        return headerWritten;

    QFile sound;
    const Outcome opened = OpenInput(sound, soundPath);
    if (!opened.ok())
        return opened;
    const Outcome copied = CopyBytes(sound, 0, soundLength, output, ui);
    if (!copied.ok())
        return copied;

    // Zero bytes up to the next multiple of 4: 2 for a length of 10, none for 12.
    const qsizetype fill = (4 - soundLength % 4) % 4;
    return WriteBytes(output, QByteArray(fill, '\0'));
}

} // namespace tollmere

namespace tollmere {

Outcome WriteWrappedSound(QIODevice &output, const QByteArray &sound, qint16 wordCount)
{
    const auto length = static_cast<qint32>(sound.size());
    const qsizetype fill = (4 - length % 4) % 4;
    return WriteBytes(output,
                      WrappedSoundHeader(wordCount, length) + sound + QByteArray(fill, '\0'));
}

} // namespace tollmere
