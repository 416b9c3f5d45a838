#pragma once

// The steps of a conversion, each one job on buffers, in the order they run:
// decode and mix down to mono, for a recording a high-pass and noise
// reduction, resample, encode. Fitting the result into the
// bytes it may take (convert.cpp) drives the last two.

#include "audio.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

struct soxr;

namespace tollmere::audio::detail {

// Decibels as a gain, and a gain in decibels (-inf for no gain).
inline double DbToGain(double db)
{
    return std::pow(10.0, db / 20.0);
}
inline double GainToDb(double gain)
{
    return gain > 0 ? 20.0 * std::log10(gain) : -std::numeric_limits<double>::infinity();
}

class SoundReader;

// A sound of one channel: a Pcm whose channels are 1.
Pcm MonoPcm(int sampleRate, std::vector<float> samples = {});

// Appends the mean of the channels of every frame to mono.
void MixToMono(const float *interleaved, qint64 frames, int channels, std::vector<float> &mono);

// Recordings: below this the sound is rumble, handling noise and the hum of
// the mains, not a voice.
inline constexpr double RecordingHighPassHz = 80;
// A 2nd-order Butterworth high-pass at cutoffHz over the mono sound, in
// place. Nothing happens for a cutoff the rate cannot carry.
void HighPass(std::vector<float> &mono, int sampleRate, double cutoffHz);

// The steady noise under a recording (a fan, a hum, a hiss) reduced by
// libspeexdsp's preprocessor in frames of 10 ms, its level left as it was
// (no gain control). It learns the noise from the sound's first second
// before it cleans the sound from its start, and gives each sample back in
// its place (the preprocessor's frame of delay taken out). False, with the
// sound left as it was, when libspeexdsp has no preprocessor for the rate.
// Once stop is set it ends early (the sound is then of no use).
bool ReduceNoise(std::vector<float> &mono, int sampleRate, std::stop_token stop = {});

// Resampling a stream a block at a time with libsoxr, so that neither side
// is ever held whole.
class StreamResampler {
public:
    StreamResampler(int fromRate, int toRate, int channels);
    ~StreamResampler();
    StreamResampler(const StreamResampler &) = delete;
    StreamResampler &operator=(const StreamResampler &) = delete;

    bool ready() const { return m_soxr != nullptr; }
    // Appends what the frames (interleaved) make at the new rate; nullptr
    // and 0 frames ask for the rest held back for the filter. False when
    // libsoxr fails.
    bool process(const float *interleaved, qint64 frames, std::vector<float> &out);

private:
    ::soxr *m_soxr = nullptr;
    int m_channels = 1;
    std::vector<float> m_block;
};

// While a sound is decoded for conversion, at most this many frames of one
// channel are held (20 MiB of samples). A longer sound is brought down the
// rate steps as it comes: it could not fit in a slot at a higher rate anyway.
inline constexpr qint64 MaxWorkingFrames = qint64(5) << 20;
// A sound held at more frames than this waits its turn: only one such sound
// is shaped at a time in the whole program, so that conversions running side
// by side on many cores still stay within a bounded memory.
inline constexpr qint64 SmallWorkingFrames = qint64(1) << 20;

// The turn a large sound holds while it is converted (see SmallWorkingFrames).
class LargeSoundTurn {
public:
    // Waits for the turn; nothing when stop is set meanwhile.
    static std::unique_ptr<LargeSoundTurn> wait(std::stop_token stop);
    ~LargeSoundTurn();
    LargeSoundTurn(const LargeSoundTurn &) = delete;
    LargeSoundTurn &operator=(const LargeSoundTurn &) = delete;

private:
    LargeSoundTurn() = default;
};

// Decodes the whole stream and mixes each block down as it comes, so that only
// one channel's worth of samples is ever held, at the source's rate or at
// HighestDeviceRate when it is higher (and lower, as said above, for a long
// sound). Stops with an error (a probe's reason) when the stream breaks off,
// or when it holds more than maxSeconds.
struct MonoResult {
    Pcm sound; // mono
    QString error;
    bool tooLong = false; // stopped past maxSeconds
    bool stopped = false; // stop was set
    std::unique_ptr<LargeSoundTurn> turn; // held while the sound is large
};
MonoResult DecodeToMono(SoundReader &reader, double maxSeconds, std::stop_token stop = {});

// The same sound (any number of channels) at another rate, with libsoxr a
// block at a time; as many frames as the duration asks at the new rate. The
// sound itself when the rate is its own. Once stop is set, it ends early
// with what it has (the sound is then of no use).
Pcm Resample(const Pcm &sound, int rate, std::stop_token stop = {});

// How many frames of a sound have been written so far, in order, by the
// thread that makes it; others wait for the frames they need.
class FramesWritten {
public:
    // From now on, frames are written (the count only grows).
    void set(qint64 frames);
    // Returns once at least `frames` are written, or stop is set.
    void waitFor(qint64 frames, std::stop_token stop) const;

private:
    mutable std::mutex m_lock;
    mutable std::condition_variable_any m_changed;
    qint64 m_frames = 0;
};

// A mono sound being resampled while it is used: it holds (as silence) all
// the frames that Resample gives from the start, and run() writes the very
// samples Resample gives, in order, counting them in written() as it goes.
// Every frame is counted once run() ends, also when it was stopped.
class ResamplingSound {
public:
    // The source is read by run(), and must outlive it.
    ResamplingSound(const Pcm &source, int rate);
    ResamplingSound(const ResamplingSound &) = delete;
    ResamplingSound &operator=(const ResamplingSound &) = delete;

    const Pcm &sound() const { return m_sound; }
    const FramesWritten &written() const { return m_written; }
    void run(std::stop_token stop);

private:
    const Pcm &m_source;
    Pcm m_sound;
    FramesWritten m_written;
};

// The mono sound as an Ogg Vorbis stream at the given quality (LowestQuality to 1),
// encoded by libvorbisenc. With a budget (not NoSizeLimit), encoding stops as soon as the
// stream grows past it, or once past half the sound it is bound for a tenth
// more: fits is then false, and bytes is an estimate of the whole stream's
// size from the part encoded.
struct Encoding {
    QByteArray ogg;
    bool fits = true;
    qint64 bytes = 0;
    QString error;
    bool stopped = false; // stop was set: nothing encoded
};
// With written, the sound is still being made: each block is waited for.
Encoding EncodeVorbis(const Pcm &mono, double quality, qint64 budget, std::stop_token stop = {},
                      const FramesWritten *written = nullptr);

// libvorbisenc's nominal bitrate for one channel at the rate and quality, in
// bytes a second (what its setting aims at; a sound takes more or less); 0
// where libvorbisenc has no setting for them.
double NominalBytesPerSecond(int rate, double quality);

// What EncodeVorbis has done on the calling thread since it started: the
// encodings begun and the frames fed to the encoder (a stream stopped early
// counts the frames it took).
struct EncoderWork {
    int encodings = 0;
    qint64 frames = 0;
};
EncoderWork EncoderWorkOnThisThread();

} // namespace tollmere::audio::detail
