#pragma once

// The window's work in the background, all of it on the program's one pool
// (WorkPool()) and waited for through QFutures:
// - a job: one at a time, its status texts, progress and questions reaching
//   the window through the window's QtUiServices; a stop (Quit, the close
//   box, a confirmed Escape) that makes the job end at its next block,
//   leaving no partial output; and the one place where its outcome reaches
//   the user (ShowOutcome);
// - small tasks beside it (a sound's probe, a row's analysis, a take), whose
//   results come back to the window's thread, and which stop when the
//   window goes.

#include "outcome.h"
#include "show_outcome.h"
#include "work_pool.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace tollmere {

class QtUiServices;
class UiServices;

class JobRunner : public QObject {
    Q_OBJECT
public:
    explicit JobRunner(QtUiServices &services, QObject *parent = nullptr);
    // Stops a job that still runs and waits for it.
    ~JobRunner() override;

    bool running() const { return m_job.has_value(); }
    // Starts the job on a worker thread. When it has ended, on this thread:
    // its outcome is shown (unless the window is closing; a cancel as
    // CancelledStatus on the status line), then whenDone
    // runs, then finished() is emitted. Starts nothing and answers false
    // while a job runs or the window is closing.
    bool run(std::function<Outcome(UiServices &)> job,
             std::function<void(const Outcome &)> whenDone = {});
    // The job stops at its next block; a question it waits on answers Cancel.
    void stop();
    // Escape: asks whether to stop the job (Cancel the default), and stops
    // it on OK, if it is still the same job.
    // kept: what a stop keeps, when not "Nothing of it is written; ...".
    void askToStop(const QString &kept = {});
    // For a window's closeEvent: true when no job runs, so the window may
    // close now. Otherwise the job is stopped, false is returned, and
    // readyToClose() follows once it has ended: the window closes then.
    bool closeWhenStopped();
    bool closing() const { return m_closing; }

    // Runs task on the pool beside any job; then done, on this thread, with
    // its result, unless context has gone or the tasks have been stopped
    // meanwhile. task is given stop, or else the tasks' own stop signal
    // (tasksStopToken()), which is set when the runner goes with its window.
    template <typename Result>
    void runTask(QObject *context, std::function<Result(std::stop_token)> task,
                 std::function<void(Result)> done, std::optional<std::stop_token> stop = {})
    {
        auto *watcher = new QFutureWatcher<Result>(this);
        connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
        connect(watcher, &QFutureWatcherBase::finished, context,
                [this, watcher, done = std::move(done)] {
                    if (!m_tasksStop.stop_requested())
                        done(watcher->result());
                });
        QFuture<Result> future = QtConcurrent::run(
            &WorkPool(), [task = std::move(task), token = stop.value_or(tasksStopToken())] {
                return task(token);
            });
        forgetFinishedTasks();
        m_tasks.push_back(QFuture<void>(future));
        watcher->setFuture(future);
    }
    std::stop_token tasksStopToken() const { return m_tasksStop.get_token(); }
    // A stop signal for one task (or a few) to be stopped on its own, which
    // is also set when the tasks are stopped: give its token to runTask.
    std::stop_source taskStopSource();
    // Stops the tasks still running and waits for them; their done never runs.
    void stopTasks();

    // What the status line says once a job has been stopped (stopped) or a
    // question of it answered Cancel: that nothing was written, or what was.
    static QString CancelledStatus(const Outcome &outcome, bool stopped);

signals:
    // The job has ended; its outcome is about to be shown.
    void ending();
    void finished();
    void readyToClose();

private:
    void ended();
    void forgetFinishedTasks();

    QtUiServices &m_services;
    std::optional<QFuture<void>> m_job;
    QFutureWatcher<void> m_jobWatcher;
    std::stop_source m_tasksStop;
    std::vector<std::stop_source> m_taskStops; // the tasks' own, not yet stopped
    std::vector<QFuture<void>> m_tasks;
    quint64 m_jobNumber = 0;
    Outcome m_outcome = Outcome::cancelled(); // written by the job's thread before it ends
    std::function<void(const Outcome &)> m_whenDone;
    bool m_closing = false;
};

} // namespace tollmere
