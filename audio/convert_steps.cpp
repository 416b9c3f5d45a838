/*
 * Turns decoded sound into the buffers a conversion works on: interleaved blocks averaged to mono,
 * a high-pass and libspeexdsp noise reduction for recordings, and libsoxr rate changes a block at
 * a time through StreamResampler. DecodeToMono drives a SoundReader, mixing and resampling each
 * block as it comes, and steps the held sound down the rate steps once it passes MaxWorkingFrames.
 * A process-wide flag under one mutex lets only one LargeSoundTurn exist at a time.
 * ResamplingSound fills a presized buffer on one thread while FramesWritten lets others wait for
 * frames; a StreamResampler's input is finished by a nullptr call that flushes the filter's tail.
 */
#include "convert_steps.h"

#include "audio.h"
#include "sound_input.h"

#include <soxr.h>
#include <speex/speex_preprocess.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>

#include <QCoreApplication>

namespace tollmere::audio::detail {

void MixToMono(const float *interleaved, qint64 frames, int channels, std::vector<float> &mono)
{
    // Appends rather than overwrites: samples already in mono stay, and the new frames go after
    // them, which lets DecodeToMono collect block after block in sound.samples.
    const size_t start = mono.size();
    mono.resize(start + static_cast<size_t>(frames));
    float *to = mono.data() + start;
    // One channel is a plain copy, with no scaling.
    if (channels == 1) {
        std::copy(interleaved, interleaved + frames, to);
        return;
    }
    // Each frame becomes the mean of its channels, e.g. a stereo frame of 0.5 and -0.1 gives (0.5
    // - 0.1) × 0.5 = 0.2; the mean never exceeds the loudest channel's magnitude, so no clipping
    // is added.
    const float scale = 1.0f / float(channels);
    for (qint64 frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += interleaved[frame * channels + channel];
        to[frame] = sum * scale;
    }
}

void HighPass(std::vector<float> &mono, int sampleRate, double cutoffHz)
{
    // Rates of zero or less and cutoffs at or above half the rate leave the sound untouched; at
    // 8000 Hz an 80 Hz cutoff runs, while at 100 Hz (half is 50) it is skipped.
    if (sampleRate <= 0 || cutoffHz <= 0 || cutoffHz >= sampleRate / 2.0)
        return;
    // A biquad with Q = 1/sqrt(2), its coefficients by the bilinear transform
    // (R. Bristow-Johnson's cookbook), run in double.
    const double w0 = 2 * std::numbers::pi * cutoffHz / sampleRate;
    // At 80 Hz and 48000 Hz, w0 = 2π·80/48000 ≈ 0.0105 radians a sample.
    const double cosine = std::cos(w0);
    const double alpha = std::sin(w0) / std::numbers::sqrt2;
    // Every coefficient is divided by a0 so the recurrence below needs no division; the third
    // feed-forward term equals b0, which is why b0 appears twice in it.
    const double a0 = 1 + alpha;
    const double b0 = (1 + cosine) / 2 / a0;
    const double b1 = -(1 + cosine) / a0;
    const double a1 = -2 * cosine / a0;
    const double a2 = (1 - alpha) / a0;
    // Started as if the sound had stood at its first value forever: a
    // constant (DC) gives nothing, not the filter's answer to a step.
    double x1 = mono.empty() ? 0.0 : double(mono.front());
    double x2 = x1;
    // Output history starts at 0: with x, x1 and x2 all equal, b0 + b1 + b0 = ((1 + cos) - (1 +
    // cos)) / a0 = 0, so a constant input keeps giving 0.
    double y1 = 0;
    double y2 = 0;
    // Runs in place: each output overwrites its input only after the input has been kept in x1 for
    // the next step.
    for (float &sample : mono) {
        const double x = sample;
        const double y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        sample = float(y);
    }
}

namespace {

struct PreprocessDeleter {
    void operator()(SpeexPreprocessState *state) const { speex_preprocess_state_destroy(state); }
};

// How far the preprocessor takes the noise down at most, in dB: libspeexdsp's
// own default is -15; at -25 a fan between words is gone and a voice keeps
// its sound.
constexpr int NoiseSuppressDb = -25;
// The preprocessor's frame (10 ms: its noise estimate follows the noise
// twice as fast as with 20 ms frames, and takes a fan down by about 20 dB
// rather than 10), and the noise it learns before it cleans.
constexpr int FramesPerSecond = 100;
constexpr double LearnSeconds = 1.0;
// The preprocessor works on 16-bit samples: the sound is brought to this
// peak for it, and back after.
constexpr float WorkingPeak = 16384.0f;

} // namespace

bool ReduceNoise(std::vector<float> &mono, int sampleRate, std::stop_token stop)
{
    const auto n = static_cast<qint64>(mono.size());
    if (n == 0 || sampleRate <= 0)
        return true;
    float peak = 0;
    for (const float sample : mono)
        peak = std::max(peak, std::abs(sample));
    // The peak sets the scaling into 16-bit. A silent sound (peak 0) or one with an infinite
    // sample returns true with the sound untouched.
    if (!(peak > 0) || !std::isfinite(peak))
        return true;
    // One frame of 10 ms: 480 samples at 48000 Hz, 160 at 16000 Hz, and at least 1 for very low
    // rates.
    const int frame = std::max(1, sampleRate / FramesPerSecond);
    const std::unique_ptr<SpeexPreprocessState, PreprocessDeleter> state(
        speex_preprocess_state_init(frame, sampleRate));
    // When libspeexdsp gives no state for this frame and rate, false is returned with mono
    // unchanged.
    if (!state)
        return false;
    int on = 1;
    int off = 0;
    int suppress = NoiseSuppressDb;
    // Denoise on with the -25 dB floor, and gain control and dereverberation off, so the level is
    // not adjusted.
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DENOISE, &on);
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_NOISE_SUPPRESS, &suppress);
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_AGC, &off);
    speex_preprocess_ctl(state.get(), SPEEX_PREPROCESS_SET_DEREVERB, &off);

    // Scales the peak to WorkingPeak: a peak of 0.5 gives a factor of 32768, so the loudest sample
    // lands at 16384 and the rest of the 16-bit range is headroom; fromWorking undoes it.
    const float toWorking = WorkingPeak / peak;
    std::vector<spx_int16_t> block(static_cast<size_t>(frame));
    // The frame from sample from on, past the end as silence.
    const auto fill = [&](qint64 from) {
        for (int k = 0; k < frame; ++k) {
            const qint64 at = from + k;
            // Samples are clamped to the 16-bit range and rounded; positions at or past n read as
            // 0.
            block[size_t(k)] = at < n ? spx_int16_t(std::lround(
                                   std::clamp(mono[size_t(at)] * toWorking, -32768.0f, 32767.0f)))
                                      : spx_int16_t(0);
        }
    };
    // The learning pass runs the first second, or the whole sound when shorter, through the state
    // and throws the output away: only the noise estimate left in the state is kept, and the
    // cleaning pass then starts again from sample 0.
    const auto learnFrames = std::min(n, static_cast<qint64>(LearnSeconds * sampleRate));
    for (qint64 from = 0; from < learnFrames; from += frame) {
        // A stop returns true with mono as it was, here and in the cleaning pass, since cleaned
        // replaces mono only at the end.
        if (stop.stop_requested())
            return true;
        fill(from);
        speex_preprocess_run(state.get(), block.data());
    }
    // Each frame that goes in gives back the one before it.
    const qint64 delay = frame;
    std::vector<float> cleaned(mono.size());
    const float fromWorking = 1.0f / toWorking;
    // The loop runs one frame past n to get the delayed tail. With n = 1000 and frame 480, blocks
    // start at 0, 480, 960 and 1440: the first block's output maps to negative positions and is
    // dropped, and the all-silent block at 1440 returns positions 960 to 1439, of which 960 to 999
    // are kept.
    for (qint64 from = 0; from < n + delay; from += frame) {
        if (stop.stop_requested())
            return true;
        fill(from);
        speex_preprocess_run(state.get(), block.data());
        for (int k = 0; k < frame; ++k) {
            const qint64 at = from + k - delay;
            if (at >= 0 && at < n)
                cleaned[size_t(at)] = float(block[size_t(k)]) * fromWorking;
        }
    }
    mono = std::move(cleaned);
    return true;
}

