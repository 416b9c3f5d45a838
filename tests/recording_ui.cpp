#include "recording_ui.h"

#include <gtest/gtest.h>

void RecordingUi::setStatus(const QString &text)
{
    statuses.append(text);
    if (onStatus)
        onStatus(text);
}

tollmere::UiServices::Answer RecordingUi::showMessage(Box form, const QString &title,
                                                      const QString &text)
{
    messages.push_back({form, title, text});
    if (form != Box::OkCancel && form != Box::OkCancelDefaultCancel)
        return Answer::Ok;
    if (answers.empty()) {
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
    const bool aboutBytes
        = what == Consent::IncludeAsIs || what == Consent::NotAVoice || what == Consent::Overwrite;
    if (aboutBytes && letBytesIn)
        return Answer::Ok;
    return UiServices::askConsent(what, title, text);
}

void RecordingUi::beep()
{
    ++beeps;
}

bool RecordingUi::keepLive()
{
    ++keepLiveCalls;
    return onKeepLive ? onKeepLive(keepLiveCalls) : true;
}
