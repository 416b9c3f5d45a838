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

#include <QList>
#include <QString>

#include <functional>
#include <stop_token>

namespace tollmere::cli {

// A sound input as record --list-inputs shows it and --input chooses it.
struct SoundInputName {
    QString name; // the sound server's name for it ("alsa_input.pci-...")
    QString description; // in words ("Built-in Audio Analog Stereo")
    bool isDefault = false; // the one recorded from when none is chosen
};

// One take to record: from the input of that name (the default when empty),
// up to maxSeconds, until a second of silence after speech, until stop is
// requested, or until a line is entered on keys: that descriptor (-1: none)
// is watched, and readLine() is asked each time it can be read; it says
// whether a whole line came, and sets *closed when the input has ended.
// started() is called once the input records.
struct RecordRequest {
    double maxSeconds = 0;
    QString input;
    std::stop_token stop;
    int keys = -1;
    std::function<bool(bool *closed)> readLine;
    std::function<void()> started;
};

// What the recording gave: the take as recorded (untrimmed), and whether
// it ended because the input went away, the take then being what came before.
struct RecordResult {
    audio::Pcm take;
    bool inputLost = false;
};

struct SoundModule {
    // Plays the sound through the default output and returns once it has been
    // heard to its end, or as soon as stop is requested. False, with the
    // reason in *error, when it cannot be played.
    bool (*play)(const audio::Pcm &pcm, std::stop_token stop, QString *error);
    // Records one take, mono, as the request says. False, with the reason in
    // *error, when there is no such input or it gave nothing as loud as
    // speech in its first 3 s; *result is left empty then.
    bool (*record)(const RecordRequest &request, RecordResult *result, QString *error);
    // The inputs there are to record from, the default first.
    QList<SoundInputName> (*inputs)();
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
