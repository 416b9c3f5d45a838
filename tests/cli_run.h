#pragma once

// tollmere-cli run as a user runs it, for the command-line tests.

#include <QString>
#include <QStringList>

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program with standard input at its end (no terminal), in
// workingFolder when given; a crash fails the test.
CliRun RunCli(const QStringList &arguments, const QString &workingFolder = {});
