// The main window on the screen it runs on (CTest runs it on 1920 x 1080 at
// 100 % and 200 %, and on 1366 x 768 at 150 %): where it opens, the band of
// step 4's buttons and the status line always in view while steps 1 to 3
// scroll, the designed layout kept at the designed size, the About window
// over it, and Ctrl+Q.

#include "contents_window.h"
#include "form1.h"
#include "qt_ui_services.h"
#include "save_dialogs.h"
#include "settings.h"
#include "settings_apart.h"
#include "test_files.h"
#include "voice_studio_window.h"
#include "window_layout.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>

using namespace tollmere;

namespace {

// Step 4 and the status line: what must always be in view.
const char *const Band[] = {"Label2(3)", "Command2",  "cmdGenerate", "Command3", "cmdBuild",
                            "Command1",  "Frame1(3)", "lblStatus",   "lblLog"};
// Steps 1 to 3's controls that the keyboard reaches, top to bottom.
const char *const Steps[]
    = {"txtDatachk", "cmdBrowse", "chkTTG", "txtSound(0)", "txtSound(7)", "txtSound(14)"};

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class MainWindowViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensCentredOnTheScreen();
    void bandInViewAtEverySize_data();
    void bandInViewAtEverySize();
    void placeKeptForTheNextRun_data();
    void placeKeptForTheNextRun();
    void aboutCentredOverTheWindow();
    void ctrlQQuits_data();
    void ctrlQQuits();

private:
    QWidget *control(const char *name) const
    {
        return form->findChild<QWidget *>(QLatin1String(name));
    }
    void showForm();
    // Where the control is in the window.
    QRect placeOf(const char *name) const;
    // The control is inside the window and nothing covers its middle.
    bool uncovered(const char *name) const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<Form1> form;
    std::map<QString, QRect> designed; // each control's place before the window is shown
};

void MainWindowViewTest::initTestCase()
{
    // Where the window was left is kept apart from the user's own.
    KeepSettingsApart();
}

void MainWindowViewTest::init()
{
    TollmereSettings().remove(QStringLiteral("MainWindow"));
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QtUiServices::setMessageHook(
        [](UiServices::Box, const QString &, const QString &) { return UiServices::Answer::Ok; });
    form = std::make_unique<Form1>();
    designed.clear();
    for (QWidget *child : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden())
            designed[child->objectName()] = child->geometry();
}

void MainWindowViewTest::cleanup()
{
    form.reset();
    QtUiServices::setMessageHook(nullptr);
    SetSaveDialogHook(nullptr);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Form2"))
            delete window;
    dir.reset();
}

void MainWindowViewTest::showForm()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

QRect MainWindowViewTest::placeOf(const char *name) const
{
    QWidget *widget = control(name);
    return QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
}

bool MainWindowViewTest::uncovered(const char *name) const
{
    QWidget *widget = control(name);
    QRect place = placeOf(name);
    // A heading or a line may reach past the designed width: the part within it.
    const int designedRight = place.left() - designed.at(QLatin1String(name)).left() + 576 - 1;
    place.setRight(std::min(place.right(), designedRight));
    // Whole, or across the whole width where it is wider than the window.
    const QRect shown = place & form->rect();
    const int thickness = form->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QWidget *at = form->childAt(shown.center());
    return widget->isVisible() && shown.height() == place.height()
        && (shown.width() == place.width() || shown.width() >= form->width() - thickness)
        && (at == widget || widget->isAncestorOf(at));
}

// The first time, centred on the screen, at the designed size or as much of
// it as the screen holds, its frame inside the screen's available area.
void MainWindowViewTest::opensCentredOnTheScreen()
{
    showForm();
    const QRect available = form->screen()->availableGeometry();
    const QRect frame = form->geometry().marginsAdded(FrameMargins(form.get()));
    QVERIFY2(available.contains(frame), qPrintable(describe(frame)));
    QVERIFY2((frame.center() - available.center()).manhattanLength() <= 2,
             qPrintable(describe(frame)));
    const bool fits = available.height()
        >= 538 + FrameMargins(form.get()).top() + FrameMargins(form.get()).bottom();
    if (fits)
        QCOMPARE(form->size(), QSize(576, 538));
    else
        QCOMPARE(frame.height(), available.height()); // as tall as the screen allows
    QCOMPARE(control("verticalScroll")->isVisible(), !fits);
}

void MainWindowViewTest::bandInViewAtEverySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as it opens") << QSize();
    QTest::newRow("the designed size") << QSize(576, 538);
    QTest::newRow("lower") << QSize(576, 300);
    QTest::newRow("narrower") << QSize(400, 538);
    QTest::newRow("as small as it goes") << QSize(1, 1);
    QTest::newRow("larger") << QSize(900, 700);
    QTest::newRow("maximised") << QSize(-1, -1);
}

