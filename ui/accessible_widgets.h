#pragma once

// What the windows show to assistive technology beyond Qt's own: the sound
// slots' names as controls that open their dialog, the status line as a
// status bar, the windows as windows, the separators as separators, and no
// trace of the controls that are never shown.

#include <QLabel>

namespace tollmere {

// A label that acts when clicked, as a sound slot's name does. Assistive
// technology sees it as a button whose press action clicks it.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // As a click with the left button.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The status line of a window: a label that assistive technology sees as a
// status bar named by its text, told of every change.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Shows text and tells assistive technology.
    void showText(const QString &text);
};

// Hides widget for good: it is out of the tab chain, and its window does not
// list it to assistive technology.
void HideForGood(QWidget *widget);

// Registers the interfaces above with Qt's accessibility; call it before the
// first window is made. Calling it again does nothing.
void InstallAccessibleWidgets();

} // namespace tollmere