// Channels below 1 are taken as 1. Rates of zero or less leave m_soxr null, so ready() is false
// and process() fails.
StreamResampler::StreamResampler(int fromRate, int toRate, int channels) :
    m_channels(std::max(channels, 1))
{
    soxr_error_t error = nullptr;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    if (fromRate <= 0 || toRate <= 0)
        return;
    m_soxr = soxr_create(fromRate, toRate, static_cast<unsigned>(m_channels), &error, &io, &quality,
                         nullptr);
    // A resampler made despite an error is deleted, so a non-null m_soxr means creation succeeded.
    if (error != nullptr && m_soxr != nullptr) {
        soxr_delete(m_soxr);
        m_soxr = nullptr;
    }
}

StreamResampler::~StreamResampler()
{
    if (m_soxr != nullptr)
        soxr_delete(m_soxr);
}

bool StreamResampler::process(const float *interleaved, qint64 frames, std::vector<float> &out)
{
    if (m_soxr == nullptr)
        return false;
    // Output is taken in blocks of 8192 frames; m_block is reused between calls.
    constexpr size_t OutFrames = 8192;
    const auto channels = static_cast<size_t>(m_channels);
    m_block.resize(OutFrames * channels);
    // Either a null pointer or zero or fewer frames means end of input: soxr_process is then given
    // no input, which makes it flush what its filter holds.
    const bool end = interleaved == nullptr || frames <= 0;
    size_t fed = 0;
    const auto total = end ? size_t(0) : static_cast<size_t>(frames);
    for (;;) {
        size_t used = 0;
        size_t made = 0;
        const soxr_error_t error
            = soxr_process(m_soxr, end ? nullptr : interleaved + fed * channels, total - fed, &used,
                           m_block.data(), OutFrames, &made);
        if (error != nullptr)
            return false;
        // used tells how many input frames libsoxr took this round; the rest are offered again on
        // the next pass.
        fed += used;
        out.insert(out.end(), m_block.begin(),
                   m_block.begin() + static_cast<std::ptrdiff_t>(made * channels));
        // Input left, or an output block filled: libsoxr has more to give.
        if (fed < total || made == OutFrames)
            continue;
        return true;
    }
}

