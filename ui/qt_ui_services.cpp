#include "qt_ui_services.h"

#include "window_layout.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace tollmere {

// A question's words before its list, the list, and the words after it:
// "These sounds must be converted...:\n\nLIST\n\nOK converts them...".
struct ListedQuestion {
    QString before;
    QString list;
    QString after;
};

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

// The question's parts when its list is longer than a box shows well; none
// when it has no such list.
std::optional<ListedQuestion> longList(const QString &text)
{
    constexpr int LongestShownWhole = 10; // lines
    const qsizetype first = text.indexOf(QStringLiteral("\n\n"));
    const qsizetype last = text.lastIndexOf(QStringLiteral("\n\n"));
    if (first < 0 || last <= first)
        return std::nullopt;
    ListedQuestion parts{text.left(first), text.mid(first + 2, last - first - 2),
                         text.mid(last + 2)};
    if (parts.list.count(QLatin1Char('\n')) + 1 <= LongestShownWhole)
        return std::nullopt;
    return parts;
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
    connect(this, &QtUiServices::statusChanged, this,
            [this](const QString &text) { m_lastStatus = text; });
}

void QtUiServices::setMessageHook(MessageHook hook)
{
    messageHook() = std::move(hook);
}

void QtUiServices::setStatus(const QString &text)
{
    showStatus(text, false);
}

void QtUiServices::setWarning(const QString &text)
{
    showStatus(text, true);
}

