#include "window_layout.h"

#include <QLabel>
#include <QPushButton>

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
