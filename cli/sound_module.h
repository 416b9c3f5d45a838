#pragma once

// What tollmere-cli asks of its sound module: play a sound, record a take,
// speak a phrase. Playing and recording need Qt Multimedia, and with it
// QtGui, QtNetwork and D-Bus; speaking needs libespeak-ng, which plays
// through libpcaudio and brings PulseAudio and D-Bus. So they live in a
// module of their own, linked with those libraries as any library is, that
// tollmere-cli loads only for the play, record and speak commands; every
// other command starts without them. The module exports one function, which
// returns the table below.

#include "audio.h"
#include "speech.h"

#include <QString>

#include <functional>

namespace tollmere::cli {

struct SoundModule {
    // Plays the sound through the default output and returns once it has been
    // heard to its end, or soon after stopNow() says true (it is asked a few
    // times a second). False, with the reason in *error, when it cannot be
    // played.
    bool (*play)(const audio::Pcm &pcm, const std::function<bool()> &stopNow, QString *error);
    // Records one take, mono, from the default input: up to maxSeconds, until
    // a second of silence after speech, or until stopNow() says true.
    // started() is called once the input records. False, with the reason in
    // *error, when there is no input; *take is left empty then.
    bool (*record)(double maxSeconds, const std::function<bool()> &stopNow,
                   const std::function<void()> &started, audio::Pcm *take, QString *error);
    // Speaks the text, as audio::Synthesize does.
    audio::SpeechResult (*speak)(const QString &text, const audio::SpeechSettings &settings);
    // The languages speech has voices for, as audio::SpeechLanguages says.
    QStringList (*languages)();
};

// The module's one exported function, by name, and its type.
inline constexpr char SoundModuleEntry[] = "tollmere_sound_module";
using SoundModuleFunction = const SoundModule *(*)();

// Loads the module, by its absolute path: beside the program (the build
// tree), or in the library folder it is installed in. Null, with the
// loader's reason in *error, when it cannot be loaded. The module stays
// loaded until the end.
const SoundModule *LoadSoundModule(QString *error);

} // namespace tollmere::cli
