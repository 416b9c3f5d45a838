#pragma once

// The input level while a take is recorded: a bar in dBFS from -60 to 0,
// with marks where speech is too quiet (-30 dBFS) and where it clips
// (-1 dBFS), and beside it the same in words, for those who do not see the
// colour: "Too loud: it clips", "Too quiet", "Good level". Screen readers
// are told each change of the value.

#include <QElapsedTimer>
#include <QWidget>

#include <deque>

class QLabel;
class QProgressBar;

namespace tollmere {

class LevelMeter : public QWidget {
    Q_OBJECT

public:
    static constexpr int FloorDbfs = -60;
    static constexpr int QuietDbfs = -30; // loudest of the last moments below: too quiet
    static constexpr int ClipDbfs = -1; // a peak at or above: too loud

    explicit LevelMeter(QWidget *parent = nullptr);

    // A new block's peak, 0 to 1.
    void showPeak(float peak);
    // Back to no level, as before a recording.
    void reset();
    QString words() const;
    QProgressBar *bar() const { return m_bar; }

private:
    void say(const QString &words, const QColor &colour);

    QProgressBar *m_bar;
    QLabel *m_words;
    QElapsedTimer m_clipped; // since the latest peak that clipped
    struct Peak {
        qint64 at; // ms
        double dbfs;
    };
    std::deque<Peak> m_recent; // the last moments' peaks
    QElapsedTimer m_clock;
};

} // namespace tollmere
