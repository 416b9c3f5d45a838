#include "qt_ui_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace tollmere {

namespace {

QtUiServices::MessageHook &messageHook()
{
    static QtUiServices::MessageHook hook;
    return hook;
}

} // namespace

QtUiServices::QtUiServices(QWidget *window) : QObject(window), m_window(window)
{
    m_progressTimer.setSingleShot(true);
    connect(&m_progressTimer, &QTimer::timeout, this, &QtUiServices::showProgress);
}

void QtUiServices::setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

void QtUiServices::setStatus(const QString &text)
{
    // On the window's thread (the end of a job) at once; from a job's thread
    // queued, behind the texts it set before.
    if (QThread::currentThread() == thread()) {
        m_shownPercent = -1;
        emit statusChanged(text);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            // A new text stands alone until the next progress report.
            m_shownPercent = -1;
            emit statusChanged(text);
        },
        Qt::QueuedConnection);
}

void QtUiServices::beep()
{
    QMetaObject::invokeMethod(
        this, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

bool QtUiServices::keepLive()
{
    return !m_stop;
}

void QtUiServices::setProgress(qint64 written, qint64 total)
{
    m_written = written;
    m_total = total;
    // Jobs report after every block; the window needs only the latest.
    if (!m_progressQueued.exchange(true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_progressQueued = false;
                showProgress();
            },
            Qt::QueuedConnection);
}

void QtUiServices::showProgress()
{
    const qint64 total = m_total;
    if (total <= 0)
        return;
    const qint64 written = std::clamp<qint64>(m_written, 0, total);
    const int percent = static_cast<int>(
        std::floor(100.0 * static_cast<double>(written) / static_cast<double>(total)));
    if (percent == m_shownPercent)
        return;
    if (m_sinceShown.isValid() && m_sinceShown.elapsed() < ProgressInterval) {
        // Shown once the interval is over, with the latest figure then.
        if (!m_progressTimer.isActive())
            m_progressTimer.start(static_cast<int>(ProgressInterval - m_sinceShown.elapsed()));
        return;
    }
    m_shownPercent = percent;
    m_sinceShown.start();
    emit progressChanged(percent);
}

UiServices::Answer QtUiServices::showMessage(Box form, const QString &title, const QString &text)
{
    if (QThread::currentThread() == thread())
        return showBox(form, title, text);

    // The box is shown on the window's thread; the job waits here for the
    // answer, or until the user asks to stop, whichever comes first. (A plain
    // blocking call could never be given up, and a window waiting for the job
    // to end would wait forever.)
    auto answer = std::make_shared<std::optional<Answer>>();
    QMetaObject::invokeMethod(
        this,
        [this, answer, form, title, text] {
            const Answer given = m_stop ? Answer::Cancel : showBox(form, title, text);
            {
                std::lock_guard lock(m_mutex);
                *answer = given;
            }
            m_answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(m_mutex);
    m_answered.wait(lock, [&] { return answer->has_value() || m_stop; });
    return m_stop ? Answer::Cancel : answer->value();
}

void QtUiServices::beginJob()
{
    m_stop = false;
    m_written = 0;
    m_total = 0;
    m_shownPercent = -1;
    m_progressTimer.stop();
}

void QtUiServices::requestStop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_answered.notify_all();
    if (m_openBox)
        m_openBox->reject();
}

UiServices::Answer QtUiServices::askToStop()
{
    if (m_stopQuestion)
        return Answer::Cancel; // already asked; that question answers
    return showBox(
        Box::OkCancel, QStringLiteral("Tollmere"),
        QStringLiteral("Stop the job that is running?\n"
                       "Nothing of it is written; files written earlier stay as they were."),
        Answer::Cancel, &m_stopQuestion);
}

void QtUiServices::endJob()
{
    m_progressTimer.stop();
    m_shownPercent = -1;
    m_total = 0;
    if (m_stopQuestion)
        m_stopQuestion->reject();
}

UiServices::Answer QtUiServices::showBox(Box form, const QString &title, const QString &text,
                                         Answer defaultAnswer, QPointer<QMessageBox> *shownAs)
{
    ++m_boxesOpen;
    const auto closed = qScopeGuard([this] { --m_boxesOpen; });
    if (messageHook())
        return messageHook()(form, title, text);

    QMessageBox box(m_window);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText); // paths are shown as they are, never as markup
    box.setText(text);
    box.setIcon(form == Box::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    if (form == Box::OkCancel || form == Box::OkCancelDefaultCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        const bool okByDefault = defaultAnswer == Answer::Ok && form == Box::OkCancel;
        box.setDefaultButton(okByDefault ? QMessageBox::Ok : QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel); // Escape and the close box answer Cancel
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // A box over a box (the job's question over the stop question): the
    // innermost is the one to close.
    const QPointer<QMessageBox> outer = m_openBox;
    m_openBox = &box;
    if (shownAs)
        *shownAs = &box;
    box.exec();
    m_openBox = outer;
    return box.clickedButton() == box.button(QMessageBox::Ok) ? Answer::Ok : Answer::Cancel;
}

} // namespace tollmere
