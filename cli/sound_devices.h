#pragma once

// What tollmere-cli asks of the sound devices: play a sound, record a take.
// Both need Qt Multimedia, and with it QtGui, QtNetwork and D-Bus, so they
// live in a module of their own that tollmere-cli loads only for the play
// and record commands; every other command starts without those libraries.

#include "audio.h"

#include <QString>

#include <functional>

namespace tollmere::cli {

struct SoundDevices {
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
};

// The module's one exported function, by name, and its type.
inline constexpr char SoundDevicesEntry[] = "tollmere_sound_devices";
using SoundDevicesFunction = const SoundDevices *(*)();

// Loads the module from beside the program (the build tree) or from the
// library folder it is installed in. Null, with the loader's reason in
// *error, when it cannot be loaded. The module stays loaded until the end.
const SoundDevices *LoadSoundDevices(QString *error);

} // namespace tollmere::cli
