#include "qt_ui_services.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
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

QtUiServices::FolderHook &folderHook()
{
    static QtUiServices::FolderHook hook;
    return hook;
}

// Where QMessageBox lets its text grow to before it wraps it.
int boxTextWidth(const QWidget *window)
{
    const QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    return std::min(screenWidth / 2, 500);
}

} // namespace

void QtUiServices::setFolderHook(FolderHook hook)
{
    folderHook() = std::move(hook);
}

QString QtUiServices::BreakPaths(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        QStringList words = line.split(QLatin1Char(' '));
        for (QString &word : words) {
            if (metrics.horizontalAdvance(word) <= width)
                continue;
            // Pieces that each end at a separator, joined while they fit.
            static const QRegularExpression piece(QStringLiteral("[^/\\\\]*[/\\\\]?"));
            QStringList broken;
            QString current;
            for (const QRegularExpressionMatch &match : piece.globalMatch(word)) {
                const QString part = match.captured();
                if (part.isEmpty())
                    continue;
                if (!current.isEmpty() && metrics.horizontalAdvance(current + part) > width) {
                    broken.append(current);
                    current.clear();
                }
                current += part;
            }
            if (!current.isEmpty())
                broken.append(current);
            word = broken.join(QLatin1Char('\n'));
        }
        line = words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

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
            const Answer given
                = m_stop.stop_requested() ? Answer::Cancel : showBox(form, title, text);
            {
                std::lock_guard lock(m_mutex);
                *answer = given;
            }
            m_answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(m_mutex);
    m_answered.wait(lock, [&] { return answer->has_value() || m_stop.stop_requested(); });
    return m_stop.stop_requested() ? Answer::Cancel : answer->value();
}

void QtUiServices::beginJob()
{
    {
        const std::lock_guard lock(m_writtenMutex);
        m_writtenFiles.clear();
    }
    m_writtenWatch = std::make_unique<WrittenFilesWatch>([this](const QString &path) {
        const std::lock_guard lock(m_writtenMutex);
        if (!m_writtenFiles.contains(path))
            m_writtenFiles.append(path);
    });
    m_stop = std::stop_source();
    m_written = 0;
    m_total = 0;
    m_shownPercent = -1;
    m_progressTimer.stop();
}

void QtUiServices::requestStop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop.request_stop();
    }
    m_answered.notify_all();
    if (m_openBox)
        m_openBox->reject();
}

UiServices::Answer QtUiServices::askReplaceOrElsewhere(const QString &title, const QString &text)
{
    return showMessage(Box::ReplaceOrElsewhere, title, text);
}

QString QtUiServices::chooseFolder(const QString &title, const QString &start)
{
    const auto choose = [this, title, start] {
        if (folderHook())
            return folderHook()(title, start);
        return QFileDialog::getExistingDirectory(m_window, title, start);
    };
    if (QThread::currentThread() == thread())
        return choose();
    // As a message box: the job waits for the folder, or for a stop.
    auto chosen = std::make_shared<std::optional<QString>>();
    QMetaObject::invokeMethod(
        this,
        [this, chosen, choose] {
            ++m_boxesOpen;
            const QString folder = m_stop.stop_requested() ? QString() : choose();
            --m_boxesOpen;
            {
                std::lock_guard lock(m_mutex);
                *chosen = folder;
            }
            m_answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(m_mutex);
    m_answered.wait(lock, [&] { return chosen->has_value() || m_stop.stop_requested(); });
    return m_stop.stop_requested() ? QString() : chosen->value();
}

UiServices::Answer QtUiServices::askToStop(const QString &kept)
{
    if (m_stopQuestion)
        return Answer::Cancel; // already asked; that question answers
    return showBox(Box::OkCancel, QStringLiteral("Tollmere"),
                   QStringLiteral("Stop the job that is running?\n")
                       + (kept.isEmpty() ? QStringLiteral("Nothing of it is written; files "
                                                          "written earlier stay as they were.")
                                         : kept),
                   Answer::Cancel, &m_stopQuestion);
}

void QtUiServices::endJob()
{
    m_writtenWatch.reset();
    QStringList written;
    {
        const std::lock_guard lock(m_writtenMutex);
        written = m_writtenFiles;
    }
    emit filesWritten(written);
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
    // A long path is broken at its separators before the box wraps it anywhere.
    box.setText(BreakPaths(text, box.fontMetrics(), boxTextWidth(m_window)));
    box.setIcon(form == Box::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QPushButton *elsewhere = nullptr;
    if (form == Box::ReplaceOrElsewhere) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        elsewhere = box.addButton(QStringLiteral("Another Folder..."), QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (form == Box::OkCancel || form == Box::OkCancelDefaultCancel) {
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
    if (elsewhere && box.clickedButton() == elsewhere)
        return Answer::ChooseFolder;
    return box.clickedButton() == box.button(QMessageBox::Ok) ? Answer::Ok : Answer::Cancel;
}

} // namespace tollmere
