/*
 * Looks in the background for device files of the given kind and, when the look ends, asks whether
 * to put the new file in place of the one found. placesFor takes the job's source as the only
 * place when it lies on a FAT volume and is recognised as a device file of that kind; otherwise it
 * gathers the files of that kind from every found device. OfferToDevice runs that look as a task
 * of the runner. No place, or a job already running, drops the offer; several places go to the
 * Devices window callback; one place gets a question, and OK installs there as a job of the same
 * runner.
 */
#include "device_offer.h"

#include "device_install.h"
#include "job_runner.h"
#include "ui_services.h"

#include <QCoreApplication>
#include <QFileInfo>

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

void OfferToDevice(QObject *context, JobRunner &runner, UiServices &ui, const QString &newFile,
                   const QString &sourcePath, DeviceFileKind kind,
                   std::function<void(const QString &newFile)> offerInDevicesWindow)
{
    // The result callback holds runner and ui by reference, so both must still exist when the
    // look's result arrives.
    runner.runTask<std::vector<DeviceFile>>(
        context,
        [sourcePath, kind](std::stop_token stop) { return placesFor(sourcePath, kind, stop); },
        [&runner, &ui, newFile,
         offer = std::move(offerInDevicesWindow)](std::vector<DeviceFile> places) {
            if (places.empty() || runner.running())
                return;
            // Two devices each holding a file of this kind, say, are not chosen between here; the
            // Devices window lets the user pick one.
            if (places.size() > 1) {
                offer(newFile);
                return;
            }
            const QString target = places.front().path;
            const QString question
                = QCoreApplication::translate(
                      "DeviceOffer",
                      "Put %1 on the device as %2?\n\nThe device's %2 is kept as a backup on this "
                      "computer first, and the new file is read back from the device and checked.")
                      .arg(QFileInfo(newFile).fileName(), QFileInfo(target).fileName());
            if (ui.showMessage(UiServices::Box::OkCancel,
                               QCoreApplication::translate("DeviceOffer", "Put on the device"),
                               question)
                != UiServices::Answer::Ok)
                return;
            // newFile and target are captured by value, because the job runs after this callback
            // has returned.
            runner.run([newFile, target](UiServices &jobUi) {
                return InstallOnDevice({newFile, target}, jobUi);
            });
        });
}

} // namespace tollmere
