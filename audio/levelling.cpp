// Levelling with one measure: the K-weighted energy of the sound is taken
// once; the limiter's gain, which differs from 1 only around the loud
// stretches, is worked out there alone, and the loudness it leaves follows
// from the energy kept.

#include "levelling.h"

#include "convert_steps.h"
#include "true_peak.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace tollmere::audio::detail {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// How far the true peak of a sound stands above the peak of its samples at
// most, but for contrived ones (a tone at a quarter of the rate sampled
// between its crests stands 3 dB above them).
constexpr double BetweenSamplesDb = 3.0;
// The stretches are found around the samples whose true peak, levelled,
// may come within this of the ceiling (or reach the lowest ceiling of a
// stretch): that covers every stretch the encoder may push past the
// ceiling at any quality.
constexpr double NearCeilingDb = 3.0;
// Samples either side of a loud sample that the oversampling needs, and
// the most samples between two loud ones within one stretch.
constexpr qint64 Context = 64;

// Limiter: the gain falls over LookAheadSeconds before a peak and rises back
// with a time constant of ReleaseSeconds; ReleasedSeconds after the last
// peak it is back at 1 within a thousandth of what it took.
constexpr double LookAheadSeconds = 0.005;
constexpr double ReleaseSeconds = 0.040;
constexpr double ReleasedSeconds = 7 * ReleaseSeconds;
// The limiter aims this far below the ceiling: the true peak of the
// limited sound differs a little from the limited true peak.
constexpr double LimiterMarginDb = 0.05;
// A limited sound short of its target by more than this is given more gain
// (and limited again), up to MaxMakeUpDb in all.
constexpr double LimitedShortfallDb = 0.2;
constexpr double MaxMakeUpDb = 4;
constexpr int LimitAttempts = 5;

// EBU R128: blocks of 400 ms every 100 ms, gated at -70 LUFS and then at
// 10 LU below the mean of the blocks kept.
constexpr double AbsoluteGateLufs = -70;
constexpr double RelativeGateLu = -10;
constexpr double LoudnessOffset = -0.691;
// A sound shorter than a block is measured repeated for this long.
constexpr double RepeatedSeconds = 1.0;

constexpr qint64 StopCheckFrames = 65536;

// BS.1770's K-weighting, a shelf and a high-pass, each a biquad with the
// coefficients libebur128 derives for the rate.
class KWeighting {
public:
    explicit KWeighting(int rate)
    {
        const double pi = std::numbers::pi;
        double f0 = 1681.974450955533;
        const double gainDb = 3.999843853973347;
        double q = 0.7071752369554196;
        double k = std::tan(pi * f0 / rate);
        const double vh = DbToGain(gainDb);
        const double vb = std::pow(vh, 0.4996667741545416);
        double a0 = 1.0 + k / q + k * k;
        m_shelf = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                   (vh - vb * k / q + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                   (1.0 - k / q + k * k) / a0};
        f0 = 38.13547087602444;
        q = 0.5003270373238773;
        k = std::tan(pi * f0 / rate);
        a0 = 1.0 + k / q + k * k;
        m_highPass = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    }

    // The weighted sample.
    double operator()(double x)
    {
        const double shelf = step(m_shelf, m_shelfState, x);
        return step(m_highPass, m_highPassState, shelf);
    }

private:
    struct Biquad {
        double b0, b1, b2, a1, a2;
    };
    struct State {
        double s1 = 0, s2 = 0;
    };
    static double step(const Biquad &f, State &s, double x)
    {
        const double y = f.b0 * x + s.s1;
        s.s1 = f.b1 * x - f.a1 * y + s.s2;
        s.s2 = f.b2 * x - f.a2 * y;
        return y;
    }
    Biquad m_shelf{};
    Biquad m_highPass{};
    State m_shelfState;
    State m_highPassState;
};

// The samples in 100 ms, as libebur128 counts them.
qint64 subBlockFrames(int rate)
{
    return std::max<qint64>(1, (rate + 5) / 10);
}

