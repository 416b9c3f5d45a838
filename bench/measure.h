#pragma once

// One measured task, run the way a user runs a job: in a process of its own
// that shows the main window (offscreen) and lets it idle first. A job is
// started with its button and answered through the dialog seams; the copies
// run on the window's thread. Measured: the time from the start to the end,
// the peak memory beyond the idle window, and the longest time the window's
// event loop went without running meanwhile.

#include <QString>
#include <QStringList>

#include <optional>

namespace tollmere::bench {

enum class Task {
    Generate, // input: the data file; sounds: the 15 sounds (TomTom GO)
    Extract, // input: the voice container
    Build, // input: one of the samples, the open-file dialog's answer
    PlainCopy, // bytes from the start of input into the new file to, in 1 MiB blocks, then fsync
};

struct Request {
    Task task = Task::Generate;
    QString input;
    QStringList sounds;
    qint64 bytes = 0;
    QString to;
    // Removed just before the start; see the note in measure.cpp.
    QStringList remove;
};

struct Measurement {
    bool done = false; // a job ended with its "Done - " text and showed no error; a copy succeeded
    QString lastStatus;
    QString errors; // the error boxes a job showed
    qint64 ns = 0; // from the start (a job: its button's click) to the end
    qint64 idlePeakKb = 0; // VmHWM with the window shown and idle, before the start
    qint64 peakKb = 0; // VmHWM at the end
    qint64 longestStallNs = 0; // longest stretch without the event loop running, from start to end
    qint64 idleStallNs = 0; // the same with the window idle: the floor of the measure
};

// Runs the request in this process; needs a QApplication.
Measurement Measure(const Request &request);

// The arguments of this program that make it run the request in a process
// of its own, and back: the process prints its measurement as "key value"
// lines, which ParseMeasurement reads.
QStringList MeasureArguments(const Request &request);
std::optional<Request> ParseMeasureArguments(const QStringList &arguments);
QByteArray FormatMeasurement(const Measurement &measurement);
Measurement ParseMeasurement(const QByteArray &text);

} // namespace tollmere::bench
