#pragma once

// Paints a sound row's waveform in the Contents window: for each pixel column,
// a line from the lowest to the highest sample of the stretch of the sound it
// covers, from the peaks the model computed once.

#include <QStyledItemDelegate>

namespace tollmere {

class WaveformDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int PreferredWidth = 160;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace tollmere
