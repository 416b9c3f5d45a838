#pragma once

// Speech synthesis with libespeak-ng: one more source of PCM for the
// conversion chain. The engine is one per process; calls are serialized.

#include "audio.h"

#include <QString>
#include <QStringList>

namespace tollmere::audio {

struct SpeechSettings {
    QString language = QStringLiteral("en"); // an espeak-ng voice name: "en", "de", "fr", "nl", ...
    int wordsPerMinute = 175; // espeak-ng's rate, 80 to 450
    int pitch = 50; // espeak-ng's pitch, 0 to 100
};

struct SpeechResult {
    Pcm pcm; // mono, at the engine's rate
    QString error; // "speech synthesis is not available: ...", "no voice for language xx"
    bool ok() const { return error.isEmpty(); }
};

// Speaks the text with the settings.
SpeechResult Synthesize(const QString &text, const SpeechSettings &settings);

// The languages espeak-ng has voices for ("af", "de", "en", "en-us", ...), sorted.
QStringList SpeechLanguages();

} // namespace tollmere::audio
