// The POI sound patcher: writes a copy of a device's data file in which up
// to 15 of its POI warning sounds are replaced by the user's own.

#include "atomic_output.h"
#include "tollmere.h"

#include <QFileInfo>

#include <algorithm>

namespace tollmere {

const std::array<const char *, SoundSlotCount> SoundSlotNames = {
    "Beep 1", "Beep 2", "Beep 3", "Beep 4", "Beep 5", "Bell 1", "Bell 2",   "Bell 3",
    "Boing",  "Bugle",  "Cow",    "Cuckoo", "Polite 1", "Polite 2", "Polite 3",
};

qint32 SoundBase(qint32 moduleCount)
{
    return moduleCount == 102 ? 12 : 30;
}

int SlotForModule(qint32 j, DeviceType device)
{
    if (device == DeviceType::Go)
        return j < SoundSlotCount ? j : -1;
    return j >= SoundSlotCount && j < 2 * SoundSlotCount ? j - SoundSlotCount : -1;
}

QString FolderOf(const QString &path)
{
    return path.left(path.size() - QFileInfo(path).fileName().size());
}

QString NewFilePath(const QString &sourcePath)
{
    return FolderOf(sourcePath) + QStringLiteral("new_") + QFileInfo(sourcePath).fileName();
}

namespace {

bool isKnownCount(qint32 count)
{
    return std::find(KnownModuleCounts.begin(), KnownModuleCounts.end(), count)
           != KnownModuleCounts.end();
}

// Asks before working on a file with a module count the program does not know.
Outcome confirmModuleCount(const QString &path, qint32 count, UiServices &ui)
{
    if (!isKnownCount(count)) {
        const QString question =
            QStringLiteral("This DATA.CHK file appears to have %1 modules.\n"
                           "Since I haven't seen this number before I can't be sure that\n"
                           "the resulting file will work.\n"
                           "\n"
                           "You can continue or cancel, the choice is yours")
                .arg(count);
        if (ui.showMessage(UiServices::Box::OkCancel, QStringLiteral("Unknown file version"),
                           question)
            != UiServices::Answer::Ok)
            return Outcome::cancelled();
    }
    // The sound block must leave at least one module before it.
    if (count < SoundBase(count) + 2)
        return Outcome::failed(DamagedMessage(
            path, QStringLiteral("it has %1 modules; a data file has at least %2.")
                      .arg(count)
                      .arg(SoundBase(count) + 2)));
    return Outcome::done();
}

// The slot whose sound replaces module j of the sound block, or -1.
int replacingSlot(qint32 j, const GenerateInputs &inputs, qint32 soundBase)
{
    if (j >= soundBase)
        return -1; // the last module is always copied
    const int slot = SlotForModule(j, inputs.device);
    if (slot < 0 || inputs.soundPaths[static_cast<size_t>(slot)].isEmpty())
        return -1;
    return slot;
}

Outcome tooLarge(const QString &soundPath, UiServices &ui)
{
    ui.showMessage(UiServices::Box::Error, QStringLiteral("File to large"),
                   QStringLiteral("The file %1\nis too big to be included.\n\nI have to abort")
                       .arg(soundPath));
    ui.setStatus(QStringLiteral("Aborted!"));
    return Outcome::cancelled();
}

// Measures every sound to include and sizes its module. Nothing is written.
Outcome sizeSounds(const GenerateInputs &inputs, SourceContainer &source, qint32 soundBase,
                   UiServices &ui)
{
    const qint32 count = source.moduleCount;
    ModuleTable &table = source.table;
    qint64 newSize = table.row(count - soundBase).offset;
    for (qint32 j = 0; j <= soundBase; ++j) {
        ModuleEntry &entry = table.row(count - soundBase + j);
        const int slot = replacingSlot(j, inputs, soundBase);
        if (slot >= 0) {
            const QString &soundPath = inputs.soundPaths[static_cast<size_t>(slot)];
            ui.setStatus(QStringLiteral("Verifying ") + soundPath);
            QFile sound;
            const Outcome opened = OpenInput(sound, soundPath);
            if (!opened.ok())
                return opened;
            const qint64 soundLength = sound.size();
            const std::optional<WrappedSoundSize> size = SizeWrappedSound(soundLength);
            if (!size)
                return tooLarge(soundPath, ui);
            entry.soundLength = static_cast<qint32>(soundLength);
            entry.wordCount = size->wordCount;
            entry.length = size->moduleLength;
        }
        newSize += entry.length;
    }
    if (newSize > MaxLong)
        return Outcome::failed(
            QStringLiteral("The new file would be %1 bytes long, more than a container can "
                           "hold (%2 bytes).")
                .arg(newSize)
                .arg(MaxLong));
    return Outcome::done();
}

Outcome generate(const GenerateInputs &inputs, UiServices &ui)
{
    const QString outputPath = NewFilePath(inputs.sourcePath);

    SourceContainer source;
    Outcome step = OpenContainer(inputs.sourcePath, ui, source, [&](qint32 count) {
        return confirmModuleCount(inputs.sourcePath, count, ui);
    });
    if (!step.ok())
        return step;
    const qint32 count = source.moduleCount;
    const qint32 soundBase = SoundBase(count);
    ModuleTable &table = source.table;

    ui.setStatus(QStringLiteral("Calculating new parameters"));
    step = sizeSounds(inputs, source, soundBase, ui);
    if (!step.ok())
        return step;

    ui.setStatus(QStringLiteral("Recalculating header "));
    for (qint64 i = count - soundBase; i <= count + 1; ++i)
        table.row(i).offset = table.row(i - 1).offset + table.row(i - 1).length;
    ui.setStatus(QStringLiteral("New File Size is %1").arg(table.row(count + 1).offset));

    ui.setStatus(QStringLiteral("Writing CHK file "));
    step = CheckNotSource(outputPath, inputs.sourcePath);
    if (!step.ok())
        return step;
    AtomicOutput output(outputPath);
    step = output.open();
    if (!step.ok())
        return step;

    QByteArray header;
    header.reserve(static_cast<qsizetype>(HeaderSize(count)));
    WriteLongBE(header, static_cast<quint32>(count));
    for (qint64 i = 1; i <= count + 1; ++i)
        WriteLongBE(header, static_cast<quint32>(table.row(i).offset));
    step = output.write(header);
    if (!step.ok())
        return step;

    // Everything in front of the sound block goes over unchanged, starting
    // right behind the header.
    const qint64 dataStart = HeaderSize(count);
    step = CopyBytes(source.file, dataStart, table.row(count - soundBase).sourceOffset - dataStart,
                     output.device(), ui);
    if (!step.ok())
        return step;

    ui.setStatus(QStringLiteral("Writing CHK file - Sounds"));
    for (qint32 j = 0; j <= soundBase; ++j) {
        const ModuleEntry &entry = table.row(count - soundBase + j);
        const int slot = replacingSlot(j, inputs, soundBase);
        if (slot >= 0) {
            const auto index = static_cast<size_t>(slot);
            ui.setStatus(QStringLiteral("Including %1 for %2")
                             .arg(inputs.soundPaths[index], inputs.soundNames[index]));
            step = WriteWrappedSound(output.device(), inputs.soundPaths[index], entry.wordCount,
                                     entry.soundLength, ui);
        } else {
            step = CopyBytes(source.file, entry.sourceOffset, entry.length, output.device(), ui);
        }
        if (!step.ok())
            return step;
    }

    step = output.commit();
    if (!step.ok())
        return step;
    source.file.close();
    ui.beep();
    ui.setStatus(QStringLiteral("Done - real new file size is %1").arg(QFileInfo(outputPath).size()));
    return Outcome::done();
}

} // namespace

bool GenerateNewFile(const GenerateInputs &inputs, UiServices &ui)
{
    return ReportOutcome(generate(inputs, ui), ui);
}

} // namespace tollmere
