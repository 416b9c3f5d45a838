// The job runner on its own, and under each of the three windows: a job the
// test controls block by block (it runs until the stop, or until the test
// lets it end), so that no case depends on how fast the machine is.

#include "chk_builder.h"
#include "contents_window.h"
#include "form1.h"
#include "job_runner.h"
#include "qt_ui_services.h"
#include "recording_ui.h"
#include "settings_apart.h"
#include "test_files.h"
#include "voice_studio_window.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

using namespace tollmere;
using Box = UiServices::Box;
using Answer = UiServices::Answer;

namespace {

// A job that takes a block at a time until it is stopped, or let go.
struct ControlledJob {
    // This counts passes of the job's loop. Tests wait for it to pass zero, so a stop or a release
    // always reaches a job that is already running on the runner's thread.
    std::atomic<int> blocks{0};
    // This is set just before the job returns cancelled, and only when keepLive() said no. It
    // tells a stopped job from one that was let go.
    std::atomic<bool> sawStop{false};
    // The test's thread writes this and the job's loop on another thread reads it once per block,
    // hence atomic.
    std::atomic<bool> letGo{false};

    // The lambda holds this, so the ControlledJob must outlive the run. Every test keeps it on its
    // stack until finished or readyToClose has been seen.
    std::function<Outcome(UiServices &)> job()
    {
        return [this](UiServices &ui) {
            for (;;) {
                // The stop is looked at before each block, so a stop requested during a block is
                // seen after one pause of about 2 ms.
                if (!ui.keepLive()) {
                    sawStop = true;
                    return Outcome::cancelled();
                }
                ++blocks;
                // The release is looked at after the block is counted, so a released job has
                // always taken at least one block. With three blocks the outcome reads "Done - 3
                // blocks", which the status line then shows.
                if (letGo)
                    return Outcome::done(QStringLiteral("Done - %1 blocks").arg(blocks.load()));
                // The short pause keeps the loop from spinning while the test waits.
                QThread::msleep(2);
            }
        };
    }
};

// These say which window owns the runner in the data-driven case, and how that window is closed.
enum class WindowKind { Main, Contents, Studio };
enum class Closing { CloseBox, Escape };

} // namespace

// These are registered so that QTest's data columns can hold the two enums.
Q_DECLARE_METATYPE(WindowKind)
Q_DECLARE_METATYPE(Closing)

class JobRunnerTest : public QObject {
    Q_OBJECT

private slots:
    // Where the main window was left is kept apart from the user's own.
    void initTestCase() { KeepSettingsApart(); }
    void init();
    void cleanup();

    void runsOneJobAtATimeAndShowsItsOutcome();
    void stopEndsTheJobAndSaysNothingWasWritten();
    void closeWaitsForTheJob();
    void tasksComeBackUnlessStopped();
    void closingAWindowDuringAJob_data();
    void closingAWindowDuringAJob();

private:
    // Each test function and each data row gets its own folder, made in init and removed in
    // cleanup.
    std::unique_ptr<QTemporaryDir> dir;
    QList<QString> questions; // titles of the boxes shown
    // This is what the message hook answers to every box. A data row sets it before its window is
    // made.
    Answer stopAnswer = Answer::Ok;
};

// Each test starts with a new folder, no recorded titles, and a hook that takes the place of every
// message box. The hook keeps the title and answers stopAnswer, so no real dialog blocks a test.
void JobRunnerTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    questions.clear();
    stopAnswer = Answer::Ok;
    // The hook captures this. cleanup sets it back to none, so no later box calls into a test that
    // has ended.
    QtUiServices::setMessageHook([this](Box, const QString &title, const QString &) {
        questions.append(title);
        return stopAnswer;
    });
}

void JobRunnerTest::cleanup()
{
    QtUiServices::setMessageHook(nullptr);
    dir.reset();
}

