#pragma once

// Qt's PulseAudio sink and source run the event loop while they are
// destroyed: whatever is queued then runs inside the caller, and may delete
// what the caller is still using (a menu whose action stops a sound, a
// window that closes while it records). A stopped sink or source is
// therefore destroyed later, from the event loop itself, never inside the
// call that ends it.

#include <QObject>

#include <memory>

namespace tollmere {

// Destroys the device once the event loop comes back to where this was
// called from (QObject::deleteLater). Without an application it goes at
// once. Stop it first: a stopped device neither plays nor records nor
// signals while it waits.
void DestroyLater(std::unique_ptr<QObject> device);

// Destroys now the devices that wait, for a caller outside every event loop
// and every slot (a command's function once its own loop has ended), where
// nothing else can be deleted from under it.
void DestroyStoppedDevices();

} // namespace tollmere
