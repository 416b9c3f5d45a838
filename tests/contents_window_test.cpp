// The Contents window and the context menus of the main window's slots and
// source box, through the real widgets, on containers built here from real
// Ogg Vorbis sounds. Run under sound_server.sh, playback goes to a real
// sound server; the tests that need one skip without it, and
// playWithoutOutput runs where there is none.

#include "audio.h"
#include "browse_for_file.h"
#include "contents_window.h"
#include "form1.h"
#include "hostile_sounds.h"
#include "measured_run.h"
#include "qt_ui_services.h"
#include "recording_ui.h"
#include "save_dialogs.h"
#include "settings_apart.h"
#include "sound_files.h"
#include "sound_player.h"
#include "test_files.h"
#include "voice_studio_window.h"

#include <QAccessible>
#include <QApplication>
#include <QAudioDevice>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMediaDevices>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <mutex>
#include <set>

using namespace tollmere;
using Box = UiServices::Box;
using Answer = UiServices::Answer;

namespace {

// One message box as the hook received it; tests compare these fields instead of showing real
// boxes.
struct Message {
    Box form;
    QString title;
    QString text;
};

// The rows the data file's modules are built from, as the tests expect them.
struct Expected {
    QByteArray module;
    QString kind;
    QByteArray sound; // the sound's own bytes, for sound modules
    // Zero for rows that hold no sound; seconds, channels and rate are checked only where sound is
    // non-empty.
    double seconds = 0;
    int channels = 0;
    int rate = 0;
};

// Builds the object name of a slot's widget, such as indexed("lblSound", 5) giving "lblSound(5)",
// for findChild.
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A null default output device means no sound server; playing tests skip then, and
// playWithoutOutput runs only then.
bool haveSoundOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// Matches the whole action text, mnemonic ampersands included; gives null when the menu has no
// such action.
QAction *findAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Whether the menu has a line edit's own actions.
bool hasCopy(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    return std::any_of(actions.begin(), actions.end(), [](QAction *action) {
        // startsWith rather than equality, so text after "&Copy" in the item, such as a shortcut,
        // still matches.
        return action->text().startsWith(QLatin1String("&Copy"));
    });
}

// The display text of one cell of the model, used for every comparison against a row's column.
QString cell(const ContentsModel *model, int row, int column)
{
    return model->data(model->index(row, column)).toString();
}

// The modules of a container, read here from its header alone.
std::vector<QByteArray> modulesOf(const QByteArray &container)
{
    // Reads the big-endian long that starts at the given byte offset of the container.
    const auto longAt = [&container](qsizetype at) {
        return qFromBigEndian<quint32>(container.constData() + at);
    };
    std::vector<QByteArray> modules;
    const quint32 count = longAt(0);
    for (quint32 i = 0; i < count; ++i) {
        // Module i runs from the offset at 4 + 4i to the next offset at 8 + 4i; with a count of 2
        // and offsets 16, 21, 24, the modules are bytes 16 to 20 and 21 to 23.
        const quint32 start = longAt(4 + 4 * qsizetype{i});
        modules.push_back(container.mid(start, longAt(8 + 4 * qsizetype{i}) - start));
    }
    return modules;
}

} // namespace

// Each private slot is a QtTest test function, run in declaration order; a slot ending in _data
// supplies the rows for the slot of the same name, and init and cleanup run around every test
// function.
class ContentsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void slotMenus_data();
    void slotMenus();
    void openVoiceInStudio();
    void sourceMenu_data();
    void sourceMenu();
    void deviceSoundRefused_data();
    void deviceSoundRefused();
    void exportDeviceSound();
    void playFromTheMenus();
    void playWithoutOutput();

    void rowsOfADataFile_data();
    void rowsOfADataFile();
    void rowsOfAVoice();
    void tableComesBeforeTheDetails();
    void damagedModule_data();
    void damagedModule();
    void damagedContainer();
    void craftedSounds();
    void openInAProcessOfItsOwn();
    void exportSounds_data();
    void exportSounds();
    void exportAsksBeforeReplacing_data();
    void exportAsksBeforeReplacing();
    void playFromTheTable();
    void dropAnotherContainer();
    void escapeCloses();

    void editVoice_data();
    void editVoice();
    void sourceAsOutputRefused();
    void dropOnASample();
    void containerDroppedOverUnsavedReplacements_data();
    void containerDroppedOverUnsavedReplacements();
    void closeDuringTheJob();
    void closingStopsTheAnalysesAtOnce();
    void closingWithUnsavedReplacements_data();
    void closingWithUnsavedReplacements();
    void endingBySignalDropsUnsavedReplacements();
    void quitWithUnsavedReplacements();
    void playingRowStops_data();
    void playingRowStops();
    void stopPlayingInTheMainWindow();
    void slotMenuChosenWhilePlaying_data();
    void slotMenuChosenWhilePlaying();
    void replaceDialogNamesTheSample();
    void windowKeepsItsSize_data();
    void windowKeepsItsSize();

private:
    // Every file a test writes goes in the per-test temporary folder, so tests never see one
    // another's files.
    QString path(const QString &name) const { return dir->filePath(name); }
    // A data file of 140 modules: other data, then the GO's 15 sounds wrapped
    // (modules 110 to 124), an Ogg module, an empty one and more data.
    QString writeDataFile(const QString &name = QStringLiteral("data.chk"));
    // how picks a mouse context event at the widget's centre, the Menu key, or otherwise
    // Shift+F10; the result is the popup that is active afterwards, or null when none opened.
    QMenu *openMenu(QWidget *widget, const QString &how);
    ContentsWindow *openContents(const QString &file);
    // Polls until every row of the model has been analysed, for at most 20 seconds; false on
    // timeout.
    bool waitForDetails(ContentsWindow *window);
    // A voice of 60 modules: other data, then the 59 samples, sample k being
    // sounds[k % 3]. The samples, in their order, in *samples.
    QString writeVoice(std::vector<QByteArray> *samples = nullptr);
    // Makes the row current; the window's buttons act on the current row.
    void choose(ContentsWindow *window, int row);
    // Drags a file over the window and drops it at the centre of the row's Name cell.
    void dropOn(ContentsWindow *window, int row, const QString &file);

    // Three real sounds, made once.
    struct Sound {
        QByteArray bytes;
        double seconds;
        int channels;
        int rate;
    };
    // Filled once by initTestCase: index 0 is 0.25 s mono at 22050 Hz, 1 is 0.5 s stereo at 44100
    // Hz, 2 is 0.3 s mono at 11025 Hz.
    std::vector<Sound> sounds;
    // Made again in init and dropped in cleanup, so each test starts with an empty folder.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Form1> form;
    // Filled by writeDataFile, one entry per module; entry k is module k + 1, which is also row k
    // of the Contents table.
    std::vector<Expected> expected;
    // Every box the hook saw during the current test, in order.
    QList<Message> messages;
    // When null, the message hook answers Ok to every box.
    std::function<Answer(const Message &)> answerMessage;
    // The starting path each save or folder dialog was offered, in order.
    QStringList dialogStarts;
    // What every save or folder dialog returns; an empty string stands for the user cancelling.
    QString dialogAnswer;
};

void ContentsWindowTest::initTestCase()
{
    // Where the main window was left is kept apart from the user's own.
    KeepSettingsApart();
    // Each tone is written to the same file in turn and read back into memory at once, so the
    // folder can go at the end of this function while the bytes stay.
    QTemporaryDir made;
    const struct {
        double seconds;
        int channels;
        int rate;
    } tones[] = {{0.25, 1, 22050}, {0.5, 2, 44100}, {0.3, 1, 11025}};
    for (const auto &tone : tones) {
        const QString file = made.filePath(QStringLiteral("sound.ogg"));
        WriteSound(file,
                   {SF_FORMAT_OGG | SF_FORMAT_VORBIS, tone.rate, tone.channels, tone.seconds});
        sounds.push_back({ReadFile(file), tone.seconds, tone.channels, tone.rate});
        // A sound that came back empty would make the later byte comparisons meaningless, so it
        // stops the run here.
        QVERIFY(!sounds.back().bytes.isEmpty());
    }
}

void ContentsWindowTest::init()
{
    // A fresh folder per test, checked to exist before any file goes into it.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    messages.clear();
    answerMessage = nullptr;
    dialogStarts.clear();
    dialogAnswer.clear();
    // The hook records the box and then lets answerMessage, if set, answer it with the message
    // just appended; no real box is ever shown.
    QtUiServices::setMessageHook([this](Box box, const QString &title, const QString &text) {
        messages.append({box, title, text});
        return answerMessage ? answerMessage(messages.last()) : Answer::Ok;
    });
    // The save-dialog hook records where the dialog would start and answers with dialogAnswer.
    SetSaveDialogHook([this](const QString &, const QString &start) {
        dialogStarts.append(start);
        return dialogAnswer;
    });
    // A fresh main window per test, made after the hooks are in place.
    form = std::make_unique<Form1>();
}

void ContentsWindowTest::cleanup()
{
    // The analysis hook is cleared first so that no worker is left waiting on a hook that refers
    // to a finished test's locals.
    ContentsModel::setAnalysisHook(nullptr);
    // A context menu left open by a failed check is closed before its window is destroyed.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // Contents windows are top-level windows of their own and are deleted separately after the
    // main window goes.
    form.reset();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<ContentsWindow *>(window))
            delete window;
    QtUiServices::setMessageHook(nullptr);
    SetSaveDialogHook(nullptr);
    SetBrowseForFileHook(nullptr);
    // The folder goes last, after every window that could still read files from it.
    dir.reset();
}

QString ContentsWindowTest::writeDataFile(const QString &name)
{
    expected.clear();
    for (int module = 1; module <= 140; ++module) {
        Expected row;
        // slot is the module's place among the sound slots: modules 110 to 124 give slots 0 to 14,
        // and slot k wraps sounds[k % 3].
        const int slot = module - 110;
        if (slot >= 0 && slot < SoundSlotCount) {
            const Sound &sound = sounds[static_cast<size_t>(slot % 3)];
            row = {MakeWrappedSound(sound.bytes),
                   QStringLiteral("wrapped sound of %1 bytes").arg(sound.bytes.size()),
                   sound.bytes,
                   sound.seconds,
                   sound.channels,
                   sound.rate};
        } else if (module == 126) {
            const Sound &sound = sounds[1];
            row = {sound.bytes,    QStringLiteral("Ogg sound"),
                   sound.bytes,    sound.seconds,
                   sound.channels, sound.rate};
        } else if (module == 127) {
            row.kind = QStringLiteral("empty");
        } else {
            row.module = Pattern(module % 50 + 20, module);
            row.kind = QStringLiteral("other data");
        }
        expected.push_back(row);
    }
    std::vector<QByteArray> modules;
    for (const Expected &row : expected)
        modules.push_back(row.module);
    // The container is built from the modules in the order of expected, so row k of any window on
    // it matches expected[k].
    WriteFile(path(name), MakeContainer(modules));
    return path(name);
}

