#pragma once

// A program run in a process of its own and waited for with wait4, so that
// its exit, its time and its own peak memory are known; Ctrl+C (SIGINT) can
// be sent to it part-way.

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct MeasuredRun {
    int exitCode = -1;
    int signal = 0; // the signal that ended it, if one did
    QString err;
    QString out;
    qint64 peakKib = 0;
    qint64 ms = 0;
    // When interrupted: from Ctrl+C (SIGINT) to the program's end; -1 when
    // it had ended before.
    qint64 msAfterInterrupt = -1;
    bool killed = false; // it ran past MeasuredOptions::killAfterMs
};

struct MeasuredOptions {
    // SIGINT is sent that long after the start (when >= 0), as Ctrl+C.
    int interruptAfterMs = -1;
    // Set in the program's environment, beside what it inherits.
    std::vector<std::pair<QByteArray, QByteArray>> environment;
    // A guard against a hang, never a speed bound: the program is killed
    // (SIGKILL) that long after the start (when >= 0), and the run says so.
    int killAfterMs = -1;
};

// Runs program with the arguments, standard input at its end, its output and
// errors kept in files in folder. Under AddressSanitizer its quarantine of
// freed blocks is kept small, so that the peak is what the program holds.
MeasuredRun RunMeasured(const QString &program, const QStringList &arguments, const QString &folder,
                        const MeasuredOptions &options = {});
