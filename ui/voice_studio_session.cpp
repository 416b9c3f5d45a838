// The voice studio's recording session: one sample after another, from a
// prompt to a saved take, by keyboard alone. The takes go through the same
// recorder and the same saving as R does; the session only decides what
// comes next.

#include "job_io.h"
#include "session_panel.h"
#include "sound_player.h"
#include "sound_recorder.h"
#include "voice_studio_model.h"
#include "voice_studio_window.h"
#include "voice_takes.h"
#include "window_layout.h"

#include <QFileInfo>
#include <QLayout>
#include <QTableView>
#include <QTimer>

namespace tollmere {

namespace {

// The count-in: three beats before the recording starts.
constexpr int CountInBeats = 3;
constexpr int BeatMilliseconds = 400;

} // namespace

void VoiceStudioWindow::recordMissing()
{
    startSession(0, false);
}

void VoiceStudioWindow::recordFromHere()
{
    startSession(std::max(0, currentSample()), true);
}

void VoiceStudioWindow::startSession(int from, bool everySample)
{
    if (!m_model || busy() || recording() || inSession())
        return;
    m_session = Session{};
    m_session.everySample = everySample;
    const int first = nextToMake(from);
    if (first < 0) {
        setStatus(tr("Every sample is made: nothing is missing."));
        return;
    }
    m_player->stop();
    m_sessionPanel->show();
    sessionAt(first, SessionStep::Prompt);
    // The panel takes the room of what it hides; the window stays on the screen.
    layout()->activate();
    FitInsideAvailableArea(this);
    setStatus(Counted(
        "tollmere::VoiceStudioWindow",
        QT_TRANSLATE_N_NOOP("tollmere::VoiceStudioWindow", "Recording session: %n samples to make"),
        "Recording session: %n sample to make", toMakeFrom(first)));
    m_sessionPanel->setFocus(Qt::OtherFocusReason);
    updateControls();
}

// The first sample from `from` on that the session makes: any, from here;
// else the first one missing.
int VoiceStudioWindow::nextToMake(int from) const
{
    for (int row = std::max(0, from); row < VoiceSampleCount; ++row)
        if (m_session.everySample || !m_model->present(row))
            return row;
    return -1;
}

// How many samples the session makes from row on, row included.
int VoiceStudioWindow::toMakeFrom(int row) const
{
    int count = 0;
    for (int next = nextToMake(row); next >= 0; next = nextToMake(next + 1))
        ++count;
    return count;
}

// Stops the count-in and what plays, and leaves the step that follows: set
// first, so that the end of a take played back is not taken for the end of
// its review.
void VoiceStudioWindow::sessionHalt(SessionStep next)
{
    m_countInTimer->stop();
    m_session.step = next;
    m_player->stop();
}

void VoiceStudioWindow::sessionAt(int row, SessionStep step, const QString &text)
{
    m_session.row = row;
    m_session.step = step;
    m_table->setCurrentIndex(m_model->index(row, VoiceStudioModel::Name));
    const int left = toMakeFrom(row);
    //: Where the sample is in the session: the last one it makes
    const QString last = tr("the last to make");
    //: Where the sample is in the session: %1 samples are left to make, this one among them
    const QString toMake = tr("%1 to make").arg(left);
    m_sessionPanel->showSample(VoiceSampleName(row), m_model->phrase(row),
                               ExampleSentence(row, m_model->language()),
                               left == 1 ? last : toMake);
    switch (step) {
    case SessionStep::Prompt:
        if (!text.isEmpty())
            m_sessionPanel->showStep(text, tr("Record"));
        else if (m_session.last >= 0)
            //: %1 is the sample recorded last; R is the key
            m_sessionPanel->showStep(tr("Space or Enter starts the recording. R records %1 again.")
                                         .arg(VoiceSampleName(m_session.last)),
                                     tr("Record"));
        else
            m_sessionPanel->showStep(tr("Space or Enter starts the recording."), tr("Record"));
        break;
    case SessionStep::Paused: {
        const QString paused = tr("Paused. Space or Enter goes on; Escape leaves the session.");
        m_sessionPanel->showStep(
            text.isEmpty() ? paused
                           //: %1 says what happened, %2 that the session is paused
                           : tr("%1 %2", "what happened, then the pause").arg(text, paused),
            tr("Go on"));
        break;
    }
    case SessionStep::CountIn:
        //: %1 is the beats left before the recording starts
        m_sessionPanel->showStep(tr("Get ready: %1").arg(m_session.countIn), tr("Record now"));
        break;
    case SessionStep::Recording:
        m_sessionPanel->showStep(tr("Recording: say it now. It stops after a second "
                                    "of silence; Space or Enter keeps it at once."),
                                 //: Keep the take being recorded
                                 tr("Keep"));
        break;
    case SessionStep::Saving:
        m_sessionPanel->showStep(tr("Saving the take"), QString());
        break;
    case SessionStep::Review:
        //: R is the key
        m_sessionPanel->showStep(tr("Playing the take back. Space or Enter goes "
                                    "on; R records it again."),
                                 //: Go on to the next sample
                                 tr("Next"));
        break;
    case SessionStep::Off:
        break;
    }
    updateControls();
}

void VoiceStudioWindow::sessionPrimary()
{
    switch (m_session.step) {
    case SessionStep::Prompt:
    case SessionStep::Paused:
        sessionCountIn(m_session.row);
        break;
    case SessionStep::CountIn:
        // No need to wait for the beats.
        m_countInTimer->stop();
        m_session.countIn = 0;
        sessionBeat();
        break;
    case SessionStep::Recording:
        m_recorder->stop();
        break;
    case SessionStep::Review:
        sessionHalt(SessionStep::Saving);
        sessionNext(true);
        break;
    case SessionStep::Saving:
    case SessionStep::Off:
        break;
    }
}

// R: the last sample taken is recorded again (or, before any, the current one).
void VoiceStudioWindow::sessionAgain()
{
    switch (m_session.step) {
    case SessionStep::Recording:
        // This one anew: the recording under way is dropped.
        m_session.againWhenStopped = true;
        m_discardRecording = true;
        m_recorder->stop();
        break;
    case SessionStep::Prompt:
    case SessionStep::Paused:
    case SessionStep::CountIn:
    case SessionStep::Review:
        sessionHalt(SessionStep::Saving);
        sessionCountIn(m_session.last >= 0 ? m_session.last : m_session.row);
        break;
    case SessionStep::Saving:
    case SessionStep::Off:
        break;
    }
}

void VoiceStudioWindow::sessionSkip()
{
    switch (m_session.step) {
    case SessionStep::Prompt:
    case SessionStep::Paused:
    case SessionStep::CountIn:
    case SessionStep::Review:
        sessionHalt(SessionStep::Saving);
        sessionNext(false);
        break;
    default:
        break;
    }
}

// Escape: the session waits, and nothing under way is kept; Escape when it
// waits leaves it.
void VoiceStudioWindow::sessionPause()
{
    switch (m_session.step) {
    case SessionStep::Recording:
        m_discardRecording = true;
        m_session.againWhenStopped = false;
        m_session.step = SessionStep::Paused;
        m_recorder->stop();
        sessionAt(m_session.row, SessionStep::Paused, tr("The take under way was not kept."));
        break;
    case SessionStep::CountIn:
    case SessionStep::Review:
    case SessionStep::Prompt:
        sessionHalt(SessionStep::Paused);
        sessionAt(m_session.row, SessionStep::Paused);
        break;
    case SessionStep::Paused:
        //: %1 is the sample the session was at
        endSession(tr("The recording session was left at %1; Record all missing "
                      "takes it up again.")
                       .arg(VoiceSampleName(m_session.row)));
        break;
    case SessionStep::Saving:
    case SessionStep::Off:
        break;
    }
}

void VoiceStudioWindow::sessionCountIn(int row)
{
    m_session.countIn = CountInBeats;
    sessionAt(row, SessionStep::CountIn);
    m_countInTimer->start(BeatMilliseconds);
}

void VoiceStudioWindow::sessionBeat()
{
    if (m_session.step != SessionStep::CountIn)
        return;
    if (--m_session.countIn > 0) {
        sessionAt(m_session.row, SessionStep::CountIn);
        m_countInTimer->start(BeatMilliseconds);
        return;
    }
    if (!startRecording(m_session.row)) {
        sessionAt(m_session.row, SessionStep::Paused, statusText());
        return;
    }
    setStatus(
        //: %1 is the sample's name, %2 its words
        tr("Recording %1: say \"%2\" (Space or Enter keeps it; it stops by itself "
           "after a second of silence, and at 30 s)")
            .arg(VoiceSampleName(m_session.row), m_model->phrase(m_session.row)));
    sessionAt(m_session.row, SessionStep::Recording);
}

// The recorder has stopped: kept is false when the take was dropped.
void VoiceStudioWindow::sessionRecorded(bool kept)
{
    if (m_session.step != SessionStep::Recording)
        return;
    if (m_session.againWhenStopped) {
        m_session.againWhenStopped = false;
        sessionCountIn(m_session.row);
    } else if (kept) {
        sessionAt(m_session.row, SessionStep::Saving);
    } else {
        // Nothing heard, or nothing to keep: the status says why.
        sessionAt(m_session.row, SessionStep::Paused, statusText());
    }
}

void VoiceStudioWindow::sessionTaken(int row, bool saved)
{
    if (!inSession() || row != m_session.row)
        return;
    if (!saved) {
        sessionAt(row, SessionStep::Paused, statusText());
        return;
    }
    ++m_session.takes;
    m_session.last = row;
    if (m_session.step != SessionStep::Saving) {
        // Taken another way (a file, speech) while the session waited.
        sessionNext(false);
        return;
    }
    QString error;
    if (m_sessionPanel->playBack() && m_player->playFile(SamplePath(m_folder, row), &error)) {
        sessionAt(row, SessionStep::Review);
        return;
    }
    sessionNext(true);
}

void VoiceStudioWindow::sessionPlayedBack()
{
    if (m_session.step == SessionStep::Review)
        sessionNext(true);
}

// The next sample to make: counted in at once, or waiting for the user.
void VoiceStudioWindow::sessionNext(bool countIn)
{
    const int next = nextToMake(m_session.row + 1);
    if (next < 0) {
        const int missing = m_model->rowCount() - m_model->doneCount();
        const QString done = Counted(
            "tollmere::VoiceStudioWindow",
            QT_TRANSLATE_N_NOOP("tollmere::VoiceStudioWindow", "Recording session done: %n takes."),
            "Recording session done: %n take.", m_session.takes);
        if (missing == 0) {
            //: After "Recording session done: 5 takes."
            endSession(done + QLatin1Char(' ')
                       + tr("Every sample is made; Build voice... writes the voice."));
            return;
        }
        endSession(done + QLatin1Char(' ')
                   + Counted("tollmere::VoiceStudioWindow",
                             QT_TRANSLATE_N_NOOP("tollmere::VoiceStudioWindow",
                                                 "%n samples are still missing."),
                             "%n sample is still missing.", missing));
        return;
    }
    if (countIn)
        sessionCountIn(next);
    else
        sessionAt(next, SessionStep::Prompt);
}

void VoiceStudioWindow::endSession(const QString &said)
{
    m_countInTimer->stop();
    m_session.step = SessionStep::Off;
    m_sessionPanel->hide();
    setStatus(said);
    updateControls();
    focusTable();
}

} // namespace tollmere