QMenu *ContentsWindowTest::openMenu(QWidget *widget, const QString &how)
{
    // The centre is used both for the mouse event's position and, mapped to the screen, for its
    // global position.
    const QPoint centre = widget->rect().center();
    if (how == QLatin1String("mouse")) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
        QApplication::sendEvent(widget, &event);
    } else if (how == QLatin1String("Menu key")) {
        QTest::keyClick(widget, Qt::Key_Menu);
    } else {
        QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
    }
    // Null when nothing opened; every caller checks with QVERIFY before using the menu.
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

ContentsWindow *ContentsWindowTest::openContents(const QString &file)
{
    auto *source = form->findChild<QLineEdit *>(QStringLiteral("txtDatachk"));
    source->setText(file);
    QTest::keyClick(source, Qt::Key_I, Qt::ControlModifier);
    return form->contentsWindow();
}

bool ContentsWindowTest::waitForDetails(ContentsWindow *window)
{
    // allAnalysed is checked from the event loop, so rows finished on worker threads can be
    // delivered while waiting.
    return QTest::qWaitFor([window] { return window->model()->allAnalysed(); }, 20000);
}

// Each slot's label and box have the slot's actions, from the mouse and the
// keyboard; the box keeps its edit actions. What a slot can play decides
// which are enabled.
void ContentsWindowTest::slotMenus_data()
{
    // widget is the slot's label or box, how is the way the menu opens, chosen is whether the
    // slot's box names a file, and source is whether the source box does.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("source");
    QTest::newRow("nothing chosen, no source: label") << "lblSound"
                                                      << "mouse" << false << false;
    QTest::newRow("nothing chosen, no source: box") << "txtSound"
                                                    << "mouse" << false << false;
    QTest::newRow("a chosen sound: box, Menu key") << "txtSound"
                                                   << "Menu key" << true << false;
    QTest::newRow("a source: box, Shift+F10") << "txtSound"
                                              << "Shift+F10" << false << true;
    QTest::newRow("both: label") << "lblSound"
                                 << "mouse" << true << true;
}

void ContentsWindowTest::slotMenus()
{
    QFETCH(QString, widget);
    QFETCH(QString, how);
    QFETCH(bool, chosen);
    QFETCH(bool, source);
    // The first, a middle and the last of the slots, so a wrong index anywhere in the row would
    // show.
    for (const int slot : {0, 8, 14}) {
        auto *box = form->findChild<QLineEdit *>(indexed("txtSound", slot));
        // The files named need not exist: which actions are enabled is expected to follow the
        // boxes' text alone.
        box->setText(chosen ? path(QStringLiteral("chosen.ogg")) : QString());
        form->findChild<QLineEdit *>(QStringLiteral("txtDatachk"))
            ->setText(source ? path(QStringLiteral("data.chk")) : QString());
        QMenu *menu = openMenu(form->findChild<QWidget *>(indexed(qPrintable(widget), slot)), how);
        QVERIFY(menu);
        QAction *playChosen = findAction(menu, QStringLiteral("Play chosen sound"));
        QAction *playDevice = findAction(menu, QStringLiteral("Play the device's sound"));
        QAction *exportDevice = findAction(menu, QStringLiteral("Export the device's sound..."));
        QVERIFY(playChosen && playDevice && exportDevice);
        QCOMPARE(playChosen->isEnabled(), chosen);
        QCOMPARE(playDevice->isEnabled(), source);
        QCOMPARE(exportDevice->isEnabled(), source);
        const bool hasEditActions = hasCopy(menu);
        // Only the line edit carries the edit actions; the label's menu has the slot's actions
        // alone.
        QCOMPARE(hasEditActions, widget == QLatin1String("txtSound"));
        // The sound's own items come first, a box's edit items after them.
        QCOMPARE(menu->actions().first(), playChosen);
        // Closing the menu and processing events lets the next openMenu find a new popup instead
        // of this one.
        menu->close();
        QCoreApplication::processEvents();
    }
}

void ContentsWindowTest::sourceMenu_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("source");
    QTest::newRow("no source, mouse") << "mouse" << false;
    QTest::newRow("a source, Menu key") << "Menu key" << true;
    QTest::newRow("a source, Shift+F10") << "Shift+F10" << true;
}

void ContentsWindowTest::sourceMenu()
{
    QFETCH(QString, how);
    QFETCH(bool, source);
    auto *box = form->findChild<QLineEdit *>(QStringLiteral("txtDatachk"));
    // A real data file is written so that triggering Show contents can open it and show its 140
    // rows.
    box->setText(source ? writeDataFile() : QString());
    QMenu *menu = openMenu(box, how);
    QVERIFY(menu);
    QAction *contents = findAction(menu, QStringLiteral("Show contents..."));
    QVERIFY(contents);
    QCOMPARE(contents->isEnabled(), source);
    QVERIFY(hasCopy(menu));
    if (source) {
        contents->trigger();
        QVERIFY(form->contentsWindow());
        QCOMPARE(form->contentsWindow()->model()->rowCount(), 140);
    }
    menu->close();
}

// Play and Export of the device's sound refuse in a box, and change nothing,
// when the slot's module is not there to take.
void ContentsWindowTest::deviceSoundRefused_data()
{
    // count is how many modules the data file has, go sets chkTTG, slot picks the slot whose menu
    // is used, and text is the one error expected.
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("go");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    // With chkTTG clear, slots start at module 125, so slot 3 would be module 128, past the 102
    // modules there.
    QTest::newRow("no module for the slot on a Mobile with 102 modules")
        << 102 << false << 3
        << "data.chk has 102 modules: on a TomTom Mobile it has no module for Beep 4.";
    // With chkTTG checked, slot 0 is module 110, which here is only a 16-byte pattern.
    QTest::newRow("the slot's module is other data")
        << 140 << true << 0
        << "Module 110 of data.chk, where the device keeps Beep 1, is not a wrapped sound (other "
           "data).";
    // Slot 1 is module 111, the one the test body replaces with a wrapped sound that does not
    // match its length.
    QTest::newRow("the slot's module is damaged")
        << 140 << true << 1
        << "Module 111 of data.chk, where the device keeps Beep 2, is not a wrapped sound "
           "(damaged: its sound's header does not agree with its length of 40 bytes).";
}

void ContentsWindowTest::deviceSoundRefused()
{
    QFETCH(int, count);
    QFETCH(bool, go);
    QFETCH(int, slot);
    QFETCH(QString, text);
    std::vector<QByteArray> modules;
    for (int module = 1; module <= count; ++module)
        modules.push_back(Pattern(16, module));
    // Module 111: a wrapped header that claims more than the module holds.
    if (count > 110)
        modules[110] = MakeWrappedSound(QByteArray(20, 'x')) + QByteArray(4, '\0');
    WriteFile(path(QStringLiteral("data.chk")), MakeContainer(modules));
    form->findChild<QLineEdit *>(QStringLiteral("txtDatachk"))
        ->setText(path(QStringLiteral("data.chk")));
    form->findChild<QCheckBox *>(QStringLiteral("chkTTG"))->setChecked(go);

    // Both device actions must give the same refusal and change nothing.
    for (const QString &action : {QStringLiteral("Play the device's sound"),
                                  QStringLiteral("Export the device's sound...")}) {
        messages.clear();
        // The dialog would answer with a real path, so if an action reached the dialog it would
        // write out.ogg; the checks below that no dialog started and no file exists show the
        // refusal came first.
        dialogAnswer = path(QStringLiteral("out.ogg"));
        QMenu *menu = openMenu(form->findChild<QWidget *>(indexed("lblSound", slot)),
                               QStringLiteral("mouse"));
        QVERIFY(menu);
        findAction(menu, action)->trigger();
        menu->close();
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].form, Box::Error);
        QCOMPARE(messages[0].text, text);
        QVERIFY(!form->player()->isPlaying());
        QVERIFY(dialogStarts.isEmpty());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("out.ogg"))));
    }
}

// The device's sound is saved as exactly its bytes, under the slot's name in
// the source's folder unless the user says otherwise.
void ContentsWindowTest::exportDeviceSound()
{
    const QString source = writeDataFile();
    form->findChild<QLineEdit *>(QStringLiteral("txtDatachk"))->setText(source);
    // Slots 0, 4 and 14 are modules 110, 114 and 124, so their sounds are expected[109 + slot].
    for (const int slot : {0, 4, 14}) {
        const QString slotName = QString::fromLatin1(SoundSlotNames[static_cast<size_t>(slot)]);
        dialogStarts.clear();
        dialogAnswer = path(QStringLiteral("exported %1.ogg").arg(slot));
        QMenu *menu = openMenu(form->findChild<QWidget *>(indexed("txtSound", slot)),
                               QStringLiteral("mouse"));
        QVERIFY(menu);
        findAction(menu, QStringLiteral("Export the device's sound..."))->trigger();
        menu->close();
        // The dialog is expected to start in the source's folder, which is the test folder, under
        // the slot's name with .ogg.
        QCOMPARE(dialogStarts, QStringList{path(slotName + QStringLiteral(".ogg"))});
        // What is written is the sound inside the wrapper, not the module as stored.
        QCOMPARE(ReadFile(dialogAnswer), expected[static_cast<size_t>(109 + slot)].sound);
    }
    QVERIFY(messages.isEmpty());
    // A cancelled dialog writes nothing; the source itself is never replaced.
    const QByteArray before = ReadFile(source);
    // An empty answer is a cancel and writes nothing; answering with the source itself is refused
    // with a box.
    for (const QString &answer : {QString(), source}) {
        dialogAnswer = answer;
        QMenu *menu
            = openMenu(form->findChild<QWidget *>(indexed("txtSound", 2)), QStringLiteral("mouse"));
        findAction(menu, QStringLiteral("Export the device's sound..."))->trigger();
        menu->close();
    }
    QCOMPARE(ReadFile(source), before);
    // Only the source answer raises a box; the cancel raises none.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::Error);
}

void ContentsWindowTest::playFromTheMenus()
{
    if (!haveSoundOutput())
        QSKIP("no sound output: run under sound_server.sh");
    const QString source = writeDataFile();
    form->findChild<QLineEdit *>(QStringLiteral("txtDatachk"))->setText(source);
    const QString chosen = path(QStringLiteral("chosen.ogg"));
    // The chosen file holds the 0.3 s sound, so each play ends well within the 5-second wait.
    WriteFile(chosen, sounds[2].bytes);
    form->findChild<QLineEdit *>(indexed("txtSound", 5))->setText(chosen);

    // One spy serves both plays; each wait returns on the next finished signal.
    QSignalSpy finished(form->player(), &SoundPlayer::finished);
    for (const QString &action :
         {QStringLiteral("Play chosen sound"), QStringLiteral("Play the device's sound")}) {
        QMenu *menu
            = openMenu(form->findChild<QWidget *>(indexed("lblSound", 5)), QStringLiteral("mouse"));
        findAction(menu, action)->trigger();
        menu->close();
        QVERIFY(form->player()->isPlaying());
        QVERIFY(finished.wait(5000));
        QVERIFY(!form->player()->isPlaying());
    }
    QVERIFY(messages.isEmpty());
    // A chosen file that is not a sound is refused with the decoder's reason.
    WriteFile(chosen, "not a sound at all");
    QMenu *menu
        = openMenu(form->findChild<QWidget *>(indexed("lblSound", 5)), QStringLiteral("mouse"));
    findAction(menu, QStringLiteral("Play chosen sound"))->trigger();
    menu->close();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Bell 1"));
    QCOMPARE(messages[0].text,
             QStringLiteral("chosen.ogg cannot be played: ") + audio::DecodeSound(chosen).error);
    QVERIFY(!form->player()->isPlaying());
}

