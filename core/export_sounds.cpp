// Taking the device's own POI sounds out of its data file: each slot's sound
// exactly as it lies inside its wrapped module, as "<slot name>.ogg".

#include "atomic_output.h"
#include "tollmere.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace tollmere {

qint64 ModuleForSlot(qint32 moduleCount, int slot, DeviceType device)
{
    const qint32 base = SoundBase(moduleCount);
    if (moduleCount < base + 2)
        return -1; // no sound block: the patcher refuses such a file too
    for (qint32 j = 0; j < base; ++j) {
        if (SlotForModule(j, device) == slot) {
            const qint64 module = qint64{moduleCount} - base + j;
            return module >= 1 ? module : -1;
        }
    }
    return -1;
}

SlotSound ReadSlotSound(ChkContainer &source, int slot, DeviceType device)
{
    SlotSound sound;
    const qint64 module = ModuleForSlot(source.moduleCount, slot, device);
    if (module < 0) {
        sound.absence = QStringLiteral("this file has no module for it");
        return sound;
    }
    const ModuleEntry &row = source.table.row(module);
    QByteArray bytes;
    if (row.length > 0) {
        if (!source.file.seek(row.sourceOffset)) {
            sound.outcome = Outcome::failed(
                CannotReadMessage(source.file.fileName(), source.file.errorString()));
            return sound;
        }
        bytes = source.file.read(row.length);
        if (bytes.size() != row.length) {
            sound.outcome = Outcome::failed(CannotReadMessage(
                source.file.fileName(),
                QStringLiteral("the file ended early; it was changed or damaged.")));
            return sound;
        }
    }
    const std::optional<qint32> length = ReadWrappedSoundLength(bytes, bytes.size());
    if (!length) {
        sound.absence = QStringLiteral("module %1 holds no wrapped sound").arg(module);
        return sound;
    }
    sound.present = true;
    sound.bytes = bytes.mid(WrappedSoundHeaderSize, *length);
    return sound;
}

ContainerRequest SlotRowsRequest()
{
    ContainerRequest request;
    request.firstRow
        = [](qint32 count) { return std::max<qint64>(1, qint64{count} - SoundBase(count)); };
    return request;
}

namespace {

struct NamedSound {
    QString name; // "Beep 1"
    QByteArray bytes;
};

// The sound of each slot that has one; a note on the status line for each
// slot that has none.
Outcome readSlotSounds(ChkContainer &source, DeviceType device, std::vector<NamedSound> &sounds,
                       UiServices &ui)
{
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        const QString name = QString::fromLatin1(SoundSlotNames[static_cast<size_t>(slot)]);
        SlotSound sound = ReadSlotSound(source, slot, device);
        if (!sound.outcome.ok())
            return sound.outcome;
        if (sound.present)
            sounds.push_back({name, sound.bytes});
        else
            ui.setStatus(QStringLiteral("%1: %2; skipped").arg(name, sound.absence));
    }
    return Outcome::done();
}

} // namespace

Outcome ExportDeviceSounds(const QString &sourcePath, DeviceType device, const QString &folder,
                           UiServices &ui)
{
    ChkContainer source;
    Outcome step = OpenContainer(sourcePath, ui, source, SlotRowsRequest());
    if (!step.ok())
        return step;
    std::vector<NamedSound> sounds;
    step = readSlotSounds(source, device, sounds, ui);
    if (!step.ok())
        return step;

    if (!QDir().mkpath(folder))
        return Outcome::failed(
            CannotWriteMessage(folder, QStringLiteral("the folder cannot be made.")));
    const QString prefix = QDir::fromNativeSeparators(folder).endsWith(QLatin1Char('/'))
        ? folder
        : folder + QLatin1Char('/');
    QStringList different;
    for (const NamedSound &sound : sounds) {
        const QString path = prefix + sound.name + QStringLiteral(".ogg");
        QFile existing(path);
        if (QFileInfo(path).exists()
            && !(existing.open(QIODevice::ReadOnly) && existing.readAll() == sound.bytes))
            different.append(path);
    }
    if (!different.isEmpty()
        && ui.askConsent(
               UiServices::Consent::Overwrite, QStringLiteral("Replace files"),
               QStringLiteral("%1 of the files to write already exist with other contents "
                              "(the first is %2).\n\nReplace them?")
                   .arg(different.size())
                   .arg(different.first()))
            != UiServices::Answer::Ok)
        return Outcome::cancelled();

    // Every sound is complete and on disk before any file is replaced.
    std::vector<std::unique_ptr<AtomicOutput>> outputs;
    for (const NamedSound &sound : sounds) {
        ui.setStatus(sound.name);
        auto &output = outputs.emplace_back(
            std::make_unique<AtomicOutput>(prefix + sound.name + QStringLiteral(".ogg")));
        step = output->open();
        if (step.ok())
            step = output->write(sound.bytes);
        if (!step.ok())
            return step;
    }
    step = CommitTogether(outputs).outcome;
    if (!step.ok())
        return step;
    return Outcome::done(QStringLiteral("Done - %1 sounds written.").arg(sounds.size()));
}

} // namespace tollmere
