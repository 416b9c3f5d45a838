// The structural check of Ogg Vorbis sounds: the length from the last granule
// position against libsndfile's count, faults that only the structure shows
// (each made with the page's checksum set right again, so that only the
// structure is wrong), stopping, and many sounds probed at once.

#include "audio.h"
#include "encoded_peaks.h"
#include "ogg_check.h"
#include "sound_files.h"
#include "sound_input.h"
#include "test_files.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ogg/ogg.h>

#include <cstring>
#include <functional>

using namespace tollmere::audio;

namespace {

constexpr int OggVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

QByteArray MakeSound(const ToneRecipe &recipe)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound"));
    WriteSound(path, recipe);
    return ReadFile(path);
}

// The pages of an Ogg file, each as its bytes.
std::vector<QByteArray> SplitPages(const QByteArray &bytes)
{
    std::vector<QByteArray> pages;
    qsizetype at = 0;
    while (at + 27 <= bytes.size() && bytes.mid(at, 4) == "OggS") {
        const auto segments = static_cast<unsigned char>(bytes[at + 26]);
        qsizetype length = 27 + segments;
        for (int s = 0; s < segments; ++s)
            length += static_cast<unsigned char>(bytes[at + 27 + s]);
        pages.push_back(bytes.mid(at, length));
        at += length;
    }
    EXPECT_EQ(at, bytes.size()) << "the file is Ogg pages and nothing else";
    return pages;
}

qsizetype HeaderLength(const QByteArray &page)
{
    return 27 + static_cast<unsigned char>(page[26]);
}

// The page with its checksum set right for what it now holds.
QByteArray WithChecksum(QByteArray page)
{
    std::memset(page.data() + 22, 0, 4);
    ogg_page view{};
    view.header = reinterpret_cast<unsigned char *>(page.data());
    view.header_len = static_cast<long>(HeaderLength(page));
    view.body = view.header + view.header_len;
    view.body_len = static_cast<long>(page.size() - view.header_len);
    ogg_page_checksum_set(&view);
    return page;
}

void SetLittleEndian(QByteArray &page, qsizetype at, quint64 value, int bytes)
{
    for (int b = 0; b < bytes; ++b)
        page[at + b] = static_cast<char>((value >> (8 * b)) & 0xFF);
}

qint64 Granule(const QByteArray &page)
{
    qint64 value = 0;
    std::memcpy(&value, page.constData() + 6, 8);
    return value;
}

QByteArray Join(const std::vector<QByteArray> &pages)
{
    QByteArray bytes;
    for (const QByteArray &page : pages)
        bytes += page;
    return bytes;
}

// A Vorbis stream of many pages.
QByteArray ManyPages()
{
    static const QByteArray bytes = MakeSound({OggVorbis, 22050, 1, 3.0, Signal::Rich});
    return bytes;
}

// ---------------------------------------------------------------- length

struct LengthCase {
    std::string name;
    ToneRecipe recipe;
};

class VorbisLength : public testing::TestWithParam<LengthCase> { };

// The length is the last granule position: what libsndfile counts when it
// opens the file, and what decoding gives.
TEST_P(VorbisLength, IsWhatLibsndfileCounts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.ogg"));
    WriteSound(path, GetParam().recipe);

    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    sf_close(file);

    const SoundProbe probe = ProbeSound(path, NoSizeLimit);
    EXPECT_EQ(probe.verdict, Verdict::Ready) << probe.reason.toStdString();
    EXPECT_EQ(probe.frames, info.frames);
    EXPECT_EQ(probe.channels, info.channels);
    EXPECT_EQ(probe.sampleRate, info.samplerate);
    EXPECT_EQ(probe.frames, DecodeSound(path).pcm.frames());
    EXPECT_EQ(probe.frames, Granule(SplitPages(ReadFile(path)).back()));
}

INSTANTIATE_TEST_SUITE_P(
    OggCheck, VorbisLength,
    testing::Values(LengthCase{"mono_22050_tone", {OggVorbis, 22050, 1, 3.0, Signal::Tone}},
                    LengthCase{"stereo_44100_tone", {OggVorbis, 44100, 2, 1.0, Signal::Tone}},
                    LengthCase{"mono_8000_rich_short", {OggVorbis, 8000, 1, 0.3, Signal::Rich}},
                    LengthCase{"mono_48000_rich_lowest_quality",
                               {OggVorbis, 48000, 1, 5.0, Signal::Rich, 0.0}},
                    LengthCase{"mono_16000_a_few_frames", {OggVorbis, 16000, 1, 0.001}}),
    RowName());

// ---------------------------------------------------------------- faults

