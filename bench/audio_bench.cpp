// Speed and memory of the audio room, as a Markdown table.
//
//     tollmere_audio_bench [--folder FOLDER] [--runs N] [--probes N]
//
// Makes its sounds in a new folder inside FOLDER (/var/tmp by default) and
// removes it afterwards: 15 WAV sounds of 5 s and 15 MP3 sounds of 20 s
// (44100 Hz stereo; chords under a little noise, a different one each, with
// the MP3s' also kept as WAV for oggenc, which does not read MP3).
//
// Conversion: ConvertAll of each set for the POI slots (131056 bytes),
// against oggenc (vorbis-tools) encoding the same sounds one after the other
// at the quality and rate the program chose for each: once as oggenc would by
// default (both channels) and once with --downmix, the same work as the
// program's (one channel). Each timed N times (3 by default) after one
// unmeasured run, the three taking turns; medians of wall-clock and CPU time.
// Probing: ProbeSound of a 5 s Ogg Vorbis sound (the first converted WAV), of
// a 20 s MP3 and of a 5-minute WAV, the median of many probes each.
// Memory: the peak resident set (VmHWM) of this process during each task,
// reset before it (/proc/self/clear_refs), above the resident set at its
// start.

#include "audio.h"
#include "report.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QThreadPool>

#include <sndfile.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

using namespace tollmere::audio;

using namespace tollmere::bench;

