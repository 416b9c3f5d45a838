#pragma once

// The true peak of an encoded sound where it matters: an Ogg Vorbis stream
// of one channel decoded only around given stretches. A packet's samples
// overlap those of the packet before it, so each stretch is decoded from the
// packet before its first; the samples are the same as a whole decoding
// gives.

#include "levelling.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace tollmere::audio::detail {

// The true peak (dBTP) of the decoded stream within each range (frames at
// the stream's rate); nullopt when the stream is not one whole Vorbis stream
// of one channel whose packets' positions agree with its pages, or when the
// stop was asked for (looked at between the packets decoded for a range).
std::optional<std::vector<double>> EncodedPeaks(const QByteArray &ogg,
                                                const std::vector<FrameRange> &ranges,
                                                std::stop_token stop = {});

// A run of decoded samples, in the order of the sound; false stops the
// decoding.
using SamplesTaken = std::function<bool(const float *samples, qint64 count)>;

// The whole stream decoded packet by packet, never held whole: begin is
// told its rate, then take is handed every run of samples. False when the
// stream is not as above, or take stopped it.
bool DecodeStream(const QByteArray &ogg, const std::function<void(int rate)> &begin,
                  const SamplesTaken &take);

// The samples a decoder gives for the frames from..to, decoding only the
// packets that make them (for tests); nullopt as above.
std::optional<std::vector<float>> DecodeFrames(const QByteArray &ogg, FrameRange frames);

} // namespace tollmere::audio::detail
