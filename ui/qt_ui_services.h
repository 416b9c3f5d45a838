#pragma once

// The user-interface services of the main window, for jobs that run on a
// worker thread: status texts, progress, message boxes and beeps go to the
// window's thread; a question holds the job until the user has answered it.

#include "atomic_output.h"
#include "ui_services.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <utility>

class QFontMetrics;
class QMessageBox;
class QWidget;

namespace tollmere {

// A question that lists many files, in its three parts (qt_ui_services.cpp).
struct ListedQuestion;

class QtUiServices : public QObject, public UiServices {
    Q_OBJECT

public:
    // Message boxes are shown over window, on the thread this object lives in.
    explicit QtUiServices(QWidget *window);

    // Any thread.
    void setStatus(const QString &text) override;
    void setWarning(const QString &text) override;
    Answer showMessage(Box form, const QString &title, const QString &text) override;
    Answer askReplaceOrElsewhere(const QString &title, const QString &text) override;
    QString chooseFolder(const QString &title, const QString &start) override;
    void beep() override;
    std::stop_token stopToken() const override { return m_stop.get_token(); }
    // Shown as a percentage, at most once per ProgressInterval and only when
    // the percentage changes.
    void setProgress(qint64 written, qint64 total) override;

    // Window thread: the life of one job, as the services see it.
    // A new job starts: no stop asked, no progress shown.
    void beginJob();
    // The user asked to stop the job: it stops at its next block; a message
    // box it is waiting on closes and answers Cancel.
    void requestStop();
    bool stopRequested() const { return m_stop.stop_requested(); }
    // Asks the user whether to stop the running job (OK/Cancel, Cancel the
    // default). The question closes with Cancel if the job ends meanwhile.
    // kept: what a stop keeps, in place of "Nothing of it is written; ...".
    Answer askToStop(const QString &kept = {});
    // The job has ended: a stop question still open closes, progress not yet
    // shown is dropped.
    void endJob();

    // Window thread: the warnings the running (or the last) job set as status
    // warnings on its way (setWarning), to be said again at its end.
    const QStringList &warnings() const { return m_warnings; }

    // Window thread: a message box of these services is open (a job's
    // question among them), so the window waits on the user's answer.
    bool asking() const { return m_boxesOpen > 0; }

    static constexpr int ProgressInterval = 250; // milliseconds

    // For tests and benchmarks: while set, answers every message box in place
    // of the box itself, on the window's thread.
    using MessageHook = std::function<Answer(Box form, const QString &title, const QString &text)>;
    static void setMessageHook(MessageHook hook);
    // For tests: while set, chooses the folder in place of the folder dialog.
    using FolderHook = std::function<QString(const QString &title, const QString &start)>;
    static void setFolderHook(FolderHook hook);

    // A message box's text with every word too wide for width broken after
    // its folder separators, so that a path is never broken in the middle of
    // a name: each line fits, or is one name too long for any line.
    static QString BreakPaths(const QString &text, const QFontMetrics &metrics, int width);

signals:
    // On the window's thread, in the order in which the job set them.
    void statusChanged(const QString &text);
    // On the window's thread: percent of the bytes written, 0 to 100.
    void progressChanged(int percent);
    // On the window's thread, when a job has ended: the files it wrote.
    void filesWritten(const QStringList &paths);

private:
    // lasting: a warning that the job's end says again.
    void showStatus(const QString &text, bool lasting);
    // shownAs points at the box while it is open; buttons names OK and Cancel
    // for what they do, when given.
    Answer showBox(Box form, const QString &title, const QString &text,
                   Answer defaultAnswer = Answer::Ok, QPointer<QDialog> *shownAs = nullptr,
                   const std::pair<QString, QString> &buttons = {});
    Answer askWithList(Box form, const QString &title, const ListedQuestion &parts,
                       bool okByDefault);
    void showProgress();

    QWidget *m_window;
    QPointer<QDialog> m_openBox;
    QPointer<QDialog> m_stopQuestion;
    bool m_endedWhileAsked = false; // the job ended under the stop question
    QString m_lastStatus; // window thread: the latest status text
    QStringList m_warnings; // window thread: the job's lasting warnings
    int m_boxesOpen = 0; // window thread
    std::stop_source m_stop; // a new one for each job
    // Wakes a job that waits for an answer, or for nothing once stop is asked.
    std::mutex m_mutex;
    std::condition_variable m_answered;

    // The latest progress from the job's thread; one report at a time waits
    // in the window thread's queue.
    std::atomic<qint64> m_written{0};
    std::atomic<qint64> m_total{0};
    std::atomic<bool> m_progressQueued{false};
    // Window thread: what the status line shows, and when it last changed.
    int m_shownPercent = -1;
    QElapsedTimer m_sinceShown;
    QTimer m_progressTimer;

    // The files the running job has written.
    std::mutex m_writtenMutex;
    QStringList m_writtenFiles;
    std::unique_ptr<WrittenFilesWatch> m_writtenWatch;
};

} // namespace tollmere
