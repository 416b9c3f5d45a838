// Sound files made to hurt, run through tollmere-cli as a user runs it:
// files that declare or hold far more than could ever be of use, files cut
// off part-way, files whose size says nothing. Each run is checked for its
// exit status, what it says, and the most memory it took.

#include "hostile_sounds.h"
#include "measured_run.h"
#include "sound_files.h"
#include "test_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace {

MeasuredRun RunMeasured(const QStringList &arguments, const QString &folder,
                        int interruptAfterMs = -1)
{
    return ::RunMeasured(QStringLiteral(TOLLMERE_CLI), arguments, folder, {interruptAfterMs, {}});
}

// The files, each made by the row in the test's folder; the path to give.
using Make = std::function<QString(const QString &folder)>;

QString ProcMaps(const QString &)
{
    return QStringLiteral("/proc/self/maps");
}

QString Tiny(const QString &folder)
{
    const QString path = folder + QStringLiteral("/tiny.wav");
    WriteSound(path, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.2});
    return path;
}

enum class Command { Info, Patch, PatchCut, Voice };

QStringList Arguments(Command command, const QString &folder, const QString &sound)
{
    switch (command) {
    case Command::Info:
        return {"info", sound};
    case Command::Patch:
        return {"patch",   folder + "/data.chk", "--device", "go",
                "--sound", "0=" + sound,         "--convert"};
    case Command::PatchCut:
        return {"patch",   folder + "/data.chk", "--device",  "go",
                "--sound", "0=" + sound,         "--convert", "--cut"};
    case Command::Voice:
        return {"voice", folder + "/voice.chk", "--replace", "TurnLeft=" + sound, "--convert"};
    }
    return {};
}

struct HostileCase {
    std::string name;
    Make make;
    Command command;
    int exitCode;
    // One of these, in what it writes on its standard error or its output.
    // Whether a sound that is damaged is found so by the check of every
    // sound or only once it is converted, the command says so.
    QStringList said;
};

void PrintTo(const HostileCase &row, std::ostream *out)
{
    *out << row.name;
}

// A folder with a data file and a voice of modules of other data.
class HostileFolder : public testing::Test {
protected:
    void SetUp() override
    {
        std::vector<QByteArray> modules;
        for (int k = 1; k <= 140; ++k)
            modules.push_back(Pattern((k * 37) % 101 + 1, k));
        WriteFile(dir.filePath("data.chk"), MakeContainer(modules));
        modules.resize(61);
        WriteFile(dir.filePath("voice.chk"), MakeContainer(modules));
    }

    QTemporaryDir dir;
};

class HostileSound : public HostileFolder, public testing::WithParamInterface<HostileCase> { };

// No command takes more than this much memory above the same command on a
// tiny sound, whatever the sound declares or holds.
constexpr qint64 MaxAboveBaselineKib = 256 * 1024;
// Nor does refusing a sound or taking it take longer than this (a generous
// bound: the test programs run with sanitizers).
constexpr qint64 MaxMs = 30000;

TEST_P(HostileSound, IsRefusedOrTakenWithinBoundedMemory)
{
    const HostileCase &row = GetParam();
    const QString tiny = Tiny(dir.path());
    const MeasuredRun baseline = RunMeasured(Arguments(row.command, dir.path(), tiny), dir.path());
    ASSERT_EQ(baseline.signal, 0);
    QFile::remove(dir.filePath("new_data.chk"));
    QFile::remove(dir.filePath("myvoice.chk"));

    const QString sound = row.make(dir.path());
    const MeasuredRun run = RunMeasured(Arguments(row.command, dir.path(), sound), dir.path());
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString() << run.out.toStdString();
    EXPECT_TRUE(std::any_of(
        row.said.begin(), row.said.end(),
        [&run](const QString &text) { return run.err.contains(text) || run.out.contains(text); }))
        << "said: " << run.err.toStdString() << run.out.toStdString();
    EXPECT_LT(run.peakKib - baseline.peakKib, MaxAboveBaselineKib)
        << run.peakKib << " KiB against " << baseline.peakKib << " KiB on a tiny sound";
    EXPECT_LT(run.ms, MaxMs);
}

const QString TooLongForASlot = QStringLiteral(" s fits in a slot.");
const QString DamagedAfterASecond = QStringLiteral("the sound is damaged after 1.0 s");

