#pragma once

// The voice studio: a window in which a whole voice of one's own is made in a
// folder, sample by sample, by recording or by speech synthesis. The table
// (VoiceStudioModel) lists the 59 samples with their phrases; the current
// row's sample is recorded (R, and R again to stop; recording also stops
// after a second of silence that follows speech), played (Space), spoken by
// speech synthesis (S), taken from any sound file (Ctrl+O) or brought back
// to its previous take (Ctrl+Z). Every take is trimmed, levelled and saved
// as the sample's file as soon as it is taken. Record all missing (and
// Record from here) walks the samples one after another in a recording
// session, by keyboard (voice_studio_session.cpp). For the whole voice: Speak all
// missing, Play the voice as a short route, and Build voice..., which writes
// myvoice.chk from the folder as the main window's Build Voice does.

#include "outcome.h"
#include "speech.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace tollmere {

class JobRunner;
class LevelMeter;
class QtUiServices;
class SoundPlayer;
class SessionPanel;
class SoundInputBox;
class SoundRecorder;
class StatusLine;
class VoiceStudioModel;
class WaveformDelegate;
enum class SampleState;

class VoiceStudioWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the studio for the folder (made when missing). A folder that
    // cannot be made is said in a message box over parent, and there is no
    // window: nullptr.
    static VoiceStudioWindow *open(const QString &folder, QWidget *parent = nullptr);
    // Asks for a folder first; nullptr when none is chosen.
    static VoiceStudioWindow *chooseAndOpen(QWidget *parent = nullptr);
    ~VoiceStudioWindow() override;

    QString folder() const { return m_folder; }
    VoiceStudioModel *model() const { return m_model.get(); }
    QTableView *table() const { return m_table; }
    SoundPlayer *player() const { return m_player; }
    QString statusText() const;
    QString progressText() const;
    int currentSample() const;

    // The current row's actions.
    void toggleRecording();
    void playCurrent();
    void speakCurrent();
    void useFile();
    void undoTake();
    void redoTake();
    // The whole voice's.
    void speakMissing();
    void playVoice();
    void buildVoice();
    // Shows another folder in this window (not while something runs).
    void chooseFolder();
    // Shows the folder (made when missing) in this window, as a recent one does.
    void showFolder(const QString &folder);

    // The recording session: the missing samples in order, or every sample
    // from the current one, each prompted, counted in, recorded, saved and
    // (when chosen) played back, then the next.
    void recordMissing();
    void recordFromHere();
    bool inSession() const { return m_session.step != SessionStep::Off; }
    SessionPanel *sessionPanel() const { return m_sessionPanel; }

    bool recording() const;
    // Closes the studio without asking, as a signal that ends the program
    // does: a take still being recorded is dropped (the sample keeps what it
    // held). Whether one was.
    bool closeDroppingRecording();
    bool busy() const; // a take is being made or saved, or a job runs
    bool jobRunning() const;
    // From the end of the latest recording to its take saved, in milliseconds.
    qint64 lastTakeMilliseconds() const { return m_takeMilliseconds; }

