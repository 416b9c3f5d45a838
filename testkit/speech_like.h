#pragma once

// Speech-like sounds for tests and benchmarks, made from numbers alone: what
// a program that levels and encodes speech is measured on.

#include <vector>

namespace testkit {

// Something like speech, interleaved: voiced syllables at a pitch that
// drifts (harmonics shaped by two moving formants), short hisses between
// them, pauses, and a little room noise. index picks another voice and
// another text. Peaks stay below full scale.
std::vector<float> SpeechLike(int index, double seconds, int sampleRate, int channels);

} // namespace testkit
