// The audio room: probe verdicts and reasons, decoding, and conversion to Ogg
// Vorbis, on sound files made here with libsndfile.

#include "audio.h"
#include "convert_steps.h"
#include "encoded_peaks.h"
#include "levelling.h"
#include "shaping.h"
#include "sound_files.h"
#include "sound_input.h"
#include "test_files.h"
#include "work_pool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include <unistd.h>

using namespace tollmere::audio;

namespace {

// The sound files of the whole run, each made once in one temporary folder.
QString Fixture(const QString &name, const std::function<void(const QString &)> &make)
{
    static QTemporaryDir folder;
    static std::map<QString, QString> made;
    const auto found = made.find(name);
    if (found != made.end())
        return found->second;
    const QString path = folder.filePath(name);
    make(path);
    made.emplace(name, path);
    return path;
}

QString Sound(const QString &name, const ToneRecipe &recipe)
{
    return Fixture(name, [&](const QString &path) { WriteSound(path, recipe); });
}

QString Bytes(const QString &name, const QByteArray &bytes)
{
    return Fixture(name, [&](const QString &path) { WriteFile(path, bytes); });
}

constexpr int OggVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

QString ToneVorbis()
{
    return Sound(QStringLiteral("tone.ogg"), {OggVorbis, 22050, 1, 3.0, Signal::Tone});
}

// About 155 KB at the best quality: more than a slot holds.
QString RichVorbis()
{
    return Sound(QStringLiteral("rich.ogg"), {OggVorbis, 44100, 1, 5.0, Signal::Rich, 1.0});
}

QByteArray ToneVorbisBytes()
{
    return ReadFile(ToneVorbis());
}

// A Vorbis stream of many pages (a steady tone fits in one), with part of it
// cut off or changed.
QByteArray PagesOfVorbis()
{
    return ReadFile(Sound(QStringLiteral("pages.ogg"), {OggVorbis, 22050, 1, 3.0, Signal::Rich}));
}

QString CutVorbis()
{
    const QByteArray bytes = PagesOfVorbis();
    return Bytes(QStringLiteral("cut.ogg"), bytes.left(bytes.size() * 6 / 10));
}

QString VorbisWithoutLastPage()
{
    const QByteArray bytes = PagesOfVorbis();
    return Bytes(QStringLiteral("no-last-page.ogg"), bytes.left(bytes.lastIndexOf("OggS")));
}

QString VorbisWithDamagedLastPage()
{
    QByteArray bytes = PagesOfVorbis();
    const qsizetype at = bytes.size() - 10;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
    return Bytes(QStringLiteral("damaged-last-page.ogg"), bytes);
}

// Some taggers append an ID3v1 tag (128 bytes from "TAG") to any file.
QString VorbisWithTagAfterItsEnd()
{
    return Bytes(QStringLiteral("tagged.ogg"), PagesOfVorbis() + "TAG" + QByteArray(125, ' '));
}

QString Opus()
{
    return Sound(QStringLiteral("tone.opus"),
                 {SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 1, 2.0, Signal::Tone});
}

// Two logical streams in one file: a second Vorbis stream chained behind the
// first, or an Opus stream behind it.
QString ChainedVorbis()
{
    const QString stereo
        = Sound(QStringLiteral("stereo.ogg"), {OggVorbis, 44100, 2, 1.0, Signal::Tone});
    return Bytes(QStringLiteral("chained.ogg"), ReadFile(ToneVorbis()) + ReadFile(stereo));
}

QString VorbisThenOpus()
{
    return Bytes(QStringLiteral("vorbis-opus.ogg"), ReadFile(ToneVorbis()) + ReadFile(Opus()));
}

// A rate no device plays: 1 Hz.
QString VorbisAtOneHertz()
{
    return Sound(QStringLiteral("one-hertz.ogg"), {OggVorbis, 1, 1, 200.0, Signal::Tone});
}

QString DamagedVorbis()
{
    QByteArray bytes = PagesOfVorbis();
    for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + 16; ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    return Bytes(QStringLiteral("damaged.ogg"), bytes);
}

QString Cut(const QString &name, const QString &whole)
{
    const QByteArray bytes = ReadFile(whole);
    return Bytes(name, bytes.left(bytes.size() / 2));
}

QString Flac()
{
    return Sound(QStringLiteral("tone.flac"),
                 {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 2, 2.0, Signal::Tone});
}

QString Mp3()
{
    return Sound(QStringLiteral("tone.mp3"),
                 {SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, 3.0, Signal::Tone});
}

// A FLAC of half a second of 8 channels whose header declares 3 hours: what it
// holds runs out long before what it declares.
constexpr qint64 ThreeHoursAt48k = qint64{3} * 3600 * 48000;
QString FlacDeclaringHours()
{
    return Fixture(QStringLiteral("hours.flac"), [](const QString &path) {
        WriteSound(path, {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 8, 0.5, Signal::Tone});
        QByteArray bytes = ReadFile(path);
        // The STREAMINFO block follows "fLaC" and its 4-byte block header;
        // its total of samples is the 36 bits from its bit 108.
        const qsizetype info = 8;
        bytes[info + 13] = static_cast<char>((bytes[info + 13] & 0xF0) | (ThreeHoursAt48k >> 32));
        for (int b = 0; b < 4; ++b)
            bytes[info + 14 + b] = static_cast<char>((ThreeHoursAt48k >> (24 - 8 * b)) & 0xFF);
        WriteFile(path, bytes);
    });
}

// Fields compared one by one, so that a failure names the field.
void ExpectSameProbe(const SoundProbe &actual, const SoundProbe &expected)
{
    EXPECT_EQ(actual.format, expected.format);
    EXPECT_EQ(actual.codec, expected.codec);
    EXPECT_EQ(actual.channels, expected.channels);
    EXPECT_EQ(actual.sampleRate, expected.sampleRate);
    EXPECT_EQ(actual.frames, expected.frames);
    EXPECT_EQ(actual.bytes, expected.bytes);
    EXPECT_EQ(actual.verdict, expected.verdict);
    EXPECT_EQ(actual.reason, expected.reason);
}

// A text that starts with "^" is a pattern for the whole text.
void ExpectText(const QString &actual, const QString &expected)
{
    if (expected.startsWith(QLatin1Char('^')))
        EXPECT_TRUE(QRegularExpression(expected).match(actual).hasMatch()) << actual.toStdString();
    else
        EXPECT_EQ(actual, expected);
}

const QString Damaged = QStringLiteral("^the sound is damaged after \\d+\\.\\d s$");

// ---------------------------------------------------------------- probe

struct ProbeCase {
    std::string name;
    std::function<QString()> file;
    qint64 sizeLimit = SlotSizeLimit;
    Verdict verdict = Verdict::Ready;
    QString format;
    QString codec;
    int channels = 0;
    int sampleRate = 0;
    qint64 frames = -1; // -1: not checked
    QString reason;
    // The damage that only decoding finds (the probe opens such a sound and
    // decodes nothing): decoding and conversion refuse it with this reason.
    QString damageWhenDecoded = {};
};

void PrintTo(const ProbeCase &row, std::ostream *out)
{
    *out << row.name;
}

class Probe : public testing::TestWithParam<ProbeCase> { };

TEST_P(Probe, GivesVerdictAndReason)
{
    const ProbeCase &row = GetParam();
    const QString path = row.file();
    const SoundProbe probe = ProbeSound(path, row.sizeLimit);

    EXPECT_EQ(VerdictText(probe.verdict), VerdictText(row.verdict));
    ExpectText(probe.reason, row.reason);
    EXPECT_EQ(probe.format, row.format);
    EXPECT_EQ(probe.codec, row.codec);
    EXPECT_EQ(probe.channels, row.channels);
    EXPECT_EQ(probe.sampleRate, row.sampleRate);
    if (row.frames >= 0) {
        EXPECT_EQ(probe.frames, row.frames);
    }
    EXPECT_EQ(probe.bytes, QFileInfo(path).size());
}

TEST_P(Probe, FromMemoryEqualsFromFile)
{
    const ProbeCase &row = GetParam();
    const QString path = row.file();
    ExpectSameProbe(ProbeSound(ReadFile(path), row.sizeLimit), ProbeSound(path, row.sizeLimit));
}

// Decoding agrees with the probe: the same frames, or the same reason.
TEST_P(Probe, DecodingAgrees)
{
    const ProbeCase &row = GetParam();
    const QString path = row.file();
    const SoundProbe probe = ProbeSound(path, NoSizeLimit);
    const DecodeResult decoded = DecodeSound(path);
    if (probe.verdict == Verdict::NotASound) {
        EXPECT_TRUE(decoded.pcm.samples.empty());
        const QRegularExpression after(QStringLiteral("after (\\d+\\.\\d) s$"));
        const QRegularExpressionMatch probeAt = after.match(probe.reason);
        const QRegularExpressionMatch decodedAt = after.match(decoded.error);
        if (!probeAt.hasMatch()) {
            EXPECT_EQ(decoded.error, probe.reason);
            return;
        }
        // The probe places the damage at the end of the last intact page;
        // decoding, where the samples it could read run out, which is no
        // earlier (it passes over a damaged page).
        ASSERT_TRUE(decodedAt.hasMatch()) << decoded.error.toStdString();
        EXPECT_LE(probeAt.captured(1).toDouble(), decodedAt.captured(1).toDouble());
        return;
    }
    if (!row.damageWhenDecoded.isEmpty()) {
        ExpectText(decoded.error, row.damageWhenDecoded);
        EXPECT_FALSE(ConvertToOggVorbis(path, SlotSizeLimit).ok());
        return;
    }
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.pcm.frames(), probe.frames);
    EXPECT_EQ(decoded.pcm.channels, probe.channels);
    EXPECT_EQ(decoded.pcm.sampleRate, probe.sampleRate);
    EXPECT_EQ(DecodeSound(ReadFile(path)).pcm.samples, decoded.pcm.samples);
}

