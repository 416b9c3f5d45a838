#include "later_destruction.h"

#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace tollmere {

namespace {

// The devices that wait. Those still waiting when the program ends are left
// as they are: by then Qt Multimedia's sound engine may be gone, and
// destroying them would reach into it. They stay reachable from here.
std::vector<QPointer<QObject>> &waiting()
{
    static std::vector<QPointer<QObject>> devices;
    return devices;
}

} // namespace

void DestroyLater(std::unique_ptr<QObject> device)
{
    if (!device)
        return;
    if (!QCoreApplication::instance()) {
        device.reset();
        return;
    }
    std::vector<QPointer<QObject>> &devices = waiting();
    std::erase_if(devices, [](const QPointer<QObject> &gone) { return gone.isNull(); });
    QObject *raw = device.release();
    raw->setParent(nullptr);
    devices.emplace_back(raw);
    raw->deleteLater();
}

void DestroyStoppedDevices()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tollmere
