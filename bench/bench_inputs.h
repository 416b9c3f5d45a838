#pragma once

// The inputs of the benchmarks, made on the spot: data files of 140 modules
// with 15 sounds to include, and voices of 59 samples, each both as a folder
// of sample files and as a voice container.

#include <QString>
#include <QStringList>

#include <vector>

namespace tollmere::bench {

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
// rest. The 15 sounds are shared by all data files and made once in soundFolder.
bool MakeDataInput(const QString &folder, qint64 totalSize, const QString &soundFolder,
                   DataInput &input, QString &error);

// Writes 59 samples of about totalSize bytes in all into folder/samples/ and
// the voice they make into folder/extract/voice.chk.
bool MakeVoiceInput(const QString &folder, qint64 totalSize, VoiceInput &input, QString &error);

// Reads the whole file, so that it is in the page cache.
bool ReadThrough(const QString &path);

// Whether the bytes of a equal the bytes of b from offset bOffset on, for
// a's whole length.
bool SameBytes(const QString &a, const QString &b, qint64 bOffset = 0);

} // namespace tollmere::bench
