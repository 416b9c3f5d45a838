// The sound jobs as a user runs them, against fair peers, as a Markdown table.
//
//     tollmere_audio_bench [--folder FOLDER] [--pairs N] [--probes N] [--cli PATH]
//                          [--quick] [--help]
//
// Every job is a whole tollmere-cli process (probe, convert, write, start-up
// included), timed against a peer process doing the same work at the same
// settings: oggenc --downmix at the quality and rate the program chose for
// each sound (one at a time, and two at a time with xargs -P2), mpg123 piped
// into oggenc for MP3s, soxi for info, cp + sync for a voice whose samples
// are kept as they are, espeak-ng and oggenc for a voice spoken, and, where
// ffmpeg is installed, the chain that levels as the program does (ffmpeg's
// silenceremove, loudnorm in one pass and in two, and libvorbis). Program
// and peer take turns, N pairs (5 by default) after one unmeasured run of
// each; the ratio is the median of the pairs' ratios, so that a load from
// elsewhere that falls on one pair cancels out.
//
// Inputs, made in a new folder inside FOLDER (/var/tmp by default) and
// removed afterwards: 15 speech-like WAVs of 5 s and 15 MP3s of 20 s
// (44.1 kHz stereo), a 40 s WAV that fits a slot only when squeezed, a
// data file of 140 modules, a voice of 59 Ogg Vorbis samples of 200 MiB in
// all, and a 5 s Ogg Vorbis sound as a slot holds it.
//
// Two more rows are measured in this process: ProbeSound of the 5 s Ogg, and
// the start-up of a Vorbis encoder (libvorbis) after this process has started
// as tollmere-cli starts, against the same in a fresh process before Qt is
// loaded. SSE code runs many times slower while the upper halves of the
// vector registers are marked in use; that row shows it if anything in the
// start-up leaves them so.
//
// After the table, whether the converted sounds land on their target: the
// patched data file of the first WAV row and of the first MP3 row is read
// back slot by slot, each sound decoded and measured (integrated loudness,
// true peak) with the program's own meters, against the target the job
// itself finds for that data file, within ±1 LU and at most -1 dBTP.
//
// --quick: tiny inputs and one pair, to check that the benchmark still runs.

#include "audio.h"
#include "bench_inputs.h"
#include "jobs.h"
#include "report.h"
#include "shaping.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHashSeed>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <sndfile.h>
#include <sys/resource.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cpuid.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

using namespace tollmere;
using namespace tollmere::bench;

namespace {

constexpr char Usage[] = "usage: tollmere_audio_bench [--folder FOLDER] [--pairs N] [--probes N] "
                         "[--cli PATH] [--quick]\n";
constexpr char EncoderStartUp[] = "--encoder-start-up";
constexpr int EncoderStartUps = 15;

// --- the encoder's start-up -------------------------------------------------

// Whether the processor tells which register states are in use (XGETBV 1).
bool canTellVectorState()
{
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d))
        return false;
    return (a & (1u << 2)) != 0;
}

// Whether the upper halves of the vector registers (AVX state) are marked in
// use on this thread.
bool upperVectorStateInUse()
{
    if (!canTellVectorState())
        return false;
    unsigned low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    return (low & (1u << 2)) != 0;
}

// A Vorbis encoder made, its headers written and 0.1 s of a tone encoded, as
// the program's converter starts each encoding; the median time in ms.
double encoderStartUpMs()
{
    constexpr int Rate = 22050;
    std::vector<double> times;
    for (int run = 0; run < EncoderStartUps; ++run) {
        const auto start = std::chrono::steady_clock::now();
        vorbis_info info;
        vorbis_info_init(&info);
        vorbis_encode_init_vbr(&info, 1, Rate, 0.4f);
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        vorbis_dsp_state dsp;
        vorbis_analysis_init(&dsp, &info);
        vorbis_block block;
        vorbis_block_init(&dsp, &block);
        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
        float **buffer = vorbis_analysis_buffer(&dsp, Rate / 10);
        for (int i = 0; i < Rate / 10; ++i)
            buffer[0][i] = 0.3f * std::sin(float(i) * 0.12f);
        vorbis_analysis_wrote(&dsp, Rate / 10);
        vorbis_analysis_wrote(&dsp, 0);
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) { }
        }
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return median(times);
}

// The child's part: measured before anything of Qt runs.
int encoderStartUpChild()
{
    const bool inUse = upperVectorStateInUse();
    std::printf("%.3f %d\n", encoderStartUpMs(), inUse ? 1 : 0);
    return 0;
}

// --- processes ----------------------------------------------------------------

