// Speed, memory and window liveness of the three jobs, as a table.
//
//     tollmere_bench [--folder FOLDER] [--runs N] [--keep] [--quick] [--help]
//
// Makes its inputs in a new folder inside FOLDER (/var/tmp by default; put it
// on the disk you care about: the jobs and the copies write there) and
// removes it afterwards: data files of 140 modules at 64 MiB, 256 MiB and
// 1 GiB with 15 Ogg Vorbis sounds of speech to include, and voices of 59
// Ogg Vorbis samples of 50 and 200 MiB in all. With --keep the folder stays,
// so that a measuring process can be run again by hand, under a profiler say.
// --quick makes one data file of 8 MiB and one voice of 4 MiB and runs each
// job once: a check that the benchmark still works, not a measurement.
//
// Every job runs N times (5 by default), taking turns with N plain copies of
// the same number of bytes (read and written in 1 MiB blocks, then fsync);
// each measured run follows an unmeasured one of its own kind. Job and copy
// each run in a process of their own that shows the main window on the
// offscreen platform, lets it idle, and then clicks the job's button (the
// dialogs on the way are answered at once) or copies. The inputs of a job
// are read just before its runs, so that job and copy start from a warm page
// cache.
// TOLLMERE_BENCH_VERBOSE=1 prints every measured run.
//
// Reported per job and input: the medians of job and copy time and their
// ratio; the peak resident set of the job process above that of the same
// process with the window idle (VmHWM), the largest of the runs; and the
// longest stretch during which the window's event loop did not run, from the
// click to the end of the job, the largest of the runs.
//
// A measuring process is this program run as: tollmere_bench --measure TASK
// --input PATH [--sound PATH]... [--bytes N] [--to PATH] [--remove PATH]...,
// with TASK one of generate, extract, build, plain-copy.

#include "bench_inputs.h"
#include "jobs.h"
#include "measure.h"
#include "report.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <functional>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace tollmere;
using namespace tollmere::bench;

namespace {

constexpr qint64 MiB = 1 << 20;

constexpr double TimeRatioTarget = 1.25;
constexpr double MemoryTargetMiB = 64;
constexpr double StallTargetMs = 50;
// Peak memory that differs by less than this between the smallest and the
// largest input of a job does not grow with the input.
constexpr double MemoryGrowthSlackMiB = 4;

QString sizeText(qint64 bytes)
{
    if (bytes >= 1024 * MiB && bytes % (1024 * MiB) == 0)
        return QStringLiteral("%1 GiB").arg(bytes / (1024 * MiB));
    return QStringLiteral("%1 MiB").arg(double(bytes) / double(MiB), 0, 'f', bytes % MiB ? 1 : 0);
}

// Runs the request in a measuring process.
std::optional<Measurement> measureInProcess(const Request &request, QString &error)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), MeasureArguments(request));
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        error = QString::fromLocal8Bit(process.readAllStandardOutput()
                                       + process.readAllStandardError());
        return std::nullopt;
    }
    const Measurement measurement = ParseMeasurement(process.readAllStandardOutput());
    if (!measurement.done) {
        error = QStringLiteral("%1\ndid not finish: %2\n%3")
                    .arg(MeasureArguments(request).join(QLatin1Char(' ')), measurement.lastStatus,
                         measurement.errors);
        return std::nullopt;
    }
    return measurement;
}

// One row of the table.
struct Case {
    QString label;
    QString inputLabel;
    Request job;
    Request copy; // as many bytes as the job writes
    QStringList inputs; // what the job reads
    QStringList outputs; // what the job writes
    std::function<QString()> check; // after the first run: what is wrong with the outputs
};

struct Result {
    std::vector<double> jobMs;
    std::vector<double> copyMs;
    double memoryMiB = 0; // peak above idle, the largest of the runs
    double idleMiB = 0;
    double stallMs = 0; // the largest of the runs
    double idleStallMs = 0;
    double ratio() const { return median(jobMs) / median(copyMs); }
};

bool verbose()
{
    return qEnvironmentVariableIsSet("TOLLMERE_BENCH_VERBOSE");
}