// Run with PULSE_SERVER naming a socket where no server listens.
void ContentsWindowTest::playWithoutOutput()
{
    // Runs only where no output exists, the opposite of the tests that need one.
    if (haveSoundOutput())
        QSKIP("a sound output is there");
    const QString source = writeDataFile();
    form->findChild<QLineEdit *>(QStringLiteral("txtDatachk"))->setText(source);
    QMenu *menu
        = openMenu(form->findChild<QWidget *>(indexed("lblSound", 0)), QStringLiteral("mouse"));
    findAction(menu, QStringLiteral("Play the device's sound"))->trigger();
    menu->close();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text,
             QStringLiteral("The device's sound cannot be played: No sound output is available."));

    ContentsWindow *window = openContents(source);
    QVERIFY(window);
    // Row 109 is module 110, the first slot's wrapped sound.
    window->table()->setCurrentIndex(window->model()->index(109, 0));
    QTest::keyClick(window->table(), Qt::Key_Space);
    // One message from the main window's slot menu, one from the table.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[1].text,
             QStringLiteral("Module 110 cannot be played: No sound output is available."));
    QVERIFY(!window->player()->isPlaying());
}

void ContentsWindowTest::rowsOfADataFile_data()
{
    // go sets chkTTG, which decides which modules carry the slots' names.
    QTest::addColumn<bool>("go");
    QTest::newRow("TomTom GO: slots on modules 110 to 124") << true;
    QTest::newRow("TomTom Mobile: slots on modules 125 to 139") << false;
}

// Every module's place, kind and name, and each sound's duration, format and
// waveform, against the container built here.
void ContentsWindowTest::rowsOfADataFile()
{
    QFETCH(bool, go);
    form->findChild<QCheckBox *>(QStringLiteral("chkTTG"))->setChecked(go);
    ContentsWindow *window = openContents(writeDataFile());
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(waitForDetails(window));
    const ContentsModel *model = window->model();
    QCOMPARE(model->rowCount(), 140);
    QCOMPARE(model->headerData(ContentsModel::Name, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Slot"));
    // The header is 142 longs, the count and 141 offsets, so module 1 starts at 4 * 142 = 568.
    qint64 offset = 4 * (140 + 2);
    for (int row = 0; row < 140; ++row) {
        const Expected &want = expected[static_cast<size_t>(row)];
        // With chkTTG checked, row 109 is slot 0; with it clear, row 124 is; rows outside the 15
        // slots have no name.
        const int slot = row + 1 - (go ? 110 : 125);
        const QString name = slot >= 0 && slot < SoundSlotCount
            ? QString::fromLatin1(SoundSlotNames[static_cast<size_t>(slot)])
            : QString();
        QCOMPARE(cell(model, row, ContentsModel::Number), QString::number(row + 1));
        QCOMPARE(cell(model, row, ContentsModel::Offset), QString::number(offset));
        // The empty module 127 shows a length of 0.
        QCOMPARE(cell(model, row, ContentsModel::Length), QString::number(want.module.size()));
        QCOMPARE(cell(model, row, ContentsModel::Kind), want.kind);
        // A column narrower than its text still says the whole of it.
        QCOMPARE(model->index(row, ContentsModel::Kind).data(Qt::ToolTipRole).toString(),
                 want.kind);
        QCOMPARE(cell(model, row, ContentsModel::Name), name);
        offset += want.module.size();
        const ModuleDetails *details = model->details(row);
        QVERIFY(details);
        // Rows without a sound still have details, but no duration and an empty waveform.
        if (want.sound.isEmpty()) {
            QVERIFY(cell(model, row, ContentsModel::Duration).isEmpty());
            QVERIFY(details->waveform.isEmpty());
            continue;
        }
        // A tolerance of 1 ms, as decoders round the duration of a Vorbis stream.
        QVERIFY2(std::fabs(details->seconds - want.seconds) < 0.001,
                 qPrintable(QString::number(row)));
        QCOMPARE(cell(model, row, ContentsModel::Duration),
                 QStringLiteral("%1 s").arg(want.seconds, 0, 'f', 2));
        QCOMPARE(cell(model, row, ContentsModel::Channels), QString::number(want.channels));
        QCOMPARE(cell(model, row, ContentsModel::Rate), QStringLiteral("%1 Hz").arg(want.rate));
        // A 440 Hz tone at half scale fills the waveform to about half its height.
        QCOMPARE(details->waveform.high.size(), size_t(Waveform::Columns));
        const float peak
            = *std::max_element(details->waveform.high.begin(), details->waveform.high.end());
        QVERIFY(peak > 0.4f && peak < 0.6f);
    }
    // The waveforms paint.
    window->table()->scrollTo(model->index(115, ContentsModel::Wave));
    QVERIFY(!window->grab().isNull());
}

void ContentsWindowTest::rowsOfAVoice()
{
    // Two modules of other data come before the samples, so sample k is row k + 2 and there are 61
    // rows.
    std::vector<QByteArray> modules = {Pattern(40, 1), Pattern(12, 2)};
    for (int sample = 0; sample < VoiceSampleCount; ++sample)
        modules.push_back(sounds[static_cast<size_t>(sample % 3)].bytes);
    WriteFile(path(QStringLiteral("voice.chk")), MakeContainer(modules));
    ContentsWindow *window = openContents(path(QStringLiteral("voice.chk")));
    QVERIFY(window);
    QVERIFY(waitForDetails(window));
    const ContentsModel *model = window->model();
    QCOMPARE(model->rowCount(), 61);
    QCOMPARE(model->headerData(ContentsModel::Name, Qt::Horizontal, Qt::DisplayRole).toString(),
             QStringLiteral("Sample"));
    // The first module, before the samples, has no name.
    QCOMPARE(cell(model, 0, ContentsModel::Name), QString());
    QCOMPARE(cell(model, 1, ContentsModel::Kind), QStringLiteral("other data"));
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        QCOMPARE(cell(model, sample + 2, ContentsModel::Name),
                 QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]));
        QCOMPARE(cell(model, sample + 2, ContentsModel::Kind), QStringLiteral("Ogg sound"));
        QCOMPARE(cell(model, sample + 2, ContentsModel::Rate),
                 QStringLiteral("%1 Hz").arg(sounds[static_cast<size_t>(sample % 3)].rate));
    }
}

// The table is there, with every module's place, before any module has been
// read; the modules are read on other threads, and their rows fill in as
// they finish.
void ContentsWindowTest::tableComesBeforeTheDetails()
{
    // The semaphore starts empty, so every analysis blocks in the hook until the test releases it.
    QSemaphore go;
    std::mutex mutex;
    std::set<QThread *> threads;
    // The hook runs on the thread that analyses the row; each such thread is recorded under the
    // mutex.
    ContentsModel::setAnalysisHook([&](int) {
        go.acquire();
        std::lock_guard lock(mutex);
        threads.insert(QThread::currentThread());
    });
    RecordingUi ui;
    // Opened without the main window, with chkTTG's choice given as DeviceType::Go and the job's
    // messages going to a RecordingUi.
    ContentsWindow *window = ContentsWindow::open(writeDataFile(), DeviceType::Go, ui);
    QVERIFY(window);
    const ContentsModel *model = window->model();
    QCOMPARE(model->rowCount(), 140);
    // Row 111 starts after the 568-byte header and the 111 modules before it, so its offset is
    // known before any module is read.
    QCOMPARE(cell(model, 111, ContentsModel::Offset),
             QString::number(4 * 142
                             + std::accumulate(expected.begin(), expected.begin() + 111, qint64{0},
                                               [](qint64 sum, const Expected &row) {
                                                   return sum + row.module.size();
                                               })));
    // Row 111 is module 112, slot 2, already named before its sound is read.
    QCOMPARE(cell(model, 111, ContentsModel::Name), QStringLiteral("Beep 3"));
    QCOMPARE(cell(model, 111, ContentsModel::Kind), QString());
    QCOMPARE(cell(model, 111, ContentsModel::Duration), QString());

    QSignalSpy analysed(model, &ContentsModel::rowAnalysed);
    // One permit lets exactly one analysis through, so exactly one rowAnalysed is expected.
    go.release(1);
    QVERIFY(analysed.wait(10000));
    QCOMPARE(analysed.count(), 1);
    // The slots' sounds come first.
    const int first = analysed.at(0).at(0).toInt();
    // Rows 109 to 123 are the slot rows; the first row analysed must be one of them.
    QVERIFY(first >= 109 && first < 124);
    QVERIFY(!cell(model, first, ContentsModel::Duration).isEmpty());
    // Far more permits than rows, so no analysis waits again.
    go.release(1000);
    QVERIFY(waitForDetails(window));
    std::lock_guard lock(mutex);
    QVERIFY(!threads.empty());
    // No analysis may run on the test's own GUI thread.
    QVERIFY(!threads.count(QThread::currentThread()));
    // Deleted here as it was opened without the main window, which cleanup resets.
    delete window;
}

void ContentsWindowTest::damagedModule_data()
{
    QTest::addColumn<QByteArray>("module");
    QTest::addColumn<QString>("kind");
    const QByteArray wrapped = MakeWrappedSound(Pattern(30, 3));
    QTest::newRow("a wrapped header longer than its module")
        << wrapped.left(wrapped.size() - 4)
        << "damaged: its sound's header does not agree with its length of 44 bytes";
    QTest::newRow("a wrapped sound that does not decode")
        << MakeWrappedSound("OggS" + Pattern(30, 3)) << "damaged: ";
    QTest::newRow("an Ogg module that does not decode") << "OggS" + Pattern(30, 3) << "damaged: ";
    QTest::newRow("an Ogg sound cut short")
        << sounds[1].bytes.left(sounds[1].bytes.size() / 2) << "damaged: ";
}

// A damaged module says so in its row, and the others are read as ever.
void ContentsWindowTest::damagedModule()
{
    QFETCH(QByteArray, module);
    QFETCH(QString, kind);
    // A good Ogg sound and a good wrapped sound on either side of the damaged one show that the
    // damage stays in its own row.
    WriteFile(path(QStringLiteral("damaged.chk")),
              MakeContainer({sounds[0].bytes, module, MakeWrappedSound(sounds[2].bytes)}));
    ContentsWindow *window = openContents(path(QStringLiteral("damaged.chk")));
    QVERIFY(window);
    QVERIFY(waitForDetails(window));
    const ContentsModel *model = window->model();
    QVERIFY2(cell(model, 1, ContentsModel::Kind).startsWith(kind),
             qPrintable(cell(model, 1, ContentsModel::Kind)));
    // A reason is expected after "damaged: ", not the prefix alone.
    QVERIFY(cell(model, 1, ContentsModel::Kind).size() > 10);
    QVERIFY(cell(model, 1, ContentsModel::Duration).isEmpty());
    QCOMPARE(cell(model, 0, ContentsModel::Kind), QStringLiteral("Ogg sound"));
    QCOMPARE(cell(model, 2, ContentsModel::Kind),
             QStringLiteral("wrapped sound of %1 bytes").arg(sounds[2].bytes.size()));
    // Playing it says why it cannot be played.
    window->table()->setCurrentIndex(model->index(1, 0));
    QTest::keyClick(window->table(), Qt::Key_Space);
    // Space on the damaged row gives exactly one box and plays nothing.
    QCOMPARE(messages.size(), 1);
    QVERIFY(!window->player()->isPlaying());
}

