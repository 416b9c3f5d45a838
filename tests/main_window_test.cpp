// The main window through its real widgets: layout, start state, the enable
// and colour rules, the keyboard, what a screen reader is told, the open-file
// dialog, and the jobs run from the window, one at a time, with Quit or
// Escape in the middle of one.

#include "accessible_widgets.h"
#include "browse_for_file.h"
#include "ending_signals.h"
#include "form1.h"
#include "jobs.h"
#include "qt_ui_services.h"
#include "save_dialogs.h"
#include "settings.h"
#include "settings_apart.h"
#include "sound_files.h"
#include "sounds_ahead.h"
#include "test_files.h"
#include "voice_studio_window.h"
#include "window_layout.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>

using namespace tollmere;
using Box = UiServices::Box;
using Answer = UiServices::Answer;

namespace {

// One message box that the hook let through: its button set, title and text, in the order shown.
struct Message {
    Box form;
    QString title;
    QString text;
};

// One open-file request as the browse hook received it. Tests compare both fields with the
// constants below.
struct BrowseCall {
    QString filter;
    QString defaultExtension;
};

// These filters use the pipe-separated form that the window hands to the browse hook. The real
// dialog shows each description as its own entry, as browseDialogFilters checks.
const QString ChkFilter = QStringLiteral("chk files (*.chk)|*.chk|All files (*.*)|*.*");
const QString OggFilter = QStringLiteral("ogg sound files (*.ogg)|*.ogg|All files (*.*)|*.*");
// A slot's sound: every format the program converts first, then Ogg files.
const QString SoundFilter = SoundFileFilter();
// These are the exact label backgrounds the rules are checked against: red for an empty slot,
// yellow for a filled one.
const QColor Red(0xFF, 0, 0);
const QColor Yellow(0xFF, 0xFF, 0);

// This builds the object names of the control arrays, so that indexed("lblSound", 4) gives
// "lblSound(4)".
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Modules of varied small lengths, each with its own bytes.
std::vector<QByteArray> dataModules(int count)
{
    // Module k holds (k * 37) % 101 + 1 pattern bytes after "OggS". Module 1 gets 38 of them and
    // module 3 gets 12, so the lengths vary between 1 and 101.
    std::vector<QByteArray> modules;
    // Each starts as an Ogg stream does, so that a voice made of them looks
    // like one.
    for (int k = 1; k <= count; ++k)
        modules.push_back("OggS" + Pattern((k * 37) % 101 + 1, k));
    return modules;
}

// Slot 0 gets 3 bytes and slot 14 gets 101. Each slot has its own seed, so no two slots' sounds
// are alike.
QByteArray soundBytes(int slot)
{
    return Pattern(slot * 7 + 3, 200 + slot);
}

// The module a slot's sound replaces.
int moduleForSlot(int count, bool go, int slot)
{
    // The number is 1-based; callers subtract 1 to index sourceModules. value() assumes the slot
    // has a module for that count and device.
    return static_cast<int>(
        SoundBlock(count).moduleForSlot(slot, go ? DeviceType::Go : DeviceType::Mobile).value());
}

// The Window role is the colour that autoFillBackground paints behind a label.
QColor background(QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

// A frame and any other widget give an empty string, which matches the layout rows that have no
// text.
QString caption(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    return {};
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void startState();
    void tabOrder_data();
    void tabOrder();

    void enableRule_data();
    void enableRule();
    void colourRule_data();
    void colourRule();
    void enterPressesTheFocusedButtonOrBrowse_data();
    void enterPressesTheFocusedButtonOrBrowse();
    void dropFile_data();
    void dropFile();
    void newVoiceOpensTheStudio();

    void browseDialogTypedName_data();
    void browseDialogTypedName();
    void browseDialogFilters_data();
    void browseDialogFilters();
    void browseDialogStartsInTheLastChosenFolder();
    void sidebarFolders_data();
    void sidebarFolders();

    void keyboardOpensTheDialogs_data();
    void keyboardOpensTheDialogs();
    void accessibleNamesAndRoles_data();
    void accessibleNamesAndRoles();
    void everyReachableControlIsNamed();
    void slotStateInWords_data();
    void slotStateInWords();
    void statusLineTellsTheScreenReader();
    void statusToldOnceItStands_data();
    void statusToldOnceItStands();
    void progressOnTheStatusLine();
    void longStatusElidedInTheMiddle_data();
    void longStatusElidedInTheMiddle();
    void progressIsThrottled();
    void slotTextReadableInADarkTheme();
    void placeInside_data();
    void placeInside();

    void generate_data();
    void generate();
    void resultGoesWhenItNoLongerApplies_data();
    void resultGoesWhenItNoLongerApplies();
    void chosenSoundShowsWhatItIs_data();
    void chosenSoundShowsWhatItIs();
    void soundConvertedAheadOfGenerate();
    void markFollowsItsFile_data();
    void markFollowsItsFile();
    void sourceFollowedOnDisk();
    void saveDialogAddsItsExtension_data();
    void saveDialogAddsItsExtension();
    void jobIgnoresClicksAndEditsWhileItRuns();
    void quitDuringJob_data();
    void quitDuringJob();
    void quitDuringConversion_data();
    void quitDuringConversion();
    void escapeDuringJob_data();
    void escapeDuringJob();
    void stopQuestionDefaultsToCancel();
    void stopQuestionClosesWhenTheJobEnds();
    void generateByKeyboardAlone();
    void realMessageBoxes_data();
    void realMessageBoxes();

    void extractVoice();
    void buildVoice_data();
    void buildVoice();
    void buildChosenWhileAJobRunsStartsNothing();
    void buildClickedWhileAJobRunsSaysSo();
    void stopOrCancelSaysNothingWasWritten_data();
    void stopOrCancelSaysNothingWasWritten();
    void endingSignalStopsTheJobAsQuitDoes_data();
    void endingSignalStopsTheJobAsQuitDoes();
    void emptySoundAsksBeforeItGoesIn_data();
    void emptySoundAsksBeforeItGoesIn();
    void extractOverEditedSamples_data();
    void extractOverEditedSamples();
    void replaceQuestionBox_data();
    void replaceQuestionBox();

private:
    // The control is found by object name anywhere under the form. It is null when there is none,
    // which callers check where it matters.
    template <class T = QWidget> T *control(const QString &name) const
    {
        return form->findChild<T *>(name);
    }
    QString path(const QString &name) const { return dir->filePath(name); }
    void showForm();
    // A source of count modules in the folder; returns its path.
    QString writeSource(int count, const QString &name = QStringLiteral("data.chk"));
    // Chooses the slot's sound through its label and the scripted dialog.
    void chooseSound(int slot, const QString &soundPath);
    // finishedSpy counts every job since init, so a test that runs two jobs waits for 2. Both the
    // count and an idle form are needed, within 20 seconds.
    bool waitForJob(int jobs = 1);
    // A source of 140 modules of 512 KiB: a job copies 70 blocks before it can commit.
    QString writeLargeSource();
    QStringList statuses() const;
    void onNextMessageBox(const std::function<void(QMessageBox *)> &action);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Form1> form;
    std::unique_ptr<QSignalSpy> statusSpy;
    // This spy is made in init on the form, so every test can count the jobs it ran.
    std::unique_ptr<QSignalSpy> finishedSpy;
    // These are the modules of the last source that was written, kept so that a test can build the
    // output it expects.
    std::vector<QByteArray> sourceModules;

    // The scripted dialogs: answers given in order, calls kept.
    QStringList browseAnswers;
    QList<BrowseCall> browseCalls;
    QList<Message> messages;
    // When a test leaves this empty, every recorded message is answered OK.
    std::function<Answer(const Message &)> answerMessage;
};

void MainWindowTest::initTestCase()
{
    // Where the window was left is kept apart from the user's own.
    KeepSettingsApart();
}

void MainWindowTest::init()
{
    // The saved window geometry is removed, so each new form opens at its designed size, centred.
    TollmereSettings().remove(QStringLiteral("MainWindow")); // it opens centred
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    browseAnswers.clear();
    browseCalls.clear();
    messages.clear();
    answerMessage = nullptr;
    // The hook replaces the open-file dialog. It takes the answers in the order queued, and an
    // empty answer reads as a cancel.
    SetBrowseForFileHook([this](const QString &filter, const QString &extension) {
        browseCalls.append({filter, extension});
        if (browseAnswers.isEmpty()) {
            qWarning("unexpected open-file dialog");
            return QString();
        }
        return browseAnswers.takeFirst();
    });
    QtUiServices::setMessageHook([this](Box box, const QString &title, const QString &text) {
        // The sounds and samples here are bytes, not sounds: they go in as
        // they are, as a user who said OK would have them; the question is
        // not recorded (the intake tests look at it).
        if (title == QLatin1String("Not a sound") || title == QLatin1String("Not a voice")
            || title == QLatin1String("Replace files"))
            return Answer::Ok;
        messages.append({box, title, text});
        return answerMessage ? answerMessage(messages.last()) : Answer::Ok;
    });
    // Every test gets a new main window, and both spies are made on it.
    form = std::make_unique<Form1>();
    statusSpy = std::make_unique<QSignalSpy>(form.get(), &Form1::statusChanged);
    finishedSpy = std::make_unique<QSignalSpy>(form.get(), &Form1::jobFinished);
}

// The spies go before the form they watch. The About window is a separate top-level window named
// Form2, so it is deleted here by name.
void MainWindowTest::cleanup()
{
    statusSpy.reset();
    finishedSpy.reset();
    form.reset();
    SetBrowseForFileHook(nullptr);
    QtUiServices::setMessageHook(nullptr);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Form2"))
            delete window;
    dir.reset();
}

void MainWindowTest::showForm()
{
    form->show();
    // Waiting until the window is active means focus and key events reach it as they would for a
    // user.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

QString MainWindowTest::writeSource(int count, const QString &name)
{
    // The modules are kept so that a test can build the exact output it expects from them.
    sourceModules = dataModules(count);
    const QString sourcePath = path(name);
    WriteFile(sourcePath, MakeContainer(sourceModules));
    return sourcePath;
}

// The answer is queued before the click, because clicking the label asks the browse hook for a
// path straight away.
void MainWindowTest::chooseSound(int slot, const QString &soundPath)
{
    browseAnswers.append(soundPath);
    QTest::mouseClick(control(indexed("lblSound", slot)), Qt::LeftButton);
}

// 140 modules of 512 KiB make a container of about 70 MiB, large enough that a job is still
// writing when a test interrupts it.
QString MainWindowTest::writeLargeSource()
{
    sourceModules.clear();
    for (int k = 1; k <= 140; ++k)
        sourceModules.push_back(QByteArray(512 * 1024, static_cast<char>(k)));
    const QString sourcePath = path("data.chk");
    WriteFile(sourcePath, MakeContainer(sourceModules));
    return sourcePath;
}

bool MainWindowTest::waitForJob(int jobs)
{
    return QTest::qWaitFor([&] { return finishedSpy->count() >= jobs; }, 20000)
        && !form->jobRunning();
}

// This is the first argument of every statusChanged seen since init, in order.
QStringList MainWindowTest::statuses() const
{
    QStringList texts;
    for (const QList<QVariant> &arguments : *statusSpy)
        texts.append(arguments.at(0).toString());
    return texts;
}

// Runs the action on the next message box that opens, from inside its event loop.
void MainWindowTest::onNextMessageBox(const std::function<void(QMessageBox *)> &action)
{
    auto *timer = new QTimer(form.get());
    timer->setInterval(5);
    connect(timer, &QTimer::timeout, timer, [timer, action] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(box);
        }
    });
    timer->start();
}

// ---------------------------------------------------------------------------
// Layout and start state

void MainWindowTest::layout_data()
{
    // Positions are in twips, as designed; layout() divides each value by 15 to get pixels.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    const auto row = [](const QString &name, QRect twips, const QString &text = {},
                        const QString &toolTip = {}) {
        QTest::newRow(qPrintable(name)) << name << twips << text << toolTip;
    };
    row("Label2(0)", {0, 120, 9135, 375},
        "1. Select your original data.chk file name or voice file*");
    row("Label1", {120, 720, 1335, 255}, "Source .chk file");
    row("txtDatachk", {1680, 600, 4935, 375});
    row("cmdBrowse", {6720, 600, 975, 375}, "&Browse", "Browse for a data file");
    row("Label4", {0, 1080, 8655, 255},
        "* only tested with V5.0 English voices -  I don't speak German, French etc, so can't "
        "check "
        "if the voice extraction is correct.");
    row("Frame1(0)", {0, 1320, 8655, 135});
    row("Label2(4)", {0, 1560, 9135, 375}, "2. Is your device a TomTomGO?");
    row("chkTTG", {240, 2040, 4455, 375}, "&YES, my device is a TomTom GO (Go/300/500 etc.) -");
    row("Label3", {5160, 2040, 3255, 495},
        "If you use TomTom Mobile rather than a TomTom GO uncheck this box");
    row("Frame1(1)", {0, 2640, 8655, 135});
    row("Label2(2)", {0, 2880, 9135, 375}, "3. Select your new sounds (click name)");
    // Two columns of slots: 0 to 7 on the left at 120 twips, 8 to 14 at 4560. Each row is 360
    // twips below the one before, so slot 9 sits at 4560, 3720 twips.
    const char *names[]
        = {"Beep 1", "Beep 2", "Beep 3", "Beep 4", "Beep 5",   "Bell 1",   "Bell 2",  "Bell 3",
           "Boing",  "Bugle",  "Cow",    "Cuckoo", "Polite 1", "Polite 2", "Polite 3"};
    const int lefts[] = {120, 4560};
    for (int i = 0; i < 15; ++i) {
        const int left = lefts[i / 8];
        const int top = 3360 + 360 * (i % 8);
        row(indexed("lblSound", i), {left, top, 1215, 255}, names[i], "Click to browse");
        row(indexed("txtSound", i), {left + 1320, top, 2655, 285});
    }
    row("Frame1(2)", {0, 6240, 8655, 135});
    row("Label2(3)", {0, 6480, 9015, 375}, "4. Generate your new file");
    row("Command2", {120, 6960, 855, 495}, "&Quit", "Exit the application");
    row("cmdGenerate", {1440, 6960, 2415, 495}, "&Generate new file", "Generate patched data.chk");
    row("Command3", {4560, 6960, 1335, 495}, "Extract Voice", "Break a voice into its parts");
    row("cmdBuild", {6000, 6960, 1335, 495}, "Build Voice",
        "Create a new voice from individual files\nMake a new voice... (Ctrl+N, or the right "
        "button): record or speak one in the voice studio");
    row("Command1", {7440, 6960, 1095, 495}, "&Info", "About this application");
    row("Frame1(3)", {0, 7440, 8655, 135});
    row("lblStatus", {0, 7680, 615, 255}, "Status");
    row("lblLog", {720, 7680, 7815, 375});
}

void MainWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    QWidget *widget = control(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->parentWidget(), form.get()); // none lies inside another
    // Fifteen twips make one pixel at 96 dpi, so cmdBrowse's 6720, 600 becomes 448, 40.
    const QRect expected(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    const QRect actual = widget->geometry();
    // One pixel of slack allows for the rounding of the division.
    QVERIFY2(qAbs(actual.x() - expected.x()) <= 1 && qAbs(actual.y() - expected.y()) <= 1
                 && qAbs(actual.width() - expected.width()) <= 1
                 && qAbs(actual.height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                            .arg(name)
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())));
    QCOMPARE(caption(widget), text);
    QCOMPARE(widget->toolTip(), toolTip);
    // The four frames are horizontal rules between the steps.
    if (name.startsWith(QLatin1String("Frame1")))
        QCOMPARE(qobject_cast<QFrame *>(widget)->frameShape(), QFrame::HLine);
    // The step headings are 13.5 point with no bold, italic, underline or strike-out.
    if (name.startsWith(QLatin1String("Label2("))) {
        QCOMPARE(widget->font().pointSizeF(), 13.5);
        QCOMPARE(widget->font().weight(), QFont::Normal);
        QVERIFY(!widget->font().italic() && !widget->font().underline()
                && !widget->font().strikeOut());
    }
}

void MainWindowTest::window()
{
    showForm();
    QCOMPARE(form->windowTitle(), QStringLiteral("Tollmere"));
    // The first time, the window opens at its designed size, centred on the
    // screen (its frame, title bar included).
    QCOMPARE(form->size(), QSize(576, 538));
    const QRect available = form->screen()->availableGeometry();
    // FrameMargins adds the window decorations, so the centre is measured on the frame, title bar
    // included. The frame may be 2 pixels off centre in total.
    const QRect frame = form->geometry().marginsAdded(FrameMargins(form.get()));
    QVERIFY2((frame.center() - available.center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("frame at %1,%2").arg(frame.x()).arg(frame.y())));
    // It can be made smaller and larger.
    QVERIFY(form->minimumWidth() < 576 && form->minimumHeight() < 538);
    QCOMPARE(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // On a screen where it fits, the window is as designed: nothing scrolls.
    for (const char *bar : {"verticalScroll", "horizontalScroll"})
        QVERIFY2(!control(bar)->isVisible(), bar);
    // A title bar with a maximise button (which brings Qt's window menu with
    // it), no close box: Quit ends the program.
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    for (Qt::WindowType unwanted : {Qt::WindowMinimizeButtonHint, Qt::WindowCloseButtonHint})
        QVERIFY(!flags.testFlag(unwanted));
    // The icon must offer both 16 and 32 pixel sizes.
    const QList<QSize> iconSizes = form->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)));
    QVERIFY(iconSizes.contains(QSize(32, 32)));
}

void MainWindowTest::startState()
{
    showForm();
    // The source box has the focus at start.
    QCOMPARE(QApplication::focusWidget(), control("txtDatachk"));
    // Enter answers Browse (enterPressesTheFocusedButtonOrBrowse), yet Browse
    // does not wear the default button's ring while another control has the focus.
    QVERIFY(!control<QPushButton>("cmdBrowse")->isDefault());
    // With the source box empty, Generate and Extract start disabled.
    QVERIFY(!control("cmdGenerate")->isEnabled());
    QVERIFY(!control("Command3")->isEnabled());
    // The other buttons and the check box start enabled, and the device starts as a GO.
    for (const char *name : {"cmdBrowse", "cmdBuild", "Command1", "Command2", "chkTTG"})
        QVERIFY2(control(name)->isEnabled(), name);
    QVERIFY(control<QCheckBox>("chkTTG")->isChecked());
    QCOMPARE(control<QLabel>("lblLog")->text(), QString());
    QCOMPARE(control<QLineEdit>("txtDatachk")->text(), QString());
    for (int i = 0; i < 15; ++i) {
        auto *label = control<QLabel>(indexed("lblSound", i));
        // Every slot label starts framed, painting its own background, and red.
        QVERIFY(label->frameShape() != QFrame::NoFrame);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(background(label), Red);
        QVERIFY(control(indexed("txtSound", i))->isVisible());
        QCOMPARE(control<QLineEdit>(indexed("txtSound", i))->text(), QString());
    }
    // 15 slots, 15 boxes: no box beyond them.
    QVERIFY(!control("txtSound(15)"));
}

void MainWindowTest::tabOrder_data()
{
    // The tab chain is source, Browse, the fifteen sound boxes, then the buttons and the check
    // box.
    QTest::addColumn<bool>("haveSource");
    QStringList order = {"txtDatachk", "cmdBrowse"};
    for (int i = 0; i < 15; ++i)
        order.append(indexed("txtSound", i));
    order += QStringList{"cmdGenerate", "Command1", "Command2", "chkTTG", "Command3", "cmdBuild"};
    QTest::addColumn<QStringList>("order");
    QTest::newRow("with a source: every control") << true << order;
    // Without a source, Generate and Extract are disabled and so fall out of the tab chain.
    order.removeAll(QStringLiteral("cmdGenerate"));
    order.removeAll(QStringLiteral("Command3"));
    QTest::newRow("without a source: disabled buttons skipped") << false << order;
}

void MainWindowTest::tabOrder()
{
    QFETCH(bool, haveSource);
    QFETCH(QStringList, order);
    showForm();
    // Typing a single character enables Generate and Extract, which puts them back into the tab
    // chain.
    if (haveSource)
        QTest::keyClicks(control("txtDatachk"), "d");
    QStringList visited;
    // There is one Tab more than there are controls, so the last one wraps back to the source box,
    // which the expected list ends with.
    for (int step = 0; step <= order.size(); ++step) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, order + QStringList{"txtDatachk"});
}

// ---------------------------------------------------------------------------
// The two rules

void MainWindowTest::enableRule_data()
{
    QTest::addColumn<QString>("typed"); // typed into the box first
    // Each answer stands for one click on Browse.
    QTest::addColumn<QStringList>("answers"); // then one Browse per answer; "" cancels
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("one typed character enables") << "x" << QStringList() << "x" << true;
    QTest::newRow("deleting it disables again") << "x\b" << QStringList() << "" << false;
    QTest::newRow("a path that names no file counts")
        << "/no/such/file" << QStringList() << "/no/such/file" << true;
    QTest::newRow("a chosen file enables")
        << "" << QStringList{"/maps/data.chk"} << "/maps/data.chk" << true;
    QTest::newRow("a choice replaces typed text")
        << "typed" << QStringList{"/maps/data.chk"} << "/maps/data.chk" << true;
    QTest::newRow("cancel after a choice keeps the choice")
        << "" << QStringList{"/maps/data.chk", ""} << "/maps/data.chk" << true;
    QTest::newRow("cancel after typing keeps the typed text")
        << "typed" << QStringList{""} << "typed" << true;
    QTest::newRow("cancel in an empty box leaves it empty and disabled")
        << "" << QStringList{""} << "" << false;
}

// Generate and Extract are enabled exactly when the source box holds any text, whether typed or
// chosen and whether or not it names a file.
void MainWindowTest::enableRule()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, answers);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    showForm();
    QTest::keyClicks(control("txtDatachk"), typed);
    for (const QString &answer : answers) {
        browseAnswers.append(answer);
        QTest::mouseClick(control("cmdBrowse"), Qt::LeftButton);
    }
    // Each Browse click reached the hook exactly once, asking for chk files.
    QCOMPARE(browseCalls.size(), answers.size());
    for (const BrowseCall &call : browseCalls) {
        QCOMPARE(call.filter, ChkFilter);
        QCOMPARE(call.defaultExtension, QStringLiteral("chk"));
    }
    QCOMPARE(control<QLineEdit>("txtDatachk")->text(), text);
    QCOMPARE(control("cmdGenerate")->isEnabled(), enabled);
    QCOMPARE(control("Command3")->isEnabled(), enabled);
}

void MainWindowTest::colourRule_data()
{
    // The slot's label is yellow exactly when its box holds text, and every other label stays red.
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("answers"); // one label click per answer
    QTest::addColumn<QString>("text");

    QTest::newRow("typed path turns the label yellow")
        << 0 << "beep.ogg" << QStringList() << "beep.ogg";
    QTest::newRow("deleting it turns the label red") << 3 << "b\b" << QStringList() << "";
    QTest::newRow("chosen sound turns the label yellow")
        << 14 << "" << QStringList{"/s/cow.ogg"} << "/s/cow.ogg";
    QTest::newRow("cancel after a choice keeps the slot, yellow")
        << 7 << "" << QStringList{"/s/bell.ogg", ""} << "/s/bell.ogg";
    QTest::newRow("cancel after typing keeps the slot, yellow")
        << 8 << "typed" << QStringList{""} << "typed";
    QTest::newRow("cancel on an empty slot leaves it red") << 9 << "" << QStringList{""} << "";
}

// The data rows cover typing, deleting, choosing and cancelling in one slot.
void MainWindowTest::colourRule()
{
    QFETCH(int, slot);
    QFETCH(QString, typed);
    QFETCH(QStringList, answers);
    QFETCH(QString, text);

    showForm();
    QTest::keyClicks(control(indexed("txtSound", slot)), typed);
    for (const QString &answer : answers)
        chooseSound(slot, answer);
    QCOMPARE(browseCalls.size(), answers.size());
    for (const BrowseCall &call : browseCalls) {
        // Every sound dialog asks with the sound filter and a default extension of ogg.
        QCOMPARE(call.filter, SoundFilter);
        QCOMPARE(call.defaultExtension, QStringLiteral("ogg"));
    }
    QCOMPARE(control<QLineEdit>(indexed("txtSound", slot))->text(), text);
    for (int i = 0; i < 15; ++i) {
        // Only the slot that was used may be yellow, and only when its box is not empty.
        const QColor expected = i == slot && !text.isEmpty() ? Yellow : Red;
        QCOMPARE(background(control(indexed("lblSound", i))), expected);
    }
    QVERIFY(!control("cmdGenerate")->isEnabled()); // the sounds do not count as a source
}

void MainWindowTest::dropFile_data()
{
    // The drag ends on this target. The rows cover the source box, a sound's label and box,
    // several files, a web address and a heading.
    QTest::addColumn<QString>("target"); // where the drag ends
    QTest::addColumn<QList<QUrl>>("urls"); // what it carries
    QTest::addColumn<QString>("box"); // the path box that it fills
    QTest::addColumn<QString>("text"); // the box's text afterwards

    const QString file = QStringLiteral("/maps/data.chk");
    QTest::newRow("file on the source box")
        << "txtDatachk" << QList<QUrl>{QUrl::fromLocalFile(file)} << "txtDatachk" << file;
    QTest::newRow("file on a sound's name")
        << "lblSound(4)" << QList<QUrl>{QUrl::fromLocalFile("/s/moo.ogg")} << "txtSound(4)"
        << "/s/moo.ogg";
    QTest::newRow("file on a sound's box")
        << "txtSound(14)" << QList<QUrl>{QUrl::fromLocalFile("/s/moo.ogg")} << "txtSound(14)"
        << "/s/moo.ogg";
    QTest::newRow("two files are not taken")
        << "lblSound(2)"
        << QList<QUrl>{QUrl::fromLocalFile("/s/a.ogg"), QUrl::fromLocalFile("/s/b.ogg")}
        << "txtSound(2)"
        << "";
    QTest::newRow("a web address is not taken")
        << "lblSound(9)" << QList<QUrl>{QUrl("https://example.org/a.ogg")} << "txtSound(9)"
        << "";
    QTest::newRow("nothing happens on a heading")
        << "Label2(0)" << QList<QUrl>{QUrl::fromLocalFile(file)} << "txtDatachk"
        << "";
}

// The drag events are sent straight to the widget. Whether the enter event is accepted decides
// whether the drop that follows fills a box.
void MainWindowTest::dropFile()
{
    QFETCH(QString, target);
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, box);
    QFETCH(QString, text);

    showForm();
    QWidget *widget = control(target);
    QVERIFY(widget);
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    // A drag is accepted exactly when it will fill a box: a single local file on a path box or a
    // sound's label.
    QCOMPARE(enter.isAccepted(), !text.isEmpty());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);

    QCOMPARE(control<QLineEdit>(box)->text(), text);
    // The rules follow, as for a chosen path.
    QCOMPARE(control("cmdGenerate")->isEnabled(), box == "txtDatachk" && !text.isEmpty());
    for (int i = 0; i < 15; ++i) {
        const bool filled = box == indexed("txtSound", i) && !text.isEmpty();
        QCOMPARE(background(control(indexed("lblSound", i))), filled ? Yellow : Red);
    }
    // A drop never opens the dialog.
    QVERIFY(browseCalls.isEmpty());
}

void MainWindowTest::enterPressesTheFocusedButtonOrBrowse_data()
{
    // The rows say where the focus is and which key is pressed.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("browse");

    QTest::newRow("Enter in the source box") << "txtDatachk" << Qt::Key_Return << true;
    QTest::newRow("keypad Enter in the source box") << "txtDatachk" << Qt::Key_Enter << true;
    QTest::newRow("Enter in a sound box") << "txtSound(9)" << Qt::Key_Return << true;
    QTest::newRow("Enter on the check box") << "chkTTG" << Qt::Key_Return << true;
    QTest::newRow("Enter on Browse") << "cmdBrowse" << Qt::Key_Return << true;
    QTest::newRow("Enter on Info presses Info") << "Command1" << Qt::Key_Return << false;
    QTest::newRow("Escape presses nothing") << "txtDatachk" << Qt::Key_Escape << false;
}

// Enter anywhere except on another push button opens Browse. On the check box it does not toggle
// it, and on Info it presses Info instead.
void MainWindowTest::enterPressesTheFocusedButtonOrBrowse()
{
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(bool, browse);

    showForm();
    browseAnswers.append(QStringLiteral("/maps/data.chk"));
    control(focus)->setFocus();
    QCOMPARE(QApplication::focusWidget(), control(focus));
    // The check box's state is kept, to show that Enter on it did not toggle it.
    const bool checked = control<QCheckBox>("chkTTG")->isChecked();
    QTest::keyClick(control(focus), key);

    QCOMPARE(browseCalls.size(), browse ? 1 : 0);
    QCOMPARE(control<QLineEdit>("txtDatachk")->text(),
             browse ? QStringLiteral("/maps/data.chk") : QString());
    QCOMPARE(control<QCheckBox>("chkTTG")->isChecked(), checked);
    // Form2 is the About window, which only Info opens.
    bool aboutShown = false;
    for (QWidget *window : QApplication::topLevelWidgets())
        aboutShown |= window->objectName() == QLatin1String("Form2") && window->isVisible();
    QCOMPARE(aboutShown, focus == QLatin1String("Command1"));
}

