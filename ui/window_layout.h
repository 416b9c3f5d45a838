#pragma once

// What both windows share: positions in twips, colours as 0x00BBGGRR
// values, the windows' font, and labels and buttons placed by both.

#include <QColor>
#include <QFont>
#include <QHash>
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
// within reach at any size of the window; at the designed size the window is
// exactly as designed, and a larger window shows the design at its top left.
// The band at the bottom of the design (from bandTop down: the window's
// buttons and its status line) stays in view: in a window lower than the
// design the band sits at the window's bottom, and only the controls above
// it scroll, by a scroll bar beside them, the mouse wheel, and as one of them
// takes the focus. A window narrower than the design scrolls sideways, its
// band along with the rest.
class DesignedLayoutFit : public QObject {
public:
    DesignedLayoutFit(QWidget *window, QSize designed, int bandTop);

    // Sizes the window to the design, or to as much of it as its screen's
    // available area holds, with the scroll bars it then needs; call it as
    // the window is first shown. The window can be made smaller, down to its
    // band and a few lines above it.
    void fit();
    // Where the controls above the band are designed, less where they are.
    QPoint offset() const { return m_offset; }
    // Where the band's top is in the window.
    int bandTop() const { return m_bandAt; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the band's controls over the backdrop, and the bars over all.
    void stack();
    // Lays the controls, the scroll bars and the band out in the window's size.
    void arrange();
    // Moves each control to its designed place, less the offset; the band's
    // to the band's place.
    void place();
    void scrollTo(QPoint offset);
    void showControl(QWidget *control);
    // The window's own controls: not its scroll bars, the band's backdrop or
    // another window.
    bool designedControl(const QObject *object) const;
    QPoint designedPlace(QWidget *control);

    QWidget *m_window;
    QSize m_designed;
    int m_bandTop;
    QScrollBar *m_vertical;
    QScrollBar *m_horizontal;
    // What hides the controls that scroll behind the band.
    QWidget *m_backdrop;
    QHash<const QObject *, QPoint> m_places; // each control's designed place
    QSize m_view; // where the controls above the band show
    QPoint m_offset;
    int m_bandAt;
};

// Places window (not shown yet) with its frame centred over owner's frame,
// moved inside the screen's available area as far as needed.
void CentreOver(QWidget *window, const QWidget *owner);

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