// A container whose header fails its checks is refused as the jobs refuse
// it, and no window opens.
void ContentsWindowTest::damagedContainer()
{
    const QString file = path(QStringLiteral("bad.chk"));
    // A count of 2 with offsets 16, 12 and 40: the second offset is below the first, so the header
    // cannot be valid.
    WriteFile(file, MakeRawContainer(2, {16, 12, 40}, Pattern(40, 1)));
    QVERIFY(!openContents(file));
    RecordingUi jobUi;
    ChkContainer container;
    // The same file opened as a job must fail, and the window's box must carry the job's own title
    // and text.
    const Outcome job = OpenContainer(file, jobUi, container);
    QVERIFY(job.isError());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::Error);
    QCOMPARE(messages[0].title, job.title());
    QCOMPARE(messages[0].text, job.text());
    // Only the first 20 characters are compared, the part of the damage message that does not
    // depend on the reason.
    QVERIFY(messages[0].text.startsWith(DamagedMessage(file, QString()).left(20)));
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ContentsWindow *>(window));
}

// A data file whose slots wrap sounds made to hurt (a FLAC file of a second
// that declares 45 minutes of 8 channels, a WAV file that declares 4 GiB, one
// cut in half), opened in the Contents window in a process of its own: every
// row completes or says why, in bounded time, and the window takes at most
// 256 MiB more than it does on the same file with the device's own sounds.
void ContentsWindowTest::craftedSounds()
{
    // The ordinary file is written first: its modules are the base of the crafted one, and its run
    // gives the memory to compare against.
    const QString ordinary = writeDataFile(QStringLiteral("ordinary.chk"));
    std::vector<QByteArray> modules;
    for (const Expected &row : expected)
        modules.push_back(row.module);
    const struct {
        int module;
        QString sound;
        QString kind; // what the row's Kind begins with
        QStringList said; // and then one of these
    } crafted[] = {
        // Refused by the length it declares, or found damaged after its second.
        {110,
         FlacBomb(dir->path()),
         QStringLiteral("damaged: "),
         {QStringLiteral("the sound is too long"),
          QStringLiteral("the sound is damaged after 1.0 s")}},
        {111,
         WavDeclaringGigabytes(dir->path()),
         QStringLiteral("damaged: "),
         {QStringLiteral("the sound is too long"),
          QStringLiteral("the sound is damaged after 1.0 s")}},
        {112,
         WavCutInHalf(dir->path()),
         QStringLiteral("damaged: "),
         {QStringLiteral("the sound is damaged after")}},
    };
    for (const auto &row : crafted) {
        const QByteArray bytes = ReadFile(row.sound);
        QVERIFY2(bytes.size() < 0x3fff0, "a wrapper says its length in 16 bits of words");
        // Module numbers count from 1, so module 110 is index 109.
        modules[static_cast<size_t>(row.module - 1)] = MakeWrappedSound(bytes);
    }
    const QString hostile = path(QStringLiteral("crafted.chk"));
    WriteFile(hostile, MakeContainer(modules));

    // Runs this test program again with only openInAProcessOfItsOwn, in the test folder, with the
    // two environment variables naming the container and the rows file; the result is the run's
    // measurements and the rows file split into lines.
    const auto open = [this](const QString &file) {
        const QString rows = path(QStringLiteral("rows.txt"));
        // The rows file is removed first, so a run that fails to write it cannot be read as the
        // previous run's rows.
        QFile::remove(rows);
        const MeasuredRun run = RunMeasured(
            QCoreApplication::applicationFilePath(), {QStringLiteral("openInAProcessOfItsOwn")},
            dir->path(),
            {-1,
             {{"TOLLMERE_CONTENTS_OF", file.toUtf8()}, {"TOLLMERE_CONTENTS_ROWS", rows.toUtf8()}}});
        return std::pair(run, QString::fromUtf8(ReadFile(rows)).split(QLatin1Char('\n')));
    };
    // The run on the ordinary file gives the peak memory the crafted run is measured against.
    const auto [idle, ordinaryRows] = open(ordinary);
    QVERIFY2(idle.exitCode == 0, qPrintable(idle.out + idle.err));
    const auto [run, rows] = open(hostile);
    // Signal 0 means the child was not killed, for example for running out of memory.
    QCOMPARE(run.signal, 0);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    QVERIFY2(run.ms < 30000, qPrintable(QString::number(run.ms)));
    qInfo("%lld ms; peak %lld KiB against %lld KiB with the device's own sounds", run.ms,
          run.peakKib, idle.peakKib);
    // 256 * 1024 KiB is the 256 MiB allowed above the ordinary run.
    QVERIFY2(run.peakKib - idle.peakKib < 256 * 1024,
             qPrintable(QStringLiteral("%1 KiB against %2 KiB with the device's own sounds")
                            .arg(run.peakKib)
                            .arg(idle.peakKib)));

    // Same line count: the crafted file has as many rows as the ordinary one.
    QCOMPARE(rows.size(), ordinaryRows.size());
    for (const auto &row : crafted) {
        // QStringList::value gives an empty string for a missing line, so a short file fails the
        // check instead of crashing.
        const QString kind = rows.value(row.module - 1);
        QVERIFY2(kind.startsWith(row.kind)
                     && std::any_of(row.said.begin(), row.said.end(),
                                    [&kind](const QString &text) { return kind.contains(text); }),
                 qPrintable(kind));
    }
    // The other rows are as ever.
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (i < 109 || i > 111)
            QCOMPARE(rows[i], ordinaryRows[i]);
}

// Run by craftedSounds in a process of its own: opens the Contents window on
// the file TOLLMERE_CONTENTS_OF names and, once every row is read, writes
// each row's kind and duration, a line a row, to TOLLMERE_CONTENTS_ROWS.
void ContentsWindowTest::openInAProcessOfItsOwn()
{
    const QString file = qEnvironmentVariable("TOLLMERE_CONTENTS_OF");
    // Skips when run on its own, without the environment craftedSounds sets.
    if (file.isEmpty())
        QSKIP("run by craftedSounds");
    ContentsWindow *window = openContents(file);
    QVERIFY(window);
    QVERIFY(waitForDetails(window));
    QStringList lines;
    const ContentsModel *model = window->model();
    // One line per row: the Kind text, a tab, then the Duration text.
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(cell(model, row, ContentsModel::Kind) + QLatin1Char('\t')
                     + cell(model, row, ContentsModel::Duration));
    WriteFile(qEnvironmentVariable("TOLLMERE_CONTENTS_ROWS"),
              lines.join(QLatin1Char('\n')).toUtf8());
}

void ContentsWindowTest::exportSounds_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("names");
    QStringList all;
    // Every slot's sound plus the unnamed Ogg module 126; the empty module and the other data are
    // not sounds and give no file.
    for (const char *name : SoundSlotNames)
        all.append(QString::fromLatin1(name) + QStringLiteral(".ogg"));
    all.append(QStringLiteral("module 126.ogg"));
    QTest::newRow("none selected: every sound") << QList<int>{} << all;
    // Row 110 is module 111, slot 1, and row 123 is module 124, slot 14; row 0 is other data and
    // is skipped.
    QTest::newRow("two slots and other data")
        << QList<int>{110, 0, 123} << QStringList{"Beep 2.ogg", "Polite 3.ogg"};
    QTest::newRow("an Ogg module without a name")
        << QList<int>{125} << QStringList{"module 126.ogg"};
}

// Each sound is written as exactly its bytes, under its slot's name.
void ContentsWindowTest::exportSounds()
{
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, names);
    ContentsWindow *window = openContents(writeDataFile());
    QVERIFY(window);
    const QString folder = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    // The export asks for a folder through the same hook, which answers with this folder.
    dialogAnswer = folder;
    for (const int row : selected)
        window->table()->selectionModel()->select(window->model()->index(row, 0),
                                                  QItemSelectionModel::Select
                                                      | QItemSelectionModel::Rows);
    window->findChild<QPushButton *>(QStringLiteral("cmdExport"))->click();
    QVERIFY(messages.isEmpty());
    // Hidden files are listed too, so any stray file left behind would make the list differ.
    QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QStringList want = names;
    want.sort();
    QCOMPARE(written, want);
    for (const QString &name : names) {
        // The unnamed file maps to row 125; a slot name at index i maps to row 109 + i.
        const int row = name.startsWith(QLatin1String("module")) ? 125
                                                                 : 109
                + static_cast<int>(std::find_if(SoundSlotNames.begin(), SoundSlotNames.end(),
                                                [&](const char *slot) {
                                                    return name
                                                        == QString::fromLatin1(slot) + ".ogg";
                                                })
                                   - SoundSlotNames.begin());
        QCOMPARE(ReadFile(QDir(folder).filePath(name)), expected[static_cast<size_t>(row)].sound);
    }
    // One sound is "1 sound", more are "sounds".
    const QString count = names.size() == 1 ? QStringLiteral("1 sound")
                                            : QStringLiteral("%1 sounds").arg(names.size());
    QCOMPARE(window->statusText(),
             QStringLiteral("Exported %1 to %2").arg(count, QDir::toNativeSeparators(folder)));
}

void ContentsWindowTest::exportAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("sameContents");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("secondBlocked"); // a folder stands where the second file goes
    QTest::newRow("other contents, Cancel: nothing written") << false << Answer::Cancel << false;
    QTest::newRow("other contents, OK: replaced") << false << Answer::Ok << false;
    QTest::newRow("the same contents: not asked") << true << Answer::Cancel << false;
    QTest::newRow("OK, then the second cannot be written: the first is as it was")
        << false << Answer::Ok << true;
}

