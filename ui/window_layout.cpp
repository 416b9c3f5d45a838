#include "window_layout.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tollmere {

QFont WindowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

QPoint PlaceInside(const QRect &frame, const QRect &available)
{
    // The furthest right and down the window may start; never left of or
    // above the area.
    const int lastLeft = available.right() + 1 - frame.width();
    const int lastTop = available.bottom() + 1 - frame.height();
    return QPoint(std::max(available.left(), std::min(frame.left(), lastLeft)),
                  std::max(available.top(), std::min(frame.top(), lastTop)));
}

QString PlainCaption(const QString &caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // "&&" is one '&'
        plain.append(caption[i]);
    }
    return plain;
}

QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                  Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    return label;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QRect &geometry, const QString &toolTip)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setToolTip(toolTip);
    return button;
}

} // namespace tollmere
