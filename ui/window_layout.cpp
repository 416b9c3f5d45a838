#include "window_layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace tollmere {

namespace {

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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

QMargins FrameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (frame == inner)
        return QMargins(FrameBorderAllowance, TitleBarAllowance, FrameBorderAllowance,
                        FrameBorderAllowance);
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

void FitInsideAvailableArea(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins margins = FrameMargins(window);
    const QSize room = available.size().shrunkBy(margins);
    if (window->width() > room.width() || window->height() > room.height())
        window->resize(window->size().boundedTo(room));
    const QRect frame = window->geometry().marginsAdded(margins);
    const QPoint inside = PlaceInside(frame, available);
    if (inside == frame.topLeft())
        return;
    // The window's own area is placed, inside the frame's place: move() would
    // place the frame's corner only once the window manager has framed the
    // window, and as a window is shown it has not yet, so that its title bar
    // would go above the area's top. With the frame's room left around it
    // (its own, or the allowance), the title bar lies inside the area.
    window->setGeometry(QRect(inside + QPoint(margins.left(), margins.top()), window->size()));
}

namespace {

// What hides the controls that scroll behind the band: the window's
// background, with a line along its top where the controls go under it.
class BandBackdrop : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, 0, width() - 1, 0);
    }
};

} // namespace

DesignedLayoutFit::DesignedLayoutFit(QWidget *window, QSize designed, int bandTop) :
    QObject(window), m_window(window), m_designed(designed), m_bandTop(bandTop),
    m_vertical(new QScrollBar(Qt::Vertical, window)),
    m_horizontal(new QScrollBar(Qt::Horizontal, window)), m_backdrop(new BandBackdrop(window)),
    m_view(designed.width(), bandTop), m_bandAt(bandTop)
{
    for (QScrollBar *bar : {m_vertical, m_horizontal}) {
        bar->setObjectName(bar == m_vertical ? QStringLiteral("verticalScroll")
                                             : QStringLiteral("horizontalScroll"));
        // The keyboard reaches every control anyway: the focus scrolls.
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { scrollTo(QPoint(m_horizontal->value(), m_vertical->value())); });
    }
    m_backdrop->setObjectName(QStringLiteral("bandBackdrop"));
    m_backdrop->setAutoFillBackground(true);
    m_backdrop->hide();
    window->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->parentWidget() == m_window)
            showControl(now);
    });
}

bool DesignedLayoutFit::designedControl(const QObject *object) const
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && !widget->isWindow() && widget != m_vertical && widget != m_horizontal
        && widget != m_backdrop;
}

// A control first met is where it was designed: the controls are made
// before the window is first laid out.
QPoint DesignedLayoutFit::designedPlace(QWidget *control)
{
    const auto found = m_places.constFind(control);
    if (found != m_places.cend())
        return *found;
    return *m_places.insert(control, control->pos());
}

void DesignedLayoutFit::fit()
{
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size().shrunkBy(FrameMargins(m_window));
    const int thickness = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A bar in one direction takes room from the other.
    bool vertical = m_designed.height() > room.height();
    const bool horizontal = m_designed.width() + (vertical ? thickness : 0) > room.width();
    vertical = vertical || m_designed.height() + (horizontal ? thickness : 0) > room.height();
    const QSize size(std::min(m_designed.width() + (vertical ? thickness : 0), room.width()),
                     std::min(m_designed.height() + (horizontal ? thickness : 0), room.height()));
    // The band, the bars and a few lines above the band.
    const int band = m_designed.height() - m_bandTop;
    const QSize smallest(std::min(m_designed.width(), 16 * thickness),
                         std::min(m_designed.height(), band + 5 * thickness));
    m_window->setMinimumSize(smallest.boundedTo(room));
    stack();
    m_window->resize(size);
    arrange();
    if (QWidget *focused = m_window->focusWidget())
        showControl(focused);
}

void DesignedLayoutFit::stack()
{
    // The backdrop over the controls that scroll, the band's own over it.
    m_backdrop->raise();
    // Raising a control moves it in the list of children: a copy is walked.
    const QObjectList children = m_window->children();
    for (QObject *object : children) {
        if (designedControl(object)
            && designedPlace(static_cast<QWidget *>(object)).y() >= m_bandTop)
            static_cast<QWidget *>(object)->raise();
    }
    m_vertical->raise();
    m_horizontal->raise();
}

void DesignedLayoutFit::arrange()
{
    const QSize size = m_window->size();
    const int thickness = m_window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int band = m_designed.height() - m_bandTop;
    bool vertical = false;
    bool horizontal = false;
    // A bar in one direction takes room from the other.
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = m_designed.width() + (vertical ? thickness : 0) > size.width();
        vertical = m_bandTop + band + (horizontal ? thickness : 0) > size.height();
    }
    const int viewHeight
        = vertical ? std::max(0, size.height() - band - (horizontal ? thickness : 0)) : m_bandTop;
    m_view = QSize(std::max(0, size.width() - (vertical ? thickness : 0)), viewHeight);
    m_bandAt = viewHeight + (horizontal ? thickness : 0);
    m_backdrop->setGeometry(0, viewHeight, size.width(), size.height() - viewHeight);
    m_backdrop->setVisible(vertical);
    m_vertical->setGeometry(m_view.width(), 0, thickness, viewHeight);
    m_horizontal->setGeometry(0, viewHeight, m_view.width(), thickness);
    m_vertical->setVisible(vertical);
    m_horizontal->setVisible(horizontal);
    // Setting a range keeps the value inside it, which places the controls.
    m_vertical->setRange(0, vertical ? m_bandTop - viewHeight : 0);
    m_vertical->setPageStep(std::max(1, viewHeight));
    m_vertical->setSingleStep(20);
    m_horizontal->setRange(0, horizontal ? m_designed.width() - m_view.width() : 0);
    m_horizontal->setPageStep(std::max(1, m_view.width()));
    m_horizontal->setSingleStep(20);
    m_offset = QPoint(m_horizontal->value(), m_vertical->value());
    place();
}

