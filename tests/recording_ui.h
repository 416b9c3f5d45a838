#pragma once

// A stand-in for the window: keeps every status text, message box and beep,
// answers questions from a script, and can run a hook at each pass of the
// event loop (to damage a file or to ask to quit in the middle of a job).

#include "job_io.h"
#include "show_outcome.h"
#include "ui_services.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

struct RecordedMessage {
    tollmere::UiServices::Box form;
    QString title;
    QString text;
};

class RecordingUi : public tollmere::UiServices {
public:
    void setStatus(const QString &text) override;
    // Recorded among the statuses, and among the warnings.
    void setWarning(const QString &text) override;
    Answer showMessage(Box form, const QString &title, const QString &text) override;
    Answer askConsent(Consent what, const QString &title, const QString &text) override;
    Answer askReplaceOrElsewhere(const QString &title, const QString &text) override;
    QString chooseFolder(const QString &title, const QString &start) override;
    void beep() override;
    std::stop_token stopToken() const override { return m_stop.get_token(); }
    // Counts the call, and asks to stop when onKeepLive says so.
    bool keepLive() override;
    // The user asks to stop (Quit, Escape confirmed, Ctrl+C).
    void requestStop() { m_stop.request_stop(); }

    QStringList statuses;
    QStringList warnings; // the statuses set as lasting warnings, in order
    std::vector<RecordedMessage> messages;
    int beeps = 0;
    int keepLiveCalls = 0;

    // Most fixtures are plain bytes, not sounds, and earlier outputs stand in
    // the way on purpose: the recorder gives the consents to take such bytes
    // in (or out) as they are and to replace such files, as a user who said
    // OK would, without recording the question. The tests of the sound
    // intake clear this to see the questions.
    bool letBytesIn = true;
    // Answers for OK/Cancel questions, in order; a question with none left fails the test.
    std::deque<Answer> answers;
    // Folders chosen when asked for one (an empty one: the chooser cancelled),
    // in order; asking with none left fails the test.
    std::deque<QString> folders;
    // Runs when a question is asked, before it is answered (with its title).
    std::function<void(const QString &)> onQuestion;
    // Runs at each keepLive() with the number of the call (from 1); false asks to quit.
    std::function<bool(int)> onKeepLive;
    // Runs after each status text is recorded.
    std::function<void(const QString &)> onStatus;

private:
    std::stop_source m_stop;
};

// Ends a job as the window does (ShowOutcome), so that the recorder holds
// what the user would see; true when the job got done.
inline bool Shown(const tollmere::Outcome &outcome, tollmere::UiServices &ui)
{
    tollmere::ShowOutcome(outcome, ui);
    return outcome.ok();
}
