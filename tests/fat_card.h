#pragma once

// A real FAT32 device for the tests: an image made with mkfs.vfat and
// mounted with fusefat (a FUSE file system, so no root mount is needed), in
// the foreground so that the test knows its process and can pull the card
// out by ending it. And the containers a device holds.

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <memory>

// A data file of 140 modules: its sound block, the last 31, holds 30 wrapped
// sounds and a module of other data. moduleSize sets the size of the others.
QByteArray DeviceDataFile(int seed, qsizetype moduleSize = 1000);
// A voice of 61 modules: its last 59 are Ogg sounds.
QByteArray DeviceVoiceFile(int seed);

// Whether the system's table of mounts lists the mount point.
bool Mounted(const QString &mountPoint);

class FatCard {
public:
    // An image of that many MiB in folder, labelled label, with a serial
    // number of its own (cards of tests that run side by side differ), to
    // be mounted at folder/label.
    FatCard(const QString &folder, int megabytes, const QString &label = QStringLiteral("TOMTOM"));
    ~FatCard();
    FatCard(const FatCard &) = delete;
    FatCard &operator=(const FatCard &) = delete;

    // Mounts it read-write, or read-only; false when it did not mount.
    bool mount(bool readOnly = false);
    // Pulls the card out: its file system process ends at once.
    void pullOut();
    void unmount();

    QString path(const QString &inVolume) const;
    QString mountPoint() const { return m_mountPoint; }
    // "1A2B-3C4D"
    QString serial() const;

private:
    QString m_image;
    QString m_mountPoint;
    quint32 m_serial;
    std::unique_ptr<QProcess> m_process;
};