const QString PlaysOnly = QStringLiteral("; the device plays Ogg Vorbis only");

INSTANTIATE_TEST_SUITE_P(
    Audio, Probe,
    testing::Values(
        ProbeCase{"ogg_vorbis_is_ready", ToneVorbis, SlotSizeLimit, Verdict::Ready, "Ogg", "Vorbis",
                  1, 22050, 66150, ""},
        ProbeCase{"empty_file_is_ready", [] { return Bytes("empty.ogg", {}); }, SlotSizeLimit,
                  Verdict::Ready, "", "", 0, 0, 0, ""},
        ProbeCase{"wav_needs_conversion",
                  [] {
                      return Sound("stereo.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 0.5});
                  },
                  SlotSizeLimit, Verdict::NeedsConversion, "WAV", "16-bit PCM", 2, 44100, 22050,
                  "it is a WAV file" + PlaysOnly},
        ProbeCase{"flac_needs_conversion", Flac, SlotSizeLimit, Verdict::NeedsConversion, "FLAC",
                  "16-bit PCM", 2, 48000, 96000, "it is a FLAC file" + PlaysOnly},
        ProbeCase{"opus_needs_conversion", Opus, SlotSizeLimit, Verdict::NeedsConversion, "Ogg",
                  "Opus", 1, 48000, 96000, "it is an Ogg Opus file" + PlaysOnly},
        ProbeCase{"mp3_needs_conversion", Mp3, SlotSizeLimit, Verdict::NeedsConversion, "MP3",
                  "MPEG layer III", 2, 44100, 132300, "it is an MP3 file" + PlaysOnly},
        ProbeCase{"aiff_needs_conversion",
                  [] {
                      return Sound("tone.aiff", {SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 22050, 1, 0.5});
                  },
                  SlotSizeLimit, Verdict::NeedsConversion, "AIFF", "24-bit PCM", 1, 22050, 11025,
                  "it is an AIFF file" + PlaysOnly},
        ProbeCase{"big_vorbis_needs_conversion_for_a_slot", RichVorbis, SlotSizeLimit,
                  Verdict::NeedsConversion, "Ogg", "Vorbis", 1, 44100, 220500,
                  "^it is 1\\d\\d\\d\\d\\d bytes, more than the 131056 bytes a slot holds$"},
        ProbeCase{"big_vorbis_is_ready_without_limit", RichVorbis, NoSizeLimit, Verdict::Ready,
                  "Ogg", "Vorbis", 1, 44100, 220500, ""},
        ProbeCase{"text_is_not_a_sound",
                  [] { return Bytes("notes.ogg", "Turn left in 300 metres.\n"); }, SlotSizeLimit,
                  Verdict::NotASound, "", "", 0, 0, 0, "^it is not a sound file: .+"},
        ProbeCase{
            "container_is_not_a_sound",
            [] {
                return Bytes("data.chk",
                             MakeContainer({MakeWrappedSound(ToneVorbisBytes()), Pattern(300, 1)}));
            },
            SlotSizeLimit, Verdict::NotASound, "", "", 0, 0, 0, "^it is not a sound file: .+"},
        ProbeCase{"vorbis_cut_in_its_headers_is_not_a_sound",
                  [] { return Bytes("headers-cut.ogg", PagesOfVorbis().left(2000)); },
                  SlotSizeLimit, Verdict::NotASound, "", "", 0, 0, 0,
                  "the sound is damaged after 0.0 s"},
        ProbeCase{"cut_vorbis_is_not_a_sound", CutVorbis, SlotSizeLimit, Verdict::NotASound, "Ogg",
                  "Vorbis", 1, 22050, -1, Damaged},
        ProbeCase{"vorbis_without_its_last_page_is_not_a_sound", VorbisWithoutLastPage,
                  SlotSizeLimit, Verdict::NotASound, "Ogg", "Vorbis", 1, 22050, -1, Damaged},
        ProbeCase{"vorbis_with_its_last_page_damaged_is_not_a_sound", VorbisWithDamagedLastPage,
                  SlotSizeLimit, Verdict::NotASound, "Ogg", "Vorbis", 1, 22050, -1, Damaged},
        ProbeCase{"vorbis_with_a_tag_after_its_end_is_ready", VorbisWithTagAfterItsEnd,
                  SlotSizeLimit, Verdict::Ready, "Ogg", "Vorbis", 1, 22050, 66150, ""},
        // A chain is decoded whole, at the highest of its links' rates, and
        // mixed down where their channels differ.
        ProbeCase{"chained_vorbis_needs_conversion", ChainedVorbis, SlotSizeLimit,
                  Verdict::NeedsConversion, "Ogg", "Vorbis", 1, 44100, -1,
                  "it holds 2 Ogg streams; the device plays a single Vorbis stream"},
        // Not taken for its first link alone.
        ProbeCase{"vorbis_then_opus_is_not_a_sound", VorbisThenOpus, SlotSizeLimit,
                  Verdict::NotASound, "Ogg", "Vorbis", 1, 22050, -1,
                  "^it is not a sound file: its chained Ogg streams cannot all be read$"},
        ProbeCase{"vorbis_at_1_hz_needs_conversion", VorbisAtOneHertz, SlotSizeLimit,
                  Verdict::NeedsConversion, "Ogg", "Vorbis", 1, 1, 200,
                  "its rate of 1 Hz is outside the 8000 to 48000 Hz the device plays"},
        ProbeCase{"damaged_vorbis_is_not_a_sound", DamagedVorbis, SlotSizeLimit, Verdict::NotASound,
                  "Ogg", "Vorbis", 1, 22050, -1, Damaged},
        // Opened, not decoded: the damage is found when the sound is converted.
        ProbeCase{"cut_flac_needs_conversion_and_is_refused_by_it",
                  [] { return Cut("cut.flac", Flac()); }, SlotSizeLimit, Verdict::NeedsConversion,
                  "FLAC", "16-bit PCM", 2, 48000, 96000, "it is a FLAC file" + PlaysOnly, Damaged},
        ProbeCase{"cut_mp3_needs_conversion_and_is_refused_by_it",
                  [] { return Cut("cut.mp3", Mp3()); }, SlotSizeLimit, Verdict::NeedsConversion,
                  "MP3", "MPEG layer III", 2, 44100, -1, "it is an MP3 file" + PlaysOnly, Damaged},
        ProbeCase{"flac_declaring_hours_needs_conversion_and_is_refused_by_it", FlacDeclaringHours,
                  SlotSizeLimit, Verdict::NeedsConversion, "FLAC", "16-bit PCM", 8, 48000,
                  ThreeHoursAt48k, "it is a FLAC file" + PlaysOnly,
                  "^the sound is too long: it lasts more than .+$"}),
    RowName());

// ---------------------------------------------------------------- MP3

// What run writes on the process's standard error, where a decoder's notes
// would go.
QByteArray StandardErrorOf(const std::function<void()> &run)
{
    QTemporaryFile file;
    if (!file.open())
        ADD_FAILURE() << "no file to take standard error";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return file.readAll();
}

// An ID3v2.4 tag with a title and padding, as taggers put before an MP3.
QByteArray Id3v2Tag()
{
    const QByteArray title = QByteArray("\x03", 1) + "Turn left";
    QByteArray frame = QByteArray("TIT2") + QByteArray(3, '\0') + char(title.size())
        + QByteArray(2, '\0') + title;
    const QByteArray body = frame + QByteArray(256 - frame.size(), '\0');
    // The size: 256 in four bytes of seven bits.
    return QByteArray("ID3\x04\x00\x00", 6) + QByteArray("\x00\x00\x02\x00", 4) + body;
}

// An MP3 decodes the same from memory as from its file, whatever is wrong with
// it, and the decoder writes nothing of its own on standard error: what is
// wrong reaches the user once, as the reason.
TEST(Audio, Mp3DecodesAlikeFromMemoryAndFileAndQuietly)
{
    const QByteArray whole = ReadFile(Mp3());
    QByteArray scrambled = whole;
    for (qsizetype i = scrambled.size() / 3; i < scrambled.size() / 3 + 600; ++i)
        scrambled[i] = static_cast<char>((i * 37) & 0xff);
    const DecodeResult reference = DecodeSound(whole);
    ASSERT_TRUE(reference.ok()) << reference.error.toStdString();
    ASSERT_EQ(reference.pcm.frames(), 132300);

    struct Row {
        const char *name;
        QByteArray bytes;
        QString error; // empty: it decodes to the reference's samples
    };
    const std::vector<Row> rows = {
        {"whole", whole, {}},
        {"after an ID3v2 tag", Id3v2Tag() + whole, {}},
        {"cut in half", whole.left(whole.size() / 2), Damaged},
        {"scrambled in its middle", scrambled, Damaged},
        {"scrambled after an ID3v2 tag", Id3v2Tag() + scrambled, Damaged},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = Bytes(QStringLiteral("%1.mp3").arg(row.name), row.bytes);
        SoundProbe probe;
        DecodeResult fromFile;
        DecodeResult fromMemory;
        const QByteArray noise = StandardErrorOf([&] {
            probe = ProbeSound(path, NoSizeLimit);
            fromFile = DecodeSound(path);
            fromMemory = DecodeSound(row.bytes);
        });
        EXPECT_EQ(noise.toStdString(), "");
        EXPECT_EQ(probe.format, QStringLiteral("MP3"));
        EXPECT_EQ(probe.codec, QStringLiteral("MPEG layer III"));
        EXPECT_EQ(fromMemory.error, fromFile.error);
        EXPECT_EQ(fromMemory.pcm.samples, fromFile.pcm.samples);
        if (row.error.isEmpty()) {
            EXPECT_TRUE(fromFile.ok()) << fromFile.error.toStdString();
            EXPECT_EQ(probe.frames, reference.pcm.frames());
            EXPECT_EQ(fromFile.pcm.samples, reference.pcm.samples);
        } else {
            ExpectText(fromFile.error, row.error);
        }
    }
}

// A path without bytes to read: the probe, decoding and conversion all say why.
TEST(Audio, PathWithoutBytesIsNotASound)
{
    const QString folder
        = Fixture(QStringLiteral("folder.ogg"), [](const QString &path) { QDir().mkpath(path); });
    const QString missing = Fixture(QStringLiteral("missing.ogg"), [](const QString &) {});
    for (const auto &[path, reason] :
         {std::pair{folder, QStringLiteral("^it is not an ordinary file$")},
          std::pair{missing, QStringLiteral("^it cannot be opened: .+")}}) {
        const SoundProbe probe = ProbeSound(path, SlotSizeLimit);
        EXPECT_EQ(probe.verdict, Verdict::NotASound);
        ExpectText(probe.reason, reason);
        EXPECT_EQ(DecodeSound(path).error, probe.reason);
        EXPECT_EQ(ConvertToOggVorbis(path, SlotSizeLimit).error, probe.reason);
    }
}

// A slot holds a sound of exactly its size.
TEST(Audio, SizeLimitIncludesItsLastByte)
{
    const qint64 size = QFileInfo(ToneVorbis()).size();
    EXPECT_EQ(ProbeSound(ToneVorbis(), size).verdict, Verdict::Ready);
    const SoundProbe over = ProbeSound(ToneVorbis(), size - 1);
    EXPECT_EQ(over.verdict, Verdict::NeedsConversion);
    EXPECT_EQ(over.reason,
              QStringLiteral("it is %1 bytes, more than the %2 bytes a slot holds")
                  .arg(size)
                  .arg(size - 1));
}

// The damage is placed where the stream breaks off, not at its start or end.
TEST(Audio, DamageIsPlacedWhereTheStreamBreaksOff)
{
    const QRegularExpressionMatch seconds
        = QRegularExpression(QStringLiteral("after (\\d+\\.\\d) s"))
              .match(ProbeSound(CutVorbis(), NoSizeLimit).reason);
    ASSERT_TRUE(seconds.hasMatch());
    EXPECT_GT(seconds.captured(1).toDouble(), 0.5);
    EXPECT_LT(seconds.captured(1).toDouble(), 2.5);
}

// ---------------------------------------------------------------- decode

TEST(Audio, DecodingGivesTheSamplesWritten)
{
    const QString path
        = Sound(QStringLiteral("exact.wav"), {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 32000, 2, 0.25});
    const DecodeResult decoded = DecodeSound(path);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.pcm.sampleRate, 32000);
    EXPECT_EQ(decoded.pcm.channels, 2);
    const std::vector<float> written = MakeSignal(Signal::Tone, 32000, 2, 0.25);
    ASSERT_EQ(decoded.pcm.samples.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i)
        ASSERT_NEAR(decoded.pcm.samples[i], written[i], 1.0 / 32767) << "sample " << i;
}

