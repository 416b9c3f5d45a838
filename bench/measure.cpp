/*
 * Runs one benchmark task inside this process and carries its request and result as text. Measure
 * drives the main window as a user would: it fills the window's boxes, answers every dialog
 * through hooks, clicks the task's button (or does a plain copy instead), and waits for the task
 * to finish. It times the task with a 1 ms timer, which also records the longest gap in the event
 * loop, and reads peak memory from /proc. MeasureArguments and ParseMeasureArguments turn a
 * Request into command-line options and back. FormatMeasurement and ParseMeasurement do the same
 * for a Measurement, as "key value" lines.
 */
#include "measure.h"

#include "browse_for_file.h"
#include "form1.h"
#include "qt_ui_services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace tollmere::bench {

namespace {

// Copies are done in 1 MiB blocks, so the buffer stays small whatever the byte count.
constexpr qint64 CopyBlockSize = 1 << 20;

// Sized by its entries: a spare entry would name no task and match Generate.
const auto TaskNames = std::to_array<std::pair<Task, const char *>>({
    {Task::Generate, "generate"},
    {Task::Extract, "extract"},
    {Task::Build, "build"},
    {Task::PlainCopy, "plain-copy"},
});

// A 1 ms timer on the window's thread: the longest time between two of its
// ticks is the longest time the event loop did not run.
class StallMeter {
public:
    StallMeter()
    {
        // The clock starts once, here, so now() and the tick times share one origin across every
        // start/stop pair.
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_longest = 0;
        // Without this reset, the first tick would measure the gap back to the previous run or to
        // construction.
        m_last = m_clock.nsecsElapsed();
        m_timer.start();
    }

