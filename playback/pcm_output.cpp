#include "pcm_output.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tollmere {

namespace {

// The samples of the sound on the output's channels, at the sound's rate.
std::vector<float> mapChannels(const audio::Pcm &pcm, int outChannels)
{
    const auto frames = static_cast<size_t>(pcm.frames());
    const auto in = static_cast<size_t>(pcm.channels);
    const auto out = static_cast<size_t>(outChannels);
    if (in == out)
        return pcm.samples;
    std::vector<float> mapped(frames * out);
    for (size_t f = 0; f < frames; ++f) {
        const float *frame = pcm.samples.data() + f * in;
        float *target = mapped.data() + f * out;
        if (in == 1) {
            std::fill(target, target + out, frame[0]);
        } else if (out == 1) {
            float sum = 0;
            for (size_t c = 0; c < in; ++c)
                sum += frame[c];
            target[0] = sum / static_cast<float>(in);
        } else {
            for (size_t c = 0; c < out; ++c)
                target[c] = c < in ? frame[c] : 0.0f;
        }
    }
    return mapped;
}

std::vector<float> resample(const std::vector<float> &samples, int channels, int fromRate,
                            int toRate)
{
    if (fromRate == toRate || samples.empty())
        return samples;
    const auto ch = static_cast<size_t>(channels);
    const size_t inFrames = samples.size() / ch;
    const auto outFrames = static_cast<size_t>(
        std::llround(static_cast<double>(inFrames) * toRate / static_cast<double>(fromRate)));
    std::vector<float> out(outFrames * ch);
    const double step = static_cast<double>(fromRate) / toRate;
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * step;
        const auto i = static_cast<size_t>(at);
        const auto fraction = static_cast<float>(at - static_cast<double>(i));
        const size_t next = std::min(i + 1, inFrames - 1);
        const size_t here = std::min(i, inFrames - 1);
        for (size_t c = 0; c < ch; ++c) {
            const float a = samples[here * ch + c];
            const float b = samples[next * ch + c];
            out[f * ch + c] = a + (b - a) * fraction;
        }
    }
    return out;
}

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
    const std::vector<float> samples
        = resample(mapChannels(pcm, format.channelCount()), format.channelCount(), pcm.sampleRate,
                   format.sampleRate());
    const auto count = static_cast<qsizetype>(samples.size());
    QByteArray bytes(count * format.bytesPerSample(), Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) {
        const double s
            = std::clamp(static_cast<double>(samples[static_cast<size_t>(i)]), -1.0, 1.0);
        switch (format.sampleFormat()) {
        case QAudioFormat::UInt8:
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
            return {};
        }
    }
    return bytes;
}

} // namespace tollmere
