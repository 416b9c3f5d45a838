// The About window: its layout and texts, what a screen reader is told, and
// how Info, Ok, Escape, its close box and Quit show, hide and destroy it.

#include "form1.h"
#include "settings_apart.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace tollmere;

// Each test gets a fresh, shown main window from init. openAbout clicks the main window's Command1
// and finds the About window among the top-level widgets by the object name Form2.
class AboutWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Where the main window was left is kept apart from the user's own.
    void initTestCase() { KeepSettingsApart(); }
    // init and cleanup run around every test function and every data row.
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void showsTheVersionOnceInOneWindow_data();
    void showsTheVersionOnceInOneWindow();
    void mainWindowStaysUsable();
    void quitClosesIt();

private:
    QWidget *openAbout();
    static QList<QWidget *> aboutWindows();

    // Owned here so that cleanup can destroy the main window before it deletes any About windows
    // left open.
    std::unique_ptr<Form1> form;
};

void AboutWindowTest::init()
{
    form = std::make_unique<Form1>();
    form->show();
    // The tests click and type into the main window, so it must be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void AboutWindowTest::cleanup()
{
    form.reset();
    // The About window has no parent, so destroying the main window does not take it along; any
    // still open are deleted here so that the next test starts with none.
    qDeleteAll(aboutWindows());
}

QList<QWidget *> AboutWindowTest::aboutWindows()
{
    // Deferred deletions are run first, so a window already scheduled with deleteLater is not
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Form2"))
            windows.append(window);
    return windows;
}

QWidget *AboutWindowTest::openAbout()
{
    QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("Command1")), Qt::LeftButton);
    const QList<QWidget *> windows = aboutWindows();
    // None or more than one window gives null, so every caller's QVERIFY also checks that exactly
    // one is open.
    return windows.size() == 1 ? windows.first() : nullptr;
}

void AboutWindowTest::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<Qt::Alignment>("alignment"); // horizontal
    QTest::addColumn<QString>("text"); // empty: the text is the author's own

    QTest::newRow("lblver") << "lblver" << QRect(0, 240, 5535, 255)
                            << Qt::Alignment(Qt::AlignHCenter) << "Tollmere V0.3.12";
    QTest::newRow("Label2") << "Label2" << QRect(0, 720, 5535, 255)
                            << Qt::Alignment(Qt::AlignHCenter) << "";
    QTest::newRow("Label3") << "Label3" << QRect(240, 1200, 5055, 375)
                            << Qt::Alignment(Qt::AlignLeft) << "";
    QTest::newRow("Label5")
        << "Label5" << QRect(360, 1800, 4695, 495) << Qt::Alignment(Qt::AlignLeft)
        << "This version has been tested on the TomTom Go Classic ONLY, its use is "
           "entirely at your own risk.";
    QTest::newRow("Label6") << "Label6" << QRect(960, 2640, 3255, 255)
                            << Qt::Alignment(Qt::AlignHCenter) << "ALWAYS BACKUP YOUR FILES FIRST";
    // In the About window Command1 is the Ok button, while the main window's Command1 is the Info
    // button that openAbout clicks.
    QTest::newRow("Command1") << "Command1" << QRect(4080, 3240, 1215, 375) << Qt::Alignment()
                              << "&Ok";
}

void AboutWindowTest::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(QString, text);

    QWidget *about = openAbout();
    QVERIFY(about);
    QWidget *widget = about->findChild<QWidget *>(name);
    QVERIFY(widget);
    const QRect actual = widget->geometry();
    // Twips are turned into pixels at 15 per pixel, with one pixel of slack for rounding: 5535
    // twips is 369 px.
    const QRect expected(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    QVERIFY2(qAbs(actual.x() - expected.x()) <= 1 && qAbs(actual.y() - expected.y()) <= 1
                 && qAbs(actual.width() - expected.width()) <= 1
                 && qAbs(actual.height() - expected.height()) <= 1,
             qPrintable(name));
    // The rows hold only labels and the one push button, so any widget that is not a label is
    // treated as the button.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, alignment);
        // Labels take no focus, so keyboard focus can only rest on the button.
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        if (text.isEmpty())
            QVERIFY(!label->text().isEmpty());
        else
            QCOMPARE(label->text(), text);
        // Only Label5 is in dark red; every other label keeps the main window's text colour.
        const QColor expectedColour = name == QLatin1String("Label5")
            ? QColor(0xC0, 0, 0)
            : form->palette().color(QPalette::WindowText);
        QCOMPARE(label->palette().color(QPalette::WindowText), expectedColour);
    } else {
        auto *button = qobject_cast<QPushButton *>(widget);
        QCOMPARE(button->text(), text);
        // Enter still works on Ok because Ok has focus, as the Enter row checks, not because it is
        // the default.
        QVERIFY(!button->isDefault());
    }
}

