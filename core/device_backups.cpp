/*
 * Keeps copies of a device's files before they are replaced, in a folder per device and per day
 * under the user's data folder, each day folder listing its copies in a tab-separated manifest.
 * BackUpDeviceFile reads the device file once, hashing each block as it writes it to an atomic
 * copy; if a whole copy with the same size and digest is already kept, the new one is dropped,
 * otherwise it is committed, read back past the page cache and compared, and only then listed.
 * ListBackups gathers every day folder's manifest and sorts by date, and FindBackup picks one by
 * path or digest prefix. A copy that no manifest lists is never found.
 */
#include "device_backups.h"

#include "atomic_output.h"
#include "job_io.h"
#include "platform.h"
#include "regular_file.h"
#include "sha256.h"
#include "ui_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tollmere {

namespace {

// Each day folder has its own manifest; readLine takes file names as relative to that folder.
const QString ManifestName = QStringLiteral("manifest.tsv");
// A manifest lists a few files a day; one far larger is not the program's.
constexpr qint64 ManifestLimit = 512 * 1024;
// Reading, hashing and copying all go in blocks of 1 MiB.
constexpr qint64 BlockSize = 1024 * 1024;
// A backup's id is the first 12 hex digits of its SHA-256, lowercase.
constexpr int IdDigits = 12;

// Written only when a day's manifest is first made; readLine skips its lines because they start
// with '#'.
const QByteArray ManifestHeading = "# Tollmere: device files kept before they were replaced\n"
                                   "# file\tpath on the device\tsize\tSHA-256\tdate\tversion\n";

QString deviceFolder(const QString &deviceName)
{
    return BackupsFolder() + QLatin1Char('/') + deviceName;
}

// One line of a manifest, or nothing when it does not make sense.
std::optional<DeviceBackup> readLine(const QByteArray &line, const QString &folder,
                                     const QString &deviceName)
{
    // Fields follow lineOf's order: file, path on the device, size, digest, date, version; fields
    // past the sixth are ignored, and a blank line has one field and is dropped.
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() < 6 || line.startsWith('#'))
        return std::nullopt;
    DeviceBackup backup;
    // Names and paths are percent-encoded by lineOf, so tabs and line breaks in them cannot split
    // a line.
    const QString file = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[0]));
    // Only a name in the manifest's own folder.
    if (file.isEmpty() || file.contains(QLatin1Char('/')) || file == QLatin1String(".")
        || file == QLatin1String(".."))
        return std::nullopt;
    backup.filePath = folder + QLatin1Char('/') + file;
    backup.deviceName = deviceName;
    backup.pathInVolume = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[1]));
    bool sized = false;
    backup.size = fields[2].toLongLong(&sized);
    // The digest must be 64 characters that survive a hex round trip unchanged, so any character
    // other than a hex digit rejects the line.
    backup.sha256 = fields[3].toLower();
    if (!sized || backup.size < 0 || backup.sha256.size() != 64
        || QByteArray::fromHex(backup.sha256).toHex() != backup.sha256)
        return std::nullopt;
    backup.id = QString::fromLatin1(backup.sha256.left(IdDigits));
    // A date that does not parse leaves an invalid date but keeps the line.
    backup.date = QDateTime::fromString(QString::fromUtf8(fields[4]), Qt::ISODate);
    backup.version = QString::fromUtf8(fields[5]);
    return backup;
}

QByteArray lineOf(const DeviceBackup &backup)
{
    // Only the file name is stored, and '/' is left unencoded in the device path so it still reads
    // as a path.
    return QFileInfo(backup.filePath).fileName().toUtf8().toPercentEncoding() + '\t'
        + backup.pathInVolume.toUtf8().toPercentEncoding("/") + '\t'
        + QByteArray::number(backup.size) + '\t' + backup.sha256 + '\t'
        + backup.date.toString(Qt::ISODate).toUtf8() + '\t' + backup.version.toUtf8() + '\n';
}

