#pragma once

// The steps of a conversion, each one job on buffers, in the order they run:
// decode and mix down to mono, resample, encode. Fitting the result into the
// bytes it may take (convert.cpp) drives the last two.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

struct soxr;

namespace tollmere::audio::detail {

class SoundReader;

// A sound of one channel.
struct MonoSound {
    int sampleRate = 0;
    std::vector<float> samples;
    qint64 frames() const { return qint64(samples.size()); }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

// Appends the mean of the channels of every frame to mono.
void MixToMono(const float *interleaved, qint64 frames, int channels, std::vector<float> &mono);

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
    static std::unique_ptr<LargeSoundTurn> wait(const std::atomic<bool> *stop);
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
    MonoSound sound;
    QString error;
    bool tooLong = false; // stopped past maxSeconds
    bool stopped = false; // stop was set
    std::unique_ptr<LargeSoundTurn> turn; // held while the sound is large
};
MonoResult DecodeToMono(SoundReader &reader, double maxSeconds,
                        const std::atomic<bool> *stop = nullptr);

// The same sound at another rate, with libsoxr a block at a time; as many
// frames as the duration asks at the new rate. The sound itself when the
// rate is its own. Once stop is set, it ends early with what it has (the
// sound is then of no use).
MonoSound Resample(const MonoSound &sound, int rate, const std::atomic<bool> *stop = nullptr);
// The same for interleaved samples of any number of channels.
std::vector<float> ResampleInterleaved(const std::vector<float> &samples, int channels,
                                       int fromRate, int toRate,
                                       const std::atomic<bool> *stop = nullptr);

// The sound as an Ogg Vorbis stream at the given quality (LowestQuality to 1),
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
Encoding EncodeVorbis(const MonoSound &sound, double quality, qint64 budget,
                      const std::atomic<bool> *stop = nullptr);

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
