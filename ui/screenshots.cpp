// Saves pictures of the main window and the About window, as they look when
// the program starts, of the Devices window once it has looked for the
// devices mounted now, and of the Contents window of a container when one is
// given: tollmere_screenshots FOLDER [CONTAINER]

#include "contents_window.h"
#include "device_window.h"
#include "form1.h"
#include "qt_ui_services.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextStream>

#include <algorithm>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // In the user's language, as the program shows them.
    tollmere::InstallTranslations(app);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2 && arguments.size() != 3) {
        QTextStream(stderr) << "usage: tollmere_screenshots FOLDER [CONTAINER]\n";
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot make the folder " << folder.path() << "\n";
        return 1;
    }

    tollmere::Form1 mainWindow;
    mainWindow.show();
    mainWindow.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QWidget *aboutWindow = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Form2"))
            aboutWindow = window;
    QApplication::processEvents();

    // The Contents window once every row has been read.
    QWidget *contentsWindow = nullptr;
    tollmere::QtUiServices services(&mainWindow);
    if (arguments.size() == 3) {
        auto *contents
            = tollmere::ContentsWindow::open(arguments[2], tollmere::DeviceType::Go, services);
        if (!contents)
            return 1;
        contents->show();
        QTest::qWait(1500);
        // The sounds of a data file lie near its end.
        const int rows = contents->model()->rowCount();
        contents->table()->scrollTo(contents->model()->index(std::max(0, rows - 32), 0),
                                    QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        contentsWindow = contents;
    }

    // The Devices window once it has looked.
    auto *devicesWindow = new tollmere::DeviceWindow;
    QSignalSpy looked(devicesWindow, &tollmere::DeviceWindow::devicesShown);
    devicesWindow->show();
    looked.wait(30000);
    QApplication::processEvents();

    const struct {
        QWidget *window;
        const char *file;
    } shots[] = {{&mainWindow, "main-window.png"},
                 {aboutWindow, "about-window.png"},
                 {devicesWindow, "devices-window.png"},
                 {contentsWindow, "contents-window.png"}};
    for (const auto &shot : shots) {
        if (shot.window == contentsWindow && arguments.size() == 2)
            continue;
        const QString path = folder.filePath(QString::fromLatin1(shot.file));
        if (!shot.window || !shot.window->grab().save(path)) {
            QTextStream(stderr) << "cannot save " << path << "\n";
            return 1;
        }
        QTextStream(stdout) << path << "\n";
    }
    return 0;
}
