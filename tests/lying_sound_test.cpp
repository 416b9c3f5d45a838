// Sounds whose headers lie about their length, Ogg streams chained one after
// another, and sounds that are no speech (DC, DC with a click), through every
// surface they reach: the probe, decoding (what play and the studio play), a
// conversion, a take; and tollmere-cli's info, patch --convert and record
// --from. Each is converted (or kept) whole, or refused: none is cut to what
// a header says.

#include "audio.h"
#include "cli_run.h"
#include "hostile_sounds.h"
#include "jobs.h"
#include "recording_ui.h"
#include "shaping.h"
#include "test_files.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace tollmere;
using namespace tollmere::audio;

namespace {

struct LyingCase {
    std::string name;
    QString (*make)(const QString &folder);
    double seconds; // what it truly holds
    bool headerLies; // a header says another length
    bool speech; // a take is made of it; otherwise it is refused as no speech
};

void PrintTo(const LyingCase &row, std::ostream *out)
{
    *out << row.name;
}

// Lengths are compared within this: a decoder's delay and padding, a
// resampler's edges.
constexpr double Slack = 0.12;
// A take is trimmed with short margins kept, and faded.
constexpr double TakeSlack = 0.25;

class LyingSound : public testing::TestWithParam<LyingCase> {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};

// The length the first "N.N s," of a line of info says.
double InfoSeconds(const QString &line)
{
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral(", (\\d+\\.\\d) s, ")).match(line);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

TEST_P(LyingSound, IsTakenWholeOrRefusedInProcess)
{
    const LyingCase &row = GetParam();
    const QString sound = row.make(dir.path());

    const SoundProbe probe = ProbeSound(sound, NoSizeLimit);
    EXPECT_NEAR(probe.seconds(), row.seconds, Slack) << probe.reason.toStdString();
    EXPECT_EQ(probe.headerFrames >= 0, row.headerLies) << probe.headerFrames;

    // What play, the studio and every conversion decode.
    const DecodeResult decoded = DecodeSound(sound);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    EXPECT_NEAR(decoded.pcm.seconds(), row.seconds, Slack);

    ConvertOptions whole;
    whole.trim = false;
    whole.targetLufs = std::nullopt;
    const Conversion conversion = ConvertToOggVorbis(sound, NoSizeLimit, whole);
    ASSERT_TRUE(conversion.ok()) << conversion.error.toStdString();
    EXPECT_NEAR(conversion.secondsAfter, row.seconds, Slack);
    EXPECT_NEAR(DecodeSound(conversion.ogg).pcm.seconds(), row.seconds, Slack);
    // What the device plays is one stream.
    EXPECT_EQ(ProbeSound(conversion.ogg, NoSizeLimit).verdict, Verdict::Ready);

    // A take, as record --from makes one (the steady tone kept: noise
    // reduction would take it for a fan).
    const Take take = ShapeTake(decoded.pcm, -16.0, {true, false});
    if (row.speech) {
        ASSERT_TRUE(take.ok()) << take.error.toStdString();
        EXPECT_NEAR(take.secondsAfter, row.seconds, TakeSlack);
        // What is said of the take is the saved take's own loudness.
        const Loudness saved = MeasureLoudness(take.ogg);
        EXPECT_NEAR(saved.integratedLufs, -16.0, 1.0);
        EXPECT_DOUBLE_EQ(take.loudness.integratedLufs, saved.integratedLufs);
    } else {
        EXPECT_FALSE(take.ok());
        EXPECT_TRUE(take.ogg.isEmpty());
        EXPECT_EQ(take.error, "the take is silence: nothing was heard");
    }
}

TEST_P(LyingSound, IsTakenWholeOrRefusedByTheCommandLine)
{
    const LyingCase &row = GetParam();
    const QString sound = row.make(dir.path());

    const CliRun info = RunCli({"info", sound});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_NEAR(InfoSeconds(info.out), row.seconds, Slack) << info.out.toStdString();
    EXPECT_EQ(info.out.contains("its header says"), row.headerLies) << info.out.toStdString();

    // A take from the file replaces the earlier sample only when it is whole.
    const QString folder = path("voice");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString sample = folder + "/TurnLeft.ogg";
    WriteFile(sample, "earlier");
    const CliRun record = RunCli(
        {"record", folder, "TurnLeft", "--from", sound, "--overwrite", "--no-noise-reduction"});
    if (row.speech) {
        EXPECT_EQ(record.exitCode, 0) << record.err.toStdString();
        const DecodeResult taken = DecodeSound(ReadFile(sample));
        ASSERT_TRUE(taken.ok()) << taken.error.toStdString();
        EXPECT_NEAR(taken.pcm.seconds(), row.seconds, TakeSlack);
        EXPECT_TRUE(record.out.contains(" LUFS.")) << record.out.toStdString();
    } else {
        EXPECT_EQ(record.exitCode, 1);
        EXPECT_TRUE(record.err.contains("nothing was heard")) << record.err.toStdString();
        EXPECT_EQ(ReadFile(sample), "earlier");
        return; // no more surfaces: DC is no warning sound anyone chooses
    }

    // Into a slot of a data file: converted whole (or, one Vorbis stream
    // the device plays, kept as it is).
    std::vector<QByteArray> modules;
    for (int k = 1; k <= 140; ++k)
        modules.push_back(Pattern(8, k));
    const QString data = path("data.chk");
    WriteFile(data, MakeContainer(modules));
    const CliRun patch
        = RunCli({"patch", data, "--device", "go", "--sound", "0=" + sound, "--convert"});
    ASSERT_EQ(patch.exitCode, 0) << patch.err.toStdString();
    RecordingUi ui;
    const SlotSound slot = ReadSlotSound(path("new_data.chk"), 0, DeviceType::Go, ui);
    ASSERT_TRUE(slot.present);
    const DecodeResult inSlot = DecodeSound(slot.bytes);
    ASSERT_TRUE(inSlot.ok()) << inSlot.error.toStdString();
    EXPECT_NEAR(inSlot.pcm.seconds(), row.seconds, TakeSlack);
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, LyingSound,
    testing::Values(LyingCase{"chained_links_of_other_rates_and_channels", ChainedOgg,
                              ChainedOggSeconds, false, true},
                    LyingCase{"ogg_whose_last_granule_lies", OggWithLyingGranule,
                              OggWithLyingGranuleSeconds, true, true},
                    LyingCase{"mp3_whose_xing_tag_lies", Mp3WithLyingXing, Mp3WithLyingXingSeconds,
                              true, true},
                    LyingCase{"dc", ConstantValue, ConstantSeconds, false, false},
                    LyingCase{"dc_and_a_click", ConstantWithAClick, ConstantSeconds, false, false}),
    RowName());

// A chain is one sound of several streams: the device plays one, so it needs
// converting, and the probe says so with its whole length.
TEST(ChainedOgg, NeedsConversionForItsWholeLength)
{
    QTemporaryDir dir;
    const SoundProbe probe = ProbeSound(ChainedOgg(dir.path()), SlotSizeLimit);
    EXPECT_EQ(probe.verdict, Verdict::NeedsConversion);
    EXPECT_EQ(probe.reason, "it holds 3 Ogg streams; the device plays a single Vorbis stream");
    EXPECT_EQ(probe.sampleRate, 44100); // the highest of the links'
    EXPECT_EQ(probe.channels, 1); // the links differ: their mean
    EXPECT_NEAR(probe.seconds(), ChainedOggSeconds, Slack);
}

} // namespace
