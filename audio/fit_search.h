#pragma once

// The last steps of the conversion: encode, and fit. With a size limit, the
// highest rate at which the lowest quality fits and the best quality there,
// guessed from what speech takes before anything is encoded and settled by
// encodings (a core to spare encodes the next guess beside); where nothing
// fits, the longest beginning that does. Without one, a good fixed quality.
// Every result is checked whole before it is given back.

#include "audio.h"
#include "convert_steps.h"

#include <QString>

#include <stop_token>

namespace tollmere::audio::detail {

// The quality levels tried: level i is quality (i - 1) * QualityStep, from
// LowestQuality (-0.1) at level 0 to BestQuality.
inline constexpr int QualityLevels = 12;

// The quality level nearest to the quality.
int LevelOf(double quality);

// A rate and a quality level to encode at.
struct Setting {
    int rate = 0;
    int level = 0;
};

// The setting a sound is expected to fit at in maxBytes, before any
// encoding: the rate FitToSize tries first, and the level it tries first
// there.
Setting ExpectedSetting(const Pcm &mono, qint64 maxBytes);
// The setting an unlimited sound is encoded at (EncodeUnlimited).
Setting UnlimitedSetting(const Pcm &mono);

// The longest sound that could fit in maxBytes at the lowest setting, were
// it nearly silent: anything longer is refused (or cut) before it is
// levelled.
double SlotFitSeconds(qint64 maxBytes);

// The rate and quality level found for a sound before a few of its peaks
// were held lower: the same sound with a few peaks a fraction of a decibel
// lower takes about as many bytes, so they are tried first.
struct FitHint {
    int rate = 0;
    int level = -1; // -1: none
};

// Encoded to fit in maxBytes: the highest rate at which the lowest quality
// fits, and the best quality at that rate. A sound that fits nowhere is cut
// when the options say so, and refused otherwise. With a hint, its rate and
// level come first.
Conversion FitToSize(const Pcm &mono, qint64 maxBytes, const ConvertOptions &options,
                     const FitHint &hint = {});

// No limit: a good fixed quality at the source's rate, or at 44100 Hz where
// the encoder does not take the source's rate.
Conversion EncodeUnlimited(const Pcm &source, std::stop_token stop);

// What a conversion gives back when it has no sound: an error, a stop, or a
// sound that lasts longer than fits in a slot (fitSeconds: what would).
Conversion FailedConversion(const QString &error);
Conversion StoppedConversion();
Conversion TooLongConversion(const QString &lasts, double fitSeconds);

// Counts a conversion as running while it lives.
class RunningConversion {
public:
    RunningConversion();
    ~RunningConversion();
    RunningConversion(const RunningConversion &) = delete;
    RunningConversion &operator=(const RunningConversion &) = delete;
};

// Whether at most one conversion runs now, in the whole program: one that
// runs alone has the other cores to itself.
bool ConvertingAlone();

} // namespace tollmere::audio::detail
