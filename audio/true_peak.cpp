// The true peak, with the interpolator libebur128 uses: 49 taps of sin(x)/x
// under a Hann window, cut off at the original rate's Nyquist frequency. Tap
// j of the filter belongs to phase j % factor; phase 0 gives the samples
// back (its only tap that is not zero is the middle one), and each other
// phase is a filter of its own over the samples around the point it lies
// at. Those phases are what is computed here, over a block of samples at a
// time, each value a short dot product over neighbouring samples.

#include "true_peak.h"

#include "convert_steps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

namespace tollmere::audio {

namespace {

constexpr int Taps = 49;
// Frames taken at a time: the working buffer is this plus a phase's reach.
constexpr qint64 BlockFrames = 4096;

int factorFor(int sampleRate)
{
    return sampleRate < 96000 ? 4 : sampleRate < 192000 ? 2 : 1;
}

// The largest magnitude of the values of a phase over `windows` windows of
// `work`: window k is work[k .. k + taps - 1].
float phasePeakOf(const float *taps, qint64 count, const float *work, qint64 windows)
{
    float best = 0;
    for (qint64 k = 0; k < windows; ++k) {
        float sum = 0;
        for (qint64 t = 0; t < count; ++t)
            sum += taps[t] * work[k + t];
        const float magnitude = std::abs(sum);
        best = best < magnitude ? magnitude : best;
    }
    return best;
}

// The same for the three phases of four times oversampling at once, eight
// windows side by side: each sample loaded serves the three. Made for
// processors with AVX2 as well, where the eight are summed in one register.
constexpr int FourTaps = 12;
using Lanes = float __attribute__((vector_size(32)));

// The sums of the three phases over the eight windows that start at work,
// taps in the order of one phase at a time. Inlined into each of the
// functions below, and so made for the processor each is made for.
inline __attribute__((always_inline)) void eightWindows(const float *taps, const float *work,
                                                        Lanes *sums)
{
    // Three sums of their own, so that they stay in registers.
    Lanes first = {};
    Lanes second = {};
    Lanes third = {};
    for (int t = 0; t < FourTaps; ++t) {
        Lanes samples;
        std::memcpy(&samples, work + t, sizeof samples);
        first += taps[t] * samples;
        second += taps[FourTaps + t] * samples;
        third += taps[2 * FourTaps + t] * samples;
    }
    sums[0] = first;
    sums[1] = second;
    sums[2] = third;
}

// The sum of the phase over the one window that starts at work.
inline float oneWindow(const float *taps, int phase, const float *work)
{
    float sum = 0;
    for (int t = 0; t < FourTaps; ++t)
        sum += taps[phase * FourTaps + t] * work[t];
    return sum;
}

__attribute__((target_clones("avx2", "default"))) float
fourPhasePeak(const float *taps, const float *work, qint64 windows)
{
    Lanes best = {};
    qint64 k = 0;
    for (; k + 8 <= windows; k += 8) {
        Lanes sums[3];
        eightWindows(taps, work + k, sums);
        for (const Lanes phase : sums) {
            const Lanes magnitude = phase < 0 ? -phase : phase;
            best = best < magnitude ? magnitude : best;
        }
    }
    float peak = 0;
    for (int lane = 0; lane < 8; ++lane)
        peak = std::max(peak, best[lane]);
    for (; k < windows; ++k) {
        for (int phase = 0; phase < 3; ++phase)
            peak = std::max(peak, std::abs(oneWindow(taps, phase, work + k)));
    }
    return peak;
}

// The values of the three phases of four times oversampling between the
// samples of `window`, `count` of each, in the same order of sums as one
// phase at a time, eight side by side.
__attribute__((target_clones("avx2", "default"))) void
fourPhaseValues(const float *taps, const float *window, qint64 count, float *const values[3])
{
    qint64 k = 0;
    for (; k + 8 <= count; k += 8) {
        Lanes sums[3];
        eightWindows(taps, window + k, sums);
        for (int phase = 0; phase < 3; ++phase)
            std::memcpy(values[phase] + k, &sums[phase], sizeof sums[phase]);
    }
    for (; k < count; ++k) {
        for (int phase = 0; phase < 3; ++phase)
            values[phase][k] = oneWindow(taps, phase, window + k);
    }
}

} // namespace

TruePeakMeter::TruePeakMeter(int channels, int sampleRate) :
    m_channels(std::max(channels, 1)), m_factor(factorFor(sampleRate))
{
    // The value between sample i and i + 1 at phase f (f / factor of the way)
    // is the sum over q of c[factor * q + f] * x[i + middle - q], where
    // middle = (Taps - 1) / 2 / factor: the phase's taps, laid out in the
    // order of the samples they meet.
    // Every phase has as many taps: Taps / factor.
    m_tapsPerPhase = m_factor > 1 ? Taps / m_factor : 0;
    const int count = m_tapsPerPhase;
    m_taps.assign(size_t((m_factor - 1) * count), 0.0f);
    for (int f = 1; f < m_factor; ++f) {
        float *taps = m_taps.data() + (f - 1) * count;
        for (int q = 0; q < count; ++q) {
            const int j = m_factor * q + f;
            const double m = double(j) - double(Taps - 1) / 2;
            const double x = m * std::numbers::pi / m_factor;
            double c = std::abs(m) > 1e-6 ? std::sin(x) / x : 1.0;
            c *= 0.5 * (1 - std::cos(2 * std::numbers::pi * j / (Taps - 1)));
            // q runs back in time: tap q meets sample i + middle - q, which
            // lies at count - 1 - q in a window that starts at
            // i + middle - (count - 1).
            taps[count - 1 - q] = float(c);
        }
    }
    const size_t reach = count > 0 ? size_t(count - 1) : 0;
    m_history.assign(size_t(m_channels), std::vector<float>(reach, 0.0f));
}

float TruePeakMeter::phasePeak(const float *work, qint64 windows) const
{
    if (m_factor == 4)
        return fourPhasePeak(m_taps.data(), work, windows);
    float best = 0;
    for (int f = 1; f < m_factor; ++f)
        best = std::max(
            best,
            phasePeakOf(m_taps.data() + (f - 1) * m_tapsPerPhase, m_tapsPerPhase, work, windows));
    return best;
}

void TruePeakMeter::addChannel(int channel, const float *samples, qint64 frames, qint64 stride)
{
    std::vector<float> &history = m_history[size_t(channel)];
    const auto reach = static_cast<qint64>(history.size());
    m_work.resize(size_t(reach + frames));
    std::copy(history.begin(), history.end(), m_work.begin());
    float samplePeak = 0;
    for (qint64 i = 0; i < frames; ++i) {
        const float sample = samples[i * stride];
        m_work[size_t(reach + i)] = sample;
        const float magnitude = std::abs(sample);
        samplePeak = samplePeak < magnitude ? magnitude : samplePeak;
    }
    m_peak = std::max(m_peak, double(samplePeak));
    if (reach > 0) {
        m_peak = std::max(m_peak, double(phasePeak(m_work.data(), frames)));
        std::copy(m_work.end() - reach, m_work.end(), history.begin());
    }
}

void TruePeakMeter::add(const float *interleaved, qint64 frames)
{
    for (qint64 done = 0; done < frames; done += BlockFrames) {
        const qint64 count = std::min(BlockFrames, frames - done);
        for (int channel = 0; channel < m_channels; ++channel)
            addChannel(channel, interleaved + done * m_channels + channel, count, m_channels);
    }
}

double TruePeakMeter::peak() const
{
    double best = m_peak;
    // What lies between the last samples and the silence after them.
    for (const std::vector<float> &history : m_history) {
        if (history.empty())
            continue;
        std::vector<float> tail(history);
        tail.resize(2 * history.size(), 0.0f);
        best = std::max(best, double(phasePeak(tail.data(), qint64(history.size()))));
    }
    return best;
}

double TruePeakMeter::peakDbtp() const
{
    return detail::GainToDb(peak());
}

void TruePeakMeter::between(const std::vector<float> &samples, qint64 from, qint64 to,
                            std::vector<std::vector<float>> &out) const
{
    out.resize(size_t(m_factor));
    if (m_tapsPerPhase == 0 || to <= from)
        return;
    // The window for the value between i and i + 1 starts `before` samples
    // ahead of i and ends `after` samples past it.
    const auto reach = static_cast<qint64>(m_history.front().size());
    const qint64 after = (Taps - 1) / 2 / m_factor;
    const qint64 before = reach - after;
    const auto n = static_cast<qint64>(samples.size());
    const qint64 count = to - from;
    // The samples the windows cover, silence outside the sound.
    std::vector<float> &window = out[0];
    window.assign(size_t(count + reach), 0.0f);
    const qint64 first = std::max<qint64>(0, from - before);
    const qint64 last = std::min(n, to + after);
    std::copy(samples.begin() + first, samples.begin() + last,
              window.begin() + (first - (from - before)));
    if (m_factor == 4 && m_tapsPerPhase == FourTaps) {
        for (size_t p = 1; p < 4; ++p)
            out[p].resize(size_t(count));
        float *const values[] = {out[1].data(), out[2].data(), out[3].data()};
        fourPhaseValues(m_taps.data(), window.data(), count, values);
        return;
    }
    for (size_t p = 1; p < size_t(m_factor); ++p) {
        const float *taps = m_taps.data() + (p - 1) * size_t(m_tapsPerPhase);
        std::vector<float> &values = out[p];
        values.assign(size_t(count), 0.0f);
        for (size_t t = 0; t < size_t(m_tapsPerPhase); ++t) {
            const float tap = taps[t];
            const float *source = window.data() + t;
            for (qint64 i = 0; i < count; ++i)
                values[size_t(i)] += tap * source[i];
        }
    }
}

} // namespace tollmere::audio