// ---------------------------------------------------------------------------
// The open-file dialog itself

namespace {

// Runs the action on the open-file dialog once it shows.
void onFileDialog(QObject *context, const std::function<void(QFileDialog *)> &action)
{
    auto *timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            if (dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                action(dialog);
                return;
            }
        }
    });
    timer->start();
}

} // namespace

void MainWindowTest::browseDialogTypedName_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen"); // relative to the folder; "" for none
    QTest::addColumn<QString>("title"); // what the dialog's title says is chosen

    // This is the dialog title for the source. A sound's dialog is titled after its slot's name.
    const QString source = QStringLiteral("Choose the source .chk file");
    QTest::newRow("name without extension gets .chk") << "cmdBrowse"
                                                      << "txtDatachk"
                                                      << "mydata"
                                                      << "mydata.chk" << source;
    QTest::newRow("name without extension gets .ogg") << "lblSound(4)"
                                                      << "txtSound(4)"
                                                      << "horn"
                                                      << "horn.ogg"
                                                      << "Choose the sound for Beep 5";
    QTest::newRow("name with an extension is kept") << "cmdBrowse"
                                                    << "txtDatachk"
                                                    << "other.dat"
                                                    << "other.dat" << source;
    QTest::newRow("cancel keeps what the box held") << "cmdBrowse"
                                                    << "txtDatachk"
                                                    << ""
                                                    << "" << source;
    QTest::newRow("the last slot's title names it") << "lblSound(14)"
                                                    << "txtSound(14)"
                                                    << ""
                                                    << ""
                                                    << "Choose the sound for Polite 3";
}

// The hook is removed so that the real dialog opens. The name edit and list it reaches into are
// found by Qt's own object names, and the dialog runs its loop inside the click below.
void MainWindowTest::browseDialogTypedName()
{
    QFETCH(QString, opener);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(QString, title);

    SetBrowseForFileHook(nullptr);
    showForm();
    // The box is filled beforehand to show that a cancel leaves the text as it was.
    control<QLineEdit>(box)->setText(QStringLiteral("earlier text"));
    bool sawDialog = false;
    onFileDialog(form.get(), [&](QFileDialog *dialog) {
        sawDialog = true;
        QCOMPARE(dialog->windowTitle(), title);
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QVERIFY(!dialog->isModal()); // no owner: the main window stays usable
        if (typed.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        // The dialog is moved to the temporary folder, so the typed name resolves there.
        dialog->setDirectory(dir->path());
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        nameEdit->setText(typed);
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    QTest::mouseClick(control(opener), Qt::LeftButton);

    QVERIFY(sawDialog);
    // A cancelled dialog keeps the earlier text; an accepted one gives the full path in the
    // folder, with the added extension.
    QCOMPARE(control<QLineEdit>(box)->text(),
             chosen.isEmpty() ? QStringLiteral("earlier text") : path(chosen));
}

// The save dialog of the exports and of a new voice gives a name typed
// without an extension its own, as the open dialog does.
void MainWindowTest::saveDialogAddsItsExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("name without extension gets .chk") << "mine"
                                                      << "mine.chk";
    QTest::newRow("name with an extension is kept") << "mine.bin"
                                                    << "mine.bin";
}

void MainWindowTest::saveDialogAddsItsExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    // The save-dialog hook is cleared so that ChooseSaveFile opens the real dialog, with default
    // extension chk.
    SetSaveDialogHook(nullptr);
    onFileDialog(form.get(), [&](QFileDialog *dialog) {
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        nameEdit->setText(typed);
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    const QString saved
        = ChooseSaveFile(form.get(), QStringLiteral("Save as new voice"), path("myvoice.chk"),
                         QStringLiteral("chk files (*.chk);;All files (*)"), QStringLiteral("chk"));
    QCOMPARE(saved, path(chosen));
}

void MainWindowTest::browseDialogFilters_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("firstFilterFiles");

    QTest::newRow("chk files, then all files")
        << "cmdBrowse" << QStringList{"chk files (*.chk)", "All files (*.*)"}
        << QStringList{"data.chk"};
    // Every kind of sound the program converts, whatever the case of its name.
    QTest::newRow("sound files, ogg files, then all files")
        << "lblSound(0)"
        << QStringList{"Sound files (Ogg, WAV, MP3, FLAC, Opus, AIFF, AU, CAF, Wave64, RF64)",
                       "ogg sound files (*.ogg)", "All files (*.*)"}
        << QStringList{"beep.ogg", "bugle.opus", "cow.FLAC", "horn.wav", "moo.MP3", "ring.aiff"};
}

void MainWindowTest::browseDialogFilters()
{
    QFETCH(QString, opener);
    QFETCH(QStringList, filters);
    QFETCH(QStringList, firstFilterFiles);

    // Nine one-byte files: the matching ones that each filter should list, a text file, and one
    // with no extension at all.
    const QStringList allFiles = {"README",   "beep.ogg", "bugle.opus", "cow.FLAC", "data.chk",
                                  "horn.wav", "moo.MP3",  "notes.txt",  "ring.aiff"};
    for (const QString &name : allFiles)
        WriteFile(path(name), "x");

    // The real dialog is used, so the filters are the dialog's own combo entries.
    SetBrowseForFileHook(nullptr);
    showForm();
    QStringList shownFilters;
    QStringList listed[2];
    onFileDialog(form.get(), [&](QFileDialog *dialog) {
        dialog->setDirectory(dir->path());
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(types && view);
        for (int i = 0; i < types->count(); ++i)
            shownFilters.append(types->itemText(i));
        // The first filter, and the last: all files.
        for (int i = 0; i < 2 && i < types->count(); ++i) {
            // The last filter sits at index count - 1.
            dialog->selectNameFilter(dialog->nameFilters().at(i == 0 ? 0 : types->count() - 1));
            const QStringList expected = i == 0 ? firstFilterFiles : allFiles;
            // A miss shows in the comparison of the lists below.
            (void)QTest::qWaitFor(
                [&] { return view->model()->rowCount(view->rootIndex()) == expected.size(); });
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                listed[i].append(view->model()->index(row, 0, view->rootIndex()).data().toString());
            listed[i].sort();
        }
        dialog->reject();
    });
    QTest::mouseClick(control(opener), Qt::LeftButton);

    // The filter descriptions, in the order they are shown.
    QCOMPARE(shownFilters, filters);
    QCOMPARE(listed[0], firstFilterFiles);
    QCOMPARE(listed[1], allFiles); // "*.*" lists names without a dot too
}

// ---------------------------------------------------------------------------
// Generate new file from the window

void MainWindowTest::generate_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("go");
    QTest::addColumn<QList<int>>("soundSlots");
    QTest::addColumn<bool>("confirm"); // the answer to the unknown count question
    QTest::addColumn<QByteArray>("tail"); // bytes after the source's end offset

    // With 140 modules there is no question. On a GO, slots 0 and 14 replace two modules.
    QTest::newRow("140 modules, GO, first and last slot")
        << 140 << true << QList<int>{0, 14} << true << QByteArray();
    QTest::newRow("140 modules, Mobile, last slot")
        << 140 << false << QList<int>{14} << true << QByteArray();
    // With no sounds, the output is a copy of the source.
    QTest::newRow("no sounds: the source's bytes")
        << 123 << true << QList<int>{} << true << QByteArray();
    // 100 modules is the count that these rows use to get the unknown-version question.
    QTest::newRow("unknown count confirmed")
        << 100 << true << QList<int>{3, 5} << true << QByteArray();
    QTest::newRow("unknown count cancelled")
        << 100 << true << QList<int>{3} << false << QByteArray();
    // The four tail bytes make the file longer than its header says.
    QTest::newRow("size mismatch said again beside the result")
        << 140 << true << QList<int>{2} << true << QByteArray("tail");
}

// Generate is run through the window, and the output file, the status texts and any question are
// checked against what the row predicts.
void MainWindowTest::generate()
{
    QFETCH(int, count);
    QFETCH(bool, go);
    QFETCH(QList<int>, soundSlots);
    QFETCH(bool, confirm);
    QFETCH(QByteArray, tail);

    const QString sourcePath = writeSource(count);
    // A data file, not a voice: its last module is no Ogg sound.
    sourceModules.back() = Pattern(60, 999);
    const QByteArray container = MakeContainer(sourceModules);
    // The tail goes after the container, so the size in its header is smaller than the file's.
    const QByteArray source = container + tail;
    WriteFile(sourcePath, source);
    // This earlier output is longer than the new one, so only a full replacement, not an overwrite
    // in place, matches the expected bytes.
    WriteFile(path("new_data.chk"), "an earlier, longer output that must go");
    answerMessage = [&](const Message &) { return confirm ? Answer::Ok : Answer::Cancel; };

    showForm();
    browseAnswers.append(sourcePath);
    QTest::mouseClick(control("cmdBrowse"), Qt::LeftButton);
    // The box starts checked, so one click means a Mobile device.
    if (!go)
        QTest::mouseClick(control("chkTTG"), Qt::LeftButton);
    for (int slot : soundSlots) {
        WriteFile(path(QStringLiteral("sound%1.ogg").arg(slot)), soundBytes(slot));
        chooseSound(slot, path(QStringLiteral("sound%1.ogg").arg(slot)));
    }
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob());

    // The first status names the source, its module count and its size on disk.
    QStringList expected = {QStringLiteral("%1 Number of modules: %2 File size: %3")
                                .arg(sourcePath)
                                .arg(count)
                                .arg(source.size())};
    // Every row with 100 modules gets the unknown-version question, and no other row gets a box.
    const bool known = count != 100;
    if (!known) {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].form, Box::OkCancel);
        QCOMPARE(messages[0].title, QStringLiteral("Unknown file version"));
        QCOMPARE(messages[0].text,
                 QStringLiteral("This DATA.CHK file appears to have 100 modules.\n"
                                "Since I haven't seen this number before I can't be sure that\n"
                                "the resulting file will work.\n\n"
                                "You can continue or cancel, the choice is yours"));
    } else {
        QVERIFY(messages.isEmpty());
    }
    if (!confirm) {
        // After Cancel the job writes nothing, and the earlier output stays.
        expected.append(QStringLiteral("Cancelled - nothing was written."));
        QCOMPARE(statuses(), expected);
        QCOMPARE(ReadFile(path("new_data.chk")),
                 QByteArray("an earlier, longer output that must go"));
        return;
    }

    std::vector<QByteArray> modules = sourceModules;
    for (int slot : soundSlots)
        modules[static_cast<size_t>(moduleForSlot(count, go, slot) - 1)]
            = MakeWrappedSound(soundBytes(slot));
    const QByteArray output = MakeContainer(modules);
    QCOMPARE(ReadFile(path("new_data.chk")), output);
    // The source itself is never changed.
    QCOMPARE(ReadFile(sourcePath), source);

    // The slots in module order: on both devices that is slot order.
    const QString sizeCheck = tail.isEmpty()
        ? QStringLiteral("File size confirmed")
        : QStringLiteral("File size mismatch!  Reported:%1 Actual:%2")
              .arg(QString::number(container.size(), 16).toUpper())
              .arg(source.size());
    expected << sizeCheck << "Calculating new parameters";
    for (int slot : soundSlots)
        expected
            << QStringLiteral("Verifying %1").arg(path(QStringLiteral("sound%1.ogg").arg(slot)));
    // The trailing spaces in these texts are part of them, and are compared exactly.
    expected << "Recalculating header " << QStringLiteral("New File Size is %1").arg(output.size())
             << "Writing CHK file "
             << "Writing CHK file - Sounds";
    for (int slot : soundSlots)
        expected << QStringLiteral("Including %1 for %2")
                        .arg(path(QStringLiteral("sound%1.ogg").arg(slot)),
                             control<QLabel>(indexed("lblSound", slot))->text());
    // The design's result, and a mismatch that was shown on the way beside it.
    expected << QStringLiteral("Done - real new file size is %1").arg(output.size())
            + (tail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(sizeCheck));
    QCOMPARE(statuses(), expected);
    QCOMPARE(control<QLabel>("lblLog")->text(), expected.last()); // whole, not elided
}

// The last job's result is about the inputs it had: a change of the source
// or of a chosen sound takes it off the status line; other changes leave it.
void MainWindowTest::resultGoesWhenItNoLongerApplies_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("stays");
    // Changing the source or a sound, however it is done, removes the result; toggling the device
    // or opening Info does not.
    QTest::newRow("source typed") << "source typed" << false;
    QTest::newRow("source chosen") << "source chosen" << false;
    QTest::newRow("sound chosen") << "sound chosen" << false;
    QTest::newRow("sound emptied") << "sound emptied" << false;
    QTest::newRow("device changed: the result stays") << "device" << true;
    QTest::newRow("Info opened: the result stays") << "info" << true;
}

// One job runs first; then the row's single change is made.
void MainWindowTest::resultGoesWhenItNoLongerApplies()
{
    QFETCH(QString, change);
    QFETCH(bool, stays);
    const QString sourcePath = writeSource(140);
    WriteFile(path("sound0.ogg"), soundBytes(0));
    showForm();
    control<QLineEdit>("txtDatachk")->setText(sourcePath);
    control<QLineEdit>("txtSound(0)")->setText(path("sound0.ogg"));
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob());
    auto *log = control<QLabel>("lblLog");
    const QString result = log->text();
    QVERIFY2(result.startsWith(QLatin1String("Done - real new file size is ")), qPrintable(result));

    if (change == QLatin1String("source typed")) {
        QTest::keyClick(control("txtDatachk"), Qt::Key_End);
        QTest::keyClick(control("txtDatachk"), Qt::Key_Backspace);
    } else if (change == QLatin1String("source chosen")) {
        browseAnswers.append(path("other.chk"));
        QTest::mouseClick(control("cmdBrowse"), Qt::LeftButton);
    } else if (change == QLatin1String("sound chosen")) {
        // The chosen file need not exist: choosing alone takes the result away.
        chooseSound(5, path("missing.ogg"));
    } else if (change == QLatin1String("sound emptied")) {
        control<QLineEdit>("txtSound(0)")->clear();
    } else if (change == QLatin1String("device")) {
        QTest::mouseClick(control("chkTTG"), Qt::LeftButton);
    } else {
        QTest::mouseClick(control("Command1"), Qt::LeftButton);
    }

    // The removed result leaves the status line and the last status empty.
    QCOMPARE(log->text(), stays ? result : QString());
    QCOMPARE(statuses().last(), stays ? result : QString());
}

