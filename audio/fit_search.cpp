// Fitting an encoding to the bytes it may take (fit_search.h).

#include "fit_search.h"

#include "ogg_pages.h"
#include "sound_input.h"
#include "work_pool.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <vector>

namespace tollmere::audio::detail {

Conversion FailedConversion(const QString &error)
{
    Conversion conversion;
    conversion.error = error;
    return conversion;
}

Conversion TooLongConversion(const QString &lasts, double fitSeconds)
{
    Conversion conversion
        = FailedConversion(QCoreApplication::translate(
                               "SoundConversion", "The sound lasts %1; at most %2 fits in a slot.")
                               .arg(lasts, SecondsText(std::max(fitSeconds, 0.0))));
    conversion.tooLong = true;
    conversion.fitSeconds = std::max(fitSeconds, 0.0);
    return conversion;
}

Conversion StoppedConversion()
{
    Conversion conversion = FailedConversion(
        QCoreApplication::translate("SoundConversion", "the conversion was stopped"));
    conversion.stopped = true;
    return conversion;
}

namespace {

// The conversions running now, in the whole program.
std::atomic<int> runningConversions{0};

} // namespace

RunningConversion::RunningConversion()
{
    ++runningConversions;
}

RunningConversion::~RunningConversion()
{
    --runningConversions;
}

bool ConvertingAlone()
{
    return runningConversions.load() <= 1;
}

namespace {

// A Vorbis stream at the lowest setting (8000 Hz, quality -0.1) takes about
// 540 bytes a second for a steady tone and 1.4 KB for speech or noise after
// its headers; only a nearly silent sound takes less than 400. A sound too
// long to fit even at this rate is refused without decoding it.
constexpr double SparsestBytesPerSecond = 400;

double qualityAt(int level)
{
    return (level - 1) * QualityStep;
}

// The share of libvorbisenc's nominal bitrate that the audio packets of
// speech take, levelled as sounds are levelled here, at each rate step (from
// 44100 Hz down; 48000 Hz as 44100) and quality level: measured on a dozen
// synthetic speech sounds (voiced syllables with moving formants, hisses and
// pauses), which stay within a tenth of it. It only guides the search: a
// setting is taken only once it has been encoded and found to fit.
double speechShareOfNominal(int rate, int level)
{
    static constexpr int Rates[] = {44100, 32000, 22050, 16000, 11025, 8000};
    static constexpr double Shares[][QualityLevels] = {
        {1.05, 1.04, 1.04, 0.96, 0.91, 0.90, 0.91, 0.92, 0.95, 0.92, 1.00, 0.99},
        {1.08, 1.08, 1.06, 0.96, 0.93, 0.90, 0.89, 0.97, 0.95, 0.97, 0.99, 1.02},
        {1.41, 1.22, 1.05, 1.05, 1.05, 1.06, 1.05, 1.03, 1.02, 1.02, 1.02, 1.02},
        {1.02, 0.94, 0.81, 0.74, 0.70, 0.67, 0.64, 0.65, 0.67, 0.68, 0.69, 0.70},
        {1.28, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.96, 0.96, 0.97, 0.97, 0.97},
        {1.22, 0.88, 0.85, 0.84, 0.83, 0.82, 0.82, 0.81, 0.82, 0.82, 0.82, 0.82},
    };
    size_t row = 0;
    while (row + 1 < std::size(Rates) && rate < Rates[row])
        ++row;
    return Shares[row][level];
}

// The headers of a stream of one channel take 2.4 to 4.2 KB with the setting.
constexpr double HeaderBytes = 3700;

// A setting expected to take at most this share of the budget is tried as
// the best that fits; one expected to take more than a skip share is taken
// not to fit without encoding it. Between the two, only an encoding tells.
// The skip shares are wider than the model's error between neighbouring
// qualities at one rate (a tenth for speech), and between rates.
constexpr double AimShare = 1.0;
constexpr double SkipQualityShare = 1.10;
constexpr double SkipRateShare = 1.15;

// What a setting is expected to take for this sound: the headers, and its
// length at libvorbisenc's nominal bitrate as speech takes it, scaled by
// what this sound took against that in its latest encoding that fitted.
class SizeModel {
public:
    explicit SizeModel(double seconds) : m_seconds(seconds) { }

