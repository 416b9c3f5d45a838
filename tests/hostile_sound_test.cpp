// Sound files made to hurt, run through tollmere-cli as a user runs it:
// files that declare or hold far more than could ever be of use, files cut
// off part-way, files whose size says nothing. Each run is checked for its
// exit status, what it says, and the most memory it took.

#include "sound_files.h"
#include "test_files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// tollmere-cli run in a process of its own, waited for with wait4 so that
// its own peak memory is known.
struct MeasuredRun {
    int exitCode = -1;
    int signal = 0;
    QString err;
    QString out;
    qint64 peakKib = 0;
    qint64 ms = 0;
};

QString readBack(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

MeasuredRun RunMeasured(const QStringList &arguments, const QString &folder)
{
    const QString outPath = folder + QStringLiteral("/run.out");
    const QString errPath = folder + QStringLiteral("/run.err");
    std::vector<std::string> strings = {TOLLMERE_CLI};
    for (const QString &argument : arguments)
        strings.push_back(argument.toStdString());
    std::vector<char *> argv;
    for (std::string &text : strings)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    const std::string out = outPath.toStdString();
    const std::string err = errPath.toStdString();

    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child == 0) {
        const int input = open("/dev/null", O_RDONLY);
        const int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int error = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (input < 0 || output < 0 || error < 0)
            _exit(127);
        // Under AddressSanitizer, freed blocks are held in a quarantine of
        // up to 256 MiB, which would count as the program's own; a small
        // one keeps the peak to what the program holds.
        const char *sanitizer = getenv("ASAN_OPTIONS");
        const std::string options = std::string(sanitizer != nullptr ? sanitizer : "")
            + ":quarantine_size_mb=8:thread_local_quarantine_size_kb=64";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
        dup2(input, 0);
        dup2(output, 1);
        dup2(error, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    MeasuredRun run;
    if (child < 0)
        return run;
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    run.ms = clock.elapsed();
    run.peakKib = usage.ru_maxrss;
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    run.out = readBack(outPath);
    run.err = readBack(errPath);
    return run;
}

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

// The files, each made by the row in the test's folder; the path to give.
using Make = std::function<QString(const QString &folder)>;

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

class HostileSound : public testing::TestWithParam<HostileCase> {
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