TEST(Audio, EmptyFileDecodesToNoSamples)
{
    const DecodeResult decoded = DecodeSound(QByteArray());
    EXPECT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.pcm.frames(), 0);
}

// ---------------------------------------------------------------- steps

TEST(Audio, MixingDownTakesTheMeanOfTheChannels)
{
    const float stereo[] = {1.0f, 0.0f, -0.5f, -0.25f, 0.25f, 0.25f};
    std::vector<float> mono{0.75f}; // what was there stays
    detail::MixToMono(stereo, 3, 2, mono);
    EXPECT_EQ(mono, (std::vector<float>{0.75f, 0.5f, -0.375f, 0.25f}));
}

struct ResampleCase {
    std::string name;
    int from;
    int to;
    qint64 frames;
    qint64 expectedFrames;
};

void PrintTo(const ResampleCase &row, std::ostream *out)
{
    *out << row.name;
}

class Resample : public testing::TestWithParam<ResampleCase> { };

// The duration is kept to the frame, and so is the tone's level.
TEST_P(Resample, KeepsDurationAndLevel)
{
    const ResampleCase &row = GetParam();
    Pcm sound = detail::MonoPcm(row.from);
    sound.samples = MakeSignal(Signal::Tone, row.from, 1, double(row.frames) / row.from);
    ASSERT_EQ(sound.frames(), row.frames);
    const Pcm resampled = detail::Resample(sound, row.to);
    EXPECT_EQ(resampled.sampleRate, row.to);
    EXPECT_EQ(resampled.frames(), row.expectedFrames);
    double energy = 0;
    for (const float sample : resampled.samples)
        energy += double(sample) * sample;
    // A sine of amplitude 0.5 has a mean square of 0.125 (less at the edges).
    EXPECT_NEAR(energy / double(resampled.frames()), 0.125, 0.01);
}