struct FaultCase {
    std::string name;
    std::function<QByteArray()> bytes;
    Verdict verdict;
    QString reason; // a pattern for the whole reason
    bool vorbisFound = true; // its headers were read: format, channels and rate known
};

void PrintTo(const FaultCase &row, std::ostream *out)
{
    *out << row.name;
}

class VorbisFault : public testing::TestWithParam<FaultCase> { };

TEST_P(VorbisFault, IsFoundWithoutDecoding)
{
    const FaultCase &row = GetParam();
    const QByteArray bytes = row.bytes();
    const SoundProbe probe = ProbeSound(bytes, NoSizeLimit);
    EXPECT_EQ(VerdictText(probe.verdict), VerdictText(row.verdict));
    EXPECT_TRUE(QRegularExpression(row.reason).match(probe.reason).hasMatch())
        << probe.reason.toStdString();
    EXPECT_EQ(probe.format, row.vorbisFound ? QStringLiteral("Ogg") : QString());
    EXPECT_EQ(probe.sampleRate, row.vorbisFound ? 22050 : 0);
    EXPECT_FALSE(probe.stopped);
}

const QString DamagedAfter = QStringLiteral("^the sound is damaged after \\d+\\.\\d s$");
const QString AtItsStart = QStringLiteral("^the sound is damaged after 0\\.0 s$");
const QString TwoStreams
    = QStringLiteral("^it holds 2 Ogg streams; the device plays a single Vorbis stream$");

QByteArray PageMissing()
{
    std::vector<QByteArray> pages = SplitPages(ManyPages());
    pages.erase(pages.begin() + 3);
    return Join(pages);
}

QByteArray LastGranuleTooLarge()
{
    std::vector<QByteArray> pages = SplitPages(ManyPages());
    QByteArray &last = pages.back();
    SetLittleEndian(last, 6, static_cast<quint64>(Granule(last) * 10), 8);
    last = WithChecksum(last);
    return Join(pages);
}

QByteArray GranuleGoingBack()
{
    std::vector<QByteArray> pages = SplitPages(ManyPages());
    QByteArray &third = pages[3];
    SetLittleEndian(third, 6, static_cast<quint64>(Granule(pages[2]) - 1), 8);
    third = WithChecksum(third);
    return Join(pages);
}

// The first audio packet begins the page after the headers; its first bit
// says audio (0) or header (1).
QByteArray AudioPacketMarkedAsHeader()
{
    std::vector<QByteArray> pages = SplitPages(ManyPages());
    QByteArray &audio = pages[2];
    audio[HeaderLength(audio)] = static_cast<char>(audio[HeaderLength(audio)] | 1);
    audio = WithChecksum(audio);
    return Join(pages);
}

// The setup header's first codebook begins with the pattern "BCV".
QByteArray SetupHeaderGarbled()
{
    std::vector<QByteArray> pages = SplitPages(ManyPages());
    QByteArray &headers = pages[1];
    const qsizetype setup = headers.indexOf(QByteArray("\x05vorbis", 7));
    EXPECT_GT(setup, 0);
    EXPECT_EQ(headers.mid(setup + 8, 3), "BCV");
    headers.replace(setup + 8, 3, "XYZ");
    headers = WithChecksum(headers);
    return Join(pages);
}

QByteArray FirstPageNotBeginningAStream()
{
    std::vector<QByteArray> pages = SplitPages(ManyPages());
    pages[0][5] = static_cast<char>(pages[0][5] & ~0x02);
    pages[0] = WithChecksum(pages[0]);
    return Join(pages);
}

// The pages of two streams taken in turn, as a film's sound and picture are.
QByteArray Interleaved()
{
    const std::vector<QByteArray> first = SplitPages(ManyPages());
    std::vector<QByteArray> second = SplitPages(ManyPages());
    quint32 serial = 0;
    std::memcpy(&serial, first[0].constData() + 14, 4);
    for (QByteArray &page : second) {
        SetLittleEndian(page, 14, serial + 1, 4);
        page = WithChecksum(page);
    }
    std::vector<QByteArray> pages;
    for (size_t k = 0; k < std::max(first.size(), second.size()); ++k) {
        if (k < first.size())
            pages.push_back(first[k]);
        if (k < second.size())
            pages.push_back(second[k]);
    }
    return Join(pages);
}

// A page of the stream after the one that closes it.
QByteArray PageAfterTheEnd()
{
    std::vector<QByteArray> pages = SplitPages(ManyPages());
    pages.push_back(pages[3]);
    return Join(pages);
}

