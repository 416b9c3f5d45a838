/*
 * Finds and reads the sound kept in one module of a .chk container. ClassifyModule() reads a
 * module's first bytes, sorts it as empty, wrapped sound, Ogg sound, other data or damaged, and
 * records where its sound bytes lie; ReadSoundBytes() then reads exactly that range. The slot
 * helpers map between a device's sound slots and module numbers through SoundBase, ModuleForSlot
 * and SlotForModule. ReadDeviceSound() chains opening the container, picking the slot's module,
 * classifying it and reading it, and turns each failure into a refused or failed Outcome.
 * WriteFileAtomically() runs AtomicOutput's open, write and commit in that order.
 */
#include "module_sounds.h"

#include "atomic_output.h"

#include <QFileInfo>
#include <QIODevice>

#include <algorithm>

namespace tollmere {

namespace {

// Enough for the wrapper's header and an Ogg stream's capture pattern.
constexpr qint64 HeadSize = WrappedSoundHeaderSize;

// A module shorter than the header fails the size test, so it is never taken as wrapped; otherwise
// the first two bytes must be 01 00 and the big-endian longs at offsets 4 and 8 must read 1 and 8.
bool looksWrapped(const QByteArray &head)
{
    return head.size() >= WrappedSoundHeaderSize && head[0] == '\x01' && head[1] == '\x00'
        && ReadLongBE(head.constData() + 4) == 1 && ReadLongBE(head.constData() + 8) == 8;
}

QString deviceName(DeviceType device)
{
    // Any device other than Go is named as the Mobile.
    return device == DeviceType::Go ? QStringLiteral("TomTom GO") : QStringLiteral("TomTom Mobile");
}

} // namespace

QString ModuleKindText(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Empty:
        return QStringLiteral("empty");
    case ModuleKind::WrappedSound:
        return QStringLiteral("wrapped sound");
    case ModuleKind::OggSound:
        return QStringLiteral("Ogg sound");
    case ModuleKind::OtherData:
        return QStringLiteral("other data");
    case ModuleKind::Damaged:
        // Damaged falls through to the return after the switch, which also answers for any value
        // outside the enum.
        break;
    }
    return QStringLiteral("damaged");
}