// Resampled on another thread while it is read, block by block as the
// encoder reads it, it is the same to the bit, and so is its encoding.
TEST_P(Resample, GivesTheSameSamplesWhileItIsUsed)
{
    const ResampleCase &row = GetParam();
    const Pcm sound = detail::MonoPcm(
        row.from, MakeSignal(Signal::Rich, row.from, 1, double(row.frames) / row.from));
    const Pcm whole = detail::Resample(sound, row.to);
    detail::ResamplingSound resampling(sound, row.to);
    ASSERT_EQ(resampling.sound().frames(), whole.frames());
    std::vector<float> read;
    std::thread writer([&] { resampling.run({}); });
    for (qint64 done = 0; done < whole.frames(); done += 4096) {
        const qint64 end = std::min(whole.frames(), done + 4096);
        resampling.written().waitFor(end, {});
        read.insert(read.end(), resampling.sound().samples.begin() + done,
                    resampling.sound().samples.begin() + end);
    }
    writer.join();
    EXPECT_EQ(read, whole.samples);

    detail::ResamplingSound again(sound, row.to);
    std::thread writing([&] { again.run({}); });
    const detail::Encoding encoding
        = detail::EncodeVorbis(again.sound(), 0.2, NoSizeLimit, {}, &again.written());
    writing.join();
    // The same samples (each stream has a serial number of its own).
    EXPECT_EQ(DecodeSound(encoding.ogg).pcm.samples,
              DecodeSound(detail::EncodeVorbis(whole, 0.2, NoSizeLimit).ogg).pcm.samples);
}

INSTANTIATE_TEST_SUITE_P(
    Audio, Resample,
    testing::Values(ResampleCase{"down_by_half", 44100, 22050, 44101, 22051},
                    ResampleCase{"down_to_the_lowest", 44100, 8000, 88200, 16000},
                    ResampleCase{"up", 8000, 44100, 4000, 22050},
                    ResampleCase{"between_families", 11025, 8000, 11025, 8000},
                    ResampleCase{"over_many_blocks", 48000, 22050, 480001, 220500}),
    RowName());

// ---------------------------------------------------------------- convert

struct ConvertCase {
    std::string name;
    std::function<QString()> file;
    qint64 maxBytes = SlotSizeLimit;
    double sourceSeconds = 0;
    int sampleRate = 0; // expected rate; 0: below sourceRate
    int sourceRate = 0;
    double quality = -1; // expected quality; -1: below the best
    QString error; // expected error (a "^" pattern); empty: converted
};

void PrintTo(const ConvertCase &row, std::ostream *out)
{
    *out << row.name;
}

class Convert : public testing::TestWithParam<ConvertCase> { };

TEST_P(Convert, GivesMonoVorbisOfTheSameDurationThatFits)
{
    const ConvertCase &row = GetParam();
    const Conversion conversion = ConvertToOggVorbis(row.file(), row.maxBytes);
    if (!row.error.isEmpty()) {
        ExpectText(conversion.error, row.error);
        EXPECT_TRUE(conversion.ogg.isEmpty());
        return;
    }
    ASSERT_TRUE(conversion.ok()) << conversion.error.toStdString();
    if (row.sampleRate > 0)
        EXPECT_EQ(conversion.sampleRate, row.sampleRate);
    else
        EXPECT_LT(conversion.sampleRate, row.sourceRate);
    if (row.quality >= 0)
        EXPECT_DOUBLE_EQ(conversion.quality, row.quality);
    else
        EXPECT_LT(conversion.quality, BestQuality);
    if (row.maxBytes != NoSizeLimit) {
        EXPECT_LE(conversion.ogg.size(), row.maxBytes);
    }

    // Decoded again: Ogg Vorbis, one channel, the rate said, the source's duration.
    const SoundProbe probe = ProbeSound(conversion.ogg, row.maxBytes);
    EXPECT_EQ(probe.verdict, Verdict::Ready) << probe.reason.toStdString();
    EXPECT_EQ(probe.format, QStringLiteral("Ogg"));
    EXPECT_EQ(probe.codec, QStringLiteral("Vorbis"));
    EXPECT_EQ(probe.channels, 1);
    EXPECT_EQ(probe.sampleRate, conversion.sampleRate);
    EXPECT_NEAR(probe.seconds(), row.sourceSeconds, 0.030);
}