void ContentsWindowTest::exportAsksBeforeReplacing()
{
    QFETCH(bool, sameContents);
    QFETCH(Answer, answer);
    QFETCH(bool, secondBlocked);
    ContentsWindow *window = openContents(writeDataFile());
    const QString folder = path(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    // Row 110 holds slot 1's sound; a file of the same contents should not need asking about.
    const QByteArray earlier = sameContents ? expected[110].sound : QByteArray("earlier");
    WriteFile(QDir(folder).filePath(QStringLiteral("Beep 2.ogg")), earlier);
    // A folder with the second file's name makes that file impossible to write.
    if (secondBlocked)
        QVERIFY(QDir(folder).mkdir(QStringLiteral("Beep 3.ogg")));
    dialogAnswer = folder;
    answerMessage = [answer](const Message &) { return answer; };
    // Rows 110 and 111 export as the slot-1 and slot-2 files, the first of which already exists in
    // the folder.
    for (const int row : {110, 111})
        window->table()->selectionModel()->select(window->model()->index(row, 0),
                                                  QItemSelectionModel::Select
                                                      | QItemSelectionModel::Rows);
    // Called directly rather than through the button, with the rows selected above.
    window->exportSounds();
    if (sameContents) {
        QVERIFY(messages.isEmpty());
    } else {
        QCOMPARE(messages.size(), secondBlocked ? 2 : 1);
        QCOMPARE(messages[0].title, QStringLiteral("Replace files"));
        // Cancel is the default: Enter keeps the user's own files.
        QCOMPARE(messages[0].form, Box::OkCancelDefaultCancel);
        QVERIFY(messages[0].text.contains(QLatin1String("Beep 2.ogg")));
        if (secondBlocked) {
            QCOMPARE(messages[1].form, Box::Error);
            QVERIFY2(messages[1].text.contains(QLatin1String("Beep 3.ogg")),
                     qPrintable(messages[1].text));
        }
    }
    // Nothing is kept unless both files are written: with the second blocked, the first file is
    // expected unchanged even after OK.
    const bool written = !secondBlocked && (sameContents || answer == Answer::Ok);
    QCOMPARE(ReadFile(QDir(folder).filePath(QStringLiteral("Beep 2.ogg"))),
             written ? expected[110].sound : earlier);
    QCOMPARE(QFileInfo(QDir(folder).filePath(QStringLiteral("Beep 3.ogg"))).isFile(), written);
    // Only files are counted, so the blocking folder does not count as a written file.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), written ? 2 : 1);
}

void ContentsWindowTest::playFromTheTable()
{
    ContentsWindow *window = openContents(writeDataFile());
    QVERIFY(window);
    QTableView *table = window->table();
    // Other data cannot be played.
    table->setCurrentIndex(window->model()->index(4, 0));
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QStringLiteral("Module 5 is not a sound: other data."));
    if (!haveSoundOutput())
        QSKIP("no sound output: run under sound_server.sh");
    QSignalSpy finished(window->player(), &SoundPlayer::finished);
    // Row 112 is module 113, slot 3 with chkTTG checked by default.
    table->setCurrentIndex(window->model()->index(112, 0));
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(window->player()->isPlaying());
    QCOMPARE(window->statusText(), QStringLiteral("Playing module 113, Beep 4"));
    QVERIFY(finished.wait(5000));
    // Row 125 is module 126, the unnamed Ogg module; scrolling gives it a visible rect to click
    // on.
    table->scrollTo(window->model()->index(125, 1));
    // A double-click follows a click, as the mouse sends them.
    const QPoint at = table->visualRect(window->model()->index(125, 1)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    // A single click only selects; it must not start playing.
    QVERIFY(!window->player()->isPlaying());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(window->player()->isPlaying());
    // Still only the refusal from the start; playing raised no box.
    QCOMPARE(messages.size(), 1);
}

void ContentsWindowTest::dropAnotherContainer()
{
    ContentsWindow *window = openContents(writeDataFile());
    QVERIFY(window);
    // A two-module container, so its rows are easy to tell from the 140 of the data file.
    WriteFile(path(QStringLiteral("small.chk")), MakeContainer({sounds[0].bytes, Pattern(9, 1)}));
    QSignalSpy loaded(window, &ContentsWindow::containerLoaded);
    // The first drop is a real container and the second a file that does not exist.
    for (const QString &file :
         {path(QStringLiteral("small.chk")), path(QStringLiteral("missing.chk"))}) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        // Drag enter is accepted even for the missing file; the failure shows only when it is
        // dropped.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
    }
    // The second file cannot be opened: a box, and the first stays shown.
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(window->model()->rowCount(), 2);
    QVERIFY(waitForDetails(window));
    QCOMPARE(cell(window->model(), 0, ContentsModel::Kind), QStringLiteral("Ogg sound"));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::Error);
}

void ContentsWindowTest::escapeCloses()
{
    // A QPointer becomes null when the window is deleted, which is what Escape is expected to do
    // here.
    QPointer<ContentsWindow> window = openContents(writeDataFile());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    QCOMPARE(window->table()->accessibleName(), QStringLiteral("Modules"));
    // Each button's name holds the text it shows, as speech control says it.
    for (auto *button : window->findChildren<QPushButton *>()) {
        // Accessible names are compared against the shown text with its mnemonic ampersands
        // removed.
        const QString name = QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        const QString shown = button->text().remove(QLatin1Char('&'));
        QVERIFY2(!shown.isEmpty() && name.contains(shown), qPrintable(name + " / " + shown));
    }
    QTest::keyClick(window->table(), Qt::Key_Escape);
    QTRY_VERIFY(!window);
}

QString ContentsWindowTest::writeVoice(std::vector<QByteArray> *samples)
{
    // Sample k is sounds[k % 3], so the samples cycle through the three sounds.
    std::vector<QByteArray> modules;
    for (int sample = 0; sample < VoiceSampleCount; ++sample)
        modules.push_back(sounds[static_cast<size_t>(sample % 3)].bytes);
    // The samples are handed back before the leading module is added, so index k is sample k.
    if (samples)
        *samples = modules;
    // One leading module of other data, so sample k is module k + 2 and row k + 1.
    modules.insert(modules.begin(), Pattern(40, 1));
    WriteFile(path(QStringLiteral("voice.chk")), MakeContainer(modules));
    return path(QStringLiteral("voice.chk"));
}

void ContentsWindowTest::choose(ContentsWindow *window, int row)
{
    // Column 0 is enough: the current row is what the window's buttons act on.
    window->table()->setCurrentIndex(window->model()->index(row, 0));
}

void ContentsWindowTest::dropOn(ContentsWindow *window, int row, const QString &file)
{
    QTableView *table = window->table();
    // Scrolling first gives the row a visual rect inside the viewport.
    table->scrollTo(window->model()->index(row, ContentsModel::Name));
    // The drop goes to the window itself, so the cell's centre is mapped from viewport to window
    // coordinates.
    const QPoint at = table->viewport()->mapTo(
        window, table->visualRect(window->model()->index(row, ContentsModel::Name)).center());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
}

void ContentsWindowTest::editVoice_data()
{
    // keepWav decides which of the two replacements is undone before saving: the Ogg one or the
    // WAV one.
    QTest::addColumn<bool>("keepWav");
    QTest::newRow("the Ogg sound kept: byte for byte") << false;
    QTest::newRow("the WAV kept: converted with consent") << true;
}

// Two samples replaced, one of them undone, saved under the name offered:
// the new voice is the one that its 59 samples make, and the voice shown is
// unchanged.
void ContentsWindowTest::editVoice()
{
    QFETCH(bool, keepWav);
    std::vector<QByteArray> samples;
    const QString source = writeVoice(&samples);
    const QByteArray before = ReadFile(source);
    const QString ogg = path(QStringLiteral("new.ogg"));
    WriteFile(ogg, sounds[2].bytes); // in place of sounds[0]
    const QString wav = path(QStringLiteral("new.wav"));
    // A 0.4-second mono WAV at 16000 Hz, a sample that must be converted before it can be saved.
    WriteSound(wav, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 16000, 1, 0.4});
    const int oggSample = 0;
    const int wavSample = 40; // "TurnLeft.ogg" and the like: one of the last half
    ContentsWindow *window = openContents(source);
    QVERIFY(window);
    QVERIFY(waitForDetails(window));
    const ContentsModel *model = window->model();
    auto *replace = window->findChild<QPushButton *>(QStringLiteral("cmdReplaceSample"));
    auto *undo = window->findChild<QPushButton *>(QStringLiteral("cmdUndoReplacement"));
    auto *save = window->findChild<QPushButton *>(QStringLiteral("cmdSaveVoice"));
    QVERIFY(replace && undo && save);
    // Save stays disabled until a sample has been replaced.
    QVERIFY(!save->isEnabled());
    choose(window, 0);
    QVERIFY(!replace->isEnabled()); // other data, not a sample

    QString chosen;
    QStringList filters;
    // Records the filter and default extension each browse asked with, and answers with whatever
    // chosen holds at the time.
    SetBrowseForFileHook([&](const QString &filter, const QString &extension) {
        filters.append(filter + QLatin1Char('/') + extension);
        return chosen;
    });
    for (const auto &[sample, file] : {std::pair{oggSample, ogg}, std::pair{wavSample, wav}}) {
        // Sample k is row k + 1, after the one leading module.
        choose(window, sample + 1);
        chosen = file;
        replace->click();
        QCOMPARE(cell(model, sample + 1, ContentsModel::Kind),
                 QStringLiteral("replaced: ") + QFileInfo(file).fileName());
    }
    QCOMPARE(filters.size(), 2);
    // The first browse offers the sound-file filter with ogg as its extension.
    QCOMPARE(filters[0], SoundFileFilter() + QStringLiteral("/ogg"));
    // The rows show the new files once they are decoded, their own sizes too.
    QTRY_COMPARE(cell(model, wavSample + 1, ContentsModel::Rate), QStringLiteral("16000 Hz"));
    // A replaced row shows the replacement file's own size, not the module's.
    QCOMPARE(cell(model, wavSample + 1, ContentsModel::Length),
             QString::number(QFileInfo(wav).size()));
    // The Ogg replacement is the 11025 Hz sound, in place of sample 0's 22050 Hz one.
    QTRY_COMPARE(cell(model, oggSample + 1, ContentsModel::Rate), QStringLiteral("11025 Hz"));
    QCOMPARE(cell(model, wavSample + 1, ContentsModel::Duration), QStringLiteral("0.40 s"));
    const QString wavTip
        = model->data(model->index(wavSample + 1, ContentsModel::Kind), Qt::ToolTipRole).toString();
    QVERIFY2(wavTip.contains(QLatin1String("needs conversion")), qPrintable(wavTip));
    QVERIFY(window->statusText().contains(QLatin1String("needs conversion")));
    // Space plays the replacement, where there is a sound output.
    if (haveSoundOutput()) {
        choose(window, oggSample + 1);
        QTest::keyClick(window->table(), Qt::Key_Space);
        QVERIFY(window->player()->isPlaying());
        QCOMPARE(window->statusText(),
                 QStringLiteral("Playing module 2, %1, replaced by new.ogg")
                     .arg(QLatin1String(VoiceSampleNames[static_cast<size_t>(oggSample)])));
        window->player()->stop();
    }

    // keepWav undoes the Ogg replacement and keeps the WAV one; otherwise the other way round.
    const int undone = keepWav ? oggSample : wavSample;
    const int kept = keepWav ? wavSample : oggSample;
    choose(window, undone + 1);
    QVERIFY(undo->isEnabled());
    undo->click();
    // Undo is disabled once the current row is no longer replaced.
    QVERIFY(!undo->isEnabled());
    QCOMPARE(cell(model, undone + 1, ContentsModel::Kind), QStringLiteral("Ogg sound"));
    QCOMPARE(cell(model, undone + 1, ContentsModel::Rate),
             QStringLiteral("%1 Hz").arg(sounds[static_cast<size_t>(undone % 3)].rate));

    dialogAnswer = path(QStringLiteral("myvoice.chk"));
    // The spy is made before the click so that the job's end cannot be missed.
    QSignalSpy finished(window, &ContentsWindow::jobFinished);
    save->click();
    // No second job, and no change to the inputs, while it runs.
    QVERIFY(window->jobRunning());
    QVERIFY(!save->isEnabled() && !replace->isEnabled() && !undo->isEnabled());
    QVERIFY(finished.wait(30000));
    QCOMPARE(dialogStarts, QStringList{path(QStringLiteral("myvoice.chk"))});
    // 59 samples compiled, one of them from a replacement.
    QCOMPARE(window->statusText(), QStringLiteral("Done - 59 compiled, 1 replaced."));
    QVERIFY(save->isEnabled());
    // The status line's tooltip names the voice written (below the whole
    // status text when that is cut short).
    const QString tip = window->findChild<QLabel *>(QStringLiteral("lblContentsStatus"))->toolTip();
    QCOMPARE(tip.split(QLatin1Char('\n')).last(),
             "Written: " + path(QStringLiteral("myvoice.chk")));
    // The voice shown is not touched by the save.
    QCOMPARE(ReadFile(source), before);

    const QByteArray written = ReadFile(path(QStringLiteral("myvoice.chk")));
    // The WAV kept: one OkCancel box asked about converting it, and the hook's default Ok let it
    // go ahead.
    if (keepWav) {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].form, Box::OkCancel);
        QCOMPARE(messages[0].title, QStringLiteral("Convert sounds"));
        QVERIFY(messages[0].text.contains(QLatin1String("new.wav")));
        // The new voice holds the 59 samples alone; the leading module of the source is not
        // carried over.
        const std::vector<QByteArray> modules = modulesOf(written);
        QCOMPARE(modules.size(), size_t(VoiceSampleCount));
        const audio::SoundProbe converted
            = audio::ProbeSound(modules[static_cast<size_t>(kept)], audio::NoSizeLimit);
        QCOMPARE(converted.verdict, audio::Verdict::Ready);
        QCOMPARE(converted.sampleRate, 16000);
        QVERIFY(std::fabs(converted.seconds() - 0.4) < 0.01);
        // The converted bytes cannot be predicted, so they are taken from the output, checked by
        // probing, and put into the expected samples.
        samples[static_cast<size_t>(kept)] = modules[static_cast<size_t>(kept)];
    } else {
        QVERIFY(messages.isEmpty());
        // An Ogg replacement goes in byte for byte.
        samples[static_cast<size_t>(kept)] = sounds[2].bytes;
    }
    // The whole file must equal a container built from the expected samples.
    QCOMPARE(written, MakeContainer(samples));
}

