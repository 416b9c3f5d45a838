/*
 * Runs the built tollmere-cli with the given arguments and optional working folder, closing its
 * standard input at once and waiting without a time limit, then returns its exit code and both
 * outputs as UTF-8 text.
 */
#include "cli_run.h"

#include <QProcess>

#include <gtest/gtest.h>

CliRun RunCli(const QStringList &arguments, const QString &workingFolder)
{
    QProcess process;
    process.setProgram(QStringLiteral(TOLLMERE_CLI));
    process.setArguments(arguments);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.start();
    process.closeWriteChannel();
    process.waitForFinished(-1);
    CliRun run;
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program crashed";
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
