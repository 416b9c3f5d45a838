#pragma once

// The main window: four numbered steps (choose the source file, say which
// device it is for, choose up to 15 new POI sounds, generate the new file),
// the voice jobs, the About window and Quit. A file dropped on a path box, or
// on a sound's name, fills that box as if it had been chosen in the dialog.
// Ctrl+O in a path box opens its dialog. Jobs run on a worker thread, one at
// a time, so the window stays live while they copy; Escape offers to stop one.
// A slot's name and box have a context menu (also on the Menu key and
// Shift+F10) that plays the chosen sound or the device's own, or exports the
// device's own; the source box's menu and Ctrl+I show the source's contents.
// Each chosen sound, and the source, is watched: when its file changes, is
// replaced or goes, the slot's mark and words follow, and the work done
// ahead for the bytes that were is dropped. The window opens centred on its
// screen, then where it was left; it can be resized and maximised, and step
// 4's buttons and the status line stay in view at any size.

#include "audio.h"
#include "jobs.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;

namespace tollmere {

class ClickableLabel;
class ContentsWindow;
class DeviceWindow;
class DesignedLayoutFit;
class FileWatch;
class Form2;
class JobRunner;
class SoundPlayer;
class QtUiServices;
class SlotMark;
class SoundsAhead;
class StatusLine;
class VoiceStudioWindow;

class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    // Stops a job that still runs, leaving no partial output.
    ~Form1() override;

    bool jobRunning() const;
    SoundPlayer *player() const { return m_player; }
    // The Contents window opened from the source box, while it is open.
    ContentsWindow *contentsWindow() const;
    // The voice studio (Ctrl+N, or Build Voice's context menu), while it is open.
    VoiceStudioWindow *voiceStudio() const;
    // The Devices window (Ctrl+D), while it is open.
    DeviceWindow *deviceWindow() const;
    // Opens the Devices window (or brings it up), offering the file to put on
    // the device when one is given.
    void showDevices(const QString &offer = {});
    // The program ends by a signal (SIGTERM, SIGHUP, Ctrl+C...): every window
    // closes as Quit closes it, but nothing is asked and nothing more is
    // saved; replacements not saved in the Contents window are dropped.
    // Returns what was dropped, in words (empty: nothing), also said on
    // standard error.
    QString endBySignal();

signals:
    // Each text the status line shows, in order.
    void statusChanged(const QString &text);
    // A job has ended, and the window has done what follows it.
    void jobFinished();
    // A chosen sound has been probed: what it is, as its tooltip says.
    void slotProbed(int slot, const QString &description);
    // A slot's sound has been converted ahead of Generate: what it is and
    // what it becomes, as its tooltip now says.
    void slotConverted(int slot, const QString &description);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool takeDrop(QObject *watched, QEvent *event);
    bool takeKey(QObject *watched, const QKeyEvent &key);
    void keyPressEvent(QKeyEvent *event) override;
    // Closing the window is Quit.
    void closeEvent(QCloseEvent *event) override;
    // The first time: sizes the window to its screen and places it there.
    void showEvent(QShowEvent *event) override;

private:
    // The designed size, and the top of step 4 in it: the band that stays in view.
    static constexpr QSize DesignedSize{576, 538};
    static constexpr int JobsTop = 6480 / 15;

    // The window's sections, top to bottom, then what ties them together.
    void createSourceSection();
    void createDeviceSection();
    void createSoundsSection();
    void createJobsSection();
    void createStatusSection();
    void heading(int index, const QString &text, const QRect &geometry);
    void separator(int index, const QRect &geometry);
    void chainTabOrder();
    // Where the window opens: centred on its screen the first time, then
    // where it was left, with the size it had, inside the screen.
    void placeOnScreen();
    // Remembers where the window is, for the next run.
    void keepPlace();
    void nameControls();
    void connectControls();
    void createContextMenus();

    void Form_Load();
    void cmdBrowse_Click();
    void lblSound_Click(int index);
    void txtDatachk_Change();
    void txtSound_Change(int index);
    void cmdGenerate_Click();
    void Command3_Click(); // Extract Voice
    void cmdBuild_Click();
    void Command1_Click(); // Info: the About window
    void Command2_Click(); // Quit
    // The "Job running" message: Build Voice was not started.
    void tellJobRunning();