void AboutWindowTest::window()
{
    QWidget *about = openAbout();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QCOMPARE(about->windowTitle(), QStringLiteral("App Info"));
    QCOMPARE(about->parentWidget(), nullptr);
    QVERIFY(!about->isModal());
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(about->minimumSize(), QSize(364, 251));
    QCOMPARE(about->maximumSize(), QSize(364, 251));
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Focus starts on Ok; the Enter and Escape rows depend on this, since they send their keys to
    // the focus widget.
    QCOMPARE(QApplication::focusWidget(), about->findChild<QWidget *>(QStringLiteral("Command1")));
    const QList<QSize> iconSizes = about->windowIcon().availableSizes();
    QVERIFY(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)));
    // The About window has an icon of its own, told apart from the main window's by comparing
    // 32-pixel images.
    QVERIFY(about->windowIcon().pixmap(32).toImage() != form->windowIcon().pixmap(32).toImage());

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(about);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("App Info"));
    QAccessibleInterface *ok = QAccessible::queryAccessibleInterface(
        about->findChild<QWidget *>(QStringLiteral("Command1")));
    QCOMPARE(ok->role(), QAccessible::Button);
    // The accessible name drops the & mnemonic marker of the text "&Ok".
    QCOMPARE(ok->text(QAccessible::Name), QStringLiteral("Ok"));
}

void AboutWindowTest::showsTheVersionOnceInOneWindow_data()
{
    QTest::addColumn<QString>("between"); // what the user does between two Info clicks
    QTest::addColumn<bool>("sameWindow");
    // Ok and Enter only hide the window, so the next Info shows the same object; the close box and
    // Escape destroy it, so a new one is made. Info while the window is open shows that window,
    // not a second one.
    QTest::newRow("Info, Ok, Info") << "Ok" << true;
    QTest::newRow("Info, Enter on Ok, Info") << "Enter" << true;
    QTest::newRow("Info, close box, Info") << "close" << false;
    QTest::newRow("Info, Escape, Info") << "Escape" << false;
    QTest::newRow("Info, Info") << "" << true;
}

void AboutWindowTest::showsTheVersionOnceInOneWindow()
{
    QFETCH(QString, between);
    QFETCH(bool, sameWindow);

    QPointer<QWidget> first = openAbout();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    if (between == QLatin1String("Ok")) {
        QTest::mouseClick(first->findChild<QWidget *>(QStringLiteral("Command1")), Qt::LeftButton);
    } else if (between == QLatin1String("Enter")) {
        QVERIFY(QTest::qWaitForWindowActive(first));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (between == QLatin1String("close")) {
        first->close();
    } else if (between == QLatin1String("Escape")) {
        QVERIFY(QTest::qWaitForWindowActive(first));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    // Hiding and deleting can wait for posted events, so the check retries while the event loop
    // runs.
    if (!between.isEmpty())
        QTRY_VERIFY(!first || !first->isVisible());
    // A QPointer turns null once its window is deleted, so its truth tells whether the first
    // window still exists.
    QTRY_COMPARE(bool(first), sameWindow); // a closed window goes once events run

    QWidget *second = openAbout(); // exactly one About window
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QCOMPARE(second == first.data(), sameWindow);
    QCOMPARE(second->findChild<QLabel *>(QStringLiteral("lblver"))->text(),
             QStringLiteral("Tollmere V0.3.12"));
}

void AboutWindowTest::mainWindowStaysUsable()
{
    QWidget *about = openAbout();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto *source = form->findChild<QLineEdit *>(QStringLiteral("txtDatachk"));
    // No modal widget is active, so the keys below reach the main window's field.
    QVERIFY(!QApplication::activeModalWidget());
    QTest::keyClicks(source, "data.chk");
    // Typing a file name enables cmdGenerate; seeing that with the About window open shows that
    // the main window still takes input.
    QVERIFY(form->findChild<QWidget *>(QStringLiteral("cmdGenerate"))->isEnabled());
    QVERIFY(about->isVisible());
}

void AboutWindowTest::quitClosesIt()
{
    QPointer<QWidget> about = openAbout();
    QVERIFY(about);
    // Command2 is the main window's Quit; the test expects it to hide the main window and delete
    // the About window, whose deletion QTRY_VERIFY waits for.
    QTest::mouseClick(form->findChild<QWidget *>(QStringLiteral("Command2")), Qt::LeftButton);
    QVERIFY(!form->isVisible());
    QTRY_VERIFY(!about);
}

// QTEST_MAIN creates the QApplication that the widgets need and runs every slot above.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
