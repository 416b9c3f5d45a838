#pragma once

// What both windows share: positions in twips, colours as 0x00BBGGRR
// values, the windows' font, and labels and buttons placed by both.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tollmere {

// Left, top, width and height in twips; 15 twips make one pixel.
constexpr QRect Twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

// A colour given as 0x00BBGGRR, red in the low byte.
constexpr QColor BgrColour(quint32 bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// How far apart two colours are for the eye, from 1:1 to 21:1 (the ratio of
// their relative luminances, each plus 0.05, as the WCAG measure it).
double ContrastRatio(const QColor &a, const QColor &b);
// What every text must reach against its background.
constexpr double MinimumTextContrast = 4.5;

// The windows' default font: a plain sans-serif face at 8 points, which the
// layout's sizes are made for. Where "MS Sans Serif" is missing it is
// Liberation Sans (Debian's fonts-liberation), whose widths fit every text of
// the layout.
QFont WindowFont();

// Where a window whose frame is at frame goes so that it lies inside
// available: where it is if it fits, else moved in by as little as needed.
// A window larger than available keeps its top left corner inside.
QPoint PlaceInside(const QRect &frame, const QRect &available);

// The highest title bar of the common desktops, in device-independent pixels:
// what a window allows for before the window manager has framed it.
constexpr int TitleBarAllowance = 40;
// And the widest border on the other sides.
constexpr int FrameBorderAllowance = 8;

// The space a window's frame takes around it: the frame's own once the window
// manager has framed it, else a title bar of TitleBarAllowance and borders of
// FrameBorderAllowance.
QMargins FrameMargins(const QWidget *window);

// Makes a window whose size fits no more than its screen's available area
// smaller, and places it inside the area; a window that fits stays as it is.
// For windows whose layout can shrink.
void FitInsideAvailableArea(QWidget *window);

// Keeps every control of a window laid out at fixed places in a designed size
// within reach on a screen too small for it. Where the designed size fits the
// screen's available area, the window stays exactly as designed. Where it does
// not, the window shrinks to the area, scroll bars (and the mouse wheel) move
// the controls, and a control that takes the focus is scrolled into view.
class DesignedLayoutFit : public QObject {
public:
    DesignedLayoutFit(QWidget *window, QSize designed);

    // Fits the window to its screen, as it is now; call it as the window is shown.
    void fit();
    // Where the designed layout's top left corner is, less where it shows.
    QPoint offset() const { return m_offset; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scrollTo(QPoint offset);
    void showControl(QWidget *control);
    QSize viewSize() const;

    QWidget *m_window;
    QSize m_designed;
    QScrollBar *m_vertical;
    QScrollBar *m_horizontal;
    QPoint m_offset;
};

// Keeps the text of each label, button, check box and text box directly in
// window inside its control, now and whenever the control's font changes:
// where the font's face is wider or taller than the layout was made for, the
// control's font is made a little smaller until the text fits. Texts that fit
// keep their font. Status lines, which elide their texts, are left as they are.
void KeepTextInside(QWidget *window);

// A caption as it reads: without the '&' that marks its access key.
QString PlainCaption(const QString &caption);

// A plain-text label that wraps at word boundaries, its text aligned as given.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &geometry, const QString &toolTip = {});

} // namespace tollmere
