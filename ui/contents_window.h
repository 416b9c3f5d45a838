#pragma once

// The Contents window: every module of a container in a table (ContentsModel),
// with its sounds' lengths and waveforms filled in as they are decoded. Space
// or a double-click plays the selected sound; Export... writes the selected
// sounds (all when none is selected) to a folder as Ogg files. A container
// dropped on the window takes the place of the one shown. Escape closes it.
//
// In a voice, a sample can be replaced by another sound file (Replace
// sample..., or a sound file dropped on its row) and the replacement undone;
// Save as new voice... writes a new voice with the replacements (EditVoice,
// on a thread of its own) and never touches the voice shown. Closing with
// replacements not saved asks Save, Discard or Cancel (the default).

#include "atomic_output.h"
#include "contents_model.h"
#include "outcome.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPushButton;
class QTableView;

namespace tollmere {

class JobRunner;
class QtUiServices;
class SoundPlayer;
class StatusLine;
class WaveformDelegate;

class ContentsWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the container at path and shows its window. A container that
    // cannot be read is refused in a message box through ui, the same as the
    // jobs refuse it, and there is no window: nullptr.
    static ContentsWindow *open(const QString &path, DeviceType device, UiServices &ui,
                                QWidget *parent = nullptr);
    ~ContentsWindow() override;

    ContentsModel *model() const { return m_model.get(); }
    QTableView *table() const { return m_table; }
    SoundPlayer *player() const { return m_player; }
    QString statusText() const;

    // Plays the current row's sound.
    void playSelected();
    // Asks for a folder and writes the selected sounds (all, when none is
    // selected) into it, each under its slot's or sample's name.
    void exportSounds();
    // Asks for a sound file and marks the current row's sample as replaced by it.
    void replaceSample();
    // The current row shows the voice's own sample again.
    void undoReplacement();
    // Asks where to write the new voice ("myvoice.chk" beside the voice, at
    // first) and writes it with the replacements on a thread of its own.
    void saveAsNewVoice();
    // Writes the voice's samples into a folder the user chooses (asking
    // before replacing files of other contents) and opens the voice studio on it.
    void openInVoiceStudio();
    bool jobRunning() const;
    // Closes the window without asking about replacements not saved (the
    // program is ending by a signal): they are dropped. True when there were
    // any.
    bool closeDroppingReplacements();

signals:
    // A new container is shown: the model has been replaced.
    void containerLoaded();
    void exported();
    void studioOpened(QWidget *studio);
    // The new voice's job has ended, however it ended.
    void jobFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    ContentsWindow(DeviceType device, QWidget *parent);
    // Shows the container at path in place of the one shown; a box says
    // through ui why not, and nothing changes then.
    bool load(const QString &path, UiServices &ui);
    void showMessage(const QString &title, const QString &text);
    void setStatus(const QString &text);
    void updateButtons();
    // Widens the window to show every column in the window's font, as far as
    // the screen allows; never narrows it.
    void fitColumns();
    // Export's steps.
    struct ExportSounds {
        Outcome outcome = Outcome::done();
        std::vector<FileToWrite> files; // named after their rows, not yet placed in a folder
        int damaged = 0;
    };
    std::vector<int> rowsToExport() const;
    ExportSounds readSounds(const std::vector<int> &rows) const;
    bool writeInto(const QString &folder, std::vector<FileToWrite> &files);
    void replaceRow(int row, const QString &file);
    // Playback: what plays, and Space on its row stopping it.
    // The Play button as Stop while a sound plays, and as Play again after.
    void showPlayButton(bool playing);
    void showPlaying(int row, const QString &text);
    void playingEnded();
    void playOrStop();
    // Closing with replacements not saved as a new voice.
    enum class SaveAnswer { Save, Discard, Cancel };
    bool hasUnsavedReplacements() const;
    SaveAnswer askToSaveReplacements();
    void savedAsNewVoice(const Outcome &outcome);

    DeviceType m_device;
    QtUiServices *m_services;
    std::unique_ptr<ContentsModel> m_model;
    QTableView *m_table;
    WaveformDelegate *m_delegate;
    QPushButton *m_play;
    QPushButton *m_export;
    QPushButton *m_replace;
    QPushButton *m_undo;
    QPushButton *m_save;
    QPushButton *m_close;
    QAction *m_replaceAction;
    QAction *m_undoAction;
    QAction *m_saveAction;
    QAction *m_studioAction;
    StatusLine *m_status;
    SoundPlayer *m_player;
    // The new voice's job, one at a time on a worker thread.
    JobRunner *m_jobs = nullptr;
    int m_playingRow = -1;
    QString m_playingText;
    bool m_unsaved = false; // replacements changed since the voice was shown or saved
    bool m_closeWhenSaved = false;
    bool m_dropReplacements = false; // closing drops what is not saved, without asking
};

} // namespace tollmere
