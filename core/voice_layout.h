#pragma once

// Where a voice keeps its samples: its last VoiceSampleCount (59) modules, in
// the order of VoiceSampleNames. In a file of N modules, numbered from 1,
// sample k (0 .. 58) is module N - 59 + 1 + k; a file of fewer than 59
// modules has no room for them. A file is a voice when each of those modules
// holds an Ogg sound.

#include "module_contents.h"
#include "outcome.h"
#include "voice_samples.h"

#include <QtGlobal>

#include <array>
#include <optional>

namespace tollmere {

struct ChkContainer;

class VoiceLayout {
public:
    explicit VoiceLayout(qint32 moduleCount) : m_moduleCount(moduleCount) { }

    qint32 moduleCount() const { return m_moduleCount; }
    // Whether the file has a module for each sample.
    bool hasRoom() const { return m_moduleCount >= VoiceSampleCount; }

    // The module (numbered from 1) that holds the first sample, or the sample.
    qint64 firstModule() const { return qint64{m_moduleCount} - VoiceSampleCount + 1; }
    qint64 module(int sample) const { return firstModule() + sample; }
    // The sample (0 .. 58) that the module holds; nothing for the modules
    // before the samples, and in a file without room for them.
    std::optional<int> sampleForModule(qint64 module) const;
    // The first table row a job on the samples needs: the samples' rows and
    // the end row follow it.
    qint64 firstRowNeeded() const;

private:
    qint32 m_moduleCount;
};

// What each sample's module holds, from its first bytes. The container's
// table keeps the rows from VoiceLayout::firstRowNeeded() on, and it has room
// for the samples. Fails when a module cannot be read.
struct VoiceSampleKinds {
    Outcome outcome = Outcome::done();
    std::array<ModuleKind, VoiceSampleCount> kinds{};
};
VoiceSampleKinds ReadVoiceSampleKinds(ChkContainer &container);

// Whether the container is a voice: it has room for the samples and each of
// them is an Ogg sound. Not when one of them cannot be read. Its table keeps
// the rows from VoiceLayout::firstRowNeeded() on.
bool IsVoice(ChkContainer &container);

} // namespace tollmere
