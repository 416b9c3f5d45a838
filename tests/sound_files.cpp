/*
 * Makes the sound fixtures of the audio tests. Signals come from fixed-seed random engines, so
 * each run gives the same samples. Writers pass interleaved floats to libsndfile and report
 * failures through gtest assertions. There is also a voice beside a fan with its word and pause
 * times, and a byte filter for comparing Ogg encodings. MeasureSpeechAndFloor relies on
 * SpeechBesideAFan: it finds that recording's words and pauses again in a processed take by
 * aligning the first onsets.
 */
#include "sound_files.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

std::vector<float> MakeSignal(Signal signal, int rate, int channels, double seconds)
{
    // Frames are rounded, not truncated: 0.2 s at 16000 Hz is exactly 3200 frames, and the buffer
    // holds frames × channels interleaved samples.
    const auto frames = static_cast<size_t>(std::llround(seconds * rate));
    std::vector<float> samples(frames * static_cast<size_t>(channels));
    // With a fixed seed the Rich noise is the same on each run; noise is drawn per channel per
    // frame, so a different channel count changes every value.
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 0.05f);
    for (size_t frame = 0; frame < frames; ++frame) {
        const double t = double(frame) / rate;
        for (int channel = 0; channel < channels; ++channel) {
            double value = 0;
            if (signal == Signal::Tone) {
                value = 0.5 * std::sin(2 * std::numbers::pi * 440 * t);
            } else {
                // Channel n sits 110·n Hz above 440 (channel 1 at 550 Hz) and swings by up to 200
                // Hz as sin(3t) moves, so the channels differ.
                const double pitch = 440 + 110 * channel + 200 * std::sin(3 * t);
                value = 0.3 * std::sin(2 * std::numbers::pi * pitch * t) + noise(random);
            }
            samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)]
                = static_cast<float>(value);
        }
    }
    return samples;
}

void WriteSound(const QString &path, const ToneRecipe &recipe)
{
    SF_INFO info{};
    info.samplerate = recipe.rate;
    info.channels = recipe.channels;
    info.format = recipe.format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    // ASSERT_NE returns only from this void function; the calling test carries on with the fatal
    // failure recorded and nothing written.
    ASSERT_NE(file, nullptr) << path.toStdString() << ": " << sf_strerror(nullptr);
    if (recipe.quality >= 0) {
        // libsndfile's compression level runs the other way: quality 0.3 becomes level 0.7, and
        // quality 1 becomes level 0.
        double level = 1.0 - recipe.quality;
        sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
    }
    const std::vector<float> samples
        = MakeSignal(recipe.signal, recipe.rate, recipe.channels, recipe.seconds);
    const auto frames
        = static_cast<sf_count_t>(samples.size() / static_cast<size_t>(recipe.channels));
    EXPECT_EQ(sf_writef_float(file, samples.data(), frames), frames) << sf_strerror(file);
    EXPECT_EQ(sf_close(file), 0);
}

void WriteSamples(const QString &path, int format, int rate, int channels,
                  const std::vector<float> &samples)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << path.toStdString() << ": " << sf_strerror(nullptr);
    // Full scale stays full scale: no clipping of +1.0 to -1 in integer formats.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<size_t>(channels));
    EXPECT_EQ(sf_writef_float(file, samples.data(), frames), frames) << sf_strerror(file);
    EXPECT_EQ(sf_close(file), 0);
}

// Something like a voice: a buzz at a wandering pitch with its harmonics,
// four syllables a second with gaps between them, under a little breath
// noise; its loudest sample at peak.
std::vector<float> SpeechLike(int rate, double seconds, double peak)
{
    std::vector<float> samples(static_cast<size_t>(std::llround(seconds * rate)), 0.0f);
    std::mt19937 random(11);
    std::normal_distribution<double> breath(0.0, 0.02);
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / rate;
        // The phase grows by the instantaneous pitch (140 Hz, ±30 Hz at 0.7 Hz), so the pitch
        // glides without a jump between samples.
        phase
            += 2 * std::numbers::pi * (140 + 30 * std::sin(2 * std::numbers::pi * 0.7 * t)) / rate;
        double voice = 0;
        for (int harmonic = 1; harmonic <= 8; ++harmonic)
            voice += std::sin(harmonic * phase) / harmonic;
        // Syllables: a raised sine of 0.2 s in each 0.25 s, silent between.
        const double within = std::fmod(t, 0.25);
        // For example, at t = 1.1 s within is 0.1, the syllable's crest at 1; at t = 1.22 s within
        // is 0.22, which gives silence.
        const double syllable = within < 0.2 ? std::sin(std::numbers::pi * within / 0.2) : 0.0;
        // The breath is shaped by the syllable too, so the gaps are exact zeros.
        samples[i] = static_cast<float>(syllable * (voice + breath(random)));
    }
    const float loudest
        = std::abs(*std::max_element(samples.begin(), samples.end(),
                                     [](float a, float b) { return std::abs(a) < std::abs(b); }));
    for (float &sample : samples)
        sample = static_cast<float>(sample * peak / loudest);
    return samples;
}

