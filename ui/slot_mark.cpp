/*
 * A child widget of a QLineEdit that draws one shape per state, square, at the box's right end, in
 * the box's text colour. The event filter on the box re-runs place() on every resize, so the mark
 * keeps its size and spot; place() also reserves a right text margin in the box. The mark starts
 * hidden and setState shows it for any state but None.
 */
#include "slot_mark.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>

namespace tollmere {

SlotMark::SlotMark(QLineEdit *box) : QWidget(box), m_box(box)
{
    setObjectName(QStringLiteral("slotMark"));
    // Clicks pass through the mark to the box beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    box->installEventFilter(this);
    place();
    hide();
}

void SlotMark::setState(State state, const QString &words)
{
    m_state = state;
    setToolTip(words);
    setAccessibleName(words);
    // None hides the mark; paintEvent also draws nothing for None.
    setVisible(state != State::None);
    update();
}

bool SlotMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void SlotMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 16 by 16 grid, scaled to the mark's size.
    painter.scale(width() / 16.0, height() / 16.0);
    // The box's own text colour, so the mark follows its palette.
    const QColor ink = m_box->palette().color(QPalette::Text);
    painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath path;
    switch (m_state) {
    case State::None:
        return;
    case State::Ready: // a tick
        path.moveTo(3, 8.5);
        path.lineTo(6.5, 12);
        path.lineTo(13, 4);
        break;
    case State::Converted: // an arrow: it becomes something else
        path.moveTo(2.5, 8);
        path.lineTo(13, 8);
        path.moveTo(9, 4);
        path.lineTo(13, 8);
        path.lineTo(9, 12);
        break;
    case State::Empty: { // a speaker, crossed out: silence
        QPainterPath speaker;
        speaker.moveTo(1.5, 6);
        speaker.lineTo(4.5, 6);
        speaker.lineTo(8, 3);
        speaker.lineTo(8, 13);
        speaker.lineTo(4.5, 10);
        speaker.lineTo(1.5, 10);
        speaker.closeSubpath();
        // The speaker is filled; the cross beside it is stroked with the pen.
        painter.fillPath(speaker, ink);
        path.moveTo(10.5, 6);
        path.lineTo(14.5, 10);
        path.moveTo(14.5, 6);
        path.lineTo(10.5, 10);
        break;
    }
    case State::NotASound: // a cross
        path.moveTo(4, 4);
        path.lineTo(12, 12);
        path.moveTo(12, 4);
        path.lineTo(4, 12);
        break;
    case State::Missing: // a question mark: no file by that name
        path.moveTo(5, 6);
        path.cubicTo(5, 2, 11, 2, 11, 6);
        path.cubicTo(11, 8.5, 8, 8.5, 8, 10.5);
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(8, 13.5), 0.9, 0.9);
        // The brush is reset so the hook path drawn below is not filled.
        painter.setBrush(Qt::NoBrush);
        break;
    }
    painter.drawPath(path);
}

void SlotMark::place()
{
    const int frame = m_box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_box);
    // For example, a box 30 high with a frame of 2 gets side max(8, 30 - 4 - 2) = 24, top (30 -
    // 24) / 2 = 3, and a right text margin of 26.
    const int side = std::max(8, m_box->height() - 2 * frame - 2);
    setGeometry(m_box->width() - frame - 1 - side, (m_box->height() - side) / 2, side, side);
    m_box->setTextMargins(0, 0, side + 2, 0);
}

} // namespace tollmere
