/*
 * Finds the median loudness of the sounds beside a new one, either from a callback per sound or
 * from their bytes; the bytes overload wraps MeasureLoudness in that callback.
 */
#include "matching_loudness.h"

namespace tollmere {

double MedianLoudnessOf(int count, const OtherLoudness &loudnessOf, std::stop_token stop)
{
    std::vector<audio::Loudness> measured;
    // The stop is checked before each measure, so no new sound is measured after it.
    for (int k = 0; k < count && !stop.stop_requested(); ++k) {
        if (const std::optional<audio::Loudness> loudness = loudnessOf(k))
            measured.push_back(*loudness);
    }
    return audio::MedianLoudness(measured);
}

double MedianLoudnessOf(const std::vector<QByteArray> &sounds, std::stop_token stop)
{
    return MedianLoudnessOf(
        static_cast<int>(sounds.size()),
        [&sounds](int k) { return audio::MeasureLoudness(sounds[static_cast<size_t>(k)]); }, stop);
}

} // namespace tollmere