signals:
    // A take has been saved in its row's file, or has failed (on this thread).
    void takeFinished(int row, bool saved);
    void undone(int row);
    void redone(int row);
    // A job of the whole voice has ended, however it ended.
    void jobFinished();
    void folderShown();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void stepTake(bool back);
    struct Saved {
        Outcome outcome = Outcome::cancelled();
        QString error; // the take could not be made
        double seconds = 0; // of the take as saved
    };
    explicit VoiceStudioWindow(QWidget *parent);
    void makeActions();
    QPushButton *buttonFor(QAction *action, const QString &caption);
    void makeControls();
    void connectSignals();
    void layOut();
    void editPhrase();
    void togglePlaying();
    void fillLanguages();
    void changeLanguage();
    // The speech language's code: "de".
    QString language() const;
    void openFolder();
    void fillRecentMenu();
    // After a dialog: the keys of the table work again at once.
    void focusTable();
    void setFolder(const QString &folder);
    void setStatus(const QString &text);
    void showError(const QString &title, const QString &text);
    void updateControls();
    void updateProgress();
    void updateExample();
    audio::SpeechSettings speechSettings() const;
    // Saves a take on a worker thread: make() runs there and gives the PCM
    // (or an error text), SaveTake follows.
    struct Made {
        audio::Pcm pcm;
        QString error;
    };
    void startTake(int row, SampleState state, std::function<Made()> make);
    void takeSaved(const Saved &saved);
    void recorderFinished(const audio::Pcm &pcm);
    void jobEnded(SampleState appeared);
    bool startRecording(int row);

    // The session's steps (voice_studio_session.cpp).
    enum class SessionStep { Off, Prompt, CountIn, Recording, Saving, Review, Paused };
    struct Session {
        SessionStep step = SessionStep::Off;
        bool everySample = false; // from here: every sample, not only the missing
        int row = -1; // the sample the session is at
        int last = -1; // the sample taken last, which R records again
        int countIn = 0; // beats left before recording
        int takes = 0; // saved in this session
        bool againWhenStopped = false; // the recording under way is dropped for another
    };
    void startSession(int from, bool everySample);
    int nextToMake(int from) const;
    int toMakeFrom(int row) const;
    void sessionHalt(SessionStep next);
    void sessionAt(int row, SessionStep step, const QString &text = {});
    void sessionPrimary();
    void sessionAgain();
    void sessionSkip();
    void sessionPause();
    void sessionCountIn(int row);
    void sessionBeat();
    void sessionRecorded(bool kept);
    void sessionTaken(int row, bool saved);
    void sessionPlayedBack();
    void sessionNext(bool countIn);
    void endSession(const QString &said);

    QString m_folder;
    std::unique_ptr<VoiceStudioModel> m_model;
    QtUiServices *m_services;
    JobRunner *m_runner;
    SoundPlayer *m_player;
    SoundRecorder *m_recorder;

    QLabel *m_folderLabel = nullptr;
    QPushButton *m_folderButton = nullptr;
    QPushButton *m_recentButton = nullptr;
    QMenu *m_recentMenu = nullptr;
    QTableView *m_table = nullptr;
    WaveformDelegate *m_delegate = nullptr;
    QLabel *m_example = nullptr;
    QLabel *m_keys = nullptr; // the keys, said under the table
    QPushButton *m_record = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_speak = nullptr;
    QPushButton *m_file = nullptr;
    QPushButton *m_undo = nullptr;
    LevelMeter *m_level = nullptr;
    SoundInputBox *m_input = nullptr; // the input to record from
    QCheckBox *m_reduceNoise = nullptr; // recordings' noise reduced; kept between runs
    QComboBox *m_language = nullptr;
    QSpinBox *m_rate = nullptr;
    QSpinBox *m_pitch = nullptr;
    QGroupBox *m_voiceBox = nullptr;
    QPushButton *m_speakMissing = nullptr;
    QPushButton *m_playVoice = nullptr;
    QPushButton *m_build = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_openFolder = nullptr;
    QPushButton *m_recordMissing = nullptr;
    QPushButton *m_recordFromHere = nullptr;
    SessionPanel *m_sessionPanel = nullptr;
    QTimer *m_countInTimer = nullptr;
    Session m_session;
    QLabel *m_progress = nullptr;
    StatusLine *m_status = nullptr;
    QAction *m_recordAction = nullptr;
    QAction *m_playAction = nullptr;
    QAction *m_speakAction = nullptr;
    QAction *m_fileAction = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    QAction *m_editAction = nullptr;

    int m_recordingRow = -1; // the row that the recording under way is for
    bool m_discardRecording = false; // the recording stops for the window to close
    int m_takeRow = -1; // the row whose take is being made or saved
    SampleState m_takeState{};
    QElapsedTimer m_takeTimer; // since the recording stopped
    qint64 m_takeMilliseconds = -1;
    QString m_jobKeeps; // what stopping the running job keeps
    bool m_joiningRoute = false; // Play voice: the samples are being joined
    bool m_playingVoice = false; // the voice's route plays
};

} // namespace tollmere
