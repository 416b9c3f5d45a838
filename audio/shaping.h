#pragma once

// Making a sound right for the car: silence trimmed off both ends, the level
// set to a target loudness (EBU R128, libebur128) with the true peak kept at
// or below -1 dBTP, and a take (a recording, a synthesized phrase) encoded as
// a mono Ogg Vorbis sound. Steps on buffers; nothing here writes a file.

#include "audio.h"

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>
#include <stop_token>
#include <vector>

namespace tollmere::audio {

// DefaultTargetLufs (audio.h): the level a voice made from scratch is set
// to, and any sound whose target cannot be measured.

// No converted sound's true peak goes above this.
inline constexpr double MaxTruePeakDbtp = -1.0;

struct Loudness {
    // Integrated loudness in LUFS; -inf for silence or a sound too short to measure.
    double integratedLufs = -std::numeric_limits<double>::infinity();
    // True peak (4x oversampled) in dBTP; -inf for silence.
    double truePeakDbtp = -std::numeric_limits<double>::infinity();
    bool measured() const { return integratedLufs > -std::numeric_limits<double>::infinity(); }
};

// Loudness of mono samples at the given rate.
Loudness MeasureLoudness(const std::vector<float> &mono, int sampleRate);
// Loudness of any decoded sound (all its channels).
Loudness MeasureLoudness(const Pcm &pcm);
// Decodes the bytes (a whole sound file) and measures them; not measured
// when they do not decode.
Loudness MeasureLoudness(const QByteArray &soundFile);

// A sound read once, a block at a time, for a list of sounds: its length, its
// peaks and its loudness, without its samples ever being held.
struct SoundSummary {
    int sampleRate = 0;
    int channels = 0;
    qint64 frames = 0;
    // The lowest and highest sample of each of the columns the sound is cut
    // into, all channels together; empty for an empty sound.
    std::vector<float> low;
    std::vector<float> high;
    Loudness loudness; // of all its channels
    QString error; // as a DecodeResult's
    bool stopped = false; // stop was set (error says so)
    bool ok() const { return error.isEmpty(); }
    double seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};
// The longest sound summarised; a longer one is refused as too long, from
// the length it declares before anything is decoded.
inline constexpr double SummaryMaxSeconds = 600;
SoundSummary SummariseSound(const QString &path, int columns, std::stop_token stop = {});
SoundSummary SummariseSound(const QByteArray &bytes, int columns, std::stop_token stop = {});

// The true peak of mono samples in dBTP (-inf for silence), as MeasureLoudness
// gives it but quicker: only the stretches around the loudest samples are
// oversampled.
// A stop, when given and set, ends it early (the figure is then of no use).
double TruePeakDbtp(const std::vector<float> &mono, int sampleRate, std::stop_token stop = {});

// The median integrated loudness of the sounds that could be measured;
// DefaultTargetLufs when none could.
double MedianLoudness(const std::vector<Loudness> &sounds);

// Trim: the first and last frame (end exclusive) of the part of a mono
// sound that is not silence. Silence is quieter than a threshold set
// relative to the sound's own peak (so quiet speech is kept), with a short
// margin kept at each end. begin == end for a sound that is all silence.
struct TrimRange {
    qint64 begin = 0;
    qint64 end = 0;
};
TrimRange FindSoundRange(const std::vector<float> &mono, int sampleRate);
// How long the sound is above that threshold, in blocks of 10 ms: what a
// voice would be heard for. A click, however loud, is heard for a block or
// two.
double HeardSeconds(const std::vector<float> &mono, int sampleRate);
// A take heard for less than this is taken for silence: no word is that
// short.
inline constexpr double ShortestHeardSeconds = 0.06;
// Removes what lies outside FindSoundRange, and fades over a few
// milliseconds where it cut; with fadeBothEnds at both ends, cut or not.
void TrimSilence(std::vector<float> &mono, int sampleRate, bool fadeBothEnds = false);

// What is done to a take besides trim and level.
struct TakeShaping {
    // A recording (ConvertOptions::recording): high-passed, and its steady
    // noise reduced unless reduceNoise is false.
    bool recording = false;
    bool reduceNoise = true;
};

// A take shaped and encoded for a voice: mixed to mono, for a recording
// high-passed and its noise reduced, trimmed with a short fade at both ends,
// levelled to targetLufs and encoded as a mono Ogg Vorbis stream without a
// size limit.
struct Take {
    QByteArray ogg; // the sound file's bytes
    double secondsBefore = 0; // the take as given
    double secondsAfter = 0; // after trimming
    int sampleRate = 0;
    Loudness loudness; // of the take as encoded, measured again
    QString error; // set when there is nothing to keep: silence, a failed encoder
    bool ok() const { return error.isEmpty(); }
};
Take ShapeTake(const Pcm &pcm, double targetLufs, const TakeShaping &shaping = {});

} // namespace tollmere::audio