void QtUiServices::showStatus(const QString &text, bool lasting)
{
    // On the window's thread (the end of a job) at once; from a job's thread
    // queued, behind the texts it set before, a lasting warning kept for the
    // job's end.
    if (QThread::currentThread() == thread()) {
        m_shownPercent = -1;
        emit statusChanged(text);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, text, lasting] {
            // A new text stands alone until the next progress report.
            m_shownPercent = -1;
            if (lasting && !m_warnings.contains(text))
                m_warnings.append(text);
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
    m_warnings.clear();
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
    m_endedWhileAsked = false;
    // The buttons say what they do; going on is the safe answer, and the default.
    //: %1 says what a stop keeps of the job's output
    const QString question = tr("Stop the job that is running?\n%1")
                                 .arg(kept.isEmpty() ? tr("Nothing of it is written; files "
                                                          "written earlier stay as they were.")
                                                     : kept);
    const Answer answer
        = showBox(Box::OkCancel, QStringLiteral("Tollmere"), question, Answer::Cancel,
                  &m_stopQuestion, {tr("&Stop", "the running job"), tr("&Go on")});
    if (m_endedWhileAsked)
        //: %1 is the status text shown before the question to stop the job
        emit statusChanged(
            tr("%1 (The job ended while you were asked; nothing was stopped.)").arg(m_lastStatus));
    return answer;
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
    if (m_stopQuestion) {
        m_endedWhileAsked = true;
        m_stopQuestion->reject();
    }
}

UiServices::Answer QtUiServices::showBox(Box form, const QString &title, const QString &text,
                                         Answer defaultAnswer, QPointer<QDialog> *shownAs,
                                         const std::pair<QString, QString> &buttons)
{
    ++m_boxesOpen;
    const auto closed = qScopeGuard([this] { --m_boxesOpen; });
    if (messageHook())
        return messageHook()(form, title, text);
    const bool okByDefault = defaultAnswer == Answer::Ok && form == Box::OkCancel;
    if (form != Box::Ok && form != Box::Error)
        if (const std::optional<ListedQuestion> parts = longList(text))
            return askWithList(form, title, *parts, okByDefault);

    QMessageBox box(m_window);
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText); // paths are shown as they are, never as markup
    // A long path is broken at its separators before the box wraps it anywhere.
    box.setText(BreakPaths(text, box.fontMetrics(), boxTextWidth(m_window)));
    box.setIcon(form == Box::Error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QPushButton *elsewhere = nullptr;
    if (form == Box::ReplaceOrElsewhere) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        elsewhere = box.addButton(tr("Another Folder..."), QMessageBox::ActionRole);
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else if (form == Box::OkCancel || form == Box::OkCancelDefaultCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        if (!buttons.first.isEmpty()) {
            // Buttons that say something else than OK and Cancel wear none of
            // their icons (a style's tick on "Stop", its cross on "Go on").
            for (const auto &[button, caption] : {std::pair{QMessageBox::Ok, buttons.first},
                                                  std::pair{QMessageBox::Cancel, buttons.second}}) {
                box.button(button)->setText(caption);
                box.button(button)->setIcon(QIcon());
            }
        }
        box.setDefaultButton(okByDefault ? QMessageBox::Ok : QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel); // Escape and the close box answer Cancel
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // A screen reader is told that the buttons' row has the focus with the
    // button (Qt makes a button its focus proxy): it is named as the question.
    if (auto *row = box.findChild<QDialogButtonBox *>())
        row->setAccessibleName(title);
    // A box over a box (the job's question over the stop question): the
    // innermost is the one to close.
    const QPointer<QDialog> outer = m_openBox;
    m_openBox = &box;
    if (shownAs)
        *shownAs = &box;
    box.exec();
    m_openBox = outer;
    if (elsewhere && box.clickedButton() == elsewhere)
        return Answer::ChooseFolder;
    return box.clickedButton() == box.button(QMessageBox::Ok) ? Answer::Ok : Answer::Cancel;
}

// A question with a long list: its words above and below, the list in a box
// of its own that scrolls, the whole no larger than the screen, so that its
// buttons are always on it.
UiServices::Answer QtUiServices::askWithList(Box form, const QString &title,
                                             const ListedQuestion &parts, bool okByDefault)
{
    QDialog dialog(m_window);
    dialog.setObjectName(QStringLiteral("listQuestion"));
    dialog.setWindowTitle(title);
    const auto words = [&dialog](const QString &text, const char *name) {
        auto *label = new QLabel(text, &dialog);
        label->setObjectName(QLatin1String(name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        return label;
    };
    auto *list = new QPlainTextEdit(parts.list, &dialog);
    list->setObjectName(QStringLiteral("questionList"));
    list->setAccessibleName(parts.before);
    // A screen reader is told that the list's inside has the focus with the
    // list, and the buttons' row with its button: each is named.
    list->viewport()->setAccessibleName(parts.before);
    list->setReadOnly(true);
    list->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton *elsewhere = nullptr;
    if (form == Box::ReplaceOrElsewhere)
        elsewhere = buttons->addButton(tr("Another Folder..."), QDialogButtonBox::ActionRole);
    buttons->setAccessibleName(title);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    (okByDefault ? ok : cancel)->setDefault(true);
    QAbstractButton *clicked = nullptr;
    QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog,
                     [&clicked, &dialog](QAbstractButton *button) {
                         clicked = button;
                         dialog.done(0);
                     });
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(words(parts.before, "lblBefore"));
    layout->addWidget(list, 1);
    layout->addWidget(words(parts.after, "lblAfter"));
    layout->addWidget(buttons);

    // As wide as the list's lines, up to the screen; as tall as the screen allows.
    const QScreen *screen = m_window ? m_window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize room = available.size().shrunkBy(QMargins(8, 40, 8, 8));
    int widest = 0;
    for (const QString &line : parts.list.split(QLatin1Char('\n')))
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(line));
    const int lines = static_cast<int>(parts.list.count(QLatin1Char('\n'))) + 2;
    const QSize wanted(widest + 80,
                       dialog.sizeHint().height() + lines * list->fontMetrics().lineSpacing());
    dialog.setMaximumSize(room);
    dialog.resize(wanted.boundedTo(room).expandedTo(QSize(360, 240)).boundedTo(room));
    (okByDefault ? ok : cancel)->setFocus();

    const QPointer<QDialog> outer = m_openBox;
    m_openBox = &dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    FitInsideAvailableArea(&dialog);
    dialog.exec();
    m_openBox = outer;
    if (elsewhere && clicked == elsewhere)
        return Answer::ChooseFolder;
    return clicked == ok ? Answer::Ok : Answer::Cancel;
}

} // namespace tollmere