    void setStatus(const QString &text);
    // A change of the source or of a chosen sound: the last job's result, if
    // the status line still shows it, no longer applies and goes.
    void forgetResult();
    void showProgress(int percent);
    void describeSlot(size_t slot);
    // Shows the slot's state in its mark and tooltip: what its probe found,
    // whether it is to be levelled, and what it becomes once converted ahead;
    // returns the tooltip's text.
    QString showSlotState(size_t slot);
    // Has the slot's sound converted in the background when Generate would
    // convert it, and nothing done for it otherwise.
    void prepareSlot(size_t slot);
    void showConversion(int slot, const audio::Conversion &conversion);
    // Probes the slot's sound off the window's thread and shows what it is
    // in the box's tooltip and, when tell is set, on the status line.
    void probeSlot(size_t slot, bool tell = true);
    // The files that the boxes name are the ones watched.
    void watchFiles();
    // A watched file changed on disk (path as FileWatch gives it).
    void watchedFileChanged(const QString &path);
    // The context menus: at pos in widget's coordinates.
    void showSlotMenu(int slot, QWidget *widget, const QPoint &pos);
    void showSourceMenu(const QPoint &pos);
    void showBuildMenu(const QPoint &pos);
    void makeNewVoice();
    // After a job wrote newFile: where a device holds a file of that kind
    // (the source itself, when it came from one), asks whether to put the
    // new file on it in that file's place; where several do, offers it in
    // the Devices window. Looked for in the background.
    void offerToDevice(const QString &newFile, const QString &sourcePath, bool voice);
    // The folder the source's Browse starts in.
    QString sourceBrowseStart() const;
    // Where a menu asked for from the keyboard opens.
    static QPoint keyboardMenuPosition(QWidget *widget);
    void popUp(QMenu *menu, QWidget *widget, const QPoint &pos);
    void playChosenSound(int slot);
    std::optional<QByteArray> readDeviceSound(int slot);
    void playDeviceSound(int slot);
    void showPlaying(const QString &text);
    void playingEnded();
    void stopPlaying();
    void exportDeviceSound(int slot);
    // "Level like the other sounds": marks the slot's sound (the chosen one,
    // or the device's own) to be converted to the level of the device's
    // sounds by the next Generate, or clears the mark.
    void levelSlotSound(int slot, bool level);
    void showContents();
    DeviceType deviceType() const;
    void showError(const QString &title, const QString &text);
    static QString droppedFile(const QMimeData *mime);
    QLineEdit *dropTarget(QObject *watched) const;

    std::array<QLabel *, 5> Label2{}; // step headings 0, 4, 2, 3; there is no member 1
    QLabel *Label1;
    QLineEdit *txtDatachk;
    QPushButton *cmdBrowse;
    QLabel *Label4;
    std::array<QFrame *, 4> Frame1{};
    QCheckBox *chkTTG;
    QLabel *Label3;
    std::array<ClickableLabel *, SoundSlotCount> lblSound{};
    std::array<QLineEdit *, SoundSlotCount> txtSound{};
    std::array<SlotMark *, SoundSlotCount> slotMark{}; // the state of each slot's sound
    QPushButton *Command2; // Quit
    QPushButton *cmdGenerate;
    QPushButton *Command3; // Extract Voice
    QPushButton *cmdBuild;
    QPushButton *Command1; // Info
    QLabel *lblStatus;
    StatusLine *lblLog;

    QtUiServices *m_services;
    QString m_statusText; // the job's own text, without the progress
    bool m_showingResult = false; // the status line shows the last job's result
    QString m_playingText; // "Playing ..." while a sound plays and the status line says so
    // The jobs, one at a time on a worker thread; Quit, the close box and a
    // confirmed Escape stop the running one.
    JobRunner *m_jobs;
    std::array<quint64, SoundSlotCount> m_probeNumber{}; // the latest probe of each slot
    std::array<bool, SoundSlotCount> m_missing{}; // no file is there by the chosen name
    std::array<bool, SoundSlotCount> m_level{}; // the slots whose sound is to be levelled
    // What the latest probe of each slot's chosen sound found, once it has.
    std::array<std::optional<audio::SoundProbe>, SoundSlotCount> m_probes;
    // What each slot's sound becomes, once converted ahead.
    std::array<std::optional<audio::Conversion>, SoundSlotCount> m_converted;
    SoundsAhead *m_ahead;
    QPointer<Form2> m_about;
    SoundPlayer *m_player;
    QPointer<ContentsWindow> m_contents;
    QPointer<VoiceStudioWindow> m_studio;
    QPointer<DeviceWindow> m_devices;
    QPointer<QMenu> m_menu; // the context menu while it is open
    DesignedLayoutFit *m_fit;
    bool m_placed = false; // placed on the screen, at its first showing
    FileWatch *m_watch;
};

} // namespace tollmere