namespace {

constexpr int SoundCount = 15;
constexpr int Rate = 44100;
constexpr double ConversionRatioGoal = 0.75;
constexpr double ProbeGoalMs = 10;

// The resident set figures of this process, in KiB.
qint64 statusKb(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Runs the task with the peak resident set reset before it; the peak during
// the task above the resident set at its start, in MiB.
double peakAboveStartMiB(const std::function<void()> &task)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const qint64 start = statusKb("VmRSS:");
    task();
    return double(statusKb("VmHWM:") - start) / 1024.0;
}

// A chord of three tones with a slow swell and a little noise, different for
// every index: something between a chime and a voice.
std::vector<float> benchSignal(int index, double seconds)
{
    const auto frames = static_cast<size_t>(seconds * Rate);
    std::vector<float> samples(frames * 2);
    std::mt19937 random(static_cast<unsigned>(index + 1));
    std::normal_distribution<float> noise(0.0f, 0.004f * float(1 + index % 5));
    const double base = 180.0 + 35.0 * index;
    for (size_t frame = 0; frame < frames; ++frame) {
        const double t = double(frame) / Rate;
        const double swell = 0.55 + 0.45 * std::sin(2 * std::numbers::pi * (0.5 + 0.1 * index) * t);
        for (size_t channel = 0; channel < 2; ++channel) {
            double value = 0;
            for (const double ratio : {1.0, 1.25, 1.5})
                value += 0.12
                    * std::sin(2 * std::numbers::pi * base * ratio * (1 + 0.002 * double(channel))
                               * t);
            samples[frame * 2 + channel] = static_cast<float>(value * swell) + noise(random);
        }
    }
    return samples;
}

bool writeSound(const QString &path, int format, const std::vector<float> &samples)
{
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 2;
    info.format = format;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (file == nullptr) {
        out() << "cannot write " << path << ": " << sf_strerror(nullptr) << Qt::endl;
        return false;
    }
    const auto frames = static_cast<sf_count_t>(samples.size() / 2);
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && written;
}

struct SoundSet {
    QString label;
    QStringList paths; // what the program converts
    QStringList wavPaths; // the same sounds as WAV, for oggenc
};

// CPU time (user and system) of this process's threads or of its waited-for
// children, in ms.
double cpuMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct Timing {
    std::vector<double> ms; // wall time of each run
    std::vector<double> cpuMs; // CPU time of each run
};

// Adds one run of the task. cpuOf: RUSAGE_SELF for work in this process,
// RUSAGE_CHILDREN for processes it runs.
void timeOnce(Timing &timing, int cpuOf, const std::function<void()> &task)
{
    const double cpuStart = cpuMs(cpuOf);
    QElapsedTimer timer;
    timer.start();
    task();
    timing.ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    timing.cpuMs.push_back(cpuMs(cpuOf) - cpuStart);
}

// oggenc on every sound in turn, at the quality and rate chosen for it.
bool runOggenc(const SoundSet &set, const std::vector<Conversion> &chosen, bool downmix,
               const QString &folder)
{
    for (qsizetype i = 0; i < set.wavPaths.size(); ++i) {
        const Conversion &conversion = chosen[size_t(i)];
        QStringList arguments
            = {QStringLiteral("-Q"), QStringLiteral("-q"), fixed(conversion.quality * 10, 1),
               QStringLiteral("-o"), folder + QStringLiteral("/oggenc.ogg")};
        if (downmix)
            arguments << QStringLiteral("--downmix");
        if (conversion.sampleRate != Rate)
            arguments << QStringLiteral("--resample") << QString::number(conversion.sampleRate);
        arguments << set.wavPaths[i];
        QProcess oggenc;
        oggenc.start(QStringLiteral("oggenc"), arguments);
        if (!oggenc.waitForFinished(-1) || oggenc.exitStatus() != QProcess::NormalExit
            || oggenc.exitCode() != 0) {
            out() << "oggenc failed: " << oggenc.readAllStandardError() << Qt::endl;
            return false;
        }
    }
    return true;
}

QString chosenSummary(const std::vector<Conversion> &conversions)
{
    QStringList parts;
    for (const Conversion &conversion : conversions) {
        if (!conversion.ok())
            parts << QStringLiteral("refused");
        else
            parts << QStringLiteral("%1@%2")
                         .arg(fixed(conversion.quality, 1))
                         .arg(conversion.sampleRate / 1000.0);
    }
    return parts.join(QLatin1Char(' '));
}

struct ProbeTiming {
    double medianMs = 0;
    double peakMiB = 0;
    SoundProbe probe;
};

ProbeTiming timeProbe(const QString &path, int probes)
{
    ProbeTiming timing;
    // The memory of the first probe; the page cache is warmed by reading the
    // file beforehand.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.read(1 << 20).isEmpty()) { }
    }
    timing.peakMiB = peakAboveStartMiB([&] { ProbeSound(path, SlotSizeLimit); });
    std::vector<double> ms;
    for (int i = 0; i < probes; ++i) {
        QElapsedTimer timer;
        timer.start();
        timing.probe = ProbeSound(path, SlotSizeLimit);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    timing.medianMs = median(ms);
    return timing;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    auto option = [&](const QString &name, const QString &fallback) {
        const qsizetype at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : fallback;
    };
    const QString parent = option(QStringLiteral("--folder"), QStringLiteral("/var/tmp"));
    const int runs = std::max(1, option(QStringLiteral("--runs"), QStringLiteral("3")).toInt());
    const int probes
        = std::max(1, option(QStringLiteral("--probes"), QStringLiteral("200")).toInt());
    if (QStandardPaths::findExecutable(QStringLiteral("oggenc")).isEmpty()) {
        out() << "oggenc is not installed (scripts/install-deps.sh installs vorbis-tools)"
              << Qt::endl;
        return 1;
    }

    QTemporaryDir folder(parent + QStringLiteral("/tollmere-audio-bench.XXXXXX"));
    if (!folder.isValid()) {
        out() << "cannot make a folder in " << parent << Qt::endl;
        return 1;
    }
    SoundSet wavSet{QStringLiteral("15 WAV × 5 s"), {}, {}};
    SoundSet mp3Set{QStringLiteral("15 MP3 × 20 s"), {}, {}};
    for (int i = 0; i < SoundCount; ++i) {
        const QString wav = folder.filePath(QStringLiteral("wav%1.wav").arg(i));
        if (!writeSound(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, benchSignal(i, 5.0)))
            return 1;
        wavSet.paths << wav;
        wavSet.wavPaths << wav;

        const std::vector<float> long20 = benchSignal(SoundCount + i, 20.0);
        const QString mp3 = folder.filePath(QStringLiteral("mp3-%1.mp3").arg(i));
        const QString mp3Wav = folder.filePath(QStringLiteral("mp3-%1.wav").arg(i));
        if (!writeSound(mp3, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, long20)
            || !writeSound(mp3Wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, long20))
            return 1;
        mp3Set.paths << mp3;
        mp3Set.wavPaths << mp3Wav;
    }
    const QString longWav = folder.filePath(QStringLiteral("five-minutes.wav"));
    if (!writeSound(longWav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, benchSignal(99, 300.0)))
        return 1;

    out() << "# Audio room benchmark\n\n"
          << "Cores: " << QThread::idealThreadCount()
          << " (thread pool: " << QThreadPool::globalInstance()->maxThreadCount()
          << "); load average at the start: " << loadAverage() << "; runs: " << runs
          << " (medians, after one unmeasured run each; program and oggenc take turns)\n\n";

    out() << "| Task | Time | oggenc, same quality and rate | Ratio | oggenc --downmix | Ratio | "
             "Goal | Peak memory |\n"
          << "|---|---|---|---|---|---|---|---|\n";
    std::vector<Conversion> firstWavConversions;
    QStringList chosen;
    for (const SoundSet *set : {&wavSet, &mp3Set}) {
        // An unmeasured run of each first (caches, the thread pool); then the
        // three take turns, so that a load from elsewhere falls on all alike.
        // The peak memory is that of this first run: later runs find the
        // memory the first one freed still held by the allocator.
        std::vector<Conversion> conversions;
        const double peakMiB
            = peakAboveStartMiB([&] { conversions = ConvertAll(set->paths, SlotSizeLimit); });
        for (size_t i = 0; i < conversions.size(); ++i) {
            if (!conversions[i].ok()) {
                out() << "conversion failed: " << set->paths[qsizetype(i)] << ": "
                      << conversions[i].error << Qt::endl;
                return 1;
            }
        }
        if (set == &wavSet)
            firstWavConversions = conversions;
        bool oggencOk = runOggenc(*set, conversions, false, folder.path())
            && runOggenc(*set, conversions, true, folder.path());
        Timing program;
        Timing oggenc;
        Timing downmix;
        for (int run = 0; run < runs && oggencOk; ++run) {
            timeOnce(program, RUSAGE_SELF, [&] { ConvertAll(set->paths, SlotSizeLimit); });
            timeOnce(oggenc, RUSAGE_CHILDREN,
                     [&] { oggencOk = runOggenc(*set, conversions, false, folder.path()); });
            timeOnce(downmix, RUSAGE_CHILDREN, [&] {
                oggencOk = oggencOk && runOggenc(*set, conversions, true, folder.path());
            });
        }
        if (!oggencOk)
            return 1;
        const double ratio = median(program.ms) / median(oggenc.ms);
        auto cell = [](const Timing &timing) {
            return QStringLiteral("%1 ms (CPU %2 ms)")
                .arg(fixed(median(timing.ms), 0), fixed(median(timing.cpuMs), 0));
        };
        auto ratios = [&](const Timing &reference) {
            return QStringLiteral("%1 (CPU %2)")
                .arg(fixed(median(program.ms) / median(reference.ms), 2),
                     fixed(median(program.cpuMs) / median(reference.cpuMs), 2));
        };
        out() << "| ConvertAll, " << set->label << " (slot) | " << cell(program) << " | "
              << cell(oggenc) << " | " << ratios(oggenc) << " | " << cell(downmix) << " | "
              << ratios(downmix) << " | ≤ " << fixed(ConversionRatioGoal, 2) << " "
              << (ratio <= ConversionRatioGoal ? "met" : "missed") << " | " << fixed(peakMiB, 1)
              << " MiB |\n";
        out().flush();
        chosen << QStringLiteral("Quality@rate (kHz) chosen, %1: %2")
                      .arg(set->label, chosenSummary(conversions));
    }

    // The first WAV sound as the program made it: a typical slot sound.
    const QString vorbis = folder.filePath(QStringLiteral("converted.ogg"));
    {
        QFile file(vorbis);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(firstWavConversions[0].ogg) != firstWavConversions[0].ogg.size())
            return 1;
    }
    // The goal is for a sound of a few seconds; the longer ones show how the
    // time grows with the length and that the memory does not.
    const struct {
        QString label;
        QString path;
        bool goal;
    } probed[] = {
        {QStringLiteral("ProbeSound, 5 s Ogg Vorbis (%1 bytes)").arg(QFileInfo(vorbis).size()),
         vorbis, true},
        {QStringLiteral("ProbeSound, 20 s MP3"), mp3Set.paths[0], false},
        {QStringLiteral("ProbeSound, 5 min WAV"), longWav, false},
    };
    for (const auto &row : probed) {
        const ProbeTiming timing = timeProbe(row.path, probes);
        const QString goal = row.goal
            ? QStringLiteral("< %1 ms %2")
                  .arg(fixed(ProbeGoalMs, 0),
                       timing.medianMs < ProbeGoalMs ? QStringLiteral("met")
                                                     : QStringLiteral("missed"))
            : QStringLiteral("(no goal)");
        out() << "| " << row.label << ", median of " << probes << " | " << fixed(timing.medianMs, 2)
              << " ms | | | | | " << goal << " | " << fixed(timing.peakMiB, 1) << " MiB |\n";
    }

    out() << "\n" << chosen.join(QStringLiteral("\n\n")) << "\n";
    out() << "\nRatio: the program's time over oggenc's (wall clock; CPU time in brackets). The "
             "goal is met "
             "on wall-clock time against oggenc as it runs by default.\n"
          << "Load average at the end: " << loadAverage() << "\n";
    out() << "\nMemory: the peak resident set during the task above the resident set at its start. "
             "oggenc runs as a process per sound (its start-up included); it reads WAV, so the MP3 "
             "set's "
             "oggenc rows encode the same sounds from WAV.\n";
    return 0;
}
