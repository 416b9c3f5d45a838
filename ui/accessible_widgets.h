#pragma once

// What the windows show to assistive technology beyond Qt's own: the sound
// slots' names as controls that open their dialog, the status line as a
// status bar, the windows as windows, the separators as separators.

#include <QLabel>
#include <QTimer>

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
// status bar named "Status" whose text it can read. Each text is shown at
// once; a screen reader is told of a text once it has stood AnnounceAfter,
// in one event, so that a burst of texts (a job's steps a few milliseconds
// apart) is heard as its last text only. A text too long for the line is
// shown elided in the middle, the whole of it in the tooltip; assistive
// technology always reads the whole text. The tooltip also says what the
// window's last job wrote.
class StatusLine : public QLabel {
    Q_OBJECT

public:
    // How long a text stands before a screen reader is told of it.
    static constexpr int AnnounceAfter = 100; // ms

    explicit StatusLine(QWidget *parent = nullptr);

    // Shows text, and tells assistive technology once it has stood.
    void showText(const QString &text);
    // The whole text, as given to showText.
    QString fullText() const { return m_text; }
    // Whether the text shown has stood long enough to have been told.
    bool settled() const { return !m_standing.isActive(); }
    // The files the last job wrote, named in the tooltip (WrittenText) below
    // the whole text when that is cut short; none when paths is empty.
    void showWritten(const QStringList &paths);

    // What a job wrote, in words: the file ("Written: PATH"), or how many
    // files and the folder that holds them all; empty when it wrote nothing.
    static QString WrittenText(const QStringList &paths);

signals:
    // Assistive technology was told of text (empty: of the line emptied), in
    // the one accessibility event of the change.
    void told(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showFitted();
    void announce();

    QString m_text;
    QString m_announced; // the text assistive technology was last told of
    QString m_written; // WrittenText of the last job's files
    QTimer m_standing; // runs while the text shown has not yet stood
};

// text elided in the middle so that, in font, it fits room: on one line, or
// wrapped at word boundaries where wrap; as it is when it fits.
QString ElideInMiddle(const QString &text, const QFont &font, QSize room, bool wrap);

// Registers the interfaces above with Qt's accessibility; call it before the
// first window is made. Calling it again does nothing.
void InstallAccessibleWidgets();

} // namespace tollmere
