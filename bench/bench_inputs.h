#pragma once

// The inputs of the benchmarks, made on the spot: real sounds written with
// libsndfile, data files of 140 modules with 15 Ogg Vorbis sounds to
// include, and voices of 59 Ogg Vorbis samples, each both as a folder of
// sample files and as a voice container.

#include <QFile>
#include <QString>
#include <QStringList>

#include "speech_like.h"

#include <vector>

namespace tollmere::bench {

// Something like speech (see testkit/speech_like.h).
using testkit::SpeechLike;

// Writes the samples with libsndfile in the format (SF_FORMAT_...); quality,
// 0 to 1, is the Vorbis quality where the format takes one (libsndfile's
// SFC_SET_VBR_ENCODING_QUALITY), otherwise unused.
bool WriteSound(const QString &path, int format, int sampleRate, int channels,
                const std::vector<float> &samples, double quality, QString &error);

// Writes size bytes that no disk or cache layer can squeeze to the file;
// seed picks the bytes.
bool WriteNoise(QFile &file, qint64 size, quint64 seed, QString &error);

struct DataInput {
    QString sourcePath; // data.chk, alone in its folder
    QStringList soundPaths; // the 15 sounds, slot 0 to 14
    qint64 sourceSize = 0;
    qint64 expectedOutputSize = 0; // of new_data.chk, all 15 sounds included on a TomTom GO
};

struct VoiceInput {
    QString sampleFolder; // the 59 samples, ending in '/'
    QString containerPath; // the same samples as a voice, alone in its folder
    std::vector<qint64> sampleLengths;
    qint64 containerSize = 0;
};

// Writes a data file of about totalSize bytes in folder. The sound block
// (modules 110 to 140) holds sound-sized modules, the modules before it the
// rest. The 15 sounds, speech of 1 to 6 s as Ogg Vorbis at 22.05 kHz (ready
// for a slot as they are), are shared by all data files and made once in
// soundFolder.
bool MakeDataInput(const QString &folder, qint64 totalSize, const QString &soundFolder,
                   DataInput &input, QString &error);

// Writes 59 Ogg Vorbis samples of about totalSize bytes in all into
// folder/samples/ and the voice they make into folder/extract/voice.chk.
// Encoding hundreds of MiB takes long, so six sounds of different lengths
// (noisy speech, 48 kHz stereo at the best quality, the densest Vorbis
// there is) are encoded once and the 59 names take them in turn.
bool MakeVoiceInput(const QString &folder, qint64 totalSize, VoiceInput &input, QString &error);

// Reads the whole file, so that it is in the page cache.
bool ReadThrough(const QString &path);

// Whether the bytes of a equal the bytes of b from offset bOffset on, for
// a's whole length.
bool SameBytes(const QString &a, const QString &b, qint64 bOffset = 0);

} // namespace tollmere::bench
