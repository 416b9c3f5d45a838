#pragma once

// The true peak of a sound (ITU-R BS.1770): the largest magnitude of the
// sound oversampled four times (twice from 96 kHz, not at all from 192 kHz)
// through a windowed-sinc interpolator of 49 taps, or of its samples where
// they stand higher. The figure is libebur128's, measured a block at a time
// with the taps laid out so that the compiler can run them side by side.

#include <QtGlobal>

#include <vector>

namespace tollmere::audio {

class TruePeakMeter {
public:
    TruePeakMeter(int channels, int sampleRate);

    // Frames of interleaved samples, in the order of the sound.
    void add(const float *interleaved, qint64 frames);
    // The true peak so far (a magnitude: 1.0 is full scale), the sound's end
    // included: what lies between its last samples is measured as if
    // silence followed.
    double peak() const;
    // The same in dBTP (-inf for silence).
    double peakDbtp() const;

    // The oversampled values of one channel's samples from `from` to `to`,
    // phase by phase: between sample i and i + 1 lie the values
    // out[p][i - from] for the phases p = 1 .. factor - 1 (out[0] is
    // working room). Silence precedes and follows `samples`. `out` is
    // reused from one call to the next.
    void between(const std::vector<float> &samples, qint64 from, qint64 to,
                 std::vector<std::vector<float>> &out) const;

private:
    void addChannel(int channel, const float *samples, qint64 frames, qint64 stride);
    float phasePeak(const float *history, qint64 count) const;

    int m_channels = 1;
    int m_factor = 1;
    // The taps of phases 1 .. factor - 1, one phase after another, each in the
    // order of the samples its window meets.
    std::vector<float> m_taps;
    int m_tapsPerPhase = 0;
    std::vector<std::vector<float>> m_history; // each channel's last samples
    std::vector<float> m_work;
    double m_peak = 0;
};

} // namespace tollmere::audio
