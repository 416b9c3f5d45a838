#pragma once

// The user-interface services on a terminal: status texts on standard error,
// the job's result on standard output, message boxes as error messages.

#include "ui_services.h"

#include <QString>
#include <QStringList>

namespace tollmere::cli {

// Has SIGINT and SIGTERM ask the running job to stop (a signal ignored when
// the program started stays ignored).
void InstallInterruptHandlers();
// The signal that asked the job to stop, or 0.
int InterruptSignal();

// Writes a line to standard output or standard error, as it is.
void PrintOut(const QString &text);
void PrintErr(const QString &text);
// An error message: the program's name, then the text.
void PrintError(const QString &text);

class ConsoleUi : public UiServices {
public:
    enum class Question {
        Ask,    // ask on the terminal; refuse when standard input is none
        Answer, // answer OK without asking (--yes)
    };

    explicit ConsoleUi(Question question) : m_question(question) {}

    // Keeps status texts in heldStatuses() instead of printing them.
    void holdStatuses(bool hold) { m_hold = hold; }
    const QStringList &heldStatuses() const { return m_held; }

    void setStatus(const QString &text) override;
    Answer showMessage(Box form, const QString &title, const QString &text) override;
    // A job beeps once, when it is done, and then sets its result as the last
    // status text: that one goes to standard output. The console stays quiet.
    void beep() override;
    bool keepLive() override;

private:
    Answer ask(const QString &title, const QString &text);

    Question m_question;
    bool m_hold = false;
    bool m_resultNext = false;
    QStringList m_held;
};

} // namespace tollmere::cli