NoisySpeech SpeechBesideAFan(int rate)
{
    constexpr double Lead = 0.6;
    constexpr double Word = 0.45;
    constexpr double Pause = 0.4;
    constexpr double Tail = 0.5;
    constexpr int Words = 5;
    NoisySpeech said;
    said.rate = rate;
    // 0.6 + 5 × 0.45 + 4 × 0.4 + 0.5 = 4.95 s, or 218295 samples at 44100 Hz.
    const double seconds = Lead + Words * Word + (Words - 1) * Pause + Tail;
    said.samples.assign(static_cast<size_t>(std::llround(seconds * rate)), 0.0f);
    for (int word = 0; word < Words; ++word) {
        // Words start every 0.85 s, at 0.6, 1.45, 2.3, 3.15 and 4.0 s; only the four gaps between
        // them count as pauses.
        const double begin = Lead + word * (Word + Pause);
        said.words.emplace_back(begin, begin + Word);
        if (word + 1 < Words)
            said.pauses.emplace_back(begin + Word, begin + Word + Pause);
    }
    const double pi = std::numbers::pi;
    double phase = 0;
    float loudest = 0;
    std::vector<float> voice(said.samples.size(), 0.0f);
    for (size_t i = 0; i < voice.size(); ++i) {
        const double t = double(i) / rate;
        // The phase advances on every sample, in words or not, so each word picks up the same
        // continuous buzz of 120 Hz (±15 Hz at 1.3 Hz).
        phase += 2 * pi * (120 + 15 * std::sin(2 * pi * 1.3 * t)) / rate;
        for (const auto &[begin, end] : said.words) {
            if (t < begin || t >= end)
                continue;
            const double u = t - begin;
            // Two syllables: a raised sine over the word, a swell of 6 Hz on it.
            const double envelope
                = std::sin(pi * u / Word) * (0.7 + 0.3 * std::sin(2 * pi * 6 * u));
            double buzz = 0;
            for (int harmonic = 1; harmonic <= 12; ++harmonic)
                buzz += std::sin(harmonic * phase) / harmonic;
            voice[i] = static_cast<float>(envelope * buzz);
            loudest = std::max(loudest, std::abs(voice[i]));
        }
    }
    std::mt19937 random(31);
    std::normal_distribution<double> white(0.0, 1.0);
    // The fan: white noise through two one-pole low-passes at 400 Hz.
    const double pole = 1 - std::exp(-2 * pi * 400 / rate);
    std::vector<double> fan(said.samples.size());
    double first = 0;
    double second = 0;
    double power = 0;
    for (double &value : fan) {
        first += pole * (white(random) - first);
        second += pole * (first - second);
        value = second;
        power += value * value;
    }
    // Scales the fan to an RMS of -48 dBFS: 10^(-48/20) ≈ 0.0040, divided by the fan's measured
    // RMS.
    const double fanGain = std::pow(10.0, -48 / 20.0) / std::sqrt(power / double(fan.size()));
    // -42 dBFS is used as the amplitude of the 50 Hz tone, about 0.0079; the 100 and 150 Hz
    // harmonics are 0.3 and 0.15 of it.
    const double hum = std::pow(10.0, -42 / 20.0);
    for (size_t i = 0; i < said.samples.size(); ++i) {
        const double t = double(i) / rate;
        const double mains = hum
            * (std::sin(2 * pi * 50 * t) + 0.3 * std::sin(2 * pi * 100 * t + 0.4)
               + 0.15 * std::sin(2 * pi * 150 * t + 1.1));
        said.samples[i] = static_cast<float>(0.5 * voice[i] / loudest + fanGain * fan[i] + mains);
    }
    return said;
}

SpeechAndFloor MeasureSpeechAndFloor(const std::vector<float> &take, int rate,
                                     const NoisySpeech &said)
{
    // The first word begins where the sound first reaches a tenth of its peak.
    const auto onset = [](const std::vector<float> &samples) {
        float peak = 0;
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
        size_t at = 0;
        // If every sample is zero the peak is zero, no sample is below it, and the onset is 0.
        while (at < samples.size() && std::abs(samples[at]) < peak / 10)
            ++at;
        return at;
    };
    // For example, a take whose first word starts at 0.05 s, against 0.6 s in the original, gives
    // -0.55 s, and every stretch moves that much earlier; each side uses its own rate.
    const double shift = double(onset(take)) / rate - double(onset(said.samples)) / said.rate;
    // The RMS in dBFS of the middles of the stretches (a margin of 0.1 s off each end).
    const auto rms = [&](const std::vector<std::pair<double, double>> &stretches) {
        double sum = 0;
        qint64 count = 0;
        for (const auto &[begin, end] : stretches) {
            // A 0.45 s word is measured over its middle 0.25 s and a 0.4 s pause over 0.2 s;
            // indices are clamped to the take.
            const auto from = static_cast<qint64>((begin + shift + 0.1) * rate);
            const auto to = static_cast<qint64>((end + shift - 0.1) * rate);
            for (qint64 i = std::max<qint64>(0, from);
                 i < std::min<qint64>(to, qint64(take.size())); ++i) {
                sum += double(take[size_t(i)]) * take[size_t(i)];
                ++count;
            }
        }
        // The 1e-30 keeps the logarithm finite over digital silence, giving -300 dB, the same as a
        // stretch with no samples in the take.
        return count > 0 ? 10 * std::log10(sum / double(count) + 1e-30) : -300.0;
    };
    return {rms(said.words), rms(said.pauses)};
}

QByteArray WithoutOggSerials(QByteArray bytes)
{
    constexpr qsizetype SerialAt = 14;
    constexpr qsizetype ChecksumAt = 22;
    constexpr qsizetype FieldSize = 4;
    // A page needs its 27-byte fixed header in bounds; the search resumes 4 bytes on, so an OggS
    // met inside page data is blanked too.
    for (qsizetype at = bytes.indexOf("OggS"); at >= 0 && at + 27 <= bytes.size();
         at = bytes.indexOf("OggS", at + 4)) {
        std::fill(bytes.begin() + at + SerialAt, bytes.begin() + at + SerialAt + FieldSize, '\0');
        std::fill(bytes.begin() + at + ChecksumAt, bytes.begin() + at + ChecksumAt + FieldSize,
                  '\0');
    }
    return bytes;
}
