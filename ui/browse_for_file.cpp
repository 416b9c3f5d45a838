/*
 * Shows Qt's own file dialog, set up from a filter text of "description|pattern" pairs, and
 * returns the chosen path or an empty text. Process-wide statics hold the test hook and the folder
 * of the last chosen file. Every answer, from the dialog or from the hook, passes through
 * chosen(), so the next dialog opened without an initial folder starts there. The side bar lists
 * home plus the mounted volumes that SidebarFolders counts as removable.
 */
#include "browse_for_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStorageInfo>

namespace tollmere {

namespace {

// Function-local statics: each is made on first use and shared by every call in the process.
BrowseForFileHook &browseHook()
{
    static BrowseForFileHook hook;
    return hook;
}

QString &lastChosenFolder()
{
    static QString folder;
    return folder;
}

// An empty path, as on cancel, leaves the remembered folder as it was.
QString chosen(const QString &path)
{
    if (!path.isEmpty())
        lastChosenFolder() = QFileInfo(path).absolutePath();
    return path;
}

QList<QUrl> sidebar()
{
    // Only volumes that are valid and ready are offered to SidebarFolders.
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            roots.append(volume.rootPath());
    return SidebarFolders(roots, QDir::homePath());
}

} // namespace

QString LastChosenFolder()
{
    return lastChosenFolder();
}

QList<QUrl> SidebarFolders(const QStringList &mountRoots, const QString &home)
{
    QList<QUrl> folders = {QUrl::fromLocalFile(home)};
    for (const QString &root : mountRoots) {
        // cleanPath drops a trailing slash, so "/media/usb/" compares as "/media/usb".
        const QString path = QDir::cleanPath(root);
        // A volume mounted by hand often sits at /mnt itself.
        bool removable = path == QLatin1String("/mnt");
        // For example, "/run/media/me/USB" starts with "/run/media/" and is listed, while "/home"
        // matches no place and is left out.
        for (const QLatin1String place :
             {QLatin1String("/media/"), QLatin1String("/run/media/"), QLatin1String("/mnt/")})
            removable |= path.startsWith(place) && path.size() > place.size();
        if (removable)
            folders.append(QUrl::fromLocalFile(path));
    }
    return folders;
}

void SetBrowseForFileHook(BrowseForFileHook hook)
{
    browseHook() = std::move(hook);
}

QStringList NameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList nameFilters;
    // Walks the pairs two at a time; a last description with no pattern after it is dropped. "All
    // files (*.*)|*.*" becomes "All files (*.*) (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        nameFilters.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                           + QLatin1Char(')'));
    }
    return nameFilters;
}

QString SoundFileFilter()
{
    // Every kind of sound file the program converts: what libsndfile reads,
    // Ogg Opus included, and MPEG audio. The descriptions are translated,
    // the patterns never.
    static const char *const Extensions[]
        = {"ogg", "oga",  "opus", "wav", "mp3", "mp2", "flac", "aiff",
           "aif", "aifc", "au",   "snd", "caf", "w64", "rf64"};
    QStringList patterns;
    for (const char *extension : Extensions) {
        const QString pattern = QStringLiteral("*.") + QLatin1String(extension);
        // Each extension goes in both lower and upper case, for example "*.ogg" and "*.OGG".
        patterns << pattern << pattern.toUpper();
    }
    return QStringLiteral("%1|%2|%3 (*.ogg)|*.ogg|%4 (*.*)|*.*")
        .arg(
            //: The formats are named as they are known; the patterns follow
            QCoreApplication::translate(
                "BrowseForFile",
                "Sound files (Ogg, WAV, MP3, FLAC, Opus, AIFF, AU, CAF, Wave64, RF64)"),
            patterns.join(QLatin1Char(';')),
            QCoreApplication::translate("BrowseForFile", "ogg sound files"),
            QCoreApplication::translate("BrowseForFile", "All files"));
}

QString BrowseForFile(const QString &filter, const QString &defaultExtension,
                      const QString &initialFolder, QFileDialog::Options flags, QWidget *owner,
                      const QString &title)
{
    // While a hook is set, the flags, owner, folder and title are ignored.
    if (browseHook())
        return chosen(browseHook()(filter, defaultExtension));

    QFileDialog dialog(owner);
    // Qt's own dialog: it appends the default extension and shows each filter
    // by its description alone, on every platform.
    dialog.setOptions(flags | QFileDialog::DontUseNativeDialog
                      | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(filter));
    dialog.setDefaultSuffix(defaultExtension);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    const QString folder = initialFolder.isEmpty() ? lastChosenFolder() : initialFolder;
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.setSidebarUrls(sidebar());

    int result = QDialog::Rejected;
    // With an owner the dialog runs modally. Without one, it is shown non-modally and a local
    // event loop waits for finished, so other windows still take input. The connection is made
    // before show.
    if (owner) {
        result = dialog.exec();
    } else {
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        dialog.show();
        loop.exec();
        result = dialog.result();
    }
    if (result != QDialog::Accepted)
        return {};
    // value(0) gives an empty text when nothing is selected, and chosen() then keeps the old
    // folder.
    return chosen(dialog.selectedFiles().value(0));
}

} // namespace tollmere