// The voice shown is never the output: refused before any job starts.
void ContentsWindowTest::sourceAsOutputRefused()
{
    const QString source = writeVoice();
    const QByteArray before = ReadFile(source);
    WriteFile(path(QStringLiteral("new.ogg")), sounds[1].bytes);
    ContentsWindow *window = openContents(source);
    QVERIFY(window);
    // Row 5 is sample 4, a real sample that can be replaced.
    choose(window, 5);
    SetBrowseForFileHook(
        [this](const QString &, const QString &) { return path(QStringLiteral("new.ogg")); });
    // One replacement makes saving possible, so the refusal below is due to the output path alone.
    window->replaceSample();
    dialogAnswer = source;
    window->saveAsNewVoice();
    QVERIFY(!window->jobRunning());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::Error);
    // The box text must be the one CheckNotSource gives for the same two paths.
    QCOMPARE(messages[0].text, CheckNotSource(source, source).text());
    QCOMPARE(ReadFile(source), before);
    // No output or temporary file was left in the folder.
    QCOMPARE(FolderEntries(dir->path()), (QStringList{"new.ogg", "voice.chk"}));
}

// A file dropped on a sample's row replaces that sample; one that is no sound
// says so in its row, and saving asks first (Cancel by default): Cancel
// writes nothing.
void ContentsWindowTest::dropOnASample()
{
    const QString source = writeVoice();
    ContentsWindow *window = openContents(source);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString notes = path(QStringLiteral("notes.txt"));
    WriteFile(notes, "not a sound at all, only text\n");
    QSignalSpy loaded(window, &ContentsWindow::containerLoaded);
    // Row 30 is sample 29, which is why the replacements map is keyed by row - 1.
    const int row = 30;
    dropOn(window, row, notes);
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(window->model()->replacements(), (std::map<int, QString>{{row - 1, notes}}));
    // The row a file is dropped on becomes the current row.
    QCOMPARE(window->table()->currentIndex().row(), row);
    QCOMPARE(cell(window->model(), row, ContentsModel::Kind),
             QStringLiteral("replaced: notes.txt"));
    // The replacement is analysed in the background; its tooltip says why it is not a sound once
    // that is done.
    QTRY_VERIFY(window->model()->replacement(row)->analysed);
    const QString tip
        = window->model()
              ->data(window->model()->index(row, ContentsModel::Name), Qt::ToolTipRole)
              .toString();
    QVERIFY2(tip.contains(QLatin1String("not a sound")), qPrintable(tip));
    QVERIFY(cell(window->model(), row, ContentsModel::Duration).isEmpty());

    // The question about saving a replacement that is not a sound is answered Cancel.
    answerMessage = [](const Message &) { return Answer::Cancel; };
    dialogAnswer = path(QStringLiteral("myvoice.chk"));
    QSignalSpy finished(window, &ContentsWindow::jobFinished);
    window->findChild<QPushButton *>(QStringLiteral("cmdSaveVoice"))->click();
    // The job still ends, with finished emitted, after the Cancel.
    QVERIFY(finished.wait(30000));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::OkCancelDefaultCancel);
    QCOMPARE(messages[0].title, QStringLiteral("Not a sound"));
    QCOMPARE(FolderEntries(dir->path()), (QStringList{"notes.txt", "voice.chk"}));
    // A Cancel here is not reported as the job being aborted.
    QVERIFY(window->statusText() != QStringLiteral("Aborted!"));
}

// A container dropped on a voice whose replacements are not saved replaces
// it only when the user says so.
void ContentsWindowTest::containerDroppedOverUnsavedReplacements_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("Cancel keeps the voice and its replacements") << false;
    QTest::newRow("OK shows the other container") << true;
}

void ContentsWindowTest::containerDroppedOverUnsavedReplacements()
{
    QFETCH(bool, discard);
    const QString source = writeVoice();
    ContentsWindow *window = openContents(source);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString notes = path(QStringLiteral("notes.txt"));
    WriteFile(notes, "text\n");
    // A text file dropped on a sample's row gives one unsaved replacement.
    dropOn(window, 30, notes);
    QCOMPARE(window->model()->replacedCount(), 1);
    const QString other = path(QStringLiteral("other.chk"));
    WriteFile(other, MakeContainer({"a", "b"}));
    answerMessage = [&](const Message &) { return discard ? Answer::Ok : Answer::Cancel; };
    QSignalSpy loaded(window, &ContentsWindow::containerLoaded);

    // A container dropped on the window asks first because a replacement is not yet saved.
    dropOn(window, 5, other);

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::OkCancelDefaultCancel);
    QCOMPARE(messages[0].title, QStringLiteral("Replacements not saved"));
    QCOMPARE(loaded.count(), discard ? 1 : 0);
    // OK loads the other container and drops the replacement; Cancel keeps the voice and its
    // replacement.
    QCOMPARE(window->model()->path(), discard ? other : source);
    QCOMPARE(window->model()->replacedCount(), discard ? 0 : 1);
}

// Closing the window while the job waits on its question stops the job:
// nothing is written, and the window goes once the job has ended.
void ContentsWindowTest::closeDuringTheJob()
{
    const QString source = writeVoice();
    const QString wav = path(QStringLiteral("new.wav"));
    WriteSound(wav, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 16000, 1, 0.4});
    QPointer<ContentsWindow> window = openContents(source);
    QVERIFY(window);
    // Row 3 is sample 2; the WAV replacement needs converting, so saving will ask.
    choose(window, 3);
    SetBrowseForFileHook([&wav](const QString &, const QString &) { return wav; });
    window->replaceSample();
    // The hook closes the window from inside the job's question and then answers Ok; the job must
    // still end without writing.
    answerMessage = [&window](const Message &) {
        window->close();
        return Answer::Ok;
    };
    dialogAnswer = path(QStringLiteral("myvoice.chk"));
    window->saveAsNewVoice();
    QTRY_VERIFY_WITH_TIMEOUT(!window, 30000);
    QCOMPARE(messages.size(), 1);
    // Neither the new voice nor any temporary file was written.
    QCOMPARE(FolderEntries(dir->path()), (QStringList{"new.wav", "voice.chk"}));
}

// Closing the window while its long sounds are still being read ends their
// analyses at once: the window goes within a moment, not once every sound
// has been read.
void ContentsWindowTest::closingStopsTheAnalysesAtOnce()
{
    // Nine minutes of tone, encoded a block at a time.
    const QString longSound = path(QStringLiteral("long.wav"));
    // Nine minutes at 8000 Hz, long enough that reading all 59 copies takes far longer than the 2
    // seconds allowed below.
    WriteSound(longSound, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 540.0});
    audio::ConvertOptions asItIs;
    // No trimming and no loudness target, so the converted sound keeps its full length.
    asItIs.trim = false;
    asItIs.targetLufs = std::nullopt;
    const audio::Conversion vorbis
        = audio::ConvertToOggVorbis(longSound, audio::NoSizeLimit, asItIs);
    QVERIFY2(vorbis.ok(), qPrintable(vorbis.error));
    std::vector<QByteArray> modules = {Pattern(40, 1), Pattern(12, 2)};
    // resize fills the 59 sample places with copies of the long sound.
    modules.resize(2 + VoiceSampleCount, vorbis.ogg);
    WriteFile(path(QStringLiteral("long voice.chk")), MakeContainer(modules));
    QPointer<ContentsWindow> window = openContents(path(QStringLiteral("long voice.chk")));
    QVERIFY(window);
    QSignalSpy analysed(window->model(), &ContentsModel::rowAnalysed);
    // One row done shows the analyses are under way, and the check after it that not all are done
    // shows they are still running.
    QVERIFY(analysed.wait(60000));
    QVERIFY(!window->model()->allAnalysed());
    QElapsedTimer clock;
    clock.start();
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!window, 30000);
    // The window must be gone within 2 seconds of the close, counting from the call to close.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
}