// The gated loudness of a sound from its weighted energy over each whole
// 100 ms; -inf when it holds no block above the absolute gate.
double gatedLoudness(const std::vector<double> &subBlocks, qint64 frames)
{
    if (subBlocks.size() < 4)
        return -Infinity;
    const double absolute = std::pow(10.0, (AbsoluteGateLufs - LoudnessOffset) / 10);
    const double perBlock = 1.0 / double(4 * frames);
    std::vector<double> blocks;
    blocks.reserve(subBlocks.size() - 3);
    double sum = 0;
    for (size_t j = 0; j + 3 < subBlocks.size(); ++j) {
        const double energy
            = (subBlocks[j] + subBlocks[j + 1] + subBlocks[j + 2] + subBlocks[j + 3]) * perBlock;
        if (energy >= absolute) {
            blocks.push_back(energy);
            sum += energy;
        }
    }
    if (blocks.empty())
        return -Infinity;
    const double relative = sum / double(blocks.size()) * std::pow(10.0, RelativeGateLu / 10);
    double kept = 0;
    size_t count = 0;
    for (const double energy : blocks) {
        if (energy >= relative) {
            kept += energy;
            ++count;
        }
    }
    return count > 0 ? LoudnessOffset + 10 * std::log10(kept / double(count)) : -Infinity;
}

// The weighted energy of each whole 100 ms of the samples, and, when
// weighted is given, each sample's weighted square.
std::vector<double> weigh(const float *samples, qint64 count, int rate, qint64 frames,
                          std::vector<float> *weighted, std::stop_token stop)
{
    KWeighting filter(rate);
    std::vector<double> subBlocks(size_t(count / frames), 0.0);
    if (weighted)
        weighted->resize(size_t(count));
    double sum = 0;
    qint64 inBlock = 0;
    size_t block = 0;
    for (qint64 i = 0; i < count; ++i) {
        if (i % StopCheckFrames == 0 && stop.stop_requested())
            return {};
        const double y = filter(double(samples[i]));
        const double square = y * y;
        if (weighted)
            (*weighted)[size_t(i)] = float(square);
        sum += square;
        if (++inBlock == frames) {
            subBlocks[block++] = sum;
            sum = 0;
            inBlock = 0;
        }
    }
    return subBlocks;
}

// The loudness of a sound too short for a block, as the sound repeated for
// a second measures.
double repeatedLoudness(const std::vector<float> &mono, int rate)
{
    if (mono.empty())
        return -Infinity;
    std::vector<float> repeated;
    const auto second = size_t(RepeatedSeconds * rate);
    while (repeated.size() < second)
        repeated.insert(repeated.end(), mono.begin(), mono.end());
    const qint64 frames = subBlockFrames(rate);
    return gatedLoudness(weigh(repeated.data(), qint64(repeated.size()), rate, frames, nullptr, {}),
                         frames);
}

// The limiter's gain over count samples whose own allowed gains are given:
// each sample's gain is at most what its own peak allows, reached over the
// look-ahead before it and released slowly after it. allowed is 1 for at
// least look samples at the start (the gain starts at 1) and is read past
// its end as 1.
void limiterGain(const std::vector<float> &allowed, qint64 look, double release,
                 std::vector<float> &gain)
{
    const auto n = static_cast<qint64>(allowed.size());
    // held[k + look - 1] for k from -(look - 1): the least allowed gain of
    // samples k to k + look - 1, released slowly after it rose.
    std::vector<float> held(size_t(n + look - 1));
    // The indices of rising allowed gains in the window, least first: a ring
    // of at least look + 1 places (a power of two).
    const auto places = std::bit_ceil(static_cast<quint64>(look + 1));
    std::vector<qint64> window(static_cast<size_t>(places));
    qint64 front = 0;
    qint64 back = 0;
    const auto at = [&](qint64 position) -> qint64 & {
        return window[size_t(quint64(position) & (places - 1))];
    };
    qint64 next = 0;
    double previous = 1.0;
    for (qint64 k = -(look - 1); k < n; ++k) {
        for (; next < std::min(n, k + look); ++next) {
            const float g = allowed[size_t(next)];
            while (back > front && allowed[size_t(at(back - 1))] >= g)
                --back;
            at(back++) = next;
        }
        while (back > front && at(front) < k)
            ++front;
        const double least = back > front ? double(allowed[size_t(at(front))]) : 1.0;
        previous = std::min(least, previous + (1.0 - previous) * release);
        held[size_t(k + look - 1)] = float(previous);
    }
    // Each sample's gain is the mean of the held gains of the look samples
    // from it on; every one of them has seen the sample.
    gain.resize(size_t(n));
    const double mean = 1.0 / double(look);
    double sum = 0;
    for (qint64 j = 0; j < look - 1; ++j)
        sum += double(held[size_t(j)]);
    for (qint64 j = look - 1; j < n + look - 1; ++j) {
        sum += double(held[size_t(j)]);
        if (j >= look)
            sum -= double(held[size_t(j - look)]);
        gain[size_t(j - (look - 1))] = float(sum * mean);
    }
}

