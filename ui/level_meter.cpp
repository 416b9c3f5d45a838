/*
 * Shows a recording's input level as a dBFS bar with two marks drawn over it, and as a coloured
 * verdict in words. showPeak() turns each block's peak into dBFS, keeps the peaks of the last 1.5
 * s in a deque timed by a monotonic clock, and restarts a clip timer on a peak at or above the
 * clip mark. The verdict checks that clip timer first, then the loudest recent peak. say() changes
 * the label, the bar's highlight colour and its accessible description only when the words change.
 * reset() empties the history and the clip timer before a new recording.
 */
#include "level_meter.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace tollmere {

namespace {

// How long a clip stays said, and over how long "too quiet" is judged.
constexpr qint64 ClipHoldMs = 2000;
constexpr qint64 QuietWindowMs = 1500;

// The bar, with its two marks drawn over it.
class MarkedBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QProgressBar::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        for (const int dbfs : {LevelMeter::QuietDbfs, LevelMeter::ClipDbfs}) {
            // Each mark sits at its share of the range: with -60 to 0, -30 gives 0.5 and -1 gives
            // 59/60; max(1, ...) keeps a zero-wide range from dividing by zero.
            const double share = double(dbfs - minimum()) / std::max(1, maximum() - minimum());
            // Scaling by width - 1 puts the 0 dBFS end on the last pixel column.
            const int x = static_cast<int>(std::lround(share * (width() - 1)));
            painter.drawLine(x, 0, x, height() - 1);
        }
    }
};

} // namespace

LevelMeter::LevelMeter(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("levelMeter"));
    m_bar = new MarkedBar(this);
    m_bar->setObjectName(QStringLiteral("barLevel"));
    m_bar->setAccessibleName(tr("Input level"));
    // With the range running from -60 to 0, the bar's value is the level in dBFS itself.
    m_bar->setRange(FloorDbfs, 0);
    //: The bar's value; %v is the level, as Qt writes it
    m_bar->setFormat(tr("%v dBFS"));
    m_bar->setTextVisible(false);
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setMinimumWidth(100);
    m_words = new QLabel(this);
    m_words->setObjectName(QStringLiteral("lblLevelWords"));
    m_words->setTextFormat(Qt::PlainText);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar, 1);
    layout->addWidget(m_words);
    // The deque's timestamps are this clock's elapsed milliseconds, so it starts before any peak
    // arrives.
    m_clock.start();
    // QColor() is invalid, so say() puts the highlight back to the widget's own colour along with
    // clearing the words.
    reset();
}

void LevelMeter::reset()
{
    m_recent.clear();
    m_clipped.invalidate();
    m_bar->setValue(FloorDbfs);
    say(QString(), QColor());
}

QString LevelMeter::words() const
{
    return m_words->text();
}

void LevelMeter::showPeak(float peak)
{
    // Peak 0.5 gives 20·log10(0.5) ≈ -6.02 dBFS; peak 0.0001 gives -80, clamped to -60; a zero or
    // negative peak goes straight to the floor, so log10 never sees it.
    const double dbfs = peak > 0 ? std::max<double>(FloorDbfs, 20 * std::log10(peak)) : FloorDbfs;
    const qint64 now = m_clock.elapsed();
    m_recent.push_back({now, dbfs});
    // Peaks older than 1500 ms are dropped; the peak just added always stays, so the deque is
    // never empty afterwards.
    while (!m_recent.empty() && m_recent.front().at < now - QuietWindowMs)
        m_recent.pop_front();
    // Peak 0.9 gives about -0.92 dBFS, which is at least -1, so it clips and restarts the timer.
    if (dbfs >= ClipDbfs)
        m_clipped.start();
    m_bar->setValue(static_cast<int>(std::lround(dbfs)));

    // Peaks of -40 and -25 within the window give -25, which is not below -30, so the level reads
    // as good.
    double loudest = FloorDbfs;
    for (const Peak &recent : m_recent)
        loudest = std::max(loudest, recent.dbfs);
    // For 2 s after the latest clipping peak the verdict stays "too loud", whatever the later
    // peaks are.
    if (m_clipped.isValid() && m_clipped.elapsed() < ClipHoldMs)
        say(tr("Too loud: it clips"), QColor(0xc0, 0x1c, 0x1c));
    else if (loudest < QuietDbfs)
        say(tr("Too quiet"), QColor(0xc0, 0x80, 0x00));
    else
        say(tr("Good level"), QColor(0x2e, 0x7d, 0x32));
}

void LevelMeter::say(const QString &words, const QColor &colour)
{
    // Unchanged words return early, so screen readers are not sent an event with every block.
    if (words == m_words->text())
        return;
    m_words->setText(words);
    QPalette palette = m_bar->palette();
    // An invalid colour falls back to the widget's own highlight colour.
    palette.setColor(QPalette::Highlight,
                     colour.isValid() ? colour : this->palette().color(QPalette::Highlight));
    m_bar->setPalette(palette);
    m_bar->setAccessibleDescription(words);
    QAccessibleEvent changed(m_bar, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace tollmere