INSTANTIATE_TEST_SUITE_P(
    Cli, HostileSound,
    testing::Values(
        HostileCase{"flac_bomb_info", FlacBomb, Command::Info, 0, {"FLAC"}},
        HostileCase{"flac_bomb_patch",
                    FlacBomb,
                    Command::Patch,
                    1,
                    {"The sound lasts 2700.0 s; at most ", DamagedAfterASecond}},
        HostileCase{"flac_bomb_patch_cut", FlacBomb, Command::PatchCut, 1, {DamagedAfterASecond}},
        HostileCase{
            "flac_bomb_voice",
            FlacBomb,
            Command::Voice,
            1,
            {"The sound lasts 2700.0 s; at most 600.0 s is converted.", DamagedAfterASecond}},
        HostileCase{"long_flac_of_no_length_patch",
                    LongFlacOfNoLength,
                    Command::Patch,
                    1,
                    {TooLongForASlot}},
        HostileCase{"long_flac_of_no_length_patch_cut",
                    LongFlacOfNoLength,
                    Command::PatchCut,
                    0,
                    {"with a fade-out"}},
        HostileCase{"long_flac_of_no_length_voice",
                    LongFlacOfNoLength,
                    Command::Voice,
                    1,
                    {"at most 600.0 s is converted."}},
        HostileCase{"wav_declaring_gigabytes_info",
                    WavDeclaringGigabytes,
                    Command::Info,
                    0,
                    {DamagedAfterASecond}},
        HostileCase{"wav_declaring_gigabytes_patch",
                    WavDeclaringGigabytes,
                    Command::Patch,
                    1,
                    {DamagedAfterASecond}},
        HostileCase{"wav_cut_in_half_info", WavCutInHalf, Command::Info, 0, {"damaged"}},
        HostileCase{
            "wav_cut_in_half_voice", WavCutInHalf, Command::Voice, 1, {DamagedAfterASecond}},
        HostileCase{"silence_around_a_tone_patch",
                    SilenceAroundATone,
                    Command::Patch,
                    0,
                    {"141.0 s \u2192 1.1 s"}},
        HostileCase{"absurd_rate_patch",
                    AbsurdRate,
                    Command::Patch,
                    0,
                    {"becomes 0.0 s \u2192 0.0 s, 48 kHz"}},
        HostileCase{"proc_maps_info", ProcMaps, Command::Info, 0, {"not a sound"}},
        HostileCase{"proc_maps_patch", ProcMaps, Command::Patch, 1, {"not a sound"}}),
    RowName());

// tollmere-cli play on the same files, on a sound server of the test's own
// (sound_server.sh): each is refused, or plays until Ctrl+C ends it. A file
// is played as it is, or as the sound a data file holds in a slot.
enum class Played {
    Refused, // exit status 1, saying why
    Ended, // refused or played to its end, whichever it is, in bounded time
    Interrupted, // still deciding or playing at Ctrl+C, and ended by it
};

struct PlayCase {
    std::string name;
    Make make;
    bool inSlot;
    Played played;
    // Refused: one of these in what it says; Interrupted: when Ctrl+C comes.
    QStringList said;
    int interruptAfterMs = -1;
};

void PrintTo(const PlayCase &row, std::ostream *out)
{
    *out << row.name;
}

class HostilePlay : public HostileFolder, public testing::WithParamInterface<PlayCase> {
protected:
    // The play command for the sound: the file, or the first slot of a data
    // file on a TomTom GO (module 110) that wraps it.
    QStringList playArguments(const QString &sound)
    {
        if (!GetParam().inSlot)
            return {"play", sound};
        std::vector<QByteArray> modules;
        for (int k = 1; k <= 140; ++k)
            modules.push_back(Pattern(8, k));
        const QByteArray bytes = ReadFile(sound);
        // A wrapper says its length in 16 bits of 4-byte words.
        EXPECT_LT(bytes.size(), 0x3fff0) << "too large to wrap";
        modules[109] = MakeWrappedSound(bytes);
        const QString data = dir.filePath(QStringLiteral("slot.chk"));
        WriteFile(data, MakeContainer(modules));
        return {"play", data, "--slot", "Beep 1", "--device", "go"};
    }
};

// Ctrl+C ends any phase within half a second on a quiet machine; the bound,
// with room for the sanitizers on a loaded one, tells that from running on.
constexpr qint64 MaxMsAfterInterrupt = 5000;

