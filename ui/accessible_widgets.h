#pragma once

// What the windows show to assistive technology beyond Qt's own: the sound
// slots' names as controls that open their dialog, the status line as a
// status bar, the windows as windows, the separators as separators.

#include <QLabel>

namespace tollmere {

// A label that acts when clicked, as a sound slot's name does. Assistive
// technology sees it as a button whose press action clicks it.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // As a click with the left button.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The status line of a window: a label that assistive technology sees as a
// status bar named "Status" whose text it can read, told of each change once.
// A text too long for the line is shown elided in the middle, the whole of it
// in the tooltip; assistive technology always reads the whole text. The
// tooltip also says what the window's last job wrote.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget *parent = nullptr);

    // Shows text and tells assistive technology.
    void showText(const QString &text);
    // The whole text, as given to showText.
    QString fullText() const { return m_text; }
    // The files the last job wrote, named in the tooltip (WrittenText) below
    // the whole text when that is cut short; none when paths is empty.
    void showWritten(const QStringList &paths);

    // What a job wrote, in words: the file ("Written: PATH"), or how many
    // files and the folder that holds them all; empty when it wrote nothing.
    static QString WrittenText(const QStringList &paths);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFitted();

    QString m_text;
    QString m_written; // WrittenText of the last job's files
};

// text elided in the middle so that, in font, it fits room: on one line, or
// wrapped at word boundaries where wrap; as it is when it fits.
QString ElideInMiddle(const QString &text, const QFont &font, QSize room, bool wrap);

// Registers the interfaces above with Qt's accessibility; call it before the
// first window is made. Calling it again does nothing.
void InstallAccessibleWidgets();

} // namespace tollmere
