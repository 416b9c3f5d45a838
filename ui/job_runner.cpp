/*
 * Runs one background job at a time on the shared work pool, plus any number of small side tasks,
 * and brings each end back to the owning thread through QFutureWatchers. run() stores the job's
 * callback and starts it; the watcher's finished signal then calls ended(), which clears the job,
 * reports the outcome through the services, runs the callback and emits the signals. A stop goes
 * through the services' stop request. Setting m_closing makes ended() skip the outcome and emit
 * readyToClose(). The destructor stops the job and every task and waits for them.
 */
#include "job_runner.h"

#include "qt_ui_services.h"

#include <algorithm>

namespace tollmere {

QString JobRunner::CancelledStatus(const Outcome &outcome, bool stopped)
{
    // A message carried by the outcome, such as what a stop kept, wins; otherwise the text depends
    // on whether a stop was requested rather than a question cancelled.
    if (!outcome.message().isEmpty())
        return outcome.message();
    return stopped ? tr("Stopped - nothing was written.") : tr("Cancelled - nothing was written.");
}

JobRunner::JobRunner(QtUiServices &services, QObject *parent) :
    QObject(parent), m_services(services)
{
    connect(&m_jobWatcher, &QFutureWatcherBase::finished, this, &JobRunner::ended);
}

JobRunner::~JobRunner()
{
    // A job still running stops, and leaves nothing of its output.
    m_jobWatcher.disconnect(this);
    if (m_job) {
        m_services.requestStop();
        m_job->waitForFinished();
    }
    stopTasks();
}

bool JobRunner::run(std::function<Outcome(UiServices &)> job,
                    std::function<void(const Outcome &)> whenDone)
{
    if (m_job || m_closing)
        return false;
    m_whenDone = std::move(whenDone);
    // askToStop compares this number to tell whether the job it asked about is still the one
    // running.
    ++m_jobNumber;
    m_services.beginJob();
    // Starts as cancelled until the job's returned value replaces it.
    m_outcome = Outcome::cancelled();
    m_job = QtConcurrent::run(&WorkPool(), [this, job = std::move(job)] {
        // A job mostly waits: for the disk, for its questions, for the
        // conversions it hands to the pool. Its thread does not count
        // against the pool's, so that they have every core.
        WorkPool().releaseThread();
        m_outcome = job(m_services);
        // Takes the thread back into the pool's count before the task ends.
        WorkPool().reserveThread();
    });
    m_jobWatcher.setFuture(*m_job);
    return true;
}

void JobRunner::ended()
{
    // The job is cleared and whenDone is emptied with std::exchange before the call, so a whenDone
    // that calls run() can start the next job and set its own callback.
    m_job.reset();
    m_services.endJob();
    emit ending();
    if (!m_closing && m_outcome.kind() == Outcome::Kind::Cancelled)
        m_services.setStatus(CancelledStatus(m_outcome, m_services.stopRequested()));
    else if (!m_closing)
        ShowOutcome(m_outcome, m_services, m_services.warnings());
    if (const auto whenDone = std::exchange(m_whenDone, {}))
        whenDone(m_outcome);
    emit finished();
    if (m_closing)
        emit readyToClose();
}

void JobRunner::stop()
{
    if (m_job)
        m_services.requestStop();
}

void JobRunner::askToStop(const QString &kept)
{
    // The answer may come after this job has ended and another has begun; the number check keeps
    // an OK from stopping that later job.
    const quint64 asked = m_jobNumber;
    if (m_services.askToStop(kept) == UiServices::Answer::Ok && m_job && m_jobNumber == asked)
        stop();
}

bool JobRunner::closeWhenStopped()
{
    if (!m_job)
        return true;
    // m_closing also makes run() refuse new jobs from here on.
    m_closing = true;
    stop();
    return false;
}

void JobRunner::forgetFinishedTasks()
{
    // Finished futures need no waiting, so dropping them keeps the list from growing with every
    // task.
    std::erase_if(m_tasks, [](const QFuture<void> &task) { return task.isFinished(); });
}

std::stop_source JobRunner::taskStopSource()
{
    // Sources already stopped are dropped, so the list holds only those stopTasks() still has to
    // signal.
    std::erase_if(m_taskStops, [](const std::stop_source &stop) { return stop.stop_requested(); });
    std::stop_source stop;
    // A source made after stopTasks() starts out stopped, so a task given its token stops at once.
    if (m_tasksStop.stop_requested())
        stop.request_stop();
    m_taskStops.push_back(stop);
    return stop;
}

void JobRunner::stopTasks()
{
    // Set first, so that done callbacks still queued by the watchers see it and are skipped, and
    // tasks on the shared token stop.
    m_tasksStop.request_stop();
    for (std::stop_source &stop : m_taskStops)
        stop.request_stop();
    m_taskStops.clear();
    // Waiting here means no task still runs once stopTasks() returns.
    for (QFuture<void> &task : m_tasks)
        task.waitForFinished();
    m_tasks.clear();
}

} // namespace tollmere
