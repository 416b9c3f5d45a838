#pragma once

// A small mark at the right end of a slot's box, inside its frame: the state
// of the chosen sound as a shape, not as a colour (the label's red and yellow
// stay as they are). Its tooltip and accessible name say the state in words.

#include <QWidget>

class QLineEdit;

namespace tollmere {

class SlotMark : public QWidget {
public:
    enum class State { None, Ready, Converted, Empty, NotASound, Missing };

    explicit SlotMark(QLineEdit *box);

    State state() const { return m_state; }
    void setState(State state, const QString &words);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    // Square, as high as the box's inside allows, at its right end; the
    // box's text keeps clear of it.
    void place();

    QLineEdit *m_box;
    State m_state = State::None;
};

} // namespace tollmere
