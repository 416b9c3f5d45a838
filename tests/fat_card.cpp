/*
 * Test fixtures for device work: container bytes for a data file and for a voice, and a FatCard
 * that formats a FAT32 image with mkfs.vfat and serves it through a fusefat child process. Mounted
 * reads the mount table, and mount and unmount both poll it to learn the card's state. A card's
 * paths are only usable after mount succeeds. The destructor unmounts too, so a card left mounted
 * or pulled out is still taken down.
 */
#include "fat_card.h"

#include "chk_builder.h"
#include "device.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <vector>

using namespace tollmere;
using testkit::MakeContainer;
using testkit::MakeWrappedSound;
using testkit::Pattern;

QByteArray DeviceDataFile(int seed, qsizetype moduleSize)
{
    // The 140 modules are 109 plain patterns seeded seed to seed + 108, then 30 wrapped sounds,
    // then one more pattern seeded seed - 1 so it differs from every earlier one.
    std::vector<QByteArray> modules;
    for (int k = 0; k < 109; ++k)
        modules.push_back(Pattern(moduleSize, seed + k));
    for (int j = 0; j < 30; ++j)
        modules.push_back(MakeWrappedSound("OggS" + Pattern(300, seed + j)));
    modules.push_back(Pattern(moduleSize, seed - 1));
    return MakeContainer(modules);
}

QByteArray DeviceVoiceFile(int seed)
{
    // Two short modules of 50 and 60 bytes come first, then 59 sounds of "OggS" and 400 pattern
    // bytes each, 61 in all.
    std::vector<QByteArray> modules = {Pattern(50, seed), Pattern(60, seed + 1)};
    for (int k = 0; k < 59; ++k)
        modules.push_back("OggS" + Pattern(400, seed + k));
    return MakeContainer(modules);
}

bool Mounted(const QString &mountPoint)
{
    // If the process's own mountinfo cannot be opened, the card counts as not mounted.
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    for (const DeviceVolume &volume : ParseMountTable(table.readAll())) {
        if (volume.mountPoint == mountPoint)
            return true;
    }
    return false;
}

FatCard::FatCard(const QString &folder, int megabytes, const QString &label) :
    m_image(folder + QStringLiteral("/card.img")), m_mountPoint(folder + QLatin1Char('/') + label),
    m_serial(QRandomGenerator::global()->generate())
{
    QDir().mkpath(m_mountPoint);
    QFile image(m_image);
    // The size is multiplied in 64 bits so it cannot overflow int; 40 MiB gives 41943040 bytes.
    // Failures here and in mkfs.vfat only warn, so a later mount fails instead.
    if (!image.open(QIODevice::WriteOnly) || !image.resize(qint64(megabytes) * 1024 * 1024))
        qWarning("the card's image cannot be made");
    image.close();
    QProcess format;
    format.setProcessChannelMode(QProcess::MergedChannels);
    // The serial goes to mkfs.vfat as 8 zero-padded hex digits, the same number serial() prints.
    format.start(QStringLiteral("mkfs.vfat"),
                 {QStringLiteral("-F"), QStringLiteral("32"), QStringLiteral("-n"), label,
                  QStringLiteral("-i"), QStringLiteral("%1").arg(m_serial, 8, 16, QLatin1Char('0')),
                  m_image});
    if (!format.waitForFinished(60000) || format.exitCode() != 0)
        qWarning("mkfs.vfat failed: %s", format.readAll().constData());
}

FatCard::~FatCard()
{
    unmount();
}

bool FatCard::mount(bool readOnly)
{
    m_process = std::make_unique<QProcess>();
    // fusefat tells of every call it serves.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // -f keeps fusefat in the foreground, so m_process is the file system itself. For a read-only
    // card the options read "ro,subtype=fusefat,fsname=" followed by the image path.
    m_process->start(QStringLiteral("fusefat"),
                     {QStringLiteral("-f"), QStringLiteral("-o"),
                      (readOnly ? QStringLiteral("ro") : QStringLiteral("rw+"))
                          + QStringLiteral(",subtype=fusefat,fsname=") + m_image,
                      m_image, m_mountPoint});
    if (!m_process->waitForStarted(10000))
        return false;
    QElapsedTimer waited;
    waited.start();
    // Polls every 20 ms for up to 20 s, then checks once more so a mount that appears at the
    // deadline still counts.
    while (!Mounted(m_mountPoint) && waited.elapsed() < 20000)
        QThread::msleep(20);
    return Mounted(m_mountPoint);
}

void FatCard::pullOut()
{
    if (m_process)
        ::kill(static_cast<pid_t>(m_process->processId()), SIGKILL);
}

void FatCard::unmount()
{
    if (!m_process)
        return;
    // A plain unmount is asked for only while fusefat runs; if it has not ended 10 s later it is
    // killed and waited for again.
    if (m_process->state() != QProcess::NotRunning)
        QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), m_mountPoint});
    if (!m_process->waitForFinished(10000))
        m_process->kill();
    m_process->waitForFinished(10000);
    // A card pulled out leaves its mount behind.
    if (Mounted(m_mountPoint))
        QProcess::execute(QStringLiteral("fusermount"),
                          {QStringLiteral("-u"), QStringLiteral("-z"), m_mountPoint});
    m_process.reset();
}

QString FatCard::serial() const
{
    // The 32-bit serial prints as two groups of four upper-case hex digits: 0x1a2b3c4d gives
    // "1A2B-3C4D".
    return QStringLiteral("%1-%2")
        .arg(m_serial >> 16, 4, 16, QLatin1Char('0'))
        .arg(m_serial & 0xFFFF, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QString FatCard::path(const QString &inVolume) const
{
    // inVolume is joined after a slash unchecked: "DATA.CHK" becomes folder/label/DATA.CHK.
    return m_mountPoint + QLatin1Char('/') + inVolume;
}
