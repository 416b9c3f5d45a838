/*
 * Builds the byte strings that PreparedWork compares. Digests of sound bytes all use one
 * algorithm, and terms encode every option a conversion depends on, so equal strings mean the same
 * work. Numbers are written as eight big-endian bytes, which gives a fixed-width encoding
 * independent of the machine.
 */
#include "prepared_work.h"

#include <QtEndian>

#include <bit>

namespace tollmere {

namespace {

void appendNumber(QByteArray &to, quint64 number)
{
    char bytes[sizeof number];
    // For example, 5 becomes seven zero bytes followed by 05.
    qToBigEndian(number, bytes);
    to.append(bytes, sizeof bytes);
}

} // namespace

QByteArray SoundDigest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, SoundDigestAlgorithm);
}

std::optional<QByteArray> SoundDigest(QFile &file, std::stop_token stop)
{
    // The digest covers the whole file, whatever position the handle had.
    if (!file.seek(0))
        return std::nullopt;
    QCryptographicHash hash(SoundDigestAlgorithm);
    for (;;) {
        const QByteArray block = file.read(SoundDigestBlock);
        // An empty read means either the end of the file or an error, and error() tells which.
        if (block.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return std::nullopt;
            break;
        }
        hash.addData(block);
        // A stop is checked after each block of at most 256 KiB.
        if (stop.stop_requested())
            return std::nullopt;
    }
    return hash.result();
}

QByteArray SoundsDigest(const std::vector<QByteArray> &sounds)
{
    QCryptographicHash hash(SoundDigestAlgorithm);
    for (const QByteArray &sound : sounds) {
        QByteArray length;
        // A length prefix keeps ["ab","c"] from hashing like ["a","bc"].
        appendNumber(length, quint64(sound.size()));
        hash.addData(length);
        hash.addData(sound);
    }
    return hash.result();
}

// Every field of audio::ConvertOptions that shapes the result (all but the
// stop), the loudness to the bit.
QByteArray ConversionTerms(qint64 maxBytes, const audio::ConvertOptions &options)
{
    QByteArray terms;
    appendNumber(terms, quint64(maxBytes));
    // A presence flag keeps an unset target apart from 0.0, and bit_cast records the exact bits.
    terms.append(options.targetLufs ? '1' : '0');
    appendNumber(terms, std::bit_cast<quint64>(options.targetLufs.value_or(0.0)));
    for (const bool flag : {options.trim, options.cutToFit, options.refuseSilence,
                            options.recording, options.reduceNoise, options.fadeEnds})
        terms.append(flag ? '1' : '0');
    return terms;
}

QString PreparedDeviceSoundName(const QString &sourcePath, int slot)
{
    // A line break separates the path from the slot number.
    return QStringLiteral("%1\n%2").arg(sourcePath).arg(slot);
}

} // namespace tollmere
