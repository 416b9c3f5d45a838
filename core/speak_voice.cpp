// SpeakVoice with the speech library linked in: apart from the rest of the
// jobs, so that a program can take the jobs without the speech library.

#include "speech.h"
#include "voice_takes.h"

namespace tollmere {

Outcome SpeakVoice(const SpeakInputs &inputs, UiServices &ui)
{
    SpeakInputs withVoices = inputs;
    if (withVoices.voices.isEmpty())
        withVoices.voices = audio::SpeechLanguages();
    return SpeakVoice(withVoices, &audio::Synthesize, ui);
}

} // namespace tollmere