std::vector<DeviceBackup> backupsIn(const QString &folder, const QString &deviceName)
{
    std::vector<DeviceBackup> backups;
    QByteArray manifest;
    QString reason;
    // A missing manifest, or one past ManifestLimit, gives this folder no backups.
    if (!audio::ReadRegularFile(folder + QLatin1Char('/') + ManifestName, ManifestLimit, manifest,
                                reason))
        return backups;
    for (const QByteArray &line : manifest.split('\n')) {
        if (std::optional<DeviceBackup> backup = readLine(line, folder, deviceName))
            backups.push_back(std::move(*backup));
    }
    return backups;
}

// A name in the folder for a copy of name, not yet taken: "data.chk", then
// "data-2.chk", "data-3.chk"...
QString freeName(const QString &folder, const QString &name)
{
    // completeBaseName keeps all but the last suffix: "map.v2.chk" gives base "map.v2" and suffix
    // ".chk", so the second copy is "map.v2-2.chk".
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = name;
    // Any entry at all, file, folder or link, takes a name; n counts up until one is free.
    for (int n = 2;
         platform::EntryAt(folder + QLatin1Char('/') + candidate) != platform::Entry::None; ++n)
        candidate = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
    return candidate;
}

// A kept copy of these bytes that is whole: its size and digest as listed.
std::optional<DeviceBackup> keptAlready(const QString &deviceName, const QByteArray &sha256,
                                        qint64 size)
{
    // The listed size and digest must match, and the listed file must still be a regular file.
    for (const DeviceBackup &backup : ListBackups(deviceName)) {
        if (backup.sha256 != sha256 || backup.size != size
            || platform::EntryAt(backup.filePath) != platform::Entry::File)
            continue;
        // Hashed again from the disk, so a copy damaged since it was listed does not count as
        // kept.
        if (DigestPastCache(backup.filePath).sha256 == sha256)
            return backup;
    }
    return std::nullopt;
}

} // namespace

QString BackupsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/tollmere/backups");
}

std::vector<DeviceBackup> ListBackups(const QString &deviceName)
{
    std::vector<DeviceBackup> all;
    const QDir root(BackupsFolder());
    // An empty device name means every device folder; folders that are links are not entered.
    const QStringList devices = deviceName.isEmpty()
        ? root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)
        : QStringList{deviceName};
    for (const QString &device : devices) {
        const QDir dates(root.filePath(device));
        for (const QString &date :
             dates.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
            std::vector<DeviceBackup> kept = backupsIn(dates.filePath(date), device);
            std::move(kept.begin(), kept.end(), std::back_inserter(all));
        }
    }
    // Day folders are read in name order and dates in ISO form; the stable sort keeps that order
    // among equal dates.
    std::stable_sort(all.begin(), all.end(),
                     [](const DeviceBackup &a, const DeviceBackup &b) { return a.date < b.date; });
    return all;
}

std::optional<DeviceBackup> FindBackup(const QString &idOrPath, QString &reason)
{
    const std::vector<DeviceBackup> all = ListBackups();
    // Empty for a path that does not exist, so then only the id can match.
    const QString canonical = QFileInfo(idOrPath).canonicalFilePath();
    std::vector<DeviceBackup> matches;
    for (const DeviceBackup &backup : all) {
        const bool byPath
            = !canonical.isEmpty() && QFileInfo(backup.filePath).canonicalFilePath() == canonical;
        // An id needs at least 4 characters and no '/'; it matches as a case-insensitive prefix of
        // the digest, so "1A2B" matches a digest starting "1a2b".
        const bool byId = idOrPath.size() >= 4 && !idOrPath.contains(QLatin1Char('/'))
            && QString::fromLatin1(backup.sha256).startsWith(idOrPath.toLower());
        if (byPath || byId)
            matches.push_back(backup);
    }
    // The same bytes kept twice for one place of one device are one backup.
    std::vector<DeviceBackup> distinct;
    // The first of each set of equal backups stands for the set.
    for (const DeviceBackup &match : matches) {
        const bool seen = std::any_of(distinct.begin(), distinct.end(), [&](const DeviceBackup &d) {
            return d.sha256 == match.sha256 && d.deviceName == match.deviceName
                && d.pathInVolume == match.pathInVolume;
        });
        if (!seen)
            distinct.push_back(match);
    }
    if (distinct.size() == 1)
        return distinct.front();
    if (distinct.empty())
        reason = QCoreApplication::translate(
                     "Device", "there is no backup %1 (tollmere-cli backups lists them)")
                     .arg(idOrPath);
    else
        reason = QCoreApplication::translate(
                     "Device", "%1 names %2 backups; give more of its digits, or the backup's path")
                     .arg(idOrPath)
                     .arg(distinct.size());
    return std::nullopt;
}