// CPU time (user and system) of the waited-for children, in ms.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct Command {
    QString program;
    QStringList arguments;
    QStringList removeBefore; // outputs of the run before, removed untimed
};

Command shell(const QString &script)
{
    return {QStringLiteral("sh"), {QStringLiteral("-c"), script}, {}};
}

struct Run {
    double ms = 0;
    double cpuMs = 0;
};

std::optional<Run> runOnce(const Command &command, QString &error)
{
    for (const QString &path : command.removeBefore)
        QFile::remove(path);
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const double cpuStart = childrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    process.start(command.program, command.arguments);
    const bool finished = process.waitForFinished(-1);
    Run run{double(timer.nsecsElapsed()) / 1e6, 0};
    run.cpuMs = childrenCpuMs() - cpuStart;
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("%1 %2 failed (%3): %4")
                    .arg(command.program, command.arguments.join(QLatin1Char(' ')))
                    .arg(process.exitCode())
                    .arg(QString::fromLocal8Bit(process.readAllStandardError().right(2000)));
        return std::nullopt;
    }
    return run;
}

struct Row {
    QString job;
    QString peerName;
    Command ours;
    Command peer;
    QString goal; // "≤ 1.0" or empty
    double goalRatio = 0; // 0: none
};

struct RowResult {
    std::vector<Run> ours;
    std::vector<Run> peer;
    std::vector<double> ratios;
};

double medianOf(const std::vector<Run> &runs, double Run::*field)
{
    std::vector<double> values;
    for (const Run &run : runs)
        values.push_back(run.*field);
    return median(values);
}

// One unmeasured run of each, then pairs, the order alternating.
std::optional<RowResult> measureRow(const Row &row, int pairs, QString &error)
{
    if (!runOnce(row.ours, error) || !runOnce(row.peer, error))
        return std::nullopt;
    RowResult result;
    for (int pair = 0; pair < pairs; ++pair) {
        std::optional<Run> ours, peer;
        if (pair % 2 == 0) {
            ours = runOnce(row.ours, error);
            peer = ours ? runOnce(row.peer, error) : std::nullopt;
        } else {
            peer = runOnce(row.peer, error);
            ours = peer ? runOnce(row.ours, error) : std::nullopt;
        }
        if (!ours || !peer)
            return std::nullopt;
        result.ours.push_back(*ours);
        result.peer.push_back(*peer);
        result.ratios.push_back(ours->ms / peer->ms);
    }
    return result;
}

QString timeCell(const std::vector<Run> &runs)
{
    return QStringLiteral("%1 ms (CPU %2)")
        .arg(fixed(medianOf(runs, &Run::ms), 0), fixed(medianOf(runs, &Run::cpuMs), 0));
}

// --- inputs -----------------------------------------------------------------------

constexpr int SourceRate = 44100;

struct Inputs {
    QString dataFile; // 140 modules, the slots' own sounds in place
    QStringList wavs, mp3s;
    QString longWav;
    QString ogg5; // a 5 s sound as a slot holds it
    VoiceInput voice;
};

struct Scale {
    int wavCount = 15;
    double wavSeconds = 5;
    int mp3Count = 15;
    double mp3Seconds = 20;
    double longSeconds = 40;
    qint64 voiceBytes = qint64{200} << 20;
};

bool makeInputs(const QString &folder, const Scale &scale, Inputs &inputs, QString &error)
{
    DataInput data;
    if (!MakeDataInput(folder + QStringLiteral("/data"), qint64{8} << 20,
                       folder + QStringLiteral("/slot-sounds"), data, error))
        return false;
    inputs.dataFile = data.sourcePath;
    const auto speech
        = [](int index, double seconds) { return SpeechLike(index, seconds, SourceRate, 2); };
    for (int i = 0; i < scale.wavCount; ++i) {
        inputs.wavs << folder + QStringLiteral("/speech%1.wav").arg(i, 2, 10, QLatin1Char('0'));
        if (!WriteSound(inputs.wavs.last(), SF_FORMAT_WAV | SF_FORMAT_PCM_16, SourceRate, 2,
                        speech(i, scale.wavSeconds), 0, error))
            return false;
    }
    for (int i = 0; i < scale.mp3Count; ++i) {
        inputs.mp3s << folder + QStringLiteral("/speech%1.mp3").arg(i, 2, 10, QLatin1Char('0'));
        if (!WriteSound(inputs.mp3s.last(), SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, SourceRate,
                        2, speech(20 + i, scale.mp3Seconds), 0, error))
            return false;
    }
    inputs.longWav = folder + QStringLiteral("/long.wav");
    inputs.ogg5 = folder + QStringLiteral("/five.ogg");
    return WriteSound(inputs.longWav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, SourceRate, 2,
                      speech(40, scale.longSeconds), 0, error)
        && WriteSound(inputs.ogg5, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1,
                      SpeechLike(41, 5.0, 22050, 1), 0.4, error)
        && MakeVoiceInput(folder + QStringLiteral("/voice"), scale.voiceBytes, inputs.voice, error);
}

