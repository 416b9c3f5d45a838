#pragma once

// Sound files made to hurt: files that declare or hold far more than could
// ever be of use, files cut off part-way, files whose size says nothing.
// Each is written in the folder; the path to it is returned.

#include <QByteArray>
#include <QString>

// The bytes written at path; returns the path.
QString Written(const QString &path, const QByteArray &bytes);

// A second of 8 channels of FLAC that says it lasts 45 minutes.
QString FlacBomb(const QString &folder);
// Twelve minutes of stereo FLAC at 48 kHz, a quiet tone, saying nothing of its length.
QString LongFlacOfNoLength(const QString &folder);
// A WAV file of a second whose data chunk says it holds 4 GiB.
QString WavDeclaringGigabytes(const QString &folder);
// Four and a half minutes of CD stereo, about the longest sound play takes.
QString LongestPlayableFlac(const QString &folder);
// A WAV file of two seconds, its second half cut off.
QString WavCutInHalf(const QString &folder);
// Two minutes of silence, then a second of tone, then 20 s of silence (FLAC).
QString SilenceAroundATone(const QString &folder);
// A WAV file of two seconds of rich noise that says it plays at 2 GHz.
QString AbsurdRate(const QString &folder);
