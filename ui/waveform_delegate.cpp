/*
 * Draws a sound row's waveform into its table cell from the peak columns the model hands over
 * through WaveformRole, one vertical line per pixel column. sizeHint keeps the column at least
 * PreferredWidth wide.
 */
#include "waveform_delegate.h"

#include "contents_model.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace tollmere {

void WaveformDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    // The base paint goes first so the waveform is drawn over the background and selection.
    QStyledItemDelegate::paint(painter, option, index); // background and selection
    const auto *wave = static_cast<const Waveform *>(
        index.data(ContentsModel::WaveformRole).value<const void *>());
    if (!wave || wave->isEmpty())
        return;
    const QRect area = option.rect.adjusted(2, 2, -2, -2);
    if (area.width() <= 0 || area.height() <= 0)
        return;

    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const double middle = area.top() + area.height() / 2.0;
    const double half = area.height() / 2.0;
    const int width = area.width();
    const auto columns = static_cast<int>(wave->low.size());
    for (int x = 0; x < width; ++x) {
        // The peaks' columns that this pixel column covers.
        const int first = x * columns / width;
        const int end = std::max(first + 1, (x + 1) * columns / width);
        // Starting at zero keeps every line touching the middle.
        float low = 0;
        float high = 0;
        for (int c = first; c < end && c < columns; ++c) {
            low = std::min(low, wave->low[static_cast<size_t>(c)]);
            high = std::max(high, wave->high[static_cast<size_t>(c)]);
        }
        // Screen y grows downward, so higher peaks give smaller y.
        const auto top = static_cast<int>(middle - high * half);
        const auto bottom = static_cast<int>(middle - low * half);
        painter->drawLine(area.left() + x, top, area.left() + x, std::max(top, bottom));
    }
    painter->restore();
}

QSize WaveformDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    return {std::max(size.width(), PreferredWidth), size.height()};
}

} // namespace tollmere
