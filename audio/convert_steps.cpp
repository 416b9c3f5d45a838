#include "convert_steps.h"

#include "audio.h"
#include "sound_input.h"

#include <soxr.h>

#include <algorithm>
#include <cmath>

namespace tollmere::audio::detail {

void MixToMono(const float *interleaved, qint64 frames, int channels, std::vector<float> &mono)
{
    const size_t start = mono.size();
    mono.resize(start + static_cast<size_t>(frames));
    float *to = mono.data() + start;
    if (channels == 1) {
        std::copy(interleaved, interleaved + frames, to);
        return;
    }
    const float scale = 1.0f / float(channels);
    for (qint64 frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += interleaved[frame * channels + channel];
        to[frame] = sum * scale;
    }
}

MonoResult DecodeToMono(SoundReader &reader, qint64 maxFrames, const std::atomic<bool> *stop)
{
    MonoResult result;
    result.sound.sampleRate = reader.sampleRate();
    const int channels = reader.channels();
    const qint64 declared = reader.declaredFrames();
    if (declared > 0 && declared <= maxFrames)
        result.sound.samples.reserve(static_cast<size_t>(declared));
    const StreamEnd end = reader.readAll([&](const float *samples, qint64 frames) {
        if (stop != nullptr && stop->load()) {
            result.stopped = true;
            return false;
        }
        if (result.sound.frames() + frames > maxFrames) {
            result.tooLong = true;
            return false;
        }
        MixToMono(samples, frames, channels, result.sound.samples);
        return true;
    });
    if (result.stopped)
        result.error = QStringLiteral("stopped");
    else if (result.tooLong)
        result.error = QStringLiteral("the sound is too long: it lasts more than %1")
                           .arg(SecondsText(double(end.frames) / result.sound.sampleRate));
    else
        result.error = end.damage;
    return result;
}

std::vector<float> ResampleInterleaved(const std::vector<float> &samples, int channels,
                                       int fromRate, int toRate)
{
    if (fromRate == toRate || channels <= 0)
        return samples;
    const auto ch = static_cast<size_t>(channels);
    const size_t inFrames = samples.size() / ch;
    const auto wanted = static_cast<size_t>(std::llround(double(inFrames) * toRate / fromRate));
    std::vector<float> out(wanted * ch);
    if (wanted == 0 || inFrames == 0)
        return out;
    size_t used = 0;
    size_t made = 0;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_error_t error
        = soxr_oneshot(fromRate, toRate, static_cast<unsigned>(channels), samples.data(), inFrames,
                       &used, out.data(), wanted, &made, &io, &quality, nullptr);
    // libsoxr fills what it is given; pad with silence should it fall short.
    if (error != nullptr)
        made = 0;
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(made * ch), out.end(), 0.0f);
    return out;
}

MonoSound Resample(const MonoSound &sound, int rate)
{
    if (rate == sound.sampleRate)
        return sound;
    MonoSound out;
    out.sampleRate = rate;
    out.samples = ResampleInterleaved(sound.samples, 1, sound.sampleRate, rate);
    return out;
}

} // namespace tollmere::audio::detail

namespace tollmere::audio {

Pcm ToChannels(const Pcm &pcm, int channels)
{
    if (pcm.channels == channels || pcm.channels <= 0 || channels <= 0)
        return pcm;
    Pcm out;
    out.sampleRate = pcm.sampleRate;
    out.channels = channels;
    const qint64 frames = pcm.frames();
    if (channels == 1) {
        detail::MixToMono(pcm.samples.data(), frames, pcm.channels, out.samples);
        return out;
    }
    const auto in = static_cast<size_t>(pcm.channels);
    const auto to = static_cast<size_t>(channels);
    out.samples.assign(static_cast<size_t>(frames) * to, 0.0f);
    for (size_t f = 0; f < static_cast<size_t>(frames); ++f) {
        const float *frame = pcm.samples.data() + f * in;
        float *target = out.samples.data() + f * to;
        if (in == 1)
            std::fill(target, target + to, frame[0]);
        else
            std::copy(frame, frame + std::min(in, to), target);
    }
    return out;
}

Pcm ToRate(const Pcm &pcm, int sampleRate)
{
    if (pcm.sampleRate == sampleRate || pcm.sampleRate <= 0 || sampleRate <= 0)
        return pcm;
    Pcm out;
    out.channels = pcm.channels;
    out.sampleRate = sampleRate;
    out.samples
        = detail::ResampleInterleaved(pcm.samples, pcm.channels, pcm.sampleRate, sampleRate);
    return out;
}

} // namespace tollmere::audio