TEST_P(HostilePlay, IsRefusedOrPlayedWithinBounds)
{
    const PlayCase &row = GetParam();
    const MeasuredRun baseline = RunMeasured(playArguments(Tiny(dir.path())), dir.path());
    if (baseline.exitCode != 0)
        GTEST_SKIP() << "no sound output to play on: " << baseline.err.toStdString();

    const QString sound = row.make(dir.path());
    const MeasuredRun run
        = RunMeasured(playArguments(sound), dir.path(),
                      row.played == Played::Interrupted ? row.interruptAfterMs : -1);
    const std::string said = run.err.toStdString() + run.out.toStdString();
    switch (row.played) {
    case Played::Refused:
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitCode, 1) << said;
        EXPECT_TRUE(run.err.contains(QStringLiteral("cannot be played")));
        EXPECT_TRUE(std::any_of(row.said.begin(), row.said.end(),
                                [&run](const QString &text) { return run.err.contains(text); }))
            << "said: " << said;
        break;
    case Played::Ended:
        EXPECT_EQ(run.signal, 0);
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode << " " << said;
        break;
    case Played::Interrupted:
        EXPECT_GE(run.msAfterInterrupt, 0) << "ended before Ctrl+C: " << said;
        EXPECT_EQ(run.signal, SIGINT) << "status " << run.exitCode << ": " << said;
        EXPECT_LT(run.msAfterInterrupt, MaxMsAfterInterrupt);
        break;
    }
    EXPECT_LT(run.peakKib - baseline.peakKib, MaxAboveBaselineKib)
        << run.peakKib << " KiB against " << baseline.peakKib << " KiB on a tiny sound";
    EXPECT_LT(run.ms, MaxMs);
}

const QString TooLongToPlay = QStringLiteral("the sound is too long");

INSTANTIATE_TEST_SUITE_P(
    Cli, HostilePlay,
    testing::Values(
        PlayCase{
            "flac_bomb", FlacBomb, false, Played::Refused, {TooLongToPlay, DamagedAfterASecond}},
        PlayCase{"flac_bomb_in_a_slot",
                 FlacBomb,
                 true,
                 Played::Refused,
                 {TooLongToPlay, DamagedAfterASecond}},
        PlayCase{
            "long_flac_of_no_length", LongFlacOfNoLength, false, Played::Refused, {TooLongToPlay}},
        // Ctrl+C while the long sound is still being decoded.
        PlayCase{"long_flac_of_no_length_interrupted",
                 LongFlacOfNoLength,
                 false,
                 Played::Interrupted,
                 {},
                 200},
        PlayCase{"wav_declaring_gigabytes",
                 WavDeclaringGigabytes,
                 false,
                 Played::Refused,
                 {TooLongToPlay, DamagedAfterASecond}},
        PlayCase{"wav_declaring_gigabytes_in_a_slot",
                 WavDeclaringGigabytes,
                 true,
                 Played::Refused,
                 {TooLongToPlay, DamagedAfterASecond}},
        PlayCase{"wav_cut_in_half", WavCutInHalf, false, Played::Refused, {"damaged"}},
        PlayCase{"silence_around_a_tone_interrupted",
                 SilenceAroundATone,
                 false,
                 Played::Interrupted,
                 {},
                 1500},
        PlayCase{"silence_around_a_tone_in_a_slot_interrupted",
                 SilenceAroundATone,
                 true,
                 Played::Interrupted,
                 {},
                 1500},
        // Played in the output's own format: no copy of it beside the
        // decoded sound and the bytes that go out.
        PlayCase{"longest_playable_sound_interrupted",
                 LongestPlayableFlac,
                 false,
                 Played::Interrupted,
                 {},
                 5000},
        PlayCase{"absurd_rate", AbsurdRate, false, Played::Ended, {}},
        PlayCase{"proc_maps", ProcMaps, false, Played::Refused, {"not a sound"}}),
    RowName());

// The MP3 decoder's own notes on a damaged stream stay out of what the
// command says; the damage is said once, as the sound's reason.
TEST_F(HostileSound, Mp3DecoderSaysNothingOfItsOwn)
{
    const QString whole = dir.filePath(QStringLiteral("tone.mp3"));
    WriteSound(whole, {SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, 3.0});
    QByteArray bytes = ReadFile(whole);
    for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 600; ++i)
        bytes[i] = static_cast<char>((i * 37) & 0xff);
    const QString damaged = Written(dir.filePath(QStringLiteral("damaged.mp3")), bytes);
    const MeasuredRun run = RunMeasured(Arguments(Command::Patch, dir.path(), damaged), dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("the sound is damaged after")))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("MPEG-Header"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("Note:"))) << run.err.toStdString();
}

} // namespace
