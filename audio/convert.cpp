// Conversion to Ogg Vorbis: decode and mix down, trim and level, then resample
// and encode until the result fits the bytes it may take.

#include "audio.h"
#include "convert_steps.h"
#include "ogg_pages.h"
#include "shaping.h"
#include "sound_input.h"

#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace tollmere::audio {

using detail::Encoding;
using detail::MonoSound;
using detail::SoundBytes;
using detail::SoundReader;

namespace {

// The quality levels tried: level i is quality i * QualityStep.
constexpr int QualityLevels = 11;
constexpr int BestLevel = QualityLevels - 1;

// A Vorbis stream at the lowest setting (8000 Hz, quality 0) takes about
// 2 KB a second for tones, speech or noise after its headers; only a nearly
// silent sound takes less than this. A sound too long to fit even at this
// rate is refused without decoding it.
constexpr double SparsestBytesPerSecond = 1000;

// The most samples a conversion without a size limit decodes (1 GiB of floats).
constexpr qint64 MaxUnlimitedFrames = qint64(1) << 28;

double qualityAt(int level)
{
    return level * QualityStep;
}

// How the size of a Vorbis stream of one channel falls with its quality, as a
// share of its size at the best quality: measured on tones, speech-like
// bursts and noise at 44100, 22050 and 8000 Hz. It only guides the search; the
// sizes themselves are always encoded.
double sizeShare(int level, int rate)
{
    static constexpr double High[QualityLevels]
        = {0.21, 0.25, 0.27, 0.28, 0.31, 0.35, 0.42, 0.45, 0.53, 0.64, 1.0};
    static constexpr double Middle[QualityLevels]
        = {0.37, 0.37, 0.43, 0.48, 0.53, 0.58, 0.66, 0.74, 0.82, 0.91, 1.0};
    static constexpr double Low[QualityLevels]
        = {0.44, 0.50, 0.56, 0.62, 0.67, 0.72, 0.78, 0.84, 0.89, 0.95, 1.0};
    const double *shares = rate >= 32000 ? High : rate >= 16000 ? Middle : Low;
    return shares[level];
}

// The bytes of the headers of a stream at the lowest setting: what a stream
// of no sound takes.
qint64 lowestSettingHeaderBytes()
{
    static const qint64 bytes = [] {
        MonoSound silence;
        silence.sampleRate = RateSteps[std::size(RateSteps) - 1];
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
    return failed(QStringLiteral("The sound lasts %1; at most %2 fits in a slot.")
                      .arg(lasts, detail::SecondsText(std::max(fitSeconds, 0.0))));
}

// The result is whole and keeps every frame: the last page's granule position
// is the number of frames a decoder gives back (the encoder's priming and
// padding are trimmed by it).
Conversion checked(Encoding encoding, const MonoSound &sound, double quality)
{
    const std::unique_ptr<SoundBytes> bytes = SoundBytes::fromMemory(encoding.ogg);
    const detail::OggPages pages = detail::CheckOggPages(*bytes);
    if (!pages.whole || pages.lastGranule != sound.frames())
        return failed(QStringLiteral("the Ogg Vorbis encoder gave %1 frames for %2")
                          .arg(pages.lastGranule)
                          .arg(sound.frames()));
    Conversion conversion;
    conversion.ogg = std::move(encoding.ogg);
    conversion.sampleRate = sound.sampleRate;
    conversion.quality = quality;
    return conversion;
}

// The best quality level at which the sound fits in maxBytes, at its rate.
struct QualityFit {
    int level = -1; // -1: not even the lowest quality fits
    Encoding encoding;
    qint64 lowestBytes = 0; // the size at the lowest quality, when that did not fit
    QString error;
};

// Starts at firstLevel, then keeps a bracket between the best level known to
// fit and the lowest known not to, and tries the best level between them that
// the sizes seen so far say will fit, until the two are neighbours. An
// encoding that outgrows maxBytes stops there, so a level that does not fit
// costs only the part encoded.
QualityFit fitQuality(const MonoSound &sound, qint64 maxBytes, int firstLevel)
{
    QualityFit fit;
    int over = QualityLevels; // the lowest level known not to fit
    int level = firstLevel;
    for (;;) {
        Encoding encoding = detail::EncodeVorbis(sound, qualityAt(level), maxBytes);
        if (!encoding.error.isEmpty()) {
            fit.error = encoding.error;
            return fit;
        }
        const qint64 seenBytes = encoding.bytes;
        const int seenLevel = level;
        if (encoding.fits) {
            fit.level = level;
            fit.encoding = std::move(encoding);
        } else {
            over = level;
            if (level == 0)
                fit.lowestBytes = seenBytes;
        }
        if (over - fit.level <= 1)
            return fit;
        level = fit.level + 1;
        for (int candidate = over - 1; candidate > fit.level; --candidate) {
            const double expected = double(seenBytes) * sizeShare(candidate, sound.sampleRate)
                / sizeShare(seenLevel, sound.sampleRate);
            if (expected <= 0.97 * double(maxBytes)) {
                level = candidate;
                break;
            }
        }
    }
}

// fit: the best quality at the source's rate, then the lowest quality at each
// lower rate until one fits (and then the best quality at that rate).
Conversion fitToSize(const MonoSound &mono, qint64 maxBytes)
{
    int firstLevel = BestLevel;
    qint64 lowestBytes = 0;
    for (const int rate : ratesFor(mono.sampleRate)) {
        const MonoSound resampled
            = rate == mono.sampleRate ? MonoSound{} : detail::Resample(mono, rate);
        const MonoSound &sound = rate == mono.sampleRate ? mono : resampled;
        QualityFit fit = fitQuality(sound, maxBytes, firstLevel);
        if (!fit.error.isEmpty())
            return failed(fit.error);
        if (fit.level >= 0)
            return checked(std::move(fit.encoding), sound, qualityAt(fit.level));
        lowestBytes = fit.lowestBytes;
        firstLevel = 0;
    }
    // Not even the lowest setting fits: the longest sound that would, at the
    // bytes a second this one takes there.
    const qint64 header = lowestSettingHeaderBytes();
    const double perSecond
        = double(std::max<qint64>(lowestBytes - header, 1)) / std::max(mono.seconds(), 1e-3);
    return tooLong(detail::SecondsText(mono.seconds()), double(maxBytes - header) / perSecond);
}

// No limit: a good fixed quality at the source's rate, or at 44100 Hz where
// the encoder does not take the source's rate.
Conversion encodeUnlimited(const MonoSound &source)
{
    // A rate the device does not play is brought to the nearest it does.
    const int rate = std::clamp(source.sampleRate, LowestDeviceRate, HighestDeviceRate);
    const MonoSound mono = rate == source.sampleRate ? source : detail::Resample(source, rate);
    Encoding encoding = detail::EncodeVorbis(mono, UnlimitedQuality, NoSizeLimit);
    if (encoding.error.isEmpty())
        return checked(std::move(encoding), mono, UnlimitedQuality);
    const MonoSound resampled = detail::Resample(mono, 44100);
    encoding = detail::EncodeVorbis(resampled, UnlimitedQuality, NoSizeLimit);
    if (!encoding.error.isEmpty())
        return failed(encoding.error);
    return checked(std::move(encoding), resampled, UnlimitedQuality);
}

// trim and level: silence off both ends (unless there is nothing else), the
// loudness set; what the level step says the sound's true peak now is.
double shape(MonoSound &mono, const ConvertOptions &options)
{
    if (options.trim) {
        const TrimRange range = FindSoundRange(mono.samples, mono.sampleRate);
        if (range.begin < range.end)
            TrimSilence(mono.samples, mono.sampleRate);
    }
    return LevelSound(mono.samples, mono.sampleRate, options.targetLufs).truePeakDbtp;
}

// The encoder puts back a little of what it takes away: a sound levelled to
// a peak this close to the ceiling is decoded again and measured.
constexpr double EncoderOvershootDb = 1.5;

// encode, fit; and should the result's true peak stand above the ceiling
// after all, the sound comes down by as much and is encoded again.
Conversion encodeBelowCeiling(MonoSound &mono, qint64 maxBytes, double truePeakDbtp)
{
    for (int attempt = 0;; ++attempt) {
        Conversion conversion
            = maxBytes == NoSizeLimit ? encodeUnlimited(mono) : fitToSize(mono, maxBytes);
        if (!conversion.ok() || truePeakDbtp <= MaxTruePeakDbtp - EncoderOvershootDb
            || attempt == 2)
            return conversion;
        const DecodeResult encoded = DecodeSound(conversion.ogg);
        const double encodedPeak = encoded.ok() && encoded.pcm.channels == 1
            ? TruePeakDbtp(encoded.pcm.samples, encoded.pcm.sampleRate)
            : MeasureLoudness(encoded.pcm).truePeakDbtp;
        if (encodedPeak <= MaxTruePeakDbtp)
            return conversion;
        const double downDb = MaxTruePeakDbtp - encodedPeak - 0.2;
        const auto gain = float(std::pow(10.0, downDb / 20));
        for (float &sample : mono.samples)
            sample *= gain;
        truePeakDbtp += downDb;
    }
}

} // namespace

Conversion ConvertToOggVorbis(const QString &path, qint64 maxBytes, const ConvertOptions &options)
{
    QString reason;
    std::unique_ptr<SoundBytes> bytes = SoundBytes::fromFile(path, reason);
    if (!bytes)
        return failed(reason);
    // An empty sound stays empty: it silences its warning.
    if (bytes->size() == 0)
        return Conversion{};
    const std::unique_ptr<SoundReader> reader = SoundReader::open(std::move(bytes), reason);
    if (!reader)
        return failed(reason);

    qint64 maxFrames = MaxUnlimitedFrames;
    if (maxBytes != NoSizeLimit) {
        // A sound that cannot fit even if it were nearly silent is refused
        // from the length it declares, before it is decoded.
        const double fitSeconds
            = double(maxBytes - lowestSettingHeaderBytes()) / SparsestBytesPerSecond;
        const qint64 declared = reader->declaredFrames();
        const double seconds = double(declared) / reader->sampleRate();
        if (declared >= 0 && seconds > fitSeconds)
            return tooLong(detail::SecondsText(seconds), fitSeconds);
        maxFrames = qint64(std::ceil(fitSeconds * reader->sampleRate()));
    }
    detail::MonoResult decoded = detail::DecodeToMono(*reader, maxFrames);
    if (!decoded.error.isEmpty()) {
        if (decoded.tooLong && maxBytes != NoSizeLimit)
            return tooLong(
                QStringLiteral("more than %1").arg(detail::SecondsText(decoded.sound.seconds())),
                double(maxBytes - lowestSettingHeaderBytes()) / SparsestBytesPerSecond);
        return failed(decoded.error);
    }
    const double truePeakDbtp = shape(decoded.sound, options);
    return encodeBelowCeiling(decoded.sound, maxBytes, truePeakDbtp);
}

std::vector<Conversion> ConvertAll(const QStringList &paths, qint64 maxBytes,
                                   const ConvertOptions &options)
{
    std::function<Conversion(const QString &)> convert = [maxBytes, options](const QString &path) {
        return ConvertToOggVorbis(path, maxBytes, options);
    };
    return QtConcurrent::blockingMapped<std::vector<Conversion>>(paths, convert);
}

} // namespace tollmere::audio
