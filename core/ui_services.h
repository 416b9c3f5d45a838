#pragma once

#include <QString>

namespace tollmere {

// What a job needs from the window it runs under. The window implements this
// with Qt, the tests with a recorder, a console front end on the terminal.
// A job may call these from a thread other than the window's.
class UiServices {
public:
    enum class Box {
        Ok,        // OK button, no icon
        OkCancel,  // OK and Cancel buttons, no icon; closing it answers Cancel
        Error,     // OK button and the error icon
    };
    enum class Answer { Ok, Cancel };

    virtual ~UiServices() = default;

    // Replaces the whole text of the status line.
    virtual void setStatus(const QString &text) = 0;
    // A modal message box; returns once it is closed. Lines are separated by '\n'.
    virtual Answer showMessage(Box form, const QString &title, const QString &text) = 0;
    virtual void beep() = 0;
    // Called between blocks of work: lets the window stay live. Returns false
    // when the user has asked to quit, and the job must then stop.
    virtual bool keepLive() = 0;
    // How far a job that writes has come: bytes written of all it will write.
    // Called often, from the job's thread; a window shows it a few times a
    // second at most. Ignored where nobody watches.
    virtual void setProgress(qint64 written, qint64 total)
    {
        Q_UNUSED(written);
        Q_UNUSED(total);
    }
};

} // namespace tollmere
