#pragma once

// Speech synthesis with libespeak-ng: one more source of PCM for the
// conversion chain. The engine is one per process; calls are serialized.

#include "audio.h"

#include <QString>
#include <QStringList>

#include <stop_token>

namespace tollmere::audio {

// The rates and pitches espeak-ng speaks at, and the ones a voice is made
// with unless the person chooses: the command line's options, its help and
// the studio's boxes take them from here.
inline constexpr int SlowestWordsPerMinute = 80;
inline constexpr int FastestWordsPerMinute = 450;
inline constexpr int UsualWordsPerMinute = 175;
inline constexpr int LowestPitch = 0;
inline constexpr int HighestPitch = 100;
inline constexpr int UsualPitch = 50;

struct SpeechSettings {
    QString language = QStringLiteral("en"); // an espeak-ng voice name: "en", "de", "fr", "nl", ...
    int wordsPerMinute = UsualWordsPerMinute;
    int pitch = UsualPitch;
    // Asked while the engine speaks, a block at a time: once stop is
    // requested the phrase ends within a block, with stopped set.
    std::stop_token stop = {};
};

struct SpeechResult {
    Pcm pcm; // mono, at the engine's rate
    QString error; // "speech synthesis is not available: ...", "no voice for language xx"
    bool stopped = false; // ended by settings.stop (error says so too)
    // The failure is no text's own: the engine cannot speak at all, or has
    // no voice for the language. Every other text would fail alike.
    bool noEngine = false;
    bool noVoice = false;
    bool ok() const { return error.isEmpty(); }
};

// The most characters a text spoken may have: a navigation phrase is a few
// words. A longer one is refused before the engine sees it.
inline constexpr qsizetype MaxSpokenCharacters = 300;
// The most a phrase spoken may last; speech that goes on longer is ended and
// refused, so that no text makes a take without end.
inline constexpr double MaxSpokenSeconds = 30.0;

// The text as the engine is given it: every control character (a line
// break, a tab, an escape...) said as a space, and the ends trimmed. The
// engine reads it as UTF-8, which a QString always converts to. Inline, for
// the readers of phrase files, which do not link the engine.
inline QString SpeakableText(const QString &text)
{
    QString plain = text;
    for (QChar &c : plain) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return plain.trimmed();
}

// Speaks the text with the settings: only text that SpeakableText has made
// plain and that is at most MaxSpokenCharacters long, and for at most
// MaxSpokenSeconds.
SpeechResult Synthesize(const QString &text, const SpeechSettings &settings);

// The languages espeak-ng has voices for ("af", "de", "en", "en-us", ...), sorted.
QStringList SpeechLanguages();

} // namespace tollmere::audio