INSTANTIATE_TEST_SUITE_P(
    OggCheck, VorbisFault,
    testing::Values(
        FaultCase{"page_missing_in_the_middle", PageMissing, Verdict::NotASound, DamagedAfter},
        FaultCase{"last_granule_past_what_the_packets_hold", LastGranuleTooLarge,
                  Verdict::NotASound, DamagedAfter},
        FaultCase{"granule_going_back", GranuleGoingBack, Verdict::NotASound, DamagedAfter},
        FaultCase{"audio_packet_marked_as_a_header", AudioPacketMarkedAsHeader, Verdict::NotASound,
                  DamagedAfter},
        FaultCase{"page_of_the_stream_after_its_end", PageAfterTheEnd, Verdict::NotASound,
                  DamagedAfter},
        FaultCase{"setup_header_garbled", SetupHeaderGarbled, Verdict::NotASound, AtItsStart,
                  false},
        FaultCase{"first_page_not_beginning_a_stream", FirstPageNotBeginningAStream,
                  Verdict::NotASound, AtItsStart, false},
        FaultCase{"same_stream_twice_in_a_row", [] { return ManyPages() + ManyPages(); },
                  Verdict::NeedsConversion, TwoStreams},
        FaultCase{"two_streams_interleaved", Interleaved, Verdict::NeedsConversion, TwoStreams}),
    RowName());

// A stream may start later than at 0 (cut out of a longer one): every granule
// position of its audio pages is that much higher. It is whole, and its last
// granule position is its length, as libsndfile reports it too.
TEST(OggCheck, StreamStartingLaterIsWhole)
{
    constexpr qint64 Later = 4096;
    std::vector<QByteArray> pages = SplitPages(ManyPages());
    for (size_t k = 2; k < pages.size(); ++k) {
        SetLittleEndian(pages[k], 6, static_cast<quint64>(Granule(pages[k]) + Later), 8);
        pages[k] = WithChecksum(pages[k]);
    }
    const SoundProbe probe = ProbeSound(Join(pages), NoSizeLimit);
    EXPECT_EQ(probe.verdict, Verdict::Ready) << probe.reason.toStdString();
    EXPECT_EQ(probe.frames, Granule(pages.back()));
}

// The damage is placed at the end of the last intact page before it.
TEST(OggCheck, DamageIsPlacedAtTheLastIntactPage)
{
    const std::vector<QByteArray> pages = SplitPages(ManyPages());
    ASSERT_GE(pages.size(), 5u);
    std::vector<QByteArray> damaged = pages;
    damaged[4][HeaderLength(damaged[4]) + 10] ^= 0x5A;
    const auto sound = detail::SoundBytes::fromMemory(Join(damaged));
    const OggVorbisCheck check = detail::CheckOggVorbis(*sound);
    EXPECT_EQ(check.result, OggVorbisCheck::Result::Damaged);
    EXPECT_EQ(check.frames, Granule(pages[3]));
    EXPECT_EQ(check.pages, 4);
}

// ---------------------------------------------------------------- in pieces

// The check over bytes handed over piece by piece (as they are copied) gives
// the answer of the check over the whole, wherever the pieces are cut: in a
// page's header, its segment table or its body.
class VorbisWalkInPieces : public testing::TestWithParam<qint64> { };

TEST_P(VorbisWalkInPieces, AnswersAsTheWholeCheck)
{
    const QByteArray bytes = ManyPages();
    QByteArray flipped = bytes;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
    const std::vector<std::pair<std::string, QByteArray>> inputs = {
        {"whole", bytes},
        {"cut short inside a page", bytes.left(bytes.size() - 100)},
        {"cut inside its headers", bytes.left(SplitPages(bytes)[0].size() + 200)},
        {"a byte changed", flipped},
        {"a tag after its end", bytes + QByteArray("TAG").leftJustified(128, ' ')},
        {"a page missing", PageMissing()},
        {"two streams interleaved", Interleaved()},
        {"last granule past what the packets hold", LastGranuleTooLarge()},
        {"empty", QByteArray()},
        {"a page header alone", bytes.left(27)},
    };
    const qint64 piece = GetParam();
    for (const auto &[name, input] : inputs) {
        const auto sound = detail::SoundBytes::fromMemory(input);
        const OggVorbisCheck expected = detail::CheckOggVorbis(*sound);
        OggVorbisWalk walk;
        for (qint64 at = 0; at < input.size(); at += piece) {
            if (!walk.take(input.constData() + at, std::min<qint64>(piece, input.size() - at)))
                break;
        }
        const OggVorbisCheck check = walk.finish();
        EXPECT_EQ(check.result, expected.result) << name;
        EXPECT_EQ(check.frames, expected.frames) << name;
        EXPECT_EQ(check.pages, expected.pages) << name;
        EXPECT_EQ(check.streams, expected.streams) << name;
        EXPECT_EQ(check.channels, expected.channels) << name;
        EXPECT_EQ(check.sampleRate, expected.sampleRate) << name;
    }
    // The answers themselves, for the whole and for a stream cut short.
    const auto whole = detail::SoundBytes::fromMemory(bytes);
    EXPECT_EQ(detail::CheckOggVorbis(*whole).result, OggVorbisCheck::Result::Whole);
    const auto cut = detail::SoundBytes::fromMemory(bytes.left(bytes.size() - 100));
    EXPECT_EQ(detail::CheckOggVorbis(*cut).result, OggVorbisCheck::Result::Damaged);
}

