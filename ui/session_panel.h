#pragma once

// The panel of the studio's recording session: the words to say, large; the
// sentence of the route that uses them; what happens now (get ready, the
// count-in, recording, saved); and the session's keys, which work while the
// panel has the focus: Space or Enter starts or keeps, R records the last
// sample again, N skips a sample, Escape pauses (and leaves, when paused).

#include <QFrame>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tollmere {

class SessionPanel : public QFrame {
    Q_OBJECT

public:
    explicit SessionPanel(QWidget *parent = nullptr);

    // The sample the session is at: "TurnLeft", its words, the sentence,
    // and its place among the session's ("3 of 12 to make").
    void showSample(const QString &name, const QString &phrase, const QString &sentence,
                    const QString &place);
    // What happens now, and what the primary key does then ("Record", "Keep").
    void showStep(const QString &text, const QString &primary);
    QString stepText() const;
    // Whether each take is played back once before the next sample.
    bool playBack() const;
    QCheckBox *playBackBox() const { return m_playBack; }

signals:
    void primary(); // Space or Enter
    void again(); // R
    void skip(); // N
    void pause(); // Escape

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_name;
    QLabel *m_phrase;
    QLabel *m_sentence;
    QLabel *m_step;
    QLabel *m_keys;
    QPushButton *m_primary;
    QPushButton *m_again;
    QPushButton *m_skip;
    QPushButton *m_pause;
    QCheckBox *m_playBack;
};

} // namespace tollmere
