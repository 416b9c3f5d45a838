// Conversion to Ogg Vorbis: decode and mix down, trim and level, then resample
// and encode until the result fits the bytes it may take (or, when asked,
// cut the sound to the longest part that fits).

#include "audio.h"
#include "convert_steps.h"
#include "encoded_peaks.h"
#include "levelling.h"
#include "ogg_pages.h"
#include "shaping.h"
#include "sound_input.h"
#include "work_pool.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <QRunnable>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <iterator>
#include <numbers>

namespace tollmere::audio {

using detail::Encoding;
using detail::SoundBytes;
using detail::SoundReader;

namespace {

// The quality levels tried: level i is quality (i - 1) * QualityStep, from
// LowestQuality (-0.1) at level 0 to BestQuality.
constexpr int QualityLevels = 12;

// A Vorbis stream at the lowest setting (8000 Hz, quality -0.1) takes about
// 540 bytes a second for a steady tone and 1.4 KB for speech or noise after
// its headers; only a nearly silent sound takes less than 400. A sound too
// long to fit even at this rate is refused without decoding it.
constexpr double SparsestBytesPerSecond = 400;

// A sound for a slot is decoded up to the longest that could fit, and this
// much more for the silence that trimming may cut off its ends.
constexpr double TrimRoomSeconds = 30;
// The longest sound converted without a size limit (a voice's sample is a
// few seconds).
constexpr double UnlimitedMaxSeconds = 600;

double qualityAt(int level)
{
    return (level - 1) * QualityStep;
}

bool stopped(const ConvertOptions &options)
{
    return options.stop.stop_requested();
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
        return detail::NominalBytesPerSecond(rate, qualityAt(level))
            * speechShareOfNominal(rate, level);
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
        const Pcm silence = detail::MonoPcm(RateSteps[std::size(RateSteps) - 1]);
        return detail::EncodeVorbis(silence, LowestQuality, NoSizeLimit).bytes;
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

Conversion failed(const QString &error)
{
    Conversion conversion;
    conversion.error = error;
    return conversion;
}

Conversion tooLong(const QString &lasts, double fitSeconds)
{
    Conversion conversion
        = failed(QCoreApplication::translate("SoundConversion",
                                             "The sound lasts %1; at most %2 fits in a slot.")
                     .arg(lasts, detail::SecondsText(std::max(fitSeconds, 0.0))));
    conversion.tooLong = true;
    conversion.fitSeconds = std::max(fitSeconds, 0.0);
    return conversion;
}

Conversion beyondCeiling(const QString &lasts)
{
    Conversion conversion
        = failed(QCoreApplication::translate("SoundConversion",
                                             "The sound lasts %1; at most %2 is converted.")
                     .arg(lasts, detail::SecondsText(UnlimitedMaxSeconds)));
    conversion.tooLong = true;
    conversion.fitSeconds = UnlimitedMaxSeconds;
    return conversion;
}

// The longest sound that could fit in maxBytes at the lowest setting, were
// it nearly silent.
double slotFitSeconds(qint64 maxBytes)
{
    return double(maxBytes - lowestSettingHeaderBytes()) / SparsestBytesPerSecond;
}

Conversion stoppedConversion()
{
    Conversion conversion
        = failed(QCoreApplication::translate("SoundConversion", "the conversion was stopped"));
    conversion.stopped = true;
    return conversion;
}

// The result is whole and keeps every frame: the last page's granule position
// is the number of frames a decoder gives back (the encoder's priming and
// padding are trimmed by it).
Conversion checked(Encoding encoding, const Pcm &sound, double quality)
{
    const std::unique_ptr<SoundBytes> bytes = SoundBytes::fromMemory(encoding.ogg);
    const detail::OggPages pages = detail::CheckOggPages(*bytes);
    if (!pages.whole || pages.lastGranule != sound.frames())
        return failed(QCoreApplication::translate("SoundConversion",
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

// The conversions running now, in the whole program: one that runs alone
// has the other cores to itself.
std::atomic<int> runningConversions{0};

class RunningConversion {
public:
    RunningConversion() { ++runningConversions; }
    ~RunningConversion() { --runningConversions; }
    RunningConversion(const RunningConversion &) = delete;
    RunningConversion &operator=(const RunningConversion &) = delete;
};

bool ConvertingAlone()
{
    return runningConversions.load() <= 1;
}

// A setting expected to take more than this share of the budget may not
// fit: the level below is encoded beside it when a core is free.
constexpr double SpareBelowShare = 0.9;

// An encoding on a thread of the pool that is free now, beside the caller's
// own; none when no thread is free (it is never queued, so no one waits for
// a thread that is waiting itself). Dropped, it is stopped and waited for.
class SpareEncoding {
public:
    static std::unique_ptr<SpareEncoding> start(const Pcm &sound,
                                                const detail::FramesWritten *written,
                                                double quality, qint64 budget, std::stop_token stop)
    {
        auto spare = std::unique_ptr<SpareEncoding>(new SpareEncoding(stop));
        SpareEncoding *self = spare.get();
        QRunnable *task = QRunnable::create([self, &sound, written, quality, budget] {
            self->m_result.set_value(
                detail::EncodeVorbis(sound, quality, budget, self->m_stop.get_token(), written));
        });
        if (!WorkPool().tryStart(task)) {
            delete task;
            return nullptr;
        }
        spare->m_started = true;
        return spare;
    }
    ~SpareEncoding()
    {
        if (m_started && !m_taken) {
            m_stop.request_stop();
            m_future.wait();
        }
    }
    SpareEncoding(const SpareEncoding &) = delete;
    SpareEncoding &operator=(const SpareEncoding &) = delete;

    Encoding take()
    {
        m_taken = true;
        return m_future.get();
    }

private:
    explicit SpareEncoding(std::stop_token stop) :
        m_future(m_result.get_future()), m_callback(stop, [this] { m_stop.request_stop(); })
    { }

    std::stop_source m_stop;
    std::promise<Encoding> m_result;
    std::future<Encoding> m_future;
    std::stop_callback<std::function<void()>> m_callback;
    bool m_started = false;
    bool m_taken = false;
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
            m_ahead = std::make_unique<detail::ResamplingSound>(mono, rate);
            QRunnable *task = QRunnable::create([this] {
                m_ahead->run(m_stop.get_token());
                m_done.set_value();
            });
            if (WorkPool().tryStart(task)) {
                m_started = true;
                return;
            }
            delete task;
            m_ahead.reset();
        }
        m_resampled = detail::Resample(mono, rate, stop);
        m_atRate = true;
    }
    ~SoundAtRate()
    {
        if (m_started) {
            m_stop.request_stop();
            m_finished.wait();
        }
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
    const detail::FramesWritten *written() const { return m_ahead ? &m_ahead->written() : nullptr; }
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
    std::unique_ptr<detail::ResamplingSound> m_ahead;
    std::stop_source m_stop;
    std::promise<void> m_done;
    std::future<void> m_finished = m_done.get_future();
    std::stop_callback<std::function<void()>> m_callback;
    bool m_started = false;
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
QualityFit fitQuality(const Pcm &sound, const detail::FramesWritten *written, qint64 maxBytes,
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
        Encoding encoding = detail::EncodeVorbis(sound, qualityAt(level), maxBytes, stop, written);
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
    const Pcm low = detail::Resample(mono, RateSteps[std::size(RateSteps) - 1], stop);
    if (stop.stop_requested())
        return stoppedConversion();
    const qint64 header = lowestSettingHeaderBytes();
    qint64 fits = 0; // the most frames known to fit
    qint64 over = low.frames(); // the fewest known not to
    qint64 frames = std::clamp<qint64>(qint64(fitSeconds * low.sampleRate), 1, over - 1);
    Pcm best;
    detail::Encoding bestEncoding;
    for (int attempt = 0; attempt < 12 && over - fits > low.sampleRate / 20; ++attempt) {
        Pcm part
            = detail::MonoPcm(low.sampleRate, {low.samples.begin(), low.samples.begin() + frames});
        fadeOut(part.samples, part.sampleRate);
        detail::Encoding encoding = detail::EncodeVorbis(part, LowestQuality, maxBytes, stop);
        if (encoding.stopped)
            return stoppedConversion();
        if (!encoding.error.isEmpty())
            return failed(encoding.error);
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
        return tooLong(detail::SecondsText(mono.seconds()), 0);
    Conversion conversion = checked(std::move(bestEncoding), best, LowestQuality);
    conversion.cut = conversion.ok();
    return conversion;
}

// The rate and quality level found for a sound before a few of its peaks
// were held lower (levelAndEncode): the same sound with a few peaks a
// fraction of a decibel lower takes about as many bytes, so they are tried
// first.
struct FitHint {
    int rate = 0;
    int level = -1;
};

Conversion fitAtHint(const Pcm &mono, qint64 maxBytes, const FitHint &hint, std::stop_token stop)
{
    const SoundAtRate atRate(mono, hint.rate, true, stop);
    if (stop.stop_requested())
        return stoppedConversion();
    const Pcm &sound = atRate.sound();
    Encoding encoding
        = detail::EncodeVorbis(sound, qualityAt(hint.level), maxBytes, stop, atRate.written());
    if (encoding.stopped)
        return stoppedConversion();
    if (!encoding.error.isEmpty())
        return failed(encoding.error);
    if (!encoding.fits)
        return failed(QCoreApplication::translate("SoundConversion", "it no longer fits at %1 Hz")
                          .arg(hint.rate));
    return checked(std::move(encoding), sound, qualityAt(hint.level));
}

// fit: the highest rate at which the lowest quality fits, and the best
// quality at that rate. The rate is chosen from the sound's length before
// anything is encoded, then checked against what the encodings tell: the
// rate above is tried while the model allows that it fits, and below a rate
// that does not fit, the first that the model allows (the lowest rate
// always), so that in the common case only the rate kept is resampled. A
// sound that fits nowhere is cut when the options say so, and refused
// otherwise. With a hint, its rate and level come first.
Conversion fitToSize(const Pcm &mono, qint64 maxBytes, const ConvertOptions &options,
                     const FitHint &hint = {})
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
        if (stopped(options))
            return stoppedConversion();
        const int rate = rates[size_t(index)];
        // Resampled beside the first encoding at the rate, unless the core to
        // spare is to encode a second level beside it.
        const int first
            = bestExpectedLevel(model, rate, AimShare * double(maxBytes), 0, QualityLevels);
        const SoundAtRate atRate(
            mono, rate, spareLevelBeside(model, rate, maxBytes, first, -1, QualityLevels) < 0,
            options.stop);
        if (stopped(options))
            return stoppedConversion();
        const Pcm &sound = atRate.sound();
        QualityFit fit
            = fitQuality(sound, atRate.written(), maxBytes, model, index == last, options.stop);
        if (fit.stopped)
            return stoppedConversion();
        if (!fit.error.isEmpty())
            return failed(fit.error);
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
    return tooLong(detail::SecondsText(mono.seconds()), fitSeconds);
}

// No limit: a good fixed quality at the source's rate, or at 44100 Hz where
// the encoder does not take the source's rate.
Conversion encodeUnlimited(const Pcm &source, std::stop_token stop)
{
    // A rate the device does not play is brought to the nearest it does.
    const int rate = std::clamp(source.sampleRate, LowestDeviceRate, HighestDeviceRate);
    const SoundAtRate atRate(source, rate, true, stop);
    if (stop.stop_requested())
        return stoppedConversion();
    const Pcm &mono = atRate.sound();
    Encoding encoding
        = detail::EncodeVorbis(mono, UnlimitedQuality, NoSizeLimit, stop, atRate.written());
    if (encoding.stopped)
        return stoppedConversion();
    if (encoding.error.isEmpty())
        return checked(std::move(encoding), mono, UnlimitedQuality);
    const Pcm resampled = detail::Resample(atRate.whole(stop), 44100, stop);
    if (stop.stop_requested())
        return stoppedConversion();
    encoding = detail::EncodeVorbis(resampled, UnlimitedQuality, NoSizeLimit, stop);
    if (encoding.stopped)
        return stoppedConversion();
    if (!encoding.error.isEmpty())
        return failed(encoding.error);
    return checked(std::move(encoding), resampled, UnlimitedQuality);
}

// The rate and quality level a sound is expected to be encoded at.
struct Setting {
    int rate = 0;
    int level = 0;
};

// The setting a sound is expected to fit at in maxBytes, before any
// encoding: the rate fitToSize tries first, and the level it tries first
// there.
Setting expectedSetting(const Pcm &mono, qint64 maxBytes)
{
    const std::vector<int> rates = ratesFor(mono.sampleRate);
    const SizeModel model(mono.seconds());
    const double aim = AimShare * double(maxBytes);
    const int rate = rates[firstRateExpectedToFit(rates, model, aim)];
    return {rate, bestExpectedLevel(model, rate, aim, 0, QualityLevels)};
}

int levelOf(double quality)
{
    return std::clamp(int(std::lround(quality / QualityStep)) + 1, 0, QualityLevels - 1);
}

// The setting an unlimited sound is encoded at (encodeUnlimited).
Setting unlimitedSetting(const Pcm &mono)
{
    return {std::clamp(mono.sampleRate, LowestDeviceRate, HighestDeviceRate),
            levelOf(UnlimitedQuality)};
}

// The encoder puts back part of what it takes away, the more the lower the
// quality: the decoded true peak of speech stands up to this much above the
// ceiling it was levelled to, at each rate step (from 48000 Hz down) and
// quality level. Measured on 53 speech-like sounds of 20 and 40 s (voices
// with moving formants, hisses and pauses, and a steady buzz) levelled to
// -16 LUFS at 48, 44.1 and 22.05 kHz, resampled and encoded: the most seen,
// 0.3 dB more, and never less than at a better quality. Quality -1 at 22.05
// and 16 kHz adds the most (3.4 and 3.8 dB seen). A sound levelled louder
// (-10 LUFS), its peaks packed closer, sees up to 1.3 dB more at some
// settings.
// The limiter holds a sound that far below the ceiling for the setting it
// is expected to be encoded at, so that it is encoded once, and its
// loudness is given back with gain (see LoudnessRoomLu); the check after
// the encoding still catches a peak that stands higher.
double encoderOvershootDb(int rate, int level)
{
    static constexpr int Rates[] = {48000, 44100, 32000, 22050, 16000, 11025, 8000};
    static constexpr double Overshoot[][QualityLevels] = {
        {2.7, 2.3, 2.0, 1.6, 1.4, 1.3, 1.1, 0.8, 0.7, 0.6, 0.6, 0.5},
        {3.0, 2.6, 2.0, 1.9, 1.7, 1.7, 1.2, 0.8, 0.8, 0.7, 0.6, 0.5},
        {2.9, 2.5, 2.3, 1.8, 1.7, 1.7, 1.5, 0.9, 0.9, 0.7, 0.7, 0.7},
        {3.8, 2.2, 1.7, 1.4, 1.4, 1.3, 1.2, 1.0, 0.9, 0.8, 0.8, 0.8},
        {4.1, 2.5, 2.5, 2.4, 2.4, 2.4, 1.7, 1.4, 1.2, 1.1, 0.9, 0.9},
        {3.4, 2.1, 1.5, 1.5, 1.4, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2, 1.2},
        {3.3, 2.0, 2.0, 1.6, 1.6, 1.3, 1.3, 1.3, 1.3, 1.2, 1.2, 1.1},
    };
    const int column = std::clamp(level, 0, QualityLevels - 1);
    // A rate between two steps is taken at the higher overshoot of the two.
    size_t row = 0;
    while (row + 1 < std::size(Rates) && rate < Rates[row])
        ++row;
    const size_t above = row > 0 && rate > Rates[row] ? row - 1 : row;
    return std::max(Overshoot[row][column], Overshoot[above][column]);
}

double shapedCeilingDbtp(Setting setting)
{
    return MaxTruePeakDbtp - encoderOvershootDb(setting.rate, setting.level);
}

// The levelled sound is checked after its encoding wherever its peaks stand
// within the encoder's overshoot and this much more of the ceiling.
constexpr double CheckRoomDb = 0.5;

// Held that far below the ceiling, a sound whose loudness stands on its
// peaks (a low voice, its pulses far above its mean) comes out short of its
// target: the limiter pins its peaks, and gain cannot give back what that
// takes. Such a sound is held only as low as keeps it within this of its
// target (its encoding moves its loudness by about as much again, either
// way), but at least by this share of the overshoot, and the check after
// the encoding lowers the stretches that the encoder took past the ceiling.
constexpr double LoudnessRoomLu = 0.5;
constexpr double LeastOvershootShare = 0.5;

// Encodings tried for one sound before the encoder's peaks are given up on.
constexpr int OvershootAttempts = 5;
// How far below the ceiling a stretch whose encoded peak stood above it is
// held next, beyond what the encoder added there: the encoder's noise
// differs from one encoding to the next, so each try aims lower.
constexpr double OvershootMarginDb = 0.3;
constexpr double OvershootMarginStepDb = 0.3;

// The true peak of the encoded sound within each range (EncodedPeaks). A
// sound converted alone has a core to spare: the first half of the ranges
// is measured there, the rest here (each range's peak is that of the whole
// decoding, however the ranges are grouped).
std::optional<std::vector<double>> encodedPeaks(const QByteArray &ogg,
                                                const std::vector<detail::FrameRange> &ranges,
                                                std::stop_token stop)
{
    if (ranges.size() < 2 || !ConvertingAlone())
        return detail::EncodedPeaks(ogg, ranges, stop);
    const auto half = static_cast<std::ptrdiff_t>(ranges.size() / 2);
    const std::vector<detail::FrameRange> first(ranges.begin(), ranges.begin() + half);
    std::promise<std::optional<std::vector<double>>> firstPeaks;
    std::future<std::optional<std::vector<double>>> measured = firstPeaks.get_future();
    QRunnable *task = QRunnable::create([&ogg, &first, &firstPeaks, stop] {
        firstPeaks.set_value(detail::EncodedPeaks(ogg, first, stop));
    });
    if (!WorkPool().tryStart(task)) {
        delete task;
        return detail::EncodedPeaks(ogg, ranges, stop);
    }
    const std::optional<std::vector<double>> rest
        = detail::EncodedPeaks(ogg, {ranges.begin() + half, ranges.end()}, stop);
    std::optional<std::vector<double>> peaks = measured.get();
    if (!peaks || !rest)
        return std::nullopt;
    peaks->insert(peaks->end(), rest->begin(), rest->end());
    return peaks;
}

// The stretches of the levelled sound at another rate.
std::vector<detail::FrameRange> atRate(const std::vector<detail::LoudStretch> &stretches,
                                       int fromRate, int toRate)
{
    std::vector<detail::FrameRange> ranges;
    const double ratio = double(toRate) / double(fromRate);
    for (const detail::LoudStretch &stretch : stretches)
        ranges.push_back({qint64(std::floor(double(stretch.frames.begin) * ratio)),
                          qint64(std::ceil(double(stretch.frames.end) * ratio))});
    return ranges;
}

// level, encode, fit; then the result's true peak where the levelled
// sound's peaks stand near the ceiling, decoding only there. Where the
// encoder pushed a peak above the ceiling after all, the limiter holds that
// stretch lower by what the encoder added and a margin, the loudness lost
// is given back, and the sound is encoded again. Every result sent back has
// been checked wherever it could stand above the ceiling.
Conversion levelAndEncode(Pcm &mono, qint64 maxBytes, detail::Leveller &leveller,
                          const ConvertOptions &options)
{
    const bool limited = maxBytes != NoSizeLimit;
    const double target = options.targetLufs.value_or(leveller.loudnessLufs());
    double ceiling = MaxTruePeakDbtp;
    Loudness levelled;
    const auto level = [&] {
        if (leveller.measured())
            levelled = leveller.level(target, ceiling, mono.samples, options.stop);
    };
    // What the chain knows of the result, so that it need not be decoded
    // again to be described.
    const auto described
        = [&levelled](Conversion conversion, const std::vector<double> &checkedPeaks) {
              conversion.loudnessLufs = levelled.integratedLufs;
              conversion.truePeakDbtp = checkedPeaks.empty()
                  ? levelled.truePeakDbtp
                  : *std::max_element(checkedPeaks.begin(), checkedPeaks.end());
              return conversion;
          };
    // Levelled for an encoding at the setting.
    const auto levelFor = [&](Setting setting) {
        const double overshoot = encoderOvershootDb(setting.rate, setting.level);
        ceiling = MaxTruePeakDbtp - overshoot;
        level();
        const double shortLu = target - LoudnessRoomLu - levelled.integratedLufs;
        if (leveller.measured() && shortLu > 0 && !stopped(options)) {
            ceiling
                = std::min(MaxTruePeakDbtp - LeastOvershootShare * overshoot, ceiling + shortLu);
            level();
        }
    };
    Setting expected = limited ? expectedSetting(mono, maxBytes) : unlimitedSetting(mono);
    levelFor(expected);
    if (stopped(options))
        return stoppedConversion();
    FitHint hint;
    for (int attempt = 0; attempt < OvershootAttempts; ++attempt) {
        Conversion conversion = limited ? fitToSize(mono, maxBytes, options, hint)
                                        : encodeUnlimited(mono, options.stop);
        if (!conversion.ok())
            return conversion;
        const Setting setting{conversion.sampleRate, levelOf(conversion.quality)};
        const std::vector<detail::LoudStretch> near
            = leveller.stretchesAbove(shapedCeilingDbtp(setting) - CheckRoomDb);
        if (near.empty())
            return described(std::move(conversion), {});
        std::optional<std::vector<double>> peaks = encodedPeaks(
            conversion.ogg, atRate(near, mono.sampleRate, conversion.sampleRate), options.stop);
        if (stopped(options))
            return stoppedConversion();
        if (!peaks) {
            // Not a stream this check reads packet by packet: decoded whole.
            const DecodeResult decoded = DecodeSound(conversion.ogg);
            const double peak = MeasureLoudness(decoded.pcm).truePeakDbtp;
            peaks = std::vector<double>(near.size(), peak);
        }
        if (stopped(options))
            return stoppedConversion();
        bool over = false;
        // Every stretch the encoder took past the ceiling, or to within the
        // margin of it, is held lower: the next encoding's noise falls
        // elsewhere.
        const double margin = OvershootMarginDb + OvershootMarginStepDb * attempt;
        for (size_t i = 0; i < near.size(); ++i)
            over = over || (*peaks)[i] > MaxTruePeakDbtp;
        for (size_t i = 0; over && i < near.size(); ++i) {
            const double lower = (*peaks)[i] - MaxTruePeakDbtp + margin;
            if (lower > 0)
                leveller.lowerCeiling(near[i].frames, lower);
        }
        if (!over)
            return described(std::move(conversion), *peaks);
        // Encoded at a setting that may add more than the one expected: the
        // whole sound is levelled for that one.
        if (encoderOvershootDb(setting.rate, setting.level)
            > encoderOvershootDb(expected.rate, expected.level)) {
            expected = setting;
            levelFor(expected);
        } else {
            level();
        }
        if (stopped(options))
            return stoppedConversion();
        // A cut sound is cut again, its length found anew.
        if (!conversion.cut)
            hint = {setting.rate, setting.level};
    }
    return failed(QCoreApplication::translate(
                      "SoundConversion", "the Ogg Vorbis encoder keeps its peaks above %1 dBTP")
                      .arg(MaxTruePeakDbtp));
}

// high-pass and noise reduction (for a recording), trim, level, resample,
// encode, fit: the chain from a mono sound on, for a sound decoded from a
// file and for a take alike. secondsBefore: the sound's length as it came.
Conversion shapeAndEncode(Pcm &mono, double secondsBefore, qint64 maxBytes,
                          const ConvertOptions &options)
{
    const RunningConversion running;
    if (options.recording) {
        detail::HighPass(mono.samples, mono.sampleRate, detail::RecordingHighPassHz);
        if (options.reduceNoise)
            detail::ReduceNoise(mono.samples, mono.sampleRate, options.stop);
        if (stopped(options))
            return stoppedConversion();
    }
    const bool limited = maxBytes != NoSizeLimit;
    const double fitSeconds = limited ? slotFitSeconds(maxBytes) : UnlimitedMaxSeconds;
    const auto refuse = [&](const QString &lasts) {
        return limited ? tooLong(lasts, fitSeconds) : beyondCeiling(lasts);
    };
    if (options.trim || options.refuseSilence) {
        const TrimRange range = FindSoundRange(mono.samples, mono.sampleRate);
        if (range.begin == range.end && options.refuseSilence)
            return failed(QCoreApplication::translate("SoundConversion",
                                                      "the take is silence: nothing was heard"));
        if (range.begin < range.end && options.trim)
            TrimSilence(mono.samples, mono.sampleRate, options.fadeEnds);
    }
    if (stopped(options))
        return stoppedConversion();
    // What is still longer than could fit is refused now, or cut to that
    // length, before it is levelled.
    if (mono.seconds() > fitSeconds) {
        if (!(limited && options.cutToFit))
            return refuse(detail::SecondsText(secondsBefore));
        mono.samples.resize(static_cast<size_t>(std::floor(fitSeconds * mono.sampleRate)));
    }
    // Measured once; without a target, its level is kept.
    detail::Leveller leveller(mono.samples, mono.sampleRate, options.stop);
    if (stopped(options))
        return stoppedConversion();
    Conversion conversion = levelAndEncode(mono, maxBytes, leveller, options);
    conversion.secondsBefore = secondsBefore;
    return conversion;
}

// decode, mono, trim, level, resample, encode, fit. The decoded sound (and,
// while it is large, its turn) is held until the end.
Conversion convertBytes(std::unique_ptr<SoundBytes> bytes, qint64 maxBytes,
                        const ConvertOptions &options)
{
    // An empty sound stays empty: it silences its warning.
    if (bytes->size() == 0)
        return Conversion{};
    QString reason;
    const std::unique_ptr<SoundReader> reader = SoundReader::open(std::move(bytes), reason);
    if (!reader)
        return failed(reason);

    // A sound longer than could be of use is refused from the length it
    // declares, before it is decoded; and whatever it declares, no more
    // than that is decoded (only the part that might fit, when it is to be
    // cut).
    const bool limited = maxBytes != NoSizeLimit;
    const double fitSeconds = limited ? slotFitSeconds(maxBytes) : UnlimitedMaxSeconds;
    const double maxSeconds = limited && options.trim ? fitSeconds + TrimRoomSeconds : fitSeconds;
    const qint64 declared = reader->declaredFrames();
    const double declaredSeconds = declared >= 0 ? double(declared) / reader->sampleRate() : 0.0;
    const auto refuse = [&](const QString &lasts) {
        return limited ? tooLong(lasts, fitSeconds) : beyondCeiling(lasts);
    };
    if (declaredSeconds > maxSeconds && !(limited && options.cutToFit))
        return refuse(detail::SecondsText(declaredSeconds));
    detail::MonoResult decoded = detail::DecodeToMono(*reader, maxSeconds, options.stop);
    if (decoded.stopped)
        return stoppedConversion();
    if (!decoded.error.isEmpty() && !(decoded.tooLong && limited && options.cutToFit)) {
        if (decoded.tooLong)
            return refuse(QCoreApplication::translate("SoundConversion", "more than %1")
                              .arg(detail::SecondsText(maxSeconds)));
        return failed(decoded.error);
    }
    const double secondsBefore = std::max(declaredSeconds, decoded.sound.seconds());
    return shapeAndEncode(decoded.sound, secondsBefore, maxBytes, options);
}

} // namespace

QString DescribeConversion(const Conversion &conversion)
{
    if (conversion.ogg.isEmpty())
        return QCoreApplication::translate("SoundConversion", "empty");
    const QChar minus(0x2212);
    const QChar arrow(0x2192);
    const int quality = int(std::lround(conversion.quality * 10));
    const QString qualityText
        = quality < 0 ? minus + QString::number(-quality) : QString::number(quality);
    const qint64 bytes = conversion.ogg.size();
    const QString size = bytes < 1000
        ? QCoreApplication::translate("SoundConversion", "%1 bytes").arg(bytes)
        : QCoreApplication::translate("SoundConversion", "%1 KB")
              .arg(std::llround(double(bytes) / 1000));
    //: seconds before, an arrow, seconds after, kHz, quality, size
    return (conversion.cut ? QCoreApplication::translate(
                "SoundConversion", "%1 s %2 cut to %3 s with a fade-out, %4 kHz, quality %5, %6")
                           : QCoreApplication::translate("SoundConversion",
                                                         "%1 s %2 %3 s, %4 kHz, quality %5, %6"))
        .arg(conversion.secondsBefore, 0, 'f', 1)
        .arg(arrow)
        .arg(conversion.secondsAfter, 0, 'f', 1)
        .arg(QString::number(conversion.sampleRate / 1000.0))
        .arg(qualityText, size);
}

Conversion ConvertToOggVorbis(const QString &path, qint64 maxBytes, const ConvertOptions &options)
{
    QString reason;
    std::unique_ptr<SoundBytes> bytes = SoundBytes::fromFile(path, reason);
    if (!bytes)
        return failed(reason);
    return convertBytes(std::move(bytes), maxBytes, options);
}

Conversion ConvertToOggVorbis(const QByteArray &bytes, qint64 maxBytes,
                              const ConvertOptions &options)
{
    return convertBytes(SoundBytes::fromMemory(bytes), maxBytes, options);
}

std::vector<SoundSource> NamedSources(const QStringList &paths)
{
    std::vector<SoundSource> sounds;
    sounds.reserve(size_t(paths.size()));
    for (const QString &path : paths)
        sounds.push_back(SoundSource::named(path));
    return sounds;
}

Conversion ConvertToOggVorbis(const SoundSource &sound, qint64 maxBytes,
                              const ConvertOptions &options)
{
    if (sound.file) {
        QString reason;
        std::unique_ptr<SoundBytes> bytes = SoundBytes::fromOpenFile(sound.file, reason);
        if (!bytes)
            return failed(reason);
        return convertBytes(std::move(bytes), maxBytes, options);
    }
    if (!sound.path.isEmpty())
        return ConvertToOggVorbis(sound.path, maxBytes, options);
    return ConvertToOggVorbis(sound.bytes, maxBytes, options);
}

Conversion ConvertToOggVorbis(const Pcm &pcm, qint64 maxBytes, const ConvertOptions &options)
{
    if (pcm.channels <= 0 || pcm.sampleRate <= 0 || pcm.samples.empty())
        return options.refuseSilence
            ? failed(QCoreApplication::translate("SoundConversion", "the take is empty"))
            : Conversion{};
    Pcm mono = detail::MonoPcm(std::min(pcm.sampleRate, HighestDeviceRate));
    if (pcm.sampleRate > HighestDeviceRate)
        mono.samples
            = detail::Resample(ToChannels(pcm, 1), HighestDeviceRate, options.stop).samples;
    else
        detail::MixToMono(pcm.samples.data(), pcm.frames(), pcm.channels, mono.samples);
    if (stopped(options))
        return stoppedConversion();
    return shapeAndEncode(mono, pcm.seconds(), maxBytes, options);
}

std::vector<Conversion> ConvertAll(const std::vector<SoundSource> &sounds, qint64 maxBytes,
                                   const ConvertOptions &options,
                                   const std::function<void(int finished)> &progress)
{
    std::vector<QFuture<Conversion>> running;
    running.reserve(sounds.size());
    for (const SoundSource &sound : sounds)
        running.push_back(QtConcurrent::run(&WorkPool(), [&sound, maxBytes, &options] {
            return ConvertToOggVorbis(sound, maxBytes, options);
        }));
    // Waited for in order: they were started in that order and, on as many
    // cores, mostly end in it.
    std::vector<Conversion> results;
    results.reserve(sounds.size());
    int shown = 0;
    for (QFuture<Conversion> &future : running) {
        results.push_back(future.result());
        // Those waited for, and those after them that have ended too.
        const auto waited = std::ssize(results);
        const auto finished = int(
            waited
            + std::count_if(running.begin() + waited, running.end(),
                            [](const QFuture<Conversion> &later) { return later.isFinished(); }));
        // Every count is shown, even of sounds that ended together.
        while (progress && shown < finished)
            progress(++shown);
    }
    return results;
}

} // namespace tollmere::audio
