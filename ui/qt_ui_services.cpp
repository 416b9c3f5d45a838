#include "qt_ui_services.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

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
        emit statusChanged(text);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this, text] { emit statusChanged(text); }, Qt::QueuedConnection);
}

void QtUiServices::beep()
{
    QMetaObject::invokeMethod(
        this, [] { QApplication::beep(); }, Qt::QueuedConnection);
}

bool QtUiServices::keepLive()
{
    return !m_quit;
}

UiServices::Answer QtUiServices::showMessage(Box form, const QString &title, const QString &text)
{
    if (QThread::currentThread() == thread())
        return showBox(form, title, text);

    // The box is shown on the window's thread; the job waits here for the
    // answer, or until the user asks to quit, whichever comes first. (A plain
    // blocking call could never be given up, and a window waiting for the job
    // to end would wait forever.)
    auto answer = std::make_shared<std::optional<Answer>>();
    QMetaObject::invokeMethod(
        this,
        [this, answer, form, title, text] {
            const Answer given = m_quit ? Answer::Cancel : showBox(form, title, text);
            {
                std::lock_guard lock(m_mutex);
                *answer = given;
            }
            m_answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(m_mutex);
    m_answered.wait(lock, [&] { return answer->has_value() || m_quit; });
    return m_quit ? Answer::Cancel : answer->value();
}

void QtUiServices::requestQuit()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_answered.notify_all();
    if (m_openBox)
        m_openBox->reject();
}

UiServices::Answer QtUiServices::showBox(Box form, const QString &title, const QString &text)
{
    if (messageHook())
        return messageHook()(form, title, text);

    QMessageBox box(m_window);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText); // paths are shown as they are, never as markup
    box.setText(text);
    box.setIcon(form == Box::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    if (form == Box::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel); // Escape and the close box answer Cancel
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    m_openBox = &box;
    box.exec();
    m_openBox = nullptr;
    return box.clickedButton() == box.button(QMessageBox::Ok) ? Answer::Ok : Answer::Cancel;
}

} // namespace tollmere
