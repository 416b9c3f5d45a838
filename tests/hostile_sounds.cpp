#include "hostile_sounds.h"

#include "sound_files.h"
#include "test_files.h"

#include <QtGlobal>

#include <ogg/ogg.h>

#include <vector>

namespace {

constexpr int Flac16 = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;

// The FLAC file with the frame count of its stream information set (0: a
// length it does not say).
QByteArray DeclaringFrames(QByteArray flac, quint64 totalFrames)
{
    // "fLaC", a block header, then STREAMINFO: 10 bytes of block and frame
    // sizes, then 20 bits of rate, 3 of channels, 5 of bits and 36 of frames.
    constexpr qsizetype Packed = 4 + 4 + 10;
    quint64 field = 0;
    for (int i = 0; i < 8; ++i)
        field = field << 8 | static_cast<unsigned char>(flac[Packed + i]);
    constexpr quint64 FrameBits = (quint64(1) << 36) - 1;
    field = (field & ~FrameBits) | (totalFrames & FrameBits);
    for (int i = 7; i >= 0; --i) {
        flac[Packed + i] = static_cast<char>(field & 0xff);
        field >>= 8;
    }
    return flac;
}

QByteArray LittleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

} // namespace

QString Written(const QString &path, const QByteArray &bytes)
{
    WriteFile(path, bytes);
    return path;
}

// A second of 8 channels that says it lasts 45 minutes.
QString FlacBomb(const QString &folder)
{
    const QString whole = folder + QStringLiteral("/eight.flac");
    WriteSound(whole, {Flac16, 44100, 8, 1.0});
    return Written(folder + QStringLiteral("/bomb.flac"),
                   DeclaringFrames(ReadFile(whole), quint64(45) * 60 * 44100));
}

// Twelve minutes of stereo at 48 kHz, a quiet tone, saying nothing of its length.
QString LongFlacOfNoLength(const QString &folder)
{
    const QString whole = folder + QStringLiteral("/long.flac");
    std::vector<float> samples = MakeSignal(Signal::Tone, 48000, 2, 12 * 60.0);
    for (float &sample : samples)
        sample *= 0.05f;
    WriteSamples(whole, Flac16, 48000, 2, samples);
    return Written(folder + QStringLiteral("/long-no-length.flac"),
                   DeclaringFrames(ReadFile(whole), 0));
}

// Four and a half minutes of CD stereo, a quiet tone: about the longest
// sound that play takes.
QString LongestPlayableFlac(const QString &folder)
{
    const QString path = folder + QStringLiteral("/longest.flac");
    std::vector<float> samples = MakeSignal(Signal::Tone, 44100, 2, 270.0);
    for (float &sample : samples)
        sample *= 0.05f;
    WriteSamples(path, Flac16, 44100, 2, samples);
    return path;
}

// A WAV file of a second whose data chunk says it holds 4 GiB.
QString WavDeclaringGigabytes(const QString &folder)
{
    const QString whole = folder + QStringLiteral("/second.wav");
    WriteSound(whole, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 1.0});
    QByteArray bytes = ReadFile(whole);
    const qsizetype data = bytes.indexOf("data");
    bytes.replace(data + 4, 4, LittleEndian32(0xfffffff0));
    bytes.replace(4, 4, LittleEndian32(0xfffffff8));
    return Written(folder + QStringLiteral("/huge.wav"), bytes);
}

QString WavCutInHalf(const QString &folder)
{
    const QString whole = folder + QStringLiteral("/whole.wav");
    WriteSound(whole, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 2.0});
    const QByteArray bytes = ReadFile(whole);
    return Written(folder + QStringLiteral("/cut.wav"), bytes.left(bytes.size() / 2));
}

// Two minutes of silence, then a second of tone, then silence again.
QString SilenceAroundATone(const QString &folder)
{
    std::vector<float> samples(size_t(120 * 44100), 0.0f);
    const std::vector<float> tone = MakeSignal(Signal::Tone, 44100, 1, 1.0);
    samples.insert(samples.end(), tone.begin(), tone.end());
    samples.resize(samples.size() + size_t(20 * 44100), 0.0f);
    const QString path = folder + QStringLiteral("/silence.flac");
    WriteSamples(path, Flac16, 44100, 1, samples);
    return path;
}

