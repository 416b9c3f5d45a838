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

// Sounds whose headers lie about their length, and sounds that are no
// speech; the length each truly holds is said.
// Three Ogg Vorbis streams chained one after another (`cat a.ogg b.ogg
// c.ogg`), of different rates and channels: 1 s of mono at 8 kHz, 2 s of
// stereo at 44.1 kHz, 0.5 s of mono at 22.05 kHz; 3.5 s in all.
QString ChainedOgg(const QString &folder);
inline constexpr double ChainedOggSeconds = 3.5;
// Six seconds of Ogg Vorbis whose granule positions say a sixth of that:
// its last one says 1 s.
QString OggWithLyingGranule(const QString &folder);
inline constexpr double OggWithLyingGranuleSeconds = 6.0;
// Three seconds of MP3 whose Xing (Info) tag says it holds 10 frames.
QString Mp3WithLyingXing(const QString &folder);
inline constexpr double Mp3WithLyingXingSeconds = 3.0;
// Two seconds of one value, 0.3, and nothing else: DC.
QString ConstantValue(const QString &folder);
// The same with a loud click (a few samples at full scale) in its middle.
QString ConstantWithAClick(const QString &folder);
inline constexpr double ConstantSeconds = 2.0;