INSTANTIATE_TEST_SUITE_P(OggCheck, VorbisWalkInPieces,
                         testing::Values(qint64{1}, qint64{26}, qint64{27}, qint64{28},
                                         qint64{4097}, qint64{65536}, qint64{1} << 30));

// ---------------------------------------------------------------- packet reader

struct PacketReadCase {
    std::string name;
    std::function<QByteArray()> bytes;
    bool reads = false; // read, and decoded whole
};

void PrintTo(const PacketReadCase &row, std::ostream *out)
{
    *out << row.name;
}

// The stream with its serial number changed on every page.
QByteArray WithSerial(const QByteArray &bytes, quint32 serial)
{
    std::vector<QByteArray> pages = SplitPages(bytes);
    for (QByteArray &page : pages) {
        SetLittleEndian(page, 14, serial, 4);
        page = WithChecksum(page);
    }
    return Join(pages);
}

class PacketReader : public testing::TestWithParam<PacketReadCase> { };

// The reader that measures an encoding packet by packet stands on the
// checked walk: it reads one whole Vorbis stream of one channel whose pages'
// granule positions agree with its packets (and passes over what follows its
// end), and refuses anything else, so that the caller decodes it whole.
TEST_P(PacketReader, ReadsOneWholeStreamOfOneChannelOnly)
{
    const PacketReadCase &row = GetParam();
    int rate = 0;
    qint64 frames = 0;
    const bool read = detail::DecodeStream(
        row.bytes(), [&rate](int streamRate) { rate = streamRate; },
        [&frames](const float *, qint64 count) {
            frames += count;
            return true;
        });
    EXPECT_EQ(read, row.reads);
    if (row.reads) {
        EXPECT_EQ(rate, 22050);
        EXPECT_EQ(frames, Granule(SplitPages(ManyPages()).back()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    OggCheck, PacketReader,
    testing::Values(PacketReadCase{"whole", [] { return ManyPages(); }, true},
                    PacketReadCase{"bytes_after_its_end",
                                   [] { return ManyPages() + QByteArray(128, 'T'); }, true},
                    PacketReadCase{"a_page_damaged",
                                   [] {
                                       std::vector<QByteArray> pages = SplitPages(ManyPages());
                                       QByteArray &page = pages[pages.size() / 2];
                                       page[page.size() - 10] = char(page[page.size() - 10] ^ 0x20);
                                       return Join(pages);
                                   }},
                    PacketReadCase{"cut_off_in_its_last_page",
                                   [] { return ManyPages().chopped(100); }},
                    PacketReadCase{"a_second_stream_chained_behind",
                                   [] { return ManyPages() + WithSerial(ManyPages(), 0x5eed); }},
                    PacketReadCase{"two_channels",
                                   [] {
                                       return MakeSound({OggVorbis, 22050, 2, 1.0, Signal::Rich});
                                   }},
                    PacketReadCase{"a_page_granule_one_short_of_its_packets",
                                   [] {
                                       std::vector<QByteArray> pages = SplitPages(ManyPages());
                                       QByteArray &page = pages[pages.size() / 2];
                                       SetLittleEndian(page, 6, quint64(Granule(page) - 1), 8);
                                       page = WithChecksum(page);
                                       return Join(pages);
                                   }},
                    PacketReadCase{"not_ogg", [] { return QByteArray("RIFF and more"); }}),
    RowName());

// ---------------------------------------------------------------- stopping

TEST(OggCheck, StopEndsTheCheck)
{
    const QByteArray bytes = ManyPages();
    std::stop_source stop;
    stop.request_stop();
    const SoundProbe stopped = ProbeSound(bytes, NoSizeLimit, stop.get_token());
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.verdict, Verdict::NotASound);

    const SoundProbe whole = ProbeSound(bytes, NoSizeLimit, std::stop_source().get_token());
    EXPECT_FALSE(whole.stopped);
    EXPECT_EQ(whole.verdict, Verdict::Ready);
}

} // namespace
