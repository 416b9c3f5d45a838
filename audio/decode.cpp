// Decoding a whole sound into memory, for playing it and for converting it.

#include "audio.h"
#include "sound_input.h"

#include <QCoreApplication>

namespace tollmere::audio {

using detail::SoundBytes;
using detail::SoundReader;

namespace {

QString tooLongText(double seconds)
{
    return QCoreApplication::translate("SoundProbe", "the sound is too long: it lasts more than %1")
        .arg(detail::SecondsText(seconds));
}

DecodeResult decode(std::unique_ptr<SoundBytes> bytes)
{
    DecodeResult result;
    // An empty byte source returns the default result without opening a reader.
    if (bytes->size() == 0)
        return result;
    const std::unique_ptr<SoundReader> reader = SoundReader::open(std::move(bytes), result.error);
    if (!reader)
        return result;

    Pcm &pcm = result.pcm;
    pcm.sampleRate = reader->sampleRate();
    pcm.channels = reader->channels();
    const qint64 declared = reader->declaredFrames();
    // The limit is in samples across all channels, so more channels allow fewer frames: with 2
    // channels, half of MaxDecodedSamples.
    const qint64 maxFrames = MaxDecodedSamples / pcm.channels;
    // Refused from the length it declares, before anything is decoded.
    if (declared > maxFrames) {
        result.error = tooLongText(double(maxFrames) / pcm.sampleRate);
        result.pcm = Pcm{};
        return result;
    }
    // Reserves the declared length, which the check above has kept within the limit.
    if (declared > 0)
        pcm.samples.reserve(static_cast<size_t>(declared * pcm.channels));

    bool tooLong = false;
    const detail::StreamEnd end = reader->readAll([&](const float *samples, qint64 frames) {
        const qint64 count = frames * pcm.channels;
        // Each block is checked before it is added, so the held samples never exceed
        // MaxDecodedSamples; a block that would cross it stops reading.
        if (qint64(pcm.samples.size()) + count > MaxDecodedSamples) {
            tooLong = true;
            return false;
        }
        pcm.samples.insert(pcm.samples.end(), samples, samples + count);
        return true;
    });
    if (tooLong)
        result.error = tooLongText(double(maxFrames) / pcm.sampleRate);
    else
        result.error = end.damage;
    // When the result is not ok, the partly decoded sound is dropped.
    if (!result.ok())
        result.pcm = Pcm{};
    return result;
}

} // namespace

qint64 Pcm::frames() const
{
    // 0 frames when channels is zero or less; a trailing partial frame is not counted.
    return channels > 0 ? qint64(samples.size()) / channels : 0;
}

double Pcm::seconds() const
{
    // 0 seconds when the rate is zero or less.
    return sampleRate > 0 ? double(frames()) / sampleRate : 0.0;
}

DecodeResult DecodeSound(const QString &path)
{
    DecodeResult result;
    std::unique_ptr<SoundBytes> bytes = SoundBytes::fromFile(path, result.error);
    if (!bytes)
        return result;
    return decode(std::move(bytes));
}

DecodeResult DecodeSound(const QByteArray &bytes)
{
    return decode(SoundBytes::fromMemory(bytes));
}

} // namespace tollmere::audio