    double expectedBytes(int rate, int level) const
    {
        return HeaderBytes + m_seconds * speechBytesPerSecond(rate, level) * m_content;
    }

    // An encoding that fits gives its exact size; one stopped early, an
    // estimate that is only taken while no size is exact.
    void learn(int rate, int level, qint64 bytes, bool exact)
    {
        const double speech = m_seconds * speechBytesPerSecond(rate, level);
        if (speech <= 0 || (m_exact && !exact))
            return;
        m_content = std::max(double(bytes) - HeaderBytes, 1.0) / speech;
        m_exact = exact;
    }

private:
    static double speechBytesPerSecond(int rate, int level)
    {
        return NominalBytesPerSecond(rate, qualityAt(level)) * speechShareOfNominal(rate, level);
    }

    double m_seconds = 0;
    double m_content = 1; // speech until an encoding says otherwise
    bool m_exact = false;
};

// The bytes of the headers of a stream at the lowest setting: what a stream
// of no sound takes.
qint64 lowestSettingHeaderBytes()
{
    static const qint64 bytes = [] {
        const Pcm silence = MonoPcm(RateSteps[std::size(RateSteps) - 1]);
        return EncodeVorbis(silence, LowestQuality, NoSizeLimit).bytes;
    }();
    return bytes;
}

// The rates tried, from the source's own (or the nearest step below it) down.
std::vector<int> ratesFor(int sourceRate)
{
    std::vector<int> rates;
    const int lowest = RateSteps[std::size(RateSteps) - 1];
    if (sourceRate >= lowest && sourceRate <= RateSteps[0])
        rates.push_back(sourceRate);
    for (const int rate : RateSteps) {
        if (rate < sourceRate || (rates.empty() && rate == lowest))
            rates.push_back(rate);
    }
    return rates;
}

// The result is whole and keeps every frame: the last page's granule position
// is the number of frames a decoder gives back (the encoder's priming and
// padding are trimmed by it).
Conversion checked(Encoding encoding, const Pcm &sound, double quality)
{
    const std::unique_ptr<SoundBytes> bytes = SoundBytes::fromMemory(encoding.ogg);
    const OggPages pages = CheckOggPages(*bytes);
    if (!pages.whole || pages.lastGranule != sound.frames())
        return FailedConversion(
            QCoreApplication::translate("SoundConversion",
                                        "the Ogg Vorbis encoder gave %1 frames for %2")
                .arg(pages.lastGranule)
                .arg(sound.frames()));
    Conversion conversion;
    conversion.ogg = std::move(encoding.ogg);
    conversion.sampleRate = sound.sampleRate;
    conversion.quality = quality;
    conversion.secondsAfter = sound.seconds();
    return conversion;
}

// A setting expected to take more than this share of the budget may not
// fit: the level below is encoded beside it when a core is free.
constexpr double SpareBelowShare = 0.9;

// An encoding on a thread of the pool that is free now, beside the caller's
// own; none when no thread is free. Dropped, it is stopped and waited for.
class SpareEncoding {
public:
    static std::unique_ptr<SpareEncoding> start(const Pcm &sound, const FramesWritten *written,
                                                double quality, qint64 budget, std::stop_token stop)
    {
        auto spare = std::unique_ptr<SpareEncoding>(new SpareEncoding(stop));
        const std::stop_token own = spare->m_stop.get_token();
        spare->m_encoding = TryRunBeside([&sound, written, quality, budget, own] {
            return EncodeVorbis(sound, quality, budget, own, written);
        });
        if (!spare->m_encoding.started())
            return nullptr;
        return spare;
    }
    ~SpareEncoding() { m_stop.request_stop(); }
    SpareEncoding(const SpareEncoding &) = delete;
    SpareEncoding &operator=(const SpareEncoding &) = delete;