// Only one job runs at a time. A second run() while the first runs is refused outright, and once
// the first has ended a new one is accepted.
void JobRunnerTest::runsOneJobAtATimeAndShowsItsOutcome()
{
    QWidget window;
    QtUiServices services(&window);
    JobRunner runner(services);
    QStringList statuses;
    connect(&services, &QtUiServices::statusChanged, this,
            [&](const QString &text) { statuses.append(text); });
    ControlledJob first;
    std::optional<Outcome> whenDone;
    QSignalSpy finished(&runner, &JobRunner::finished);
    // The second argument is called with the job's Outcome once the job ends; the optional shows
    // both that it ran and what it got.
    QVERIFY(runner.run(first.job(), [&](const Outcome &outcome) { whenDone = outcome; }));
    QVERIFY(runner.running());
    ControlledJob second;
    QVERIFY(!runner.run(second.job())); // one at a time
    QTRY_VERIFY(first.blocks > 0);
    first.letGo = true;
    QVERIFY(finished.wait(10000));
    QVERIFY(!runner.running());
    QVERIFY(whenDone && whenDone->ok());
    QVERIFY(statuses.last().startsWith(QLatin1String("Done - ")));
    // The count is still zero, so the refused job's function was never called, neither then nor
    // after the first job ended. A refused run is dropped, not queued.
    QCOMPARE(second.blocks.load(), 0);
    // This job is released before it starts, so it ends after its first block and finished fires a
    // second time.
    second.letGo = true;
    QVERIFY(runner.run(second.job())); // and the next one runs
    QVERIFY(finished.wait(10000));
}

// stop() ends the running job through keepLive(), and the status line then says that nothing was
// written.
void JobRunnerTest::stopEndsTheJobAndSaysNothingWasWritten()
{
    QWidget window;
    QtUiServices services(&window);
    JobRunner runner(services);
    QString status;
    connect(&services, &QtUiServices::statusChanged, this,
            [&](const QString &text) { status = text; });
    ControlledJob job;
    QSignalSpy finished(&runner, &JobRunner::finished);
    QVERIFY(runner.run(job.job()));
    QTRY_VERIFY(job.blocks > 0);
    // This only requests the stop. The job sees it at its next block, and finished follows.
    runner.stop();
    QVERIFY(finished.wait(10000));
    QVERIFY(job.sawStop);
    QCOMPARE(status, QStringLiteral("Stopped - nothing was written."));
    // The stop was for that job only.
    ControlledJob next;
    next.letGo = true;
    QVERIFY(runner.run(next.job()));
    QVERIFY(finished.wait(10000));
    QVERIFY(!next.sawStop);
}

// closeWhenStopped() answers true at once when nothing runs. With a job running it answers false,
// stops the job, and signals readyToClose once the job is over.
void JobRunnerTest::closeWaitsForTheJob()
{
    QWidget window;
    QtUiServices services(&window);
    JobRunner runner(services);
    ControlledJob job;
    QSignalSpy ready(&runner, &JobRunner::readyToClose);
    QVERIFY(runner.closeWhenStopped()); // nothing runs: close now
    QVERIFY(runner.run(job.job()));
    QVERIFY(!runner.closeWhenStopped());
    QVERIFY(ready.wait(10000));
    QVERIFY(job.sawStop);
    ControlledJob after;
    QVERIFY(!runner.run(after.job())); // closing: nothing more starts
}

// runTask runs work away from the event thread and hands the result to a callback on the thread of
// the context object given, here the window.
void JobRunnerTest::tasksComeBackUnlessStopped()
{
    QWidget window;
    QtUiServices services(&window);
    auto runner = std::make_unique<JobRunner>(services);
    std::optional<int> result;
    std::optional<Qt::HANDLE> doneOn;
    runner->runTask<int>(
        &window, [](std::stop_token) { return 42; },
        [&](int value) {
            result = value;
            doneOn = QThread::currentThreadId();
        });
    QTRY_VERIFY(result.has_value());
    QCOMPARE(*result, 42);
    // The callback ran on the test's own thread, the window's, not on the task's thread.
    QCOMPARE(*doneOn, QThread::currentThreadId());

    // A task still running when the runner goes sees the stop, and its
    // result goes nowhere.
    std::atomic<bool> started{false};
    std::atomic<bool> sawStop{false};
    bool doneRan = false;
    runner->runTask<int>(
        &window,
        [&](std::stop_token stop) {
            started = true;
            while (!stop.stop_requested())
                QThread::msleep(1);
            sawStop = true;
            return 0;
        },
        [&](int) { doneRan = true; });
    QTRY_VERIFY(started);
    // Destroying the runner requests the stop. sawStop being true straight after shows that it
    // also waited for the task to return.
    runner.reset();
    QVERIFY(sawStop);
    // This lets any queued callback run. doneRan still false shows that the stopped task's result
    // was never delivered.
    QCoreApplication::processEvents();
    QVERIFY(!doneRan);
}

