#pragma once

// The user-interface services of the main window, for jobs that run on a
// worker thread: status texts, message boxes and beeps go to the window's
// thread; a question holds the job until the user has answered it.

#include "ui_services.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

class QMessageBox;
class QWidget;

namespace tollmere {

class QtUiServices : public QObject, public UiServices {
    Q_OBJECT

public:
    // Message boxes are shown over window, on the thread this object lives in.
    explicit QtUiServices(QWidget *window);

    // Any thread.
    void setStatus(const QString &text) override;
    Answer showMessage(Box form, const QString &title, const QString &text) override;
    void beep() override;
    bool keepLive() override;

    // Window thread: the user asked to quit. The job stops at its next block;
    // a message box it is waiting on closes and answers Cancel.
    void requestQuit();
    bool quitRequested() const { return m_quit; }

    // For tests and benchmarks: while set, answers every message box in place
    // of the box itself, on the window's thread.
    using MessageHook = std::function<Answer(Box form, const QString &title, const QString &text)>;
    static void setMessageHook(MessageHook hook);

signals:
    // On the window's thread, in the order in which the job set them.
    void statusChanged(const QString &text);

private:
    Answer showBox(Box form, const QString &title, const QString &text);

    QWidget *m_window;
    QPointer<QMessageBox> m_openBox;
    std::atomic<bool> m_quit{false};
    // Wakes a job that waits for an answer, or for nothing once quit is asked.
    std::mutex m_mutex;
    std::condition_variable m_answered;
};

} // namespace tollmere
