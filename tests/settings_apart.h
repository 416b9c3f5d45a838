#pragma once

// The window tests keep what the program remembers (the main window's place,
// the studio's folders) in a folder of their own process: never in the
// user's settings, and never in another test's that runs at the same time.

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

inline void KeepSettingsApart()
{
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}
