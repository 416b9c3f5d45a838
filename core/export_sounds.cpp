// Taking the device's own POI sounds out of its data file: each slot's sound
// exactly as it lies inside its wrapped module, as "<slot name>.ogg".

#include "atomic_output.h"
#include "platform.h"
#include "tollmere.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace tollmere {

qint64 ModuleForSlot(qint32 moduleCount, int slot, DeviceType device)
{
    const qint32 base = SoundBase(moduleCount);
    for (qint32 j = 0; j < base; ++j) {
        if (SlotForModule(j, device) == slot) {
            const qint64 module = qint64{moduleCount} - base + j;
            return module >= 1 ? module : -1;
        }
    }
    return -1;
}

namespace {

struct SlotSound {
    QString name;  // "Beep 1"
    QByteArray bytes;
};

// The sound of each slot that has one; a note on the status line for each
// slot that has none.
Outcome readSlotSounds(ChkContainer &source, DeviceType device, std::vector<SlotSound> &sounds,
                       UiServices &ui)
{
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        const QString name = QString::fromLatin1(SoundSlotNames[static_cast<size_t>(slot)]);
        const qint64 module = ModuleForSlot(source.moduleCount, slot, device);
        if (module < 0) {
            ui.setStatus(QStringLiteral("%1: this file has no module for it; skipped").arg(name));
            continue;
        }
        const ModuleEntry &row = source.table.row(module);
        QByteArray bytes;
        if (row.length > 0) {
            if (!source.file.seek(row.sourceOffset))
                return Outcome::failed(CannotReadMessage(source.file.fileName(), source.file.errorString()));
            bytes = source.file.read(row.length);
            if (bytes.size() != row.length)
                return Outcome::failed(CannotReadMessage(
                    source.file.fileName(), QStringLiteral("the file ended early; it was changed or damaged.")));
        }
        const std::optional<qint32> length = ReadWrappedSoundLength(bytes, bytes.size());
        if (!length) {
            ui.setStatus(QStringLiteral("%1: module %2 holds no wrapped sound; skipped").arg(name).arg(module));
            continue;
        }
        sounds.push_back({name, bytes.mid(WrappedSoundHeaderSize, *length)});
    }
    return Outcome::done();
}

} // namespace

Outcome ExportDeviceSounds(const QString &sourcePath, DeviceType device, const QString &folder,
                           UiServices &ui)
{
    ChkContainer source;
    ContainerRequest request;
    request.firstRow = [](qint32 count) {
        return std::max<qint32>(1, count - SoundBase(count));
    };
    Outcome step = OpenContainer(sourcePath, ui, source, request);
    if (!step.ok())
        return step;
    std::vector<SlotSound> sounds;
    step = readSlotSounds(source, device, sounds, ui);
    if (!step.ok())
        return step;

    if (!QDir().mkpath(folder))
        return Outcome::failed(CannotWriteMessage(folder, QStringLiteral("the folder cannot be made.")));
    const QString prefix = QDir::fromNativeSeparators(folder).endsWith(QLatin1Char('/'))
                               ? folder
                               : folder + QLatin1Char('/');
    QStringList different;
    for (const SlotSound &sound : sounds) {
        const QString path = prefix + sound.name + QStringLiteral(".ogg");
        QFile existing(path);
        if (QFileInfo(path).exists() && !(existing.open(QIODevice::ReadOnly) && existing.readAll() == sound.bytes))
            different.append(path);
    }
    if (!different.isEmpty()
        && ui.askConsent(UiServices::Consent::Overwrite, QStringLiteral("Replace files"),
                         QStringLiteral("%1 of the files to write already exist with other contents "
                                        "(the first is %2).\n\nReplace them?")
                             .arg(different.size())
                             .arg(different.first()))
               != UiServices::Answer::Ok)
        return Outcome::cancelled();

    // Every sound is complete and on disk before any file is replaced.
    std::vector<std::unique_ptr<AtomicOutput>> outputs;
    for (const SlotSound &sound : sounds) {
        ui.setStatus(sound.name);
        auto &output = outputs.emplace_back(std::make_unique<AtomicOutput>(prefix + sound.name + QStringLiteral(".ogg")));
        step = output->open();
        if (step.ok())
            step = output->write(sound.bytes);
        if (step.ok())
            step = output->finish();
        if (!step.ok())
            return step;
    }
    {
        const platform::HoldEndingSignals hold;
        for (auto &output : outputs) {
            step = output->replace();
            if (!step.ok())
                return step;
        }
    }
    if (!outputs.empty()) {
        step = SyncFolderOf(outputs.front()->path());
        if (!step.ok())
            return step;
    }
    return Outcome::done(QStringLiteral("Done - %1 sounds written.").arg(sounds.size()));
}

} // namespace tollmere