QString TooLong(double seconds)
{
    return QStringLiteral("^The sound lasts %1 s; at most \\d+\\.\\d s fits in a slot\\.$")
        .arg(seconds, 0, 'f', 1);
}

INSTANTIATE_TEST_SUITE_P(
    Audio, Convert,
    testing::Values(
        ConvertCase{
            "stereo_wav_at_the_best_quality",
            [] {
                return Sound("short.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1.0});
            },
            SlotSizeLimit,
            1.0,
            44100,
            44100,
            BestQuality,
            {}},
        ConvertCase{"too_big_at_a_lower_quality",
                    [] {
                        return Sound(
                            "rich5.wav",
                            {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 5.0, Signal::Rich});
                    },
                    SlotSizeLimit,
                    5.0,
                    44100,
                    44100,
                    -1,
                    {}},
        ConvertCase{"too_big_at_any_quality_at_a_lower_rate",
                    [] {
                        return Sound(
                            "rich30.wav",
                            {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 30.0, Signal::Rich});
                    },
                    SlotSizeLimit,
                    30.0,
                    0,
                    44100,
                    -1,
                    {}},
        ConvertCase{"mp3", Mp3, SlotSizeLimit, 3.0, 44100, 44100, BestQuality, {}},
        ConvertCase{"ogg_opus", Opus, SlotSizeLimit, 2.0, 48000, 48000, BestQuality, {}},
        ConvertCase{"big_vorbis_for_a_slot", RichVorbis, SlotSizeLimit, 5.0, 44100, 44100, -1, {}},
        ConvertCase{"without_limit_at_the_source_rate",
                    Flac,
                    NoSizeLimit,
                    2.0,
                    48000,
                    48000,
                    UnlimitedQuality,
                    {}},
        ConvertCase{"rate_below_the_lowest_step_raised_to_it",
                    [] {
                        return Sound("low.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 6000, 1, 1.0});
                    },
                    SlotSizeLimit,
                    1.0,
                    8000,
                    6000,
                    BestQuality,
                    {}},
        ConvertCase{"too_long_for_any_setting",
                    [] {
                        return Sound(
                            "rich120.wav",
                            {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 120.0, Signal::Rich});
                    },
                    SlotSizeLimit, 120.0, 0, 8000, -1, TooLong(120.0)},
        ConvertCase{
            "far_too_long_refused_from_its_length",
            [] {
                return Sound("long.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 600.0});
            },
            SlotSizeLimit, 600.0, 0, 8000, -1, TooLong(600.0)},
        ConvertCase{"not_a_sound", [] { return Bytes("notes.ogg", "Turn left in 300 metres.\n"); },
                    SlotSizeLimit, 0, 0, 0, -1, "^it is not a sound file: .+"},
        ConvertCase{"cut_flac", [] { return Cut("cut.flac", Flac()); }, SlotSizeLimit, 0, 0, 0, -1,
                    Damaged}),
    RowName());

// The sound encoded as it is, so that the tests of fitting can encode the same
// samples themselves (trimming and levelling have tests of their own).
const ConvertOptions AsItIs{.trim = false, .targetLufs = std::nullopt};

TEST(Audio, TooLongGivesTheLongestThatFits)
{
    const Conversion conversion = ConvertToOggVorbis(
        Sound(QStringLiteral("rich120.wav"),
              {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 120.0, Signal::Rich}),
        SlotSizeLimit, AsItIs);
    const QRegularExpressionMatch longest
        = QRegularExpression(QStringLiteral("at most (\\d+\\.\\d) s")).match(conversion.error);
    ASSERT_TRUE(longest.hasMatch()) << conversion.error.toStdString();
    const double seconds = longest.captured(1).toDouble();
    EXPECT_LT(seconds, 120.0);

    // The first part of that length does fit, and a part a tenth longer does not.
    const DecodeResult whole
        = DecodeSound(Sound(QStringLiteral("rich120.wav"),
                            {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 120.0, Signal::Rich}));
    ASSERT_TRUE(whole.ok());
    for (const double share : {0.95, 1.1}) {
        Pcm part = detail::MonoPcm(8000);
        const auto frames = static_cast<std::ptrdiff_t>(seconds * share * 8000);
        part.samples.assign(whole.pcm.samples.begin(), whole.pcm.samples.begin() + frames);
        const qint64 bytes = detail::EncodeVorbis(part, LowestQuality, NoSizeLimit).bytes;
        if (share < 1) {
            EXPECT_LE(bytes, SlotSizeLimit) << share;
        } else {
            EXPECT_GT(bytes, SlotSizeLimit) << share;
        }
    }
}

// The quality chosen is the best that fits: one step better does not fit, at
// the same rate; and a rate stepped down from means the lowest quality did
// not fit at the rate above.
TEST(Audio, ChosenSettingIsTheBestThatFits)
{
    for (const double seconds : {5.0, 30.0}) {
        const QString path
            = Sound(QStringLiteral("rich%1.wav").arg(seconds),
                    {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, seconds, Signal::Rich});
        const Conversion conversion = ConvertToOggVorbis(path, SlotSizeLimit, AsItIs);
        ASSERT_TRUE(conversion.ok()) << conversion.error.toStdString();
        const DecodeResult source = DecodeSound(path);
        ASSERT_TRUE(source.ok());
        const Pcm mono = detail::MonoPcm(source.pcm.sampleRate, source.pcm.samples);
        const Pcm atRate = detail::Resample(mono, conversion.sampleRate);

        EXPECT_LE(detail::EncodeVorbis(atRate, conversion.quality, NoSizeLimit).bytes,
                  SlotSizeLimit)
            << seconds;
        if (conversion.quality < BestQuality) {
            EXPECT_GT(
                detail::EncodeVorbis(atRate, conversion.quality + QualityStep, NoSizeLimit).bytes,
                SlotSizeLimit)
                << seconds;
        }
        if (conversion.sampleRate < 44100) {
            const int *above
                = std::find(std::begin(RateSteps), std::end(RateSteps), conversion.sampleRate) - 1;
            EXPECT_GT(
                detail::EncodeVorbis(detail::Resample(mono, *above), LowestQuality, NoSizeLimit)
                    .bytes,
                SlotSizeLimit)
                << seconds;
        }
    }
}

TEST(Audio, EmptyFileConvertsToEmptySound)
{
    const Conversion conversion
        = ConvertToOggVorbis(Bytes(QStringLiteral("empty.ogg"), {}), SlotSizeLimit);
    EXPECT_TRUE(conversion.ok());
    EXPECT_TRUE(conversion.ogg.isEmpty());
}

TEST(Audio, ConvertAllKeepsTheOrderOfThePaths)
{
    const QStringList paths = {
        Sound(QStringLiteral("a.wav"), {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 0.5}),
        Bytes(QStringLiteral("notes.ogg"), "Turn left in 300 metres.\n"),
        Sound(QStringLiteral("b.wav"), {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2, 1.5}),
        Sound(QStringLiteral("c.flac"), {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 16000, 1, 2.5}),
        Sound(QStringLiteral("d.wav"), {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 32000, 1, 1.0}),
    };
    const struct {
        int rate;
        double seconds;
    } expected[] = {{44100, 0.5}, {0, 0}, {22050, 1.5}, {16000, 2.5}, {32000, 1.0}};

    const std::vector<Conversion> conversions = ConvertAll(NamedSources(paths), SlotSizeLimit);
    ASSERT_EQ(conversions.size(), size_t(paths.size()));
    for (size_t i = 0; i < conversions.size(); ++i) {
        const Conversion &conversion = conversions[i];
        if (expected[i].rate == 0) {
            EXPECT_EQ(conversion.error,
                      ConvertToOggVorbis(paths[qsizetype(i)], SlotSizeLimit).error);
            EXPECT_FALSE(conversion.ok());
            continue;
        }
        ASSERT_TRUE(conversion.ok()) << i << ": " << conversion.error.toStdString();
        EXPECT_EQ(conversion.sampleRate, expected[i].rate) << i;
        EXPECT_NEAR(ProbeSound(conversion.ogg, SlotSizeLimit).seconds(), expected[i].seconds, 0.030)
            << i;
    }
}

// A FLAC file whose stream information says it holds totalFrames frames
// (0: a length it does not say), whatever it holds.
QByteArray DeclaringFrames(QByteArray flac, quint64 totalFrames)
{
    // "fLaC", a block header, then STREAMINFO: 10 bytes of block and frame
    // sizes, then 20 bits of rate, 3 of channels, 5 of bits and 36 of frames.
    constexpr qsizetype Packed = 4 + 4 + 10;
    quint64 field = 0;
    for (int i = 0; i < 8; ++i)
        field = field << 8 | static_cast<unsigned char>(flac[Packed + i]);
    field = (field & ~((quint64(1) << 36) - 1)) | (totalFrames & ((quint64(1) << 36) - 1));
    for (int i = 7; i >= 0; --i) {
        flac[Packed + i] = static_cast<char>(field & 0xff);
        field >>= 8;
    }
    return flac;
}

QString Samples(const QString &name, int format, int rate, int channels,
                const std::vector<float> &samples)
{
    return Fixture(
        name, [&](const QString &path) { WriteSamples(path, format, rate, channels, samples); });
}

constexpr int Flac16 = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;

// A second of 8 channels that says it lasts 45 minutes.
QString FlacBomb()
{
    const QString whole = Sound(QStringLiteral("eight.flac"), {Flac16, 44100, 8, 1.0});
    return Bytes(QStringLiteral("bomb.flac"), DeclaringFrames(ReadFile(whole), 45 * 60 * 44100));
}

// Fifteen minutes of a quiet tone that says nothing of its length.
QString LongFlacOfNoLength()
{
    const QString whole = Fixture(QStringLiteral("long.flac"), [](const QString &path) {
        std::vector<float> samples = MakeSignal(Signal::Tone, 8000, 1, 15 * 60.0);
        for (float &sample : samples)
            sample *= 0.1f;
        WriteSamples(path, Flac16, 8000, 1, samples);
    });
    return Bytes(QStringLiteral("long-no-length.flac"), DeclaringFrames(ReadFile(whole), 0));
}

// Three minutes of silence, then a second of tone.
QString SilenceThenTone()
{
    std::vector<float> samples(size_t(180 * 44100), 0.0f);
    const std::vector<float> tone = MakeSignal(Signal::Tone, 44100, 1, 1.0);
    samples.insert(samples.end(), tone.begin(), tone.end());
    return Samples(QStringLiteral("silence-then-tone.flac"), Flac16, 44100, 1, samples);
}

// A WAV file whose data chunk says it holds twice what it does.
QString WavCutInHalf()
{
    return Cut(
        QStringLiteral("cut.wav"),
        Sound(QStringLiteral("whole.wav"), {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 2.0}));
}

// Whatever a sound declares or holds, only as much as could be of use is
// decoded: a sound that declares more is refused at once, one that holds
// more is refused (or cut) as soon as it is found to be.
struct BoundCase {
    std::string name;
    std::function<QString()> file;
    qint64 maxBytes = SlotSizeLimit;
    bool cutToFit = false;
    QString error; // a "^" pattern; empty: converted
    double maxSecondsAfter = 0; // when converted: at most this long
    int rate = 0; // when converted and not 0: the rate it is at
};

void PrintTo(const BoundCase &row, std::ostream *out)
{
    *out << row.name;
}

class Bound : public testing::TestWithParam<BoundCase> { };

TEST_P(Bound, RefusesOrCutsWhatCannotBeOfUse)
{
    const BoundCase &row = GetParam();
    ConvertOptions options;
    options.cutToFit = row.cutToFit;
    const Conversion conversion = ConvertToOggVorbis(row.file(), row.maxBytes, options);
    if (!row.error.isEmpty()) {
        ExpectText(conversion.error, row.error);
        EXPECT_TRUE(conversion.ogg.isEmpty());
        return;
    }
    ASSERT_TRUE(conversion.ok()) << conversion.error.toStdString();
    EXPECT_GT(conversion.secondsAfter, 0.0);
    EXPECT_LE(conversion.secondsAfter, row.maxSecondsAfter);
    if (row.rate != 0) {
        EXPECT_EQ(conversion.sampleRate, row.rate);
    }
    if (row.maxBytes != NoSizeLimit) {
        EXPECT_LE(conversion.ogg.size(), row.maxBytes);
    }
    const SoundProbe probe = ProbeSound(conversion.ogg, row.maxBytes);
    EXPECT_EQ(probe.verdict, Verdict::Ready) << probe.reason.toStdString();
}

const QString MoreThanFits = QStringLiteral(
    "^The sound lasts more than \\d+\\.\\d s; at most \\d+\\.\\d s fits in a slot\\.$");

INSTANTIATE_TEST_SUITE_P(
    Audio, Bound,
    testing::Values(
        BoundCase{"flac_declaring_45_minutes_is_too_long_for_a_slot", FlacBomb, SlotSizeLimit,
                  false, TooLong(2700)},
        BoundCase{"flac_declaring_45_minutes_is_too_long_without_limit", FlacBomb, NoSizeLimit,
                  false, "^The sound lasts 2700\\.0 s; at most 600\\.0 s is converted\\.$"},
        BoundCase{"flac_declaring_45_minutes_and_cut_to_fit_is_damaged", FlacBomb, SlotSizeLimit,
                  true, Damaged},
        BoundCase{"flac_holding_15_minutes_is_too_long_for_a_slot", LongFlacOfNoLength,
                  SlotSizeLimit, false, MoreThanFits},
        BoundCase{"flac_holding_15_minutes_is_too_long_without_limit", LongFlacOfNoLength,
                  NoSizeLimit, false,
                  "^The sound lasts more than 600\\.0 s; at most 600\\.0 s is converted\\.$"},
        BoundCase{"flac_holding_15_minutes_is_cut_to_fit",
                  LongFlacOfNoLength,
                  SlotSizeLimit,
                  true,
                  {},
                  400},
        BoundCase{"long_silence_before_a_short_sound_is_trimmed_away",
                  SilenceThenTone,
                  SlotSizeLimit,
                  false,
                  {},
                  1.2},
        BoundCase{"wav_cut_in_half_is_damaged", WavCutInHalf, SlotSizeLimit, false, Damaged},
        BoundCase{"rate_above_the_device_is_brought_down_as_it_is_decoded",
                  [] {
                      return Sound(QStringLiteral("tone192.flac"), {Flac16, 192000, 2, 1.0});
                  },
                  SlotSizeLimit,
                  false,
                  {},
                  1.0,
                  48000}),
    RowName());

// ---------------------------------------------------------------- fit search

// The best setting that fits, found the slow way: the highest rate step at
// which the lowest quality fits, and the best quality that fits there.
struct Setting {
    int rate = 0;
    double quality = 0;
};

Setting BestSettingThatFits(const Pcm &mono, qint64 maxBytes)
{
    for (const int rate : RateSteps) {
        if (rate > mono.sampleRate)
            continue;
        const Pcm atRate = detail::Resample(mono, rate);
        const auto fits = [&](double quality) {
            return detail::EncodeVorbis(atRate, quality, NoSizeLimit).bytes <= maxBytes;
        };
        if (!fits(LowestQuality))
            continue;
        int steps = 0;
        while (LowestQuality + (steps + 1) * QualityStep <= BestQuality + 1e-9
               && fits(LowestQuality + (steps + 1) * QualityStep))
            ++steps;
        return {rate, LowestQuality + steps * QualityStep};
    }
    return {};
}

// The rate and quality that fit are expected from the sound's length before
// anything is encoded: speech that fits there is encoded once, at its final
// setting; speech near the next setting, or a sound that the expectation
// misses (a tone is far sparser than speech), is searched until it ends at
// the same best setting that fits.
struct FitCase {
    std::string name;
    std::function<std::vector<float>()> samples; // mono at 44100 Hz
    bool once = false; // encoded once, at its final setting
    int rate = 0; // when not 0: the rate it ends at
    double quality = 0; // with rate: the quality it ends at
};

void PrintTo(const FitCase &row, std::ostream *out)
{
    *out << row.name;
}

class FitSearch : public testing::TestWithParam<FitCase> { };

TEST_P(FitSearch, EndsAtTheBestSettingThatFits)
{
    const FitCase &row = GetParam();
    const QString path = Samples(QString::fromStdString(row.name + ".wav"),
                                 SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, row.samples());
    // The headers of the lowest setting are measured once in a run, by an encoding.
    ConvertToOggVorbis(ToneVorbis(), SlotSizeLimit, AsItIs);

    const detail::EncoderWork before = detail::EncoderWorkOnThisThread();
    const Conversion conversion = ConvertToOggVorbis(path, SlotSizeLimit, AsItIs);
    const detail::EncoderWork after = detail::EncoderWorkOnThisThread();
    ASSERT_TRUE(conversion.ok()) << conversion.error.toStdString();
    EXPECT_LE(conversion.ogg.size(), SlotSizeLimit);

    const DecodeResult source = DecodeSound(path);
    ASSERT_TRUE(source.ok());
    const Setting best = BestSettingThatFits(
        detail::MonoPcm(source.pcm.sampleRate, source.pcm.samples), SlotSizeLimit);
    EXPECT_EQ(conversion.sampleRate, best.rate);
    EXPECT_NEAR(conversion.quality, best.quality, 1e-9);
    if (row.rate != 0) {
        EXPECT_EQ(conversion.sampleRate, row.rate);
        EXPECT_NEAR(conversion.quality, row.quality, 1e-9);
    }

    const int encodings = after.encodings - before.encodings;
    const qint64 frames = after.frames - before.frames;
    const auto finalFrames = qint64(std::llround(conversion.secondsAfter * conversion.sampleRate));
    if (row.once) {
        EXPECT_EQ(encodings, 1);
        EXPECT_EQ(frames, finalFrames);
    } else {
        EXPECT_GT(encodings, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Audio, FitSearch,
    testing::Values(
        FitCase{"speech_of_6_s_at_its_rate", [] { return SpeechLike(44100, 6.0, 0.5); }, true},
        FitCase{"speech_of_5_s_near_the_next_quality", [] { return SpeechLike(44100, 5.0, 0.5); },
                false},
        FitCase{"speech_of_43_s_squeezed_to_a_lower_rate",
                [] { return SpeechLike(44100, 43.0, 0.5); }, true, 22050, LowestQuality},
        FitCase{"speech_of_40_s_near_the_next_quality", [] { return SpeechLike(44100, 40.0, 0.5); },
                false, 22050, LowestQuality},
        FitCase{"tone_sparser_than_speech", [] { return MakeSignal(Signal::Tone, 44100, 1, 20.0); },
                false}),
    RowName());

// Speech levelled hot and squeezed to the lowest quality, where the encoder
// adds up to two decibels to its peaks: room is made for that before the
// first encoding, and after it by what it added, so that the second is below
// the ceiling, as measured.
TEST(FitSearchLevelled, HotSpeechAtTheLowestQualityEndsBelowTheCeiling)
{
    const QString path
        = Samples(QStringLiteral("speech_levelled_43.wav"), SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100,
                  1, SpeechLike(44100, 43.0, 0.5));
    ConvertToOggVorbis(ToneVorbis(), SlotSizeLimit, AsItIs);
    const detail::EncoderWork before = detail::EncoderWorkOnThisThread();
    const Conversion conversion = ConvertToOggVorbis(
        path, SlotSizeLimit, ConvertOptions{.trim = true, .targetLufs = -10.0});
    const detail::EncoderWork after = detail::EncoderWorkOnThisThread();
    ASSERT_TRUE(conversion.ok()) << conversion.error.toStdString();
    EXPECT_NEAR(conversion.quality, LowestQuality, 1e-9);
    EXPECT_LE(after.encodings - before.encodings, 2);
    const DecodeResult result = DecodeSound(conversion.ogg);
    ASSERT_TRUE(result.ok());
    EXPECT_LE(TruePeakDbtp(result.pcm.samples, result.pcm.sampleRate), MaxTruePeakDbtp);
}

TEST(Audio, WavCutInHalfIsDamagedWhenOpened)
{
    QString reason;
    const std::unique_ptr<detail::SoundReader> whole = detail::SoundReader::open(
        detail::SoundBytes::fromFile(
            Sound(QStringLiteral("whole.wav"), {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 2.0}),
            reason),
        reason);
    ASSERT_TRUE(whole) << reason.toStdString();
    EXPECT_EQ(whole->damage(), QString());
    const std::unique_ptr<detail::SoundReader> cut
        = detail::SoundReader::open(detail::SoundBytes::fromFile(WavCutInHalf(), reason), reason);
    ASSERT_TRUE(cut) << reason.toStdString();
    EXPECT_EQ(cut->damage(), QStringLiteral("the sound is damaged after 1.0 s"));
    const DecodeResult decoded = DecodeSound(WavCutInHalf());
    EXPECT_EQ(decoded.error, QStringLiteral("the sound is damaged after 1.0 s"));
}

// A file whose size the system gives as 0 is judged by what it holds.
TEST(Audio, FileOfNoStatedSizeIsReadForWhatItHolds)
{
    const Conversion conversion
        = ConvertToOggVorbis(QStringLiteral("/proc/self/maps"), SlotSizeLimit);
    EXPECT_TRUE(conversion.error.startsWith(QLatin1String("it is not a sound file")))
        << conversion.error.toStdString();
    const DecodeResult decoded = DecodeSound(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(decoded.error.startsWith(QLatin1String("it is not a sound file")))
        << decoded.error.toStdString();
}

// A stop asked at a chosen read of the source ends the conversion with
// stopped set and nothing made, whether it would be cut to fit a slot or
// kept whole.
struct StopCase {
    std::string name;
    int atRead = 0;
    qint64 maxBytes = SlotSizeLimit;
};

void PrintTo(const StopCase &row, std::ostream *out)
{
    *out << row.name;
}

class Stop : public testing::TestWithParam<StopCase> { };

TEST_P(Stop, EndsTheConversion)
{
    const StopCase &row = GetParam();
    const QString path = Sound(QStringLiteral("rich20.wav"),
                               {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 20.0, Signal::Rich});
    std::stop_source stop;
    const auto file = std::make_shared<StoppingFile>(path, row.atRead, stop);
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    ConvertOptions options;
    options.stop = stop.get_token();
    options.cutToFit = true;
    const Conversion conversion
        = ConvertToOggVorbis(SoundSource::opened(file), row.maxBytes, options);
    ASSERT_TRUE(stop.stop_requested()) << "read " << file->reads() << " times only";
    EXPECT_TRUE(conversion.stopped) << conversion.error.toStdString();
    EXPECT_FALSE(conversion.ok());
    EXPECT_TRUE(conversion.ogg.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Audio, Stop,
                         testing::Values(StopCase{"at_the_header", 1}, StopCase{"at_read_3", 3},
                                         StopCase{"at_read_20", 20},
                                         StopCase{"without_limit_at_read_20", 20, NoSizeLimit}),
                         RowName());

// Every step of the chain looks at the stop before its first block.
TEST(Audio, EveryStepLooksAtTheStop)
{
    std::stop_source stop;
    stop.request_stop();
    const std::vector<float> tone = MakeSignal(Signal::Rich, 44100, 1, 2.0);
    const Pcm mono = detail::MonoPcm(44100, tone);
    EXPECT_TRUE(detail::EncodeVorbis(mono, 0.5, NoSizeLimit, stop.get_token()).stopped);
    const Pcm resampled = detail::Resample(mono, 22050, stop.get_token());
    EXPECT_TRUE(std::all_of(resampled.samples.begin(), resampled.samples.end(),
                            [](float sample) { return sample == 0.0f; }));
    // Resampled while it is used: every frame is counted written, so that no
    // one waits for it, and each one is silence; its encoder does not wait.
    detail::ResamplingSound resampling(mono, 22050);
    resampling.run(stop.get_token());
    resampling.written().waitFor(resampling.sound().frames(), {});
    EXPECT_EQ(resampling.sound().samples, resampled.samples);
    const detail::ResamplingSound unwritten(mono, 22050);
    EXPECT_TRUE(detail::EncodeVorbis(unwritten.sound(), 0.5, NoSizeLimit, stop.get_token(),
                                     &unwritten.written())
                    .stopped);
    // The check of an encoded sound's peaks decodes nothing once stopped.
    const detail::Encoding encoded = detail::EncodeVorbis(mono, 0.5, NoSizeLimit);
    ASSERT_TRUE(detail::EncodedPeaks(encoded.ogg, {{0, 1000}}).has_value());
    EXPECT_FALSE(detail::EncodedPeaks(encoded.ogg, {{0, 1000}}, stop.get_token()).has_value());
    // The leveller measures nothing once stopped, and writes the sound as it is.
    detail::Leveller leveller(tone, 44100, stop.get_token());
    EXPECT_FALSE(leveller.measured());
    std::vector<float> levelled;
    leveller.level(-16.0, MaxTruePeakDbtp, levelled, stop.get_token());
    EXPECT_EQ(levelled, tone);
    EXPECT_TRUE(SummariseSound(ToneVorbis(), 16, stop.get_token()).stopped);
    EXPECT_TRUE(ProbeSound(ToneVorbis(), NoSizeLimit, stop.get_token()).stopped);
    ConvertOptions options;
    options.stop = stop.get_token();
    EXPECT_TRUE(ConvertToOggVorbis(mono, NoSizeLimit, options).stopped);
}

} // namespace

// ---------------------------------------------------------------- work beside

// Work beside the caller is never queued: it runs on a thread of the pool
// that is free now, or, with every thread busy, here on the caller's thread
// (RunBeside) or not at all (TryRunBeside). A dropped handle waits for its
// work, which may hold the caller's things.
TEST(WorkBeside, RunsOnAFreeThreadOrHereAndIsWaitedFor)
{
    using tollmere::Beside;
    using tollmere::RunBeside;
    using tollmere::TryRunBeside;
    using tollmere::WorkPool;
    const std::thread::id here = std::this_thread::get_id();
    EXPECT_NE(RunBeside([] { return std::this_thread::get_id(); }).take(), here);

    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<Beside<void>> holding;
    for (int held = 0; held <= WorkPool().maxThreadCount(); ++held) {
        Beside<void> hold = TryRunBeside([released] { released.wait(); });
        if (!hold.started())
            break;
        holding.push_back(std::move(hold));
    }
    ASSERT_FALSE(holding.empty());
    ASSERT_LE(std::ssize(holding), WorkPool().maxThreadCount());
    EXPECT_FALSE(TryRunBeside([] { return 1; }).started());
    EXPECT_EQ(RunBeside([] { return std::this_thread::get_id(); }).take(), here);

    // Released, the threads are free again; dropped, each hold was waited for.
    bool ended = false;
    {
        std::promise<void> go;
        Beside<void> last;
        release.set_value();
        holding.clear();
        const std::shared_future<void> going = go.get_future().share();
        last = RunBeside([going, &ended] {
            going.wait();
            ended = true;
        });
        ASSERT_TRUE(last.started());
        go.set_value();
    }
    EXPECT_TRUE(ended);
}
