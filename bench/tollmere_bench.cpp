// Speed, memory and window liveness of the three jobs, as a table.
//
//     tollmere_bench [--folder FOLDER] [--runs N] [--keep]
//
// Makes its inputs in a new folder inside FOLDER (/var/tmp by default; it
// should be on the disk you care about, as the jobs and the copies write
// there) and removes it afterwards: data files of 140 modules at 64 MiB,
// 256 MiB and 1 GiB with 15 sounds to include, and voices of 59 samples of
// 50 and 200 MiB in all.
//
// Every job runs N times (5 by default), each time in a process of its own
// that shows the main window on the offscreen platform and clicks the job's
// button; the dialogs on the way are answered at once. Each run is paired
// with a plain copy of the same number of bytes, synced to disk (read and
// write in 1 MiB blocks, then fsync), made by this process. Inputs are read
// once before the runs so that job and copy start from a warm page cache;
// before each job and each copy the outputs of the last one are removed and
// the disk is synced.
//
// Reported per job and input: the medians of job and copy time and their
// ratio; the peak resident set of the job process above that of the same
// process with the window idle (VmHWM), the largest of the runs; and the
// longest stretch during which the window's event loop did not run, from the
// click to the end of the job, the largest of the runs.
//
// The program runs itself as the job process: tollmere_bench --window-job
// JOB INPUT [SOUNDS...] (JOB: generate, extract or build), and --byte-copy
// FROM TO for the reference copy. With --keep the inputs stay, so that a job
// process can be run again by hand, under a profiler say.

#include "bench_inputs.h"
#include "tollmere.h"
#include "window_job.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace tollmere;
using namespace tollmere::bench;

namespace {

constexpr qint64 MiB = 1 << 20;
constexpr qint64 CopyBlock = MiB;
constexpr qint64 ByteCopySize = 4 * MiB;

constexpr double TimeRatioTarget = 1.25;
constexpr double MemoryTargetMiB = 64;
constexpr double StallTargetMs = 50;
// Peak memory that differs by less than this between the smallest and the
// largest input does not grow with the input.
constexpr double MemoryGrowthSlackMiB = 4;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

const char *jobName(Job job)
{
    switch (job) {
    case Job::Generate:
        return "generate";
    case Job::Extract:
        return "extract";
    case Job::Build:
        return "build";
    }
    return "";
}

std::optional<Job> jobNamed(const QString &name)
{
    for (Job job : {Job::Generate, Job::Extract, Job::Build})
        if (name == QLatin1String(jobName(job)))
            return job;
    return std::nullopt;
}

QString sizeText(qint64 bytes)
{
    if (bytes >= 1024 * MiB && bytes % (1024 * MiB) == 0)
        return QStringLiteral("%1 GiB").arg(bytes / (1024 * MiB));
    return QStringLiteral("%1 MiB").arg(double(bytes) / double(MiB), 0, 'f', bytes % MiB ? 1 : 0);
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll().split(' ').mid(0, 3).join(' '));
}

