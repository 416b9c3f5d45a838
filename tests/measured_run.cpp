/*
 * Runs a program in a forked child with its input from /dev/null and its output and errors written
 * to run.out and run.err in the given folder. It then reaps the child and reports the elapsed
 * time, peak resident memory, exit code or signal, and the text of both files. An optional SIGINT
 * and a later SIGKILL are sent if the child is still running, checked every 10 ms without reaping
 * it.
 */
#include "measured_run.h"

#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace {

// An empty string when the file cannot be opened, as when the child exited before creating it.
QString readBack(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

MeasuredRun RunMeasured(const QString &program, const QStringList &arguments, const QString &folder,
                        const MeasuredOptions &options)
{
    const QString outPath = folder + QStringLiteral("/run.out");
    const QString errPath = folder + QStringLiteral("/run.err");
    std::vector<std::string> strings = {program.toStdString()};
    for (const QString &argument : arguments)
        strings.push_back(argument.toStdString());
    // argv points into the buffers of strings, so strings must stay unchanged until execv; the
    // final null pointer ends the list for execv.
    std::vector<char *> argv;
    for (std::string &text : strings)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    const std::string out = outPath.toStdString();
    const std::string err = errPath.toStdString();
    // Made before the fork: the child only calls what is safe after it.
    const char *sanitizer = getenv("ASAN_OPTIONS");
    // Inherited sanitizer options are kept, with the quarantine limits appended after them.
    const std::string asan = std::string(sanitizer != nullptr ? sanitizer : "")
        + ":quarantine_size_mb=8:thread_local_quarantine_size_kb=64";

    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child == 0) {
        const int input = open("/dev/null", O_RDONLY);
        const int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int error = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Exit code 127 marks a child that could not open its files or could not exec.
        if (input < 0 || output < 0 || error < 0)
            _exit(127);
        setenv("ASAN_OPTIONS", asan.c_str(), 1);
        for (const auto &[name, value] : options.environment)
            setenv(name.constData(), value.constData(), 1);
        dup2(input, 0);
        dup2(output, 1);
        dup2(error, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    MeasuredRun run;
    // fork failed: the run is returned with its default values.
    if (child < 0)
        return run;
    int status = 0;
    rusage usage{};
    // Stays invalid unless SIGINT is sent, so msAfterInterrupt is set only then.
    QElapsedTimer sinceInterrupt;
    if (options.interruptAfterMs >= 0) {
        // Looked at without reaping it: wait4 below reaps it, with its usage.
        const auto ended = [child] {
            siginfo_t info{};
            return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0
                && info.si_pid == child;
        };
        while (clock.elapsed() < options.interruptAfterMs && !ended())
            usleep(10000);
        if (!ended()) {
            sinceInterrupt.start();
            kill(child, SIGINT);
        }
    }
    // Both phases share the clock started before the fork, so killAfterMs counts from the start,
    // not from the interrupt.
    if (options.killAfterMs >= 0) {
        const auto ended = [child] {
            siginfo_t info{};
            return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0
                && info.si_pid == child;
        };
        while (clock.elapsed() < options.killAfterMs && !ended())
            usleep(10000);
        if (!ended()) {
            run.killed = true;
            kill(child, SIGKILL);
        }
    }
    // Retries when a signal interrupts the wait.
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) { }
    run.ms = clock.elapsed();
    if (sinceInterrupt.isValid())
        run.msAfterInterrupt = sinceInterrupt.elapsed();
    // On Linux, ru_maxrss is in kibibytes.
    run.peakKib = usage.ru_maxrss;
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    run.out = readBack(outPath);
    run.err = readBack(errPath);
    return run;
}
