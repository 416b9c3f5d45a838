/*
 * Maps POI warning slots to module numbers in a data file's sound block, using only the file's
 * module count and the device. The constructor fixes the block's base from that count. Both
 * lookups work through the block-relative index j, and both give nothing when the file is too
 * small to hold a block.
 */
#include "sound_block.h"

namespace tollmere {

const char *DeviceName(DeviceType device)
{
    return device == DeviceType::Go ? "TomTom GO" : "TomTom Mobile";
}

// For example, with 102 modules the base is 12 and firstModule() is 90, so the block is modules 90
// to 102.
SoundBlock::SoundBlock(qint32 moduleCount) :
    m_moduleCount(moduleCount), m_base(moduleCount == 102 ? 12 : 30)
{ }

std::optional<int> SoundBlock::SlotInBlock(qint32 j, DeviceType device)
{
    const qint32 first = device == DeviceType::Go ? 0 : SoundSlotCount;
    if (j < first || j >= first + SoundSlotCount)
        return std::nullopt;
    return j - first;
}

std::optional<qint64> SoundBlock::moduleForSlot(int slot, DeviceType device) const
{
    if (!exists() || slot < 0 || slot >= SoundSlotCount)
        return std::nullopt;
    // With base 12, j reaches the base from Go slot 12 onward and for every Mobile slot, so such a
    // file holds only Go slots 0 to 11.
    const qint32 j = (device == DeviceType::Go ? 0 : SoundSlotCount) + slot;
    // The block's last module is never a slot's.
    if (j >= m_base)
        return std::nullopt;
    return module(j);
}

std::optional<int> SoundBlock::slotForModule(qint64 module, DeviceType device) const
{
    if (!exists())
        return std::nullopt;
    const qint64 j = module - firstModule();
    // j equal to m_base is the block's last module, which is no slot's; SlotInBlock then picks the
    // device's half.
    if (j < 0 || j >= m_base)
        return std::nullopt;
    return SlotInBlock(static_cast<qint32>(j), device);
}

} // namespace tollmere
