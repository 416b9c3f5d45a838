#pragma once

// Sound files made with libsndfile for the audio tests: tones and a noisy
// sweep that Vorbis finds hard to make small.

#include <QFile>
#include <QString>

#include <sndfile.h>

#include <stop_token>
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

// A file that asks for the stop as it is read for the atRead-th time: a stop
// at a chosen block of the work, whatever the machine's speed.
class StoppingFile : public QFile {
public:
    StoppingFile(const QString &path, int atRead, std::stop_source stop) :
        QFile(path), m_atRead(atRead), m_stop(std::move(stop))
    { }
    int reads() const { return m_reads; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (++m_reads == m_atRead)
            m_stop.request_stop();
        return QFile::readData(data, maxSize);
    }

private:
    int m_atRead;
    int m_reads = 0;
    std::stop_source m_stop;
};

// Words said beside a fan: five voiced words (a buzz near 120 Hz with its
// harmonics, two syllables a word, its loudest sample at 0.5) with pauses
// between them, all under the fan's steady rumble and hiss (noise low-passed
// at 400 Hz, -48 dBFS) and the 50 Hz hum of the mains with its harmonics
// (-42 dBFS).
struct NoisySpeech {
    int rate = 0;
    std::vector<float> samples; // mono
    // In seconds from the start: where each word lies, and each pause
    // between two words.
    std::vector<std::pair<double, double>> words;
    std::vector<std::pair<double, double>> pauses;
};
NoisySpeech SpeechBesideAFan(int rate);

// What a take made from such speech measures, found by where its first word
// begins (the take is trimmed and levelled; its words stay as far apart):
// the noise floor between the words (the RMS of the middle of every pause,
// in dBFS) and the level of the words (the RMS of their middles).
struct SpeechAndFloor {
    double wordsDbfs = 0;
    double floorDbfs = 0;
};
SpeechAndFloor MeasureSpeechAndFloor(const std::vector<float> &take, int rate,
                                     const NoisySpeech &said);

// The bytes with the serial number and checksum of every Ogg page in them
// (wherever it starts, inside a container too) set to zero: what two
// encodings of the same sound share, each stream drawing a serial of its own.
QByteArray WithoutOggSerials(QByteArray bytes);