// The plain copy that a job is measured against: count bytes from the start
// of from into a new file to, in blocks, then synced to disk. Nanoseconds,
// or -1.
qint64 plainCopy(const QString &from, qint64 count, const QString &to)
{
    QElapsedTimer clock;
    clock.start();
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    const int output = ::open(QFile::encodeName(to).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::vector<char> buffer(static_cast<size_t>(CopyBlock));
    bool ok = in >= 0 && output >= 0;
    for (qint64 left = count; ok && left > 0;) {
        const ssize_t got = ::read(in, buffer.data(), static_cast<size_t>(std::min(left, CopyBlock)));
        ok = got > 0 && ::write(output, buffer.data(), static_cast<size_t>(got)) == got;
        left -= got;
    }
    const qint64 beforeSync = clock.nsecsElapsed();
    ok = ok && ::fsync(output) == 0;
    if (qEnvironmentVariableIsSet("TOLLMERE_BENCH_VERBOSE")) out() << "  (copy loop " << beforeSync / 1000000 << " ms, fsync " << (clock.nsecsElapsed() - beforeSync) / 1000000 << " ms)\n";
    if (in >= 0)
        ::close(in);
    if (output >= 0)
        ok = ::close(output) == 0 && ok;
    return ok ? clock.nsecsElapsed() : -1;
}

void removeFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One row of the table.
struct Case {
    Job job;
    QString label;
    QString inputLabel;
    QString input;        // for the job process
    QStringList sounds;   // Generate only
    QString copySource;   // the plain copy reads from here...
    qint64 bytes = 0;     // ...this many bytes: as many as the job writes
    QStringList outputs;  // the job's outputs, removed before each run
    std::function<QString()> check; // after the first run: what is wrong with the outputs
};

struct Result {
    std::vector<double> jobMs;
    std::vector<double> copyMs;
    double memoryMiB = 0;   // largest peak above idle
    double idleMiB = 0;     // largest idle peak
    double stallMs = 0;     // largest
    double idleStallMs = 0; // largest
    double ratio() const { return median(jobMs) / median(copyMs); }
};

std::optional<WindowRun> runJobProcess(const Case &row, QString &error)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments{QStringLiteral("--window-job"), QLatin1String(jobName(row.job)), row.input};
    process.start(QCoreApplication::applicationFilePath(), arguments + row.sounds);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        error = QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
        return std::nullopt;
    }
    WindowRun run;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QByteArray key = line.left(line.indexOf(' '));
        const QByteArray value = line.mid(key.size() + 1);
        if (key == "done")
            run.done = value == "1";
        else if (key == "job_ns")
            run.jobNs = value.toLongLong();
        else if (key == "idle_peak_kb")
            run.idlePeakKb = value.toLongLong();
        else if (key == "peak_kb")
            run.peakKb = value.toLongLong();
        else if (key == "stall_ns")
            run.longestStallNs = value.toLongLong();
        else if (key == "idle_stall_ns")
            run.idleStallNs = value.toLongLong();
        else if (key == "status")
            run.lastStatus = QString::fromUtf8(value);
        else if (key == "message")
            run.messages += QString::fromUtf8(value) + QLatin1Char('\n');
    }
    if (!run.done) {
        error = QStringLiteral("the job did not finish: %1\n%2").arg(run.lastStatus, run.messages);
        return std::nullopt;
    }
    return run;
}

bool measure(const Case &row, int runs, const QString &copyPath, Result &result, QString &error)
{
    const auto settle = [&] {
        removeFiles(row.outputs + QStringList{copyPath});
        ::sync();
    };
    const auto copy = [&] {
        settle();
        const qint64 ns = plainCopy(row.copySource, row.bytes, copyPath);
        if (ns < 0)
            error = QStringLiteral("the plain copy failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            result.copyMs.push_back(double(ns) / 1e6);
        if (qEnvironmentVariableIsSet("TOLLMERE_BENCH_VERBOSE"))
            out() << "  copy " << double(ns) / 1e6 << " ms\n";
        return ns >= 0;
    };
    const auto job = [&](int run) {
        settle();
        const std::optional<WindowRun> measured = runJobProcess(row, error);
        if (!measured)
            return false;
        if (run == 0 && row.check) {
            error = row.check();
            if (!error.isEmpty())
                return false;
        }
        result.jobMs.push_back(double(measured->jobNs) / 1e6);
        if (qEnvironmentVariableIsSet("TOLLMERE_BENCH_VERBOSE"))
            out() << "  job " << double(measured->jobNs) / 1e6 << " ms\n";
        result.memoryMiB = std::max(result.memoryMiB,
                                    double(measured->peakKb - measured->idlePeakKb) / 1024);
        result.idleMiB = std::max(result.idleMiB, double(measured->idlePeakKb) / 1024);
        result.stallMs = std::max(result.stallMs, double(measured->longestStallNs) / 1e6);
        result.idleStallMs = std::max(result.idleStallMs, double(measured->idleStallNs) / 1e6);
        return true;
    };
    // Job and copy take turns at going first.
    for (int run = 0; run < runs; ++run) {
        const bool ok = run % 2 ? job(run) && copy() : copy() && job(run);
        if (!ok)
            return false;
    }
    settle();
    return true;
}

// Prints a table whose columns line up in a terminal and which is Markdown.
void printTable(const QList<QStringList> &rows)
{
    std::vector<qsizetype> widths;
    for (const QStringList &row : rows)
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (widths.size() <= size_t(c))
                widths.push_back(0);
            widths[size_t(c)] = std::max(widths[size_t(c)], row[c].size());
        }
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QString line = QStringLiteral("|");
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const bool left = c < 2;
            const QString &cell = rows[r][c];
            const qsizetype width = widths[size_t(c)];
            line += QLatin1Char(' ') + (left ? cell.leftJustified(width) : cell.rightJustified(width))
                    + QStringLiteral(" |");
        }
        out() << line << '\n';
        if (r == 0) {
            QString rule = QStringLiteral("|");
            for (qsizetype c = 0; c < rows[r].size(); ++c)
                rule += (c < 2 ? QStringLiteral(" :") : QStringLiteral(" "))
                        + QString(widths[size_t(c)] - 1, QLatin1Char('-'))
                        + (c < 2 ? QStringLiteral(" |") : QStringLiteral(": |"));
            out() << rule << '\n';
        }
    }
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

