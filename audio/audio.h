#pragma once

// The audio room: what a sound is, whether the device can play it as it is,
// its samples, and its conversion to the one thing the device plays, Ogg
// Vorbis. Plain records, errors as values; nothing here touches a widget or
// writes a file.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tollmere::audio {

enum class Verdict { Ready, NeedsConversion, NotASound };
QString VerdictText(Verdict); // "ready", "needs conversion", "not a sound"

inline constexpr qint64 NoSizeLimit = -1;
// The rates the device and the sound output play.
inline constexpr int LowestDeviceRate = 8000;
inline constexpr int HighestDeviceRate = 48000;

// The most bytes a POI warning sound may take: the module that holds it in a
// data file counts its words in a signed 16-bit number, (131056 + 12) / 4 =
// 32767 at most.
inline constexpr qint64 SlotSizeLimit = 131056;

// Whether the bytes begin as an Ogg page does: with its capture pattern,
// "OggS". Where a file is taken for an Ogg stream at all.
inline bool BeginsAsOggPage(QByteArrayView bytes)
{
    return bytes.startsWith("OggS");
}

struct SoundProbe {
    QString format; // "Ogg", "WAV", "FLAC", "MP3", "AIFF", ...; empty when not a sound
    QString codec; // "Vorbis", "Opus", "16-bit PCM", "MPEG layer III", ...
    int channels = 0;
    int sampleRate = 0;
    qint64 frames = 0; // frames decoded from the whole stream
    // The length a header declares (an MP3's Xing or VBRI tag, an Ogg
    // stream's last granule positions), at the same rate as frames, where
    // it disagrees with the stream's own by a tenth of a second or more; -1
    // otherwise.
    qint64 headerFrames = -1;
    qint64 bytes = 0; // size of the file (or of the bytes)
    Verdict verdict = Verdict::NotASound;
    QString reason; // when not Ready: why, in words a driver understands
    bool stopped = false; // the check was asked to stop (not a sound, as far as it knows)
    double seconds() const;
};

// Decodes nothing but a chain. An Ogg Vorbis sound is checked by its
// structure: every page and its checksum, its three header packets, every
// audio packet's size, and its length (frames) from its packets (its last
// granule position unless that says less than they hold). Streams chained
// one after another are decoded, every link, for their length (the sum of
// the links'), at the highest of their rates. It is ready when it
// is a single Vorbis stream, whole, at a rate the device plays, that takes at
// most sizeLimit bytes (NoSizeLimit: any size); an empty file is ready too (an
// empty sound silences its warning). sizeLimit is SlotSizeLimit for a POI
// slot. Any other sound is only opened: its format, codec, channels, rate and
// the length it declares are what libsndfile reads in its header (an MP3's
// frames are counted where a tag gives their number), and it
// needs conversion; whether it decodes is found when it is converted. stop,
// when given, is looked at between blocks; once true, the probe ends soon
// with stopped set.
SoundProbe ProbeSound(const QString &path, qint64 sizeLimit, std::stop_token stop = {});
// The same for a file the job opened (and goes on to read), read through that
// handle from its start: what is probed is what is read afterwards, whatever
// has been put under its name since.
SoundProbe ProbeSound(const std::shared_ptr<QFile> &file, qint64 sizeLimit,
                      std::stop_token stop = {});
// The same for a sound held in memory (a module inside a container).
SoundProbe ProbeSound(const QByteArray &bytes, qint64 sizeLimit, std::stop_token stop = {});

// Decoded sound: samples as float in -1..1, interleaved. An empty file decodes
// to no samples (rate and channels 0).
struct Pcm {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;
    qint64 frames() const;
    double seconds() const;
};
struct DecodeResult {
    Pcm pcm;
    QString error; // as a probe's reason: "it is not a sound file: ...", "the sound is damaged
                   // after 1.2 s"
    bool ok() const { return error.isEmpty(); }
};
// The most samples a sound may decode to (96 MiB of floats, over four
// minutes of CD stereo): a short compressed stream can declare, or hold,
// hours of silence.
inline constexpr qint64 MaxDecodedSamples = qint64(24) << 20;
DecodeResult DecodeSound(const QString &path);
DecodeResult DecodeSound(const QByteArray &bytes);

// The sound on that many channels: a mono sound copied to each, more
// channels mixed down to their mean for one, and otherwise the first ones
// kept (silence on channels the sound does not have).
Pcm ToChannels(const Pcm &pcm, int channels);
// The same sound at another rate, with libsoxr: as many frames as its
// duration asks at the new rate.
Pcm ToRate(const Pcm &pcm, int sampleRate);

struct Conversion {
    QByteArray ogg; // the Ogg Vorbis stream, mono
    int sampleRate = 0; // the rate it was encoded at
    // The Vorbis quality chosen, -0.1 (lowest) to 1 (best): oggenc's -q -1 to 10.
    double quality = 0;
    double secondsBefore = 0; // the sound as decoded
    double secondsAfter = 0; // the sound as encoded: trimmed, and cut when cut
    bool cut = false; // cut to the longest part that fits, with a fade-out
    QString error; // set when the sound could not be converted
    bool tooLong = false; // refused: it fits at no setting (error says so)
    double fitSeconds = 0; // when too long: the longest part that fits
    bool stopped = false; // refused: the conversion was asked to stop
    // The loudness the sound was levelled to (LUFS; the encoder moves it by
    // a few hundredths of a LU at the quality of a take, by up to half a LU
    // at the lowest qualities) and its true peak (dBTP): as the check of the
    // encoded result found it where the sound came near the ceiling, else as
    // levelled. -inf where not known (silence, a sound too short to measure).
    double loudnessLufs = -std::numeric_limits<double>::infinity();
    double truePeakDbtp = -std::numeric_limits<double>::infinity();
    bool ok() const { return error.isEmpty(); }
};
// What a conversion made of the sound, in a line: "60.0 s → 58.7 s, 16 kHz,
// quality −1, 118 KB" (the quality on oggenc's scale), "empty" for an empty
// sound.
QString DescribeConversion(const Conversion &conversion);

