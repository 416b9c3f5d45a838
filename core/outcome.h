#pragma once

#include <QCoreApplication>
#include <QString>

namespace tollmere {

// How a job, or a step of one, ended. Every job returns one of these; the
// window and the command line each turn it into what the user sees in one
// place of their own.
//
// - done: the job wrote all its outputs, and says so in a result text;
// - refused: an input is not what the job can take (a damaged file, a sound
//   too big, a missing sample): nothing was written;
// - failed: the system failed the job (a file that cannot be read or
//   written); nothing was left half-written;
// - cancelled: the user asked for it (a question answered Cancel, a stop, or
//   Quit); nothing was written, unless its message says what was.
//
// A refusal or a failure carries the message box's title and text, and whether
// the status line then says "Aborted!".
class [[nodiscard]] Outcome {
public:
    enum class Kind { Done, Refused, Failed, Cancelled };

    static Outcome done() { return Outcome(Kind::Done); }
    // A job that got done, with the text that says what it wrote (the
    // window shows it on the status line after the beep).
    static Outcome done(const QString &result)
    {
        Outcome outcome(Kind::Done);
        outcome.m_message = result;
        return outcome;
    }
    static Outcome cancelled() { return Outcome(Kind::Cancelled); }
    // A cancel after which something stays written: what the user is told
    // in place of "nothing was written".
    static Outcome cancelled(const QString &said)
    {
        Outcome outcome(Kind::Cancelled);
        outcome.m_message = said;
        return outcome;
    }
    // A failure of the system: "Error", the message, "I have to abort".
    static Outcome failed(const QString &message)
    {
        return Outcome(Kind::Failed, errorTitle(), message, abortEnding(), true);
    }
    // An input the job cannot take, in the same form as a failure.
    static Outcome refused(const QString &message)
    {
        return Outcome(Kind::Refused, errorTitle(), message, abortEnding(), true);
    }
    // A refusal in a form of its own: its title, its message, the line that
    // ends the box, and whether the status line says "Aborted!".
    static Outcome refused(const QString &title, const QString &message, const QString &ending,
                           bool statusAborted)
    {
        return Outcome(Kind::Refused, title, message, ending, statusAborted);
    }

    Kind kind() const { return m_kind; }
    bool ok() const { return m_kind == Kind::Done; }
    // Refused or failed: the user is to be told why.
    bool isError() const { return m_kind == Kind::Refused || m_kind == Kind::Failed; }

    // What a job that got done wrote: "Done - ...".
    const QString &result() const { return m_message; }
    const QString &title() const { return m_title; }
    // What is wrong, without the box's last line.
    const QString &message() const { return m_message; }
    // The whole text of the message box.
    QString text() const { return m_message + m_ending; }
    bool statusAborted() const { return m_statusAborted; }

    // The same outcome with a line added to its message.
    Outcome withNote(const QString &line) const
    {
        Outcome noted = *this;
        noted.m_message += QLatin1Char('\n') + line;
        return noted;
    }

    // The line that ends the box of a failure: "I have to abort".
    static inline const QString AbortEnding = QStringLiteral("\n\nI have to abort");
    // The same in the user's language.
    static QString abortEnding()
    {
        return QCoreApplication::translate("JobIO", "\n\nI have to abort");
    }
    // The title of the box of a failure.
    static QString errorTitle() { return QCoreApplication::translate("JobIO", "Error"); }

private:
    explicit Outcome(Kind kind) : m_kind(kind) { }
    Outcome(Kind kind, QString title, QString message, QString ending, bool statusAborted) :
        m_kind(kind), m_title(std::move(title)), m_message(std::move(message)),
        m_ending(std::move(ending)), m_statusAborted(statusAborted)
    { }

    Kind m_kind;
    QString m_title;
    QString m_message;
    QString m_ending;
    bool m_statusAborted = false;
};

} // namespace tollmere
