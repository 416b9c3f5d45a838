#include "sound_devices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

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
        // Never closed: Qt Multimedia's threads live until the program ends.
        void *module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        void *entry = module ? ::dlsym(module, SoundDevicesEntry) : nullptr;
        if (entry)
            return reinterpret_cast<SoundDevicesFunction>(entry)();
        reason = QString::fromLocal8Bit(::dlerror());
    }
    if (error)
        *error = reason.isEmpty()
            ? QStringLiteral("the sound module %1 is not installed").arg(candidates.last())
            : reason;
    return nullptr;
}

} // namespace tollmere::cli