namespace {

// Shared by every thread: the flag is only read or written under largeSoundLock, and
// condition_variable_any lets the wait also end on a stop_token.
std::mutex largeSoundLock;
std::condition_variable_any largeSoundFree;
bool largeSoundTaken = false;

} // namespace

std::unique_ptr<LargeSoundTurn> LargeSoundTurn::wait(std::stop_token stop)
{
    std::unique_lock lock(largeSoundLock);
    // The wait ends when the flag is clear or stop is set; on stop it returns false and no turn is
    // taken.
    if (!largeSoundFree.wait(lock, stop, [] { return !largeSoundTaken; }))
        return nullptr;
    largeSoundTaken = true;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<LargeSoundTurn>(new LargeSoundTurn);
}

LargeSoundTurn::~LargeSoundTurn()
{
    {
        const std::lock_guard lock(largeSoundLock);
        // Clearing the flag frees the turn; one waiter is woken after the lock is released, since
        // only one can take it.
        largeSoundTaken = false;
    }
    largeSoundFree.notify_one();
}

namespace {

// The next rate step below rate; 0 when there is none.
int nextLowerRate(int rate)
{
    // Returns the first entry of RateSteps, in its own order, that is below rate.
    for (const int step : RateSteps) {
        if (step < rate)
            return step;
    }
    return 0;
}

} // namespace

