// The main window's side of the device: the Devices window, the question
// after a job that wrote a file the device could take, and where the
// source's Browse starts.

#include "form1.h"

#include "device.h"
#include "device_offer.h"
#include "device_window.h"
#include "qt_ui_services.h"
#include "window_layout.h"

#include <QFileInfo>
#include <QLineEdit>

namespace tollmere {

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
    // On a small screen the window shrinks to fit, its buttons in view.
    FitInsideAvailableArea(m_devices);
    m_devices->raise();
    m_devices->activateWindow();
}

void Form1::offerToDevice(const QString &newFile, const QString &sourcePath, bool voice)
{
    OfferToDevice(this, *m_jobs, *m_services, newFile, sourcePath,
                  voice ? DeviceFileKind::Voice : DeviceFileKind::DataFile,
                  [this](const QString &file) { showDevices(file); });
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