void MainWindowTest::jobIgnoresClicksAndEditsWhileItRuns()
{
    // The unknown count holds the job at its question; meanwhile the user
    // clicks every job button and changes every input.
    const QString sourcePath = writeSource(100);
    WriteFile(path("sound0.ogg"), soundBytes(0));
    showForm();
    QTest::keyClicks(control("txtDatachk"), sourcePath);
    QTest::keyClicks(control("txtSound(0)"), path("sound0.ogg"));

    bool runningDuringQuestion = false;
    // All of this happens while the question holds the job: three job buttons, two sound boxes,
    // the device and the source.
    answerMessage = [&](const Message &message) {
        if (message.title != QLatin1String("Unknown file version"))
            return Answer::Ok;
        runningDuringQuestion = form->jobRunning();
        QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
        QTest::mouseClick(control("Command3"), Qt::LeftButton);
        QTest::mouseClick(control("cmdBuild"), Qt::LeftButton);
        control<QLineEdit>("txtSound(0)")->clear();
        QTest::keyClicks(control("txtSound(1)"), path("sound0.ogg"));
        QTest::mouseClick(control("chkTTG"), Qt::LeftButton);
        control<QLineEdit>("txtDatachk")->setText(path("other.chk"));
        return Answer::Ok;
    };
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob());
    QTest::qWait(50); // a second job, had one started, would end meanwhile

    // The job was still running when the question came.
    QVERIFY(runningDuringQuestion);
    QCOMPARE(finishedSpy->count(), 1);
    // Neither Extract nor Build put up its notice.
    QCOMPARE(messages.size(), 1); // neither voice notice came up
    QVERIFY(browseCalls.isEmpty());
    QCOMPARE(control<QLineEdit>("txtDatachk")->text(), path("other.chk")); // Build did not empty it
    std::vector<QByteArray> modules = sourceModules;
    // The output is what the inputs at the click give: slot 0, 100 modules, a GO. None of the
    // later edits reached the job.
    modules[static_cast<size_t>(moduleForSlot(100, true, 0) - 1)] = MakeWrappedSound(soundBytes(0));
    QCOMPARE(ReadFile(path("new_data.chk")), MakeContainer(modules));
    // No file was written other than the one output.
    QCOMPARE(FolderEntries(dir->path()), (QStringList{"data.chk", "new_data.chk", "sound0.ogg"}));
}

void MainWindowTest::quitDuringJob_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("Quit button") << false;
    QTest::newRow("window manager closes the window") << true;
}

// Quitting, by the Quit button or by closing the window, during a long Generate keeps the earlier
// output, leaves no extra file, and closes the About window too.
void MainWindowTest::quitDuringJob()
{
    QFETCH(bool, closeWindow);

    // 140 modules of 512 KiB: the job copies 70 blocks before it can commit.
    std::vector<QByteArray> modules;
    for (int k = 1; k <= 140; ++k)
        modules.push_back(QByteArray(512 * 1024, static_cast<char>(k)));
    const QString sourcePath = path("data.chk");
    WriteFile(sourcePath, MakeContainer(modules));
    const QByteArray earlier("the output of an earlier run");
    WriteFile(path("new_data.chk"), earlier);
    // The folder's entries are taken before the run, so any leftover file shows in the comparison.
    const QStringList entries = FolderEntries(dir->path());

    showForm();
    // The About window is opened first, to check that quitting closes it as well.
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    QPointer<QWidget> about;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Form2"))
            about = window;
    QVERIFY(about);

    control<QLineEdit>("txtDatachk")->setText(sourcePath);
    bool runningAtQuit = false;
    connect(form.get(), &Form1::statusChanged, form.get(), [&] {
        // Only the first status acts, so Quit is pressed once, as soon as the job has begun.
        if (statusSpy->count() != 1)
            return;
        runningAtQuit = form->jobRunning();
        if (closeWindow)
            form->close();
        else
            QTest::mouseClick(control("Command2"), Qt::LeftButton);
    });
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob());

    QVERIFY(runningAtQuit);
    QVERIFY(!statuses().last().startsWith(QLatin1String("Done")));
    QCOMPARE(ReadFile(path("new_data.chk")), earlier);
    QCOMPARE(FolderEntries(dir->path()), entries); // no temporary file left either
    QVERIFY(!form->isVisible());
    // The About window goes with the main window.
    QTRY_VERIFY(!about);
}

void MainWindowTest::quitDuringConversion_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("Quit button") << false;
    QTest::newRow("window manager closes the window") << true;
}

// Quit while long sounds are being converted for slots ends the job within
// half a second (here with a margin for the sanitizers): no output, no
// temporary file, and no thread of the job or its conversion left running.
void MainWindowTest::quitDuringConversion()
{
    QFETCH(bool, closeWindow);
    const QString sourcePath = writeSource(140);
    const QString sound = path("minute.wav");
    // A minute of two-channel WAV at 44.1 kHz, which takes time to convert.
    WriteSound(sound, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 60.0, Signal::Rich});
    const QByteArray earlier("the output of an earlier run");
    WriteFile(path("new_data.chk"), earlier);
    const QStringList entries = FolderEntries(dir->path());

    showForm();
    control<QLineEdit>("txtDatachk")->setText(sourcePath);
    // Eight slots: seconds of conversion on any machine, were it not stopped.
    for (int slot = 0; slot < 8; ++slot)
        chooseSound(slot, sound);
    // The chosen sounds' probes have ended: what runs on the pool from now
    // on is the job's conversions.
    QTRY_COMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
    bool converting = false;
    bool runningAtQuit = false;
    QElapsedTimer sinceQuit;
    connect(form.get(), &Form1::statusChanged, form.get(), [&](const QString &text) {
        // Only the first "Converting" status starts the timer, so Quit is pressed once.
        if (converting || !text.startsWith(QLatin1String("Converting")))
            return;
        converting = true;
        // Well into the conversion: decoding, levelling or encoding.
        QTimer::singleShot(300, form.get(), [&] {
            runningAtQuit = form->jobRunning();
            sinceQuit.start();
            if (closeWindow)
                form->close();
            else
                QTest::mouseClick(control("Command2"), Qt::LeftButton);
        });
    });
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    // Sixty seconds only guard against a hang; the limit that counts is checked on ms below.
    QVERIFY(QTest::qWaitFor([&] { return sinceQuit.isValid() && !form->jobRunning(); }, 60000));
    const qint64 ms = sinceQuit.elapsed();

    QVERIFY(runningAtQuit);
    qInfo("the job ended %lld ms after Quit", ms);
    // The test allows 1500 ms against the half second aimed at.
    QVERIFY2(ms < 1500, qPrintable(QStringLiteral("the job ended %1 ms after Quit").arg(ms)));
    QVERIFY(!statuses().last().startsWith(QLatin1String("Done")));
    QCOMPARE(ReadFile(path("new_data.chk")), earlier);
    QCOMPARE(FolderEntries(dir->path()), entries); // no temporary file left either
    QVERIFY(!form->isVisible());
    // No conversion goes on: a worker that has handed in its result leaves
    // the pool a moment later, well within the half second.
    QTRY_COMPARE_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount(), 0, 500);
}

// The real QMessageBox is used, for its title, buttons, icon and plain-text format. Each row also
// gives the way the box is answered, and whether the output exists afterwards.
void MainWindowTest::realMessageBoxes_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("action"); // "ok", "escape", "close"
    QTest::addColumn<QString>("title");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<bool>("written");

    // A question has OK and Cancel; an abort or a notice has OK only.
    const auto okCancel = QMessageBox::StandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    const auto ok = QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("question: OK goes on")
        << "unknown count"
        << "ok"
        << "Unknown file version" << okCancel << QMessageBox::NoIcon << true;
    // Escape and the close box both count as Cancel, so nothing is written.
    QTest::newRow("question: Escape cancels")
        << "unknown count"
        << "escape"
        << "Unknown file version" << okCancel << QMessageBox::NoIcon << false;
    QTest::newRow("question: close box cancels")
        << "unknown count"
        << "close"
        << "Unknown file version" << okCancel << QMessageBox::NoIcon << false;
    QTest::newRow("abort: OK and the error icon")
        << "sound too large"
        << "ok"
        << "File to large" << ok << QMessageBox::Critical << false;
    QTest::newRow("notice: OK, no icon") << "extract voice"
                                         << "ok"
                                         << "Voice Extraction" << ok << QMessageBox::NoIcon << true;
}

void MainWindowTest::realMessageBoxes()
{
    QFETCH(QString, situation);
    QFETCH(QString, action);
    QFETCH(QString, title);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(bool, written);

    // The hook is removed, so the real box opens and onNextMessageBox answers it.
    QtUiServices::setMessageHook(nullptr);
    // 100 modules for the unknown-count rows, 140 otherwise.
    const QString sourcePath = writeSource(situation == QLatin1String("unknown count") ? 100 : 140);
    showForm();
    control<QLineEdit>("txtDatachk")->setText(sourcePath);
    if (situation == QLatin1String("sound too large")) {
        // This file is larger than a slot takes, so Generate aborts with the error box.
        WriteFile(path("big.ogg"), QByteArray(131057, 'b'));
        control<QLineEdit>("txtSound(2)")->setText(path("big.ogg"));
    }

    QString shownTitle;
    QMessageBox::StandardButtons shownButtons;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    bool textIsPlain = false;
    onNextMessageBox([&](QMessageBox *box) {
        shownTitle = box->windowTitle();
        shownButtons = box->standardButtons();
        shownIcon = box->icon();
        // Every box must show its text as plain text.
        textIsPlain = box->textFormat() == Qt::PlainText;
        if (action == QLatin1String("ok"))
            box->button(QMessageBox::Ok)->click();
        else if (action == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    QTest::mouseClick(
        control(situation == QLatin1String("extract voice") ? "Command3" : "cmdGenerate"),
        Qt::LeftButton);
    QVERIFY(waitForJob());

    QCOMPARE(shownTitle, title);
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(shownIcon, icon);
    QVERIFY(textIsPlain);
    // Extract's notice names 100.ogg as one of its outputs, so that file shows whether Extract
    // wrote anything.
    const QString output
        = situation == QLatin1String("extract voice") ? path("100.ogg") : path("new_data.chk");
    QCOMPARE(QFile::exists(output), written);
    if (situation == QLatin1String("sound too large"))
        QCOMPARE(statuses().last(), QStringLiteral("Aborted!"));
}

// ---------------------------------------------------------------------------
// The voice jobs from the window

void MainWindowTest::extractVoice()
{
    // From a 70-module source, sample k is module 70 - VoiceSampleCount + k, counted from zero, so
    // the samples are its last modules.
    const QString sourcePath = writeSource(70);
    showForm();
    QTest::keyClicks(control("txtDatachk"), sourcePath);
    QTest::mouseClick(control("Command3"), Qt::LeftButton);
    QVERIFY(waitForJob());

    QCOMPARE(messages.size(), 1);
    // The notice has OK only; the job goes on after it.
    QCOMPARE(messages[0].form, Box::Ok);
    QCOMPARE(messages[0].title, QStringLiteral("Voice Extraction"));
    QCOMPARE(messages[0].text,
             QStringLiteral("Voice files will be saved in the same folder\n"
                            "as the data file. They will be named with shortnames\n"
                            "of their content - eg: 100.ogg"));
    for (int k = 0; k < VoiceSampleCount; ++k)
        QCOMPARE(ReadFile(path(QLatin1String(VoiceSampleNames[static_cast<size_t>(k)]))),
                 sourceModules[static_cast<size_t>(70 - VoiceSampleCount + k)]);
    QCOMPARE(control<QLabel>("lblLog")->text(), statuses().last());
}

void MainWindowTest::buildVoice_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("a chosen sample builds the voice of its folder") << true;
    QTest::newRow("a cancelled dialog builds nothing") << false;
}

// Build empties the source box before its notice, asks for one sample, and builds myvoice.chk in
// that sample's folder. A cancel builds nothing.
void MainWindowTest::buildVoice()
{
    QFETCH(bool, choose);

    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("samples")));
    std::vector<QByteArray> samples;
    for (int k = 0; k < VoiceSampleCount; ++k) {
        samples.push_back(Pattern(k + 5, 300 + k));
        WriteFile(path(QStringLiteral("samples/%1")
                           .arg(QLatin1String(VoiceSampleNames[static_cast<size_t>(k)]))),
                  samples.back());
    }
    showForm();
    // Text typed into the source box shows that Build empties it.
    QTest::keyClicks(control("txtDatachk"), "a source");
    QString sourceDuringNotice = QStringLiteral("unset");
    answerMessage = [&](const Message &) {
        sourceDuringNotice = control<QLineEdit>("txtDatachk")->text();
        return Answer::Ok;
    };
    // The eighth sample is chosen; any sample's folder is the voice's folder.
    browseAnswers.append(
        choose ? path(QStringLiteral("samples/%1").arg(QLatin1String(VoiceSampleNames[7])))
               : QString());
    QTest::mouseClick(control("cmdBuild"), Qt::LeftButton);
    if (choose)
        QVERIFY(waitForJob());

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::Ok);
    QCOMPARE(messages[0].title, QStringLiteral("Voice Builder"));
    QCOMPARE(messages[0].text,
             QStringLiteral("Select one of the OGG files used to build a Voice.\n"
                            "Te resulting folder will be used to search for the\n"
                            "required OGG files."));
    // The box was already empty when the notice showed.
    QCOMPARE(sourceDuringNotice, QString());
    QCOMPARE(browseCalls.size(), 1);
    QCOMPARE(browseCalls[0].filter, OggFilter);
    QCOMPARE(browseCalls[0].defaultExtension, QStringLiteral("ogg"));
    QCOMPARE(control<QLineEdit>("txtDatachk")->text(), QString());
    QVERIFY(!control("cmdGenerate")->isEnabled());
    if (choose)
        QCOMPARE(ReadFile(path("samples/myvoice.chk")), MakeContainer(samples));
    else
        QCOMPARE(finishedSpy->count(), 0);
    QCOMPARE(QFile::exists(path("samples/myvoice.chk")), choose);
}

// Build Voice chosen in its dialog while a job started meanwhile still runs:
// the user is told, nothing is started, and the window keeps its source.
void MainWindowTest::buildChosenWhileAJobRunsStartsNothing()
{
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("samples")));
    for (const char *name : VoiceSampleNames)
        WriteFile(path(QStringLiteral("samples/%1").arg(QLatin1String(name))), "x");
    const QString sourcePath = writeLargeSource();
    showForm();
    SetBrowseForFileHook([&](const QString &, const QString &) {
        // While the dialog is open the user starts Generate new file.
        control<QLineEdit>("txtDatachk")->setText(sourcePath);
        QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
        return path(QStringLiteral("samples/%1").arg(QLatin1String(VoiceSampleNames[0])));
    });
    QTest::mouseClick(control("cmdBuild"), Qt::LeftButton);
    // The "Job running" box told the user.
    const bool told = std::any_of(messages.begin(), messages.end(), [](const Message &message) {
        return message.title == QLatin1String("Job running");
    });
    QVERIFY(told);
    QVERIFY(waitForJob());

    // Build left the source, since it did not start.
    QCOMPARE(control<QLineEdit>("txtDatachk")->text(), sourcePath);
    QVERIFY(!QFile::exists(path("samples/myvoice.chk")));
    // Generate, with no sounds, wrote the source's modules unchanged.
    QCOMPARE(ReadFile(path("new_data.chk")), MakeContainer(sourceModules));
}