// Closing a voice's window with replacements not saved asks Save, Discard or
// Cancel, Cancel the default; however the window is closed.
void ContentsWindowTest::closingWithUnsavedReplacements_data()
{
    QTest::addColumn<QString>("how"); // "escape", "close button", "window manager"
    QTest::addColumn<QString>("answer"); // "save", "discard", "cancel", "enter"
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // closed says whether the window goes, and saved whether the new voice is written.
    QTest::newRow("Escape, Cancel keeps the window and its replacements")
        << "escape"
        << "cancel" << false << false;
    QTest::newRow("Escape, Enter answers the default Cancel") << "escape"
                                                              << "enter" << false << false;
    QTest::newRow("Close, Discard closes and writes nothing") << "close button"
                                                              << "discard" << true << false;
    QTest::newRow("window manager, Discard closes") << "window manager"
                                                    << "discard" << true << false;
    QTest::newRow("window manager, Cancel keeps it") << "window manager"
                                                     << "cancel" << false << false;
    QTest::newRow("Close, Save writes the new voice, then closes") << "close button"
                                                                   << "save" << true << true;
}

// The program ending by a signal closes the window without a question: the
// replacements not saved are dropped, nothing is written, and that is said.
void ContentsWindowTest::endingBySignalDropsUnsavedReplacements()
{
    const QString source = writeVoice();
    const QString ogg = path(QStringLiteral("new.ogg"));
    WriteFile(ogg, sounds[2].bytes);
    QPointer<ContentsWindow> window = openContents(source);
    QVERIFY(window);
    choose(window, 1);
    SetBrowseForFileHook([&ogg](const QString &, const QString &) { return ogg; });
    window->replaceSample();
    // The hook is cleared so nothing else can answer a browse with the Ogg file.
    SetBrowseForFileHook(nullptr);
    QCOMPARE(window->model()->replacedCount(), 1);
    const QStringList entries = FolderEntries(dir->path());
    int asked = 0;
    // Every 5 ms the timer looks for a modal message box and rejects it, counting each; it is
    // parented to the window so it goes with it.
    auto *timer = new QTimer(window);
    timer->setInterval(5);
    connect(timer, &QTimer::timeout, timer, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++asked;
            box->reject();
        }
    });
    timer->start();

    // closeDroppingReplacements is expected to report that it closed.
    QVERIFY(window->closeDroppingReplacements());
    // The window may be deleted or only hidden by the time the check runs; either passes.
    QTRY_VERIFY(!window || !window->isVisible());
    // No box was shown at any time.
    QCOMPARE(asked, 0);
    // The folder is as it was before the close.
    QCOMPARE(FolderEntries(dir->path()), entries);
}

void ContentsWindowTest::closingWithUnsavedReplacements()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);

    const QString source = writeVoice();
    const QString ogg = path(QStringLiteral("new.ogg"));
    WriteFile(ogg, sounds[2].bytes);
    QPointer<ContentsWindow> window = openContents(source);
    QVERIFY(window);
    choose(window, 1);
    SetBrowseForFileHook([&ogg](const QString &, const QString &) { return ogg; });
    window->replaceSample();
    QCOMPARE(window->model()->replacedCount(), 1);
    dialogAnswer = path(QStringLiteral("myvoice.chk"));

    QString title;
    QMessageBox::StandardButtons buttons;
    bool cancelIsDefault = false;
    int asked = 0;
    // The box is modal and runs its own event loop, so a timer is the way to read and answer it
    // while it is open.
    auto *timer = new QTimer(window);
    timer->setInterval(5);
    connect(timer, &QTimer::timeout, timer, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++asked;
        title = box->windowTitle();
        buttons = box->standardButtons();
        // Cancel must be the default button, so that Return keeps the window.
        cancelIsDefault = box->defaultButton() == box->button(QMessageBox::Cancel);
        // Return presses the default button, which is Cancel.
        if (answer == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (answer == QLatin1String("save"))
            box->button(QMessageBox::Save)->click();
        else if (answer == QLatin1String("discard"))
            box->button(QMessageBox::Discard)->click();
        else
            box->button(QMessageBox::Cancel)->click();
    });
    timer->start();
    // Escape in the table, the window's Close button, or a close as from the window manager.
    if (how == QLatin1String("escape"))
        QTest::keyClick(window->table(), Qt::Key_Escape);
    else if (how == QLatin1String("close button"))
        window->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
    else
        window->close();
    // The timer is the window's child, so it is stopped only while the window still exists.
    if (window)
        timer->stop();

    QCOMPARE(asked, 1);
    QCOMPARE(title, QStringLiteral("Replacements not saved"));
    QCOMPARE(buttons,
             QMessageBox::StandardButtons(QMessageBox::Save | QMessageBox::Discard
                                          | QMessageBox::Cancel));
    QVERIFY(cancelIsDefault);
    if (closed)
        QTRY_VERIFY_WITH_TIMEOUT(!window, 30000);
    else {
        // A short wait lets a close that was wrongly queued happen before the check that the
        // window is still there.
        QTest::qWait(20);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->model()->replacedCount(), 1);
    }
    QCOMPARE(QFile::exists(path(QStringLiteral("myvoice.chk"))), saved);
    // Saving while closing shows the save dialog once.
    if (saved)
        QCOMPARE(dialogStarts.size(), 1);
}

// Quit in the main window asks the Contents window first; Cancel keeps both.
void ContentsWindowTest::quitWithUnsavedReplacements()
{
    const QString source = writeVoice();
    const QString ogg = path(QStringLiteral("new.ogg"));
    WriteFile(ogg, sounds[2].bytes);
    // The main window is shown so that its staying visible after Cancel means something.
    form->show();
    QPointer<ContentsWindow> window = openContents(source);
    QVERIFY(window);
    choose(window, 1);
    SetBrowseForFileHook([&ogg](const QString &, const QString &) { return ogg; });
    window->replaceSample();
    int asked = 0;
    auto *timer = new QTimer(window);
    timer->setInterval(5);
    connect(timer, &QTimer::timeout, timer, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++asked;
            box->button(QMessageBox::Cancel)->click();
        }
    });
    timer->start();
    // Command2 is the main window's Quit button; the click returns once the question is answered.
    form->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    timer->stop();
    QCOMPARE(asked, 1);
    // Cancel keeps both windows and the replacement.
    QVERIFY(window && window->isVisible());
    QVERIFY(form->isVisible());
    QCOMPARE(window->model()->replacedCount(), 1);
}

// Space on the row that plays stops it; on another row it plays that one.
// "Playing ..." leaves the status line when the sound ends, however it ends.
void ContentsWindowTest::playingRowStops_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Space on the playing row") << "space";
    QTest::newRow("Play, which is Stop while it plays") << "button";
    QTest::newRow("Escape, before it closes the window") << "escape";
}

// A sound that plays stops by the key or the button that started it, and
// by Escape, which closes the window only once nothing plays.
void ContentsWindowTest::playingRowStops()
{
    QFETCH(QString, how);
    if (!haveSoundOutput())
        QSKIP("no sound output: run under sound_server.sh");
    QPointer<ContentsWindow> window = openContents(writeDataFile());
    QVERIFY(window);
    QTableView *table = window->table();
    auto *play = window->findChild<QPushButton *>(QStringLiteral("cmdPlay"));
    QVERIFY(play);
    // The play button reads Play while nothing plays and Stop while a sound plays.
    QCOMPARE(play->text(), QStringLiteral("&Play"));
    QSignalSpy finished(window->player(), &SoundPlayer::finished);
    table->setCurrentIndex(window->model()->index(112, 0));
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(window->player()->isPlaying());
    QCOMPARE(window->statusText(), QStringLiteral("Playing module 113, Beep 4"));
    QCOMPARE(play->text(), QStringLiteral("&Stop"));
    if (how == QLatin1String("space"))
        QTest::keyClick(table, Qt::Key_Space);
    else if (how == QLatin1String("button"))
        QTest::mouseClick(play, Qt::LeftButton);
    else
        QTest::keyClick(table, Qt::Key_Escape);
    QVERIFY(!window->player()->isPlaying());
    // Stopping by hand also emits finished, exactly once.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!window->statusText().startsWith(QLatin1String("Playing")));
    QCOMPARE(play->text(), QStringLiteral("&Play"));
    QVERIFY(window->isVisible()); // nothing closed, nothing asked
    QCOMPARE(messages.size(), 0);

    // Played to its end: the status line and the button let go of it too.
    QTest::keyClick(table, Qt::Key_Space);
    QVERIFY(window->player()->isPlaying());
    QVERIFY(finished.wait(5000));
    QVERIFY(!window->statusText().startsWith(QLatin1String("Playing")));
    QCOMPARE(play->text(), QStringLiteral("&Play"));
    // With nothing playing, Escape closes.
    QTest::keyClick(table, Qt::Key_Escape);
    QTRY_VERIFY(!window);
    QCOMPARE(messages.size(), 0);
}

// The main window: what plays is named on the status line until it ends;
// the slot menu's Stop playing and Escape stop it.
void ContentsWindowTest::stopPlayingInTheMainWindow()
{
    if (!haveSoundOutput())
        QSKIP("no sound output: run under sound_server.sh");
    form->show();
    // The window must be active for key clicks in it to reach their widgets.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QString source = writeDataFile();
    form->findChild<QLineEdit *>(QStringLiteral("txtDatachk"))->setText(source);
    const QString chosen = path(QStringLiteral("chosen.ogg"));
    WriteFile(chosen, sounds[2].bytes);
    // slotProbed marks the chosen sound's description as shown, so the menu opened next sees the
    // slot in its final state.
    QSignalSpy probed(form.get(), &Form1::slotProbed);
    form->findChild<QLineEdit *>(indexed("txtSound", 5))->setText(chosen);
    QVERIFY(probed.wait()); // its description has been shown
    auto *status = form->findChild<QLabel *>(QStringLiteral("lblLog"));
    QWidget *label = form->findChild<QWidget *>(indexed("lblSound", 5));
    // Before each play, Stop playing must be disabled, showing the previous sound has fully ended.
    const auto play = [&](const QString &action) {
        QMenu *menu = openMenu(label, QStringLiteral("mouse"));
        QVERIFY(!findAction(menu, QStringLiteral("Stop playing"))->isEnabled());
        findAction(menu, action)->trigger();
        menu->close();
        QVERIFY(form->player()->isPlaying());
    };

    play(QStringLiteral("Play chosen sound"));
    QCOMPARE(status->text(), QStringLiteral("Playing chosen.ogg"));
    QMenu *menu = openMenu(label, QStringLiteral("mouse"));
    QAction *stop = findAction(menu, QStringLiteral("Stop playing"));
    QVERIFY(stop->isEnabled());
    stop->trigger();
    menu->close();
    QVERIFY(!form->player()->isPlaying());
    QCOMPARE(status->text(), QString());

    play(QStringLiteral("Play the device's sound"));
    // With chkTTG checked by default, slot 5 is the device's Bell 1.
    QCOMPARE(status->text(), QStringLiteral("Playing the device's Bell 1"));
    // Escape in the source box stops the sound.
    QTest::keyClick(form->findChild<QWidget *>(QStringLiteral("txtDatachk")), Qt::Key_Escape);
    QVERIFY(!form->player()->isPlaying());
    QCOMPARE(status->text(), QString());

    QSignalSpy finished(form->player(), &SoundPlayer::finished);
    play(QStringLiteral("Play chosen sound"));
    QVERIFY(finished.wait(5000));
    QCOMPARE(status->text(), QString());
    QVERIFY(messages.isEmpty());
}