    Encoding take() { return m_encoding.take(); }

private:
    explicit SpareEncoding(std::stop_token stop) :
        m_callback(stop, [this] { m_stop.request_stop(); })
    { }

    std::stop_source m_stop;
    std::stop_callback<std::function<void()>> m_callback;
    Beside<Encoding> m_encoding; // last: waited for before the rest goes
};

// The sound at a rate, for the encodings at that rate. When asked, and
// when a thread of the pool is free now (a sound converted alone has a
// core to spare), it is resampled there while the encoder takes the samples
// as they come: the very samples resampling here first gives. Dropped, the
// resampling is stopped and waited for.
class SoundAtRate {
public:
    SoundAtRate(const Pcm &mono, int rate, bool ahead, std::stop_token stop) :
        m_mono(mono), m_callback(stop, [this] { m_stop.request_stop(); })
    {
        if (rate == mono.sampleRate)
            return;
        if (ahead && ConvertingAlone()) {
            m_ahead = std::make_unique<ResamplingSound>(mono, rate);
            m_resampling = TryRunBeside(
                [resampling = m_ahead.get(), own = m_stop.get_token()] { resampling->run(own); });
            if (m_resampling.started())
                return;
            m_ahead.reset();
        }
        m_resampled = Resample(mono, rate, stop);
        m_atRate = true;
    }
    ~SoundAtRate()
    {
        m_stop.request_stop();
        m_resampling.wait();
    }
    SoundAtRate(const SoundAtRate &) = delete;
    SoundAtRate &operator=(const SoundAtRate &) = delete;