// The largest magnitude of the samples from..to and of the sound between
// them (oversampled), silence outside the samples.
float truePeakOf(const TruePeakMeter &meter, const std::vector<float> &samples, qint64 from,
                 qint64 to, std::vector<std::vector<float>> &phases)
{
    float peak = LargestMagnitude(samples.data() + from, to - from);
    meter.between(samples, from, to, phases);
    for (size_t p = 1; p < phases.size(); ++p)
        peak = std::max(peak, LargestMagnitude(phases[p].data(), qint64(phases[p].size())));
    return peak;
}

} // namespace

float LargestMagnitude(const float *samples, qint64 count)
{
    // Written so that the compiler runs it over many samples at once.
    float best = 0;
    for (qint64 i = 0; i < count; ++i) {
        const float magnitude = std::abs(samples[i]);
        best = best < magnitude ? magnitude : best;
    }
    return best;
}

Leveller::Leveller(std::vector<float> source, int sampleRate, std::stop_token stop) :
    m_source(std::move(source)), m_rate(sampleRate)
{
    m_samplePeak = LargestMagnitude(m_source.data(), qint64(m_source.size()));
    if (m_rate <= 0 || m_source.empty() || !(m_samplePeak > 0))
        return;
    m_subBlockFrames = subBlockFrames(m_rate);
    m_subBlocks = weigh(m_source.data(), qint64(m_source.size()), m_rate, m_subBlockFrames,
                        &m_weighted, stop);
    if (stop.stop_requested())
        return;
    m_loudness = gatedLoudness(m_subBlocks, m_subBlockFrames);
    if (!std::isfinite(m_loudness) && m_subBlocks.size() < 4) {
        m_loudness = repeatedLoudness(m_source, m_rate);
        m_short = true;
    }
    m_measured = std::isfinite(m_loudness);
}

bool Leveller::measured() const
{
    return m_measured;
}

double Leveller::loudnessOf(const std::vector<double> &subBlocks) const
{
    if (!m_short)
        return gatedLoudness(subBlocks, m_subBlockFrames);
    // Repeated, every block holds the same: the change is that of the whole.
    double before = 0;
    double after = 0;
    for (size_t i = 0; i < subBlocks.size(); ++i) {
        before += m_subBlocks[i];
        after += subBlocks[i];
    }
    double rest = 0;
    for (size_t i = subBlocks.size() * size_t(m_subBlockFrames); i < m_weighted.size(); ++i)
        rest += double(m_weighted[i]);
    return m_loudness + 10 * std::log10((after + rest) / std::max(before + rest, 1e-300));
}

void Leveller::findStretches(float threshold)
{
    m_threshold = threshold;
    m_stretches.clear();
    const auto n = static_cast<qint64>(m_source.size());
    m_envelope.resize(m_source.size());
    for (qint64 i = 0; i < n; ++i)
        m_envelope[size_t(i)] = std::abs(m_source[size_t(i)]);
    for (qint64 i = 0; i < n;) {
        if (m_envelope[size_t(i)] < threshold) {
            ++i;
            continue;
        }
        // A stretch runs on while loud samples follow within twice the context.
        qint64 last = i;
        qint64 j = i + 1;
        for (; j < n && j <= last + 2 * Context; ++j) {
            if (m_envelope[size_t(j)] >= threshold)
                last = j;
        }
        const qint64 from
            = std::max<qint64>(m_stretches.empty() ? 0 : m_stretches.back().end, i - Context);
        m_stretches.push_back({from, std::min(n, last + Context + 1)});
        i = j;
    }
    // A value between sample i and i + 1 raises both.
    const TruePeakMeter meter(1, m_rate);
    std::vector<std::vector<float>> phases;
    for (const FrameRange &stretch : m_stretches) {
        meter.between(m_source, stretch.begin, stretch.end, phases);
        float *at = m_envelope.data() + stretch.begin;
        const qint64 count = stretch.end - stretch.begin;
        for (size_t p = 1; p < phases.size(); ++p) {
            const std::vector<float> &phase = phases[p];
            for (qint64 k = 0; k < count; ++k)
                at[k] = std::max(at[k], std::abs(phase[size_t(k)]));
            const qint64 after = std::min(count, n - stretch.begin - 1);
            for (qint64 k = 0; k < after; ++k)
                at[k + 1] = std::max(at[k + 1], std::abs(phase[size_t(k)]));
        }
    }
}

