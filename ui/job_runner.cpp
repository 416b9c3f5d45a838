#include "job_runner.h"

#include "qt_ui_services.h"

#include <QThread>

namespace tollmere {

QString JobRunner::CancelledStatus(const Outcome &outcome, bool stopped)
{
    if (!outcome.message().isEmpty())
        return outcome.message();
    return stopped ? QStringLiteral("Stopped - nothing was written.")
                   : QStringLiteral("Cancelled - nothing was written.");
}

JobRunner::JobRunner(QtUiServices &services, QObject *parent) :
    QObject(parent), m_services(services)
{ }

JobRunner::~JobRunner()
{
    // A job still running stops, and leaves nothing of its output.
    if (m_thread) {
        m_services.requestStop();
        m_thread->wait();
        delete m_thread;
    }
}

bool JobRunner::run(std::function<Outcome(UiServices &)> job,
                    std::function<void(const Outcome &)> whenDone)
{
    if (m_thread || m_closing)
        return false;
    m_whenDone = std::move(whenDone);
    ++m_jobNumber;
    m_services.beginJob();
    m_outcome = Outcome::cancelled();
    m_thread = QThread::create([this, job = std::move(job)] { m_outcome = job(m_services); });
    connect(m_thread, &QThread::finished, this, &JobRunner::ended);
    m_thread->start();
    return true;
}

void JobRunner::ended()
{
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_services.endJob();
    emit ending();
    if (!m_closing && m_outcome.kind() == Outcome::Kind::Cancelled)
        m_services.setStatus(CancelledStatus(m_outcome, m_services.stopRequested()));
    else if (!m_closing)
        ShowOutcome(m_outcome, m_services);
    if (const auto whenDone = std::exchange(m_whenDone, {}))
        whenDone(m_outcome);
    emit finished();
    if (m_closing)
        emit readyToClose();
}

void JobRunner::stop()
{
    if (m_thread)
        m_services.requestStop();
}

void JobRunner::askToStop()
{
    const quint64 asked = m_jobNumber;
    if (m_services.askToStop() == UiServices::Answer::Ok && m_thread && m_jobNumber == asked)
        stop();
}

bool JobRunner::closeWhenStopped()
{
    if (!m_thread)
        return true;
    m_closing = true;
    stop();
    return false;
}

} // namespace tollmere
