#pragma once

// The question after a job that wrote a file a device could take: where a
// device holds a file of that kind (or the job's source came from one), "Put
// new_data.chk on the device as data.chk?", and on OK the file is put there
// as a job of the same runner; where several devices' files could be meant,
// the Devices window is offered the file instead. The devices are looked at
// in the background.

#include "device.h"

#include <QString>

#include <functional>

class QObject;

namespace tollmere {

class JobRunner;
class UiServices;

void OfferToDevice(QObject *context, JobRunner &runner, UiServices &ui, const QString &newFile,
                   const QString &sourcePath, DeviceFileKind kind,
                   std::function<void(const QString &newFile)> offerInDevicesWindow);

} // namespace tollmere