// Step 4's buttons and the status line lie inside the window, uncovered,
// whatever its size; every control of steps 1 to 3 can be scrolled into
// view above them by the keyboard. At the designed size and larger, every
// control is where the layout puts it.
void MainWindowViewTest::bandInViewAtEverySize()
{
    QFETCH(QSize, size);
    showForm();
    if (size == QSize(-1, -1)) {
        form->showMaximized();
        QTRY_VERIFY(form->isMaximized());
    } else if (size.isValid()) {
        form->resize(size);
    }
    QTRY_VERIFY(!size.isValid() || form->size() == size.expandedTo(form->minimumSize())
                || form->isMaximized());
    QApplication::processEvents();

    const auto bandInView = [&](const QString &when) {
        for (const char *name : Band)
            QVERIFY2(uncovered(name),
                     qPrintable(QStringLiteral("%1 at %2 in %3x%4 %5")
                                    .arg(QLatin1String(name), describe(placeOf(name)))
                                    .arg(form->width())
                                    .arg(form->height())
                                    .arg(when)));
    };
    const bool wide = form->width() >= 576;
    if (wide)
        bandInView(QStringLiteral("as shown"));
    // Below step 3, whatever scrolls: the band starts under the last step.
    const int bandTop = placeOf("Label2(3)").top();
    const bool scrolls = control("verticalScroll")->isVisible();
    QVERIFY(placeOf("Frame1(2)").top() < bandTop || scrolls);
    QVERIFY(scrolls || form->height() >= 538);
    QVERIFY(!scrolls || form->height() < 538 || !wide);
    // In a window narrower than the band, each of its controls is in view
    // from top to bottom, and a button whole once it has the focus.
    for (const char *name : Band) {
        const QRect place = placeOf(name);
        QVERIFY2(place.top() >= 0 && place.bottom() < form->height(),
                 qPrintable(QLatin1String(name) + QLatin1Char(' ') + describe(place)));
        if (!wide && control(name)->focusPolicy() != Qt::NoFocus && control(name)->isEnabled()) {
            control(name)->setFocus();
            QApplication::processEvents();
            QVERIFY2(uncovered(name),
                     qPrintable(QLatin1String(name) + QLatin1Char(' ') + describe(placeOf(name))));
        }
    }
    for (const char *name : Steps) {
        control(name)->setFocus();
        QApplication::processEvents();
        const QRect place = placeOf(name);
        QVERIFY2(uncovered(name) && place.bottom() < bandTop,
                 qPrintable(QStringLiteral("%1 at %2 above %3 in %4x%5")
                                .arg(QLatin1String(name), describe(place))
                                .arg(bandTop)
                                .arg(form->width())
                                .arg(form->height())));
        if (wide)
            bandInView(QStringLiteral("with %1 focused").arg(QLatin1String(name)));
    }
    // The mouse wheel scrolls steps 1 to 3 alone.
    if (auto *bar = form->findChild<QScrollBar *>(QStringLiteral("verticalScroll"));
        bar->isVisible()) {
        bar->setValue(0);
        const QRect status = placeOf("lblLog");
        const int before = placeOf("Label2(0)").top();
        const QPoint over = placeOf("Label1").center();
        QWheelEvent down(over, form->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.get(), &down);
        QVERIFY(placeOf("Label2(0)").top() < before);
        QCOMPARE(placeOf("lblLog"), status);
    }

    if (form->width() >= 576 && form->height() >= 538) {
        for (const auto &[name, place] : designed) {
            QWidget *widget = form->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
            QVERIFY2(widget->geometry() == place,
                     qPrintable(QStringLiteral("%1 at %2, designed at %3")
                                    .arg(name, describe(widget->geometry()), describe(place))));
        }
    }
}

void MainWindowViewTest::placeKeptForTheNextRun_data()
{
    QTest::addColumn<QRect>("left"); // where the window is when it is closed
    QTest::addColumn<bool>("maximised");
    QTest::newRow("moved and resized") << QRect(30, 60, 500, 400) << false;
    QTest::newRow("partly off the screen") << QRect(5000, 5000, 576, 400) << false;
    QTest::newRow("maximised") << QRect(40, 70, 560, 420) << true;
}