MonoResult DecodeToMono(SoundReader &reader, double maxSeconds, std::stop_token stop)
{
    MonoResult result;
    const int sourceRate = reader.sampleRate();
    const int channels = reader.channels();
    Pcm &sound = result.sound;
    sound.channels = 1;
    // The mono sound keeps the source rate unless it is above HighestDeviceRate.
    sound.sampleRate = std::min(sourceRate, HighestDeviceRate);
    // The limit is counted in source frames: 60 seconds at 44100 Hz is 2646000 frames.
    const auto maxSourceFrames = static_cast<qint64>(std::ceil(maxSeconds * sourceRate));
    const qint64 declared = reader.declaredFrames();
    // Reserves only for a declared length within the limit, scaled to the working rate and capped
    // at SmallWorkingFrames; 441000 frames declared with no rate change reserve 441000.
    if (declared > 0 && declared <= maxSourceFrames) {
        const auto expected
            = static_cast<qint64>(std::ceil(double(declared) * sound.sampleRate / sourceRate));
        sound.samples.reserve(static_cast<size_t>(std::min(expected, SmallWorkingFrames)));
    }
    std::unique_ptr<StreamResampler> resampler;
    // A resampler exists only while the working rate differs from the source's; it is made for one
    // channel, since blocks are mixed first.
    if (sound.sampleRate != sourceRate)
        resampler = std::make_unique<StreamResampler>(sourceRate, sound.sampleRate, 1);
    std::vector<float> block;
    bool failed = false;

    // Brings what is held down to the next rate step, and what is to come with it.
    const auto stepDown = [&]() {
        const int lower = nextLowerRate(sound.sampleRate);
        if (lower == 0)
            return false;
        if (resampler && !resampler->process(nullptr, 0, sound.samples))
            return false;
        sound = Resample(sound, lower, stop);
        resampler = std::make_unique<StreamResampler>(sourceRate, lower, 1);
        return resampler->ready();
    };

    qint64 sourceFrames = 0;
    // Returning false from the callback ends reading; the flags set before it tell why.
    const StreamEnd end = reader.readAll([&](const float *samples, qint64 frames) {
        if (stop.stop_requested()) {
            result.stopped = true;
            return false;
        }
        sourceFrames += frames;
        // The length limit is checked on source frames before the block is mixed, so a block that
        // crosses it is not added.
        if (sourceFrames > maxSourceFrames) {
            result.tooLong = true;
            return false;
        }
        if (resampler) {
            // block is cleared so each call mixes only this block before it is resampled onto
            // sound.samples.
            block.clear();
            MixToMono(samples, frames, channels, block);
            if (!resampler->process(block.data(), frames, sound.samples)) {
                failed = true;
                return false;
            }
        } else {
            MixToMono(samples, frames, channels, sound.samples);
        }
        // Once the held sound passes SmallWorkingFrames, reading blocks here until the
        // process-wide turn is free; the turn stays in the result and is given back when the
        // result is destroyed. A stop while waiting ends as stopped.
        if (sound.frames() > SmallWorkingFrames && !result.turn) {
            result.turn = LargeSoundTurn::wait(stop);
            if (!result.turn) {
                result.stopped = true;
                return false;
            }
        }
        // Past MaxWorkingFrames the held sound is stepped down a rate; when it is already at the
        // lowest step it is too long.
        if (sound.frames() > MaxWorkingFrames) {
            // At the lowest rate already, it is longer than anything converted.
            if (nextLowerRate(sound.sampleRate) == 0) {
                result.tooLong = true;
                return false;
            }
            if (!stepDown()) {
                failed = true;
                return false;
            }
        }
        return true;
    });
    // The final flush runs only after a reading that ended on its own; a stopped, too long or
    // failed run keeps what it has.
    if (!result.stopped && !result.tooLong && !failed && resampler
        && !resampler->process(nullptr, 0, sound.samples))
        failed = true;
    // A stop set during the last block is still reported as stopped.
    if (stop.stop_requested())
        result.stopped = true;
    // Errors are chosen in order: stopped, then too long, then failed to resample, and otherwise
    // whatever damage the reader reported at the stream's end.
    if (result.stopped)
        result.error = QCoreApplication::translate("SoundConversion", "stopped");
    else if (result.tooLong)
        result.error = QCoreApplication::translate("SoundConversion",
                                                   "the sound is too long: it lasts more than %1")
                           .arg(SecondsText(double(end.frames) / sourceRate));
    else if (failed)
        result.error = QCoreApplication::translate("SoundConversion",
                                                   "the sound cannot be resampled from %1 Hz")
                           .arg(sourceRate);
    else
        result.error = end.damage;
    return result;
}