bool measureCase(Case row, int runs, Result &result, QString &error)
{
    for (const QString &path : row.inputs + QStringList{row.copy.input})
        ReadThrough(path);
    // Each run starts by removing what the run before it wrote.
    const QStringList outputs = row.outputs + QStringList{row.copy.to};
    row.job.remove = outputs;
    row.copy.remove = outputs;

    // How fast a new file is written into the page cache can depend on what
    // was written and freed just before it: in a virtual machine that hands
    // free memory back to its host, memory that has been handed back costs a
    // fault on the host at its first use, and a copy that follows a job was
    // seen to take three times as long as one that follows a copy. So each
    // measured job or copy follows an unmeasured one of its own kind.
    const auto copy = [&] {
        std::optional<Measurement> measured = measureInProcess(row.copy, error);
        if (measured)
            measured = measureInProcess(row.copy, error);
        if (!measured)
            return false;
        result.copyMs.push_back(double(measured->ns) / 1e6);
        if (verbose())
            out() << "  copy " << fixed(result.copyMs.back(), 1) << " ms\n";
        return true;
    };
    const auto job = [&](int run) {
        std::optional<Measurement> measured = measureInProcess(row.job, error);
        if (measured && run == 0 && row.check) {
            error = row.check();
            if (!error.isEmpty())
                return false;
        }
        if (measured)
            measured = measureInProcess(row.job, error);
        if (!measured)
            return false;
        result.jobMs.push_back(double(measured->ns) / 1e6);
        result.memoryMiB
            = std::max(result.memoryMiB, double(measured->peakKb - measured->idlePeakKb) / 1024);
        result.idleMiB = std::max(result.idleMiB, double(measured->idlePeakKb) / 1024);
        result.stallMs = std::max(result.stallMs, double(measured->longestStallNs) / 1e6);
        result.idleStallMs = std::max(result.idleStallMs, double(measured->idleStallNs) / 1e6);
        if (verbose())
            out() << "  job " << fixed(result.jobMs.back(), 1) << " ms, stall "
                  << fixed(double(measured->longestStallNs) / 1e6, 1) << " ms\n";
        return true;
    };
    // Job and copy take turns at going first.
    for (int run = 0; run < runs; ++run) {
        const bool ok = run % 2 ? job(run) && copy() : copy() && job(run);
        if (!ok)
            return false;
    }
    for (const QString &path : outputs)
        QFile::remove(path);
    ::sync();
    return true;
}

const char Usage[] = "usage: tollmere_bench [--folder FOLDER] [--runs N] [--keep] [--quick]\n";

int usage()
{
    out() << Usage;
    return 2;
}

int help()
{
    out() << Usage
          << "\nSpeed, memory and window liveness of the three jobs (Generate new file, Extract\n"
             "Voice, Build Voice), each run as a user runs it in a process of its own, against a\n"
             "plain copy of as many bytes with fsync; medians of alternating runs, as a\n"
             "Markdown table.\n\n"
             "  --folder FOLDER  where the inputs are made (default /var/tmp)\n"
             "  --runs N         runs of each job and copy (default 5)\n"
             "  --keep           leave the inputs in place afterwards\n"
             "  --quick          small inputs, one run: checks that the benchmark works\n"
             "  --help           this text\n";
    return 0;
}

struct Sizes {
    std::vector<qint64> data;
    std::vector<qint64> voice;
};

// Makes the inputs in root and the rows of the table that use them.
bool makeCases(const QString &root, const Sizes &sizes, QList<Case> &cases, QString &error)
{
    const QString copyPath = root + QStringLiteral("/copy.bin");
    const auto copyOf = [&](const QString &from, qint64 bytes) {
        Request copy;
        copy.task = Task::PlainCopy;
        copy.input = from;
        copy.bytes = bytes;
        copy.to = copyPath;
        return copy;
    };

    for (const qint64 size : sizes.data) {
        DataInput data;
        if (!MakeDataInput(root + QStringLiteral("/data%1").arg(size / MiB), size,
                           root + QStringLiteral("/sounds"), data, error))
            return false;
        const QString output = NewFilePath(data.sourcePath);
        const qint64 expected = data.expectedOutputSize;
        Case row;
        row.label = QStringLiteral("Generate new file");
        row.inputLabel = sizeText(size);
        row.job.task = Task::Generate;
        row.job.input = data.sourcePath;
        row.job.sounds = data.soundPaths;
        row.copy = copyOf(data.sourcePath, expected);
        row.inputs = QStringList{data.sourcePath} + data.soundPaths;
        row.outputs = {output};
        row.check = [output, expected] {
            return QFileInfo(output).size() == expected
                ? QString()
                : QStringLiteral("%1 is not %2 bytes long").arg(output).arg(expected);
        };
        cases.append(row);
    }

    QList<Case> buildCases;
    for (const qint64 size : sizes.voice) {
        VoiceInput voice;
        if (!MakeVoiceInput(root + QStringLiteral("/voice%1").arg(size / MiB), size, voice, error))
            return false;
        const QString extractFolder = QFileInfo(voice.containerPath).path() + QLatin1Char('/');
        QStringList extracted;
        QStringList samples;
        for (const char *name : VoiceSampleNames) {
            extracted << extractFolder + QString::fromLatin1(name);
            samples << voice.sampleFolder + QString::fromLatin1(name);
        }

        Case extract;
        extract.label = QStringLiteral("Extract Voice");
        extract.inputLabel = sizeText(size);
        extract.job.task = Task::Extract;
        extract.job.input = voice.containerPath;
        extract.copy
            = copyOf(voice.containerPath, voice.containerSize - HeaderSize(VoiceSampleCount));
        extract.inputs = {voice.containerPath};
        extract.outputs = extracted;
        extract.check = [extracted, samples] {
            for (qsizetype k = 0; k < extracted.size(); ++k)
                if (QFileInfo(extracted[k]).size() != QFileInfo(samples[k]).size()
                    || !SameBytes(extracted[k], samples[k]))
                    return extracted[k] + QStringLiteral(" differs from its sample");
            return QString();
        };
        cases.append(extract);

        // The built voice must be the container the samples came from.
        const QString built = voice.sampleFolder + QStringLiteral("myvoice.chk");
        const QString container = voice.containerPath;
        Case build;
        build.label = QStringLiteral("Build Voice");
        build.inputLabel = sizeText(size);
        build.job.task = Task::Build;
        build.job.input = samples.first();
        build.copy = copyOf(voice.containerPath, voice.containerSize);
        build.inputs = samples;
        build.outputs = {built};
        build.check = [built, container] {
            return QFileInfo(built).size() == QFileInfo(container).size()
                    && SameBytes(built, container)
                ? QString()
                : built + QStringLiteral(" differs from the voice it was made from");
        };
        buildCases.append(build);
    }
    cases += buildCases;
    return true;
}

