#pragma once

// The 59 file names under which the samples of a navigation voice are kept,
// in the order of the voice container's last 59 modules.

#include <QString>

#include <array>

namespace tollmere {

inline constexpr int VoiceSampleCount = 59;

extern const std::array<const char *, VoiceSampleCount> VoiceSampleNames;

// The sample's name without ".ogg", as phrases.tsv, takes.tsv and the
// windows show it: "TurnLeft".
QString VoiceSampleName(int sample);

} // namespace tollmere
