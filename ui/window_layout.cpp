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
    const int left = std::max(available.left(), std::min(frame.left(), available.right() - frame.width() + 1));
    const int top = std::max(available.top(), std::min(frame.top(), available.bottom() - frame.height() + 1));
    return QPoint(left, top);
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
