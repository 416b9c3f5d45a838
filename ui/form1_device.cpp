// The main window's side of the device: the Devices window, the question
// after a job that wrote a file the device could take, and where the
// source's Browse starts.

#include "form1.h"

#include "device.h"
#include "device_install.h"
#include "device_window.h"
#include "job_runner.h"
#include "qt_ui_services.h"

#include <QFileInfo>
#include <QLineEdit>

namespace tollmere {

namespace {

// The device files a new file could take the place of.
std::vector<DeviceFile> placesFor(const QString &sourcePath, DeviceFileKind kind,
                                  std::stop_token stop)
{
    // A source that came from a device is the place.
    if (!sourcePath.isEmpty() && !QFileInfo(sourcePath).isDir()
        && IsFatFileSystem(VolumeHolding(sourcePath).fileSystem)) {
        if (std::optional<DeviceFile> file = RecogniseDeviceFile(sourcePath);
            file && file->kind == kind)
            return {*file};
    }
    std::vector<DeviceFile> places;
    for (FoundDevice &device : FindDevices(stop)) {
        for (DeviceFile &file : device.files) {
            if (file.kind == kind)
                places.push_back(std::move(file));
        }
    }
    return places;
}

} // namespace

DeviceWindow *Form1::deviceWindow() const
{
    return m_devices;
}

void Form1::showDevices(const QString &offer)
{
    if (!m_devices)
        m_devices = new DeviceWindow;
    if (!offer.isEmpty())
        m_devices->offerFile(offer);
    m_devices->show();
    m_devices->raise();
    m_devices->activateWindow();
}

void Form1::offerToDevice(const QString &newFile, const QString &sourcePath, bool voice)
{
    const DeviceFileKind kind = voice ? DeviceFileKind::Voice : DeviceFileKind::DataFile;
    m_jobs->runTask<std::vector<DeviceFile>>(
        this,
        [sourcePath, kind](std::stop_token stop) { return placesFor(sourcePath, kind, stop); },
        [this, newFile](std::vector<DeviceFile> places) {
            if (places.empty() || m_jobs->running())
                return;
            if (places.size() > 1) {
                showDevices(newFile);
                return;
            }
            const QString target = places.front().path;
            const QString question
                = tr("Put %1 on the device as %2?\n\nThe device's %2 is kept as a backup on this "
                     "computer first, and the new file is read back from the device and checked.")
                      .arg(QFileInfo(newFile).fileName(), QFileInfo(target).fileName());
            if (m_services->showMessage(UiServices::Box::OkCancel, tr("Put on the device"),
                                        question)
                != UiServices::Answer::Ok)
                return;
            m_jobs->run([newFile, target](UiServices &ui) {
                return InstallOnDevice({newFile, target}, ui);
            });
        });
}

QString Form1::sourceBrowseStart() const
{
    const QString current = txtDatachk->text();
    const QFileInfo folder(QFileInfo(current).absolutePath());
    if (!current.isEmpty() && folder.isDir())
        return folder.absoluteFilePath();
    // The device, where one is mounted; its folders only are looked at.
    for (const DeviceVolume &volume : MountedFatVolumes()) {
        if (QFileInfo(volume.mountPoint).isDir())
            return volume.mountPoint;
    }
    return {};
}

} // namespace tollmere