// Build Voice clicked while a job runs (no question of it open): the user
// is told, and nothing starts.
void MainWindowTest::buildClickedWhileAJobRunsSaysSo()
{
    const QString sourcePath = writeLargeSource();
    showForm();
    control<QLineEdit>("txtDatachk")->setText(sourcePath);
    bool runningAtClick = false;
    // The first status means the job is running; Build is clicked at that moment.
    const auto click = connect(form.get(), &Form1::statusChanged, form.get(), [&] {
        if (statusSpy->count() != 1)
            return;
        runningAtClick = form->jobRunning();
        QTest::mouseClick(control("cmdBuild"), Qt::LeftButton);
    });
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob());
    disconnect(click);

    QVERIFY(runningAtClick);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::Ok);
    QCOMPARE(messages[0].title, QStringLiteral("Job running"));
    QVERIFY(browseCalls.isEmpty());
    QCOMPARE(control<QLineEdit>("txtDatachk")->text(), sourcePath);
    QCOMPARE(ReadFile(path("new_data.chk")), MakeContainer(sourceModules));
}

// However a job is stopped or a question of it cancelled, the status line
// ends saying so, and that nothing was written; no progress stays on it.
void MainWindowTest::stopOrCancelSaysNothingWasWritten_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("status");
    const QString stopped = QStringLiteral("Stopped - nothing was written.");
    const QString cancelled = QStringLiteral("Cancelled - nothing was written.");
    QTest::newRow("Escape, then OK, while writing") << "escape" << stopped;
    QTest::newRow("Not a sound answered Cancel") << "not a sound" << cancelled;
    QTest::newRow("Replace files answered Cancel") << "replace files" << cancelled;
}

void MainWindowTest::stopOrCancelSaysNothingWasWritten()
{
    QFETCH(QString, situation);
    QFETCH(QString, status);

    const QByteArray earlier("the output of an earlier run");
    QStringList asked;
    // This hook replaces init's. asked records every title, and Cancel goes only to the two
    // questions the rows are about.
    QtUiServices::setMessageHook([&](Box, const QString &title, const QString &) {
        asked.append(title);
        if (title == QLatin1String("Not a sound") || title == QLatin1String("Replace files"))
            return Answer::Cancel;
        return Answer::Ok; // the stop question, the notices
    });
    showForm();
    QString output = path("new_data.chk");
    if (situation == QLatin1String("escape")) {
        control<QLineEdit>("txtDatachk")->setText(writeLargeSource());
        // Escape as soon as the job writes.
        connect(form.get(), &Form1::statusChanged, form.get(), [&](const QString &text) {
            // Escape is pressed only at the first writing status, and only until the stop
            // question, titled "Tollmere", has been asked.
            if (text.startsWith(QLatin1String("Writing CHK file")) && !asked.contains("Tollmere"))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        WriteFile(output, earlier);
        QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    } else if (situation == QLatin1String("not a sound")) {
        control<QLineEdit>("txtDatachk")->setText(writeSource(140));
        WriteFile(path("sound0.ogg"), soundBytes(0));
        chooseSound(0, path("sound0.ogg"));
        WriteFile(output, earlier);
        QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    } else {
        control<QLineEdit>("txtDatachk")->setText(writeSource(70));
        // Extract's first sample is the output that must survive.
        output = path(QLatin1String(VoiceSampleNames[0]));
        WriteFile(output, earlier);
        QTest::mouseClick(control("Command3"), Qt::LeftButton);
    }
    QVERIFY(waitForJob());

    QCOMPARE(statuses().last(), status);
    QCOMPARE(control<QLabel>("lblLog")->text(), status);
    QCOMPARE(ReadFile(output), earlier);
    // No name containing ".tollmere-" is left in the folder.
    QCOMPARE(FolderEntries(dir->path()).filter(".tollmere-"), QStringList());
}

// A signal that ends the program (the terminal closed, the session ending)
// stops a job as Quit does: no temporary file stays, the earlier output is
// kept, and the window closes.
void MainWindowTest::endingSignalStopsTheJobAsQuitDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGPIPE") << SIGPIPE;
    QTest::newRow("SIGTERM") << SIGTERM;
}

void MainWindowTest::endingSignalStopsTheJobAsQuitDoes()
{
    QFETCH(int, signal);
    const QString sourcePath = writeLargeSource();
    const QByteArray earlier("the output of an earlier run");
    WriteFile(path("new_data.chk"), earlier);
    showForm();
    // Only the signal number is used here: as it arrives, the window is closed as Quit would close
    // it.
    EndingSignals endingSignals;
    int received = 0;
    connect(&endingSignals, &EndingSignals::received, form.get(), [&](int number) {
        received = number;
        form->close();
    });
    control<QLineEdit>("txtDatachk")->setText(sourcePath);
    // The signal comes once the job writes its output.
    connect(form.get(), &Form1::statusChanged, form.get(), [&](const QString &text) {
        // The first writing status; received stays 0 until the signal arrives, so it is raised
        // once.
        if (text == QLatin1String("Writing CHK file ") && received == 0)
            ::raise(signal);
    });
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [&] { return received != 0 && !form->jobRunning() && !form->isVisible(); }, 20000));

    QCOMPARE(received, signal);
    QCOMPARE(ReadFile(path("new_data.chk")), earlier);
    QCOMPARE(FolderEntries(dir->path()).filter(".tollmere-"), QStringList());
}

// ---------------------------------------------------------------------------
// Escape during a job

void MainWindowTest::escapeDuringJob_data()
{
    QTest::addColumn<bool>("stop"); // the answer to the stop question
    QTest::newRow("OK stops the job, the window stays") << true;
    QTest::newRow("Cancel lets the job finish") << false;
}

void MainWindowTest::escapeDuringJob()
{
    QFETCH(bool, stop);

    const QString sourcePath = writeLargeSource();
    const QByteArray earlier("the output of an earlier run");
    WriteFile(path("new_data.chk"), earlier);
    const QStringList entries = FolderEntries(dir->path());
    // Only the stop question, titled "Tollmere", may get Cancel, and only in the rows that let the
    // job go on.
    answerMessage = [&](const Message &message) {
        return message.title == QLatin1String("Tollmere") && !stop ? Answer::Cancel : Answer::Ok;
    };

    showForm();
    control<QLineEdit>("txtDatachk")->setText(sourcePath);
    bool runningAtEscape = false;
    // At the first status, Escape goes to whatever has the focus.
    const auto escape = connect(form.get(), &Form1::statusChanged, form.get(), [&] {
        if (statusSpy->count() != 1)
            return;
        runningAtEscape = form->jobRunning();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob());
    disconnect(escape);

    QVERIFY(runningAtEscape);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].form, Box::OkCancel);
    QCOMPARE(messages[0].title, QStringLiteral("Tollmere"));
    // Escape never closes the main window, whatever the answer.
    QVERIFY(form->isVisible());
    const QByteArray output = MakeContainer(sourceModules);
    if (!stop) {
        QCOMPARE(ReadFile(path("new_data.chk")), output);
        QVERIFY(statuses().last().startsWith(QLatin1String("Done")));
        return;
    }
    QVERIFY(!statuses().last().startsWith(QLatin1String("Done")));
    QCOMPARE(ReadFile(path("new_data.chk")), earlier);
    QCOMPARE(FolderEntries(dir->path()), entries); // no temporary file left either

    // The stop was for that job only: the next one runs to its end.
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob(2));
    QCOMPARE(ReadFile(path("new_data.chk")), output);
    QVERIFY(statuses().last().startsWith(QLatin1String("Done")));
    // The second job asked nothing.
    QCOMPARE(messages.size(), 1);
}

// With the real box, Enter answers Cancel, the default, so the job goes on and writes its whole
// output.
void MainWindowTest::stopQuestionDefaultsToCancel()
{
    QtUiServices::setMessageHook(nullptr);
    const QString sourcePath = writeLargeSource();
    showForm();
    control<QLineEdit>("txtDatachk")->setText(sourcePath);

    QMessageBox::StandardButtons shownButtons;
    QAbstractButton *defaultButton = nullptr;
    bool cancelIsDefault = false;
    onNextMessageBox([&](QMessageBox *box) {
        shownButtons = box->standardButtons();
        defaultButton = box->defaultButton();
        cancelIsDefault = defaultButton && defaultButton == box->button(QMessageBox::Cancel);
        QTest::keyClick(box, Qt::Key_Return); // Enter answers the default
    });
    const auto escape = connect(form.get(), &Form1::statusChanged, form.get(), [&] {
        if (statusSpy->count() == 1)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob());
    disconnect(escape);

    QCOMPARE(shownButtons, QMessageBox::StandardButtons(QMessageBox::Ok | QMessageBox::Cancel));
    QVERIFY(cancelIsDefault);
    QCOMPARE(ReadFile(path("new_data.chk")), MakeContainer(sourceModules));
}

// The stop question is left open while a small job finishes. The box must close when the job ends,
// and its ten-second timer only guards against a box that outlives the job.
void MainWindowTest::stopQuestionClosesWhenTheJobEnds()
{
    QtUiServices::setMessageHook(nullptr);
    const QString sourcePath = writeSource(140);
    showForm();
    control<QLineEdit>("txtDatachk")->setText(sourcePath);

    // Left unanswered; should it stay open after the job, it is closed after a
    // while so that the test fails rather than waits for ever.
    QPointer<QMessageBox> question;
    bool outlivedTheJob = false;
    onNextMessageBox([&](QMessageBox *box) {
        question = box;
        // The timer belongs to the box, so it goes when the box does.
        QTimer::singleShot(10000, box, [&, box] {
            outlivedTheJob = true;
            box->reject();
        });
    });
    const auto escape = connect(form.get(), &Form1::statusChanged, form.get(), [&] {
        if (statusSpy->count() == 1)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob());
    disconnect(escape);

    // The QPointer turns null once the box is deleted.
    QTRY_VERIFY(!question);
    QVERIFY(!outlivedTheJob); // it closed when the job ended, answering Cancel
    QCOMPARE(ReadFile(path("new_data.chk")), MakeContainer(sourceModules));
    QVERIFY(statuses().last().startsWith(QLatin1String("Done")));
}

void MainWindowTest::generateByKeyboardAlone()
{
    // Every key goes to the control that has the focus, as a user's would.
    const QString sourcePath = writeSource(140);
    WriteFile(path("sound12.ogg"), soundBytes(12));
    showForm();
    const auto keys
        = [](const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), pressed, modifiers);
    };
    // At most 30 Tabs, more than the tab chain holds, so a missing control fails the comparison
    // instead of looping.
    const auto tabTo = [&](const QString &name) {
        for (int step = 0; step < 30 && QApplication::focusWidget()->objectName() != name; ++step)
            key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    };

    keys(sourcePath);
    tabTo(QStringLiteral("txtSound(12)"));
    browseAnswers.append(path("sound12.ogg"));
    // Ctrl+O in the focused sound box opens its dialog, and the hook answers with the sound.
    key(Qt::Key_O, Qt::ControlModifier);
    tabTo(QStringLiteral("chkTTG"));
    // Space unchecks the box, so the device is a Mobile.
    key(Qt::Key_Space); // a TomTom Mobile
    tabTo(QStringLiteral("cmdGenerate"));
    key(Qt::Key_Return);
    QVERIFY(waitForJob());

    // Slot 12 on a Mobile is the one module the job may change.
    std::vector<QByteArray> modules = sourceModules;
    modules[static_cast<size_t>(moduleForSlot(140, false, 12) - 1)]
        = MakeWrappedSound(soundBytes(12));
    QCOMPARE(ReadFile(path("new_data.chk")), MakeContainer(modules));
}

// ---------------------------------------------------------------------------
// Keyboard and screen reader

namespace {

QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// WCAG's contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto channel = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
            + 0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void MainWindowTest::keyboardOpensTheDialogs_data()
{
    QTest::addColumn<QString>("widget");
    // Ctrl+O goes to a box with the focus; press goes through the accessible action, as a screen
    // reader would.
    QTest::addColumn<QString>("how"); // "ctrl+o" or "press" (the accessible action)
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("filter");

    QTest::newRow("Ctrl+O in the source box browses for a chk file") << "txtDatachk"
                                                                     << "ctrl+o"
                                                                     << "txtDatachk" << ChkFilter;
    QTest::newRow("Ctrl+O in a sound box browses for its sound") << "txtSound(3)"
                                                                 << "ctrl+o"
                                                                 << "txtSound(3)" << SoundFilter;
    QTest::newRow("Ctrl+O in the last sound box") << "txtSound(14)"
                                                  << "ctrl+o"
                                                  << "txtSound(14)" << SoundFilter;
    QTest::newRow("pressing a sound's name browses for its sound") << "lblSound(9)"
                                                                   << "press"
                                                                   << "txtSound(9)" << SoundFilter;
}

void MainWindowTest::keyboardOpensTheDialogs()
{
    QFETCH(QString, widget);
    QFETCH(QString, how);
    QFETCH(QString, box);
    QFETCH(QString, filter);

    showForm();
    browseAnswers.append(QStringLiteral("/dev/device/chosen.file"));
    if (how == QLatin1String("ctrl+o")) {
        control(widget)->setFocus();
        QTest::keyClick(control(widget), Qt::Key_O, Qt::ControlModifier);
    } else {
        QAccessibleActionInterface *actions = accessible(control(widget))->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(browseCalls.isEmpty()); // the caller does not wait for the dialog
    }
    // The press action's dialog comes later, so the test waits for it.
    QTRY_COMPARE(browseCalls.size(), 1);
    QCOMPARE(browseCalls[0].filter, filter);
    // Only the row's box takes the answer; the others stay empty.
    for (const QString &name : {QStringLiteral("txtDatachk"), indexed("txtSound", 3),
                                indexed("txtSound", 9), indexed("txtSound", 14)})
        QCOMPARE(control<QLineEdit>(name)->text(),
                 name == box ? QStringLiteral("/dev/device/chosen.file") : QString());
}

void MainWindowTest::accessibleNamesAndRoles_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    // Each row gives a widget's accessible name and role, as a screen reader receives them.
    const auto row = [](const QString &widget, const QString &name, QAccessible::Role role) {
        QTest::newRow(qPrintable(widget)) << widget << name << role;
    };
    row("Form1", "Tollmere", QAccessible::Window);
    row("txtDatachk", "Source .chk file", QAccessible::EditableText);
    row("cmdBrowse", "Browse", QAccessible::Button);
    row("chkTTG", "YES, my device is a TomTom GO (Go/300/500 etc.) -", QAccessible::CheckBox);
    for (int i = 0; i < 15; ++i) {
        const QString slot = QLatin1String(SoundSlotNames[static_cast<size_t>(i)]);
        row(indexed("txtSound", i), slot + " sound file", QAccessible::EditableText);
        // Each sound label acts as a button named after its slot, and its box as "<slot> sound
        // file".
        row(indexed("lblSound", i), slot, QAccessible::Button);
    }
    row("Command2", "Quit", QAccessible::Button);
    row("cmdGenerate", "Generate new file", QAccessible::Button);
    row("Command3", "Extract Voice", QAccessible::Button);
    row("cmdBuild", "Build Voice", QAccessible::Button);
    row("Command1", "Info", QAccessible::Button);
    row("lblLog", "Status", QAccessible::StatusBar); // its text read through the text interface
    // The four frames are separators with no name.
    for (int i = 0; i < 4; ++i)
        row(indexed("Frame1", i), "", QAccessible::Separator);
}

