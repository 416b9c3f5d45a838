#pragma once

// The About window: the program's name and version, its authors, a warning
// and a reminder to back up. Modeless and without an owner; its Ok button
// hides it, its close box and Escape destroy it.

#include <QWidget>

class QLabel;
class QPushButton;

namespace tollmere {

class Form2 : public QWidget {
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // A new palette (a theme changed) colours the warning anew.
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void Command1_Click();
    void colourWarning();

    QLabel *lblver;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label5 = nullptr;
    QLabel *Label6;
    QPushButton *Command1;
};

} // namespace tollmere
