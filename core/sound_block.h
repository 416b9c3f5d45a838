#pragma once

// Where a data file keeps its 15 POI warning sounds: the sound block, its
// last SoundBase + 1 modules (SoundBase is 12 in a file of 102 modules and 30
// in any other), numbered j = 0 .. base within the block. On a TomTom GO
// module j of the block holds slot j's sound (j < 15); on a TomTom Mobile it
// holds slot j - 15's (15 <= j < 30). The block's last module never holds a
// slot's sound, and the block must leave at least one module before it.

#include "file_names.h"

#include <QtGlobal>

#include <optional>

namespace tollmere {

enum class DeviceType { Go, Mobile };

// "TomTom GO", "TomTom Mobile".
const char *DeviceName(DeviceType device);

class SoundBlock {
public:
    explicit SoundBlock(qint32 moduleCount);

    qint32 moduleCount() const { return m_moduleCount; }
    qint32 base() const { return m_base; }
    // Whether the file has a sound block at all: it leaves a module before it.
    bool exists() const { return m_moduleCount >= smallestCount(); }
    // The smallest module count that has a sound block.
    qint32 smallestCount() const { return m_base + 2; }

    // Module j of the block is module firstModule() + j of the file (numbered from 1).
    qint64 firstModule() const { return qint64{m_moduleCount} - m_base; }
    qint64 module(qint32 j) const { return firstModule() + j; }
    // The table rows a job needs to rewrite the block: the module before it
    // (whose offset and length place the block), the block, and the end row.
    qint64 firstRowNeeded() const { return firstModule() - 1; }

    // The slot whose sound module j of the block holds on the device.
    static std::optional<int> SlotInBlock(qint32 j, DeviceType device);
    // The module (numbered from 1) that holds the slot's sound; nothing when
    // the file has no sound block or no module for the slot.
    std::optional<qint64> moduleForSlot(int slot, DeviceType device) const;
    // The slot whose sound the module (numbered from 1) holds.
    std::optional<int> slotForModule(qint64 module, DeviceType device) const;

private:
    qint32 m_moduleCount;
    qint32 m_base;
};

} // namespace tollmere
