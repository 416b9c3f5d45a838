// Shaping a sound for the car (trim, level, takes) and speech synthesis, on
// sounds made here: tones, speech-like bursts, silence and clicks.

#include "audio.h"
#include "convert_steps.h"
#include "encoded_peaks.h"
#include "levelling.h"
#include "shaping.h"
#include "sound_files.h"
#include "speech.h"
#include "speech_like.h"
#include "test_files.h"
#include "true_peak.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <numbers>
#include <random>
#include <stop_token>

using namespace tollmere::audio;

namespace {

double Db(double gain)
{
    return 20 * std::log10(gain);
}

double Gain(double db)
{
    return std::pow(10.0, db / 20);
}

std::vector<float> Silence(int rate, double seconds)
{
    return std::vector<float>(static_cast<size_t>(std::llround(seconds * rate)), 0.0f);
}

std::vector<float> Sine(int rate, double seconds, double frequency, double peak)
{
    std::vector<float> samples = Silence(rate, seconds);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(
            peak * std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
    return samples;
}

std::vector<float> Joined(std::initializer_list<std::vector<float>> parts)
{
    std::vector<float> joined;
    for (const std::vector<float> &part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The same sound scaled so that libebur128 measures it at lufs.
std::vector<float> AtLoudness(std::vector<float> samples, int rate, double lufs)
{
    const double gain = Gain(lufs - MeasureLoudness(samples, rate).integratedLufs);
    for (float &sample : samples)
        sample = static_cast<float>(sample * gain);
    return samples;
}

float Largest(const std::vector<float> &samples)
{
    float largest = 0;
    for (const float sample : samples)
        largest = std::max(largest, std::abs(sample));
    return largest;
}

// Where the sound is louder than a hundredth of its loudest sample (-40 dB):
// the first sample and one past the last.
std::pair<size_t, size_t> Heard(const std::vector<float> &samples)
{
    const float threshold = Largest(samples) / 100;
    size_t first = 0;
    while (first < samples.size() && std::abs(samples[first]) < threshold)
        ++first;
    size_t end = samples.size();
    while (end > first && std::abs(samples[end - 1]) < threshold)
        --end;
    return {first, end};
}

Pcm Mono(int rate, std::vector<float> samples)
{
    Pcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    pcm.samples = std::move(samples);
    return pcm;
}

Pcm Decoded(const QByteArray &ogg)
{
    const DecodeResult decoded = DecodeSound(ogg);
    EXPECT_TRUE(decoded.ok()) << decoded.error.toStdString();
    return decoded.pcm;
}

// ---------------------------------------------------------------- measure

constexpr int Rate = 44100;

// A tone with a click in every 0.25 s: the clicks stand 20 dB above the tone,
// so levelling it to -16 LUFS asks the limiter to take several dB off them.
std::vector<float> ToneWithClicks()
{
    std::vector<float> sound = Sine(Rate, 3.0, 300, 0.05);
    for (size_t i = 0; i < sound.size(); i += Rate / 4)
        for (size_t j = 0; j < 20 && i + j < sound.size(); ++j)
            sound[i + j] += static_cast<float>(0.5 * std::sin(std::numbers::pi * double(j) / 20));
    return sound;
}

// EBU R128 (ITU-R BS.1770): a 1 kHz sine on one front channel reads its mean
// square in dB, -0.691 dB, plus the K filter's gain at 1 kHz (about +0.69
// dB). A sine of peak -20 dBFS has a mean square of -23.01 dB, so about -23.0
// LUFS; on two channels 3 dB more. Its true peak is its peak.
TEST(Loudness, MeasuresTheReferenceSine)
{
    const std::vector<float> sine = Sine(48000, 5.0, 1000, Gain(-20));
    const Loudness mono = MeasureLoudness(sine, 48000);
    EXPECT_NEAR(mono.integratedLufs, -23.0, 0.3);
    EXPECT_NEAR(mono.truePeakDbtp, -20.0, 0.1);

    Pcm stereo;
    stereo.sampleRate = 48000;
    stereo.channels = 2;
    for (const float sample : sine)
        stereo.samples.insert(stereo.samples.end(), {sample, sample});
    const Loudness both = MeasureLoudness(stereo);
    EXPECT_NEAR(both.integratedLufs, mono.integratedLufs + 3.01, 0.05);
    EXPECT_NEAR(both.truePeakDbtp, mono.truePeakDbtp, 0.01);

    // A file's bytes measure as the samples they hold (to 16 bits).
    QTemporaryDir folder;
    const QString path = folder.filePath("sine.wav");
    WriteSamples(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1, sine);
    const Loudness file = MeasureLoudness(ReadFile(path));
    EXPECT_NEAR(file.integratedLufs, mono.integratedLufs, 0.01);
    EXPECT_NEAR(file.truePeakDbtp, mono.truePeakDbtp, 0.01);

    // An Ogg Vorbis file measures exactly as its whole decoding does: one
    // channel decoded packet by packet into the meters, two through
    // libsndfile, and one after another at the same settings.
    for (const int channels : {1, 1, 2}) {
        const QString ogg = folder.filePath(QStringLiteral("speech%1.ogg").arg(channels));
        std::vector<float> interleaved;
        for (const float sample : AtLoudness(SpeechLike(48000, 2.0, 0.4), 48000, -18))
            interleaved.insert(interleaved.end(), size_t(channels), sample);
        WriteSamples(ogg, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 48000, channels, interleaved);
        const QByteArray bytes = ReadFile(ogg);
        const Loudness whole = MeasureLoudness(Decoded(bytes));
        const Loudness measured = MeasureLoudness(bytes);
        EXPECT_TRUE(measured.measured()) << channels << " channels";
        EXPECT_DOUBLE_EQ(measured.integratedLufs, whole.integratedLufs) << channels << " channels";
        EXPECT_DOUBLE_EQ(measured.truePeakDbtp, whole.truePeakDbtp) << channels << " channels";
    }
}

// A sound shorter than the 400 ms the gated measure needs is summarised at
// the loudness it has repeated, as it is levelled: never as silence.
TEST(Loudness, ShortSoundIsSummarisedAtItsLevel)
{
    QTemporaryDir folder;
    for (const double seconds : {0.1, 0.3, 1.0}) {
        const std::vector<float> sine = Sine(48000, seconds, 1000, Gain(-20));
        const QString path = folder.filePath(QStringLiteral("sine%1.wav").arg(seconds));
        WriteSamples(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1, sine);
        const SoundSummary summary = SummariseSound(path, 16);
        ASSERT_TRUE(summary.ok()) << summary.error.toStdString();
        EXPECT_NEAR(summary.loudness.integratedLufs, -23.0, 0.5) << seconds << " s";
    }
    QTemporaryDir quiet;
    const QString silence = quiet.filePath("silence.wav");
    WriteSamples(silence, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1,
                 std::vector<float>(4800, 0.0f));
    EXPECT_FALSE(SummariseSound(silence, 16).loudness.measured());
}

// A sine sampled at its zero crossings and peaks has samples well below its
// true peak: a 11025 Hz sine at 44100 Hz, phase 45 degrees, has samples at
// 0.707 of its amplitude only.
TEST(Loudness, TruePeakLiesBetweenTheSamples)
{
    std::vector<float> samples = Silence(44100, 1.0);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(
            0.5 * std::sin(std::numbers::pi / 2 * double(i) + std::numbers::pi / 4));
    EXPECT_NEAR(Db(Largest(samples)), Db(0.5 * std::sqrt(0.5)), 0.01);
    EXPECT_NEAR(MeasureLoudness(samples, 44100).truePeakDbtp, Db(0.5), 0.5);
}

// The quick true peak, taken only around the loudest samples, is the one a
// measure of the whole sound gives.
TEST(Loudness, QuickTruePeakAgreesWithTheWholeMeasure)
{
    std::vector<float> square = Sine(Rate, 1.0, 220, 1.0);
    for (float &sample : square)
        sample = sample >= 0 ? 1.0f : -1.0f;
    std::vector<float> betweenSamples = Silence(Rate, 1.0);
    for (size_t i = 0; i < betweenSamples.size(); ++i)
        betweenSamples[i] = static_cast<float>(
            0.5 * std::sin(std::numbers::pi / 2 * double(i) + std::numbers::pi / 4));
    for (const std::vector<float> &sound :
         {SpeechLike(Rate, 2.0, 0.5), ToneWithClicks(), square, betweenSamples,
          Joined({Silence(Rate, 0.5), Sine(Rate, 0.5, 3000, 0.3)})}) {
        EXPECT_NEAR(TruePeakDbtp(sound, Rate), MeasureLoudness(sound, Rate).truePeakDbtp, 0.01);
    }
    EXPECT_EQ(TruePeakDbtp(Silence(Rate, 1.0), Rate), -std::numeric_limits<double>::infinity());
}

// The meter is libebur128's true peak, taken in blocks of any size, on every
// channel, at rates oversampled four times, twice and not at all.
TEST(Loudness, TruePeakMeterReadsAsLibebur128)
{
    const auto reference = [](const std::vector<float> &interleaved, int channels, int rate) {
        ebur128_state *state = ebur128_init(unsigned(channels), static_cast<unsigned long>(rate),
                                            EBUR128_MODE_TRUE_PEAK);
        ebur128_add_frames_float(state, interleaved.data(), interleaved.size() / size_t(channels));
        double peak = 0;
        for (int channel = 0; channel < channels; ++channel) {
            double channelPeak = 0;
            ebur128_true_peak(state, unsigned(channel), &channelPeak);
            peak = std::max(peak, channelPeak);
        }
        ebur128_destroy(&state);
        return Db(peak);
    };
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 0.2f);
    for (const int rate : {8000, 22050, 44100, 96000, 192000}) {
        std::vector<float> square = Sine(rate, 0.5, 220, 0.9);
        for (float &sample : square)
            sample = sample >= 0 ? 0.9f : -0.9f;
        std::vector<float> white(size_t(rate / 2));
        for (float &sample : white)
            sample = noise(random);
        std::vector<float> betweenSamples = Silence(rate, 0.5);
        for (size_t i = 0; i < betweenSamples.size(); ++i)
            betweenSamples[i] = static_cast<float>(
                0.5 * std::sin(std::numbers::pi / 2 * double(i) + std::numbers::pi / 4));
        // Each ends in silence: libebur128 leaves out what lies between the
        // last samples, the meter does not.
        for (const std::vector<float> &sound :
             {SpeechLike(rate, 1.0, 0.5), square, white, betweenSamples}) {
            const std::vector<float> mono = Joined({sound, Silence(rate, 0.01)});
            std::vector<float> stereo;
            for (size_t i = 0; i < mono.size(); ++i)
                stereo.insert(stereo.end(), {0.5f * mono[i], mono[mono.size() - 1 - i]});
            for (const auto &[samples, channels] : {std::pair{mono, 1}, std::pair{stereo, 2}}) {
                const double expected = reference(samples, channels, rate);
                for (const qint64 block : {qint64{1000}, qint64{4097}, qint64(samples.size())}) {
                    TruePeakMeter meter(channels, rate);
                    const qint64 frames = qint64(samples.size()) / channels;
                    for (qint64 done = 0; done < frames; done += block)
                        meter.add(samples.data() + done * channels, std::min(block, frames - done));
                    EXPECT_NEAR(meter.peakDbtp(), expected, 0.001)
                        << rate << " Hz, " << channels << " channels, blocks of " << block;
                }
            }
        }
    }
    EXPECT_EQ(TruePeakMeter(1, 44100).peakDbtp(), -std::numeric_limits<double>::infinity());

    // What lies between the samples is what the meter takes the peak of, and
    // a sound that ends at full swing has its last peak found.
    std::vector<float> ending = Silence(44100, 0.1);
    for (size_t i = 0; i < ending.size(); ++i)
        ending[i] = static_cast<float>(
            0.9 * double(i + 1) / double(ending.size())
            * std::sin(std::numbers::pi / 2 * double(i) + std::numbers::pi / 4));
    TruePeakMeter meter(1, 44100);
    meter.add(ending.data(), qint64(ending.size()));
    float largest = Largest(ending);
    std::vector<std::vector<float>> phases;
    meter.between(ending, 0, qint64(ending.size()), phases);
    for (size_t p = 1; p < phases.size(); ++p)
        for (const float value : phases[p])
            largest = std::max(largest, std::abs(value));
    EXPECT_NEAR(meter.peak(), double(largest), 1e-6);
    EXPECT_GT(meter.peakDbtp(), reference(ending, 1, 44100));
}

TEST(Loudness, SilenceAndWhatIsNoSoundAreNotMeasured)
{
    for (const Loudness &loudness :
         {MeasureLoudness(Silence(44100, 2.0), 44100), MeasureLoudness(std::vector<float>{}, 44100),
          MeasureLoudness(Pcm{}), MeasureLoudness(QByteArray("Turn left in 300 metres.\n")),
          MeasureLoudness(QByteArray())}) {
        EXPECT_FALSE(loudness.measured());
        EXPECT_EQ(loudness.truePeakDbtp, -std::numeric_limits<double>::infinity());
    }
}

TEST(Loudness, MedianOfTheSoundsMeasured)
{
    const auto at = [](double lufs) {
        Loudness loudness;
        loudness.integratedLufs = lufs;
        return loudness;
    };
    EXPECT_DOUBLE_EQ(MedianLoudness({at(-20), Loudness{}, at(-10), at(-14)}), -14);
    EXPECT_DOUBLE_EQ(MedianLoudness({at(-20), at(-10), at(-14), at(-30)}), -17);
    EXPECT_DOUBLE_EQ(MedianLoudness({Loudness{}, Loudness{}}), DefaultTargetLufs);
    EXPECT_DOUBLE_EQ(MedianLoudness({}), DefaultTargetLufs);
}

// ---------------------------------------------------------------- trim

struct TrimCase {
    std::string name;
    std::function<std::vector<float>()> sound; // at 44100 Hz
    double soundFrom = 0; // seconds: where the sound itself starts and ends
    double soundTo = 0; // 0 and 0: all silence, nothing kept
};

void PrintTo(const TrimCase &row, std::ostream *out)
{
    *out << row.name;
}

class Trim : public testing::TestWithParam<TrimCase> { };

// The range keeps the sound with a short margin (at most 30 ms before it and
// 100 ms after it) and no more.
TEST_P(Trim, KeepsTheSoundWithAShortMargin)
{
    const TrimCase &row = GetParam();
    std::vector<float> sound = row.sound();
    const TrimRange range = FindSoundRange(sound, Rate);
    const auto seconds = [](qint64 frame) { return double(frame) / Rate; };
    if (row.soundTo == 0) {
        EXPECT_EQ(range.begin, range.end);
        return;
    }
    EXPECT_LE(seconds(range.begin), row.soundFrom);
    EXPECT_GE(seconds(range.begin), row.soundFrom - 0.030);
    EXPECT_GE(seconds(range.end), row.soundTo);
    EXPECT_LE(seconds(range.end), row.soundTo + 0.100);

    const std::vector<float> whole = sound;
    TrimSilence(sound, Rate);
    ASSERT_EQ(qint64(sound.size()), range.end - range.begin);
    // Past the fades at the cuts, the samples are the sound's own.
    for (size_t i = 1000; i + 1000 < sound.size(); i += 997)
        ASSERT_EQ(sound[i], whole[size_t(range.begin) + i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Shaping, Trim,
    testing::Values(
        TrimCase{
            "silence_around_a_burst",
            [] {
                return Joined({Silence(Rate, 1.0), SpeechLike(Rate, 1.0, 0.5), Silence(Rate, 0.7)});
            },
            1.0, 1.95},
        TrimCase{"no_silence_keeps_all", [] { return Sine(Rate, 1.0, 440, 0.5); }, 0.0, 1.0},
        // A full-scale square wave (0 dBFS RMS) puts a threshold only
        // relative to it at -40 dBFS; the cap keeps the quiet tone after it
        // (-43 dBFS RMS).
        TrimCase{"quiet_tone_after_a_full_scale_one_is_kept",
                 [] {
                     std::vector<float> loud = Sine(Rate, 0.5, 441, 1.0);
                     for (float &sample : loud)
                         sample = sample >= 0 ? 1.0f : -1.0f;
                     return Joined({Silence(Rate, 0.5), loud, Sine(Rate, 1.0, 300, Gain(-40)),
                                    Silence(Rate, 0.5)});
                 },
                 0.5, 2.0},
        TrimCase{"quiet_sound_in_noise_far_below_it",
                 [] {
                     std::vector<float> sound
                         = Joined({Silence(Rate, 0.4), SpeechLike(Rate, 0.5, Gain(-30)),
                                   Silence(Rate, 0.4)});
                     std::mt19937 random(3);
                     std::normal_distribution<float> hiss(0.0f, float(Gain(-80)));
                     for (float &sample : sound)
                         sample += hiss(random);
                     return sound;
                 },
                 0.4, 0.85},
        TrimCase{"all_silence", [] { return Silence(Rate, 2.0); }, 0, 0},
        TrimCase{"dither_only_is_silence",
                 [] {
                     std::vector<float> sound = Silence(Rate, 1.0);
                     for (size_t i = 0; i < sound.size(); i += 3)
                         sound[i] = i % 2 == 0 ? 1.0f / 32768 : -1.0f / 32768;
                     return sound;
                 },
                 0, 0}),
    RowName());

// ---------------------------------------------------------------- level

struct LevelCase {
    std::string name;
    std::function<std::vector<float>()> sound; // at 44100 Hz
    double targetLufs = DefaultTargetLufs;
};

void PrintTo(const LevelCase &row, std::ostream *out)
{
    *out << row.name;
}

class Level : public testing::TestWithParam<LevelCase> { };

// The chain's levelling step: measured once, set to the target, its true
// peak held at the chain's ceiling. Gives what the leveller says it wrote.
Loudness LevelAsTheChain(std::vector<float> &sound, int rate, double targetLufs,
                         std::stop_token stop = {})
{
    detail::Leveller leveller(sound, rate, stop);
    return leveller.level(targetLufs, MaxTruePeakDbtp, sound, stop);
}

// At the target within 1 LU, its true peak at most -1 dBTP (before and after
// encoding), and no sample outside -1..1.
TEST_P(Level, ReachesTheTargetBelowTheCeiling)
{
    const LevelCase &row = GetParam();
    std::vector<float> sound = row.sound();
    const Loudness told = LevelAsTheChain(sound, Rate, row.targetLufs);
    const Loudness after = MeasureLoudness(sound, Rate);
    EXPECT_NEAR(after.integratedLufs, row.targetLufs, 1.0);
    EXPECT_LE(after.truePeakDbtp, MaxTruePeakDbtp);
    EXPECT_LE(Largest(sound), 1.0f);
    // What the leveller tells of its result is what a measure finds.
    EXPECT_NEAR(told.integratedLufs, after.integratedLufs, 0.1);

    const Take take = ShapeTake(Mono(Rate, row.sound()), row.targetLufs);
    ASSERT_TRUE(take.ok()) << take.error.toStdString();
    const Loudness encoded = MeasureLoudness(take.ogg);
    EXPECT_NEAR(encoded.integratedLufs, row.targetLufs, 1.0);
    EXPECT_LE(encoded.truePeakDbtp, MaxTruePeakDbtp);
    // The take's loudness as the chain tells it, without decoding it again.
    EXPECT_NEAR(take.loudness.integratedLufs, encoded.integratedLufs, 0.1);
    EXPECT_LE(take.loudness.truePeakDbtp, MaxTruePeakDbtp);
}

INSTANTIATE_TEST_SUITE_P(
    Shaping, Level,
    testing::Values(LevelCase{"quiet_speech_raised",
                              [] { return AtLoudness(SpeechLike(Rate, 2.0, 0.5), Rate, -35); }},
                    LevelCase{"hot_speech_lowered",
                              [] { return AtLoudness(SpeechLike(Rate, 2.0, 0.5), Rate, -8); }},
                    LevelCase{"full_scale_square_lowered",
                              [] {
                                  std::vector<float> sound = Sine(Rate, 2.0, 220, 1.0);
                                  for (float &sample : sound)
                                      sample = sample >= 0 ? 1.0f : -1.0f;
                                  return sound;
                              }},
                    LevelCase{"clicks_limited", ToneWithClicks},
                    // Its true peak stands 11 dB above its loudness: at -11 LUFS the
                    // limiter takes about 1.5 dB off the top of each syllable.
                    LevelCase{"loud_target_limits_the_speech",
                              [] { return AtLoudness(SpeechLike(Rate, 2.0, 0.5), Rate, -20); },
                              -11.0},
                    LevelCase{"louder_target_limits_the_speech_more",
                              [] { return AtLoudness(SpeechLike(Rate, 2.0, 0.5), Rate, -20); },
                              -10.0}),
    RowName());

TEST(Shaping, SilenceIsLeftAsItIs)
{
    std::vector<float> sound = Silence(Rate, 1.0);
    sound[100] = 1e-6f;
    const std::vector<float> before = sound;
    LevelAsTheChain(sound, Rate, DefaultTargetLufs);
    EXPECT_EQ(sound, before);
}

// A level that is already below the ceiling is kept: the gain is the whole
// change, the shape of the sound is not touched.
TEST(Shaping, LevelIsAGainWhereNoPeakStandsOut)
{
    const std::vector<float> source = AtLoudness(SpeechLike(Rate, 2.0, 0.5), Rate, -30);
    std::vector<float> sound = source;
    LevelAsTheChain(sound, Rate, -20);
    const double gain = Gain(-20 - MeasureLoudness(source, Rate).integratedLufs);
    for (size_t i = 0; i < sound.size(); i += 101)
        ASSERT_NEAR(sound[i], source[i] * gain, 1e-6) << i;
}

// A beep shorter than the 0.4 s a gated measure needs is levelled by the
// loudness of the beep repeated: repeated, it measures at the target.
TEST(Shaping, ShortBeepIsLevelledAsIfRepeated)
{
    std::vector<float> beep = Sine(Rate, 0.25, 1000, 0.02);
    ASSERT_FALSE(MeasureLoudness(beep, Rate).measured());
    LevelAsTheChain(beep, Rate, DefaultTargetLufs);
    std::vector<float> repeated;
    for (int i = 0; i < 8; ++i)
        repeated.insert(repeated.end(), beep.begin(), beep.end());
    const Loudness loudness = MeasureLoudness(repeated, Rate);
    EXPECT_NEAR(loudness.integratedLufs, DefaultTargetLufs, 0.5);
    EXPECT_LE(loudness.truePeakDbtp, MaxTruePeakDbtp);
}

// ---------------------------------------------------------------- takes

TEST(Take, IsTrimmedLevelledMonoVorbis)
{
    // Stereo: the voice on the left, a little less of it on the right.
    const std::vector<float> voice
        = Joined({Silence(Rate, 0.8), AtLoudness(SpeechLike(Rate, 1.5, 0.5), Rate, -30),
                  Silence(Rate, 0.6)});
    Pcm pcm;
    pcm.sampleRate = Rate;
    pcm.channels = 2;
    for (const float sample : voice)
        pcm.samples.insert(pcm.samples.end(), {sample, 0.5f * sample});

    const Take take = ShapeTake(pcm, DefaultTargetLufs);
    ASSERT_TRUE(take.ok()) << take.error.toStdString();
    EXPECT_NEAR(take.secondsBefore, 2.9, 1e-6);
    EXPECT_GT(take.secondsAfter, 1.45);
    EXPECT_LT(take.secondsAfter, 1.5 + 0.1);
    EXPECT_EQ(take.sampleRate, Rate);

    const SoundProbe probe = ProbeSound(take.ogg, NoSizeLimit);
    EXPECT_EQ(probe.verdict, Verdict::Ready) << probe.reason.toStdString();
    EXPECT_EQ(probe.codec, QStringLiteral("Vorbis"));
    const Pcm decoded = Decoded(take.ogg);
    EXPECT_EQ(decoded.channels, 1);
    EXPECT_EQ(decoded.sampleRate, Rate);
    EXPECT_NEAR(decoded.seconds(), take.secondsAfter, 1e-3);
    const Loudness measured = MeasureLoudness(decoded);
    EXPECT_NEAR(measured.integratedLufs, take.loudness.integratedLufs, 0.1);
    EXPECT_NEAR(measured.integratedLufs, DefaultTargetLufs, 1.0);
    EXPECT_LE(measured.truePeakDbtp, MaxTruePeakDbtp);
}

TEST(Take, SilenceOrNothingIsRefused)
{
    for (const Pcm &pcm : {Mono(Rate, Silence(Rate, 2.0)), Pcm{}}) {
        const Take take = ShapeTake(pcm, DefaultTargetLufs);
        EXPECT_FALSE(take.ok());
        EXPECT_TRUE(take.ogg.isEmpty());
    }
    EXPECT_EQ(ShapeTake(Mono(Rate, Silence(Rate, 2.0)), DefaultTargetLufs).error,
              QStringLiteral("the take is silence: nothing was heard"));
}

// ---------------------------------------------------------------- recordings

// The high-pass step answers as a 2nd-order Butterworth at 80 Hz does,
// |H|² = 1 / (1 + (fc/f)^4): the hum of the mains well down, a voice's
// fundamental and all above it kept.
struct HighPassCase {
    std::string name;
    double frequency;
};

class HighPassResponse : public testing::TestWithParam<HighPassCase> { };

TEST_P(HighPassResponse, IsButterworthsAtEightyHertz)
{
    const HighPassCase &row = GetParam();
    constexpr int At = 48000;
    std::vector<float> tone = Sine(At, 2.0, row.frequency, 0.5);
    detail::HighPass(tone, At, detail::RecordingHighPassHz);
    // The second half, once the filter has settled.
    const std::vector<float> settled(tone.begin() + static_cast<std::ptrdiff_t>(tone.size() / 2),
                                     tone.end());
    double power = 0;
    for (const float sample : settled)
        power += double(sample) * sample;
    const double gainDb = 10 * std::log10(power / double(settled.size()) / (0.5 * 0.5 / 2));
    const double ratio = detail::RecordingHighPassHz / row.frequency;
    EXPECT_NEAR(gainDb, -10 * std::log10(1 + std::pow(ratio, 4)), 0.2);
}

INSTANTIATE_TEST_SUITE_P(Recording, HighPassResponse,
                         testing::Values(HighPassCase{"rumble_at_20_Hz_down_24_dB", 20},
                                         HighPassCase{"mains_hum_at_50_Hz_down_9_dB", 50},
                                         HighPassCase{"cutoff_at_80_Hz_down_3_dB", 80},
                                         HighPassCase{"low_voice_at_150_Hz_nearly_whole", 150},
                                         HighPassCase{"voice_at_1_kHz_whole", 1000}),
                         RowName());

TEST(Recording, NoiseReductionLeavesEverySampleInItsPlace)
{
    // A burst of a tone in noise: cleaned, it begins where it began.
    constexpr int At = 44100;
    std::vector<float> sound
        = Joined({Silence(At, 1.0), Sine(At, 0.5, 700, 0.5), Silence(At, 1.0)});
    std::mt19937 random(5);
    std::normal_distribution<float> noise(0.0f, 0.003f);
    for (float &sample : sound)
        sample += noise(random);
    std::vector<float> cleaned = sound;
    ASSERT_TRUE(detail::ReduceNoise(cleaned, At));
    ASSERT_EQ(cleaned.size(), sound.size());
    // The lag at which the two match best.
    const auto correlation = [&](int lag) {
        double sum = 0;
        for (size_t i = At; i < size_t(1.5 * At); ++i)
            sum += double(sound[i]) * cleaned[size_t(qint64(i) + lag)];
        return sum;
    };
    int best = -2000;
    for (int lag = -2000; lag <= 2000; ++lag)
        best = correlation(lag) > correlation(best) ? lag : best;
    EXPECT_EQ(best, 0);
    // The tone itself keeps its level within half a decibel.
    double before = 0;
    double after = 0;
    for (size_t i = size_t(1.1 * At); i < size_t(1.4 * At); ++i) {
        before += double(sound[i]) * sound[i];
        after += double(cleaned[i]) * cleaned[i];
    }
    EXPECT_NEAR(10 * std::log10(after / before), 0.0, 0.5);
}

// Words said beside a fan, taken as the studio takes a recording: the noise
// between the words falls by at least 10 dB against the chain without the
// high-pass and noise reduction, the words keep their level, and the take
// still meets every target.
struct CleaningCase {
    std::string name;
    int rate;
};

class Cleaning : public testing::TestWithParam<CleaningCase> { };

TEST_P(Cleaning, LowersTheFloorBetweenWords)
{
    const CleaningCase &row = GetParam();
    const NoisySpeech said = SpeechBesideAFan(row.rate);
    // Through a file, as a recording made elsewhere is taken.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fan.wav"));
    WriteSamples(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, row.rate, 1, said.samples);
    const DecodeResult recorded = DecodeSound(path);
    ASSERT_TRUE(recorded.ok()) << recorded.error.toStdString();

    const auto made = [&](const TakeShaping &shaping) {
        const Take take = ShapeTake(recorded.pcm, DefaultTargetLufs, shaping);
        EXPECT_TRUE(take.ok()) << take.error.toStdString();
        return Decoded(take.ogg);
    };
    const Pcm asItWas = made({});
    const Pcm highPassed = made({true, false});
    const Pcm cleaned = made({true, true});
    const SpeechAndFloor before = MeasureSpeechAndFloor(asItWas.samples, row.rate, said);
    const SpeechAndFloor filtered = MeasureSpeechAndFloor(highPassed.samples, row.rate, said);
    const SpeechAndFloor after = MeasureSpeechAndFloor(cleaned.samples, row.rate, said);
    std::printf("%s: floor between words %.1f dBFS as it was, %.1f high-passed, %.1f with "
                "noise reduction; words %.1f / %.1f / %.1f dBFS\n",
                row.name.c_str(), before.floorDbfs, filtered.floorDbfs, after.floorDbfs,
                before.wordsDbfs, filtered.wordsDbfs, after.wordsDbfs);

    EXPECT_LE(after.floorDbfs, before.floorDbfs - 10);
    // The noise reduction's own share, beyond the filter's.
    EXPECT_LE(after.floorDbfs, filtered.floorDbfs - 6);
    EXPECT_NEAR(after.wordsDbfs, before.wordsDbfs, 1.5);
    const Loudness loudness = MeasureLoudness(cleaned);
    EXPECT_NEAR(loudness.integratedLufs, DefaultTargetLufs, 1.0);
    EXPECT_LE(loudness.truePeakDbtp, MaxTruePeakDbtp);
    // The first word begins within 30 ms of the start.
    EXPECT_LE(double(Heard(cleaned.samples).first) / row.rate, 0.030);
}

INSTANTIATE_TEST_SUITE_P(Recording, Cleaning,
                         testing::Values(CleaningCase{"at_48_kHz", 48000},
                                         CleaningCase{"at_44_1_kHz", 44100},
                                         CleaningCase{"at_16_kHz", 16000}),
                         RowName());

// No take starts or ends with a click: whatever its first and last samples
// were, the take fades in and out over a few milliseconds.
struct EndsCase {
    std::string name;
    std::function<std::vector<float>()> sound;
    TakeShaping shaping;
};

class TakeEnds : public testing::TestWithParam<EndsCase> { };

TEST_P(TakeEnds, StartAndEndNearSilence)
{
    const EndsCase &row = GetParam();
    const Take take = ShapeTake(Mono(Rate, row.sound()), DefaultTargetLufs, row.shaping);
    ASSERT_TRUE(take.ok()) << take.error.toStdString();
    const Pcm decoded = Decoded(take.ogg);
    ASSERT_GT(decoded.samples.size(), size_t(Rate / 10));
    const float peak = Largest(decoded.samples);
    // Near zero: within what the Vorbis encoder leaves of a fade to silence
    // (below -34 dBFS; an end cut without a fade stands near -20).
    EXPECT_LE(std::abs(decoded.samples.front()), 0.02f);
    EXPECT_LE(std::abs(decoded.samples.back()), 0.02f);
    // No step within the first and last millisecond either.
    const auto edge = static_cast<std::ptrdiff_t>(Rate / 1000);
    EXPECT_LE(Largest({decoded.samples.begin(), decoded.samples.begin() + edge}), 0.3f * peak);
    EXPECT_LE(Largest({decoded.samples.end() - edge, decoded.samples.end()}), 0.3f * peak);
}

// A tone at its crest on its first sample and near one on its last.
std::vector<float> CrestToCrest()
{
    std::vector<float> tone = Silence(Rate, 1.0);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i]
            = static_cast<float>(0.5 * std::cos(2 * std::numbers::pi * 220.5 * double(i) / Rate));
    return tone;
}

// Speech cut off in the middle of a syllable at both ends.
std::vector<float> CutMidSyllable()
{
    const std::vector<float> speech = SpeechLike(Rate, 1.6, 0.5);
    return {speech.begin() + Rate / 10, speech.begin() + Rate * 3 / 2 - Rate / 10};
}

// Words beside a fan, the recording begun and ended in the middle of a word.
std::vector<float> FanCutMidWord()
{
    const NoisySpeech said = SpeechBesideAFan(Rate);
    const auto at = [&](double seconds) {
        return said.samples.begin() + static_cast<std::ptrdiff_t>(seconds * Rate);
    };
    return {at(said.words.front().first + 0.2), at(said.words.back().first + 0.2)};
}

INSTANTIATE_TEST_SUITE_P(
    Takes, TakeEnds,
    testing::Values(EndsCase{"spoken_tone_from_crest_to_crest", CrestToCrest, {}},
                    EndsCase{"spoken_words_cut_mid_syllable", CutMidSyllable, {}},
                    EndsCase{"recording_cut_mid_syllable", CutMidSyllable, {true, true}},
                    EndsCase{"recording_beside_a_fan_cut_mid_word", FanCutMidWord, {true, true}},
                    EndsCase{"recording_beside_a_fan_kept_noisy", FanCutMidWord, {true, false}}),
    RowName());

// ---------------------------------------------------------------- convert

// A sound file for the conversion chain, written once per run.
QString Written(const QString &name, int channels, const std::function<std::vector<float>()> &mono)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (!QFileInfo::exists(path)) {
        std::vector<float> samples;
        for (const float sample : mono())
            samples.insert(samples.end(), size_t(channels), sample);
        WriteSamples(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, Rate, channels, samples);
    }
    return path;
}

// A sound file from a recipe, written once per run.
QString Sound(const QString &name, const ToneRecipe &recipe)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (!QFileInfo::exists(path))
        WriteSound(path, recipe);
    return path;
}

QString BurstAfterSilence()
{
    return Written("burst.wav", 1, [] {
        return Joined({Silence(Rate, 1.0), AtLoudness(SpeechLike(Rate, 1.0, 0.5), Rate, -24),
                       Silence(Rate, 0.5)});
    });
}

QString AtLufs(double lufs)
{
    return Written(QStringLiteral("speech%1.wav").arg(lufs), 1,
                   [lufs] { return AtLoudness(SpeechLike(Rate, 2.0, 0.5), Rate, lufs); });
}

// A square wave at full scale on both channels: every sample at -1 or +1.
QString FullScaleStereo()
{
    return Written("full-scale.wav", 2, [] {
        std::vector<float> sound = Sine(Rate, 1.5, 220, 1.0);
        for (float &sample : sound)
            sample = sample >= 0 ? 1.0f : -1.0f;
        return sound;
    });
}

const ConvertOptions KeepLevel{true, std::nullopt};
const ConvertOptions AsItIs{false, std::nullopt};

struct ShapedCase {
    std::string name;
    std::function<QString()> file;
    qint64 maxBytes = SlotSizeLimit;
    ConvertOptions options;
    double seconds = 0; // the result's duration, to 30 ms
    std::optional<double> lufs; // the result's loudness, to 1 LU; nullopt: the source's, to 0.5 LU
    bool trimmed = true; // at most 30 ms before the sound, and less than 100 ms after it
    bool levelChecked = true; // false: a level kept, but the peaks limited
};

void PrintTo(const ShapedCase &row, std::ostream *out)
{
    *out << row.name;
}

class ShapedConversion : public testing::TestWithParam<ShapedCase> { };

// Decoded again: mono, as long as the sound without its silence, at the
// loudness asked, true peak at most -1 dBTP, no sample clipped.
TEST_P(ShapedConversion, IsTrimmedAndLevelled)
{
    const ShapedCase &row = GetParam();
    const Conversion conversion = ConvertToOggVorbis(row.file(), row.maxBytes, row.options);
    ASSERT_TRUE(conversion.ok()) << conversion.error.toStdString();
    if (row.maxBytes != NoSizeLimit) {
        EXPECT_LE(conversion.ogg.size(), row.maxBytes);
    }
    const Pcm result = Decoded(conversion.ogg);
    EXPECT_EQ(result.channels, 1);
    EXPECT_NEAR(result.seconds(), row.seconds, 0.030);
    EXPECT_LT(Largest(result.samples), 0.999f);

    const Loudness loudness = MeasureLoudness(result);
    const DecodeResult source = DecodeSound(row.file());
    ASSERT_TRUE(source.ok());
    const Loudness sourceLoudness = MeasureLoudness(source.pcm);
    if (!sourceLoudness.measured()) {
        EXPECT_FALSE(loudness.measured());
        return;
    }
    EXPECT_LE(loudness.truePeakDbtp, MaxTruePeakDbtp);
    if (!row.levelChecked) {
        EXPECT_LT(loudness.integratedLufs, sourceLoudness.integratedLufs);
    } else if (row.lufs) {
        EXPECT_NEAR(loudness.integratedLufs, *row.lufs, 1.0);
    } else {
        EXPECT_NEAR(loudness.integratedLufs, sourceLoudness.integratedLufs, 0.5);
    }
    if (row.trimmed) {
        const auto [first, end] = Heard(result.samples);
        EXPECT_LE(double(first) / result.sampleRate, 0.030);
        EXPECT_LT(double(result.samples.size() - end) / result.sampleRate, 0.100);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shaping, ShapedConversion,
    testing::Values(
        // The burst lasts 0.95 s: a 20 ms lead and a 50 ms tail are kept.
        ShapedCase{"silence_before_a_burst_for_a_slot",
                   BurstAfterSilence,
                   SlotSizeLimit,
                   {},
                   1.02,
                   DefaultTargetLufs},
        ShapedCase{"silence_before_a_burst_without_limit",
                   BurstAfterSilence,
                   NoSizeLimit,
                   {},
                   1.02,
                   DefaultTargetLufs},
        ShapedCase{"silence_kept_when_not_trimming", BurstAfterSilence, SlotSizeLimit,
                   ConvertOptions{false, DefaultTargetLufs}, 2.5, DefaultTargetLufs, false},
        ShapedCase{"quiet_sound_raised",
                   [] { return AtLufs(-35); },
                   SlotSizeLimit,
                   {},
                   1.97,
                   DefaultTargetLufs},
        ShapedCase{"hot_sound_lowered",
                   [] { return AtLufs(-8); },
                   SlotSizeLimit,
                   {},
                   1.97,
                   DefaultTargetLufs},
        ShapedCase{"hot_sound_lowered_without_limit",
                   [] { return AtLufs(-8); },
                   NoSizeLimit,
                   {},
                   1.97,
                   DefaultTargetLufs},
        ShapedCase{"other_target", [] { return AtLufs(-30); }, SlotSizeLimit,
                   ConvertOptions{true, -20.0}, 1.97, -20.0},
        ShapedCase{"level_kept", [] { return AtLufs(-24); }, SlotSizeLimit, KeepLevel, 1.97,
                   std::nullopt},
        ShapedCase{"level_kept_without_limit", [] { return AtLufs(-24); }, NoSizeLimit, AsItIs, 2.0,
                   std::nullopt, false},
        ShapedCase{"full_scale_stereo_levelled",
                   FullScaleStereo,
                   SlotSizeLimit,
                   {},
                   1.5,
                   DefaultTargetLufs},
        // Keeping its level, its peaks still come down below the ceiling.
        ShapedCase{"full_scale_stereo_kept", FullScaleStereo, SlotSizeLimit, AsItIs, 1.5,
                   std::nullopt, false, false},
        // Squeezed to the lowest quality, whose encoder adds more than a
        // decibel to the peaks: brought down until the result's peaks are
        // below the ceiling, however many encodings that takes.
        ShapedCase{"hot_speech_of_40_s_at_the_lowest_quality",
                   [] {
                       return Written("speech40.wav", 1, [] {
                           return AtLoudness(SpeechLike(Rate, 40.0, 0.5), Rate, -8);
                       });
                   },
                   SlotSizeLimit,
                   {},
                   39.97,
                   std::nullopt,
                   true,
                   false},
        ShapedCase{"all_silence_kept_as_it_is",
                   [] { return Written("silence.wav", 2, [] { return Silence(Rate, 1.5); }); },
                   SlotSizeLimit,
                   {},
                   1.5,
                   std::nullopt,
                   false}),
    RowName());

// ---------------------------------------------------------------- levelling

// libebur128's own figures for a mono sound: the integrated loudness and the
// true peak (of every sample and what lies between them, but the last).
Loudness Reference(const std::vector<float> &mono, int rate)
{
    ebur128_state *state = ebur128_init(1, static_cast<unsigned long>(rate),
                                        EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    ebur128_add_frames_float(state, mono.data(), mono.size());
    Loudness loudness;
    ebur128_loudness_global(state, &loudness.integratedLufs);
    double peak = 0;
    ebur128_true_peak(state, 0, &peak);
    loudness.truePeakDbtp = Db(peak);
    ebur128_destroy(&state);
    return loudness;
}

// The one measure reads as libebur128 does, at every rate; and what the
// levelling says it left (worked out from that measure, never measured
// again) is what libebur128 measures on the levelled sound, limited or not.
TEST(Levelling, OneMeasureReadsAsLibebur128AndForetellsTheResult)
{
    for (const int rate : {8000, 11025, 22050, 44100, 48000}) {
        for (const double sourceLufs : {-30.0, -16.0, -6.0}) {
            const std::vector<float> source
                = AtLoudness(SpeechLike(rate, 6.0, 0.5), rate, sourceLufs);
            detail::Leveller leveller(source, rate);
            ASSERT_TRUE(leveller.measured());
            EXPECT_NEAR(leveller.loudnessLufs(), Reference(source, rate).integratedLufs, 0.01)
                << rate << " Hz";
            for (const double ceiling : {-1.5, -3.2}) {
                std::vector<float> levelled;
                const Loudness said = leveller.level(-16, ceiling, levelled);
                const Loudness measured = Reference(levelled, rate);
                EXPECT_NEAR(said.integratedLufs, measured.integratedLufs, 0.1)
                    << rate << " Hz, from " << sourceLufs << " LUFS, ceiling " << ceiling;
                EXPECT_NEAR(measured.integratedLufs, -16, 0.25);
                EXPECT_LE(measured.truePeakDbtp, ceiling + 0.01);
                EXPECT_NEAR(said.truePeakDbtp, MeasureLoudness(levelled, rate).truePeakDbtp, 0.01);
            }
        }
    }
}

// A stretch whose ceiling is lowered is held lower, and the loudness it
// loses is given back: the sound stays at its target (a loud one, so that
// the limiter holds many stretches at the ceiling).
TEST(Levelling, LoweredStretchIsHeldLowerAtTheSameLoudness)
{
    const std::vector<float> source = AtLoudness(SpeechLike(Rate, 6.0, 0.5), Rate, -20);
    detail::Leveller leveller(source, Rate);
    std::vector<float> levelled;
    leveller.level(-11, -1.5, levelled);
    const std::vector<detail::LoudStretch> loud = leveller.stretchesAbove(-2.0);
    ASSERT_GE(loud.size(), 3u);
    const detail::LoudStretch chosen = loud[loud.size() / 2];
    leveller.lowerCeiling(chosen.frames, 2.0);
    leveller.level(-11, -1.5, levelled);
    const std::vector<float> stretch(levelled.begin() + chosen.frames.begin,
                                     levelled.begin() + chosen.frames.end);
    EXPECT_LE(Db(Largest(stretch)), -3.5 + 0.01);
    EXPECT_NEAR(Reference(levelled, Rate).integratedLufs, -11, 0.25);
    EXPECT_GT(leveller.stretchesAbove(-2.0).size(), 1u);
}

// Decoding only the packets around some frames gives exactly what a whole
// decoding gives there: at the start, in the middle, across the end, and
// at a rate whose blocks are short.
TEST(EncodedPeaks, PacketsAroundFramesDecodeAsTheWholeStream)
{
    for (const int rate : {8000, 44100}) {
        const Pcm sound = Mono(rate, AtLoudness(SpeechLike(rate, 3.0, 0.5), rate, -16));
        const detail::Encoding encoding = detail::EncodeVorbis(sound, 0.0, NoSizeLimit);
        ASSERT_TRUE(encoding.error.isEmpty());
        const Pcm whole = Decoded(encoding.ogg);
        const auto n = qint64(whole.samples.size());
        for (const detail::FrameRange frames :
             {detail::FrameRange{0, 300}, detail::FrameRange{n / 3, n / 3 + 5000},
              detail::FrameRange{n / 2 + 17, n / 2 + 18}, detail::FrameRange{n - 700, n}}) {
            const std::optional<std::vector<float>> part
                = detail::DecodeFrames(encoding.ogg, frames);
            ASSERT_TRUE(part.has_value()) << rate << " Hz, from " << frames.begin;
            const std::vector<float> expected(whole.samples.begin() + frames.begin,
                                              whole.samples.begin() + frames.end);
            EXPECT_EQ(*part, expected) << rate << " Hz, from " << frames.begin;
        }
        // The peaks it finds there are those of the whole decoding.
        const std::vector<detail::FrameRange> ranges{
            {1000, 4000}, {3000, 9000}, {n - rate / 2, n + 100}};
        const std::optional<std::vector<double>> peaks = detail::EncodedPeaks(encoding.ogg, ranges);
        ASSERT_TRUE(peaks.has_value());
        for (size_t i = 0; i < ranges.size(); ++i) {
            const qint64 end = std::min(ranges[i].end, n);
            std::vector<std::vector<float>> phases;
            const TruePeakMeter meter(1, rate);
            meter.between(whole.samples, ranges[i].begin, end, phases);
            float peak = 0;
            for (qint64 k = ranges[i].begin; k < end; ++k)
                peak = std::max(peak, std::abs(whole.samples[size_t(k)]));
            for (size_t p = 1; p < phases.size(); ++p)
                peak = std::max(peak, Largest(phases[p]));
            EXPECT_NEAR((*peaks)[i], Db(peak), 1e-4) << rate << " Hz, range " << i;
        }
        // Another sound at the same settings has the same headers, and the
        // decoder's set-up made for the first serves it: it still decodes
        // exactly as a whole decoding does.
        const Pcm other = Mono(rate, AtLoudness(SpeechLike(rate, 2.0, 0.3), rate, -20));
        const detail::Encoding otherEncoding = detail::EncodeVorbis(other, 0.0, NoSizeLimit);
        ASSERT_TRUE(otherEncoding.error.isEmpty());
        const Pcm otherWhole = Decoded(otherEncoding.ogg);
        const auto m = qint64(otherWhole.samples.size());
        const std::optional<std::vector<float>> otherPart
            = detail::DecodeFrames(otherEncoding.ogg, {m / 4, m - 100});
        ASSERT_TRUE(otherPart.has_value()) << rate << " Hz";
        EXPECT_EQ(*otherPart,
                  std::vector<float>(otherWhole.samples.begin() + m / 4,
                                     otherWhole.samples.begin() + (m - 100)))
            << rate << " Hz";
        // Measured apart, each range has the same peak as measured together
        // with the ranges whose packets it shares.
        for (size_t i = 0; i < ranges.size(); ++i)
            EXPECT_EQ(detail::EncodedPeaks(encoding.ogg, {ranges[i]}),
                      std::vector<double>{(*peaks)[i]})
                << rate << " Hz, range " << i;
    }
    EXPECT_FALSE(detail::EncodedPeaks(QByteArray("not a stream"), {{0, 10}}).has_value());
}

struct OnTargetCase {
    std::string name;
    int rate = Rate;
    double seconds = 20;
    double sourceLufs = -8; // loud: the limiter has work to do
    int level = 0; // the quality level the budget is set for: quality (level - 1) / 10
    int sourceRate = 0; // when not 0: made at this rate, and resampled on its way
    int voice = -1; // when not -1: testkit's speech in this voice instead of a buzz
    // A slot's budget instead, which the sound's length alone says it fits
    // at the row's rate and level.
    bool slot = false;
    int encodings = 0; // when not 0: the encodings it takes, each of the whole sound
};

void PrintTo(const OnTargetCase &row, std::ostream *out)
{
    *out << row.name;
}

class OnTarget : public testing::TestWithParam<OnTargetCase> { };

// Whatever quality and rate the sound fits at, the decoded result lands
// within 1 LU of its target and its true peak at or below -1 dBTP, both as
// libebur128 measures them. The budget is set between what the levelled
// sound takes at the row's quality and at the next, so the fit picks it;
// or it is a slot's, and the sound's length alone says where it fits: a
// sound with room below its peaks is then encoded once, at that setting.
TEST_P(OnTarget, LandsWithin1LuAndBelowTheCeiling)
{
    const OnTargetCase &row = GetParam();
    const int sourceRate = row.sourceRate != 0 ? row.sourceRate : row.rate;
    const std::vector<float> source
        = AtLoudness(row.voice >= 0 ? testkit::SpeechLike(row.voice, row.seconds, sourceRate, 1)
                                    : SpeechLike(sourceRate, row.seconds, 0.5),
                     sourceRate, row.sourceLufs);
    qint64 budget = SlotSizeLimit;
    if (!row.slot) {
        std::vector<float> levelled = source;
        LevelAsTheChain(levelled, sourceRate, DefaultTargetLufs);
        const Pcm atRate = detail::Resample(Mono(sourceRate, levelled), row.rate);
        const auto bytesAt = [&](int level) {
            return detail::EncodeVorbis(atRate, (level - 1) * QualityStep, NoSizeLimit).bytes;
        };
        const qint64 at = bytesAt(row.level);
        budget = row.level + 1 < 12 ? (at + bytesAt(row.level + 1)) / 2 : at * 3 / 2;
    }
    // The headers of the lowest setting are measured once in a run, by an encoding.
    ConvertToOggVorbis(Mono(Rate, SpeechLike(Rate, 1.0, 0.5)), SlotSizeLimit);
    const detail::EncoderWork before = detail::EncoderWorkOnThisThread();
    const Conversion conversion = ConvertToOggVorbis(Mono(sourceRate, source), budget);
    const detail::EncoderWork after = detail::EncoderWorkOnThisThread();
    ASSERT_TRUE(conversion.ok()) << conversion.error.toStdString();
    EXPECT_EQ(conversion.sampleRate, row.rate);
    EXPECT_NEAR(conversion.quality, (row.level - 1) * QualityStep,
                row.slot ? 1e-9 : QualityStep + 0.01);
    if (row.encodings != 0) {
        EXPECT_EQ(after.encodings - before.encodings, row.encodings);
        EXPECT_EQ(after.frames - before.frames,
                  row.encodings * std::llround(conversion.secondsAfter * conversion.sampleRate));
    }
    const Pcm result = Decoded(conversion.ogg);
    ASSERT_EQ(result.channels, 1);
    const Loudness measured = Reference(result.samples, result.sampleRate);
    EXPECT_NEAR(measured.integratedLufs, DefaultTargetLufs, 1.0);
    EXPECT_LE(measured.truePeakDbtp, MaxTruePeakDbtp);
    EXPECT_LE(MeasureLoudness(result).truePeakDbtp, MaxTruePeakDbtp);
}

INSTANTIATE_TEST_SUITE_P(
    EveryQuality, OnTarget,
    testing::Values(
        OnTargetCase{"loud_20_s_at_quality_0", Rate, 20, -8, 1},
        OnTargetCase{"loud_20_s_at_quality_minus_1", Rate, 20, -8, 0},
        OnTargetCase{"quiet_20_s_at_quality_0", Rate, 20, -30, 1},
        OnTargetCase{"quality_1", Rate, 8, -8, 2}, OnTargetCase{"quality_2", Rate, 8, -8, 3},
        OnTargetCase{"quality_3", Rate, 8, -8, 4}, OnTargetCase{"quality_4", Rate, 8, -8, 5},
        OnTargetCase{"quality_5", Rate, 8, -8, 6}, OnTargetCase{"quality_6", Rate, 8, -8, 7},
        OnTargetCase{"quality_7", Rate, 8, -8, 8}, OnTargetCase{"quality_8", Rate, 8, -8, 9},
        OnTargetCase{"quality_9", Rate, 8, -8, 10}, OnTargetCase{"quality_10", Rate, 8, -8, 11},
        OnTargetCase{"48_kHz_at_quality_0", 48000, 8, -8, 1},
        OnTargetCase{"32_kHz_at_quality_minus_1", 32000, 8, -8, 0},
        OnTargetCase{"22_kHz_at_quality_minus_1", 22050, 20, -8, 0},
        OnTargetCase{"22_kHz_at_quality_5", 22050, 8, -8, 6},
        OnTargetCase{"16_kHz_at_quality_minus_1", 16000, 8, -8, 0},
        OnTargetCase{"11_kHz_at_quality_0", 11025, 8, -8, 1},
        OnTargetCase{"8_kHz_at_quality_minus_1", 8000, 8, -8, 0},
        OnTargetCase{"8_kHz_at_quality_10", 8000, 8, -8, 11},
        OnTargetCase{"40_s_of_speech_from_44_kHz_squeezed_to_22_kHz_at_quality_minus_1_once", 22050,
                     40, -16, 0, 44100, 40, true, 1},
        // Its loudness on its peaks: held no lower than keeps it on target.
        OnTargetCase{"40_s_of_a_low_voice_from_44_kHz_squeezed_to_22_kHz_at_quality_minus_1", 22050,
                     40, -16, 0, 44100, 0, true}),
    RowName());

// The options reach every conversion of a batch.
TEST(ShapedConversion, ConvertAllPassesTheOptionsOn)
{
    const QStringList paths = {BurstAfterSilence(), AtLufs(-24)};
    for (const ConvertOptions &options : {ConvertOptions{}, AsItIs}) {
        const std::vector<Conversion> all = ConvertAll(NamedSources(paths), SlotSizeLimit, options);
        ASSERT_EQ(all.size(), 2u);
        // The same samples (each stream has a serial number of its own).
        for (qsizetype i = 0; i < paths.size(); ++i)
            EXPECT_EQ(Decoded(all[size_t(i)].ogg).samples,
                      Decoded(ConvertToOggVorbis(paths[i], SlotSizeLimit, options).ogg).samples)
                << i;
    }
    EXPECT_NE(Decoded(ConvertAll(NamedSources(paths), SlotSizeLimit)[0].ogg).frames(),
              Decoded(ConvertAll(NamedSources(paths), SlotSizeLimit, AsItIs)[0].ogg).frames());
}

// An MP3 made from a WAV converts to the WAV's own timing: the encoder's
// delay and padding (in the stream's Info tag) are not heard.
TEST(ShapedConversion, Mp3StartsAndEndsAsItsWav)
{
    static QTemporaryDir folder;
    const std::vector<float> sound
        = Joined({Silence(Rate, 0.3), SpeechLike(Rate, 1.2, 0.5), Silence(Rate, 0.2)});
    const QString wav = folder.filePath("known.wav");
    const QString mp3 = folder.filePath("known.mp3");
    WriteSamples(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, Rate, 1, sound);
    WriteSamples(mp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, Rate, 1, sound);
    const Pcm fromWav = Decoded(ConvertToOggVorbis(wav, NoSizeLimit, AsItIs).ogg);
    const Pcm fromMp3 = Decoded(ConvertToOggVorbis(mp3, NoSizeLimit, AsItIs).ogg);
    ASSERT_EQ(fromMp3.sampleRate, fromWav.sampleRate);
    EXPECT_NEAR(double(Heard(fromMp3.samples).first) / Rate,
                double(Heard(fromWav.samples).first) / Rate, 0.005);
    EXPECT_NEAR(fromMp3.seconds(), fromWav.seconds(), 0.010);
}

// A minute of speech fits a slot at 16 kHz or better (quality -0.1 where
// needed), and the description says so.
TEST(ShapedConversion, MinuteOfSpeechKeepsSixteenKilohertz)
{
    const QString path = Written("minute.wav", 1, [] {
        return Joined({Silence(Rate, 0.5), SpeechLike(Rate, 60.0, 0.5), Silence(Rate, 0.5)});
    });
    const Conversion conversion = ConvertToOggVorbis(path, SlotSizeLimit);
    ASSERT_TRUE(conversion.ok()) << conversion.error.toStdString();
    EXPECT_LE(conversion.ogg.size(), SlotSizeLimit);
    EXPECT_GE(conversion.sampleRate, 16000);
    EXPECT_NEAR(conversion.secondsBefore, 61.0, 0.01);
    EXPECT_NEAR(conversion.secondsAfter, 60.0, 0.1);
    EXPECT_EQ(Decoded(conversion.ogg).sampleRate, conversion.sampleRate);
    const QString text = DescribeConversion(conversion);
    EXPECT_TRUE(
        QRegularExpression(QString::fromUtf8("^61\\.0 s → 60\\.\\d s, (16|22\\.05|32|44\\.1) "
                                             "kHz, quality −?\\d+, \\d+ KB$"))
            .match(text)
            .hasMatch())
        << text.toStdString();
}

TEST(ShapedConversion, DescriptionSaysWhatTheSoundBecomes)
{
    struct Row {
        int rate;
        double quality;
        qsizetype bytes;
        double before;
        double after;
        bool cut;
        const char *text;
    };
    for (const Row &row : {
             Row{16000, -0.1, 118000, 60.04, 58.73, false,
                 "60.0 s → 58.7 s, 16 kHz, quality −1, 118 KB"},
             Row{22050, 0.4, 131056, 5.0, 4.5, false,
                 "5.0 s → 4.5 s, 22.05 kHz, quality 4, 131 KB"},
             Row{44100, 1.0, 900, 1.0, 1.0, false,
                 "1.0 s → 1.0 s, 44.1 kHz, quality 10, 900 bytes"},
             Row{8000, -0.1, 131000, 600.0, 92.3, true,
                 "600.0 s → cut to 92.3 s with a fade-out, 8 kHz, quality −1, 131 KB"},
         }) {
        Conversion conversion;
        conversion.ogg = QByteArray(row.bytes, 'x');
        conversion.sampleRate = row.rate;
        conversion.quality = row.quality;
        conversion.secondsBefore = row.before;
        conversion.secondsAfter = row.after;
        conversion.cut = row.cut;
        EXPECT_EQ(DescribeConversion(conversion), QString::fromUtf8(row.text));
    }
    EXPECT_EQ(DescribeConversion(Conversion{}), "empty");
}

// A sound that fits at no setting: refused with the longest that fits, or,
// when asked, cut to about that length with a fade-out at its end.
TEST(ShapedConversion, CutToTheLongestPartThatFits)
{
    const QString path = Sound(QStringLiteral("rich200.wav"),
                               {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 200.0, Signal::Rich});
    const Conversion refused = ConvertToOggVorbis(path, SlotSizeLimit, AsItIs);
    ASSERT_TRUE(refused.tooLong) << refused.error.toStdString();
    EXPECT_TRUE(refused.error.startsWith("The sound lasts 200.0 s; at most "))
        << refused.error.toStdString();

    ConvertOptions cut = AsItIs;
    cut.cutToFit = true;
    const Conversion conversion = ConvertToOggVorbis(path, SlotSizeLimit, cut);
    ASSERT_TRUE(conversion.ok()) << conversion.error.toStdString();
    EXPECT_TRUE(conversion.cut);
    EXPECT_LE(conversion.ogg.size(), SlotSizeLimit);
    EXPECT_GT(conversion.ogg.size(), SlotSizeLimit * 97 / 100) << "the longest part, not less";
    EXPECT_NEAR(conversion.secondsAfter, refused.fitSeconds, 0.05 * refused.fitSeconds);
    const Pcm result = Decoded(conversion.ogg);
    EXPECT_NEAR(result.seconds(), conversion.secondsAfter, 0.001);
    // The fade-out: the last 25 ms are far quieter than the sound before the fade.
    const auto rms = [&](double from, double to) {
        double sum = 0;
        const auto first = size_t(from * result.sampleRate);
        const auto end = size_t(to * result.sampleRate);
        for (size_t i = first; i < end; ++i)
            sum += double(result.samples[i]) * result.samples[i];
        return std::sqrt(sum / double(end - first));
    };
    const double seconds = result.seconds();
    EXPECT_LT(rms(seconds - 0.025, seconds), 0.4 * rms(seconds - 0.7, seconds - 0.2));
}

// Stopping: a stop asked while the first sound of a batch is read ends every
// conversion of the batch, those running and those still to start; and the
// progress hears of each sound finished, in order.
TEST(ShapedConversion, StopEndsEveryConversionOfTheBatch)
{
    std::vector<SoundSource> sounds;
    std::stop_source stop;
    for (int k = 0; k < 4; ++k) {
        const QString path = Sound(QStringLiteral("rich5-%1.wav").arg(k),
                                   {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 5.0, Signal::Rich});
        const auto file = std::make_shared<StoppingFile>(path, k == 0 ? 3 : 0, stop);
        ASSERT_TRUE(file->open(QIODevice::ReadOnly));
        sounds.push_back(SoundSource::opened(file));
    }
    ConvertOptions options;
    options.stop = stop.get_token();
    const std::vector<Conversion> conversions = ConvertAll(sounds, SlotSizeLimit, options);
    ASSERT_EQ(conversions.size(), sounds.size());
    for (const Conversion &conversion : conversions) {
        EXPECT_TRUE(conversion.stopped) << conversion.error.toStdString();
        EXPECT_TRUE(conversion.ogg.isEmpty());
    }

    std::vector<int> seen;
    ConvertAll(std::vector<SoundSource>(sounds.begin(), sounds.begin() + 2), NoSizeLimit, AsItIs,
               [&](int finished) { seen.push_back(finished); });
    EXPECT_EQ(seen, std::vector<int>({1, 2}));
}

// ---------------------------------------------------------------- speech

struct SpeechCase {
    std::string name;
    QString language;
    QString text;
};

void PrintTo(const SpeechCase &row, std::ostream *out)
{
    *out << row.name;
}

class Speech : public testing::TestWithParam<SpeechCase> { };

TEST_P(Speech, SpeaksThePhrase)
{
    const SpeechCase &row = GetParam();
    SpeechSettings settings;
    settings.language = row.language;
    const SpeechResult speech = Synthesize(row.text, settings);
    ASSERT_TRUE(speech.ok()) << speech.error.toStdString();
    EXPECT_EQ(speech.pcm.channels, 1);
    EXPECT_GT(speech.pcm.sampleRate, 0);
    EXPECT_GE(speech.pcm.seconds(), 0.3);
    EXPECT_LE(speech.pcm.seconds(), 5.0);
    EXPECT_GT(Largest(speech.pcm.samples), 0.05f);
    EXPECT_GT(MeasureLoudness(speech.pcm).integratedLufs, -40);
}

INSTANTIATE_TEST_SUITE_P(
    Shaping, Speech,
    testing::Values(SpeechCase{"english", "en", "Turn left after the bridge."},
                    SpeechCase{"american_english", "en-us", "Make a U-turn when possible."},
                    SpeechCase{"german", "de", QString::fromUtf8("Bitte wenden, wenn möglich.")},
                    SpeechCase{"french", "fr",
                               QString::fromUtf8("Tournez à gauche après le pont.")},
                    SpeechCase{"dutch", "nl", "Sla linksaf bij de rotonde."}),
    RowName());

// The words of a text are spoken: an accented word is spoken as one word,
// not spelled out letter by letter nor dropped, so it takes about as long as
// the same word without its accent.
TEST(Speech, AccentedLettersAreRead)
{
    SpeechSettings settings;
    settings.language = QStringLiteral("de");
    const SpeechResult accented = Synthesize(QString::fromUtf8("Brücke"), settings);
    const SpeechResult plain = Synthesize(QStringLiteral("Brucke"), settings);
    ASSERT_TRUE(accented.ok() && plain.ok());
    EXPECT_NEAR(accented.pcm.seconds(), plain.pcm.seconds(), 0.25 * plain.pcm.seconds());
    EXPECT_NE(accented.pcm.samples, plain.pcm.samples);
}

TEST(Speech, RateAndPitchAreApplied)
{
    const QString text = QStringLiteral("In three hundred metres, turn right.");
    SpeechSettings slow;
    slow.wordsPerMinute = 100;
    SpeechSettings fast;
    fast.wordsPerMinute = 300;
    const SpeechResult slowly = Synthesize(text, slow);
    const SpeechResult quickly = Synthesize(text, fast);
    ASSERT_TRUE(slowly.ok() && quickly.ok());
    EXPECT_GT(slowly.pcm.seconds(), 1.8 * quickly.pcm.seconds());

    SpeechSettings high;
    high.pitch = 90;
    const SpeechResult normal = Synthesize(text, SpeechSettings{});
    const SpeechResult higher = Synthesize(text, high);
    ASSERT_TRUE(normal.ok() && higher.ok());
    EXPECT_NE(normal.pcm.samples, higher.pcm.samples);
    // The same settings give speech of the same length again, to a few
    // milliseconds (the engine varies it a little from run to run).
    EXPECT_NEAR(double(Synthesize(text, SpeechSettings{}).pcm.frames()),
                double(normal.pcm.frames()), 0.01 * double(normal.pcm.frames()));
}

TEST(Speech, UnknownLanguageIsAnError)
{
    SpeechSettings settings;
    for (const QString language : {"xx-nowhere", "", "../../etc/passwd"}) {
        settings.language = language;
        const SpeechResult speech = Synthesize(QStringLiteral("Turn left."), settings);
        EXPECT_EQ(speech.error, QStringLiteral("no voice for language %1").arg(language));
        EXPECT_TRUE(speech.pcm.samples.empty());
    }
}

TEST(Speech, LanguagesAreListedSorted)
{
    QStringList languages = SpeechLanguages();
    EXPECT_TRUE(languages.contains("en"));
    EXPECT_TRUE(languages.contains("de"));
    EXPECT_TRUE(std::is_sorted(languages.begin(), languages.end()));
    EXPECT_EQ(languages.removeDuplicates(), 0);
}

// Without its data (the package espeak-ng-data) the engine cannot start:
// every call says so. In a process of its own, so that the engine starts
// there from a folder with nothing in it.
TEST(SpeechDeathTest, WithoutItsDataTheEngineSaysSo)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EXIT(
        {
            qputenv("ESPEAK_DATA_PATH", QFile::encodeName(empty.path()));
            const SpeechResult speech = Synthesize(QStringLiteral("Turn left."), SpeechSettings{});
            std::fprintf(stderr, "%s\n", qPrintable(speech.error));
            std::_Exit(
                !speech.ok() && speech.pcm.samples.empty() && SpeechLanguages().isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "speech synthesis is not available: .*espeak-ng-data");
}

// One engine for the process: speech asked from several threads at once is
// as long as each would be alone (to a few milliseconds), and as loud.
TEST(Speech, CallsFromManyThreadsAreSerialized)
{
    const QString text = QStringLiteral("Keep left.");
    const Pcm alone = Synthesize(text, SpeechSettings{}).pcm;
    ASSERT_GT(alone.frames(), 0);
    std::vector<std::future<SpeechResult>> runs;
    for (int i = 0; i < 4; ++i)
        runs.push_back(
            std::async(std::launch::async, [&] { return Synthesize(text, SpeechSettings{}); }));
    for (auto &run : runs) {
        const SpeechResult speech = run.get();
        ASSERT_TRUE(speech.ok()) << speech.error.toStdString();
        EXPECT_NEAR(double(speech.pcm.frames()), double(alone.frames()),
                    0.01 * double(alone.frames()));
        EXPECT_NEAR(MeasureLoudness(speech.pcm).integratedLufs,
                    MeasureLoudness(alone).integratedLufs, 0.5);
    }
}

// No text makes speech without end: a text over the bound is refused before
// the engine sees it, and speech that would last past its bound is ended
// and refused; nothing of either is kept.
TEST(Speech, TextAndSpeechBeyondTheirBoundsAreRefused)
{
    QString longest;
    while (longest.size() + 10 <= MaxSpokenCharacters)
        longest += QStringLiteral("turn left ");
    longest = longest.leftJustified(MaxSpokenCharacters, QLatin1Char('x'));
    ASSERT_EQ(longest.size(), MaxSpokenCharacters);
    const SpeechResult tooLong = Synthesize(longest + QLatin1Char('x'), SpeechSettings{});
    EXPECT_EQ(tooLong.error,
              QStringLiteral("the text is 301 characters long, more than the 300 "
                             "a phrase may have"));
    EXPECT_TRUE(tooLong.pcm.samples.empty());

    // Thirty words said at the slowest rate take longer than the bound.
    SpeechSettings slowest;
    slowest.wordsPerMinute = 80;
    const SpeechResult endless = Synthesize(longest, slowest);
    EXPECT_EQ(endless.error, QStringLiteral("it would be spoken for more than 30 s"));
    EXPECT_FALSE(endless.stopped);
    EXPECT_TRUE(endless.pcm.samples.empty());
}

// A stop is asked inside the phrase, by the engine's callback: asked for,
// the phrase ends with nothing kept, and the next one is spoken whole.
TEST(Speech, AStopEndsThePhraseAndTheNextIsSpokenWhole)
{
    const QString text = QStringLiteral("At the roundabout, take the third exit.");
    const Pcm alone = Synthesize(text, SpeechSettings{}).pcm;
    ASSERT_GT(alone.frames(), 0);
    std::stop_source stop;
    stop.request_stop();
    SpeechSettings stopped;
    stopped.stop = stop.get_token();
    const SpeechResult ended = Synthesize(text, stopped);
    EXPECT_TRUE(ended.stopped);
    EXPECT_FALSE(ended.ok());
    EXPECT_TRUE(ended.pcm.samples.empty());
    const SpeechResult next = Synthesize(text, SpeechSettings{});
    ASSERT_TRUE(next.ok()) << next.error.toStdString();
    // Nothing of the phrase stopped comes with it (that would double it);
    // the engine starts it after a pause a few tens of milliseconds longer.
    EXPECT_NEAR(double(next.pcm.frames()), double(alone.frames()), 0.05 * double(alone.frames()));
}

struct SpeakableCase {
    std::string name;
    QString text;
    QString spoken;
};

void PrintTo(const SpeakableCase &row, std::ostream *out)
{
    *out << row.name;
}

class Speakable : public testing::TestWithParam<SpeakableCase> { };

// What the engine is given: no control character of any kind.
TEST_P(Speakable, ControlCharactersAreSaidAsSpaces)
{
    EXPECT_EQ(SpeakableText(GetParam().text), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Speech, Speakable,
    testing::Values(SpeakableCase{"plain", "turn left", "turn left"},
                    SpeakableCase{"escape_sequence", "turn\x1b[31m left", "turn [31m left"},
                    SpeakableCase{"bell_and_nul", QString::fromUtf8("turn\x07 left\0now", 14),
                                  "turn  left now"},
                    SpeakableCase{"line_breaks_and_tabs", "\tturn\r\nleft\n", "turn  left"},
                    SpeakableCase{"c1_control_and_separators",
                                  QString::fromUtf16(u"turn\u0085left\u2028now"), "turn left now"},
                    SpeakableCase{"delete", "turn\x7fleft", "turn left"}),
    RowName());

} // namespace
