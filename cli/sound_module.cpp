// The sound module of tollmere-cli: playing and recording with Qt
// Multimedia, speaking with libespeak-ng, loaded only by the commands that
// need them. Built with hidden symbols: it exports tollmere_sound_module only.

#include "sound_module.h"

#include "later_destruction.h"
#include "sound_inputs.h"
#include "sound_player.h"
#include "sound_recorder.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>

#include <functional>
#include <optional>
#include <stop_token>

namespace {

using tollmere::SoundPlayer;
using tollmere::SoundRecorder;
using tollmere::audio::Pcm;

// Calls stopped() on the loop's thread as soon as stop is requested (at once
// when it already is), from whichever thread requests it.
class StopWatch {
public:
    StopWatch(std::stop_token stop, QObject *context, std::function<void()> stopped) :
        m_callback(std::move(stop), [context, stopped = std::move(stopped)] {
            // Posted: a stop that comes after the loop has gone is dropped
            // with its context.
            QMetaObject::invokeMethod(context, stopped, Qt::QueuedConnection);
        })
    { }

private:
    std::stop_callback<std::function<void()>> m_callback;
};

bool play(const Pcm &pcm, std::stop_token stop, QString *error)
{
    SoundPlayer player;
    if (!player.play(pcm, error))
        return false;
    QEventLoop loop;
    QObject::connect(&player, &SoundPlayer::finished, &loop, &QEventLoop::quit);
    const StopWatch watch(std::move(stop), &loop, [&] {
        player.stop();
        loop.quit();
    });
    loop.exec();
    return true;
}

bool record(const tollmere::cli::RecordRequest &request, tollmere::cli::RecordResult *result,
            QString *error)
{
    SoundRecorder recorder;
    recorder.setInput(request.input);
    std::optional<Pcm> taken;
    QEventLoop loop;
    QObject::connect(&recorder, &SoundRecorder::finished, &loop, [&](const Pcm &pcm) {
        taken = pcm;
        loop.quit();
    });
    if (!recorder.start(request.maxSeconds, error))
        return false;
    request.started();
    std::optional<QSocketNotifier> keys;
    if (request.keys >= 0) {
        keys.emplace(request.keys, QSocketNotifier::Read);
        QObject::connect(&*keys, &QSocketNotifier::activated, &loop, [&] {
            bool closed = false;
            if (request.readLine(&closed))
                recorder.stop();
            if (closed)
                keys->setEnabled(false);
        });
    }
    {
        const StopWatch watch(request.stop, &loop, [&] { recorder.stop(); });
        if (!taken)
            loop.exec();
    }
    keys.reset();
    // The source goes here, outside the loop, as long as Qt's sound engine
    // is whole.
    tollmere::DestroyStoppedDevices();
    if (recorder.heardNothing()) {
        *error = QCoreApplication::translate(
            "CliRecord",
            "nothing was heard in 3 s; nothing was recorded. Is the input "
            "muted or turned down?");
        return false;
    }
    result->take = taken ? std::move(*taken) : Pcm{};
    result->inputLost = recorder.inputLost();
    return true;
}

QList<tollmere::cli::SoundInputName> inputs()
{
    QList<tollmere::cli::SoundInputName> names;
    const QList<QAudioDevice> devices = tollmere::SoundInputs();
    const QByteArray defaultId = tollmere::DefaultSoundInput().id();
    for (const QAudioDevice &device : devices)
        names.append(
            {QString::fromUtf8(device.id()), device.description(), device.id() == defaultId});
    return names;
}

const tollmere::cli::SoundModule Module{&play, &record, &inputs, &tollmere::audio::Synthesize,
                                        &tollmere::audio::SpeechLanguages};

} // namespace

extern "C" Q_DECL_EXPORT const tollmere::cli::SoundModule *tollmere_sound_module()
{
    return &Module;
}