double Leveller::ceilingOver(FrameRange frames, double ceiling) const
{
    double lowest = ceiling;
    for (const Lowered &lowered : m_lowered) {
        if (frames.begin < lowered.frames.end && lowered.frames.begin < frames.end)
            lowest = std::min(lowest, ceiling - lowered.db);
    }
    return lowest;
}

void Leveller::lowerCeiling(FrameRange frames, double db)
{
    m_lowered.push_back({frames, db});
}

Loudness Leveller::level(double targetLufs, double ceilingDbtp, std::vector<float> &out,
                         std::stop_token stop)
{
    m_levelled.clear();
    Loudness result;
    if (!m_measured) {
        out = m_source;
        result.truePeakDbtp = GainToDb(m_samplePeak);
        return result;
    }
    const auto n = static_cast<qint64>(m_source.size());
    const double gainDb = targetLufs - m_loudness;
    double lowestCeiling = ceilingDbtp;
    for (const Lowered &lowered : m_lowered)
        lowestCeiling = std::min(lowestCeiling, ceilingDbtp - lowered.db);
    // The stretches cover every sample whose true peak, at the most gain
    // given, may come near the ceiling.
    const auto threshold = float(DbToGain(std::min(lowestCeiling, MaxTruePeakDbtp - NearCeilingDb)
                                          - BetweenSamplesDb - gainDb - MaxMakeUpDb));
    if (m_threshold < 0 || threshold < m_threshold)
        findStretches(threshold);
    if (stop.stop_requested())
        return result;

    const qint64 look = std::max<qint64>(1, std::llround(LookAheadSeconds * m_rate));
    const qint64 released = std::llround(ReleasedSeconds * m_rate);
    const double release = 1.0 - std::exp(-1.0 / (ReleaseSeconds * m_rate));
    // The limited regions of the last attempt and their gains.
    std::vector<FrameRange> regions;
    std::vector<std::vector<float>> gains;
    // Each stretch's ceiling (a magnitude), the limiter's margin taken off.
    std::vector<double> ceilings;
    for (const FrameRange &stretch : m_stretches)
        ceilings.push_back(DbToGain(ceilingOver(stretch, ceilingDbtp) - LimiterMarginDb));
    double makeUpDb = 0;
    double loudness = targetLufs;
    // The make-up and loudness of the attempt before, for the next guess.
    double lastMakeUpDb = 0;
    double lastLoudness = 0;
    for (int attempt = 0; attempt < LimitAttempts; ++attempt) {
        const double gain = DbToGain(gainDb + makeUpDb);
        regions.clear();
        gains.clear();
        // The regions where some sample needs less gain, from the look-ahead
        // before the first to the release after the last.
        for (size_t s = 0; s < m_stretches.size(); ++s) {
            const FrameRange &stretch = m_stretches[s];
            const double limit = ceilings[s] / gain;
            for (qint64 i = stretch.begin; i < stretch.end; ++i) {
                if (double(m_envelope[size_t(i)]) <= limit)
                    continue;
                const qint64 from = std::max<qint64>(0, i - 2 * look);
                const qint64 to = std::min(n, i + look + released);
                if (!regions.empty() && from <= regions.back().end)
                    regions.back().end = std::max(regions.back().end, to);
                else
                    regions.push_back({from, to});
            }
        }
        std::vector<double> subBlocks = m_subBlocks;
        std::vector<float> allowed;
        size_t first = 0; // the first stretch that does not end before the region
        for (const FrameRange &region : regions) {
            if (stop.stop_requested())
                return result;
            allowed.assign(size_t(region.end - region.begin), 1.0f);
            while (first < m_stretches.size() && m_stretches[first].end <= region.begin)
                ++first;
            for (size_t s = first; s < m_stretches.size() && m_stretches[s].begin < region.end;
                 ++s) {
                const qint64 from = std::max(region.begin, m_stretches[s].begin);
                const qint64 to = std::min(region.end, m_stretches[s].end);
                for (qint64 i = from; i < to; ++i) {
                    const double peak = double(m_envelope[size_t(i)]) * gain;
                    if (peak > ceilings[s])
                        allowed[size_t(i - region.begin)] = float(ceilings[s] / peak);
                }
            }
            gains.emplace_back();
            limiterGain(allowed, look, release, gains.back());
            // What the gain takes from each 100 ms.
            const std::vector<float> &g = gains.back();
            for (qint64 block = region.begin / m_subBlockFrames;
                 block < qint64(subBlocks.size()) && block * m_subBlockFrames < region.end;
                 ++block) {
                const qint64 from = std::max(region.begin, block * m_subBlockFrames);
                const qint64 to = std::min(region.end, (block + 1) * m_subBlockFrames);
                double taken = 0;
                for (qint64 i = from; i < to; ++i) {
                    const double kept = double(g[size_t(i - region.begin)]);
                    taken += (1.0 - kept * kept) * double(m_weighted[size_t(i)]);
                }
                subBlocks[size_t(block)] -= taken;
            }
        }
        loudness = loudnessOf(subBlocks) + gainDb + makeUpDb;
        const double shortfallDb = targetLufs - loudness;
        if (regions.empty() || std::abs(shortfallDb) < LimitedShortfallDb || makeUpDb >= MaxMakeUpDb
            || attempt + 1 == LimitAttempts)
            break;
        // The next make-up from how the loudness followed the last one
        // (limiting more, it follows less than one for one).
        double slope = 1.0;
        if (attempt > 0 && makeUpDb != lastMakeUpDb)
            slope = std::clamp((loudness - lastLoudness) / (makeUpDb - lastMakeUpDb), 0.2, 1.0);
        lastMakeUpDb = makeUpDb;
        lastLoudness = loudness;
        makeUpDb = std::min(MaxMakeUpDb, makeUpDb + shortfallDb / slope);
    }

    // The sound written at the gain, the limiter's gain in its regions.
    const double gain = DbToGain(gainDb + makeUpDb);
    out.resize(m_source.size());
    const auto factor = float(gain);
    for (qint64 i = 0; i < n; ++i)
        out[size_t(i)] = m_source[size_t(i)] * factor;
    for (size_t r = 0; r < regions.size(); ++r) {
        const std::vector<float> &g = gains[r];
        for (qint64 i = regions[r].begin; i < regions[r].end; ++i)
            out[size_t(i)] = float(std::clamp(double(m_source[size_t(i)]) * gain
                                                  * double(g[size_t(i - regions[r].begin)]),
                                              -1.0, 1.0));
    }
    // The true peak of each stretch as written; outside them it stays more
    // than NearCeilingDb below the ceiling.
    const TruePeakMeter meter(1, m_rate);
    std::vector<std::vector<float>> phases;
    float peak = 0;
    double excessDb = 0;
    for (const FrameRange &stretch : m_stretches) {
        if (stop.stop_requested())
            return result;
        const float stretchPeak = truePeakOf(meter, out, stretch.begin, stretch.end, phases);
        m_levelled.push_back({stretch, GainToDb(stretchPeak)});
        peak = std::max(peak, stretchPeak);
        excessDb = std::max(excessDb, GainToDb(stretchPeak) - ceilingOver(stretch, ceilingDbtp));
    }
    // Should a peak still stand out (by a hundredth of a decibel or so), the
    // whole sound comes down by as much.
    if (excessDb > 0) {
        const auto down = float(DbToGain(-excessDb));
        for (float &sample : out)
            sample *= down;
        for (LoudStretch &stretch : m_levelled)
            stretch.peakDbtp -= excessDb;
        loudness -= excessDb;
        peak *= down;
    }
    result.integratedLufs = loudness;
    result.truePeakDbtp
        = m_stretches.empty() ? GainToDb(m_samplePeak * gain) + BetweenSamplesDb : GainToDb(peak);
    return result;
}

std::vector<LoudStretch> Leveller::stretchesAbove(double dbtp) const
{
    std::vector<LoudStretch> above;
    for (const LoudStretch &stretch : m_levelled) {
        if (stretch.peakDbtp > dbtp)
            above.push_back(stretch);
    }
    return above;
}

} // namespace tollmere::audio::detail
