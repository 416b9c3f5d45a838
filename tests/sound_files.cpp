#include "sound_files.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

std::vector<float> MakeSignal(Signal signal, int rate, int channels, double seconds)
{
    const auto frames = static_cast<size_t>(std::llround(seconds * rate));
    std::vector<float> samples(frames * static_cast<size_t>(channels));
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 0.05f);
    for (size_t frame = 0; frame < frames; ++frame) {
        const double t = double(frame) / rate;
        for (int channel = 0; channel < channels; ++channel) {
            double value = 0;
            if (signal == Signal::Tone) {
                value = 0.5 * std::sin(2 * std::numbers::pi * 440 * t);
            } else {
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
    ASSERT_NE(file, nullptr) << path.toStdString() << ": " << sf_strerror(nullptr);
    if (recipe.quality >= 0) {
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
        phase
            += 2 * std::numbers::pi * (140 + 30 * std::sin(2 * std::numbers::pi * 0.7 * t)) / rate;
        double voice = 0;
        for (int harmonic = 1; harmonic <= 8; ++harmonic)
            voice += std::sin(harmonic * phase) / harmonic;
        // Syllables: a raised sine of 0.2 s in each 0.25 s, silent between.
        const double within = std::fmod(t, 0.25);
        const double syllable = within < 0.2 ? std::sin(std::numbers::pi * within / 0.2) : 0.0;
        samples[i] = static_cast<float>(syllable * (voice + breath(random)));
    }
    const float loudest
        = std::abs(*std::max_element(samples.begin(), samples.end(),
                                     [](float a, float b) { return std::abs(a) < std::abs(b); }));
    for (float &sample : samples)
        sample = static_cast<float>(sample * peak / loudest);
    return samples;
}