void DesignedLayoutFit::place()
{
    // The band moves sideways only as far as the window is narrower than it.
    const int bandOffset
        = std::min(m_offset.x(), std::max(0, m_designed.width() - m_window->width()));
    for (QObject *object : m_window->children()) {
        if (!designedControl(object))
            continue;
        auto *control = static_cast<QWidget *>(object);
        const QPoint designed = designedPlace(control);
        const QPoint at = designed.y() >= m_bandTop
            ? QPoint(designed.x() - bandOffset, designed.y() - m_bandTop + m_bandAt)
            : designed - m_offset;
        if (control->pos() != at)
            control->move(at);
    }
}

void DesignedLayoutFit::scrollTo(QPoint offset)
{
    if (offset == m_offset)
        return;
    m_offset = offset;
    place();
}

void DesignedLayoutFit::showControl(QWidget *control)
{
    if (!designedControl(control))
        return;
    const QPoint designed = designedPlace(control);
    const QRect placed(designed, control->size()); // in the designed layout
    const bool band = designed.y() >= m_bandTop;
    QPoint offset = m_offset;
    if (band) // it moves sideways only as far as the window is narrower than it
        offset.setX(std::min(offset.x(), std::max(0, m_designed.width() - m_window->width())));
    const int width = band ? m_window->width() : m_view.width();
    if (placed.right() >= offset.x() + width)
        offset.setX(placed.right() + 1 - width);
    if (placed.left() < offset.x())
        offset.setX(placed.left());
    // The band is always in view, from top to bottom.
    if (!band) {
        if (placed.bottom() >= offset.y() + m_view.height())
            offset.setY(placed.bottom() + 1 - m_view.height());
        if (placed.top() < offset.y())
            offset.setY(placed.top());
    }
    m_vertical->setValue(offset.y());
    m_horizontal->setValue(offset.x());
}

bool DesignedLayoutFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize:
            arrange();
            break;
        case QEvent::ChildRemoved:
            m_places.remove(static_cast<QChildEvent *>(event)->child());
            break;
        case QEvent::Wheel:
            if (m_vertical->isVisible()) {
                QApplication::sendEvent(m_vertical, event);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CentreOver(QWidget *window, const QWidget *owner)
{
    // Until the window manager frames the window, the owner's frame is the
    // best guess of its frame.
    const QMargins margins = window->frameGeometry() != window->geometry() ? FrameMargins(window)
                                                                           : FrameMargins(owner);
    QRect frame(QPoint(0, 0), window->size().grownBy(margins));
    frame.moveCenter(owner->frameGeometry().center());
    const QScreen *screen = owner->screen();
    const QPoint inside
        = screen ? PlaceInside(frame, screen->availableGeometry()) : frame.topLeft();
    window->setGeometry(QRect(inside + QPoint(margins.left(), margins.top()), window->size()));
}

namespace {

// Whether control's text, in font, fits inside it, as the control lays it out.
bool TextFits(QWidget *control, const QFont &font)
{
    const QFontMetricsF metrics(font, control);
    QStyle *style = control->style();
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = QFontMetrics(font, control).horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        if (indent > 0)
            room.adjust(indent, 0, -indent, 0);
        const int flags = static_cast<int>(label->alignment())
            | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        QRectF needed = metrics.boundingRect(room, flags, label->text());
        needed.setBottom(needed.bottom() - metrics.leading());
        return QRectF(room).contains(needed);
    }
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return QRectF(room).contains(metrics.boundingRect(
            room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->text()));
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return QRectF(room).contains(
            metrics.boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text()));
    }
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth
            = box->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
        const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
        return std::ceil(metrics.height()) <= room.height();
    }
    return true;
}

// Fits a control's font to its text whenever the font changes.
class TextKeeper : public QObject {
public:
    using QObject::QObject;

    void fit(QWidget *control)
    {
        QFont font = control->font();
        if (TextFits(control, font))
            return;
        // Steps of a quarter point, down to a size still readable.
        constexpr qreal Smallest = 5;
        while (font.pointSizeF() - 0.25 >= Smallest && !TextFits(control, font))
            font.setPointSizeF(font.pointSizeF() - 0.25);
        m_fitting = true;
        control->setFont(font);
        m_fitting = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange && !m_fitting)
            fit(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_fitting = false;
};

} // namespace

void KeepTextInside(QWidget *window)
{
    auto *keeper = new TextKeeper(window);
    for (QObject *object : window->children()) {
        auto *control = qobject_cast<QWidget *>(object);
        const bool text = qobject_cast<QLabel *>(object) || qobject_cast<QAbstractButton *>(object)
            || qobject_cast<QLineEdit *>(object);
        if (!control || !text || control->inherits("tollmere::StatusLine")
            || control->font().pointSizeF() <= 0)
            continue;
        keeper->fit(control);
        control->installEventFilter(keeper);
    }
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