QString quoted(const QString &text)
{
    QString inner = text;
    inner.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

// oggenc's options for what the program made of a sound.
QString oggencSettings(const audio::Conversion &conversion)
{
    QString options = QStringLiteral("-Q --downmix -q %1").arg(fixed(conversion.quality * 10, 1));
    if (conversion.sampleRate != SourceRate)
        options += QStringLiteral(" --resample %1").arg(conversion.sampleRate);
    return options;
}

// tollmere-cli patch with the sounds in the first slots.
Command patch(const QString &cli, const QString &dataFile, const QStringList &sounds)
{
    QStringList arguments{QStringLiteral("patch"), dataFile, QStringLiteral("--device"),
                          QStringLiteral("go")};
    for (qsizetype slot = 0; slot < sounds.size(); ++slot)
        arguments << QStringLiteral("--sound")
                  << QString::fromLatin1(SoundSlotNames[size_t(slot)]) + QLatin1Char('=')
                + sounds[slot];
    arguments << QStringLiteral("--convert");
    return {cli, arguments, {NewFilePath(dataFile)}};
}

// One shell line per sound, each encoding it at the program's settings; the
// lines run one at a time or through xargs -P2.
QStringList peerLines(const QStringList &sounds, const std::vector<audio::Conversion> &chosen,
                      const QString &outFolder, bool mp3)
{
    QStringList lines;
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        const QString out = quoted(outFolder + QStringLiteral("/peer%1.ogg").arg(i));
        const QString settings = oggencSettings(chosen[size_t(i)]);
        lines << (mp3 ? QStringLiteral("mpg123 -q -s %1 | oggenc -r -B 16 -C 2 -R %2 %3 -o %4 -")
                            .arg(quoted(sounds[i]))
                            .arg(SourceRate)
                            .arg(settings, out)
                      : QStringLiteral("oggenc %1 -o %2 %3").arg(settings, out, quoted(sounds[i])));
    }
    return lines;
}

Command oneAtATime(const QStringList &lines)
{
    return shell(lines.join(QStringLiteral(" && ")));
}

Command twoAtATime(const QStringList &lines, const QString &listPath)
{
    QFile list(listPath);
    if (list.open(QIODevice::WriteOnly))
        list.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit());
    return shell(QStringLiteral("xargs -d '\\n' -n 1 -P 2 sh -c < %1").arg(quoted(listPath)));
}

// The chain a careful user runs by hand for the same job: ffmpeg trims the
// silence at both ends (silenceremove, the sound reversed for its end),
// levels to the same target with loudnorm (true peak at most -1 dBTP) and
// encodes mono with libvorbis at the program's quality and rate. One pass
// (loudnorm's own estimate as it goes) or two (measured first, then set
// linearly from the measure, as loudnorm's manual advises).
constexpr char FfmpegTrim[] = "silenceremove=start_periods=1:start_threshold=-50dB,areverse,"
                              "silenceremove=start_periods=1:start_threshold=-50dB,areverse";

QStringList ffmpegLines(const QStringList &sounds, const std::vector<audio::Conversion> &chosen,
                        const QString &outFolder, bool twoPasses)
{
    QStringList lines;
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        const audio::Conversion &conversion = chosen[size_t(i)];
        const QString in = quoted(sounds[i]);
        const QString out = quoted(outFolder + QStringLiteral("/ffmpeg%1.ogg").arg(i));
        const QString encode = QStringLiteral("-ac 1 -ar %1 -c:a libvorbis -q:a %2 %3")
                                   .arg(conversion.sampleRate)
                                   .arg(fixed(conversion.quality * 10, 1), out);
        const QString ffmpeg = QStringLiteral("ffmpeg -nostdin -hide_banner -loglevel error -y");
        if (!twoPasses) {
            lines << QStringLiteral("%1 -i %2 -af '%3,loudnorm=I=-16:TP=-1' %4")
                         .arg(ffmpeg, in, QLatin1String(FfmpegTrim), encode);
            continue;
        }
        // The first pass prints its measure as JSON; the second reads it.
        const QString field
            = QStringLiteral("$(echo \"$m\" | sed -n 's/.*\"%1\" : \"\\(.*\\)\".*/\\1/p')");
        lines << QStringLiteral(
                     "m=$(ffmpeg -nostdin -hide_banner -i %1 -af "
                     "'%2,loudnorm=I=-16:TP=-1:print_format=json' -f null - 2>&1) && "
                     "%3 -i %1 -af \"%2,loudnorm=I=-16:TP=-1:measured_I=%4:measured_TP=%5:"
                     "measured_LRA=%6:measured_thresh=%7:offset=%8:linear=true\" %9")
                     .arg(in, QLatin1String(FfmpegTrim), ffmpeg, field.arg("input_i"),
                          field.arg("input_tp"), field.arg("input_lra"), field.arg("input_thresh"),
                          field.arg("target_offset"), encode);
    }
    return lines;
}

