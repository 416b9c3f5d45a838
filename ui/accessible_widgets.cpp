#include "accessible_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>

namespace tollmere {

namespace {

// A label known to assistive technology by its text unless it has a name of its own.
class LabelAccessible : public QAccessibleWidget {
public:
    LabelAccessible(QLabel *label, QAccessible::Role role) : QAccessibleWidget(label, role) { }

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && own.isEmpty())
            return static_cast<QLabel *>(widget())->text();
        return own;
    }
};

class ClickableLabelAccessible : public LabelAccessible {
public:
    explicit ClickableLabelAccessible(ClickableLabel *label) :
        LabelAccessible(label, QAccessible::Button)
    { }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + LabelAccessible::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            LabelAccessible::doAction(action);
            return;
        }
        // The click opens a dialog that waits for the user; the caller, which
        // may be a request from the accessibility bus, must not wait with it.
        auto *label = static_cast<ClickableLabel *>(widget());
        QMetaObject::invokeMethod(label, &ClickableLabel::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? QStringList()
                                       : LabelAccessible::keyBindingsForAction(action);
    }
};

// A status line: a status bar whose text assistive technology reads
// through the text interface, the whole text even where the line shows it
// elided.
class StatusLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusLineAccessible(StatusLine *line) :
        QAccessibleWidget(line, QAccessible::StatusBar)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return whole();
        return QAccessibleWidget::text(kind);
    }

    // Read only, no selection, no caret.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = whole();
        if (startOffset < 0 || endOffset > all.size() || startOffset > endOffset)
            return {};
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(whole().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString whole() const { return static_cast<StatusLine *>(widget())->fullText(); }
};

// A window, known as a window, whose children are its widgets (the windows it
// owns are not among them).
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) { }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = children();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow())
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("tollmere::ClickableLabel"))
        return new ClickableLabelAccessible(static_cast<ClickableLabel *>(widget));
    if (className == QLatin1String("tollmere::StatusLine"))
        return new StatusLineAccessible(static_cast<StatusLine *>(widget));
    if (className == QLatin1String("tollmere::Form1")
        || className == QLatin1String("tollmere::Form2")
        || className == QLatin1String("tollmere::ContentsWindow")
        || className == QLatin1String("tollmere::VoiceStudioWindow"))
        return new WindowAccessible(widget);
    if (className == QLatin1String("QFrame") && widget->metaObject() == &QFrame::staticMetaObject) {
        const auto shape = static_cast<QFrame *>(widget)->frameShape();
        if (shape == QFrame::HLine || shape == QFrame::VLine)
            return new QAccessibleWidget(widget, QAccessible::Separator);
    }
    return nullptr;
}

} // namespace

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    // A name of its own: QLabel then no longer renames it with each text.
    setAccessibleName(tr("Status"));
    setTextFormat(Qt::PlainText);
    m_standing.setSingleShot(true);
    m_standing.setInterval(AnnounceAfter);
    connect(&m_standing, &QTimer::timeout, this, &StatusLine::announce);
}

void StatusLine::showText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    showFitted();
    // Each new text starts the wait again: one replaced sooner is never told.
    m_standing.start();
}

void StatusLine::announce()
{
    if (m_text == m_announced)
        return;
    const QString old = m_announced;
    m_announced = m_text;
    // One event for the change. An update event would reach the AT-SPI bus as
    // two (the old text deleted, then the new one inserted), and a screen
    // reader may speak both; the new text inserted is what it is to say. The
    // text interface reads the whole new text; an emptied line tells of the
    // old text removed.
    if (m_announced.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, 0, old);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextInsertEvent event(this, 0, m_announced);
        QAccessible::updateAccessibility(&event);
    }
    emit told(m_announced);
}

void StatusLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showFitted();
}

void StatusLine::showFitted()
{
    const QString shown = ElideInMiddle(m_text, font(), contentsRect().size(), wordWrap());
    setText(shown);
    QStringList tip;
    if (shown != m_text)
        tip.append(m_text);
    if (!m_written.isEmpty())
        tip.append(m_written);
    setToolTip(tip.join(QLatin1Char('\n')));
}

void StatusLine::showWritten(const QStringList &paths)
{
    m_written = WrittenText(paths);
    showFitted();
}

QString StatusLine::WrittenText(const QStringList &paths)
{
    if (paths.isEmpty())
        return {};
    if (paths.size() == 1)
        //: On the status line's tooltip; %1 is the file a job wrote
        return tr("Written: %1").arg(QDir::toNativeSeparators(paths.first()));
    // The deepest folder that holds them all.
    QString folder = QFileInfo(paths.first()).absolutePath();
    for (const QString &path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        while (!absolute.startsWith(folder.endsWith(QLatin1Char('/')) ? folder
                                                                      : folder + QLatin1Char('/'))
               && folder != QFileInfo(folder).absolutePath())
            folder = QFileInfo(folder).absolutePath();
    }
    //: On the status line's tooltip; %1 is how many files a job wrote (more than one), %2 the
    //: folder that holds them
    return tr("%1 files written in %2").arg(paths.size()).arg(QDir::toNativeSeparators(folder));
}

QString ElideInMiddle(const QString &text, const QFont &font, QSize room, bool wrap)
{
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString &candidate) {
        if (!wrap)
            return metrics.horizontalAdvance(candidate) <= room.width();
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                  Qt::TextWordWrap | Qt::AlignLeft, candidate);
        // The leading under the last line is blank.
        return needed.width() <= room.width()
            && needed.height() - metrics.leading() <= room.height();
    };
    if (text.isEmpty() || room.width() <= 0 || fits(text))
        return text;
    // What goes first is the middle of the longest word, as a path is, else
    // the middle of the whole text: keep as many characters at each end of it
    // as fit around the ellipsis.
    const QChar ellipsis(0x2026);
    qsizetype start = 0;
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        if (end - i > length) {
            start = i;
            length = end - i;
        }
        i = end + 1;
    }
    const auto cut = [&](qsizetype from, qsizetype size, qsizetype keep) {
        return text.left(from + keep) + ellipsis + text.mid(from + size - keep);
    };
    if (!fits(cut(start, length, 0))) {
        start = 0;
        length = text.size();
    }
    qsizetype low = 0;
    qsizetype high = length / 2;
    while (low < high) {
        const qsizetype keep = (low + high + 1) / 2;
        if (fits(cut(start, length, keep)))
            low = keep;
        else
            high = keep - 1;
    }
    return cut(start, length, low);
}

void InstallAccessibleWidgets()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tollmere
