// Speech synthesis with libespeak-ng in its synchronous mode: the engine calls
// back with blocks of 16-bit samples while it speaks, and they are collected
// as float. The engine keeps its state in globals, so it is started once and
// every use of it holds one lock.

#include "speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <mutex>

namespace tollmere::audio {

namespace {

std::mutex &engineLock()
{
    static std::mutex lock;
    return lock;
}

// espeak-ng's status in the user's words where the program knows it: most
// often its data cannot be read (a system error, which the C library says
// in the user's language); otherwise the engine's own words.
QString statusText(espeak_ng_STATUS status)
{
    if ((status & ENS_GROUP_MASK) == ENS_GROUP_ERRNO)
        return QCoreApplication::translate("Speech", "its data cannot be read: %1")
            .arg(qt_error_string(int(status)));
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return QString::fromLocal8Bit(text).trimmed();
}

// The engine, started on first use; the error when it cannot start (its data
// is missing: the package espeak-ng-data). Called with the lock held.
struct Engine {
    QString error;
    int sampleRate = 0;
    QStringList languages; // of the voices installed, sorted
};

QStringList installedLanguages();

const Engine &startedEngine()
{
    static const Engine engine = [] {
        Engine started;
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (status == ENS_OK)
            status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (status != ENS_OK) {
            started.error
                = QCoreApplication::translate("Speech",
                                              "speech synthesis is not available: %1 (the package "
                                              "espeak-ng-data holds what it needs)")
                      .arg(statusText(status));
            return started;
        }
        started.sampleRate = espeak_ng_GetSampleRate();
        started.languages = installedLanguages();
        return started;
    }();
    return engine;
}

// The languages of the voices installed (not the MBROLA ones, which need
// voices of their own). Called with the lock held, the engine started.
QStringList installedLanguages()
{
    QStringList languages;
    const espeak_VOICE **voices = espeak_ListVoices(nullptr);
    for (; voices != nullptr && *voices != nullptr; ++voices) {
        const espeak_VOICE *voice = *voices;
        if (voice->identifier != nullptr && qstrncmp(voice->identifier, "mb/", 3) == 0)
            continue;
        // A priority byte, then a language name and its zero, repeated; a
        // zero priority ends the list.
        for (const char *entry = voice->languages; entry != nullptr && *entry != 0;) {
            const char *name = entry + 1;
            const QString language = QString::fromLatin1(name).toLower();
            if (!language.isEmpty() && !languages.contains(language))
                languages.push_back(language);
            entry = name + qstrlen(name) + 1;
        }
    }
    languages.sort();
    return languages;
}

// What the engine's callback fills, and what it is asked.
struct Speaking {
    Pcm *pcm = nullptr;
    std::stop_token stop;
    qint64 maxSamples = 0;
    bool stopped = false;
    bool tooLong = false;
};

int synthCallback(short *samples, int count, espeak_EVENT *events)
{
    auto *speaking = static_cast<Speaking *>(events != nullptr ? events->user_data : nullptr);
    if (speaking == nullptr)
        return 0;
    // Non-zero ends the synthesis.
    if (speaking->stop.stop_requested()) {
        speaking->stopped = true;
        return 1;
    }
    if (samples == nullptr)
        return 0;
    std::vector<float> &pcm = speaking->pcm->samples;
    if (qint64(pcm.size()) + count > speaking->maxSamples) {
        speaking->tooLong = true;
        return 1;
    }
    for (int i = 0; i < count; ++i)
        pcm.push_back(float(samples[i]) / 32768.0f);
    return 0; // go on
}

} // namespace

SpeechResult Synthesize(const QString &text, const SpeechSettings &settings)
{
    SpeechResult result;
    const QString plain = SpeakableText(text);
    if (plain.size() > MaxSpokenCharacters) {
        result.error = QCoreApplication::translate(
                           "Speech",
                           "the text is %1 characters long, more than the %2 a phrase "
                           "may have")
                           .arg(plain.size())
                           .arg(MaxSpokenCharacters);
        return result;
    }
    const std::lock_guard<std::mutex> lock(engineLock());
    const Engine &engine = startedEngine();
    if (!engine.error.isEmpty()) {
        result.error = engine.error;
        result.noEngine = true;
        return result;
    }

    // A name that is no installed language could still pick some voice by
    // the engine's own fallbacks; refuse it plainly instead.
    const QString language = settings.language.trimmed().toLower();
    if (language.isEmpty() || !engine.languages.contains(language)) {
        result.error = QCoreApplication::translate("Speech", "no voice for language %1")
                           .arg(settings.language);
        result.noVoice = true;
        return result;
    }
    const QByteArray name = language.toUtf8();
    if (espeak_ng_SetVoiceByName(name.constData()) != ENS_OK) {
        espeak_VOICE selector{};
        selector.languages = name.constData();
        const espeak_ng_STATUS status = espeak_ng_SetVoiceByProperties(&selector);
        if (status != ENS_OK) {
            result.error = QCoreApplication::translate("Speech", "no voice for language %1: %2")
                               .arg(settings.language, statusText(status));
            result.noVoice = true;
            return result;
        }
    }
    espeak_ng_SetParameter(
        espeakRATE,
        std::clamp(settings.wordsPerMinute, SlowestWordsPerMinute, FastestWordsPerMinute), 0);
    espeak_ng_SetParameter(espeakPITCH, std::clamp(settings.pitch, LowestPitch, HighestPitch), 0);

    result.pcm.sampleRate = engine.sampleRate;
    result.pcm.channels = 1;
    espeak_SetSynthCallback(synthCallback);
    Speaking speaking;
    speaking.pcm = &result.pcm;
    speaking.stop = settings.stop;
    speaking.maxSamples = qint64(MaxSpokenSeconds * engine.sampleRate);
    const QByteArray utf8 = plain.toUtf8();
    espeak_ng_STATUS status
        = espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                               espeakCHARS_UTF8, nullptr, &speaking);
    if (status == ENS_OK)
        status = espeak_ng_Synchronize();
    if (speaking.stopped || speaking.tooLong) {
        // The engine still holds the rest of the text: dropped, so that the
        // next phrase starts afresh.
        espeak_ng_Cancel();
        result.pcm = Pcm{};
        result.stopped = speaking.stopped;
        result.error = speaking.stopped
            ? QCoreApplication::translate("Speech", "the speaking was stopped")
            : QCoreApplication::translate("Speech", "it would be spoken for more than %1 s")
                  .arg(MaxSpokenSeconds);
        return result;
    }
    if (status != ENS_OK) {
        result.pcm = Pcm{};
        result.error = QCoreApplication::translate("Speech", "speech synthesis failed: %1")
                           .arg(statusText(status));
    }
    return result;
}

QStringList SpeechLanguages()
{
    const std::lock_guard<std::mutex> lock(engineLock());
    return startedEngine().languages;
}

} // namespace tollmere::audio
