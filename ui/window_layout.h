#pragma once

// What both windows share: positions in twips, colours as 0x00BBGGRR
// values, the windows' font, and labels and buttons placed by both.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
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

// The windows' default font: a plain sans-serif face at 8 points, which the
// layout's sizes are made for. Where "MS Sans Serif" is missing it is
// Liberation Sans (Debian's fonts-liberation), whose widths fit every text of
// the layout.
QFont WindowFont();

// Where a window whose frame is at frame goes so that it lies inside
// available: where it is if it fits, else moved in by as little as needed.
// A window larger than available keeps its top left corner inside.
QPoint PlaceInside(const QRect &frame, const QRect &available);

// A caption as it reads: without the '&' that marks its access key.
QString PlainCaption(const QString &caption);

// A plain-text label that wraps at word boundaries, its text aligned as given.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &geometry, const QString &toolTip = {});

} // namespace tollmere