void MainWindowTest::accessibleNamesAndRoles()
{
    QFETCH(QString, widget);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);

    showForm();
    QWidget *control = widget == QLatin1String("Form1") ? form.get() : this->control(widget);
    QVERIFY(control);
    QAccessibleInterface *iface = accessible(control);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), role);
}

// The form's accessible children are walked. Each one focusable must have a name, and the
// focusable ones must be exactly the eight controls and the fifteen sound boxes.
void MainWindowTest::everyReachableControlIsNamed()
{
    showForm();
    QAccessibleInterface *window = accessible(form.get());
    QStringList children;
    QStringList focusable;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        // Each child's index and parent agree both ways.
        QCOMPARE(window->indexOfChild(child), i);
        QCOMPARE(child->parent()->object(), form.get());
        children.append(child->object()->objectName());
        if (child->state().focusable) {
            focusable.append(child->object()->objectName());
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
                     qPrintable(child->object()->objectName()));
        }
    }
    // The last sound box is among the children.
    QVERIFY(children.contains(QStringLiteral("txtSound(14)")));
    QStringList expected = {"txtDatachk",  "cmdBrowse", "chkTTG",   "Command2",
                            "cmdGenerate", "Command3",  "cmdBuild", "Command1"};
    for (int i = 0; i < 15; ++i)
        expected.append(indexed("txtSound", i));
    // Sorted, so the check ignores the order in which children are listed.
    expected.sort();
    focusable.sort();
    QCOMPARE(focusable, expected);
}

// The description says the slot's state: the device's own sound when it is empty, otherwise the
// chosen file's name and whether it exists.
void MainWindowTest::slotStateInWords_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("how"); // "type", "choose" or "drop"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");

    QTest::newRow("empty: the device's own sound") << 0 << "type"
                                                   << ""
                                                   << "device's own sound";
    QTest::newRow("typed name") << 4 << "type"
                                << "beep.ogg"
                                << "chosen: beep.ogg; missing";
    QTest::newRow("chosen path: its file name") << 10 << "choose"
                                                << "/sounds/farm/cow.ogg"
                                                << "chosen: cow.ogg; missing";
    QTest::newRow("dropped file") << 14 << "drop"
                                  << "/s/polite.ogg"
                                  << "chosen: polite.ogg; missing";
    QTest::newRow("emptied again") << 7 << "type"
                                   << "b\b"
                                   << "device's own sound";
}

// The slot is filled by typing, choosing or dropping; then its box and label are compared with the
// description, and the other slots stay the device's own sound.
void MainWindowTest::slotStateInWords()
{
    QFETCH(int, slot);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, description);

    showForm();
    QWidget *box = control(indexed("txtSound", slot));
    QWidget *label = control(indexed("lblSound", slot));
    if (how == QLatin1String("type")) {
        QTest::keyClicks(box, text);
    } else if (how == QLatin1String("choose")) {
        chooseSound(slot, text);
    } else {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(text)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &drop);
    }

    // The box and its label describe the slot alike.
    for (QWidget *widget : {box, label})
        QCOMPARE(accessible(widget)->text(QAccessible::Description), description);
    for (int i = 0; i < 15; ++i)
        if (i != slot)
            QCOMPARE(accessible(control(indexed("txtSound", i)))->text(QAccessible::Description),
                     QStringLiteral("device's own sound"));
}

// Extract on 70 modules gives a status text for each sample. The text interface read at each
// change must match every status.
void MainWindowTest::statusLineTellsTheScreenReader()
{
    // The status bar's text interface reads each text as it comes, and its
    // name stays. (That each change reaches the accessibility bus once is
    // checked over AT-SPI, by accessibility_tree.py.)
    const QString sourcePath = writeSource(70);
    showForm();
    control<QLineEdit>("txtDatachk")->setText(sourcePath);
    QStringList named;
    connect(form.get(), &Form1::statusChanged, form.get(), [&] {
        QAccessibleTextInterface *text = accessible(control("lblLog"))->textInterface();
        QVERIFY(text);
        named.append(text->text(0, text->characterCount()));
    });
    QTest::mouseClick(control("Command3"), Qt::LeftButton);
    QVERIFY(waitForJob());

    QVERIFY(statuses().size() > 60); // a text for each sample
    QCOMPARE(named, statuses());
    QCOMPARE(accessible(control("lblLog"))->text(QAccessible::Name), QStringLiteral("Status"));
    QCOMPARE(accessible(control("lblLog"))->role(), QAccessible::StatusBar);
}

// Each inner list is one burst. The expected list is what the line tells a screen reader after all
// bursts have stood.
void MainWindowTest::statusToldOnceItStands_data()
{
    // Bursts of status texts, each set without the event loop running in
    // between (so far quicker than StatusLine::AnnounceAfter), and left to
    // stand after each burst: what a screen reader is told.
    QTest::addColumn<QList<QStringList>>("bursts");
    QTest::addColumn<QStringList>("expected");
    QStringList verifying;
    for (int k = 1; k <= 15; ++k)
        verifying.append(QStringLiteral("Verifying Beep %1.ogg").arg(k));
    // A single text that stands is told once.
    QTest::newRow("one text: told once")
        << QList<QStringList>{{"File size confirmed"}} << QStringList{"File size confirmed"};
    QTest::newRow("15 texts at once: the last only")
        << QList<QStringList>{verifying} << QStringList{"Verifying Beep 15.ogg"};
    QTest::newRow("texts that stand: each once")
        << QList<QStringList>{{"Calculating offsets"}, {"Merging After.ogg"}}
        << QStringList{"Calculating offsets", "Merging After.ogg"};
    // A burst that ends on the text last told tells nothing new.
    QTest::newRow("back where it was: nothing new")
        << QList<QStringList>{{"Calculating offsets"}, {"Merging After.ogg", "Calculating offsets"}}
        << QStringList{"Calculating offsets"};
    QTest::newRow("emptied: told once") << QList<QStringList>{{"Calculating offsets"}, {""}}
                                        << QStringList{"Calculating offsets", ""};
}

void MainWindowTest::statusToldOnceItStands()
{
    // (Under the offscreen platform no accessibility bridge is active, so
    // that Qt drops the events themselves: what a change sends over AT-SPI,
    // one inserted text and no deletion, is checked by accessibility_tree.py.)
    QFETCH(QList<QStringList>, bursts);
    QFETCH(QStringList, expected);

    showForm();
    auto *line = control<StatusLine>("lblLog");
    auto *services = form->findChild<QtUiServices *>();
    QVERIFY(services);
    // The line has settled before listening starts, so nothing from opening the window is counted.
    QTRY_VERIFY(line->settled());
    QStringList told;
    connect(line, &StatusLine::told, this, [&](const QString &text) { told.append(text); });
    QStringList shown;
    for (const QStringList &burst : bursts) {
        for (const QString &text : burst) {
            // Each text goes through the services as a job would set it.
            services->setStatus(text);
            // Every text is shown and read as it comes.
            QCOMPARE(line->fullText(), text);
            QAccessibleTextInterface *read = accessible(line)->textInterface();
            QCOMPARE(read->text(0, read->characterCount()), text);
            shown.append(text);
        }
        // A guard against a hang only: the wait ends as soon as the text stood.
        QTRY_VERIFY_WITH_TIMEOUT(line->settled(), 10000);
    }
    QCOMPARE(statuses(), shown);
    // told holds only the texts that stood, as the rows expect.
    QCOMPARE(told, expected);
}

// A text too long for the status line's two lines loses the middle of its
// path, not its end; the tooltip holds the whole text.
void MainWindowTest::longStatusElidedInTheMiddle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("elided");
    const QString tail = QStringLiteral(" Number of modules: 70 File size: 4208");
    QTest::newRow("short") << "/media/anna/TOMTOM/data.chk" + tail << false;
    QTest::newRow("long path") << "/media/anna/TOMTOM/"
            + QStringLiteral("a-very-long-folder-name/").repeated(12) + "data.chk"
            + tail << true;
    QTest::newRow("long path with spaces")
        << "/home/anna/" + QStringLiteral("My Old Maps ").repeated(20) + "/data.chk" + tail << true;
}

void MainWindowTest::longStatusElidedInTheMiddle()
{
    QFETCH(QString, text);
    QFETCH(bool, elided);
    showForm();
    auto *services = form->findChild<QtUiServices *>();
    QVERIFY(services);
    auto *log = control<QLabel>("lblLog");
    services->setStatus(text);
    // The line may show the text after a delay, hence the wait.
    QTRY_VERIFY(!log->text().isEmpty());

    const QString shown = log->text();
    QCOMPARE(shown == text, !elided);
    QCOMPARE(log->toolTip(), elided ? text : QString());
    QVERIFY2(shown.endsWith(QLatin1String("Number of modules: 70 File size: 4208")),
             qPrintable(shown));
    // The first ten characters survive the elision.
    QVERIFY(shown.startsWith(text.left(10)));
    // The whole of what is shown fits the line's box.
    const QFontMetrics metrics(log->font());
    // The shown text, word-wrapped in the contents box, must fit its width, and its height less
    // the font's leading must fit too.
    const QRect needed = metrics.boundingRect(QRect(QPoint(), log->contentsRect().size()),
                                              Qt::TextWordWrap | Qt::AlignLeft, shown);
    QVERIFY2(needed.width() <= log->contentsRect().width()
                 && needed.height() - metrics.leading() <= log->contentsRect().height(),
             qPrintable(QStringLiteral("%1x%2").arg(needed.width()).arg(needed.height())));
}

// A percentage is appended to the status on the line only. The status texts themselves stay as
// they were set.
void MainWindowTest::progressOnTheStatusLine()
{
    showForm();
    auto *services = form->findChild<QtUiServices *>();
    QVERIFY(services);
    auto *log = control<QLabel>("lblLog");
    QSignalSpy progress(services, &QtUiServices::progressChanged);

    services->setStatus(QStringLiteral("Writing CHK file "));
    services->setProgress(0, 1000);
    QTRY_COMPARE(log->text(), QStringLiteral("Writing CHK file - 0%"));
    services->setProgress(999, 1000); // a percent not yet complete shows as less
    QTRY_COMPARE(log->text(), QStringLiteral("Writing CHK file - 99%"));
    services->setProgress(999, 1000);
    // 2000 of 1000 is shown as 100 percent.
    services->setProgress(2000, 1000); // more than the total counts as all
    QTRY_COMPARE(log->text(), QStringLiteral("Writing CHK file - 100%"));
    // Three updates, for 0, 99 and 100 percent; the repeated 999 sent nothing.
    QCOMPARE(progress.count(), 3); // the same percentage is not shown twice

    // A new text stands alone until the job next reports how far it is.
    services->setStatus(QStringLiteral("Writing CHK file - Sounds"));
    QTRY_COMPARE(log->text(), QStringLiteral("Writing CHK file - Sounds"));
    QCOMPARE(statuses().last(), QStringLiteral("Writing CHK file - Sounds"));
    // 3 << 31 over 4 << 31 is 75 percent, with both numbers past 32 bits.
    services->setProgress(qint64(3) << 31, qint64(4) << 31); // past 32 bits
    QTRY_COMPARE(log->text(), QStringLiteral("Writing CHK file - Sounds - 75%"));
    // A total of zero is ignored. After two intervals the line still shows 75 percent.
    services->setProgress(10, 0); // nothing to write: nothing to show
    QTest::qWait(2 * QtUiServices::ProgressInterval);
    QCOMPARE(log->text(), QStringLiteral("Writing CHK file - Sounds - 75%"));
    // The status texts themselves never carry the percentage.
    QCOMPARE(statuses(),
             (QStringList{QStringLiteral("Writing CHK file "),
                          QStringLiteral("Writing CHK file - Sounds")}));
}

// About ten thousand reports come from another thread, with a 10 ms pause every 200. The count
// shown must stay within one per interval plus one, rise in order, and end at 100.
void MainWindowTest::progressIsThrottled()
{
    // A job reports after every block, from its own thread; the window shows
    // a few of the reports, the last one among them.
    showForm();
    auto *services = form->findChild<QtUiServices *>();
    QVERIFY(services);
    QSignalSpy progress(services, &QtUiServices::progressChanged);
    QElapsedTimer clock;
    clock.start();
    // 10,001 calls, for 0 to 1,000,000 in steps of 100. Every 20,000 there is a pause, 51 pauses
    // in all, about half a second.
    std::unique_ptr<QThread> job(QThread::create([services] {
        constexpr qint64 total = 1'000'000;
        for (qint64 written = 0; written <= total; written += 100) {
            services->setProgress(written, total);
            if (written % 20'000 == 0)
                QThread::msleep(10);
        }
    }));
    job->start();
    QVERIFY(QTest::qWaitFor([&] { return job->isFinished(); }, 20000));
    // The last percentage shown must be 100.
    QTRY_VERIFY(!progress.isEmpty() && progress.last().at(0).toInt() == 100);
    const qint64 elapsed = clock.elapsed();

    // At most one per interval, plus the first.
    QVERIFY2(progress.count() <= elapsed / QtUiServices::ProgressInterval + 1,
             qPrintable(QStringLiteral("%1 updates in %2 ms").arg(progress.count()).arg(elapsed)));
    int last = -1;
    for (const QList<QVariant> &arguments : progress) {
        QVERIFY(arguments.at(0).toInt() > last); // each a change, in order
        last = arguments.at(0).toInt();
    }
    // No status was set, so the line shows only the progress part.
    QCOMPARE(control<QLabel>("lblLog")->text(), QStringLiteral(" - 100%"));
}

// On a dark theme the red and yellow labels still paint dark text, with a contrast of at least
// 4.5:1 and no light pixels.
void MainWindowTest::slotTextReadableInADarkTheme()
{
    // A dark theme: light text on a dark window.
    const QPalette themePalette = QApplication::palette();
    QPalette darkTheme = themePalette;
    darkTheme.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
    darkTheme.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    darkTheme.setColor(QPalette::Base, QColor(0x1B, 0x1B, 0x1B));
    darkTheme.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(darkTheme);
    // A new form is made after the palette changes, so it is built under the dark theme.
    form = std::make_unique<Form1>();
    showForm();
    QTest::keyClicks(control("txtSound(5)"), "bell.ogg");

    for (int i = 0; i < 15; ++i) {
        QWidget *label = control(indexed("lblSound", i));
        const QPalette palette = label->palette();
        // Only slot 5, typed into, is yellow.
        QCOMPARE(palette.color(QPalette::Window), i == 5 ? Yellow : Red);
        const double ratio
            = contrast(palette.color(QPalette::WindowText), palette.color(QPalette::Window));
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: %2:1").arg(label->objectName()).arg(ratio)));
        // What is painted is that colour: dark text, none of the theme's light grey.
        const QImage image = label->grab().toImage();
        const QRect inside = label->contentsRect();
        int dark = 0;
        int light = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A dark pixel has every channel below 0x40.
                dark += pixel.red() < 0x40 && pixel.green() < 0x40 && pixel.blue() < 0x40;
                light += pixel.blue() > 0x80; // neither red nor yellow has blue
            }
        }
        QVERIFY2(dark > 10 && light == 0,
                 qPrintable(QStringLiteral("%1: %2 dark, %3 light")
                                .arg(label->objectName())
                                .arg(dark)
                                .arg(light)));
    }
    // The theme is restored for the later tests.
    QApplication::setPalette(themePalette);
}

