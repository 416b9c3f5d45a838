#include "convert_steps.h"

#include "audio.h"
#include "sound_input.h"

#include <sndfile.h>
#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>

namespace tollmere::audio::detail {

namespace {

// The bytes libsndfile writes, kept in memory.
struct MemorySink {
    QByteArray bytes;
    qint64 pos = 0;
};

sf_count_t sinkLength(void *sink)
{
    return static_cast<MemorySink *>(sink)->bytes.size();
}

sf_count_t sinkSeek(sf_count_t offset, int whence, void *data)
{
    auto *sink = static_cast<MemorySink *>(data);
    const qint64 base = whence == SEEK_CUR ? sink->pos
        : whence == SEEK_END               ? sink->bytes.size()
                                           : 0;
    if (offset < -base || offset > std::numeric_limits<int>::max())
        return -1;
    sink->pos = base + offset;
    return sink->pos;
}

sf_count_t sinkRead(void *to, sf_count_t count, void *data)
{
    auto *sink = static_cast<MemorySink *>(data);
    const qint64 got
        = std::clamp<qint64>(sink->bytes.size() - sink->pos, 0, std::max<qint64>(count, 0));
    if (got > 0)
        std::memcpy(to, sink->bytes.constData() + sink->pos, static_cast<size_t>(got));
    sink->pos += got;
    return got;
}

sf_count_t sinkWrite(const void *from, sf_count_t count, void *data)
{
    auto *sink = static_cast<MemorySink *>(data);
    if (count <= 0)
        return 0;
    const qint64 end = sink->pos + count;
    if (end > sink->bytes.size())
        sink->bytes.resize(end);
    std::memcpy(sink->bytes.data() + sink->pos, from, static_cast<size_t>(count));
    sink->pos = end;
    return count;
}

sf_count_t sinkTell(void *sink)
{
    return static_cast<MemorySink *>(sink)->pos;
}

// Whether an encoding is past its budget already, or clearly heading past
// it: past half the sound and, at the bytes per frame so far, bound for a
// tenth more than the budget. (Stopping at half keeps a sound that is dense
// at its start and sparse at its end, a chime say, from being judged by its
// start alone.)
bool headingPast(qint64 bytes, qint64 done, qint64 frames, qint64 budget)
{
    if (bytes > budget)
        return true;
    return 2 * done >= frames
        && double(bytes) * double(frames) > 1.1 * double(budget) * double(done);
}

} // namespace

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

MonoResult DecodeToMono(SoundReader &reader, qint64 maxFrames)
{
    MonoResult result;
    result.sound.sampleRate = reader.sampleRate();
    const int channels = reader.channels();
    const qint64 declared = reader.declaredFrames();
    if (declared > 0 && declared <= maxFrames)
        result.sound.samples.reserve(static_cast<size_t>(declared));
    const StreamEnd end = reader.readAll([&](const float *samples, qint64 frames) {
        if (result.sound.frames() + frames > maxFrames) {
            result.tooLong = true;
            return false;
        }
        MixToMono(samples, frames, channels, result.sound.samples);
        return true;
    });
    if (result.tooLong)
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

Encoding EncodeVorbis(const MonoSound &sound, double quality, qint64 budget)
{
    constexpr qint64 BlockFrames = 4096;
    Encoding result;
    MemorySink sink;
    SF_VIRTUAL_IO io{sinkLength, sinkSeek, sinkRead, sinkWrite, sinkTell};
    SF_INFO info{};
    info.samplerate = sound.sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE *handle = nullptr;
    {
        const std::lock_guard<std::mutex> lock(LibraryOpenLock());
        handle = sf_open_virtual(&io, SFM_WRITE, &info, &sink);
        if (handle == nullptr) {
            result.error = QStringLiteral("the Ogg Vorbis encoder cannot start: %1")
                               .arg(QString::fromUtf8(sf_strerror(nullptr)));
            return result;
        }
    }
    // libsndfile takes the quality as a compression level: 0 is the best.
    double level = 1.0 - std::clamp(quality, LowestQuality, BestQuality);
    sf_command(handle, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);

    const qint64 frames = sound.frames();
    qint64 done = 0;
    while (done < frames) {
        const qint64 count = std::min(BlockFrames, frames - done);
        if (sf_writef_float(handle, sound.samples.data() + done, count) != count) {
            result.error = QStringLiteral("the Ogg Vorbis encoder failed: %1")
                               .arg(QString::fromUtf8(sf_strerror(handle)));
            break;
        }
        done += count;
        if (budget != NoSizeLimit && done < frames
            && headingPast(sink.bytes.size(), done, frames, budget)) {
            result.fits = false;
            break;
        }
    }
    const int closed = sf_close(handle);
    if (result.error.isEmpty() && closed != 0)
        result.error = QStringLiteral("the Ogg Vorbis encoder failed: %1")
                           .arg(QString::fromUtf8(sf_error_number(closed)));
    if (!result.error.isEmpty())
        return result;

    if (result.fits) {
        result.bytes = sink.bytes.size();
        result.fits = budget == NoSizeLimit || result.bytes <= budget;
        if (result.fits)
            result.ogg = std::move(sink.bytes);
    } else {
        result.bytes = qint64(std::ceil(double(sink.bytes.size()) * double(frames) / double(done)));
    }
    return result;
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