// The next run opens where the last was left, with its size, inside the
// screen; a window maximised when it was closed opens maximised.
void MainWindowViewTest::placeKeptForTheNextRun()
{
    QFETCH(QRect, left);
    QFETCH(bool, maximised);
    showForm();
    form->setGeometry(left);
    if (maximised) {
        form->showMaximized();
        QTRY_VERIFY(form->isMaximized());
    }
    QVERIFY(form->close());
    QVERIFY(!form->isVisible());

    form = std::make_unique<Form1>();
    showForm();
    QCOMPARE(form->isMaximized(), maximised);
    // Where it goes when it is no longer maximised.
    const QRect normal = maximised ? form->normalGeometry() : form->geometry();
    const QRect available = form->screen()->availableGeometry();
    const QRect frame = normal.marginsAdded(FrameMargins(form.get()));
    QVERIFY2(available.contains(frame), qPrintable(describe(frame)));
    const QRect expected(PlaceInside(left.marginsAdded(FrameMargins(form.get())), available),
                         frame.size());
    QCOMPARE(normal.size(), left.size());
    QCOMPARE(frame, expected);
}

// The About window opens centred over the main window.
void MainWindowViewTest::aboutCentredOverTheWindow()
{
    showForm();
    form->setGeometry(QRect(QPoint(60, 90), form->size()));
    QTest::mouseClick(control("Command1"), Qt::LeftButton);
    QWidget *about = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Form2"))
            about = window;
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const QRect aboutFrame = about->geometry().marginsAdded(FrameMargins(about));
    const QRect formFrame = form->geometry().marginsAdded(FrameMargins(form.get()));
    QVERIFY2((aboutFrame.center() - formFrame.center()).manhattanLength() <= 2,
             qPrintable(describe(aboutFrame) + " over " + describe(formFrame)));
}

void MainWindowViewTest::ctrlQQuits_data()
{
    QTest::addColumn<bool>("duringJob");
    QTest::newRow("with the studio and the Contents window open") << false;
    QTest::newRow("during a job: it stops, as Quit stops it") << true;
}

// Ctrl+Q is Quit: it closes the window, the voice studio and the Contents
// window; during a job it stops the job and leaves no output.
void MainWindowViewTest::ctrlQQuits()
{
    QFETCH(bool, duringJob);
    const QString source = dir->filePath(QStringLiteral("data.chk"));
    std::vector<QByteArray> modules;
    for (int k = 1; k <= 140; ++k)
        modules.push_back(QByteArray(4096, static_cast<char>(k)));
    WriteFile(source, MakeContainer(modules));
    // An empty sound: the job asks about it before it writes anything.
    const QString empty = dir->filePath(QStringLiteral("empty.ogg"));
    WriteFile(empty, QByteArray());
    const QStringList entries = FolderEntries(dir->path());
    showForm();
    auto *box = qobject_cast<QLineEdit *>(control("txtDatachk"));
    box->setText(source);
    const auto pressCtrlQ = [this] {
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : form.get(), Qt::Key_Q, Qt::ControlModifier);
    };

    QPointer<ContentsWindow> contents;
    QPointer<VoiceStudioWindow> studio;
    bool runningAtQuit = false;
    QSignalSpy finished(form.get(), &Form1::jobFinished);
    if (duringJob) {
        qobject_cast<QLineEdit *>(control("txtSound(0)"))->setText(empty);
        // Ctrl+Q while the job waits for the answer, then OK: the job goes
        // on only to see that it is to stop.
        QtUiServices::setMessageHook([&](UiServices::Box, const QString &title, const QString &) {
            if (title == QLatin1String("Empty sounds") && !runningAtQuit) {
                runningAtQuit = form->jobRunning();
                pressCtrlQ();
            }
            return UiServices::Answer::Ok;
        });
        QTest::mouseClick(control("cmdGenerate"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 30000));
        QVERIFY(runningAtQuit);
        // Nothing written, nothing left.
        QVERIFY2(FolderEntries(dir->path()) == entries,
                 qPrintable(FolderEntries(dir->path()).join(QLatin1Char(' '))));
    } else {
        QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
        contents = form->contentsWindow();
        QVERIFY(contents && contents->isVisible());
        const QString folder = dir->filePath(QStringLiteral("my voice"));
        SetSaveDialogHook([folder](const QString &, const QString &) { return folder; });
        QTest::keyClick(box, Qt::Key_N, Qt::ControlModifier);
        studio = form->voiceStudio();
        QVERIFY(studio && studio->isVisible());
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        box->setFocus();
        pressCtrlQ();
    }
    QTRY_VERIFY(!form->isVisible());
    QTRY_VERIFY(!contents || !contents->isVisible());
    QTRY_VERIFY(!studio || !studio->isVisible());
}

QTEST_MAIN(MainWindowViewTest)
#include "main_window_view_test.moc"
