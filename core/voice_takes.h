#pragma once

// Making a voice of one's own: takes (recorded or synthesized) become the
// samples of a voice folder, each trimmed, levelled and saved as soon as it
// is taken; a whole voice can be spoken by speech synthesis in one job.

#include "audio.h"
#include "outcome.h"
#include "sample_state.h"
#include "shaping.h"
#include "speech.h"
#include "voice_phrases.h"

#include <QString>

#include <optional>
#include <vector>

namespace tollmere {

class UiServices;

// The most bytes of a sample that are read whole (to measure its loudness):
// a sample takes a few hundred KB; a larger file is not read whole.
inline constexpr qint64 MaxSampleReadBytes = 64 * 1024 * 1024;

// The level new takes are set to: the median loudness of the samples the
// folder holds, or audio::DefaultTargetLufs when it holds none.
double VoiceTargetLufs(const QString &folder);

// What a take is, besides its sound.
struct TakeOrigin {
    // A recording (from the input, or a sound file taken for the sample) is
    // high-passed and, unless the user switched it off, its noise reduced; a
    // phrase spoken is not.
    audio::TakeShaping shaping;
    // The words the take says, kept as the words the sample was made from
    // (takes.tsv); empty: the folder's phrase for the sample as it stands.
    QString phrase;
};

// Shapes the take (audio::ShapeTake at targetLufs) and writes it atomically
// as the sample's file in the folder (made if missing). The take's details
// (length, loudness) in *take when given. Refused when the take is silence.
// The words it was made from are kept (RememberTakePhrase).
Outcome SaveTake(const QString &folder, int sample, const audio::Pcm &pcm, double targetLufs,
                 audio::Take *take = nullptr, const TakeOrigin &origin = {});

// The language a voice folder is made in: the one given, else the one its
// phrase file keeps, else "en".
QString VoiceLanguage(const QString &given, const QString &folder);
// The speech engine's voice for the language, among the languages it has
// voices for: the voice itself ("de", "en-us") when it has one, else the
// voice of which it is a region in the form of BCP 47 ("de-AT", "pt-BR",
// "es-419"); empty for anything else ("no-such-language").
QString SpeechVoiceFor(const QString &language, const QStringList &voices);
// The language in the form of BCP 47 that a folder keeps: "de_at" is
// "de-AT".
QString LanguageTag(const QString &language);

struct SpeakInputs {
    QString folder; // made if missing
    // speech.language empty: the folder's own language, else "en".
    audio::SpeechSettings speech;
    // The languages the engine has voices for (audio::SpeechLanguages()): a
    // language with no voice among them is refused before anything is
    // written. Empty: the language is passed to the engine as it is named.
    QStringList voices;
    // The loudness new samples are set to; nullopt: the median of the
    // samples the folder keeps (VoiceTargetLufs), or the default level when
    // every sample is spoken anew.
    std::optional<double> targetLufs;
    bool overwrite = false; // replace samples that exist already
    // Only these samples (0 to 58); one that exists is replaced only with
    // overwrite, else the whole job is refused before anything is written.
    std::vector<int> samples;
    // Only the samples whose phrase has changed since they were made
    // (ChangedSamples), replacing them.
    bool changed = false;
    bool build = false; // then write folder/myvoice.chk with BuildVoice
};
// Speech synthesis, as audio::Synthesize does it: the window links that
// (tollmere_speech); tollmere-cli finds it in the module it loads to speak.
using SpeechFunction
    = audio::SpeechResult (*)(const QString &text, const audio::SpeechSettings &settings);

// Fills every missing sample of the folder (every sample with overwrite;
// the samples named, or those whose phrase changed, when asked) with the
// phrase from folder/phrases.tsv, or the language's default phrases, spoken
// by speak, and keeps the words each was made from. The phrase file is written, with the language,
// when it is missing, gives no words for some samples, or keeps another language. Progress
// "Speaking 12 of 59 - TurnLeft" on the status line; stops between samples when keepLive() says so
// (samples spoken so far stay).
Outcome SpeakVoice(const SpeakInputs &inputs, SpeechFunction speak, UiServices &ui);
// The same, spoken by audio::Synthesize; in tollmere_core_speech, which
// links the speech library.
Outcome SpeakVoice(const SpeakInputs &inputs, UiServices &ui);

} // namespace tollmere