namespace {

std::vector<float> ResampleInterleaved(const std::vector<float> &samples, int channels,
                                       int fromRate, int toRate, std::stop_token stop)
{
    if (fromRate == toRate || channels <= 0)
        return samples;
    const auto ch = static_cast<size_t>(channels);
    const size_t inFrames = samples.size() / ch;
    // The output length follows the duration: 44100 frames from 44100 Hz to 16000 Hz give 16000.
    const auto wanted = static_cast<size_t>(std::llround(double(inFrames) * toRate / fromRate));
    std::vector<float> out;
    // No input frames, or a length rounding to 0, gives wanted frames of silence without making a
    // resampler.
    if (wanted == 0 || inFrames == 0)
        return std::vector<float>(wanted * ch);
    // 64 frames of slack per channel over the target, for the filter's edge before the final
    // resize.
    out.reserve(wanted * ch + 64 * ch);
    StreamResampler resampler(fromRate, toRate, channels);
    constexpr size_t BlockFrames = 65536;
    bool ok = resampler.ready();
    // Fed in blocks of 65536 frames; a stop breaks the loop, but the resize below still runs, so
    // the result has the full length.
    for (size_t done = 0; ok && done < inFrames; done += BlockFrames) {
        if (stop.stop_requested())
            break;
        const size_t count = std::min(BlockFrames, inFrames - done);
        ok = resampler.process(samples.data() + done * ch, qint64(count), out);
    }
    if (ok)
        resampler.process(nullptr, 0, out);
    // libsoxr gives what the duration asks, give or take its filter's edge:
    // pad with silence, or drop the excess.
    out.resize(wanted * ch, 0.0f);
    return out;
}

} // namespace

Pcm MonoPcm(int sampleRate, std::vector<float> samples)
{
    return Pcm{sampleRate, 1, std::move(samples)};
}

Pcm Resample(const Pcm &sound, int rate, std::stop_token stop)
{
    // The same rate or non-positive rates return a copy of the sound unchanged.
    if (rate == sound.sampleRate || sound.sampleRate <= 0 || rate <= 0)
        return sound;
    Pcm out;
    out.sampleRate = rate;
    out.channels = sound.channels;
    out.samples = ResampleInterleaved(sound.samples, sound.channels, sound.sampleRate, rate, stop);
    return out;
}

void FramesWritten::set(qint64 frames)
{
    {
        const std::lock_guard lock(m_lock);
        // max keeps the count from going back, so a smaller value set later changes nothing; all
        // waiters are woken because each may wait for a different count.
        m_frames = std::max(m_frames, frames);
    }
    m_changed.notify_all();
}

void FramesWritten::waitFor(qint64 frames, std::stop_token stop) const
{
    std::unique_lock lock(m_lock);
    // Also returns when stop is set, so the caller cannot take the count as reached without
    // checking stop.
    m_changed.wait(lock, stop, [&] { return m_frames >= frames; });
}