int measureMain(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::optional<Request> request = ParseMeasureArguments(QApplication::arguments());
    if (!request)
        return usage();
    out() << FormatMeasurement(Measure(*request));
    return 0;
}

int benchMain(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString folder = QStringLiteral("/var/tmp");
    int runs = 5;
    bool keep = false;
    Sizes sizes{{64 * MiB, 256 * MiB, 1024 * MiB}, {50 * MiB, 200 * MiB}};
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--help"))
            return help();
        if (arguments[i] == QLatin1String("--quick")) {
            sizes = {{8 * MiB}, {4 * MiB}};
            runs = 1;
        } else if (arguments[i] == QLatin1String("--folder") && i + 1 < arguments.size())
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
    const QString startLoad = loadAverage();
    out() << "Making the inputs in " << root << "\n";
    out().flush();

    QString error;
    QList<Case> cases;
    if (!makeCases(root, sizes, cases, error)) {
        out() << "cannot make the inputs: " << error << '\n';
        return 1;
    }

    // The jobs.
    std::vector<Result> results;
    for (const Case &row : cases) {
        out() << row.label << ", " << row.inputLabel << ": " << runs
              << " runs each of job and copy...\n";
        out().flush();
        Result result;
        if (!measureCase(row, runs, result, error)) {
            out() << "failed: " << error << '\n';
            return 1;
        }
        results.push_back(result);
    }

    // The table.
    out() << "\nMedian of " << runs
          << " runs; page cache warm; memory and stalls: the largest of the runs.\n\n";
    QList<QStringList> rows{
        {QStringLiteral("Job"), QStringLiteral("Input"), QStringLiteral("Written (MiB)"),
         QStringLiteral("Job (ms)"), QStringLiteral("Copy + fsync (ms)"), QStringLiteral("Ratio"),
         QStringLiteral("Peak RSS above idle (MiB)"), QStringLiteral("Longest stall (ms)")}};
    double worstRatio = 0;
    double worstMemory = 0;
    double worstStall = 0;
    double worstGrowth = 0;
    double idleMiB = 0;
    double idleStall = 0;
    double firstMemoryOfJob = 0;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &row = cases[i];
        const Result &result = results[size_t(i)];
        rows.append({row.label, row.inputLabel, fixed(double(row.copy.bytes) / double(MiB), 1),
                     fixed(median(result.jobMs), 0), fixed(median(result.copyMs), 0),
                     fixed(result.ratio(), 2), fixed(result.memoryMiB, 1),
                     fixed(result.stallMs, 1)});
        worstRatio = std::max(worstRatio, result.ratio());
        worstMemory = std::max(worstMemory, result.memoryMiB);
        worstStall = std::max(worstStall, result.stallMs);
        idleMiB = std::max(idleMiB, result.idleMiB);
        idleStall = std::max(idleStall, result.idleStallMs);
        if (i == 0 || cases[i - 1].job.task != row.job.task)
            firstMemoryOfJob = result.memoryMiB;
        worstGrowth = std::max(worstGrowth, result.memoryMiB - firstMemoryOfJob);
    }
    PrintTable(rows);

    out() << "\nIdle window process: peak RSS " << fixed(idleMiB, 1)
          << " MiB; longest stall of its idle event loop " << fixed(idleStall, 1) << " ms.\n";
    out() << "Load average " << startLoad << " at the start, " << loadAverage() << " at the end; "
          << QThread::idealThreadCount() << " cores.\n\n";

    const auto verdict
        = [](bool met) { return met ? QStringLiteral("met") : QStringLiteral("MISSED"); };
    out() << "Time within " << TimeRatioTarget << "x the synced copy: worst "
          << fixed(worstRatio, 2) << "x, " << verdict(worstRatio <= TimeRatioTarget) << ".\n";
    out() << "Peak memory under " << MemoryTargetMiB
          << " MiB above idle, not growing with the input: worst " << fixed(worstMemory, 1)
          << " MiB, growth " << fixed(worstGrowth, 1) << " MiB, "
          << verdict(worstMemory < MemoryTargetMiB && worstGrowth < MemoryGrowthSlackMiB) << ".\n";
    out() << "No event-loop stall over " << StallTargetMs << " ms: worst " << fixed(worstStall, 1)
          << " ms, " << verdict(worstStall <= StallTargetMs) << ".\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--measure")
        return measureMain(argc, argv);
    return benchMain(argc, argv);
}
