/*
 * Maps a voice container's modules to its samples and reads what each sample module holds; IsVoice
 * builds on ReadVoiceSampleKinds, which relies on the container's table rows for the sample
 * modules being loaded.
 */
#include "voice_layout.h"

#include "job_io.h"

#include <algorithm>

namespace tollmere {

std::optional<int> VoiceLayout::sampleForModule(qint64 module) const
{
    const qint64 sample = module - firstModule();
    // Sample k is module firstModule() + k: with firstModule() at f, module f + 58 is sample 58
    // and f + 59 is none.
    if (!hasRoom() || sample < 0 || sample >= VoiceSampleCount)
        return std::nullopt;
    return static_cast<int>(sample);
}

qint64 VoiceLayout::firstRowNeeded() const
{
    // Rows are counted from 1, so this never asks for a row below 1.
    return std::max<qint64>(1, firstModule());
}

VoiceSampleKinds ReadVoiceSampleKinds(ChkContainer &container)
{
    VoiceSampleKinds read;
    const VoiceLayout layout(container.moduleCount);
    for (int k = 0; k < VoiceSampleCount; ++k) {
        const ModuleEntry &module = container.table.row(layout.module(k));
        const ModuleReading reading
            = ReadModuleContents(container.file, module.sourceOffset, module.length);
        // The first unreadable module ends the reading, and the kinds after it are not filled in.
        if (!reading.outcome.ok()) {
            read.outcome = reading.outcome;
            return read;
        }
        read.kinds[static_cast<size_t>(k)] = reading.contents.kind;
    }
    return read;
}

bool IsVoice(ChkContainer &container)
{
    if (!VoiceLayout(container.moduleCount).hasRoom())
        return false;
    const VoiceSampleKinds read = ReadVoiceSampleKinds(container);
    // An empty sample module also means the container is not a voice.
    return read.outcome.ok()
        && std::all_of(read.kinds.begin(), read.kinds.end(),
                       [](ModuleKind kind) { return kind == ModuleKind::OggSound; });
}

} // namespace tollmere
