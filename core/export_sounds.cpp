// Taking the device's own POI sounds out of its data file: each slot's sound
// exactly as it lies inside its wrapped module, as "<slot name>.ogg".

#include "atomic_output.h"
#include "jobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <vector>

namespace tollmere {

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
            //: %1 says why a sound is not in the file
            ui.setStatus(
                QCoreApplication::translate("ExportSounds", "%1 Skipped.").arg(sound.absence));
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
    if (sounds.empty())
        return Outcome::refused(
            QCoreApplication::translate(
                "ExportSounds",
                "The file %1\nholds none of the 15 POI sounds of a %2: no module "
                "where a %2 keeps them holds a wrapped sound. Nothing was written.")
                .arg(sourcePath, QLatin1String(DeviceName(device))));

    step = MakeOutputFolder(folder);
    if (!step.ok())
        return step;
    const QDir target(folder);
    std::vector<FileToWrite> files;
    for (const NamedSound &sound : sounds)
        files.push_back(
            {target.filePath(sound.name + QStringLiteral(".ogg")), sound.bytes, sound.name});
    step = WriteFilesTogether(files, {sourcePath}, ui);
    if (!step.ok())
        return step;
    return Outcome::done(Counted("ExportSounds",
                                 QT_TRANSLATE_N_NOOP("ExportSounds", "Done - %n sounds written."),
                                 "Done - %n sound written.", qint64(sounds.size())));
}

} // namespace tollmere
