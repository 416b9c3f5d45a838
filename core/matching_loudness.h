#pragma once

// The level a new sound is set to so that it matches the sounds beside it:
// a data file's slot sounds, a voice's samples, the samples of a voice
// folder. One rule for all of them.

#include "shaping.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace tollmere {

// The loudness of the k-th of the other sounds (k from 0): measured from its
// bytes, or known already; nullopt where there is none to count.
using OtherLoudness = std::function<std::optional<audio::Loudness>(int k)>;

// The median integrated loudness of count other sounds. A silence, or a
// sound too short to measure, does not count; audio::DefaultTargetLufs when
// none counts. A stop ends the measuring: the median of those measured by
// then.
double MedianLoudnessOf(int count, const OtherLoudness &loudnessOf, std::stop_token stop = {});
// The same of sounds given by their bytes.
double MedianLoudnessOf(const std::vector<QByteArray> &sounds, std::stop_token stop = {});

} // namespace tollmere