// PlaceInside moves the frame as little as it can to fit the available area. On a 1280x720 area a
// 560-high frame at top 188 moves up to 720 - 560 = 160; on an 800-wide one it moves left to 800 -
// 580 = 220.
void MainWindowTest::placeInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");

    const QRect window(371, 188, 580, 560);
    QTest::newRow("fits: stays where designed")
        << window << QRect(0, 0, 1920, 1040) << QPoint(371, 188);
    QTest::newRow("1920x1080 at 150 %: moved up")
        << window << QRect(0, 0, 1280, 720) << QPoint(371, 160);
    QTest::newRow("narrow screen: moved left")
        << window << QRect(0, 0, 800, 900) << QPoint(220, 188);
    QTest::newRow("panel at the top: moved down")
        << QRect(371, 10, 580, 560) << QRect(0, 32, 1920, 1048) << QPoint(371, 32);
    // The available area ends at x 0, so the frame moves to -580.
    QTest::newRow("second screen on the left")
        << QRect(-200, 188, 580, 560) << QRect(-1280, 0, 1280, 1024) << QPoint(-580, 188);
    // A frame larger than the area goes to the area's top left corner.
    QTest::newRow("larger than the screen: top left inside")
        << window << QRect(0, 0, 400, 300) << QPoint(0, 0);
}

void MainWindowTest::placeInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(PlaceInside(frame, available), placed);
}

// ---------------------------------------------------------------------------
// The folder the open-file dialog starts in, and its side bar

void MainWindowTest::browseDialogStartsInTheLastChosenFolder()
{
    QDir folder(dir->path());
    QVERIFY(folder.mkpath(QStringLiteral("maps")) && folder.mkpath(QStringLiteral("sounds")));
    WriteFile(path("sounds/horn.ogg"), "x");
    showForm();

    // Chosen in the source's dialog...
    browseAnswers.append(path("maps/data.chk"));
    // Choosing through the hook still records the folder.
    QTest::keyClick(control("txtDatachk"), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(LastChosenFolder(), path("maps"));

    // ...a sound's dialog starts there; what is chosen in it counts next.
    SetBrowseForFileHook(nullptr);
    QStringList startedIn;
    QList<QUrl> sidebar;
    const auto chooseHorn = [&](QFileDialog *dialog) {
        startedIn.append(dialog->directory().absolutePath());
        sidebar = dialog->sidebarUrls();
        dialog->setDirectory(path("sounds"));
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        nameEdit->setText(QStringLiteral("horn.ogg"));
        QTest::keyClick(nameEdit, Qt::Key_Return);
    };
    onFileDialog(form.get(), chooseHorn);
    QTest::mouseClick(control("lblSound(2)"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("txtSound(2)")->text(), path("sounds/horn.ogg"));
    // The source's own dialog starts in the folder of the source it holds.
    onFileDialog(form.get(), [&](QFileDialog *dialog) {
        startedIn.append(dialog->directory().absolutePath());
        dialog->reject();
    });
    QTest::mouseClick(control("cmdBrowse"), Qt::LeftButton);
    // Emptied, it starts where the last file was chosen.
    control<QLineEdit>("txtDatachk")->clear();
    onFileDialog(form.get(), [&](QFileDialog *dialog) {
        startedIn.append(dialog->directory().absolutePath());
        dialog->reject();
    });
    QTest::mouseClick(control("cmdBrowse"), Qt::LeftButton);

    // The sound dialog started in maps. The source dialog, with its source in maps, started there
    // too. Once emptied, it started in sounds, where horn.ogg had been chosen.
    QCOMPARE(startedIn, (QStringList{path("maps"), path("maps"), path("sounds")}));
    QVERIFY(!sidebar.isEmpty());
    QCOMPARE(sidebar.first(), QUrl::fromLocalFile(QDir::homePath()));
}

// Only volumes below /media, /run/media or /mnt, or at /mnt itself, are listed, in mount order and
// after the home folder.
void MainWindowTest::sidebarFolders_data()
{
    QTest::addColumn<QStringList>("mounted");
    QTest::addColumn<QStringList>("listed"); // after the home folder

    QTest::newRow("device under /media")
        << QStringList{"/", "/boot/efi", "/media/anna/TOMTOM"} << QStringList{"/media/anna/TOMTOM"};
    QTest::newRow("/run/media and /mnt, in mount order")
        << QStringList{"/mnt/sd", "/run/media/bo/GO 720", "/home"}
        << QStringList{"/mnt/sd", "/run/media/bo/GO 720"};
    QTest::newRow("a volume mounted at /mnt itself") << QStringList{"/mnt"} << QStringList{"/mnt"};
    // The folders themselves and names that only begin alike are not listed.
    QTest::newRow("not the folders themselves, nor look-alikes")
        << QStringList{"/media", "/run/media/", "/mediafiles", "/srv/mnt/x"} << QStringList{};
}

void MainWindowTest::sidebarFolders()
{
    QFETCH(QStringList, mounted);
    QFETCH(QStringList, listed);
    QList<QUrl> expected = {QUrl::fromLocalFile(QStringLiteral("/home/anna"))};
    for (const QString &folder : listed)
        expected.append(QUrl::fromLocalFile(folder));
    QCOMPARE(SidebarFolders(mounted, QStringLiteral("/home/anna")), expected);
}

// The definitions below are of members declared in the class above, so their place after
// QTEST_MAIN changes nothing.
QTEST_MAIN(MainWindowTest)
// Choosing a sound shows at once what it is: a bad choice is seen before
// Generate, in the box's tooltip and on the status line.
void MainWindowTest::chosenSoundShowsWhatItIs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("mark"); // the mark beside the box, in words
    QTest::newRow("ogg vorbis is ready") << "vorbis"
                                         << "ready"
                                         << "ready";
    QTest::newRow("empty file silences the warning, not ready")
        << "empty"
        << "0 bytes: empty: silences this warning"
        << "empty: silences this warning";
    QTest::newRow("wav will be converted") << "wav"
                                           << "needs conversion (it is a WAV file"
                                           << "will be converted to Ogg Vorbis, mono";
    QTest::newRow("text is not a sound") << "text"
                                         << "not a sound (it is not a sound file"
                                         << "not a sound";
    QTest::newRow("5 bytes are not a sound") << "short"
                                             << "5 bytes: not a sound"
                                             << "not a sound";
}

void MainWindowTest::chosenSoundShowsWhatItIs()
{
    QFETCH(QString, kind);
    QFETCH(QString, verdict);
    QFETCH(QString, mark);
    // The kind serves as the file's extension, so the tooltip and description name
    // "chosen.<kind>".
    const QString sound = path("chosen." + kind);
    if (kind == QLatin1String("vorbis"))
        WriteSound(sound, {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, 0.5, Signal::Tone, 0.3});
    else if (kind == QLatin1String("wav"))
        WriteSound(sound, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 0.5, Signal::Tone, -1});
    else if (kind == QLatin1String("short"))
        WriteFile(sound, QByteArray("OggS\0", 5));
    else
        WriteFile(sound, kind == QLatin1String("text") ? QByteArray("a note\n") : QByteArray());
    QSignalSpy probed(form.get(), &Form1::slotProbed);
    showForm();
    // The mark is a child of the sound box, named slotMark.
    QWidget *markWidget = control(indexed("txtSound", 3))->findChild<QWidget *>("slotMark");
    QVERIFY(markWidget);
    QVERIFY(!markWidget->isVisible()); // an empty slot has none

    chooseSound(3, sound);

    // The probe runs off the event thread, and slotProbed carries the slot number first.
    QVERIFY(probed.wait(5000));
    QCOMPARE(probed.first().at(0).toInt(), 3);
    const QString tooltip = control<QLineEdit>("txtSound(3)")->toolTip();
    // The verdict either starts the tooltip or follows a size, as in "0 bytes: empty...".
    QVERIFY2(tooltip.startsWith(verdict) || tooltip.contains(": " + verdict), qPrintable(tooltip));
    QVERIFY2(!tooltip.contains(QLatin1String("bytes: ready")) || kind == QLatin1String("vorbis"),
             qPrintable(tooltip));
    // The state is a mark beside the box, not the label's colour alone; it
    // says its state in words to the pointer and to a screen reader.
    QVERIFY(markWidget->isVisible());
    QCOMPARE(markWidget->toolTip(), mark);
    QCOMPARE(markWidget->accessibleName(), mark);
    QVERIFY2(tooltip.contains(mark), qPrintable(tooltip));
    QCOMPARE(background(control(indexed("lblSound", 3))), Yellow);
    // Each state has a shape of its own: no two marks look alike.
    static std::map<QString, QImage> shapes;
    const QImage shape = markWidget->grab().toImage();
    shapes[mark] = shape;
    for (const auto &[other, image] : shapes)
        if (other != mark)
            QVERIFY2(image != shape, qPrintable(other));
    auto *log = control<QLabel>("lblLog"); // the whole text, elided or not
    // The status line shows the slot's name and the verdict; its tooltip holds the whole text when
    // the line is elided.
    QCOMPARE(log->toolTip().isEmpty() ? log->text() : log->toolTip(), "Beep 4: " + tooltip);
    QCOMPARE(control<QLabel>("lblSound(3)")->toolTip(), QStringLiteral("Click to browse"));
    // A screen reader hears the verdict with the slot's state.
    const QString described = "chosen: chosen." + kind + "; " + tooltip;
    QCOMPARE(control("txtSound(3)")->accessibleDescription(), described);
    QCOMPARE(control("lblSound(3)")->accessibleDescription(), described);

    // Emptied, the slot says nothing of a sound any more.
    control<QLineEdit>("txtSound(3)")->clear();
    QCOMPARE(control<QLineEdit>("txtSound(3)")->toolTip(), QString());
    QVERIFY(!markWidget->isVisible());
}

// A sound that needs converting is converted as soon as it is chosen: its
// box says what it becomes, and Generate asks at once with those figures,
// writing what it writes without the work done ahead. A change of choice
// drops the work on the sound chosen before, and a file changed under its
// name since is converted again.
void MainWindowTest::soundConvertedAheadOfGenerate()
{
    const QString sourcePath = writeSource(140);
    const QString sound = path("chosen.wav");
    WriteSound(path("first.wav"),
               {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1.0, Signal::Tone, -1});
    WriteSound(sound, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 2.0, Signal::Tone, -1});
    showForm();
    control<QLineEdit>("txtDatachk")->setText(sourcePath);
    QSignalSpy converted(form.get(), &Form1::slotConverted);
    chooseSound(2, path("first.wav"));
    chooseSound(2, sound); // before the first has been converted, or after
    // The wait is for the 2-second file's figures, not those of the 1-second file chosen first.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !converted.isEmpty()
                && converted.last().at(1).toString().contains(QString::fromUtf8("2.0 s → "));
        },
        30000));
    QTest::qWait(100); // the first sound's work, had it not been dropped, would show meanwhile
    QCOMPARE(converted.last().at(0).toInt(), 2);
    const QString tooltip = control<QLineEdit>("txtSound(2)")->toolTip();
    QCOMPARE(converted.last().at(1).toString(), tooltip);
    // The figures after ", and becomes ", which the mark and the question repeat.
    const QString becomes = tooltip.section(QStringLiteral(", and becomes "), 1);
    QVERIFY2(becomes.startsWith(QString::fromUtf8("2.0 s → ")), qPrintable(tooltip));
    QVERIFY2(tooltip.contains("; it will be converted to Ogg Vorbis, mono, and becomes "),
             qPrintable(tooltip));
    QWidget *mark = control(indexed("txtSound", 2))->findChild<QWidget *>("slotMark");
    QCOMPARE(mark->accessibleName(),
             QStringLiteral("will be converted to Ogg Vorbis, mono, and becomes ") + becomes);
    QCOMPARE(control("txtSound(2)")->accessibleDescription(), "chosen: chosen.wav; " + tooltip);

    // Generate asks at once: nothing is converted before the question.
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob());
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].title, QStringLiteral("Convert sounds"));
    QVERIFY2(messages[0].text.contains("    becomes " + becomes + "\n"),
             qPrintable(messages[0].text));
    // No conversion status: the work done ahead was used.
    QCOMPARE(statuses().filter("Converting"), QStringList());
    const QByteArray ahead = ReadFile(path("new_data.chk"));

    // The same file as the job writes by itself (each encoding's stream has
    // a serial number of its own).
    struct OkToAll : QuietServices {
        Answer showMessage(Box, const QString &, const QString &) override { return Answer::Ok; }
    } ok;
    GenerateInputs inputs;
    inputs.sourcePath = sourcePath;
    inputs.soundPaths[2] = sound;
    QVERIFY(GenerateNewFile(inputs, ok).ok());
    const QByteArray byItself = ReadFile(path("new_data.chk"));
    QCOMPARE(ahead.size(), byItself.size());
    // The two files are the same length, and equal once the Ogg serial numbers are set aside.
    QCOMPARE(WithoutOggSerials(ahead), WithoutOggSerials(byItself));

    // Changed under its name since: the window sees it, converts it again
    // ahead, and Generate puts in what the new bytes become. (What a job
    // does with work done ahead on bytes since changed, the intake tests show.)
    WriteSound(sound, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 3.0, Signal::Tone, -1});
    QVERIFY(QTest::qWaitFor(
        [&] {
            return control<QLineEdit>("txtSound(2)")
                ->toolTip()
                .contains(QString::fromUtf8("becomes 3.0 s → "));
        },
        30000));
    // Cleared, so the second job's box and statuses are looked at alone.
    messages.clear();
    statusSpy->clear();
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob(2));
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.contains(QString::fromUtf8("    becomes 3.0 s → ")),
             qPrintable(messages[0].text));
    QCOMPARE(statuses().filter("Converting"), QStringList());
}