// An action chosen in the slot menu, by a click on it or by the keys, while a
// sound plays: the sound that plays goes while the menu is still handling
// the choice, and the menu must outlive that (it is deleted once it is closed).
void ContentsWindowTest::slotMenuChosenWhilePlaying_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("byKeys");
    QTest::addColumn<bool>("playsAfter");
    // Each action is tried both by a click and by the keys, six rows in all.
    for (const bool byKeys : {false, true}) {
        const char *how = byKeys ? "by the keys" : "by a click";
        QTest::addRow("Stop playing %s", how) << QStringLiteral("Stop playing") << byKeys << false;
        QTest::addRow("Play the device's sound %s", how)
            << QStringLiteral("Play the device's sound") << byKeys << true;
        QTest::addRow("Play chosen sound %s", how)
            << QStringLiteral("Play chosen sound") << byKeys << true;
    }
}

void ContentsWindowTest::slotMenuChosenWhilePlaying()
{
    QFETCH(QString, action);
    QFETCH(bool, byKeys);
    QFETCH(bool, playsAfter);
    if (!haveSoundOutput())
        QSKIP("no sound output: run under sound_server.sh");
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->findChild<QLineEdit *>(QStringLiteral("txtDatachk"))->setText(writeDataFile());
    const QString chosen = path(QStringLiteral("chosen.ogg"));
    WriteFile(chosen, sounds[1].bytes);
    QSignalSpy probed(form.get(), &Form1::slotProbed);
    // Slot 1's box names a real sound, so Play chosen sound is enabled.
    form->findChild<QLineEdit *>(indexed("txtSound", 1))->setText(chosen);
    QVERIFY(probed.wait());
    QWidget *label = form->findChild<QWidget *>(indexed("lblSound", 1));

    // Three rounds, so a menu that is freed too early is likely to be used again and to show it.
    for (int round = 0; round < 3; ++round) {
        QMenu *first = openMenu(label, QStringLiteral("mouse"));
        QVERIFY(first);
        // The first menu starts a sound so that the second menu is chosen from while it plays.
        findAction(first, QStringLiteral("Play chosen sound"))->trigger();
        first->close();
        QCoreApplication::processEvents();
        QVERIFY(form->player()->isPlaying());

        // A QPointer shows when the menu is deleted after it closes.
        QPointer<QMenu> menu = openMenu(label, QStringLiteral("mouse"));
        QVERIFY(menu);
        QAction *chosenAction = findAction(menu, action);
        QVERIFY(chosenAction && chosenAction->isEnabled());
        // Chosen from the event loop, as the user chooses it. The menu hides
        // before it runs the action; whatever is queued by then (the window
        // system's own work on the menu, say) must wait until the menu has
        // done with the choice, not run inside it.
        QEventLoop loop;
        bool choosing = false;
        bool ranWhileChoosing = false;
        // On hiding, a call is queued that records whether it ran while the choice was still being
        // handled.
        connect(menu, &QMenu::aboutToHide, this, [&] {
            QMetaObject::invokeMethod(
                this, [&] { ranWhileChoosing = ranWhileChoosing || choosing; },
                Qt::QueuedConnection);
        });
        // A zero-time timer makes the choice run inside the local event loop, as a user's choice
        // would.
        QTimer::singleShot(0, menu, [&] {
            choosing = true;
            if (byKeys) {
                menu->setActiveAction(chosenAction);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                const QPoint at = menu->actionGeometry(chosenAction).center();
                QTest::mouseMove(menu, at);
                QTest::mouseClick(menu, Qt::LeftButton, {}, at);
            }
            choosing = false;
            loop.quit();
        });
        loop.exec();
        QVERIFY(!ranWhileChoosing);
        // Stop leaves nothing playing; each Play action stops the old sound and starts its own.
        QCOMPARE(form->player()->isPlaying(), playsAfter);
        QTRY_VERIFY(!menu); // closed and gone
        // 50 ms later the state is the same, so nothing queued stopped the new sound late.
        QTest::qWait(50);
        QCOMPARE(form->player()->isPlaying(), playsAfter);
        // Stopped before the next round starts a fresh sound.
        form->player()->stop();
    }
    QVERIFY(messages.isEmpty());
}

// Replace sample... asks in a dialog named after the sample, which offers the
// Ogg files first, then every sound file the program converts.
void ContentsWindowTest::replaceDialogNamesTheSample()
{
    ContentsWindow *window = openContents(writeVoice());
    QVERIFY(window);
    QVERIFY(waitForDetails(window));
    choose(window, 1);
    const QString sample = window->model()->moduleName(1);
    QVERIFY(!sample.isEmpty());
    // The hook is cleared so that the real file dialog opens.
    SetBrowseForFileHook(nullptr);
    QString title;
    QStringList filters;
    // replaceSample blocks in the dialog; the timer finds the dialog, reads its title and filters,
    // and rejects it.
    auto *timer = new QTimer(window);
    connect(timer, &QTimer::timeout, timer, [&, timer] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(top);
            if (dialog && dialog->isVisible()) {
                timer->stop();
                title = dialog->windowTitle();
                filters = dialog->nameFilters();
                dialog->reject();
            }
        }
    });
    timer->start(5);
    window->replaceSample();
    // Deleted here since the window it is parented to lives until cleanup.
    delete timer;

    QCOMPARE(title, "Replace " + sample);
    // Three filters: all sound files, Ogg files only, and a third one.
    QCOMPARE(filters.size(), 3);
    QVERIFY(filters[0].startsWith(
        QLatin1String("Sound files (Ogg, WAV, MP3, FLAC, Opus, AIFF, AU, CAF, Wave64, RF64)")));
    for (const char *pattern : {"*.wav", "*.mp3", "*.flac", "*.opus", "*.aiff", "*.ogg"})
        QVERIFY2(filters[0].contains(QLatin1String(pattern)), pattern);
    // The second filter offers Ogg files alone.
    QVERIFY2(filters[1].startsWith(QLatin1String("ogg sound files (*.ogg)")),
             qPrintable(filters[1]));
}

// The window keeps its size whatever its status says, shows a long status
// elided in the middle with the whole of it in the tooltip, and shows every
// column in the system's font, small or large.
void ContentsWindowTest::windowKeepsItsSize_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("9 points") << 9;
    QTest::newRow("14 points") << 14;
}

void ContentsWindowTest::windowKeepsItsSize()
{
    QFETCH(int, pointSize);
    const QFont systemFont = QApplication::font();
    QFont larger = systemFont;
    larger.setPointSize(pointSize);
    QApplication::setFont(larger);
    // The scope guard puts the system font back however the test ends.
    const auto restore = qScopeGuard([&] { QApplication::setFont(systemFont); });

    ContentsWindow *window = openContents(writeDataFile());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(waitForDetails(window));
    QVERIFY(!window->windowIcon().isNull());
    const ContentsModel *model = window->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString header
            = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // Every column header begins with a capital letter.
        QVERIFY2(header.at(0).isUpper(), qPrintable(header));
    }
    QHeaderView *header = window->table()->horizontalHeader();
    const int view = window->table()->viewport()->width();
    for (int column = 0; column < model->columnCount(); ++column) {
        // Each column must end inside the viewport, so every column shows without scrolling
        // sideways.
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        QVERIFY2(
            right <= view,
            qPrintable(
                QStringLiteral("column %1 ends at %2 of %3").arg(column).arg(right).arg(view)));
    }
    // The Wave column keeps room for at least ten average characters.
    QVERIFY(header->sectionSize(ContentsModel::Wave)
            >= 10 * window->fontMetrics().averageCharWidth());

    const QSize size = window->size();
    auto *status = window->findChild<QLabel *>(QStringLiteral("lblContentsStatus"));
    QVERIFY(status);
    // The repeated folder name makes the text far wider than the status line can show.
    const QString longText = QStringLiteral("Exported 140 sounds to /media/anna/")
        + QStringLiteral("a-long-folder-name/").repeated(30) + QStringLiteral("sounds; done");
    // The status is set through the window's own QtUiServices child, as a job would set it.
    window->findChild<QtUiServices *>()->setStatus(longText);
    QTRY_COMPARE(window->statusText(), longText);
    QApplication::processEvents();
    QCOMPARE(window->size(), size);
    // U+2026 is the ellipsis that marks the elided middle; both ends of the text stay visible.
    QVERIFY2(status->text().contains(QChar(0x2026)), qPrintable(status->text()));
    QVERIFY(status->text().startsWith(QLatin1String("Exported 140")));
    QVERIFY(status->text().endsWith(QLatin1String("sounds; done")));
    QCOMPARE(status->toolTip(), longText);
    // A screen reader reads the whole text from the status bar.
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(status);
    QVERIFY(told && told->textInterface());
    QCOMPARE(told->role(), QAccessible::StatusBar);
    // The accessible text is the whole status, not the elided one shown.
    QCOMPARE(told->textInterface()->text(0, told->textInterface()->characterCount()), longText);
    // The elided text fits within the label, so the window need not grow.
    QVERIFY(status->fontMetrics().horizontalAdvance(status->text())
            <= status->contentsRect().width());
}

// QTEST_MAIN makes the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(ContentsWindowTest)
// A voice opened in the studio: its samples, byte for byte, in the folder the
// user chooses, and the studio on that folder. A data file has no such action.
void ContentsWindowTest::openVoiceInStudio()
{
    ContentsWindow *dataFile = openContents(writeDataFile());
    QVERIFY(dataFile);
    // A data file's window has the action but keeps it hidden.
    QVERIFY(!dataFile->findChild<QAction *>(QStringLiteral("actOpenInStudio"))->isVisible());
    dataFile->close();

    std::vector<QByteArray> samples;
    ContentsWindow *window = openContents(writeVoice(&samples));
    QVERIFY(window);
    const QString folder = path(QStringLiteral("studio"));
    dialogAnswer = folder;
    QPointer<QWidget> studio;
    // The studio window opened by the action is recorded through a QPointer.
    connect(window, &ContentsWindow::studioOpened, this, [&](QWidget *opened) { studio = opened; });
    auto *action = window->findChild<QAction *>(QStringLiteral("actOpenInStudio"));
    QVERIFY(action->isVisible() && action->isEnabled());
    action->trigger();
    QVERIFY(messages.isEmpty());
    // Every sample is written under its sample name, with the same bytes it has in the voice.
    for (int k = 0; k < VoiceSampleCount; ++k)
        QCOMPARE(ReadFile(QDir(folder).filePath(
                     QLatin1String(VoiceSampleNames[static_cast<size_t>(k)]))),
                 samples[static_cast<size_t>(k)]);
    QVERIFY(studio);
    // The studio is opened on the chosen folder, as an absolute path.
    QCOMPARE(qobject_cast<VoiceStudioWindow *>(studio.data())->folder(),
             QFileInfo(folder).absoluteFilePath());
    studio->close();
    // Closing the studio deletes it.
    QTRY_VERIFY(!studio);
}

#include "contents_window_test.moc"
