#pragma once

// Where the program keeps what it remembers between runs (the voice studio's
// recent folders, its input, whether takes are played back): one settings
// file, ~/.config/Tollmere/Tollmere.conf on Linux.

#include <QSettings>

namespace tollmere {

inline QSettings TollmereSettings()
{
    return QSettings(QStringLiteral("Tollmere"), QStringLiteral("Tollmere"));
}

} // namespace tollmere
