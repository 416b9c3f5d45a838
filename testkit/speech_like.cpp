/*
 * Synthesizes a speech-like signal frame by frame. Syllables are laid out one after another, each
 * with an optional hiss at its start and then a voiced part made of harmonics of a drifting pitch,
 * weighted by two formants that glide towards the next syllable's targets. The random generator is
 * seeded from index alone, so a given index, length, rate and channel count always give the same
 * samples. The same mono value goes to every channel, a little quieter for each further one.
 */
#include "speech_like.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace testkit {

std::vector<float> SpeechLike(int index, double seconds, int sampleRate, int channels)
{
    // Fractional frames are dropped: 0.5 s at 44100 Hz gives 22050 frames.
    const auto frames = static_cast<size_t>(seconds * sampleRate);
    const auto width = static_cast<size_t>(channels);
    std::vector<float> samples(frames * width);
    std::mt19937 random(static_cast<unsigned>(7919 * index + 1));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::normal_distribution<double> noise(0.0, 1.0);
    const double pi = std::numbers::pi;
    // The base pitch cycles through seven values as index grows, from 95 Hz up to 95 + 23 * 6 =
    // 233 Hz.
    const double basePitch = 95.0 + 23.0 * (index % 7); // low and high voices
    const double nyquist = sampleRate / 2.0;

    // A syllable: voiced for most of it, sometimes a hiss first, then a gap.
    double syllableStart = 0;
    double syllableLength = 0;
    double voicedFrom = 0;
    double formant1 = 500, formant2 = 1500, nextFormant1 = 500, nextFormant2 = 1500;
    double phase = 0;
    double hissState = 0;
    std::vector<double> weights;
    for (size_t frame = 0; frame < frames; ++frame) {
        const double t = double(frame) / sampleRate;
        // The first frame plans a syllable at once, since both start and length are 0. Later
        // syllables usually follow 0.03 s after the last, but one in five after a pause of 0.15 to
        // 0.45 s. They last 0.12 to 0.34 s, and about one in three opens with 0.06 s of hiss.
        if (t >= syllableStart + syllableLength) {
            syllableStart = t + (uniform(random) < 0.2 ? 0.15 + 0.3 * uniform(random) : 0.03);
            syllableLength = 0.12 + 0.22 * uniform(random);
            voicedFrom = syllableStart + (uniform(random) < 0.35 ? 0.06 : 0.0);
            // Each syllable starts from the previous syllable's formant targets, so the formants
            // glide on without jumping.
            formant1 = nextFormant1;
            formant2 = nextFormant2;
            nextFormant1 = 300 + 550 * uniform(random);
            nextFormant2 = 900 + 1500 * uniform(random);
        }
        // Between syllables this is negative, so only the room noise is produced there.
        const double inSyllable = (t - syllableStart) / syllableLength; // 0 to 1 inside
        double value = 0;
        if (inSyllable >= 0 && inSyllable <= 1) {
            // A half sine, 0 at both ends of the syllable and 1 in its middle, so syllables fade
            // in and out.
            const double envelope = std::sin(pi * inSyllable);
            if (t >= voicedFrom) {
                // The pitch wobbles by up to 15% at 0.7 Hz and falls over the syllable from 1.1 to
                // 0.9 times the base.
                const double pitch = basePitch * (1.0 + 0.15 * std::sin(2 * pi * 0.7 * t + index))
                    * (1.1 - 0.2 * inSyllable);
                // The phase is accumulated rather than taken from t, so the changing pitch does
                // not make the waveform jump.
                phase += 2 * pi * pitch / sampleRate;
                // The formants move slowly: the harmonics' weights are worked
                // out again every 64 frames.
                if (frame % 64 == 0 || weights.empty()) {
                    const double f1 = formant1 + (nextFormant1 - formant1) * inSyllable;
                    const double f2 = formant2 + (nextFormant2 - formant2) * inSyllable;
                    weights.clear();
                    // Harmonics stop below 5 kHz or the Nyquist frequency, whichever is lower; at
                    // 8000 Hz that limit is 4000 Hz.
                    for (int harmonic = 1; harmonic * pitch < std::min(5000.0, nyquist);
                         ++harmonic) {
                        const double f = harmonic * pitch;
                        // Each weight sums a Gaussian bump around f1 (180 Hz wide), a lower one
                        // around f2 (250 Hz wide, 0.6 high) and a small 0.02 / harmonic floor, so
                        // every harmonic sounds a little.
                        weights.push_back(std::exp(-std::pow((f - f1) / 180.0, 2))
                                          + 0.6 * std::exp(-std::pow((f - f2) / 250.0, 2))
                                          + 0.02 / harmonic);
                    }
                }
                for (size_t harmonic = 0; harmonic < weights.size(); ++harmonic)
                    value += weights[harmonic] * std::sin(double(harmonic + 1) * phase);
                value *= 0.18 * envelope;
            } else {
                // Hiss: noise through a one-pole high-pass.
                const double white = noise(random);
                // hissState follows the noise slowly, and subtracting it leaves only the fast
                // part.
                hissState = 0.6 * hissState + 0.4 * white;
                value = 0.08 * (white - hissState) * envelope;
            }
        }
        value += 0.002 * noise(random); // the room
        // Each further channel is 5% quieter, and the clamp at 0.95 keeps every peak below full
        // scale.
        for (size_t channel = 0; channel < width; ++channel)
            samples[frame * width + channel] = static_cast<float>(
                std::clamp(value * (1.0 - 0.05 * double(channel)), -0.95, 0.95));
    }
    return samples;
}

} // namespace testkit
