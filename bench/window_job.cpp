/*
 * Runs one job through the main window in this process and measures it. The window's path boxes
 * are filled in, and the message-box and open-file hooks are replaced so they answer at once. The
 * window is shown and left to settle, then an idle stretch and the job are each timed by a 1 ms
 * timer whose largest gap between ticks is the event-loop stall. Peak memory is VmHWM, read before
 * and after the job. A byte-at-a-time copy, with one event-loop pass per byte, serves as a
 * reference.
 */
#include "window_job.h"

#include "browse_for_file.h"
#include "form1.h"
#include "qt_ui_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <unistd.h>

namespace tollmere::bench {

namespace {

// A 1 ms timer on the window's thread: the longest time between two of its
// ticks is the longest time the event loop did not run.
class StallMeter {
public:
    StallMeter()
    {
        // Started once at construction, so now() and every tick share one time origin across both
        // start() calls.
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_longest = 0;
        // Counts the first gap from this moment, not from an earlier stop.
        m_last = m_clock.nsecsElapsed();
        m_timer.start();
    }

    qint64 stop()
    {
        m_timer.stop();
        // A last tick counts the stretch from the final timer tick up to now, which may be the
        // longest one.
        tick();
        return m_longest;
    }

    qint64 now() const { return m_clock.nsecsElapsed(); }

private:
    void tick()
    {
        const qint64 time = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, time - m_last);
        m_last = time;
    }

    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// Runs the event loop for the given time.
void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

const char *buttonOf(Job job)
{
    switch (job) {
    case Job::Generate:
        return "cmdGenerate";
    case Job::Extract:
        return "Command3";
    case Job::Build:
        return "cmdBuild";
    }
    return "";
}

} // namespace

qint64 PeakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

WindowRun RunJobInWindow(Job job, const QString &input, const QStringList &sounds)
{
    WindowRun run;
    Form1 window;
    const auto box = [&](const QString &name) { return window.findChild<QLineEdit *>(name); };
    if (job == Job::Generate) {
        box(QStringLiteral("txtDatachk"))->setText(input);
        for (int slot = 0; slot < sounds.size(); ++slot)
            box(QStringLiteral("txtSound(%1)").arg(slot))->setText(sounds[slot]);
    } else if (job == Job::Extract) {
        box(QStringLiteral("txtDatachk"))->setText(input);
    }
    // Extract and Build show their notice first, Build then the open-file
    // dialog: both are answered here, at once.
    QtUiServices::setMessageHook([&](UiServices::Box form, const QString &title, const QString &text) {
        // Ok boxes are the voice jobs' notices. Any other kind is recorded, and that makes done
        // false.
        if (form != UiServices::Box::Ok)
            run.messages += title + QStringLiteral(": ") + text + QLatin1Char('\n');
        return UiServices::Answer::Ok;
    });
    // Every open-file dialog gets the input back, which for Build is the chosen sample.
    SetBrowseForFileHook([&](const QString &, const QString &) { return input; });
    QObject::connect(&window, &Form1::statusChanged,
                     [&](const QString &text) { run.lastStatus = text; });

    window.show();
    runFor(200); // let the window settle: shown, laid out, painted

    StallMeter meter;
    meter.start();
    // The idle stall is the floor the job's stall is compared against.
    runFor(300);
    run.idleStallNs = meter.stop();
    run.idlePeakKb = PeakResidentKb();

    QEventLoop loop;
    qint64 clicked = 0;
    qint64 finished = 0;
    QObject::connect(&window, &Form1::jobFinished, &loop, [&] {
        finished = meter.now();
        loop.quit();
    });
    // Posting the click puts it inside loop.exec(), after the meter has started. Work done
    // synchronously by the click then shows up as a tick gap, and jobFinished quits a loop that is
    // already running.
    QTimer::singleShot(0, &window, [&] {
        clicked = meter.now();
        window.findChild<QPushButton *>(QLatin1String(buttonOf(job)))->click();
    });
    meter.start();
    loop.exec();
    run.longestStallNs = meter.stop();
    run.jobNs = finished - clicked;
    run.peakKb = PeakResidentKb();
    run.done = run.lastStatus.startsWith(QLatin1String("Done - ")) && run.messages.isEmpty();

    // The hooks capture run and input by reference, so they are cleared before those go out of
    // scope.
    QtUiServices::setMessageHook(nullptr);
    SetBrowseForFileHook(nullptr);
    return run;
}

qint64 ByteAtATimeCopy(const QString &from, const QString &to)
{
    Form1 window;
    window.show();
    runFor(200);

    QFile source(from);
    QFile output(to);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
        || !output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return -1;
    QElapsedTimer clock;
    // The clock starts after both files are open, so the timing covers only the per-byte copy and
    // the fsync.
    clock.start();
    char byte = 0;
    while (source.read(&byte, 1) == 1) {
        if (output.write(&byte, 1) != 1)
            return -1;
        QCoreApplication::processEvents();
    }
    if (::fsync(output.handle()) != 0)
        return -1;
    output.close();
    return clock.nsecsElapsed();
}

} // namespace tollmere::bench