// The level a voice made from scratch is set to, and any sound converted
// unless told otherwise.
inline constexpr double DefaultTargetLufs = -16.0;
// The levels a person may set a voice to: quieter is lost under the road,
// louder leaves no room under the true-peak ceiling.
inline constexpr double QuietestTargetLufs = -40.0;
inline constexpr double LoudestTargetLufs = -5.0;

// How a sound is shaped on its way to Ogg Vorbis.
struct ConvertOptions {
    bool trim = true; // silence cut off both ends (a sound that is all silence is kept)
    // The loudness the sound is set to (EBU R128, LUFS); nullopt keeps its
    // level. Either way its true peak ends at or below -1 dBTP.
    std::optional<double> targetLufs = DefaultTargetLufs;
    // A sound that fits at no setting is cut to the longest part that does,
    // with a short fade-out, instead of being refused.
    bool cutToFit = false;
    // A take (a recording, a phrase spoken): one that is all silence, or
    // empty, is refused ("nothing was heard") rather than kept as it is.
    bool refuseSilence = false;
    // A recording (a microphone's, or a sound file taken as one): before it
    // is trimmed, what lies below a voice (rumble, the hum of the mains) is
    // filtered out, and with reduceNoise the steady noise under it (a fan, a
    // hiss) is reduced.
    bool recording = false;
    bool reduceNoise = true;
    // Both ends faded in and out over a few milliseconds, cut or not, so
    // that the sound neither starts nor ends with a click.
    bool fadeEnds = false;
    // Checked between blocks (decoding, shaping, encoding): once true, the
    // conversion ends soon with stopped set.
    std::stop_token stop = {};
};

// Decodes, mixes down to mono, trims and levels as the options say, resamples
// where needed and encodes at the best quality whose result takes at most
// maxBytes, stepping the rate down when even the lowest quality is too big. A
// sound that cannot fit is refused with its duration and the longest that
// fits. With NoSizeLimit: quality 0.6 at the source's rate. An empty file
// converts to an empty sound. Nothing is written.
Conversion ConvertToOggVorbis(const QString &path, qint64 maxBytes,
                              const ConvertOptions &options = {});
// The same for a sound held in memory (a sound inside a container).
Conversion ConvertToOggVorbis(const QByteArray &bytes, qint64 maxBytes,
                              const ConvertOptions &options = {});
// A sound to convert as a job holds it once it has checked it: the bytes it
// read, or the file it opened (read again from its start through that same
// handle, never by its name); or, where nothing was checked, a path.
struct SoundSource {
    QByteArray bytes;
    std::shared_ptr<QFile> file;
    QString path;
    static SoundSource held(QByteArray bytes) { return {std::move(bytes), {}, {}}; }
    static SoundSource opened(std::shared_ptr<QFile> file) { return {{}, std::move(file), {}}; }
    static SoundSource named(QString path) { return {{}, {}, std::move(path)}; }
};
std::vector<SoundSource> NamedSources(const QStringList &paths);
Conversion ConvertToOggVorbis(const SoundSource &sound, qint64 maxBytes,
                              const ConvertOptions &options = {});
// The same for samples already decoded (a recording, a phrase spoken, a
// sound from a file): the one chain every sound goes through.
Conversion ConvertToOggVorbis(const Pcm &pcm, qint64 maxBytes, const ConvertOptions &options = {});
// A conversion of the same sound made ahead, elsewhere, to be taken instead
// of converting it again: whether it has ended, and its result, waited for
// until stop is set (nullopt then, or when it was abandoned: it is made
// afresh).
struct ConversionAhead {
    std::function<bool()> done;
    std::function<std::optional<Conversion>(std::stop_token stop)> value;
};
// Several at once on all cores; the results in the order of the sounds.
// progress, when given, is called on the calling thread once per sound
// finished, with the count so far (1, 2, ... up to every sound); a
// conversion still being made ahead when it is waited for counts too.
// options.stop ends every conversion still running within a block (stopped
// set). ahead, when given, holds one entry per sound; an entry without a
// value is converted here.
std::vector<Conversion> ConvertAll(const std::vector<SoundSource> &sounds, qint64 maxBytes,
                                   const ConvertOptions &options = {},
                                   const std::function<void(int finished)> &progress = {},
                                   const std::vector<ConversionAhead> &ahead = {});

// The qualities tried, best first, and the rates stepped down through.
inline constexpr double BestQuality = 1.0;
inline constexpr double LowestQuality = -0.1; // below libsndfile's range: libvorbisenc
inline constexpr double QualityStep = 0.1;
inline constexpr double UnlimitedQuality = 0.6;
inline constexpr int RateSteps[] = {48000, 44100, 32000, 22050, 16000, 11025, 8000};

} // namespace tollmere::audio
