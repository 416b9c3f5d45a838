#pragma once

// Making a voice of one's own: takes (recorded or synthesized) become the
// samples of a voice folder, each trimmed, levelled and saved as soon as it
// is taken; a whole voice can be spoken by speech synthesis in one job.

#include "audio.h"
#include "outcome.h"
#include "shaping.h"
#include "speech.h"
#include "voice_phrases.h"

#include <QString>

#include <optional>

namespace tollmere {

class UiServices;

// The path of sample (0 to 58) in the folder: folder/<name>.ogg.
QString SamplePath(const QString &folder, int sample);
// Which samples the folder holds a file for.
std::array<bool, VoiceSampleCount> SamplesPresent(const QString &folder);

// The level new takes are set to: the median loudness of the samples the
// folder holds, or audio::DefaultTargetLufs when it holds none.
double VoiceTargetLufs(const QString &folder);

// Shapes the take (audio::ShapeTake at targetLufs) and writes it atomically
// as the sample's file in the folder (made if missing). The take's details
// (length, loudness) in *take when given. Refused when the take is silence.
Outcome SaveTake(const QString &folder, int sample, const audio::Pcm &pcm, double targetLufs,
                 audio::Take *take = nullptr);

struct SpeakInputs {
    QString folder; // made if missing
    audio::SpeechSettings speech;
    bool overwrite = false; // replace samples that exist already
    bool build = false; // then write folder/myvoice.chk with BuildVoice
};
// Speech synthesis, as audio::Synthesize does it: the window links that
// (tollmere_speech); tollmere-cli finds it in the module it loads to speak.
using SpeechFunction
    = audio::SpeechResult (*)(const QString &text, const audio::SpeechSettings &settings);

// Fills every missing sample of the folder (every sample with overwrite)
// with the phrase from folder/phrases.tsv, or the language's default phrases
// (then written to phrases.tsv when it is missing), spoken by speak.
// Progress "Speaking 12 of 59 - TurnLeft" on the status line; stops between
// samples when keepLive() says so (samples spoken so far stay).
Outcome SpeakVoice(const SpeakInputs &inputs, SpeechFunction speak, UiServices &ui);
// The same, spoken by audio::Synthesize; in tollmere_core_speech, which
// links the speech library.
Outcome SpeakVoice(const SpeakInputs &inputs, UiServices &ui);

} // namespace tollmere
