#pragma once

// One job run from the main window, as a user runs it, in a process of its
// own: how long it took, how much memory it took beyond the idle window, and
// how long the window's event loop went without running meanwhile.

#include <QString>
#include <QStringList>

namespace tollmere::bench {

enum class Job { Generate, Extract, Build };

struct WindowRun {
    bool done = false;          // the job ended with its "Done - " text
    QString lastStatus;
    QString messages;           // any message box the job showed, beyond the voice jobs' notices
    qint64 jobNs = 0;           // from the click to the window's "job finished"
    qint64 idlePeakKb = 0;      // VmHWM with the window shown and idle, before the job
    qint64 peakKb = 0;          // VmHWM after the job
    qint64 longestStallNs = 0;  // longest stretch without the event loop running, during the job
    qint64 idleStallNs = 0;     // the same with the window idle: what the measure itself shows
};

// Needs a QApplication. Generate: input is the data file, sounds the 15 sounds
// (TomTom GO). Extract: input is the voice container. Build: input is one of
// the samples, the one the open-file dialog answers with.
WindowRun RunJobInWindow(Job job, const QString &input, const QStringList &sounds);

// The design's copy, for reference: one byte read and written at a time on
// unbuffered files, with a pass of the window's event loop after each byte,
// then a sync to disk. Needs a QApplication; returns nanoseconds, or -1.
qint64 ByteAtATimeCopy(const QString &from, const QString &to);

// This process's peak resident set so far (VmHWM), in KiB.
qint64 PeakResidentKb();

} // namespace tollmere::bench