    const Pcm &sound() const
    {
        if (m_ahead)
            return m_ahead->sound();
        return m_atRate ? m_resampled : m_mono;
    }
    // While it is being resampled: how far it is written.
    const FramesWritten *written() const { return m_ahead ? &m_ahead->written() : nullptr; }
    // The sound once it is all written (of no use when stop is set).
    const Pcm &whole(std::stop_token stop) const
    {
        if (m_ahead)
            m_ahead->written().waitFor(m_ahead->sound().frames(), stop);
        return sound();
    }

private:
    const Pcm &m_mono;
    Pcm m_resampled;
    bool m_atRate = false;
    std::unique_ptr<ResamplingSound> m_ahead;
    std::stop_source m_stop;
    std::stop_callback<std::function<void()>> m_callback;
    Beside<void> m_resampling;
};

// The best quality level at which the sound fits in maxBytes, at its rate.
struct QualityFit {
    int level = -1; // -1: not even the lowest quality fits
    Encoding encoding;
    qint64 lowestBytes = 0; // the size at the lowest quality, when that did not fit
    QString error;
    bool stopped = false;
};

// The best level from low up to (not including) high that the model expects
// to fit within aim bytes at the rate; low when none is.
int bestExpectedLevel(const SizeModel &model, int rate, double aim, int low, int high)
{
    for (int level = high - 1; level > low; --level) {
        if (model.expectedBytes(rate, level) <= aim)
            return level;
    }
    return low;
}

// The first of the rates (highest first) at which the model expects the
// lowest quality to fit within aim bytes; the last rate when none is.
size_t firstRateExpectedToFit(const std::vector<int> &rates, const SizeModel &model, double aim)
{
    size_t index = 0;
    while (index + 1 < rates.size() && model.expectedBytes(rates[index], 0) > aim)
        ++index;
    return index;
}

// The level encoded beside level on a core to spare, should level not fit
// (the one below) or fit with room (the one above); -1 for none. fitLevel:
// the best level known to fit, over: the lowest known not to.
int spareLevelBeside(const SizeModel &model, int rate, qint64 maxBytes, int level, int fitLevel,
                     int over)
{
    const auto expected = [&](int at) { return model.expectedBytes(rate, at); };
    if (level - 1 > fitLevel && expected(level) > SpareBelowShare * double(maxBytes))
        return level - 1;
    if (level + 1 < over && expected(level + 1) <= SkipQualityShare * double(maxBytes))
        return level + 1;
    return -1;
}

// Keeps a bracket between the best level known to fit and the lowest known
// not to, and tries the best level between them that the model expects to
// fit (at first from the sound's length alone), until the two are
// neighbours. A level the model expects well past maxBytes is known not to
// fit without encoding it, and so is the whole rate when that is its lowest
// level, unless measured is set: the size at the lowest level is then
// encoded, should the rate not fit. An encoding that outgrows maxBytes
// stops there, so a level that does not fit costs only the part encoded.
QualityFit fitQuality(const Pcm &sound, const FramesWritten *written, qint64 maxBytes,
                      SizeModel &model, bool measured, std::stop_token stop)
{
    const int rate = sound.sampleRate;
    const auto expected = [&](int level) { return model.expectedBytes(rate, level); };
    const double aim = AimShare * double(maxBytes);
    const double skip = SkipQualityShare * double(maxBytes);
    QualityFit fit;
    int over = QualityLevels; // the lowest level known not to fit
    // What an encoding tells: false when it ends the search.
    const auto learn = [&](int level, Encoding &encoding) {
        if (encoding.stopped) {
            fit.stopped = true;
            return false;
        }
        if (!encoding.error.isEmpty()) {
            fit.error = encoding.error;
            return false;
        }
        model.learn(rate, level, encoding.bytes, encoding.fits);
        if (encoding.fits) {
            fit.level = level;
            fit.encoding = std::move(encoding);
        } else {
            over = level;
            if (level == 0)
                fit.lowestBytes = encoding.bytes;
        }
        return true;
    };
    for (;;) {
        if (fit.level >= 0 && fit.level + 1 < over && expected(fit.level + 1) > skip)
            over = fit.level + 1;
        if (over - fit.level <= 1)
            return fit;
        const int level = bestExpectedLevel(model, rate, aim, fit.level + 1, over);
        if (level == 0 && !measured && expected(0) > SkipRateShare * double(maxBytes)) {
            fit.lowestBytes = qint64(expected(0));
            return fit;
        }
        // A sound converted alone has a core to spare: the level the search
        // would try next, should this one not fit (or fit with room), is
        // encoded beside it.
        const int spareLevel = spareLevelBeside(model, rate, maxBytes, level, fit.level, over);
        std::unique_ptr<SpareEncoding> spare;
        if (spareLevel >= 0 && ConvertingAlone())
            spare = SpareEncoding::start(sound, written, qualityAt(spareLevel), maxBytes, stop);
        Encoding encoding = EncodeVorbis(sound, qualityAt(level), maxBytes, stop, written);
        if (!learn(level, encoding))
            return fit;
        if (spare && spareLevel > fit.level && spareLevel < over) {
            Encoding beside = spare->take();
            if (!learn(spareLevel, beside))
                return fit;
        }
    }
}

// The fade-out at the end of a sound cut to fit.
constexpr double FadeOutSeconds = 0.2;

void fadeOut(std::vector<float> &samples, int rate)
{
    const size_t length = std::min(samples.size(), size_t(FadeOutSeconds * rate));
    float *start = samples.data() + (samples.size() - length);
    for (size_t i = 0; i < length; ++i)
        start[i] *= float(std::cos(0.5 * std::numbers::pi * double(i + 1) / double(length)));
}

// cut: the longest beginning of the sound that fits at the lowest setting
// (the lowest rate and quality), with a fade-out. Each try is sized from the
// bytes a second of the one before, until the longest that fits and the
// shortest that does not lie within 50 ms.
Conversion cutToFit(const Pcm &mono, qint64 maxBytes, double fitSeconds, std::stop_token stop)
{
    const Pcm low = Resample(mono, RateSteps[std::size(RateSteps) - 1], stop);
    if (stop.stop_requested())
        return StoppedConversion();
    const qint64 header = lowestSettingHeaderBytes();
    qint64 fits = 0; // the most frames known to fit
    qint64 over = low.frames(); // the fewest known not to
    qint64 frames = std::clamp<qint64>(qint64(fitSeconds * low.sampleRate), 1, over - 1);
    Pcm best;
    Encoding bestEncoding;
    for (int attempt = 0; attempt < 12 && over - fits > low.sampleRate / 20; ++attempt) {
        Pcm part = MonoPcm(low.sampleRate, {low.samples.begin(), low.samples.begin() + frames});
        fadeOut(part.samples, part.sampleRate);
        Encoding encoding = EncodeVorbis(part, LowestQuality, maxBytes, stop);
        if (encoding.stopped)
            return StoppedConversion();
        if (!encoding.error.isEmpty())
            return FailedConversion(encoding.error);
        if (encoding.fits) {
            fits = frames;
            best = std::move(part);
            bestEncoding = std::move(encoding);
        } else {
            over = frames;
        }
        // At the bytes a frame of this try, aiming just below the limit.
        const double perFrame
            = double(std::max<qint64>(encoding.bytes - header, 1)) / double(frames);
        frames = qint64(double(maxBytes - header) * 0.995 / perFrame);
        if (frames <= fits || frames >= over)
            frames = fits + (over - fits) / 2;
    }
    if (fits == 0)
        return TooLongConversion(SecondsText(mono.seconds()), 0);
    Conversion conversion = checked(std::move(bestEncoding), best, LowestQuality);
    conversion.cut = conversion.ok();
    return conversion;
}

Conversion fitAtHint(const Pcm &mono, qint64 maxBytes, const FitHint &hint, std::stop_token stop)
{
    const SoundAtRate atRate(mono, hint.rate, true, stop);
    if (stop.stop_requested())
        return StoppedConversion();
    const Pcm &sound = atRate.sound();
    Encoding encoding
        = EncodeVorbis(sound, qualityAt(hint.level), maxBytes, stop, atRate.written());
    if (encoding.stopped)
        return StoppedConversion();
    if (!encoding.error.isEmpty())
        return FailedConversion(encoding.error);
    if (!encoding.fits)
        return FailedConversion(
            QCoreApplication::translate("SoundConversion", "it no longer fits at %1 Hz")
                .arg(hint.rate));
    return checked(std::move(encoding), sound, qualityAt(hint.level));
}

} // namespace

// The longest sound that could fit in maxBytes at the lowest setting, were
// it nearly silent.
double SlotFitSeconds(qint64 maxBytes)
{
    return double(maxBytes - lowestSettingHeaderBytes()) / SparsestBytesPerSecond;
}

// fit: the highest rate at which the lowest quality fits, and the best
// quality at that rate. The rate is chosen from the sound's length before
// anything is encoded, then checked against what the encodings tell: the
// rate above is tried while the model allows that it fits, and below a rate
// that does not fit, the first that the model allows (the lowest rate
// always), so that in the common case only the rate kept is resampled. A
// sound that fits nowhere is cut when the options say so, and refused
// otherwise. With a hint, its rate and level come first.
Conversion FitToSize(const Pcm &mono, qint64 maxBytes, const ConvertOptions &options,
                     const FitHint &hint)
{
    if (hint.level >= 0) {
        Conversion conversion = fitAtHint(mono, maxBytes, hint, options.stop);
        if (conversion.ok() || conversion.stopped)
            return conversion;
    }
    const std::vector<int> rates = ratesFor(mono.sampleRate);
    const auto last = std::ssize(rates) - 1;
    SizeModel model(mono.seconds());
    const auto expectedLowest
        = [&](std::ptrdiff_t index) { return model.expectedBytes(rates[size_t(index)], 0); };
    auto index = static_cast<std::ptrdiff_t>(
        firstRateExpectedToFit(rates, model, AimShare * double(maxBytes)));

    std::ptrdiff_t over = -1; // the lowest index (highest rate) known not to fit
    Conversion kept; // at the highest rate known to fit
    qint64 lowestBytes = 0;
    for (;;) {
        if (options.stop.stop_requested())
            return StoppedConversion();
        const int rate = rates[size_t(index)];
        // Resampled beside the first encoding at the rate, unless the core to
        // spare is to encode a second level beside it.
        const int first
            = bestExpectedLevel(model, rate, AimShare * double(maxBytes), 0, QualityLevels);
        const SoundAtRate atRate(
            mono, rate, spareLevelBeside(model, rate, maxBytes, first, -1, QualityLevels) < 0,
            options.stop);
        if (options.stop.stop_requested())
            return StoppedConversion();
        const Pcm &sound = atRate.sound();
        QualityFit fit
            = fitQuality(sound, atRate.written(), maxBytes, model, index == last, options.stop);
        if (fit.stopped)
            return StoppedConversion();
        if (!fit.error.isEmpty())
            return FailedConversion(fit.error);
        if (fit.level >= 0) {
            kept = checked(std::move(fit.encoding), sound, qualityAt(fit.level));
            if (!kept.ok() || index - 1 <= over
                || expectedLowest(index - 1) > SkipRateShare * double(maxBytes))
                return kept;
            --index;
            continue;
        }
        over = index;
        lowestBytes = fit.lowestBytes;
        if (!kept.ogg.isEmpty())
            return kept;
        if (index == last)
            break;
        ++index;
        while (index < last && expectedLowest(index) > SkipRateShare * double(maxBytes))
            ++index;
    }
    // Not even the lowest setting fits: the longest sound that would, at the
    // bytes a second this one takes there.
    const qint64 header = lowestSettingHeaderBytes();
    const double perSecond
        = double(std::max<qint64>(lowestBytes - header, 1)) / std::max(mono.seconds(), 1e-3);
    const double fitSeconds = double(maxBytes - header) / perSecond;
    if (options.cutToFit)
        return cutToFit(mono, maxBytes, fitSeconds, options.stop);
    return TooLongConversion(SecondsText(mono.seconds()), fitSeconds);
}

// No limit: a good fixed quality at the source's rate, or at 44100 Hz where
// the encoder does not take the source's rate.
Conversion EncodeUnlimited(const Pcm &source, std::stop_token stop)
{
    // A rate the device does not play is brought to the nearest it does.
    const int rate = std::clamp(source.sampleRate, LowestDeviceRate, HighestDeviceRate);
    const SoundAtRate atRate(source, rate, true, stop);
    if (stop.stop_requested())
        return StoppedConversion();
    const Pcm &mono = atRate.sound();
    Encoding encoding = EncodeVorbis(mono, UnlimitedQuality, NoSizeLimit, stop, atRate.written());
    if (encoding.stopped)
        return StoppedConversion();
    if (encoding.error.isEmpty())
        return checked(std::move(encoding), mono, UnlimitedQuality);
    const Pcm resampled = Resample(atRate.whole(stop), 44100, stop);
    if (stop.stop_requested())
        return StoppedConversion();
    encoding = EncodeVorbis(resampled, UnlimitedQuality, NoSizeLimit, stop);
    if (encoding.stopped)
        return StoppedConversion();
    if (!encoding.error.isEmpty())
        return FailedConversion(encoding.error);
    return checked(std::move(encoding), resampled, UnlimitedQuality);
}

// The setting a sound is expected to fit at in maxBytes, before any
// encoding: the rate FitToSize tries first, and the level it tries first
// there.
Setting ExpectedSetting(const Pcm &mono, qint64 maxBytes)
{
    const std::vector<int> rates = ratesFor(mono.sampleRate);
    const SizeModel model(mono.seconds());
    const double aim = AimShare * double(maxBytes);
    const int rate = rates[firstRateExpectedToFit(rates, model, aim)];
    return {rate, bestExpectedLevel(model, rate, aim, 0, QualityLevels)};
}

int LevelOf(double quality)
{
    return std::clamp(int(std::lround(quality / QualityStep)) + 1, 0, QualityLevels - 1);
}

// The setting an unlimited sound is encoded at (EncodeUnlimited).
Setting UnlimitedSetting(const Pcm &mono)
{
    return {std::clamp(mono.sampleRate, LowestDeviceRate, HighestDeviceRate),
            LevelOf(UnlimitedQuality)};
}

} // namespace tollmere::audio::detail
