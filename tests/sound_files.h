#pragma once

// Sound files made with libsndfile for the audio tests: tones and a noisy
// sweep that Vorbis finds hard to make small.

#include <QString>

#include <sndfile.h>

#include <vector>

enum class Signal {
    Tone, // a 440 Hz sine, the same on every channel
    Rich, // a sweeping tone under noise: about 30 KB a second as Vorbis at the best quality
};

// Interleaved samples in -1..1.
std::vector<float> MakeSignal(Signal signal, int rate, int channels, double seconds);

struct ToneRecipe {
    int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    int rate = 44100;
    int channels = 1;
    double seconds = 1.0;
    Signal signal = Signal::Tone;
    double quality = -1; // 0 (lowest) to 1 (best) for lossy formats; -1: libsndfile's default
};

// Writes the sound with libsndfile; fails the test when libsndfile cannot.
void WriteSound(const QString &path, const ToneRecipe &recipe);

// Writes the interleaved samples as they are; fails the test when libsndfile cannot.
void WriteSamples(const QString &path, int format, int rate, int channels,
                  const std::vector<float> &samples);

// Something like a voice: a buzz at a wandering pitch with its harmonics,
// four syllables a second with gaps between them, under a little breath
// noise; mono, its loudest sample at peak.
std::vector<float> SpeechLike(int rate, double seconds, double peak);