// Three windows, each closed by its close box or by Escape. The close box always stops the job and
// closes the window, and Escape on the Contents window does the same. On the main window and the
// studio, Escape asks the stop question; the window stays whatever the answer, and only OK stops
// the job.
void JobRunnerTest::closingAWindowDuringAJob_data()
{
    QTest::addColumn<WindowKind>("kind");
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<Answer>("answer"); // to the stop question, where one is asked
    QTest::addColumn<bool>("stops");
    QTest::addColumn<bool>("stays"); // the window stays open
    for (const auto &[kind, name] : {std::pair{WindowKind::Main, "main window"},
                                     std::pair{WindowKind::Contents, "Contents window"},
                                     std::pair{WindowKind::Studio, "voice studio"}}) {
        QTest::addRow("%s, close box", name)
            << kind << Closing::CloseBox << Answer::Ok << true << false;
        if (kind == WindowKind::Contents) {
            // Escape closes the Contents window, as its Close button does.
            QTest::addRow("%s, Escape", name)
                << kind << Closing::Escape << Answer::Ok << true << false;
            continue;
        }
        QTest::addRow("%s, Escape, OK to stop", name)
            << kind << Closing::Escape << Answer::Ok << true << true;
        QTest::addRow("%s, Escape, Cancel", name)
            << kind << Closing::Escape << Answer::Cancel << false << true;
    }
}

// The row's window is opened and a controlled job is started on the window's own runner. The
// window is then closed as the row says, and the test checks whether the job saw the stop and
// whether the window outlived it.
void JobRunnerTest::closingAWindowDuringAJob()
{
    QFETCH(WindowKind, kind);
    QFETCH(Closing, closing);
    QFETCH(Answer, answer);
    QFETCH(bool, stops);
    QFETCH(bool, stays);
    // This is set before the window exists, so any question it asks gets the row's answer.
    stopAnswer = answer;

    QPointer<QWidget> window;
    RecordingUi ui;
    switch (kind) {
    case WindowKind::Main:
        window = new Form1;
        break;
    case WindowKind::Contents: {
        // The Contents window needs a container to open; two small modules are enough.
        const QString path = dir->filePath(QStringLiteral("plain.chk"));
        WriteFile(path, MakeContainer({QByteArray("one"), QByteArray("two")}));
        window = ContentsWindow::open(path, DeviceType::Go, ui);
        break;
    }
    case WindowKind::Studio:
        window = VoiceStudioWindow::open(dir->filePath(QStringLiteral("voice")));
        break;
    }
    QVERIFY(window);
    // With deletion on close, the QPointer turns null once the window has really gone, which is
    // what the rows that do not stay wait for.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Each window owns its runner as a child object, and the test drives that same runner.
    auto *runner = window->findChild<JobRunner *>();
    QVERIFY(runner);
    ControlledJob job;
    QSignalSpy finished(runner, &JobRunner::finished);
    QVERIFY(runner->run(job.job()));
    QTRY_VERIFY(job.blocks > 0);

    if (closing == Closing::CloseBox)
        window->close();
    else
        QTest::keyClick(window, Qt::Key_Escape);

    if (stops) {
        QTRY_VERIFY_WITH_TIMEOUT(job.sawStop, 10000);
    } else {
        // This gives a stop, were one sent, time to reach the job before the checks that none was.
        QTest::qWait(50);
        QVERIFY(!job.sawStop);
        QVERIFY(runner->running());
        // The job is released here so that it ends by itself and finished fires.
        job.letGo = true;
    }
    if (stays) {
        // finished may already have fired during the wait above, so a count above zero is accepted
        // too.
        QVERIFY(finished.wait(10000) || finished.count() > 0);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(questions.size(), 1); // the stop question, once
        // A window that stays must be deleted here.
        delete window;
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!window, 10000);
    }
}

QTEST_MAIN(JobRunnerTest)
#include "job_runner_test.moc"
