// The sound a POI slot holds in a data file: the bytes inside the wrapped
// module that the slot rule names, or why there are none.

#include "job_io.h"
#include "jobs.h"
#include "module_contents.h"
#include "regular_file.h"
#include "shaping.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace tollmere {

// Asks OpenContainer for table rows starting at the sound block's first module, but never before
// row 1; firstRow gets the module count, so 102 modules gives row 90.
ContainerRequest SlotRowsRequest()
{
    ContainerRequest request;
    request.firstRow
        = [](qint32 count) { return std::max<qint64>(1, SoundBlock(count).firstModule()); };
    return request;
}

// Finds the slot's module, reads that module's contents and takes the sound bytes only from a
// wrapped sound. A missing module or a wrong kind sets absence, a message for the user; a read
// failure sets outcome; only full success sets present.
SlotSound ReadSlotSound(ChkContainer &source, int slot, DeviceType device)
{
    SlotSound sound;
    const QString fileName = QFileInfo(audio::InputName(source.file)).fileName();
    // slot indexes SoundSlotNames here, before moduleForSlot checks its range, so callers pass 0
    // to SoundSlotCount - 1, as SlotSounds does.
    const QString slotName = QString::fromLatin1(SoundSlotNames[static_cast<size_t>(slot)]);
    const std::optional<qint64> module = SoundBlock(source.moduleCount).moduleForSlot(slot, device);
    if (!module) {
        // Counted chooses the singular or plural text by source.moduleCount.
        sound.absence
            = Counted("Container",
                      QT_TRANSLATE_N_NOOP("Container",
                                          "%1 has %n modules: on a %2 it has no module for %3."),
                      "%1 has %n module: on a %2 it has no module for %3.", source.moduleCount)
                  .arg(fileName, QLatin1String(DeviceName(device)), slotName);
        return sound;
    }
    // The module number counts from 1, as SoundBlock gives it.
    const ModuleEntry &row = source.table.row(*module);
    const ModuleReading reading = ReadModuleContents(source.file, row.sourceOffset, row.length);
    if (!reading.outcome.ok()) {
        sound.outcome = reading.outcome;
        return sound;
    }
    if (reading.contents.kind != ModuleKind::WrappedSound) {
        sound.absence
            = QCoreApplication::translate(
                  "Container",
                  "Module %1 of %2, where the device keeps %3, is not a wrapped sound (%4).")
                  .arg(*module)
                  .arg(fileName, slotName, Describe(reading.contents));
        return sound;
    }
    SoundReading bytes = ReadModuleSound(source.file, reading.contents);
    if (!bytes.outcome.ok()) {
        sound.outcome = bytes.outcome;
        return sound;
    }
    sound.present = true;
    sound.bytes = std::move(bytes.bytes);
    return sound;
}

// Only slots whose sound is present are kept, in slot order, so the result can be shorter than
// SoundSlotCount and its positions need not match slot numbers.
std::vector<QByteArray> SlotSounds(ChkContainer &source, DeviceType device)
{
    std::vector<QByteArray> sounds;
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        SlotSound sound = ReadSlotSound(source, slot, device);
        if (sound.present)
            sounds.push_back(std::move(sound.bytes));
    }
    return sounds;
}

// The device's name serves as the terms under which prepared work for that device is found.
QByteArray DeviceTerms(DeviceType device)
{
    return QByteArray(DeviceName(device));
}

double SlotSoundsTargetLufs(ChkContainer &source, DeviceType device,
                            const PreparedWork<double> *prepared, std::stop_token stop)
{
    const std::vector<QByteArray> sounds = SlotSounds(source, device);
    // The piece is looked up by input name, device and the digest of exactly these sounds; with no
    // piece or no value, the median is measured here.
    if (prepared) {
        // Measured ahead from the very sounds read here, or measured now.
        const auto piece = prepared->find(audio::InputName(source.file), DeviceTerms(device),
                                          SoundsDigest(sounds), stop);
        if (const std::optional<double> target = piece ? piece->value(stop) : std::nullopt)
            return *target;
    }
    return MedianLoudnessOf(sounds, stop);
}

// Opens the file quietly, asking only for the rows the sound block needs; if it cannot be opened,
// the failure comes back in outcome with present left false.
SlotSound ReadSlotSound(const QString &sourcePath, int slot, DeviceType device, UiServices &ui)
{
    ChkContainer container;
    QuietServices quiet(&ui);
    SlotSound sound;
    sound.outcome = OpenContainer(sourcePath, quiet, container, SlotRowsRequest());
    if (!sound.outcome.ok())
        return sound;
    return ReadSlotSound(container, slot, device);
}

} // namespace tollmere
