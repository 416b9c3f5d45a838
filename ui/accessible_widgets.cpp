#include "accessible_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace tollmere {

namespace {

const char *const NeverShownProperty = "tollmereNeverShown";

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

// A window whose children are its widgets less those hidden for good, which
// no user ever meets.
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
            if (child && !child->isWindow() && !child->property(NeverShownProperty).toBool())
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
        return new LabelAccessible(static_cast<QLabel *>(widget), QAccessible::StatusBar);
    if (className == QLatin1String("tollmere::Form1")
        || className == QLatin1String("tollmere::Form2"))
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

void StatusLine::showText(const QString &text)
{
    if (text == this->text())
        return;
    // The status bar is named by its text, and QLabel::setText tells
    // assistive technology that the name changed (NameChanged, which the
    // AT-SPI bridge sends as a change of the accessible name): a screen
    // reader hears each new text once.
    setText(text);
}

void HideForGood(QWidget *widget)
{
    widget->hide();
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setProperty(NeverShownProperty, true);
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
