#pragma once

// A job's life under a window: one job at a time on a worker thread, its
// status texts, progress and questions reaching the window through the
// window's QtUiServices; a stop (Quit, the close box, a confirmed Escape)
// that makes the job end at its next block, leaving no partial output; and
// the one place where its outcome reaches the user (ShowOutcome).

#include "outcome.h"
#include "show_outcome.h"

#include <QObject>

#include <functional>

class QThread;

namespace tollmere {

class QtUiServices;
class UiServices;

class JobRunner : public QObject {
    Q_OBJECT
public:
    explicit JobRunner(QtUiServices &services, QObject *parent = nullptr);
    // Stops a job that still runs and waits for it.
    ~JobRunner() override;

    bool running() const { return m_thread != nullptr; }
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
    void askToStop();
    // For a window's closeEvent: true when no job runs, so the window may
    // close now. Otherwise the job is stopped, false is returned, and
    // readyToClose() follows once it has ended: the window closes then.
    bool closeWhenStopped();
    bool closing() const { return m_closing; }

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

    QtUiServices &m_services;
    QThread *m_thread = nullptr;
    quint64 m_jobNumber = 0;
    Outcome m_outcome = Outcome::cancelled(); // written by the job's thread before it ends
    std::function<void(const Outcome &)> m_whenDone;
    bool m_closing = false;
};

} // namespace tollmere
