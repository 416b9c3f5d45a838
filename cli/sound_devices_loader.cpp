#include "sound_devices.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tollmere::cli {

const SoundDevices *LoadSoundDevices(QString *error)
{
    // Beside the program in the build tree; in the library folder once
    // installed. Both are found from where the program itself is.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QStringList candidates{
        programFolder.filePath(QStringLiteral(TOLLMERE_SOUND_MODULE)),
        programFolder.filePath(QStringLiteral(TOLLMERE_SOUND_MODULE_INSTALLED)),
    };
    QString reason;
    for (const QString &path : candidates) {
        if (!QFile::exists(path))
            continue;
        // Never unloaded: Qt Multimedia's threads live until the program ends.
        auto *module = new QLibrary(path);
        const auto entry
            = reinterpret_cast<SoundDevicesFunction>(module->resolve(SoundDevicesEntry));
        if (entry)
            return entry();
        reason = module->errorString();
        delete module;
    }
    if (error)
        *error = reason.isEmpty()
            ? QStringLiteral("the sound module %1 is not installed").arg(candidates.last())
            : reason;
    return nullptr;
}

} // namespace tollmere::cli
