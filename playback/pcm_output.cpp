/*
 * Turns decoded float samples into the bytes an audio output plays. NativeFormat describes the
 * sound as it stands: 16-bit integers at its own rate and channel count. ToOutputBytes fits the
 * sound to any format in a fixed order: channels first, then rate, then each sample clamped to
 * [-1, 1] and written in the format's sample type.
 */
#include "pcm_output.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tollmere {

namespace {

// Writes value as sample number index, each sample taking sizeof(T) bytes; the caller sizes bytes
// as count * bytesPerSample, which matches T for every case below.
template <class T> void store(QByteArray &bytes, qsizetype index, T value)
{
    std::memcpy(bytes.data() + index * qsizetype(sizeof(T)), &value, sizeof(T));
}

} // namespace

QAudioFormat NativeFormat(const audio::Pcm &pcm)
{
    QAudioFormat format;
    format.setSampleRate(pcm.sampleRate);
    format.setChannelCount(pcm.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray ToOutputBytes(const audio::Pcm &pcm, const QAudioFormat &format)
{
    if (pcm.channels <= 0 || pcm.sampleRate <= 0 || format.channelCount() <= 0
        || format.sampleRate() <= 0)
        return {};
    // Copied only where the output asks for other channels or another rate: a
    // long sound is large, and the copies would be held at once.
    const audio::Pcm *source = &pcm;
    audio::Pcm mixed;
    audio::Pcm resampled;
    if (source->channels != format.channelCount()) {
        mixed = audio::ToChannels(*source, format.channelCount());
        source = &mixed;
    }
    if (source->sampleRate != format.sampleRate()) {
        resampled = audio::ToRate(*source, format.sampleRate());
        // Only the resampled copy is needed from here, so the mixed one is freed at once.
        std::vector<float>().swap(mixed.samples);
        source = &resampled;
    }
    const std::vector<float> &samples = source->samples;
    const auto count = static_cast<qsizetype>(samples.size());
    QByteArray bytes(count * format.bytesPerSample(), Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) {
        const double s
            = std::clamp(static_cast<double>(samples[static_cast<size_t>(i)]), -1.0, 1.0);
        switch (format.sampleFormat()) {
        case QAudioFormat::UInt8:
            // Unsigned 8-bit is centred on 128: s = -1 gives 1, 0 gives 128, 1 gives 255.
            store(bytes, i, static_cast<quint8>(std::lround(s * 127.0 + 128.0)));
            break;
        case QAudioFormat::Int16:
            store(bytes, i, static_cast<qint16>(std::lround(s * 32767.0)));
            break;
        case QAudioFormat::Int32:
            store(bytes, i, static_cast<qint32>(std::llround(s * 2147483647.0)));
            break;
        case QAudioFormat::Float:
            store(bytes, i, static_cast<float>(s));
            break;
        default:
            // A format with no known sample type gives no bytes at all, not a partly written
            // buffer.
            return {};
        }
    }
    return bytes;
}

} // namespace tollmere
