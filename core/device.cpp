#include "device.h"

#include "job_io.h"
#include "jobs.h"
#include "module_contents.h"
#include "regular_file.h"
#include "sound_block.h"
#include "ui_services.h"
#include "voice_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace tollmere {

namespace {

// The table of mounts is small; one far larger is not the system's.
constexpr qint64 MountTableLimit = 4 * 1024 * 1024;

// A device's container has a few hundred modules at most; a header of
// millions is no device's file, and is not read.
constexpr qint32 DeviceModuleLimit = 65536;

// "\040" and the like, as the table of mounts writes a space, a tab, a line
// break and a backslash.
QString unescapeOctal(const QByteArray &field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '7'
            && field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0'
            && field[i + 3] <= '7') {
            bytes.append(static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3)
                                           | (field[i + 3] - '0')));
            i += 3;
        } else {
            bytes.append(field[i]);
        }
    }
    return QFile::decodeName(bytes);
}

// "\x20" and the like, as the system's disk links write what a name holds.
QString unescapeHex(const QString &name)
{
    QByteArray bytes = QFile::encodeName(name);
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bool ok = false;
        if (bytes[i] == '\\' && i + 3 < bytes.size() && bytes[i + 1] == 'x') {
            const int value = bytes.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.append(bytes[i]);
    }
    return QString::fromUtf8(out);
}

bool hasOption(const QByteArray &options, const char *option)
{
    const QList<QByteArray> all = options.split(',');
    return all.contains(QByteArray(option));
}

// The name in the folder (the system's disk links) that leads to the same
// device as source.
QString linkNameFor(const QString &folder, const QString &canonicalSource)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (QFileInfo(dir.filePath(name)).canonicalFilePath() == canonicalSource)
            return unescapeHex(name);
    }
    return {};
}

quint32 littleEndian32(const QByteArray &bytes, qsizetype at)
{
    const auto byte
        = [&](qsizetype k) { return quint32(static_cast<unsigned char>(bytes[at + k])); };
    return byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24);
}

QString serialText(quint32 serial)
{
    return QStringLiteral("%1-%2")
        .arg(serial >> 16, 4, 16, QLatin1Char('0'))
        .arg(serial & 0xFFFF, 4, 16, QLatin1Char('0'))
        .toUpper();
}

// The serial number and the label in a FAT or exFAT boot sector.
void readBootSector(const QByteArray &sector, QString &uuid, QString &label)
{
    if (sector.size() < 512)
        return;
    if (sector.mid(3, 8) == "EXFAT   ") {
        uuid = serialText(littleEndian32(sector, 100));
        return;
    }
    // FAT32 keeps no 16-bit FAT size; its extended boot record lies further on.
    const bool fat32 = sector[22] == 0 && sector[23] == 0;
    const qsizetype record = fat32 ? 64 : 36;
    if (static_cast<unsigned char>(sector[record + 2]) != 0x29)
        return;
    uuid = serialText(littleEndian32(sector, record + 3));
    const QString name = QString::fromLatin1(sector.mid(record + 7, 11)).trimmed();
    if (name != QLatin1String("NO NAME"))
        label = name;
}

// The first sector of the volume's source, when it is a regular file or a
// block device this process may read.
QByteArray bootSectorOf(const QString &source)
{
    const QByteArray native = QFile::encodeName(source);
    const int handle = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0)
        return {};
    QByteArray sector;
    struct stat status = {};
    if (::fstat(handle, &status) == 0 && (S_ISREG(status.st_mode) || S_ISBLK(status.st_mode))) {
        sector.resize(512);
        if (::pread(handle, sector.data(), 512, 0) != 512)
            sector.clear();
    }
    ::close(handle);
    return sector;
}

QString safeName(const QString &name)
{
    QString safe;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')
            || (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '.';
        safe += plain ? c : QChar(u'_');
    }
    // Never "." or "..": a name of dots is taken as one of underscores.
    if (!safe.isEmpty() && safe.count(QLatin1Char('.')) == safe.size())
        safe.fill(QLatin1Char('_'));
    return safe.left(64);
}

// The system's table of mounts, as it reads now.
std::vector<DeviceVolume> mountsNow()
{
    QByteArray table;
    QString reason;
    audio::ReadRegularFile(MountTablePath(), MountTableLimit, table, reason);
    return ParseMountTable(table);
}

} // namespace

QString DeviceVolume::backupName() const
{
    for (const QString &name : {uuid, label, QFileInfo(mountPoint).fileName()}) {
        const QString safe = safeName(name);
        if (!safe.isEmpty())
            return safe;
    }
    return QStringLiteral("device");
}