// The voice's phrases as `speak` wrote them: name and words, one a line.
QList<QPair<QString, QString>> readPhrases(const QString &folder)
{
    QList<QPair<QString, QString>> phrases;
    QFile file(folder + QStringLiteral("/phrases.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return phrases;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith('#') || !line.contains('\t'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        phrases.append({QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]).trimmed()});
    }
    return phrases;
}

// espeak-ng speaking each phrase into a WAV (22.05 kHz), oggenc encoding it
// at the quality `speak` encodes at (0.6: oggenc's -q 6), as lines for xargs.
QStringList speakLines(const QList<QPair<QString, QString>> &phrases, const QString &outFolder)
{
    QStringList lines;
    for (const auto &[name, words] : phrases) {
        const QString wav = quoted(outFolder + QLatin1Char('/') + name + QStringLiteral(".wav"));
        const QString ogg = quoted(outFolder + QLatin1Char('/') + name + QStringLiteral(".ogg"));
        lines << QStringLiteral("espeak-ng -v en -w %1 %2 && oggenc -Q -q 6 -o %3 %1")
                     .arg(wav, quoted(words), ogg);
    }
    return lines;
}

QString chosenSummary(const std::vector<audio::Conversion> &conversions)
{
    QStringList parts;
    for (const audio::Conversion &conversion : conversions)
        parts << (conversion.ok() ? QStringLiteral("q%1 at %2 kHz")
                                        .arg(fixed(conversion.quality * 10, 1))
                                        .arg(conversion.sampleRate / 1000.0)
                                  : QStringLiteral("refused"));
    parts.removeDuplicates();
    return parts.join(QStringLiteral(", "));
}

// --- on target ------------------------------------------------------------------

// The loudness a sound converted for a slot of the data file is set to, found
// as the patch job finds it (the median of the device's own sounds in it), and
// how many sounds of its own the data file holds.
struct SlotTarget {
    double lufs = audio::DefaultTargetLufs;
    size_t ownSounds = 0;
};

std::optional<SlotTarget> slotTarget(const QString &dataFile, QString &error)
{
    ChkContainer container;
    QuietServices quiet;
    const Outcome opened = OpenContainer(dataFile, quiet, container, SlotRowsRequest());
    if (!opened.ok()) {
        error = opened.message();
        return std::nullopt;
    }
    SlotTarget target;
    target.ownSounds = SlotSounds(container, DeviceType::Go).size();
    target.lufs = SlotSoundsTargetLufs(container, DeviceType::Go);
    return target;
}

// What one slot of a patched data file holds, measured: its loudness, or why
// there is none to measure.
struct SlotLevel {
    int slot = 0;
    audio::Loudness loudness;
    QString absence;
};

// The sounds of the first count slots of the patched data file, each read as
// the program reads a slot's sound and measured with its own meters.
std::optional<std::vector<SlotLevel>> slotLevels(const QString &patched, qsizetype count,
                                                 QString &error)
{
    ChkContainer container;
    QuietServices quiet;
    const Outcome opened = OpenContainer(patched, quiet, container, SlotRowsRequest());
    if (!opened.ok()) {
        error = opened.message();
        return std::nullopt;
    }
    std::vector<SlotLevel> levels;
    for (int slot = 0; slot < count; ++slot) {
        SlotSound sound = ReadSlotSound(container, slot, DeviceType::Go);
        if (!sound.outcome.ok()) {
            error = sound.outcome.message();
            return std::nullopt;
        }
        SlotLevel level{slot, {}, sound.absence};
        if (sound.present) {
            level.loudness = audio::MeasureLoudness(sound.bytes);
            if (!level.loudness.measured())
                level.absence = QStringLiteral("its sound does not decode or is silent");
        }
        levels.push_back(level);
    }
    return levels;
}

constexpr double TargetToleranceLu = 1.0;

bool onTarget(const SlotLevel &level, double targetLufs)
{
    return level.loudness.measured()
        && std::abs(level.loudness.integratedLufs - targetLufs) <= TargetToleranceLu
        && level.loudness.truePeakDbtp <= audio::MaxTruePeakDbtp;
}

// A figure with one decimal, or two where one would hide that it is off the
// bound (a true peak of -0.96 dBTP is not "-1.0").
QString figure(double value, double bound, bool above)
{
    const QString one = fixed(value, 1);
    const bool off = above ? value > bound : value < bound;
    const bool looksOn = above ? one.toDouble() <= bound : one.toDouble() >= bound;
    return off && looksOn ? fixed(value, 2) : one;
}

// "WAVs 15 of 15 (loudness -16.3 to -15.8 LUFS, true peak at most -1.2 dBTP)",
// the slots off target named after it with their figures.
QString onTargetSummary(const QString &name, const std::vector<SlotLevel> &levels,
                        double targetLufs)
{
    qsizetype hits = 0;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    double peak = -lowest;
    QStringList misses;
    for (const SlotLevel &level : levels) {
        const QString slot = QStringLiteral("slot %1 (%2)")
                                 .arg(level.slot + 1)
                                 .arg(QLatin1String(SoundSlotNames[size_t(level.slot)]));
        if (!level.loudness.measured()) {
            misses << slot + QLatin1Char(' ') + level.absence;
            continue;
        }
        const double lufs = level.loudness.integratedLufs;
        const double dbtp = level.loudness.truePeakDbtp;
        lowest = std::min(lowest, lufs);
        highest = std::max(highest, lufs);
        peak = std::max(peak, dbtp);
        if (onTarget(level, targetLufs)) {
            ++hits;
            continue;
        }
        const bool low = lufs < targetLufs;
        misses << QStringLiteral("%1 at %2 LUFS and %3 dBTP")
                      .arg(slot,
                           figure(lufs, targetLufs + (low ? -1 : 1) * TargetToleranceLu, !low),
                           figure(dbtp, audio::MaxTruePeakDbtp, true));
    }
    QStringList details;
    if (lowest <= highest) {
        const QString range = fixed(lowest, 1) == fixed(highest, 1)
            ? fixed(lowest, 1)
            : QStringLiteral("%1 to %2").arg(fixed(lowest, 1), fixed(highest, 1));
        details << QStringLiteral("loudness %1 LUFS, true peak at most %2 dBTP")
                       .arg(range, figure(peak, audio::MaxTruePeakDbtp, true));
    }
    if (!misses.isEmpty())
        details << QStringLiteral("off target: ") + misses.join(QStringLiteral(", "));
    return QStringLiteral("%1 %2 of %3 (%4)")
        .arg(name)
        .arg(hits)
        .arg(levels.size())
        .arg(details.join(QStringLiteral("; ")));
}

int help()
{
    out() << Usage
          << "\nThe sound jobs of tollmere-cli, each a whole process, against peers doing the\n"
             "same work at the same settings (oggenc --downmix one and two at a time, mpg123 |\n"
             "oggenc, soxi, cp + sync); ratios are medians of alternating pairs. Then how\n"
             "many converted sounds land within 1 LU of the target and at most -1 dBTP.\n\n"
             "  --folder FOLDER  where the inputs are made (default /var/tmp)\n"
             "  --pairs N        measured pairs of each row (default 5)\n"
             "  --probes N       in-process probes of the 5 s Ogg (default 200)\n"
             "  --cli PATH       the tollmere-cli to measure (default: the one built with this)\n"
             "  --quick          tiny inputs, one pair: checks that the benchmark works\n"
             "  --help           this text\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], EncoderStartUp) == 0)
        return encoderStartUpChild();
    // As tollmere-cli starts: Qt's seeded string hash would leave the vector
    // registers' upper halves in use.
    QHashSeed::setDeterministicGlobalSeed();
    QCoreApplication app(argc, argv);

    QString parent = QStringLiteral("/var/tmp");
    QString cli = QStringLiteral(TOLLMERE_CLI);
    int pairs = 5;
    int probes = 200;
    bool quick = false;
    Scale scale;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--help"))
            return help();
        if (argument == QLatin1String("--quick")) {
            quick = true;
            scale = {2, 1.0, 2, 2.0, 12.0, qint64{2} << 20};
            pairs = 1;
            probes = 5;
        } else if (argument == QLatin1String("--folder") && hasValue) {
            parent = arguments[++i];
        } else if (argument == QLatin1String("--pairs") && hasValue) {
            pairs = std::max(1, arguments[++i].toInt());
        } else if (argument == QLatin1String("--probes") && hasValue) {
            probes = std::max(1, arguments[++i].toInt());
        } else if (argument == QLatin1String("--cli") && hasValue) {
            cli = arguments[++i];
        } else {
            out() << Usage;
            return 2;
        }
    }
    for (const char *tool : {"oggenc", "mpg123", "soxi", "xargs", "cp", "sync", "espeak-ng"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            out() << tool << " is not installed (scripts/install-deps.sh installs it)\n";
            return 1;
        }
    }

    QTemporaryDir folder(parent + QStringLiteral("/tollmere-audio-bench.XXXXXX"));
    if (!folder.isValid()) {
        out() << "cannot make a folder in " << parent << '\n';
        return 1;
    }
    const QString root = folder.path();
    out() << "Making the inputs in " << root << '\n';
    out().flush();
    Inputs inputs;
    QString error;
    if (!makeInputs(root, scale, inputs, error)) {
        out() << "cannot make the inputs: " << error << '\n';
        return 1;
    }

    // The settings the program chooses for each sound: the peers encode at them.
    const auto chosen = [&](const QStringList &sounds) {
        return audio::ConvertAll(audio::NamedSources(sounds), audio::SlotSizeLimit);
    };
    const std::vector<audio::Conversion> wavChosen = chosen(inputs.wavs);
    const std::vector<audio::Conversion> mp3Chosen = chosen(inputs.mp3s);
    const std::vector<audio::Conversion> longChosen = chosen({inputs.longWav});
    for (const auto *set : {&wavChosen, &mp3Chosen, &longChosen})
        for (const audio::Conversion &conversion : *set)
            if (!conversion.ok()) {
                out() << "a sound was not converted: " << conversion.error << '\n';
                return 1;
            }

    const QString peerOut = root + QStringLiteral("/peer");
    QDir().mkpath(peerOut);
    const QStringList wavLines = peerLines(inputs.wavs, wavChosen, peerOut, false);
    const QStringList mp3Lines = peerLines(inputs.mp3s, mp3Chosen, peerOut, true);
    const QString builtVoice = inputs.voice.sampleFolder + QStringLiteral("myvoice.chk");
    const QString voiceCopy = root + QStringLiteral("/voice-copy.chk");
    const double voiceMiB = double(inputs.voice.containerSize) / double(1 << 20);

    const QString wavJob = QStringLiteral("%1 speech WAVs of %2 s into the slots")
                               .arg(inputs.wavs.size())
                               .arg(scale.wavSeconds);
    const QString mp3Job = QStringLiteral("%1 speech MP3s of %2 s into the slots")
                               .arg(inputs.mp3s.size())
                               .arg(scale.mp3Seconds);
    // A whole voice spoken: once here, unmeasured, for the phrases it writes.
    const QString voiceFolder = root + QStringLiteral("/spoken");
    QDir().mkpath(voiceFolder);
    QStringList speakArguments{QStringLiteral("speak"), voiceFolder, QStringLiteral("--language"),
                               QStringLiteral("en")};
    QList<QPair<QString, QString>> phrases;
    {
        QString speakError;
        if (!runOnce({cli, speakArguments, {}}, speakError)) {
            out() << "failed: " << speakError << '\n';
            return 1;
        }
        phrases = readPhrases(voiceFolder);
        if (quick)
            phrases = phrases.mid(0, 4);
    }
    QStringList spokenFiles;
    for (const auto &phrase : phrases) {
        speakArguments << phrase.first;
        spokenFiles << voiceFolder + QLatin1Char('/') + phrase.first + QStringLiteral(".ogg");
    }
    const QString speakPeerOut = root + QStringLiteral("/speak-peer");
    QDir().mkpath(speakPeerOut);

    QList<Row> rows{
        {wavJob, QStringLiteral("`oggenc --downmix`, one at a time, same settings"),
         patch(cli, inputs.dataFile, inputs.wavs), oneAtATime(wavLines), QString(), 0},
        {wavJob, QStringLiteral("the same, two at a time (`xargs -P2`)"),
         patch(cli, inputs.dataFile, inputs.wavs),
         twoAtATime(wavLines, root + QStringLiteral("/wav-lines")), QStringLiteral("≤ 1.3"), 1.3},
        {mp3Job,
         QStringLiteral("`mpg123` piped into `oggenc --downmix`, one at a time, same settings"),
         patch(cli, inputs.dataFile, inputs.mp3s), oneAtATime(mp3Lines), QString(), 0},
        {mp3Job, QStringLiteral("the same, two at a time (`xargs -P2`)"),
         patch(cli, inputs.dataFile, inputs.mp3s),
         twoAtATime(mp3Lines, root + QStringLiteral("/mp3-lines")), QStringLiteral("≤ 1.3"), 1.3},
        {QStringLiteral("a %1 s sound squeezed into a slot").arg(scale.longSeconds),
         QStringLiteral("one `oggenc --downmix` pass at the final settings"),
         patch(cli, inputs.dataFile, {inputs.longWav}),
         oneAtATime(peerLines({inputs.longWav}, longChosen, peerOut, false)),
         QStringLiteral("≤ 1.5"), 1.5},
        {QStringLiteral("building a %1 MiB voice of Ogg Vorbis samples").arg(fixed(voiceMiB, 0)),
         QStringLiteral("`cp` + `sync` of the same bytes"),
         {cli,
          {QStringLiteral("build"), inputs.voice.sampleFolder, QStringLiteral("--quiet")},
          {builtVoice}},
         {QStringLiteral("sh"),
          {QStringLiteral("-c"),
           QStringLiteral("cp %1 %2 && sync %2")
               .arg(quoted(inputs.voice.containerPath), quoted(voiceCopy))},
          {voiceCopy}},
         QStringLiteral("≤ 1.25"),
         1.25},
        {QStringLiteral("`info` on a 5 s Ogg (whole process)"),
         QStringLiteral("`soxi`"),
         {cli, {QStringLiteral("info"), inputs.ogg5}, {}},
         {QStringLiteral("soxi"), {inputs.ogg5}, {}},
         QString(),
         0},
    };
    rows.append(
        {QStringLiteral("`speak` of a voice of %1 samples").arg(phrases.size()),
         QStringLiteral("`espeak-ng -w` then `oggenc -q 6` per phrase, two at a time"),
         {cli, speakArguments, spokenFiles},
         twoAtATime(speakLines(phrases, speakPeerOut), root + QStringLiteral("/speak-lines")),
         QStringLiteral("≤ 0.5"),
         0.5});
    // The like-for-like chain by hand, where ffmpeg is installed.
    const bool haveFfmpeg = !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
    if (haveFfmpeg) {
        for (const bool twoPasses : {false, true}) {
            const QString peer = twoPasses
                ? QStringLiteral("ffmpeg `silenceremove` + two-pass `loudnorm` + `libvorbis`, "
                                 "two at a time, same settings")
                : QStringLiteral("ffmpeg `silenceremove` + `loudnorm` + `libvorbis`, two at a "
                                 "time, same settings");
            const QString suffix = twoPasses ? QStringLiteral("-2") : QStringLiteral("-1");
            rows.append({wavJob, peer, patch(cli, inputs.dataFile, inputs.wavs),
                         twoAtATime(ffmpegLines(inputs.wavs, wavChosen, peerOut, twoPasses),
                                    root + QStringLiteral("/ffmpeg-wav") + suffix),
                         QString(), 0});
            rows.append({mp3Job, peer, patch(cli, inputs.dataFile, inputs.mp3s),
                         twoAtATime(ffmpegLines(inputs.mp3s, mp3Chosen, peerOut, twoPasses),
                                    root + QStringLiteral("/ffmpeg-mp3") + suffix),
                         QString(), 0});
        }
    }

    // The level the job sets the converted sounds to, found as it finds it.
    const std::optional<SlotTarget> target = slotTarget(inputs.dataFile, error);
    if (!target) {
        out() << "cannot find the data file's loudness target: " << error << '\n';
        return 1;
    }
    // The converted sounds as the job leaves them in the patched data file,
    // read back after the first row of each job (its last run is the program's).
    std::optional<std::vector<SlotLevel>> wavLevels, mp3Levels;
    const std::tuple<const QString &, const QStringList &, std::optional<std::vector<SlotLevel>> *>
        readBack[] = {{wavJob, inputs.wavs, &wavLevels}, {mp3Job, inputs.mp3s, &mp3Levels}};

    const QString startLoad = loadAverage();
    QList<QStringList> table{{QStringLiteral("Job"), QStringLiteral("Peer"),
                              QStringLiteral("Tollmere"), QStringLiteral("Peer time"),
                              QStringLiteral("Ratio"), QStringLiteral("Goal")}};
    for (const Row &row : rows) {
        out() << row.job << " vs " << row.peerName << "...\n";
        out().flush();
        // info is short: more pairs for the same confidence.
        const int rowPairs
            = row.ours.arguments.value(0) == QLatin1String("info") ? 3 * pairs : pairs;
        const std::optional<RowResult> result = measureRow(row, rowPairs, error);
        if (!result) {
            out() << "failed: " << error << '\n';
            return 1;
        }
        for (auto &[job, sounds, levels] : readBack) {
            if (row.job != job || *levels)
                continue;
            *levels = slotLevels(NewFilePath(inputs.dataFile), sounds.size(), error);
            if (!*levels) {
                out() << "cannot read the converted sounds back: " << error << '\n';
                return 1;
            }
        }
        const double ratio = median(result->ratios);
        table.append(
            {row.job, row.peerName, timeCell(result->ours), timeCell(result->peer), fixed(ratio, 2),
             row.goalRatio > 0 ? row.goal
                     + (ratio <= row.goalRatio ? QStringLiteral(" met") : QStringLiteral(" missed"))
                               : row.goal});
    }

    // In this process: the probe of a 5 s Ogg.
    {
        std::vector<double> ms;
        for (int i = 0; i < probes; ++i) {
            QElapsedTimer timer;
            timer.start();
            const audio::SoundProbe probe = audio::ProbeSound(inputs.ogg5, audio::SlotSizeLimit);
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (probe.verdict != audio::Verdict::Ready) {
                out() << "the 5 s Ogg is not ready for a slot: " << probe.reason << '\n';
                return 1;
            }
        }
        const double probeMs = median(ms);
        table.append({QStringLiteral("in-process probe of a 5 s Ogg (median of %1)").arg(probes),
                      QStringLiteral("(none)"), QStringLiteral("%1 ms").arg(fixed(probeMs, 2)),
                      QString(), QString(),
                      QStringLiteral("< 2 ms ") + (probeMs < 2 ? "met" : "missed")});
    }

    // The encoder's start-up here, after Qt, against a fresh process.
    {
        std::vector<double> ratios, here, fresh;
        bool freshInUse = false;
        for (int pair = 0; pair < std::max(3, pairs); ++pair) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(EncoderStartUp)});
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                out() << "the encoder start-up process failed\n";
                return 1;
            }
            const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
            fresh.push_back(fields.value(0).toDouble());
            freshInUse = freshInUse || fields.value(1) == "1";
            here.push_back(encoderStartUpMs());
            ratios.push_back(here.back() / fresh.back());
        }
        const auto state = [](bool inUse) {
            return canTellVectorState() ? (inUse ? QStringLiteral(", upper vector state in use")
                                                 : QStringLiteral(", vector state clean"))
                                        : QString();
        };
        table.append(
            {QStringLiteral("Vorbis encoder start-up in this process, after Qt"),
             QStringLiteral("the same in a fresh process, before Qt"),
             QStringLiteral("%1 ms%2").arg(fixed(median(here), 2), state(upperVectorStateInUse())),
             QStringLiteral("%1 ms%2").arg(fixed(median(fresh), 2), state(freshInUse)),
             fixed(median(ratios), 2),
             QStringLiteral("≤ 1.5 ") + (median(ratios) <= 1.5 ? "met" : "missed")});
    }

    out() << "\n";
    PrintTable(table);
    out() << "\nChosen settings (the peers encode at them): WAVs " << chosenSummary(wavChosen)
          << "; MP3s " << chosenSummary(mp3Chosen) << "; the long sound "
          << chosenSummary(longChosen) << ".\n";
    out() << "On target: within ±" << fixed(TargetToleranceLu, 0) << " LU of "
          << fixed(target->lufs, 1) << " LUFS ("
          << (target->ownSounds > 0
                  ? QStringLiteral("the median of the data file's %1 own sounds")
                        .arg(target->ownSounds)
                  : QStringLiteral("the default level: the data file holds no sounds of its own"))
          << ") and at most " << fixed(audio::MaxTruePeakDbtp, 0)
          << " dBTP: " << onTargetSummary(QStringLiteral("WAVs"), *wavLevels, target->lufs) << "; "
          << onTargetSummary(QStringLiteral("MP3s"), *mp3Levels, target->lufs) << ".\n";
    if (!haveFfmpeg)
        out() << "ffmpeg is not installed: the rows of its chain (silenceremove + loudnorm + "
                 "libvorbis) are left out (apt-get install ffmpeg).\n";
    out() << "Times: medians of " << pairs << " pairs (info: " << 3 * pairs
          << "), wall clock, CPU of the process tree in brackets; ratio: median of the pairs' "
             "ratios.\n"
          << "Machine: " << QThread::idealThreadCount() << " cores; load average " << startLoad
          << " at the start, " << loadAverage() << " at the end.\n";
    return 0;
}
