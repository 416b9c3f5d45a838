#include "sound_module.h"

#include "commands.h"
#include "outcome_print.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

namespace tollmere::cli {

const SoundModule *LoadSoundModule(QString *error)
{
    // Beside the program in the build tree; in the library folder once
    // installed. Both are found from where the program itself is, and only
    // by an absolute path: a name without a folder would be looked for on
    // the library path, a relative one in the current folder.
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList candidates;
    if (QDir::isAbsolutePath(programFolder)) {
        const QDir folder(programFolder);
        candidates = {
            QDir::cleanPath(folder.filePath(QStringLiteral(TOLLMERE_SOUND_MODULE))),
            QDir::cleanPath(folder.filePath(QStringLiteral(TOLLMERE_SOUND_MODULE_INSTALLED))),
        };
    }
    QString reason;
    for (const QString &path : candidates) {
        if (!QFile::exists(path))
            continue;
        // Never closed: Qt Multimedia's threads live until the program ends.
        void *module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        void *entry = module ? ::dlsym(module, SoundModuleEntry) : nullptr;
        if (entry)
            return reinterpret_cast<SoundModuleFunction>(entry)();
        reason = QString::fromLocal8Bit(::dlerror());
    }
    if (error) {
        if (candidates.isEmpty())
            *error = QCoreApplication::translate("Cli", "the program's own folder is not known");
        else if (reason.isEmpty())
            *error = QCoreApplication::translate("Cli", "the sound module %1 is not installed")
                         .arg(candidates.last());
        else
            *error = reason;
    }
    return nullptr;
}

const SoundModule *SoundDevices(Outcome *why)
{
    QString error;
    const SoundModule *module = LoadSoundModule(&error);
    if (!module)
        *why = ErrorLine(
            QCoreApplication::translate("Cli", "the sound devices cannot be used: %1").arg(error));
    return module;
}

} // namespace tollmere::cli