int usage()
{
    out() << "usage: tollmere_bench [--folder FOLDER] [--runs N] [--keep]\n";
    return 2;
}

int windowJobMain(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const std::optional<Job> job = jobNamed(arguments.value(2));
    if (!job || arguments.size() < 4)
        return usage();
    const WindowRun run = RunJobInWindow(*job, arguments[3], arguments.mid(4));
    out() << "done " << (run.done ? 1 : 0) << '\n'
          << "job_ns " << run.jobNs << '\n'
          << "idle_peak_kb " << run.idlePeakKb << '\n'
          << "peak_kb " << run.peakKb << '\n'
          << "stall_ns " << run.longestStallNs << '\n'
          << "idle_stall_ns " << run.idleStallNs << '\n'
          << "status " << run.lastStatus << '\n';
    for (const QString &message : run.messages.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        out() << "message " << message << '\n';
    return 0;
}

int byteCopyMain(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4)
        return usage();
    out() << "copy_ns " << ByteAtATimeCopy(arguments[2], arguments[3]) << '\n';
    return 0;
}

int benchMain(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString folder = QStringLiteral("/var/tmp");
    int runs = 5;
    bool keep = false;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--folder") && i + 1 < arguments.size())
            folder = arguments[++i];
        else if (arguments[i] == QLatin1String("--runs") && i + 1 < arguments.size())
            runs = std::max(1, arguments[++i].toInt());
        else if (arguments[i] == QLatin1String("--keep"))
            keep = true;
        else
            return usage();
    }

    QTemporaryDir dir(folder + QStringLiteral("/tollmere-bench-XXXXXX"));
    if (!dir.isValid()) {
        out() << "cannot make a folder in " << folder << ": " << dir.errorString() << '\n';
        return 1;
    }
    dir.setAutoRemove(!keep);
    const QString root = dir.path();
    const QString copyPath = root + QStringLiteral("/copy.bin");
    const QString startLoad = loadAverage();
    out() << "Inputs in " << root << "\n";
    out().flush();

    // The inputs.
    QString error;
    QList<Case> cases;
    QStringList inputFiles;
    for (const qint64 size : {64 * MiB, 256 * MiB, 1024 * MiB}) {
        DataInput data;
        const QString dataFolder = root + QStringLiteral("/data%1").arg(size / MiB);
        if (!MakeDataInput(dataFolder, size, root + QStringLiteral("/sounds"), data, error)) {
            out() << "cannot make the inputs: " << error << '\n';
            return 1;
        }
        const QString output = NewFilePath(data.sourcePath);
        const qint64 expected = data.expectedOutputSize;
        Case row{Job::Generate, QStringLiteral("Generate new file"), sizeText(size), data.sourcePath,
                 data.soundPaths, data.sourcePath, expected, {output}, {}};
        row.check = [output, expected] {
            return QFileInfo(output).size() == expected
                       ? QString()
                       : QStringLiteral("%1 is not %2 bytes long").arg(output).arg(expected);
        };
        cases.append(row);
        inputFiles << data.sourcePath << data.soundPaths;
    }
    QList<Case> extractCases;
    QList<Case> buildCases;
    for (const qint64 size : {50 * MiB, 200 * MiB}) {
        VoiceInput voice;
        if (!MakeVoiceInput(root + QStringLiteral("/voice%1").arg(size / MiB), size, voice, error)) {
            out() << "cannot make the inputs: " << error << '\n';
            return 1;
        }
        const QString extractFolder = QFileInfo(voice.containerPath).path() + QLatin1Char('/');
        QStringList extracted;
        QStringList samples;
        for (const char *name : VoiceSampleNames) {
            extracted << extractFolder + QString::fromLatin1(name);
            samples << voice.sampleFolder + QString::fromLatin1(name);
        }
        const qint64 headerSize = HeaderSize(VoiceSampleCount);
        Case extract{Job::Extract, QStringLiteral("Extract Voice"), sizeText(size), voice.containerPath,
                     {}, voice.containerPath, voice.containerSize - headerSize, extracted, {}};
        extract.check = [extracted, samples] {
            for (qsizetype k = 0; k < extracted.size(); ++k)
                if (!SameBytes(extracted[k], samples[k]) || QFileInfo(extracted[k]).size() != QFileInfo(samples[k]).size())
                    return extracted[k] + QStringLiteral(" differs from its sample");
            return QString();
        };
        const QString built = voice.sampleFolder + QStringLiteral("myvoice.chk");
        const QString container = voice.containerPath;
        Case build{Job::Build, QStringLiteral("Build Voice"), sizeText(size), samples.first(), {},
                   voice.containerPath, voice.containerSize, {built}, {}};
        build.check = [built, container] {
            return SameBytes(built, container) && QFileInfo(built).size() == QFileInfo(container).size()
                       ? QString()
                       : built + QStringLiteral(" differs from the voice it was made from");
        };
        extractCases.append(extract);
        buildCases.append(build);
        inputFiles << voice.containerPath << samples;
    }
    cases += extractCases;
    cases += buildCases;

    // The reference copies, on a small file.
    const QString smallPath = root + QStringLiteral("/small.bin");
    {
        QFile small(smallPath);
        QFile voice(cases.last().copySource);
        if (!small.open(QIODevice::WriteOnly) || !voice.open(QIODevice::ReadOnly)
            || small.write(voice.read(ByteCopySize)) != ByteCopySize) {
            out() << "cannot make " << smallPath << '\n';
            return 1;
        }
    }
    inputFiles << smallPath;

    for (const QString &path : inputFiles)
        ReadThrough(path);
    ::sync();

    out() << "Byte-at-a-time reference copy of " << sizeText(ByteCopySize) << "...\n";
    out().flush();
    QProcess byteCopy;
    byteCopy.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--byte-copy"), smallPath, copyPath});
    byteCopy.waitForFinished(-1);
    const qint64 byteNs = byteCopy.readAllStandardOutput().trimmed().split(' ').value(1).toLongLong();
    QFile::remove(copyPath);
    ::sync();
    std::vector<double> blockNs;
    for (int run = 0; run < runs; ++run) {
        blockNs.push_back(double(plainCopy(smallPath, ByteCopySize, copyPath)));
        QFile::remove(copyPath);
        ::sync();
    }

    // The jobs.
    std::vector<Result> results;
    for (const Case &row : cases) {
        out() << row.label << ", " << row.inputLabel << ": " << runs << " runs...\n";
        out().flush();
        Result result;
        if (!measure(row, runs, copyPath, result, error)) {
            out() << "failed: " << error << '\n';
            return 1;
        }
        results.push_back(result);
    }

    // The table.
    out() << "\nMedian of " << runs << " runs; page cache warm; memory and stalls: the largest of the runs.\n\n";
    QList<QStringList> rows{{QStringLiteral("Job"), QStringLiteral("Input"), QStringLiteral("Written (MiB)"),
                             QStringLiteral("Job (ms)"), QStringLiteral("Copy + fsync (ms)"),
                             QStringLiteral("Ratio"), QStringLiteral("Peak RSS above idle (MiB)"),
                             QStringLiteral("Longest stall (ms)")}};
    double worstRatio = 0;
    double worstMemory = 0;
    double worstStall = 0;
    double worstGrowth = 0;
    double idleMiB = 0;
    double idleStall = 0;
    std::optional<double> firstMemoryOfJob;
    for (size_t i = 0; i < results.size(); ++i) {
        const Case &row = cases[qsizetype(i)];
        const Result &result = results[i];
        rows.append({row.label, row.inputLabel, fixed(double(row.bytes) / double(MiB), 1),
                     fixed(median(result.jobMs), 0), fixed(median(result.copyMs), 0),
                     fixed(result.ratio(), 2), fixed(result.memoryMiB, 1), fixed(result.stallMs, 1)});
        worstRatio = std::max(worstRatio, result.ratio());
        worstMemory = std::max(worstMemory, result.memoryMiB);
        worstStall = std::max(worstStall, result.stallMs);
        idleMiB = std::max(idleMiB, result.idleMiB);
        idleStall = std::max(idleStall, result.idleStallMs);
        if (i == 0 || cases[qsizetype(i - 1)].job != row.job)
            firstMemoryOfJob = result.memoryMiB;
        worstGrowth = std::max(worstGrowth, result.memoryMiB - *firstMemoryOfJob);
    }
    printTable(rows);

    const double byteRate = double(ByteCopySize) / (double(byteNs) / 1e9) / 1e6;
    const double blockRate = double(ByteCopySize) / (median(blockNs) / 1e9) / 1e6;
    out() << "\nReference, " << sizeText(ByteCopySize) << " copied and synced: one byte at a time with an "
          << "event-loop pass per byte " << fixed(byteRate, 2) << " MB/s; in 1 MiB blocks "
          << fixed(blockRate, 0) << " MB/s.\n";
    out() << "Idle window process: peak RSS " << fixed(idleMiB, 1)
          << " MiB; longest stall of the idle event loop " << fixed(idleStall, 1) << " ms.\n";
    out() << "Load average " << startLoad << " at the start, " << loadAverage() << " at the end; "
          << QThread::idealThreadCount() << " cores.\n\n";

    const auto verdict = [](bool met) { return met ? QStringLiteral("met") : QStringLiteral("MISSED"); };
    out() << "Time within " << TimeRatioTarget << "x the synced copy: worst " << fixed(worstRatio, 2)
          << "x, " << verdict(worstRatio <= TimeRatioTarget) << ".\n";
    out() << "Peak memory under " << MemoryTargetMiB << " MiB above idle, not growing with the input: worst "
          << fixed(worstMemory, 1) << " MiB, growth " << fixed(worstGrowth, 1) << " MiB, "
          << verdict(worstMemory < MemoryTargetMiB && worstGrowth < MemoryGrowthSlackMiB) << ".\n";
    out() << "No event-loop stall over " << StallTargetMs << " ms: worst " << fixed(worstStall, 1) << " ms, "
          << verdict(worstStall <= StallTargetMs) << ".\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--window-job")
        return windowJobMain(argc, argv);
    if (mode == "--byte-copy")
        return byteCopyMain(argc, argv);
    return benchMain(argc, argv);
}
