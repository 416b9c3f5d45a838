#pragma once

// Levelling a mono sound on its way to the encoder, with one measure of it:
// its loudness (EBU R128's K-weighting and gating, as libebur128 measures
// it) is taken once, together with the weighted energy of every sample; the
// gain to the target follows, and where the true peak would stand above the
// ceiling, a look-ahead limiter. The limiter's gain is worked out only
// around the loud stretches (the only places it differs from 1), and the
// loudness it leaves is known from the energy kept, so the levelled sound
// is never measured again. The loud stretches are kept for the check of the
// encoded result, which then only needs to decode around them.

#include "shaping.h"

#include <QtGlobal>

#include <stop_token>
#include <vector>

namespace tollmere::audio::detail {

// Frames from begin to end (exclusive).
struct FrameRange {
    qint64 begin = 0;
    qint64 end = 0;
};

// A stretch of the levelled sound around its loudest samples, and its true
// peak there.
struct LoudStretch {
    FrameRange frames;
    double peakDbtp = 0;
};

// The largest magnitude of the samples (0 for none).
float LargestMagnitude(const float *samples, qint64 count);

class Leveller {
public:
    // Measures the sound (mono, at the rate) once; it is kept for levelling.
    // A stop, when set, ends the measure early (the leveller then measured
    // nothing).
    Leveller(std::vector<float> source, int sampleRate, std::stop_token stop = {});

    // Whether the loudness could be measured (not for silence); a sound too
    // short for the gated measure is measured as if repeated.
    bool measured() const;
    double loudnessLufs() const { return m_loudness; }
    double samplePeak() const { return m_samplePeak; }

    // The sound set to targetLufs into out, its true peak held at
    // ceilingDbtp (lower where lowerCeiling said so) by the limiter, and the
    // loudness that limiting takes given back with more gain, up to a few
    // decibels. Gives the loudness and true peak of what it wrote. Silence
    // is written as it is.
    Loudness level(double targetLufs, double ceilingDbtp, std::vector<float> &out,
                   std::stop_token stop = {});

    // The stretches of what level() last wrote whose true peak stands above
    // dbtp (none before level()).
    std::vector<LoudStretch> stretchesAbove(double dbtp) const;

    // From the next level() on, the ceiling is db lower within the frames.
    void lowerCeiling(FrameRange frames, double db);

private:
    struct Lowered {
        FrameRange frames;
        double db = 0;
    };
    void findStretches(float threshold);
    // The lowest ceiling within the frames.
    double ceilingOver(FrameRange frames, double ceiling) const;
    double loudnessOf(const std::vector<double> &subBlocks) const;

    std::vector<float> m_source;
    int m_rate = 0;
    float m_samplePeak = 0;
    double m_loudness = 0;
    bool m_measured = false;
    bool m_short = false; // measured as if repeated
    // The K-weighted square of each sample, and its sums over 100 ms.
    std::vector<float> m_weighted;
    std::vector<double> m_subBlocks;
    qint64 m_subBlockFrames = 1;
    // The true peak around each sample within the stretches (and the
    // sample's own magnitude elsewhere), for samples at least m_threshold.
    std::vector<float> m_envelope;
    std::vector<FrameRange> m_stretches;
    float m_threshold = -1; // none found yet
    std::vector<Lowered> m_lowered;
    // What level() last wrote: its gain in dB and each stretch's true peak.
    std::vector<LoudStretch> m_levelled;
};

} // namespace tollmere::audio::detail
