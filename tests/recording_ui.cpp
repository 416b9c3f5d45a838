/*
 * Records what a job shows the user into the public lists the tests read, and answers its
 * questions from scripted queues, front first. While letBytesIn is set, consents about raw bytes
 * and replace questions are granted without a record. keepLive turns a false from onKeepLive into
 * a request on the stop source that stopToken exposes.
 */
#include "recording_ui.h"

#include <gtest/gtest.h>

void RecordingUi::setStatus(const QString &text)
{
    statuses.append(text);
    if (onStatus)
        onStatus(text);
}

void RecordingUi::setWarning(const QString &text)
{
    warnings.append(text);
    setStatus(text);
}

tollmere::UiServices::Answer RecordingUi::showMessage(Box form, const QString &title,
                                                      const QString &text)
{
    messages.push_back({form, title, text});
    // Only the three question forms draw a scripted answer; any other box is recorded and answered
    // Ok, so notices never use up the queue.
    if (form != Box::OkCancel && form != Box::OkCancelDefaultCancel
        && form != Box::ReplaceOrElsewhere)
        return Answer::Ok;
    if (onQuestion)
        onQuestion(title);
    if (answers.empty()) {
        // A non-fatal failure: the test fails, but the job gets Cancel and runs to its end.
        ADD_FAILURE() << "unexpected question: " << title.toStdString();
        return Answer::Cancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

tollmere::UiServices::Answer RecordingUi::askConsent(Consent what, const QString &title,
                                                     const QString &text)
{
    const bool aboutBytes = what == Consent::IncludeAsIs || what == Consent::NotAVoice
        || what == Consent::Overwrite || what == Consent::Empty;
    if (aboutBytes && letBytesIn)
        return Answer::Ok;
    return UiServices::askConsent(what, title, text);
}

tollmere::UiServices::Answer RecordingUi::askReplaceOrElsewhere(const QString &title,
                                                                const QString &text)
{
    if (letBytesIn)
        return Answer::Ok;
    return showMessage(Box::ReplaceOrElsewhere, title, text);
}

QString RecordingUi::chooseFolder(const QString &title, const QString &start)
{
    // Recorded as an Ok box, with the start folder where a text would be.
    messages.push_back({Box::Ok, title, start});
    if (folders.empty()) {
        ADD_FAILURE() << "unexpected folder chooser: " << title.toStdString();
        return {};
    }
    const QString folder = folders.front();
    folders.pop_front();
    return folder;
}

void RecordingUi::beep()
{
    ++beeps;
}

bool RecordingUi::keepLive()
{
    ++keepLiveCalls;
    // A stop once asked stays asked: later calls return false whatever onKeepLive says.
    if (onKeepLive && !onKeepLive(keepLiveCalls))
        m_stop.request_stop();
    return !m_stop.stop_requested();
}