std::optional<ModuleSound> ClassifyModule(QIODevice &file, qint64 offset, qint64 length,
                                          QString *error)
{
    ModuleSound sound;
    // A zero or negative length is empty without touching the file.
    if (length <= 0) {
        sound.kind = ModuleKind::Empty;
        return sound;
    }
    if (!file.seek(offset)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    // At most the header's size is read, less for a short module: a module of 10 bytes reads 10.
    const QByteArray head = file.read(std::min(HeadSize, length));
    if (head.size() != std::min(HeadSize, length)) {
        // A short read reports the device's error text when it gives one, else that the file ended
        // early.
        if (error)
            *error = head.size() < 0 || !file.errorString().isEmpty()
                ? file.errorString()
                : QStringLiteral("the file ended early.");
        return std::nullopt;
    }
    if (looksWrapped(head)) {
        // A stated length that does not fit the module's length makes the module Damaged rather
        // than a failure, so callers can still show what it is.
        const std::optional<qint32> soundLength = ReadWrappedSoundLength(head, length);
        if (!soundLength) {
            sound.kind = ModuleKind::Damaged;
            sound.damage
                = QStringLiteral("its sound's header does not agree with its length of %1 bytes")
                      .arg(length);
            return sound;
        }
        sound.kind = ModuleKind::WrappedSound;
        // The sound starts right after the wrapper's header.
        sound.soundOffset = offset + WrappedSoundHeaderSize;
        sound.soundLength = *soundLength;
        return sound;
    }
    // An Ogg stream starts with its capture pattern "OggS", so the whole module is the sound.
    if (head.startsWith("OggS")) {
        sound.kind = ModuleKind::OggSound;
        sound.soundOffset = offset;
        sound.soundLength = length;
        return sound;
    }
    // Anything else, including a short module that neither test matches, is other data.
    sound.kind = ModuleKind::OtherData;
    return sound;
}

std::optional<QByteArray> ReadSoundBytes(QIODevice &file, const ModuleSound &sound, QString *error)
{
    // Kinds that hold no sound give nullopt without setting error.
    if (!sound.isSound())
        return std::nullopt;
    if (!file.seek(sound.soundOffset)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.read(sound.soundLength);
    // Anything short of the exact length is a failure.
    if (bytes.size() != sound.soundLength) {
        if (error)
            *error = file.errorString().isEmpty() ? QStringLiteral("the file ended early.")
                                                  : file.errorString();
        return std::nullopt;
    }
    return bytes;
}

bool HasSoundBlock(qint32 moduleCount)
{
    // The patcher's smallest count: the block leaves a module before it.
    return moduleCount >= SoundBase(moduleCount) + 2;
}

qint64 SlotModule(qint32 moduleCount, DeviceType device, int slot)
{
    // A negative answer is clamped to 0, and callers take 0 to mean that the slot has no module.
    return std::max<qint64>(0, ModuleForSlot(moduleCount, slot, device));
}

int ModuleSlot(qint32 moduleCount, DeviceType device, qint64 module)
{
    // -1 means that the module holds no slot.
    if (!HasSoundBlock(moduleCount))
        return -1;
    const qint32 base = SoundBase(moduleCount);
    // The sound block is the last base modules; with 100 modules and a base of 20, modules 80 to
    // 99 give j from 0 to 19, and module 79 gives -1.
    const qint64 j = module - (qint64{moduleCount} - base);
    if (j < 0 || j >= base)
        return -1;
    return SlotForModule(static_cast<qint32>(j), device);
}

Outcome ReadDeviceSound(const QString &sourcePath, DeviceType device, int slot, UiServices &ui,
                        QByteArray &sound)
{
    // slot indexes SoundSlotNames directly, so it must lie within that table's range.
    const QString slotName = QString::fromLatin1(SoundSlotNames[static_cast<size_t>(slot)]);
    if (sourcePath.isEmpty())
        return Outcome::refused(
            slotName,
            QStringLiteral("Choose the source .chk file first: the device's sounds are in it."),
            QString(), false);
    ChkContainer container;
    QuietServices quiet(ui);
    const Outcome opened = OpenContainer(sourcePath, quiet, container);
    if (!opened.ok())
        return opened;
    const qint64 module = SlotModule(container.moduleCount, device, slot);
    // 0 from SlotModule() means that this device has no module for the slot in a container of this
    // size.
    if (module == 0)
        return Outcome::refused(
            slotName,
            QStringLiteral("%1 has %2 modules: on a %3 it has no module for %4.")
                .arg(QFileInfo(sourcePath).fileName())
                .arg(container.moduleCount)
                .arg(deviceName(device), slotName),
            QString(), false);
    const ModuleEntry &entry = container.table.row(module);
    QString error;
    const std::optional<ModuleSound> found
        = ClassifyModule(container.file, entry.sourceOffset, entry.length, &error);
    // A read failure is failed; a module that was read but is the wrong kind is refused below.
    if (!found)
        return Outcome::failed(CannotReadMessage(sourcePath, error));
    // Only a wrapped sound is taken here, so even an Ogg module is refused; a damaged one is
    // reported with its damage text instead of its kind.
    if (found->kind != ModuleKind::WrappedSound)
        return Outcome::refused(
            slotName,
            QStringLiteral(
                "Module %1 of %2, where the device keeps %3, is not a wrapped sound (%4).")
                .arg(module)
                .arg(QFileInfo(sourcePath).fileName(), slotName,
                     found->kind == ModuleKind::Damaged ? found->damage
                                                        : ModuleKindText(found->kind)),
            QString(), false);
    const std::optional<QByteArray> bytes = ReadSoundBytes(container.file, *found, &error);
    if (!bytes)
        return Outcome::failed(CannotReadMessage(sourcePath, error));
    // The output parameter is written only on success.
    sound = *bytes;
    return Outcome::done();
}

Outcome WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    AtomicOutput output(path);
    Outcome step = output.open();
    // Each step returns its Outcome at the first failure, so commit() runs only after open() and
    // write() have both succeeded.
    if (!step.ok())
        return step;
    step = output.write(bytes);
    if (!step.ok())
        return step;
    return output.commit();
}

} // namespace tollmere
