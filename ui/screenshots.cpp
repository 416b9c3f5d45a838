// Saves pictures of the main window and the About window, as they look when
// the program starts: tollmere_screenshots FOLDER

#include "form1.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: tollmere_screenshots FOLDER\n";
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

    const struct {
        QWidget *window;
        const char *file;
    } shots[] = {{&mainWindow, "main-window.png"}, {aboutWindow, "about-window.png"}};
    for (const auto &shot : shots) {
        const QString path = folder.filePath(QString::fromLatin1(shot.file));
        if (!shot.window || !shot.window->grab().save(path)) {
            QTextStream(stderr) << "cannot save " << path << "\n";
            return 1;
        }
        QTextStream(stdout) << path << "\n";
    }
    return 0;
}