FileDigest DigestPastCache(const QString &path, std::stop_token stop)
{
    FileDigest digest;
    // O_NOFOLLOW makes a link at path fail to open; O_NONBLOCK keeps opening something other than
    // a file from hanging, and fstat then rejects it.
    const int handle = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (handle < 0) {
        // The failing errno and its text are returned; sha256 stays empty.
        digest.error = errno;
        digest.reason = QString::fromLocal8Bit(std::strerror(digest.error));
        return digest;
    }
    struct stat status = {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        // Not a system error, so error stays 0.
        digest.reason = QCoreApplication::translate("Device", "it is not an ordinary file.");
        return digest;
    }
    // Whatever of the file the page cache holds is dropped, so that the
    // reads below come from the device.
    ::fdatasync(handle);
    platform::DropFromCache(handle, 0, 0);
    Sha256 hash;
    QByteArray block(BlockSize, Qt::Uninitialized);
    for (;;) {
        // Checked before each block; a stopped digest has no sha256.
        if (stop.stop_requested()) {
            digest.stopped = true;
            ::close(handle);
            return digest;
        }
        const ssize_t got = ::read(handle, block.data(), size_t(block.size()));
        // A read broken by a signal is simply retried.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            digest.error = errno;
            digest.reason = QString::fromLocal8Bit(std::strerror(digest.error));
            ::close(handle);
            return digest;
        }
        if (got == 0)
            break;
        hash.add(block.constData(), got);
        // size counts the bytes actually read, not the size fstat gave.
        digest.size += got;
    }
    ::close(handle);
    digest.sha256 = hash.hex();
    return digest;
}

std::optional<QString> PathInsideVolume(const QString &mountPoint, const QString &pathInVolume)
{
    // Only a relative path of plain parts: "voices/ENG.chk" becomes mountPoint +
    // "/voices/ENG.chk", while "voices//ENG.chk", "./x" or "../x" give nothing.
    if (pathInVolume.isEmpty() || pathInVolume.startsWith(QLatin1Char('/'))
        || pathInVolume.contains(QChar(u'\0')))
        return std::nullopt;
    const QStringList parts = pathInVolume.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return std::nullopt;
    }
    return mountPoint + QLatin1Char('/') + pathInVolume;
}

