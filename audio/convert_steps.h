#pragma once

// The steps of a conversion, each one job on buffers, in the order they run:
// decode and mix down to mono, resample, encode. Fitting the result into the
// bytes it may take (convert.cpp) drives the last two.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <vector>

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

// Decodes the whole stream and mixes each block down as it comes, so that only
// one channel's worth of samples is ever held. Stops with an error (a probe's
// reason) when the stream breaks off, or when it grows past maxFrames.
struct MonoResult {
    MonoSound sound;
    QString error;
    bool tooLong = false; // stopped at maxFrames
    bool stopped = false; // stop was set
};
MonoResult DecodeToMono(SoundReader &reader, qint64 maxFrames,
                        const std::atomic<bool> *stop = nullptr);

// The same sound at another rate, with libsoxr; as many frames as the duration
// asks at the new rate. The sound itself when the rate is its own.
MonoSound Resample(const MonoSound &sound, int rate);
// The same for interleaved samples of any number of channels.
std::vector<float> ResampleInterleaved(const std::vector<float> &samples, int channels,
                                       int fromRate, int toRate);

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

} // namespace tollmere::audio::detail