// A WAV file at 2 GHz.
QString AbsurdRate(const QString &folder)
{
    const QString path = folder + QStringLiteral("/absurd.wav");
    std::vector<float> samples = MakeSignal(Signal::Rich, 44100, 1, 2.0);
    WriteSamples(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, samples);
    QByteArray bytes = ReadFile(path);
    const qsizetype format = bytes.indexOf("fmt ");
    bytes.replace(format + 12, 4, LittleEndian32(2000000000)); // the rate
    bytes.replace(format + 16, 4, LittleEndian32(4000000000)); // bytes a second
    return Written(path, bytes);
}

namespace {

constexpr int OggVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

// The page of an Ogg stream that begins at bytes[at], its checksum set anew
// once its header has been changed.
void SetPageChecksum(QByteArray &bytes, qsizetype at)
{
    auto *header = reinterpret_cast<unsigned char *>(bytes.data() + at);
    const int segments = header[26];
    long body = 0;
    for (int s = 0; s < segments; ++s)
        body += header[27 + s];
    ogg_page page{};
    page.header = header;
    page.header_len = 27 + segments;
    page.body = header + page.header_len;
    page.body_len = body;
    ogg_page_checksum_set(&page);
}

} // namespace

QString ChainedOgg(const QString &folder)
{
    struct Link {
        int rate;
        int channels;
        double seconds;
    };
    QByteArray chain;
    int n = 0;
    for (const Link link : {Link{8000, 1, 1.0}, Link{44100, 2, 2.0}, Link{22050, 1, 0.5}}) {
        const QString path = folder + QStringLiteral("/link%1.ogg").arg(++n);
        WriteSound(path, {OggVorbis, link.rate, link.channels, link.seconds});
        chain += ReadFile(path);
    }
    return Written(folder + QStringLiteral("/chained.ogg"), chain);
}

QString OggWithLyingGranule(const QString &folder)
{
    const QString whole = folder + QStringLiteral("/six.ogg");
    WriteSound(whole, {OggVorbis, 44100, 1, OggWithLyingGranuleSeconds});
    QByteArray bytes = ReadFile(whole);
    // Every page's granule position a sixth of what it is: they still count
    // on, never back, and the last one says 1 s.
    for (qsizetype at = bytes.indexOf("OggS"); at >= 0; at = bytes.indexOf("OggS", at + 1)) {
        qint64 granule = 0;
        for (int i = 7; i >= 0; --i)
            granule = granule << 8 | static_cast<unsigned char>(bytes[at + 6 + i]);
        if (granule <= 0)
            continue;
        granule /= static_cast<qint64>(OggWithLyingGranuleSeconds);
        for (int i = 0; i < 8; ++i)
            bytes[at + 6 + i] = static_cast<char>((granule >> (8 * i)) & 0xff);
        SetPageChecksum(bytes, at);
    }
    return Written(folder + QStringLiteral("/lying_granule.ogg"), bytes);
}

QString Mp3WithLyingXing(const QString &folder)
{
    const QString whole = folder + QStringLiteral("/three.mp3");
    WriteSound(whole,
               {SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, Mp3WithLyingXingSeconds});
    QByteArray bytes = ReadFile(whole);
    // The tag lies in the first frame: "Xing" or "Info", 4 bytes of flags
    // (bit 0: the frame count follows), then the count, big-endian.
    qsizetype tag = bytes.indexOf("Xing");
    if (tag < 0 || tag > 200)
        tag = bytes.indexOf("Info");
    // A fixture that cannot be made ends the test program.
    if (tag < 0 || tag > 200 || (bytes[tag + 7] & 1) == 0)
        qFatal("libsndfile wrote no Xing tag with a frame count");
    const quint32 frames = 10;
    for (int i = 0; i < 4; ++i)
        bytes[tag + 8 + i] = static_cast<char>((frames >> (24 - 8 * i)) & 0xff);
    return Written(folder + QStringLiteral("/lying_xing.mp3"), bytes);
}

QString ConstantValue(const QString &folder)
{
    const QString path = folder + QStringLiteral("/constant.wav");
    WriteSamples(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1,
                 std::vector<float>(size_t(ConstantSeconds * 44100), 0.3f));
    return path;
}

QString ConstantWithAClick(const QString &folder)
{
    const QString path = folder + QStringLiteral("/click.wav");
    std::vector<float> samples(size_t(ConstantSeconds * 44100), 0.3f);
    for (size_t k = 0; k < 4; ++k)
        samples[samples.size() / 2 + k] = k % 2 == 0 ? 1.0f : -1.0f;
    WriteSamples(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, samples);
    return path;
}
