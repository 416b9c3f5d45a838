// The POI sound patcher: writes a copy of a device's data file in which up
// to 15 of its POI warning sounds are replaced by the user's own.

#include "atomic_output.h"
#include "device.h"
#include "job_io.h"
#include "jobs.h"
#include "sound_intake.h"
#include "voice_layout.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <memory>

namespace tollmere {

namespace {

bool isKnownCount(qint32 count)
{
    return std::find(KnownModuleCounts.begin(), KnownModuleCounts.end(), count)
        != KnownModuleCounts.end();
}

// The slot whose chosen sound replaces module j of the sound block.
std::optional<size_t> replacingSlot(qint32 j, const GenerateInputs &inputs, const SoundBlock &block)
{
    if (j >= block.base())
        return std::nullopt; // the last module is always copied
    const std::optional<int> slot = SoundBlock::SlotInBlock(j, inputs.device);
    if (!slot
        || (inputs.soundPaths[static_cast<size_t>(*slot)].isEmpty()
            && !inputs.level[static_cast<size_t>(*slot)]))
        return std::nullopt;
    return static_cast<size_t>(*slot);
}

// Whether the file being opened (its count read, its table not yet) is a
// voice, as a device's files are told apart: only the rows of its last 59
// modules are read ahead, checked as a header's rows are, and the position
// is left where it was.
bool isVoiceAhead(ChkContainer &source)
{
    const qint32 count = source.moduleCount;
    const VoiceLayout layout(count);
    if (!layout.hasRoom())
        return false;
    const qint64 first = layout.firstRowNeeded();
    const qint64 position = source.file.pos();
    ModuleTable table(count, first);
    // Row k's offset is the k-th number after the count.
    bool fits = source.file.seek(4 * first);
    qint64 previous = HeaderSize(count);
    for (qint64 row = first; fits && row <= qint64{count} + 1; ++row) {
        const std::optional<quint32> offset = ReadLongBE(source.file);
        fits = offset && *offset >= previous && *offset <= source.actualSize && *offset <= MaxLong;
        if (fits) {
            table.row(row).offset = table.row(row).sourceOffset = static_cast<qint32>(*offset);
            if (row > first)
                table.row(row - 1).length = static_cast<qint32>(*offset - previous);
            previous = *offset;
        }
    }
    bool voice = false;
    if (fits) {
        std::swap(source.table, table);
        voice = RecogniseContainer(source) == DeviceFileKind::Voice;
        std::swap(source.table, table);
    }
    return source.file.seek(position) && voice;
}

// Refuses a count that leaves no room for the sound block, and asks before
// working on a file with a module count the program does not know: a voice
// chosen as the data file is said to be one, Cancel the default.
Outcome confirmModuleCount(ChkContainer &source, const QString &path, qint32 count, UiServices &ui)
{
    const SoundBlock block(count);
    if (count < block.smallestCount())
        return Outcome::refused(DamagedMessage(
            path,
            Counted("GenerateNewFile",
                    QT_TRANSLATE_N_NOOP("GenerateNewFile",
                                        "it has %n modules; a data file has at least %1."),
                    "it has %n module; a data file has at least %1.", count)
                .arg(block.smallestCount())));
    if (isKnownCount(count))
        return Outcome::done();
    QString question = QCoreApplication::translate(
                           "GenerateNewFile",
                           "This DATA.CHK file appears to have %1 modules.\n"
                           "Since I haven't seen this number before I can't be sure that\n"
                           "the resulting file will work.\n"
                           "\n"
                           "You can continue or cancel, the choice is yours")
                           .arg(count);
    const bool voice = isVoiceAhead(source);
    if (voice)
        question += QStringLiteral("\n\n")
            + QCoreApplication::translate("GenerateNewFile",
                                          "This file is a voice, not a data file: patching it "
                                          "would put POI warning sounds in place of its spoken "
                                          "words.");
    if (ui.askConsent(
            voice ? UiServices::Consent::UnknownCountOfAVoice : UiServices::Consent::UnknownCount,
            QCoreApplication::translate("GenerateNewFile", "Unknown file version"), question)
        != UiServices::Answer::Ok)
        return Outcome::cancelled();
    return Outcome::done();
}

// Asks before leaving out chosen sounds that this file has no module for (a
// TomTom Mobile file of 102 modules, slots 12 to 14 of a TomTom GO one).
Outcome confirmSlotsLeftOut(const GenerateInputs &inputs, const SoundBlock &block, UiServices &ui)
{
    std::array<bool, SoundSlotCount> placed{};
    for (qint32 j = 0; j < block.base(); ++j) {
        if (const std::optional<int> slot = SoundBlock::SlotInBlock(j, inputs.device))
            placed[static_cast<size_t>(*slot)] = true;
    }
    QStringList leftOut;
    for (size_t slot = 0; slot < SoundSlotCount; ++slot) {
        if (!placed[slot] && !inputs.soundPaths[slot].isEmpty())
            leftOut.append(
                QStringLiteral("%1: %2").arg(inputs.soundNames[slot], inputs.soundPaths[slot]));
    }
    if (leftOut.isEmpty())
        return Outcome::done();
    const QString question
        = Counted("GenerateNewFile",
                  QT_TRANSLATE_N_NOOP("GenerateNewFile",
                                      "This file has %n modules; on a %1 it has no place for these "
                                      "sounds:\n\n%2\n\nGo on without them?"),
                  "This file has %n module; on a %1 it has no place for these sounds:\n\n%2\n\n"
                  "Go on without them?",
                  block.moduleCount())
              .arg(QLatin1String(DeviceName(inputs.device)), leftOut.join(QLatin1Char('\n')));
    if (ui.askConsent(UiServices::Consent::NoSlot,
                      QCoreApplication::translate("GenerateNewFile", "Sounds left out"), question)
        != UiServices::Answer::Ok)
        return Outcome::cancelled();
    return Outcome::done();
}

// The sounds that go in, by the module of the sound block they replace.
using BlockSounds = std::map<qint32, SoundIntake>;

// Probes every sound to include (asking what needs the user's consent) and
// sizes its module in the table, and refuses a new file larger than the
// format can hold. Nothing is written.
// The device's own sound of a slot to be levelled where no sound is chosen,
// taken by the intake like a chosen one from the bytes read out of the
// source. Nothing when the slot holds no sound, or an empty one: there is
// nothing to level.
Outcome deviceSound(ChkContainer &source, size_t slot, DeviceType device,
                    std::optional<QByteArray> &bytes)
{
    const SlotSound sound = ReadSlotSound(source, int(slot), device);
    if (!sound.outcome.ok())
        return sound.outcome;
    if (sound.present && !sound.bytes.isEmpty())
        bytes = sound.bytes;
    return Outcome::done();
}

Outcome sizeSounds(const GenerateInputs &inputs, ChkContainer &source, const SoundBlock &block,
                   BlockSounds &sounds, UiServices &ui)
{
    ModuleTable &table = source.table;
    std::vector<SoundChoice> choices;
    std::vector<qint32> modules;
    IntakeOptions options;
    for (qint32 j = 0; j <= block.base(); ++j) {
        const std::optional<size_t> slot = replacingSlot(j, inputs, block);
        if (!slot)
            continue;
        SoundChoice choice{inputs.soundNames[*slot], inputs.soundPaths[*slot]};
        options.preparedNames.push_back(choice.path);
        if (choice.path.isEmpty()) {
            const Outcome read = deviceSound(source, *slot, inputs.device, choice.bytes);
            if (!read.ok())
                return read;
            if (!choice.bytes) {
                options.preparedNames.pop_back();
                continue;
            }
            choice.label
                = QCoreApplication::translate("GenerateNewFile", "%1 (the device's own sound)")
                      .arg(choice.label);
            choice.path = inputs.sourcePath;
            options.preparedNames.back() = PreparedDeviceSoundName(inputs.sourcePath, int(*slot));
        }
        choices.push_back(std::move(choice));
        options.level.push_back(inputs.level[*slot]);
        modules.push_back(j);
    }
    options.keepLevel = inputs.keepLevel;
    options.emptyMeans = QCoreApplication::translate("GenerateNewFile", "silences this warning");
    options.targetLufs = [&] {
        return SlotSoundsTargetLufs(source, inputs.device,
                                    inputs.prepared ? &inputs.prepared->targets : nullptr,
                                    ui.stopToken());
    };
    if (inputs.prepared)
        options.prepared = &inputs.prepared->conversions;
    IntakeResult intake
        = TakeInSounds(choices, audio::SlotSizeLimit,
                       QCoreApplication::translate("GenerateNewFile", "Verifying %1"), ui, options);
    if (!intake.outcome.ok())
        return intake.outcome;

    for (size_t k = 0; k < modules.size(); ++k) {
        const SoundIntake &sound = intake.sounds[k];
        const std::optional<WrappedSoundSize> size = SizeWrappedSound(sound.length);
        if (!size)
            return SoundTooLarge(sound.path);
        ModuleEntry &entry = table.row(block.module(modules[k]));
        entry.soundLength = static_cast<qint32>(sound.length);
        entry.wordCount = size->wordCount;
        entry.length = size->moduleLength;
        sounds[modules[k]] = sound;
    }

    qint64 newSize = table.row(block.firstModule()).offset;
    for (qint64 i = block.firstModule(); i <= block.moduleCount(); ++i)
        newSize += table.row(i).length;
    if (newSize > MaxLong)
        return Outcome::refused(
            QCoreApplication::translate(
                "GenerateNewFile",
                "The new file would be %1 bytes long, more than a container can "
                "hold (%2 bytes).")
                .arg(newSize)
                .arg(MaxLong));
    return Outcome::done();
}

// Gives the rows from the sound block on their offsets in the new file; the
// rows before the block keep theirs.
void recalculateOffsets(const SoundBlock &block, ModuleTable &table)
{
    for (qint64 i = block.firstModule(); i <= block.moduleCount() + 1; ++i)
        table.row(i).offset = table.row(i - 1).offset + table.row(i - 1).length;
}

// The new header: the count and the offsets before the sound block are the
// source's own bytes; the offsets from the block on are the new ones.
Outcome writeHeader(ChkContainer &source, const SoundBlock &block, const ModuleTable &table,
                    AtomicOutput &output, UiServices &ui)
{
    Outcome step = CopyBytes(source.file, 0, 4 * block.firstModule(), output.device(), ui);
    if (!step.ok())
        return step;
    QByteArray offsets;
    for (qint64 i = block.firstModule(); i <= block.moduleCount() + 1; ++i)
        WriteLongBE(offsets, static_cast<quint32>(table.row(i).offset));
    return output.write(offsets);
}

// Modules 1 to the one before the sound block go over unchanged, in one run
// from right behind the header.
Outcome copyLeadingModules(ChkContainer &source, const SoundBlock &block, const ModuleTable &table,
                           AtomicOutput &output, UiServices &ui)
{
    const qint64 dataStart = HeaderSize(block.moduleCount());
    return CopyBytes(source.file, dataStart,
                     table.row(block.firstModule()).sourceOffset - dataStart, output.device(), ui);
}

// The sound block, module by module: replaced by a chosen sound (the file
// as it is, or its conversion), or copied.
Outcome writeSoundBlock(const BlockSounds &sounds, ChkContainer &source, const SoundBlock &block,
                        const ModuleTable &table, AtomicOutput &output, UiServices &ui)
{
    for (qint32 j = 0; j <= block.base(); ++j) {
        const ModuleEntry &entry = table.row(block.module(j));
        const auto sound = sounds.find(j);
        Outcome step = Outcome::done();
        if (sound != sounds.end()) {
            ui.setStatus(QCoreApplication::translate("GenerateNewFile", "Including %1 for %2")
                             .arg(sound->second.path, sound->second.label));
            // The bytes that were checked, held since: the file is not read
            // again, but for a converted sound's check that it still holds
            // what was converted.
            step = CheckConvertedUnchanged(sound->second, ui);
            if (step.ok())
                step = WriteWrappedSound(output.device(), sound->second.bytes, entry.wordCount);
        } else {
            step = CopyBytes(source.file, entry.sourceOffset, entry.length, output.device(), ui);
        }
        if (!step.ok())
            return step;
    }
    return Outcome::done();
}

} // namespace

Outcome GenerateNewFile(const GenerateInputs &inputs, UiServices &ui)
{
    const QString outputPath = NewFilePath(inputs.sourcePath);

    ChkContainer source;
    ContainerRequest request;
    request.confirmCount
        = [&](qint32 count) { return confirmModuleCount(source, inputs.sourcePath, count, ui); };
    request.firstRow = [](qint32 count) { return SoundBlock(count).firstRowNeeded(); };
    Outcome step = OpenContainer(inputs.sourcePath, ui, source, request);
    if (!step.ok())
        return step;
    const SoundBlock block(source.moduleCount);
    ModuleTable &table = source.table;
    step = confirmSlotsLeftOut(inputs, block, ui);
    if (!step.ok())
        return step;

    ui.setStatus(QCoreApplication::translate("GenerateNewFile", "Calculating new parameters"));
    BlockSounds sounds;
    step = sizeSounds(inputs, source, block, sounds, ui);
    if (!step.ok())
        return step;

    ui.setStatus(QCoreApplication::translate("GenerateNewFile", "Recalculating header "));
    recalculateOffsets(block, table);
    const qint64 newSize = table.row(block.moduleCount() + 1).offset;
    ui.setStatus(
        QCoreApplication::translate("GenerateNewFile", "New File Size is %1").arg(newSize));

    ui.setStatus(QCoreApplication::translate("GenerateNewFile", "Writing CHK file "));
    step = CheckNotSource(outputPath, inputs.sourcePath);
    if (!step.ok())
        return step;
    AtomicOutput output(outputPath);
    step = OpenOutputOverNoInput(output,
                                 QStringList(inputs.soundPaths.begin(), inputs.soundPaths.end()));
    if (!step.ok())
        return step;
    output.reportProgress(ui, 0, newSize);
    step = writeHeader(source, block, table, output, ui);
    if (step.ok())
        step = copyLeadingModules(source, block, table, output, ui);
    if (step.ok()) {
        ui.setStatus(QCoreApplication::translate("GenerateNewFile", "Writing CHK file - Sounds"));
        step = writeSoundBlock(sounds, source, block, table, output, ui);
    }
    if (step.ok())
        step = output.commit();
    if (!step.ok())
        return step;

    source.file.close();
    return Outcome::done(
        QCoreApplication::translate("GenerateNewFile", "Done - real new file size is %1")
            .arg(QFileInfo(outputPath).size()));
}

} // namespace tollmere