// The source is watched as well: replaced under its name, the level of the
// device's own sounds (which a sound to be levelled is converted to) is
// measured again, on the new file.
void MainWindowTest::sourceFollowedOnDisk()
{
    const QString sourcePath = writeSource(140);
    showForm();
    auto *ahead = form->findChild<SoundsAhead *>();
    QVERIFY(ahead);
    QSignalSpy measured(ahead, &SoundsAhead::targetMeasured);
    control<QLineEdit>("txtDatachk")->setText(sourcePath);
    QTRY_COMPARE_WITH_TIMEOUT(measured.size(), 1, 30000);
    std::vector<QByteArray> modules = sourceModules;
    modules.back() = "OggS another last module";
    WriteFile(path("new.chk"), MakeContainer(modules));
    // The rename replaces the source at its path in one step.
    QCOMPARE(std::rename(QFile::encodeName(path("new.chk")).constData(),
                         QFile::encodeName(sourcePath).constData()),
             0);
    QTRY_COMPARE_WITH_TIMEOUT(measured.size(), 2, 30000);
}

// The chosen file is renamed over, written over in place, or removed. The mark then follows what
// the file has become.
void MainWindowTest::markFollowsItsFile_data()
{
    QTest::addColumn<QString>("change"); // "rename" over it, "overwrite" in place, "remove"
    QTest::addColumn<QString>("becomes"); // what the file is afterwards
    QTest::addColumn<QString>("mark");
    QTest::newRow("replaced by a rename with text") << "rename"
                                                    << "text"
                                                    << "not a sound";
    QTest::newRow("written over in place with text") << "overwrite"
                                                     << "text"
                                                     << "not a sound";
    QTest::newRow("replaced by a rename with Ogg Vorbis") << "rename"
                                                          << "vorbis"
                                                          << "ready";
    QTest::newRow("written over in place, empty") << "overwrite"
                                                  << "empty"
                                                  << "empty: silences this warning";
    QTest::newRow("removed") << "remove"
                             << ""
                             << "missing";
}

// A chosen sound's mark, tooltip and words for a screen reader follow its
// file on disk, and what was converted ahead of its old bytes goes; after a
// replacement the new file is watched in turn: put back (by a rename), the
// first sound reads as it did, and is converted ahead again. The status line
// is left as it was.
void MainWindowTest::markFollowsItsFile()
{
    QFETCH(QString, change);
    QFETCH(QString, becomes);
    QFETCH(QString, mark);
    const QString sound = path("chosen.wav");
    const QString original = path("original.wav");
    WriteSound(original, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 0.5, Signal::Tone, -1});
    // The chosen file is a copy, so the original can be put back later.
    QFile::copy(original, sound);
    const QString replacement = path("replacement");
    if (becomes == QLatin1String("vorbis"))
        WriteSound(replacement,
                   {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, 0.5, Signal::Tone, 0.3});
    else
        WriteFile(replacement,
                  becomes == QLatin1String("text") ? QByteArray("a note\n") : QByteArray());
    // This returns true when std::rename succeeds.
    const auto renameOver = [](const QString &from, const QString &to) {
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData())
            == 0;
    };
    showForm();
    control<QLineEdit>("txtDatachk")->setText(writeSource(140));
    chooseSound(2, sound);
    auto *box = control<QLineEdit>("txtSound(2)");
    QWidget *markWidget = box->findChild<QWidget *>("slotMark");
    const QString converted = QStringLiteral("will be converted to Ogg Vorbis, mono, and becomes ");
    // The sound has been converted ahead before the change is made.
    QTRY_VERIFY_WITH_TIMEOUT(markWidget->toolTip().startsWith(converted), 30000);
    // The status line is kept to show that no change to the file touches it.
    const QString statusText = control<QLabel>("lblLog")->text();

    if (change == QLatin1String("rename")) {
        QVERIFY(renameOver(replacement, sound));
    } else if (change == QLatin1String("overwrite")) {
        QFile file(sound);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The whole replacement is written in place, truncating the old bytes.
        QCOMPARE(file.write(ReadFile(replacement)), QFileInfo(replacement).size());
    } else {
        QVERIFY(QFile::remove(sound));
    }
    QTRY_COMPARE_WITH_TIMEOUT(markWidget->toolTip(), mark, 30000);
    QCOMPARE(markWidget->accessibleName(), mark);
    const QString tooltip = box->toolTip();
    // The tooltip no longer speaks of what the old bytes become.
    QVERIFY2(tooltip.contains(mark) && !tooltip.contains(QLatin1String("becomes")),
             qPrintable(tooltip));
    QCOMPARE(box->accessibleDescription(), "chosen: chosen.wav; " + tooltip);
    QCOMPARE(control("lblSound(2)")->accessibleDescription(), box->accessibleDescription());
    QCOMPARE(control<QLabel>("lblLog")->text(), statusText);

    // The new file is the one watched now; the one put back in its place too.
    const QString back = path("back.wav");
    QVERIFY(QFile::copy(original, back));
    // Putting the WAV back by a rename makes it convertible again, as at first.
    QVERIFY(renameOver(back, sound));
    QTRY_VERIFY_WITH_TIMEOUT(markWidget->toolTip().startsWith(converted), 30000);
    QCOMPARE(box->accessibleDescription(), "chosen: chosen.wav; " + box->toolTip());
    QCOMPARE(control<QLabel>("lblLog")->text(), statusText);
}

// Ctrl+N, and Build Voice's context menu, open the voice studio on the folder
// the user chooses (made when missing); a second request shows the same one.
void MainWindowTest::newVoiceOpensTheStudio()
{
    showForm();
    const QString folder = path("my voice");
    SetSaveDialogHook([folder](const QString &, const QString &) { return folder; });
    auto *build = control<QPushButton>("cmdBuild");
    // The signal is emitted directly to open the menu.
    emit build->customContextMenuRequested(build->rect().center());
    auto *menu = form->findChild<QMenu *>(QStringLiteral("buildMenu"));
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Make a new voice..."));
    // Ctrl+N is the standard New shortcut.
    QCOMPARE(menu->actions().first()->shortcut(), QKeySequence(QKeySequence::New));
    menu->actions().first()->trigger();
    menu->close();
    QPointer<VoiceStudioWindow> studio = form->voiceStudio();
    QVERIFY(studio);
    QVERIFY(studio->isVisible());
    QCOMPARE(studio->folder(), QFileInfo(folder).absoluteFilePath());
    QVERIFY(QFileInfo(folder).isDir());
    studio->close();
    // The studio is deleted once closed.
    QTRY_VERIFY(!studio);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The form must be active again for Ctrl+N to reach it.
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(form->voiceStudio());
    form->voiceStudio()->close();
    SetSaveDialogHook(nullptr);
}

// An empty file chosen for a slot silences its warning: the question names
// the slot and says so before anything is written; Cancel writes nothing. The
// status line's tooltip names what was written.
void MainWindowTest::emptySoundAsksBeforeItGoesIn_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK puts it in") << true;
    QTest::newRow("Cancel writes nothing") << false;
}

void MainWindowTest::emptySoundAsksBeforeItGoesIn()
{
    QFETCH(bool, ok);
    const QString sourcePath = writeSource(140);
    const QString silence = path("silence.ogg");
    // A zero-byte file chosen as a slot's sound.
    WriteFile(silence, QByteArray());
    answerMessage = [&](const Message &) { return ok ? Answer::Ok : Answer::Cancel; };
    showForm();
    QTest::keyClicks(control("txtDatachk"), sourcePath);
    chooseSound(2, silence);
    QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
    QVERIFY(waitForJob());

    QCOMPARE(messages.size(), 1);
    // Cancel is the default of this question.
    QCOMPARE(messages[0].form, Box::OkCancelDefaultCancel);
    QCOMPARE(messages[0].title, QStringLiteral("Empty sounds"));
    const QString named = control<QLabel>(indexed("lblSound", 2))->text() + ": " + silence
        + "\n    empty: silences this warning";
    QVERIFY2(messages[0].text.contains(named), qPrintable(messages[0].text));
    auto *log = control<QLabel>("lblLog");
    if (!ok) {
        QVERIFY(!QFileInfo::exists(path("new_data.chk")));
        QCOMPARE(statuses().last(), QStringLiteral("Cancelled - nothing was written."));
        QCOMPARE(log->toolTip(), QString());
        return;
    }
    std::vector<QByteArray> modules = sourceModules;
    // The empty sound is wrapped as any other and put in at slot 2's module.
    modules[static_cast<size_t>(moduleForSlot(140, true, 2) - 1)] = MakeWrappedSound({});
    QCOMPARE(ReadFile(path("new_data.chk")), MakeContainer(modules));
    QCOMPARE(log->toolTip(), "Written: " + path("new_data.chk"));
}

// Extracting where samples were edited: the question lists them, and its
// answer replaces them, writes nothing, or writes into a folder the user
// chooses (made when missing), leaving the edits alone.
void MainWindowTest::extractOverEditedSamples_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("OK replaces them") << Answer::Ok;
    QTest::newRow("Cancel writes nothing") << Answer::Cancel;
    QTest::newRow("Another Folder... writes there") << Answer::ChooseFolder;
}

void MainWindowTest::extractOverEditedSamples()
{
    QFETCH(Answer, answer);
    const QString sourcePath = writeSource(70);
    const auto sample = [&](int k) { return QString::fromLatin1(VoiceSampleNames[size_t(k)]); };
    for (int k = 0; k < 3; ++k)
        WriteFile(path(sample(k)), "edited by hand");
    const QString elsewhere = path("elsewhere/new");
    QStringList folderStarts;
    // The folder hook returns a folder that does not yet exist and records where the chooser
    // started.
    QtUiServices::setFolderHook([&](const QString &, const QString &start) {
        folderStarts.append(start);
        return elsewhere;
    });
    QList<Message> replaceQuestions;
    QtUiServices::setMessageHook([&](Box box, const QString &title, const QString &text) {
        if (title != QLatin1String("Replace files"))
            return Answer::Ok; // the notice, and the modules that are not Ogg sounds
        replaceQuestions.append({box, title, text});
        // Asked again only after a folder chooser that gave none.
        return replaceQuestions.size() == 1 ? answer : Answer::Cancel;
    });
    showForm();
    QTest::keyClicks(control("txtDatachk"), sourcePath);
    QTest::mouseClick(control("Command3"), Qt::LeftButton);
    QVERIFY(waitForJob());
    QtUiServices::setFolderHook(nullptr);

    QCOMPARE(replaceQuestions.size(), 1);
    QCOMPARE(replaceQuestions[0].form, Box::ReplaceOrElsewhere);
    for (int k = 0; k < 3; ++k)
        QVERIFY2(replaceQuestions[0].text.contains("\n" + path(sample(k)) + "\n"),
                 qPrintable(replaceQuestions[0].text));
    // As in extractVoice, sample k is one of the source's last modules.
    const auto sampleBytes
        = [&](int k) { return sourceModules[size_t(70 - VoiceSampleCount + k)]; };
    const QString written = answer == Answer::ChooseFolder ? elsewhere : dir->path();
    QCOMPARE(folderStarts.size(), answer == Answer::ChooseFolder ? 1 : 0);
    auto *log = control<QLabel>("lblLog");
    if (answer == Answer::Cancel) {
        QStringList left = FolderEntries(dir->path());
        left.sort();
        QStringList edits = {sample(0), sample(1), sample(2), "data.chk"};
        edits.sort();
        QCOMPARE(left, edits); // the edits, and no sample written
        QCOMPARE(log->toolTip(), QString());
        return;
    }
    for (int k = 0; k < VoiceSampleCount; ++k)
        QCOMPARE(ReadFile(written + "/" + sample(k)), sampleBytes(k));
    if (answer == Answer::ChooseFolder) {
        // The chooser started in the source's folder, with a trailing separator.
        QCOMPARE(folderStarts[0], dir->path() + "/");
        for (int k = 0; k < 3; ++k)
            QCOMPARE(ReadFile(path(sample(k))), QByteArray("edited by hand"));
        QCOMPARE(FolderEntries(dir->path()).size(), 5); // the three edits, data.chk, elsewhere
    }
    // The status tooltip names how many files were written, and where.
    QCOMPARE(log->toolTip(),
             QStringLiteral("%1 files written in %2").arg(VoiceSampleCount).arg(written));
}

// The replace question itself: Cancel is its default and its escape, and
// "Another Folder..." answers that a folder is to be chosen.
void MainWindowTest::replaceQuestionBox_data()
{
    QTest::addColumn<QString>("press"); // a button's text, or "Escape"
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Another Folder...") << "Another Folder..." << Answer::ChooseFolder;
    QTest::newRow("OK") << "OK" << Answer::Ok;
    QTest::newRow("Enter: the default, Cancel") << "Enter" << Answer::Cancel;
    QTest::newRow("Escape") << "Escape" << Answer::Cancel;
}

void MainWindowTest::replaceQuestionBox()
{
    QFETCH(QString, press);
    QFETCH(Answer, answer);
    QtUiServices::setMessageHook(nullptr);
    showForm();
    // A services object of its own, with the form as parent.
    QtUiServices services(form.get());
    QStringList buttons;
    QString defaultButton;
    onNextMessageBox([&](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons())
            buttons.append(button->text().remove(QLatin1Char('&')));
        defaultButton = box->defaultButton() ? box->defaultButton()->text().remove('&') : QString();
        if (press == QLatin1String("Escape") || press == QLatin1String("Enter")) {
            QTest::keyClick(box,
                            press == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_Return);
            return;
        }
        for (QAbstractButton *button : box->buttons())
            if (button->text().remove(QLatin1Char('&')) == press)
                button->click();
    });

    // showMessage returns once the box is answered, and the timer set above answers it.
    const Answer given
        = services.showMessage(Box::ReplaceOrElsewhere, QStringLiteral("Replace files"),
                               QStringLiteral("The file to write already exists"));

    QCOMPARE(given, answer);
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Another Folder...", "Cancel", "OK"}));
    QCOMPARE(defaultButton, QStringLiteral("Cancel"));
}

#include "main_window_test.moc"