QString DeviceVolume::displayName() const
{
    return label.isEmpty() ? mountPoint : label;
}

std::vector<DeviceVolume> ParseMountTable(const QByteArray &mountInfo)
{
    std::vector<DeviceVolume> volumes;
    for (const QByteArray &line : mountInfo.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const qsizetype separator = fields.indexOf(QByteArray("-"));
        if (separator < 6 || separator + 2 >= fields.size())
            continue;
        DeviceVolume volume;
        volume.mountPoint = unescapeOctal(fields[4]);
        volume.fileSystem = unescapeOctal(fields[separator + 1]);
        volume.source = unescapeOctal(fields[separator + 2]);
        volume.readOnly = hasOption(fields[5], "ro")
            || (separator + 3 < fields.size() && hasOption(fields[separator + 3], "ro"));
        if (volume.mountPoint.size() > 1 && volume.mountPoint.endsWith(QLatin1Char('/')))
            volume.mountPoint.chop(1);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

bool IsFatFileSystem(const QString &fileSystem)
{
    static const QStringList fat
        = {QStringLiteral("vfat"), QStringLiteral("msdos"), QStringLiteral("exfat"),
           QStringLiteral("fat"), QStringLiteral("umsdos")};
    QString type = fileSystem.toLower();
    if (type.startsWith(QLatin1String("fuse.")))
        type = type.mid(5);
    else if (type.startsWith(QLatin1String("fuseblk.")))
        type = type.mid(8);
    return fat.contains(type) || type == QLatin1String("fusefat")
        || type.startsWith(QLatin1String("exfat-"));
}

QString MountTablePath()
{
    return QStringLiteral("/proc/self/mountinfo");
}

void LearnVolume(DeviceVolume &volume)
{
    if (volume.source.startsWith(QLatin1String("/dev/"))) {
        const QString canonical = QFileInfo(volume.source).canonicalFilePath();
        if (!canonical.isEmpty()) {
            volume.uuid = linkNameFor(QStringLiteral("/dev/disk/by-uuid"), canonical);
            volume.label = linkNameFor(QStringLiteral("/dev/disk/by-label"), canonical);
        }
    }
    if ((volume.uuid.isEmpty() || volume.label.isEmpty()) && volume.source.startsWith(u'/')) {
        QString uuid, label;
        readBootSector(bootSectorOf(volume.source), uuid, label);
        if (volume.uuid.isEmpty())
            volume.uuid = uuid;
        if (volume.label.isEmpty())
            volume.label = label;
    }
    struct statvfs status = {};
    volume.freeBytes.reset();
    if (::statvfs(QFile::encodeName(volume.mountPoint).constData(), &status) == 0) {
        if (status.f_flag & ST_RDONLY)
            volume.readOnly = true;
        // A file system that gives no size gives no free space either.
        if (status.f_blocks > 0)
            volume.freeBytes = qint64(status.f_bavail) * qint64(status.f_frsize);
    }
}

std::vector<DeviceVolume> MountedFatVolumes()
{
    std::vector<DeviceVolume> fat;
    for (DeviceVolume &volume : mountsNow()) {
        if (!IsFatFileSystem(volume.fileSystem))
            continue;
        LearnVolume(volume);
        fat.push_back(std::move(volume));
    }
    return fat;
}

DeviceVolume VolumeHolding(const QString &path)
{
    QFileInfo info(path);
    QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = info.absoluteFilePath();
    std::optional<DeviceVolume> best;
    for (DeviceVolume &volume : mountsNow()) {
        const QString &point = volume.mountPoint;
        const bool holds = canonical == point || point == QLatin1String("/")
            || canonical.startsWith(point + QLatin1Char('/'));
        // The last of equal mount points is the one on top.
        if (holds && (!best || point.size() >= best->mountPoint.size()))
            best = std::move(volume);
    }
    DeviceVolume volume;
    if (best) {
        volume = std::move(*best);
    } else {
        volume.mountPoint = info.isDir() ? canonical : QFileInfo(canonical).absolutePath();
    }
    LearnVolume(volume);
    return volume;
}

QString DeviceFileKindName(DeviceFileKind kind)
{
    switch (kind) {
    case DeviceFileKind::DataFile:
        return QCoreApplication::translate("Device", "data file");
    case DeviceFileKind::Voice:
        return QCoreApplication::translate("Device", "voice");
    }
    return {};
}

qint64 DeviceFileRowsNeeded(qint32 moduleCount)
{
    return std::max<qint64>(1,
                            std::min(VoiceLayout(moduleCount).firstRowNeeded(),
                                     SoundBlock(moduleCount).firstRowNeeded()));
}

std::optional<DeviceFileKind> RecogniseContainer(ChkContainer &container)
{
    if (VoiceLayout(container.moduleCount).hasRoom() && IsVoice(container))
        return DeviceFileKind::Voice;
    if (std::find(KnownModuleCounts.begin(), KnownModuleCounts.end(), container.moduleCount)
        == KnownModuleCounts.end())
        return std::nullopt;
    const SoundBlock block(container.moduleCount);
    if (!block.exists())
        return std::nullopt;
    // The slots' modules hold wrapped sounds (an empty one silences a
    // warning); anything else there is not a data file of the device's.
    int sounds = 0;
    for (qint32 j = 0; j < block.base(); ++j) {
        const ModuleEntry &row = container.table.row(block.module(j));
        const ModuleReading reading
            = ReadModuleContents(container.file, row.sourceOffset, row.length);
        if (!reading.outcome.ok())
            return std::nullopt;
        switch (reading.contents.kind) {
        case ModuleKind::WrappedSound:
            ++sounds;
            break;
        case ModuleKind::Empty:
            break;
        case ModuleKind::OggSound:
        case ModuleKind::OtherData:
        case ModuleKind::Damaged:
            return std::nullopt;
        }
    }
    if (sounds == 0)
        return std::nullopt;
    return DeviceFileKind::DataFile;
}

std::optional<DeviceFile> RecogniseDeviceFile(const QString &path)
{
    // A link is not followed: a card's files are never links, and one could
    // lead anywhere.
    if (QFileInfo(path).isSymLink())
        return std::nullopt;
    QuietServices quiet;
    ChkContainer container;
    ContainerRequest request;
    // Asked before the table is read: a header of millions of offsets is not.
    request.confirmCount = [](qint32 count) {
        return count <= DeviceModuleLimit ? Outcome::done() : Outcome::cancelled();
    };
    request.firstRow = DeviceFileRowsNeeded;
    if (!OpenContainer(path, quiet, container, request).ok())
        return std::nullopt;
    const std::optional<DeviceFileKind> kind = RecogniseContainer(container);
    if (!kind)
        return std::nullopt;
    DeviceFile found;
    found.path = path;
    found.kind = *kind;
    found.moduleCount = container.moduleCount;
    found.size = container.actualSize;
    return found;
}

std::vector<DeviceFile> ScanDevice(const QString &mountPoint, std::stop_token stop)
{
    std::vector<DeviceFile> found;
    struct stat top = {};
    const QByteArray nativeTop = QFile::encodeName(mountPoint);
    if (::stat(nativeTop.constData(), &top) != 0 || !S_ISDIR(top.st_mode))
        return found;
    int entries = 0;
    // Breadth first, so that the files near the top are found before a deep
    // tree uses up the entries.
    std::vector<std::pair<QString, int>> folders = {{mountPoint, 1}};
    for (size_t next = 0; next < folders.size(); ++next) {
        const auto [folder, depth] = folders[next];
        const QDir dir(folder);
        const QStringList names
            = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name | QDir::IgnoreCase);
        for (const QString &name : names) {
            if (stop.stop_requested() || ++entries > DeviceScanEntries)
                return found;
            const QString path = dir.filePath(name);
            struct stat status = {};
            if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
                continue;
            if (S_ISDIR(status.st_mode)) {
                // Another volume mounted inside is not this device's.
                if (depth < DeviceScanDepth && status.st_dev == top.st_dev)
                    folders.emplace_back(path, depth + 1);
                continue;
            }
            if (!S_ISREG(status.st_mode)
                || !name.endsWith(QLatin1String(".chk"), Qt::CaseInsensitive))
                continue;
            if (std::optional<DeviceFile> file = RecogniseDeviceFile(path)) {
                file->pathInVolume = QDir(mountPoint).relativeFilePath(path);
                found.push_back(std::move(*file));
            }
        }
    }
    return found;
}

std::vector<FoundDevice> FindDevices(std::stop_token stop)
{
    std::vector<FoundDevice> devices;
    for (DeviceVolume &volume : MountedFatVolumes()) {
        if (stop.stop_requested())
            break;
        std::vector<DeviceFile> files = ScanDevice(volume.mountPoint, stop);
        if (!files.empty())
            devices.push_back({std::move(volume), std::move(files)});
    }
    return devices;
}

bool IsDeviceGoneError(int error)
{
    return error == EIO || error == ENOTCONN || error == ENODEV || error == ENXIO
        || error == ECONNABORTED || error == ESHUTDOWN;
}

} // namespace tollmere
