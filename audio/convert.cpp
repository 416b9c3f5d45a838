// Conversion to Ogg Vorbis: decode and mix down, trim and level, then resample
// and encode until the result fits the bytes it may take (or, when asked,
// cut the sound to the longest part that fits; the search for the setting
// that fits is in fit_search.cpp), and check the encoder's peaks.

#include "audio.h"
#include "convert_steps.h"
#include "encoded_peaks.h"
#include "fit_search.h"
#include "levelling.h"
#include "numbers.h"
#include "shaping.h"
#include "sound_input.h"
#include "work_pool.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace tollmere::audio {

using detail::ConvertingAlone;
using detail::Encoding;
using detail::FailedConversion;
using detail::FitHint;
using detail::QualityLevels;
using detail::Setting;
using detail::SoundBytes;
using detail::SoundReader;
using detail::StoppedConversion;
using detail::TooLongConversion;

namespace {

// A sound for a slot is decoded up to the longest that could fit, and this
// much more for the silence that trimming may cut off its ends.
constexpr double TrimRoomSeconds = 30;
// The longest sound converted without a size limit (a voice's sample is a
// few seconds).
constexpr double UnlimitedMaxSeconds = 600;

bool stopped(const ConvertOptions &options)
{
    return options.stop.stop_requested();
}

Conversion beyondCeiling(const QString &lasts)
{
    Conversion conversion
        = FailedConversion(QCoreApplication::translate(
                               "SoundConversion", "The sound lasts %1; at most %2 is converted.")
                               .arg(lasts, detail::SecondsText(UnlimitedMaxSeconds)));
    conversion.tooLong = true;
    conversion.fitSeconds = UnlimitedMaxSeconds;
    return conversion;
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
    Beside<std::optional<std::vector<double>>> measured
        = RunBeside([&ogg, &first, stop] { return detail::EncodedPeaks(ogg, first, stop); });
    const std::optional<std::vector<double>> rest
        = detail::EncodedPeaks(ogg, {ranges.begin() + half, ranges.end()}, stop);
    std::optional<std::vector<double>> peaks = measured.take();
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
    Setting expected
        = limited ? detail::ExpectedSetting(mono, maxBytes) : detail::UnlimitedSetting(mono);
    levelFor(expected);
    if (stopped(options))
        return StoppedConversion();
    FitHint hint;
    for (int attempt = 0; attempt < OvershootAttempts; ++attempt) {
        Conversion conversion = limited ? detail::FitToSize(mono, maxBytes, options, hint)
                                        : detail::EncodeUnlimited(mono, options.stop);
        if (!conversion.ok())
            return conversion;
        const Setting setting{conversion.sampleRate, detail::LevelOf(conversion.quality)};
        const std::vector<detail::LoudStretch> near
            = leveller.stretchesAbove(shapedCeilingDbtp(setting) - CheckRoomDb);
        if (near.empty())
            return described(std::move(conversion), {});
        std::optional<std::vector<double>> peaks = encodedPeaks(
            conversion.ogg, atRate(near, mono.sampleRate, conversion.sampleRate), options.stop);
        if (stopped(options))
            return StoppedConversion();
        if (!peaks) {
            // Not a stream this check reads packet by packet: decoded whole.
            const DecodeResult decoded = DecodeSound(conversion.ogg);
            const double peak = MeasureLoudness(decoded.pcm).truePeakDbtp;
            peaks = std::vector<double>(near.size(), peak);
        }
        if (stopped(options))
            return StoppedConversion();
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
            return StoppedConversion();
        // A cut sound is cut again, its length found anew.
        if (!conversion.cut)
            hint = {setting.rate, setting.level};
    }
    return FailedConversion(
        QCoreApplication::translate("SoundConversion",
                                    "the Ogg Vorbis encoder keeps its peaks above %1 dBTP")
            .arg(MaxTruePeakDbtp));
}

// high-pass and noise reduction (for a recording), trim, level, resample,
// encode, fit: the chain from a mono sound on, for a sound decoded from a
// file and for a take alike. secondsBefore: the sound's length as it came.
Conversion shapeAndEncode(Pcm &mono, double secondsBefore, qint64 maxBytes,
                          const ConvertOptions &options)
{
    const detail::RunningConversion running;
    if (options.recording) {
        detail::HighPass(mono.samples, mono.sampleRate, detail::RecordingHighPassHz);
        if (options.reduceNoise)
            detail::ReduceNoise(mono.samples, mono.sampleRate, options.stop);
        if (stopped(options))
            return StoppedConversion();
    }
    const bool limited = maxBytes != NoSizeLimit;
    const double fitSeconds = limited ? detail::SlotFitSeconds(maxBytes) : UnlimitedMaxSeconds;
    const auto refuse = [&](const QString &lasts) {
        return limited ? TooLongConversion(lasts, fitSeconds) : beyondCeiling(lasts);
    };
    if (options.trim || options.refuseSilence) {
        const TrimRange range = FindSoundRange(mono.samples, mono.sampleRate);
        // Silence, or no more than a click: nothing a voice says is as short.
        if (options.refuseSilence
            && (range.begin == range.end
                || HeardSeconds(mono.samples, mono.sampleRate) < ShortestHeardSeconds))
            return FailedConversion(QCoreApplication::translate(
                "SoundConversion", "the take is silence: nothing was heard"));
        if (range.begin < range.end && options.trim)
            TrimSilence(mono.samples, mono.sampleRate, options.fadeEnds);
    }
    if (stopped(options))
        return StoppedConversion();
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
        return StoppedConversion();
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
        return FailedConversion(reason);

    // A sound longer than could be of use is refused from the length it
    // declares, before it is decoded; and whatever it declares, no more
    // than that is decoded (only the part that might fit, when it is to be
    // cut).
    const bool limited = maxBytes != NoSizeLimit;
    const double fitSeconds = limited ? detail::SlotFitSeconds(maxBytes) : UnlimitedMaxSeconds;
    const double maxSeconds = limited && options.trim ? fitSeconds + TrimRoomSeconds : fitSeconds;
    const qint64 declared = reader->declaredFrames();
    const double declaredSeconds = declared >= 0 ? double(declared) / reader->sampleRate() : 0.0;
    const auto refuse = [&](const QString &lasts) {
        return limited ? TooLongConversion(lasts, fitSeconds) : beyondCeiling(lasts);
    };
    if (declaredSeconds > maxSeconds && !(limited && options.cutToFit))
        return refuse(detail::SecondsText(declaredSeconds));
    detail::MonoResult decoded = detail::DecodeToMono(*reader, maxSeconds, options.stop);
    if (decoded.stopped)
        return StoppedConversion();
    if (!decoded.error.isEmpty() && !(decoded.tooLong && limited && options.cutToFit)) {
        if (decoded.tooLong)
            return refuse(QCoreApplication::translate("SoundConversion", "more than %1")
                              .arg(detail::SecondsText(maxSeconds)));
        return FailedConversion(decoded.error);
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
    const QString size = SizeText(conversion.ogg.size());
    //: seconds before, an arrow, seconds after, kHz, quality, size
    return (conversion.cut ? QCoreApplication::translate(
                "SoundConversion", "%1 s %2 cut to %3 s with a fade-out, %4 kHz, quality %5, %6")
                           : QCoreApplication::translate("SoundConversion",
                                                         "%1 s %2 %3 s, %4 kHz, quality %5, %6"))
        .arg(DecimalText(conversion.secondsBefore, 1))
        .arg(arrow)
        .arg(DecimalText(conversion.secondsAfter, 1))
        .arg(ShortestDecimalText(conversion.sampleRate / 1000.0))
        .arg(qualityText, size);
}

Conversion ConvertToOggVorbis(const QString &path, qint64 maxBytes, const ConvertOptions &options)
{
    QString reason;
    std::unique_ptr<SoundBytes> bytes = SoundBytes::fromFile(path, reason);
    if (!bytes)
        return FailedConversion(reason);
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
            return FailedConversion(reason);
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
            ? FailedConversion(QCoreApplication::translate("SoundConversion", "the take is empty"))
            : Conversion{};
    Pcm mono = detail::MonoPcm(std::min(pcm.sampleRate, HighestDeviceRate));
    if (pcm.sampleRate > HighestDeviceRate)
        mono.samples
            = detail::Resample(ToChannels(pcm, 1), HighestDeviceRate, options.stop).samples;
    else
        detail::MixToMono(pcm.samples.data(), pcm.frames(), pcm.channels, mono.samples);
    if (stopped(options))
        return StoppedConversion();
    return shapeAndEncode(mono, pcm.seconds(), maxBytes, options);
}

std::vector<Conversion> ConvertAll(const std::vector<SoundSource> &sounds, qint64 maxBytes,
                                   const ConvertOptions &options,
                                   const std::function<void(int finished)> &progress,
                                   const std::vector<ConversionAhead> &ahead)
{
    const auto madeAhead
        = [&](size_t k) { return k < ahead.size() && ahead[k].value && ahead[k].done; };
    std::vector<std::optional<QFuture<Conversion>>> running(sounds.size());
    const auto start = [&](size_t k) {
        running[k] = QtConcurrent::run(&WorkPool(), [&sounds, k, maxBytes, &options] {
            return ConvertToOggVorbis(sounds[k], maxBytes, options);
        });
    };
    for (size_t k = 0; k < sounds.size(); ++k) {
        if (!madeAhead(k))
            start(k);
    }
    const auto finished
        = [&](size_t k) { return running[k] ? running[k]->isFinished() : ahead[k].done(); };
    // Waited for in order: they were started in that order and, on as many
    // cores, mostly end in it.
    std::vector<Conversion> results;
    results.reserve(sounds.size());
    int shown = 0;
    for (size_t k = 0; k < sounds.size(); ++k) {
        std::optional<Conversion> taken;
        if (!running[k]) {
            taken = ahead[k].value(options.stop);
            // Abandoned (what it was made for changed meanwhile): made here.
            if (!taken && !options.stop.stop_requested())
                start(k);
        }
        if (!taken && running[k])
            taken = running[k]->result();
        results.push_back(taken ? std::move(*taken) : StoppedConversion());
        // Those waited for, and those after them that have ended too: every
        // count is shown, even of sounds that ended together.
        size_t done = results.size();
        for (size_t later = results.size(); later < sounds.size(); ++later) {
            if (finished(later))
                ++done;
        }
        while (progress && shown < int(done))
            progress(++shown);
    }
    return results;
}

} // namespace tollmere::audio