// m_source is kept as a reference, so the source must outlive run(). The buffer is sized up front
// to the length ResampleInterleaved gives, filled with zeros, so readers may index any frame
// before it is written.
ResamplingSound::ResamplingSound(const Pcm &source, int rate) :
    m_source(source), m_sound(MonoPcm(rate))
{
    const qint64 frames = source.frames();
    // For the same or unusable rates the sound stays at the source rate with as many frames, and
    // run() copies it.
    if (rate == source.sampleRate || source.sampleRate <= 0 || rate <= 0) {
        m_sound.sampleRate = source.sampleRate;
        m_sound.samples.resize(static_cast<size_t>(frames));
    } else {
        m_sound.samples.resize(static_cast<size_t>(
            std::llround(double(frames) * double(rate) / double(source.sampleRate))));
    }
}

// The same blocks and the same calls as ResampleInterleaved for one channel,
// each block's samples put in their place as they come.
void ResamplingSound::run(std::stop_token stop)
{
    const auto wanted = static_cast<size_t>(m_sound.frames());
    const auto inFrames = static_cast<size_t>(m_source.frames());
    float *out = m_sound.samples.data();
    size_t made = 0;
    // Each block is copied after what is already made, clamped so no more than wanted frames are
    // written; the excess from the filter's edge is dropped, and waiters are woken after every
    // block.
    const auto put = [&](const std::vector<float> &block) {
        const size_t count = std::min(block.size(), wanted - made);
        std::copy(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count), out + made);
        made += count;
        m_written.set(qint64(made));
    };
    // Copied whole; the count is only published by the last line.
    if (m_sound.sampleRate == m_source.sampleRate) {
        std::copy(m_source.samples.begin(), m_source.samples.end(), out);
    } else if (wanted > 0 && inFrames > 0) {
        StreamResampler resampler(m_source.sampleRate, m_sound.sampleRate, 1);
        constexpr size_t BlockFrames = 65536;
        std::vector<float> block;
        bool ok = resampler.ready();
        for (size_t done = 0; ok && done < inFrames; done += BlockFrames) {
            if (stop.stop_requested())
                break;
            const size_t count = std::min(BlockFrames, inFrames - done);
            block.clear();
            // A failing process ends the loop after the block it appended is put.
            ok = resampler.process(m_source.samples.data() + done, qint64(count), block);
            put(block);
        }
        // The flush is skipped after a stop or a failure.
        if (ok && !stop.stop_requested()) {
            block.clear();
            resampler.process(nullptr, 0, block);
            put(block);
        }
    }
    // What libsoxr did not give is silence, as in Resample.
    m_written.set(qint64(wanted));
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
    // To mono, each frame is the mean of its channels.
    if (channels == 1) {
        detail::MixToMono(pcm.samples.data(), frames, pcm.channels, out.samples);
        return out;
    }
    const auto in = static_cast<size_t>(pcm.channels);
    const auto to = static_cast<size_t>(channels);
    // Starts all at 0, so target channels beyond the source's stay silent.
    out.samples.assign(static_cast<size_t>(frames) * to, 0.0f);
    for (size_t f = 0; f < static_cast<size_t>(frames); ++f) {
        const float *frame = pcm.samples.data() + f * in;
        float *target = out.samples.data() + f * to;
        // A mono source is copied to every target channel; otherwise the first channels are kept
        // in order, e.g. 6 to 2 keeps channels 0 and 1, and 2 to 4 leaves channels 2 and 3 silent.
        if (in == 1)
            std::fill(target, target + to, frame[0]);
        else
            std::copy(frame, frame + std::min(in, to), target);
    }
    return out;
}

Pcm ToRate(const Pcm &pcm, int sampleRate)
{
    // Runs with the default stop token, so it always goes to the end.
    return detail::Resample(pcm, sampleRate);
}

} // namespace tollmere::audio