KeptBackup BackUpDeviceFile(const QString &path, const DeviceVolume &volume,
                            const QString &pathInVolume, UiServices &ui)
{
    KeptBackup kept;
    QFile source;
    QString reason;
    // Anything that does not open as a regular file fails here, before any folder is made.
    if (audio::OpenRegularFile(source, path, reason) != audio::Opened::File) {
        kept.outcome = Outcome::failed(CannotOpenMessage(path, reason));
        return kept;
    }
    const QString deviceName = volume.backupName();
    const QString folder
        = deviceFolder(deviceName) + QLatin1Char('/') + QDate::currentDate().toString(Qt::ISODate);
    Outcome step = MakeOutputFolder(folder);
    if (!step.ok()) {
        kept.outcome = step;
        return kept;
    }
    DeviceBackup backup;
    backup.deviceName = deviceName;
    backup.pathInVolume = pathInVolume;
    // freeName keeps an earlier copy of the same name made that day.
    backup.filePath = folder + QLatin1Char('/') + freeName(folder, QFileInfo(path).fileName());
    // The date carries the local UTC offset, so the manifest's ISO text includes it.
    backup.date = QDateTime::currentDateTime().toOffsetFromUtc(
        QDateTime::currentDateTime().offsetFromUtc());
    backup.version = QStringLiteral(TOLLMERE_VERSION_TEXT);

    ui.setStatus(QCoreApplication::translate("Device", "Backing up %1 into %2").arg(path, folder));
    // Held by pointer so that reset can drop the copy unwritten when it is already kept.
    auto copy = std::make_unique<AtomicOutput>(backup.filePath);
    step = copy->open();
    if (!step.ok()) {
        kept.outcome = step;
        return kept;
    }
    // The device's file is read once: what is written is what is hashed.
    Sha256 hash;
    QByteArray block(BlockSize, Qt::Uninitialized);
    const int handle = source.handle();
    for (;;) {
        // A cancel returns here, before the copy is committed.
        if (!ui.keepLive()) {
            kept.outcome = Outcome::cancelled();
            return kept;
        }
        const ssize_t got = ::read(handle, block.data(), size_t(block.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            // Lets the caller tell a device that went away from any other read failure.
            kept.deviceGone = IsDeviceGoneError(error);
            kept.outcome = Outcome::failed(
                CannotReadMessage(path, QString::fromLocal8Bit(std::strerror(error))));
            return kept;
        }
        if (got == 0)
            break;
        hash.add(block.constData(), got);
        backup.size += got;
        step = copy->write(QByteArray::fromRawData(block.constData(), got));
        if (!step.ok()) {
            kept.outcome = step;
            return kept;
        }
    }
    backup.sha256 = hash.hex();
    backup.id = QString::fromLatin1(backup.sha256.left(IdDigits));

    // Only known once the whole file is hashed, so the copy is written before this check.
    if (std::optional<DeviceBackup> earlier = keptAlready(deviceName, backup.sha256, backup.size)) {
        // The copy is dropped unwritten, and a folder made for it alone with it.
        copy.reset();
        // rmdir removes only an empty folder: a day folder holding other copies or a manifest
        // stays.
        QDir().rmdir(folder);
        kept.backup = *earlier;
        kept.alreadyKept = true;
        return kept;
    }
    // Committed before the read-back, which needs the copy at its final path.
    step = copy->commit();
    if (!step.ok()) {
        kept.outcome = step;
        return kept;
    }
    const FileDigest check = DigestPastCache(backup.filePath, ui.stopToken());
    if (check.stopped) {
        kept.outcome = Outcome::cancelled();
        return kept;
    }
    // A failed read-back leaves sha256 empty, so it lands here too, with check.reason telling why.
    if (check.sha256 != backup.sha256) {
        kept.outcome = Outcome::failed(
            QCoreApplication::translate(
                "Device",
                "The backup %1 did not read back as it was written (%2). Nothing on the device "
                "was changed.")
                .arg(backup.filePath,
                     check.reason.isEmpty()
                         ? QCoreApplication::translate("Device", "its bytes differ")
                         : check.reason));
        return kept;
    }
    // The manifest last: it lists only copies that are whole.
    QByteArray manifest;
    const QString manifestPath = folder + QLatin1Char('/') + ManifestName;
    // A manifest that exists but cannot be read fails the backup rather than being rewritten
    // without its earlier lines.
    if (platform::EntryAt(manifestPath) != platform::Entry::None
        && !audio::ReadRegularFile(manifestPath, ManifestLimit, manifest, reason)) {
        kept.outcome = Outcome::failed(CannotReadMessage(manifestPath, reason));
        return kept;
    }
    // A new manifest, or an empty one, starts with the heading.
    if (manifest.isEmpty())
        manifest = ManifestHeading;
    if (!manifest.endsWith('\n'))
        manifest += '\n';
    manifest += lineOf(backup);
    // The whole manifest is written again, atomically, with the new line at its end.
    step = WriteFileAtomically(manifestPath, manifest);
    if (!step.ok()) {
        kept.outcome = step;
        return kept;
    }
    kept.backup = backup;
    return kept;
}

} // namespace tollmere
