// Shaping a sound: trim its silence, set its loudness (EBU R128 with
// libebur128) and keep its true peak below the ceiling with a look-ahead
// limiter; and a take shaped and encoded in one go.

#include "shaping.h"

#include "convert_steps.h"
#include "encoded_peaks.h"
#include "levelling.h"
#include "sound_input.h"
#include "true_peak.h"
#include "work_pool.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include <QCoreApplication>

namespace tollmere::audio {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// How far the true peak of a sound stands above the peak of its samples at
// most, but for contrived ones: a tone at a quarter of the rate sampled
// between its crests stands 3 dB above them, a square wave at full scale 2.
constexpr double BetweenSamplesDb = 3.0;

// Trim: the envelope is the RMS of 10 ms blocks. A sound whose loudest block
// stays below SilenceDbfs is silence. Anything 40 dB below the loudest block
// is silence too, but the threshold never rises above ThresholdCapDbfs (a
// loud sound keeps its quiet words) nor sinks below ThresholdFloorDbfs (the
// dither of a 16-bit file is no sound).
constexpr double BlockSeconds = 0.010;
constexpr double SilenceDbfs = -60;
constexpr double BelowPeakDb = 40;
constexpr double ThresholdCapDbfs = -45;
constexpr double ThresholdFloorDbfs = -90;
// Kept before the first sound and after the last, and faded over at a cut.
constexpr double LeadSeconds = 0.020;
constexpr double TailSeconds = 0.050;
constexpr double FadeSeconds = 0.005;

struct MeterDeleter {
    void operator()(ebur128_state *state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

// The peak measured: the true peak, or none.
enum class Peak { True, None };

bool stopSet(std::stop_token stop)
{
    return stop.stop_requested();
}

// Samples handled between two looks at a stop.
constexpr qint64 StopCheckSamples = 65536;

// The integrated loudness a meter that has taken a whole sound reads.
double integratedOf(ebur128_state *meter)
{
    double integrated = -Infinity;
    if (ebur128_loudness_global(meter, &integrated) == EBUR128_SUCCESS && std::isfinite(integrated))
        return integrated;
    return -Infinity;
}

Loudness measure(const float *interleaved, qint64 frames, int channels, int sampleRate,
                 Peak kind = Peak::True, std::stop_token stop = {})
{
    Loudness loudness;
    if (frames <= 0 || channels <= 0 || sampleRate <= 0)
        return loudness;
    const Meter meter(
        ebur128_init(unsigned(channels), static_cast<unsigned long>(sampleRate), EBUR128_MODE_I));
    if (!meter)
        return loudness;
    TruePeakMeter peaks(channels, sampleRate);
    const qint64 blockFrames = std::max<qint64>(1, StopCheckSamples / channels);
    for (qint64 done = 0; done < frames; done += blockFrames) {
        if (stopSet(stop))
            return loudness;
        const qint64 count = std::min(blockFrames, frames - done);
        if (ebur128_add_frames_float(meter.get(), interleaved + done * channels, size_t(count))
            != EBUR128_SUCCESS)
            return loudness;
        if (kind == Peak::True)
            peaks.add(interleaved + done * channels, count);
    }
    loudness.integratedLufs = integratedOf(meter.get());
    if (kind == Peak::True)
        loudness.truePeakDbtp = peaks.peakDbtp();
    return loudness;
}

// The loudness of a sound too short for a gated measure (under 0.4 s), as
// the sound repeated for a second would measure.
double repeatedLoudness(const std::vector<float> &interleaved, int channels, int sampleRate)
{
    if (interleaved.empty() || channels <= 0 || sampleRate <= 0)
        return -Infinity;
    const auto second = size_t(sampleRate) * size_t(channels);
    std::vector<float> repeated;
    repeated.reserve(second + interleaved.size());
    while (repeated.size() < second)
        repeated.insert(repeated.end(), interleaved.begin(), interleaved.end());
    return measure(repeated.data(), qint64(repeated.size() / size_t(channels)), channels,
                   sampleRate)
        .integratedLufs;
}

// The integrated measure needs 400 ms: a shorter sound is measured repeated.
constexpr double ShortestMeasuredSeconds = 0.4;

// Keeps the range of the sound. What is left at a cut is below the
// threshold already; a short fade keeps it from starting or stopping with a
// click.
void cutTo(std::vector<float> &mono, const TrimRange &range, int sampleRate, bool fadeBothEnds)
{
    const bool cutBefore = fadeBothEnds || range.begin > 0;
    const bool cutAfter = fadeBothEnds || range.end < qint64(mono.size());
    mono.erase(mono.begin() + static_cast<std::ptrdiff_t>(range.end), mono.end());
    mono.erase(mono.begin(), mono.begin() + static_cast<std::ptrdiff_t>(range.begin));
    const auto fade
        = std::min(mono.size() / 2, static_cast<size_t>(std::llround(FadeSeconds * sampleRate)));
    for (size_t i = 0; i < fade; ++i) {
        const auto share = float(i) / float(fade);
        if (cutBefore)
            mono[i] *= share;
        if (cutAfter)
            mono[mono.size() - 1 - i] *= share;
    }
}

// The peaks of a stream of unknown length: the lowest and highest sample of
// bins of frames, twice as long (and half as many) each time they fill.
class PeakBins {
public:
    void add(const float *interleaved, qint64 frames, int channels)
    {
        for (qint64 frame = 0; frame < frames;) {
            if (m_inBin == 0) {
                if (m_low.size() == MaxBins)
                    halve();
                m_low.push_back(1.0f);
                m_high.push_back(-1.0f);
            }
            // The frames of this block that fall in the current bin.
            const qint64 run = std::min(frames - frame, m_binFrames - m_inBin);
            float low = m_low.back();
            float high = m_high.back();
            const float *samples = interleaved + frame * channels;
            for (qint64 i = 0; i < run * channels; ++i) {
                // A NaN compares false and is left out.
                low = samples[i] < low ? samples[i] : low;
                high = samples[i] > high ? samples[i] : high;
            }
            m_low.back() = low;
            m_high.back() = high;
            m_inBin += run;
            if (m_inBin == m_binFrames)
                m_inBin = 0;
            frame += run;
        }
        m_frames += frames;
    }

    // Each column covers at least one bin, so that a short sound still shows.
    void columns(int count, std::vector<float> &low, std::vector<float> &high) const
    {
        if (m_frames == 0 || count <= 0)
            return;
        low.assign(size_t(count), 0.0f);
        high.assign(size_t(count), 0.0f);
        const auto bins = qint64(m_low.size());
        for (qint64 column = 0; column < count; ++column) {
            const qint64 firstFrame = m_frames * column / count;
            const qint64 endFrame = m_frames * (column + 1) / count;
            const qint64 first = std::min(bins - 1, firstFrame / m_binFrames);
            const qint64 end
                = std::clamp<qint64>((endFrame + m_binFrames - 1) / m_binFrames, first + 1, bins);
            float columnLow = 1.0f;
            float columnHigh = -1.0f;
            for (qint64 bin = first; bin < end; ++bin) {
                columnLow = std::min(columnLow, m_low[size_t(bin)]);
                columnHigh = std::max(columnHigh, m_high[size_t(bin)]);
            }
            low[size_t(column)] = std::clamp(columnLow, -1.0f, 0.0f);
            high[size_t(column)] = std::clamp(columnHigh, 0.0f, 1.0f);
        }
    }

private:
    static constexpr size_t MaxBins = 8192;

    void halve()
    {
        for (size_t i = 0; i < m_low.size() / 2; ++i) {
            m_low[i] = std::min(m_low[2 * i], m_low[2 * i + 1]);
            m_high[i] = std::max(m_high[2 * i], m_high[2 * i + 1]);
        }
        m_low.resize(m_low.size() / 2);
        m_high.resize(m_high.size() / 2);
        m_binFrames *= 2;
    }

    std::vector<float> m_low;
    std::vector<float> m_high;
    qint64 m_binFrames = 1;
    qint64 m_inBin = 0;
    qint64 m_frames = 0;
};

// A loudness meter fed on a thread of the pool, beside the decoding that
// hands it blocks (copied into a short queue); on the caller's thread when
// no thread of the pool is free.
class MeterBeside {
public:
    MeterBeside(ebur128_state *meter, int channels) : m_meter(meter), m_channels(channels)
    {
        m_running = TryRunBeside([this] { run(); });
    }
    ~MeterBeside() { finish(); }
    MeterBeside(const MeterBeside &) = delete;
    MeterBeside &operator=(const MeterBeside &) = delete;

    void add(const float *samples, qint64 frames)
    {
        if (!m_running.started()) {
            ebur128_add_frames_float(m_meter, samples, size_t(frames));
            return;
        }
        std::vector<float> block(samples, samples + frames * m_channels);
        std::unique_lock lock(m_mutex);
        m_space.wait(lock, [this] { return m_queue.size() < MaxQueued; });
        m_queue.push_back(std::move(block));
        m_ready.notify_one();
    }

    // Waits until every block handed over has been measured.
    void finish()
    {
        if (!m_running.started())
            return;
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ready.notify_one();
        m_running.wait();
    }

private:
    static constexpr size_t MaxQueued = 8;

    void run()
    {
        for (;;) {
            std::vector<float> block;
            {
                std::unique_lock lock(m_mutex);
                m_ready.wait(lock, [this] { return !m_queue.empty() || m_done; });
                if (m_queue.empty())
                    return;
                block = std::move(m_queue.front());
                m_queue.pop_front();
            }
            m_space.notify_one();
            ebur128_add_frames_float(m_meter, block.data(), block.size() / size_t(m_channels));
        }
    }

    ebur128_state *m_meter;
    int m_channels;
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::condition_variable m_space;
    std::deque<std::vector<float>> m_queue;
    bool m_done = false;
    Beside<void> m_running; // last: ended before the rest goes
};

SoundSummary summarise(std::unique_ptr<detail::SoundBytes> bytes, int columns, std::stop_token stop)
{
    SoundSummary summary;
    if (!bytes || bytes->size() == 0)
        return summary;
    const std::unique_ptr<detail::SoundReader> reader
        = detail::SoundReader::open(std::move(bytes), summary.error);
    if (!reader)
        return summary;
    const int channels = reader->channels();
    const int rate = reader->sampleRate();
    const auto maxFrames = static_cast<qint64>(SummaryMaxSeconds * rate);
    const auto tooLong = [&summary]() {
        summary = SoundSummary{};
        summary.error = QCoreApplication::translate("SoundConversion",
                                                    "the sound is too long: it lasts more than %1")
                            .arg(detail::SecondsText(SummaryMaxSeconds));
        return summary;
    };
    if (reader->declaredFrames() > maxFrames)
        return tooLong();
    const Meter meter(
        ebur128_init(unsigned(channels), static_cast<unsigned long>(rate), EBUR128_MODE_I));
    TruePeakMeter truePeak(channels, rate);
    PeakBins peaks;
    bool beyond = false;
    // The loudness is measured beside the decoding, the peaks as it goes.
    std::optional<MeterBeside> loudness;
    if (meter)
        loudness.emplace(meter.get(), channels);
    // A sound too short for the gated measure is measured repeated: so much
    // of its start is kept for that.
    const auto shortFrames = static_cast<qint64>(std::ceil(ShortestMeasuredSeconds * rate));
    std::vector<float> shortSound;
    const detail::StreamEnd end = reader->readAll([&](const float *samples, qint64 frames) {
        if (stopSet(stop)) {
            summary.stopped = true;
            return false;
        }
        if (summary.frames + frames > maxFrames) {
            beyond = true;
            return false;
        }
        if (summary.frames < shortFrames)
            shortSound.insert(shortSound.end(), samples,
                              samples + std::min(frames, shortFrames - summary.frames) * channels);
        summary.frames += frames;
        if (loudness)
            loudness->add(samples, frames);
        peaks.add(samples, frames, channels);
        truePeak.add(samples, frames);
        return true;
    });
    if (loudness)
        loudness->finish();
    if (summary.stopped) {
        summary.error = QCoreApplication::translate("SoundConversion", "stopped");
        return summary;
    }
    if (beyond)
        return tooLong();
    if (!end.damage.isEmpty()) {
        const QString damage = end.damage;
        summary = SoundSummary{};
        summary.error = damage;
        return summary;
    }
    summary.sampleRate = rate;
    summary.channels = channels;
    peaks.columns(columns, summary.low, summary.high);
    if (meter && summary.frames > 0) {
        summary.loudness.integratedLufs = integratedOf(meter.get());
        summary.loudness.truePeakDbtp = truePeak.peakDbtp();
        if (!summary.loudness.measured() && summary.frames < shortFrames
            && summary.loudness.truePeakDbtp > -Infinity)
            summary.loudness.integratedLufs = repeatedLoudness(shortSound, channels, rate);
    }
    return summary;
}

} // namespace

SoundSummary SummariseSound(const QString &path, int columns, std::stop_token stop)
{
    SoundSummary summary;
    std::unique_ptr<detail::SoundBytes> bytes = detail::SoundBytes::fromFile(path, summary.error);
    if (!bytes)
        return summary;
    return summarise(std::move(bytes), columns, stop);
}

SoundSummary SummariseSound(const QByteArray &bytes, int columns, std::stop_token stop)
{
    return summarise(detail::SoundBytes::fromMemory(bytes), columns, stop);
}

Loudness MeasureLoudness(const std::vector<float> &mono, int sampleRate)
{
    return measure(mono.data(), qint64(mono.size()), 1, sampleRate);
}

Loudness MeasureLoudness(const Pcm &pcm)
{
    return measure(pcm.samples.data(), pcm.frames(), pcm.channels, pcm.sampleRate);
}

// The highest rate a sound is measured at as it is decoded.
constexpr int MaxStreamedRate = 384000;

Loudness MeasureLoudness(const QByteArray &soundFile)
{
    // A sound of one channel in Ogg Vorbis, as the program writes them and
    // the devices hold them, goes packet by packet into the meters; any
    // other through the decoder of its format.
    Meter meter;
    std::optional<TruePeakMeter> peaks;
    qint64 samplesDecoded = 0; // no more than DecodeSound decodes
    const bool streamed = detail::DecodeStream(
        soundFile,
        [&](int rate) {
            // The meter keeps 400 ms of the sound: a rate no sound has is
            // left to the other decoder's checks.
            if (rate > MaxStreamedRate)
                return;
            meter.reset(ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_I));
            peaks.emplace(1, rate);
        },
        [&](const float *samples, qint64 count) {
            if ((samplesDecoded += count) > MaxDecodedSamples)
                return false;
            if (!meter)
                return false;
            peaks->add(samples, count);
            return ebur128_add_frames_float(meter.get(), samples, size_t(count)) == EBUR128_SUCCESS;
        });
    if (samplesDecoded > MaxDecodedSamples)
        return {};
    if (streamed) {
        Loudness loudness;
        loudness.integratedLufs = integratedOf(meter.get());
        loudness.truePeakDbtp = peaks->peakDbtp();
        return loudness;
    }
    const DecodeResult decoded = DecodeSound(soundFile);
    if (!decoded.ok())
        return {};
    return MeasureLoudness(decoded.pcm);
}

// The true peak, measured where it can be: it lies within BetweenSamplesDb of
// the peak of the samples, so only the stretches around samples at least that
// loud are oversampled (with enough of the sound on each side for the
// interpolation), joined end to end. A join can only add a peak, never hide
// one; most sounds have few such stretches.
double TruePeakDbtp(const std::vector<float> &mono, int sampleRate, std::stop_token stop)
{
    constexpr qint64 Context = 64;
    float peak = 0;
    for (const float sample : mono)
        peak = std::max(peak, std::abs(sample));
    if (peak == 0 || sampleRate <= 0)
        return -Infinity;
    const auto loud = float(peak * detail::DbToGain(-BetweenSamplesDb));
    const auto n = static_cast<qint64>(mono.size());
    std::vector<float> stretches;
    qint64 copiedTo = 0; // the end of what has been copied
    for (qint64 i = 0; i < n;) {
        if (std::abs(mono[size_t(i)]) < loud) {
            ++i;
            continue;
        }
        // A stretch runs on while loud samples follow within twice the context.
        qint64 last = i;
        qint64 j = i + 1;
        for (; j < n && j <= last + 2 * Context; ++j) {
            if (std::abs(mono[size_t(j)]) >= loud)
                last = j;
        }
        const qint64 from = std::max(copiedTo, i - Context);
        const qint64 to = std::min(n, last + Context + 1);
        stretches.insert(stretches.end(), mono.begin() + static_cast<std::ptrdiff_t>(from),
                         mono.begin() + static_cast<std::ptrdiff_t>(to));
        copiedTo = to;
        i = j;
    }
    TruePeakMeter meter(1, sampleRate);
    for (size_t done = 0; done < stretches.size(); done += StopCheckSamples) {
        if (stopSet(stop))
            break;
        const size_t count = std::min(size_t(StopCheckSamples), stretches.size() - done);
        meter.add(stretches.data() + done, qint64(count));
    }
    return detail::GainToDb(std::max(double(peak), meter.peak()));
}

double MedianLoudness(const std::vector<Loudness> &sounds)
{
    std::vector<double> measured;
    for (const Loudness &sound : sounds) {
        if (sound.measured())
            measured.push_back(sound.integratedLufs);
    }
    if (measured.empty())
        return DefaultTargetLufs;
    std::sort(measured.begin(), measured.end());
    const size_t middle = measured.size() / 2;
    return measured.size() % 2 == 1 ? measured[middle]
                                    : (measured[middle - 1] + measured[middle]) / 2;
}

namespace {

// The mean square of each block of a mono sound, and the power below which
// a block is silence (0 when the sound is all silence).
struct BlockPowers {
    qint64 block = 1;
    std::vector<double> power;
    double threshold = 0;
};

BlockPowers blockPowers(const std::vector<float> &mono, int sampleRate)
{
    BlockPowers result;
    const auto n = static_cast<qint64>(mono.size());
    if (n == 0 || sampleRate <= 0)
        return result;
    const qint64 block = std::max<qint64>(1, std::llround(BlockSeconds * sampleRate));
    const qint64 blocks = (n + block - 1) / block;
    result.block = block;
    std::vector<double> &power = result.power;
    power.assign(size_t(blocks), 0.0);
    for (qint64 b = 0; b < blocks; ++b) {
        const qint64 end = std::min(n, (b + 1) * block);
        double sum = 0;
        for (qint64 i = b * block; i < end; ++i)
            sum += double(mono[size_t(i)]) * mono[size_t(i)];
        power[size_t(b)] = sum / double(end - b * block);
    }
    const double peak = *std::max_element(power.begin(), power.end());
    const auto powerOf = [](double db) { return std::pow(10.0, db / 10.0); };
    if (peak >= powerOf(SilenceDbfs))
        result.threshold
            = std::max(std::min(peak * powerOf(-BelowPeakDb), powerOf(ThresholdCapDbfs)),
                       powerOf(ThresholdFloorDbfs));
    return result;
}

} // namespace

double HeardSeconds(const std::vector<float> &mono, int sampleRate)
{
    const BlockPowers powers = blockPowers(mono, sampleRate);
    if (powers.threshold <= 0)
        return 0;
    const auto heard = std::count_if(powers.power.begin(), powers.power.end(),
                                     [&](double power) { return power >= powers.threshold; });
    return double(heard) * double(powers.block) / sampleRate;
}

TrimRange FindSoundRange(const std::vector<float> &mono, int sampleRate)
{
    const auto n = static_cast<qint64>(mono.size());
    const BlockPowers powers = blockPowers(mono, sampleRate);
    if (powers.threshold <= 0)
        return {};
    const std::vector<double> &power = powers.power;
    const qint64 block = powers.block;
    const auto blocks = static_cast<qint64>(power.size());
    const double threshold = powers.threshold;
    const auto loud
        = [&](qint64 i) { return double(mono[size_t(i)]) * mono[size_t(i)] >= threshold; };

    qint64 first = 0;
    while (power[size_t(first)] < threshold)
        ++first;
    qint64 last = blocks - 1;
    while (power[size_t(last)] < threshold)
        --last;
    // A block loud enough holds a sample loud enough: the first and the last.
    qint64 onset = first * block;
    while (!loud(onset))
        ++onset;
    qint64 offset = std::min(n, (last + 1) * block) - 1;
    while (!loud(offset))
        --offset;

    TrimRange range;
    range.begin = std::max<qint64>(0, onset - std::llround(LeadSeconds * sampleRate));
    range.end = std::min(n, offset + 1 + std::llround(TailSeconds * sampleRate));
    return range;
}

void TrimSilence(std::vector<float> &mono, int sampleRate, bool fadeBothEnds)
{
    cutTo(mono, FindSoundRange(mono, sampleRate), sampleRate, fadeBothEnds);
}

Take ShapeTake(const Pcm &pcm, double targetLufs, const TakeShaping &shaping)
{
    ConvertOptions options;
    options.targetLufs = targetLufs;
    options.refuseSilence = true;
    options.fadeEnds = true;
    options.recording = shaping.recording;
    options.reduceNoise = shaping.reduceNoise;
    Conversion conversion = ConvertToOggVorbis(pcm, NoSizeLimit, options);
    Take take;
    take.secondsBefore = pcm.seconds();
    take.error = conversion.error;
    if (!conversion.ok())
        return take;
    take.ogg = std::move(conversion.ogg);
    take.secondsAfter = conversion.secondsAfter;
    take.sampleRate = conversion.sampleRate;
    // What is said of the take is what is kept: the loudness of the take as
    // encoded (not measured when it is too short to measure).
    take.loudness = MeasureLoudness(take.ogg);
    return take;
}

} // namespace tollmere::audio