    qint64 stop()
    {
        m_timer.stop();
        // A final tick also counts the gap from the last timer tick up to stop. For example, ticks
        // at 0, 1 and 2 ms followed by a 40 ms block and stop at 42 ms give 40 ms (in ns).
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

void runFor(int milliseconds)
{
    // A nested event loop, so the window keeps processing events while the caller waits the given
    // time.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line reads like "VmHWM:   12345 kB". Skipping the 6-character key, trimming and
        // taking the first word gives 12345. The result is -1 if the file cannot be read or has no
        // such line.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool plainCopy(const QString &from, qint64 count, const QString &to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    const int output
        = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::vector<char> buffer(static_cast<size_t>(CopyBlockSize));
    bool ok = in >= 0 && output >= 0;
    // The copy fails if the source ends before count bytes: read returns 0, which makes ok false.
    for (qint64 left = count; ok && left > 0;) {
        const ssize_t got
            = ::read(in, buffer.data(), static_cast<size_t>(std::min(left, CopyBlockSize)));
        ok = got > 0 && ::write(output, buffer.data(), static_cast<size_t>(got)) == got;
        left -= got;
    }
    // The fsync makes the copy's time include writing to disk, as a job's output would.
    ok = ok && ::fsync(output) == 0;
    if (in >= 0)
        ::close(in);
    // A failing close also makes the copy fail.
    if (output >= 0)
        ok = ::close(output) == 0 && ok;
    return ok;
}

// These are the object names of the window's push buttons. PlainCopy gets an empty name, and
// Measure never looks it up because it clicks only for jobs.
const char *buttonOf(Task task)
{
    switch (task) {
    case Task::Generate:
        return "cmdGenerate";
    case Task::Extract:
        return "Command3";
    case Task::Build:
        return "cmdBuild";
    default:
        return "";
    }
}

// Removes the files of an earlier run just before the start, after the idle
// window has been measured: a job and a copy both start right after the
// memory those files held in the page cache has been freed, and with the
// disk synced.
void removeEarlierOutputs(const QStringList &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
    ::sync();
}

} // namespace

Measurement Measure(const Request &request)
{
    Measurement measurement;
    Form1 window;
    const bool isJob = request.task == Task::Generate || request.task == Task::Extract
        || request.task == Task::Build;
    // This finds a line edit by its object name. The sound boxes are named txtSound(0),
    // txtSound(1), and so on, one per slot.
    const auto box = [&](const QString &name) { return window.findChild<QLineEdit *>(name); };
    if (request.task == Task::Generate) {
        box(QStringLiteral("txtDatachk"))->setText(request.input);
        for (int slot = 0; slot < request.sounds.size(); ++slot)
            box(QStringLiteral("txtSound(%1)").arg(slot))->setText(request.sounds[slot]);
    } else if (request.task == Task::Extract) {
        box(QStringLiteral("txtDatachk"))->setText(request.input);
    }
    // Extract and Build show a notice first, Build then the open-file dialog:
    // both are answered at once. Any other box is an error.
    QtUiServices::setMessageHook(
        [&](UiServices::Box form, const QString &title, const QString &text) {
            // Boxes other than plain Ok notices are collected as errors. Every box is answered Ok,
            // so none waits for input.
            if (form != UiServices::Box::Ok)
                measurement.errors += title + QStringLiteral(": ") + text + QLatin1Char('\n');
            return UiServices::Answer::Ok;
        });
    // Every open-file dialog gets the request's input path.
    SetBrowseForFileHook([&](const QString &, const QString &) { return request.input; });
    QObject::connect(&window, &Form1::statusChanged,
                     [&](const QString &text) { measurement.lastStatus = text; });

    window.show();
    // This waits 200 ms first, so showing and first painting are not counted as idle stalls.
    runFor(200); // shown, laid out, painted

    StallMeter meter;
    meter.start();
    runFor(300);
    // This is the longest event-loop gap while the window does nothing, a baseline for the stall
    // during the task.
    measurement.idleStallNs = meter.stop();
    measurement.idlePeakKb = peakResidentKb();
    removeEarlierOutputs(request.remove);

    QEventLoop loop;
    // For jobs, the loop ends when the window reports the job finished.
    QObject::connect(&window, &Form1::jobFinished, &loop, &QEventLoop::quit);
    qint64 started = 0;
    bool copied = false;
    // The zero-delay timer fires only once loop.exec() runs, so the start time is taken inside the
    // loop the meter ticks in. A plain copy runs right here on the window's thread, so the meter
    // cannot tick during it and the stall covers the whole copy.
    QTimer::singleShot(0, &window, [&] {
        started = meter.now();
        if (isJob) {
            window.findChild<QPushButton *>(QLatin1String(buttonOf(request.task)))->click();
            return;
        }
        copied = plainCopy(request.input, request.bytes, request.to);
        loop.quit();
    });
    meter.start();
    loop.exec();
    measurement.ns = meter.now() - started;
    measurement.longestStallNs = meter.stop();
    measurement.peakKb = peakResidentKb();
    // A job counts as done only if the last status begins with "Done - " and no error box
    // appeared. A copy counts as done if plainCopy succeeded.
    measurement.done = isJob ? measurement.lastStatus.startsWith(QLatin1String("Done - "))
            && measurement.errors.isEmpty()
                             : copied;

    // The hooks capture this function's locals by reference, so they must be removed before it
    // returns.
    QtUiServices::setMessageHook(nullptr);
    SetBrowseForFileHook(nullptr);
    return measurement;
}

QStringList MeasureArguments(const Request &request)
{
    QString task;
    for (const auto &[value, name] : TaskNames)
        if (value == request.task)
            task = QLatin1String(name);
    // QCommandLineParser takes the first element as the program name, so a caller passing this
    // list to ParseMeasureArguments must put the program name in front.
    QStringList arguments{QStringLiteral("--measure"), task, QStringLiteral("--input"),
                          request.input};
    for (const QString &sound : request.sounds)
        arguments << QStringLiteral("--sound") << sound;
    if (request.bytes > 0)
        arguments << QStringLiteral("--bytes") << QString::number(request.bytes);
    if (!request.to.isEmpty())
        arguments << QStringLiteral("--to") << request.to;
    for (const QString &path : request.remove)
        arguments << QStringLiteral("--remove") << path;
    return arguments;
}

std::optional<Request> ParseMeasureArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption measure(QStringLiteral("measure"), QString(), QStringLiteral("task"));
    const QCommandLineOption input(QStringLiteral("input"), QString(), QStringLiteral("path"));
    const QCommandLineOption sound(QStringLiteral("sound"), QString(), QStringLiteral("path"));
    const QCommandLineOption bytes(QStringLiteral("bytes"), QString(), QStringLiteral("count"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("path"));
    const QCommandLineOption remove(QStringLiteral("remove"), QString(), QStringLiteral("path"));
    parser.addOptions({measure, input, sound, bytes, to, remove});
    // Parsing fails on unknown options and on any positional argument.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return std::nullopt;

    Request request;
    const auto named = std::find_if(TaskNames.begin(), TaskNames.end(), [&](const auto &entry) {
        return parser.value(measure) == QLatin1String(entry.second);
    });
    // A task name not found in TaskNames, or a missing --input, rejects the whole request.
    if (named == TaskNames.end() || !parser.isSet(input))
        return std::nullopt;
    request.task = named->first;
    request.input = parser.value(input);
    request.sounds = parser.values(sound);
    // A missing --bytes gives an empty value, which toLongLong turns into 0.
    request.bytes = parser.value(bytes).toLongLong();
    request.to = parser.value(to);
    request.remove = parser.values(remove);
    return request;
}

QByteArray FormatMeasurement(const Measurement &measurement)
{
    QByteArray text;
    const auto line = [&](const char *key, const QByteArray &value) {
        text += key + QByteArray(" ") + value + '\n';
    };
    line("done", measurement.done ? "1" : "0");
    line("ns", QByteArray::number(measurement.ns));
    line("idle_peak_kb", QByteArray::number(measurement.idlePeakKb));
    line("peak_kb", QByteArray::number(measurement.peakKb));
    line("stall_ns", QByteArray::number(measurement.longestStallNs));
    line("idle_stall_ns", QByteArray::number(measurement.idleStallNs));
    line("status", measurement.lastStatus.toUtf8());
    // Each error becomes its own line; ParseMeasurement joins them again with newlines.
    for (const QString &error : measurement.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        line("error", error.toUtf8());
    return text;
}

Measurement ParseMeasurement(const QByteArray &text)
{
    Measurement measurement;
    for (const QByteArray &line : text.split('\n')) {
        // The key is the text before the first space, and the value is everything after it.
        // Unknown keys and empty lines are ignored, so fields that are missing keep their
        // defaults.
        const QByteArray key = line.left(line.indexOf(' '));
        const QByteArray value = line.mid(key.size() + 1);
        if (key == "done")
            measurement.done = value == "1";
        else if (key == "ns")
            measurement.ns = value.toLongLong();
        else if (key == "idle_peak_kb")
            measurement.idlePeakKb = value.toLongLong();
        else if (key == "peak_kb")
            measurement.peakKb = value.toLongLong();
        else if (key == "stall_ns")
            measurement.longestStallNs = value.toLongLong();
        else if (key == "idle_stall_ns")
            measurement.idleStallNs = value.toLongLong();
        else if (key == "status")
            measurement.lastStatus = QString::fromUtf8(value);
        else if (key == "error")
            measurement.errors += QString::fromUtf8(value) + QLatin1Char('\n');
    }
    return measurement;
}

} // namespace tollmere::bench
