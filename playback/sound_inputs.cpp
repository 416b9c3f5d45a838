/*
 * Finds the sound inputs to record from and which one is the default. ServerDefaultSourceName asks
 * a PulseAudio server for its default source name, running a private main loop until the answer
 * comes or one shared deadline passes. DefaultSoundInput matches that name against the ids of Qt's
 * inputs and falls back to Qt's default. SoundInputs moves that input to the front, and
 * FindSoundInput resolves a stored name to a device.
 */
#include "sound_inputs.h"

#include <QMediaDevices>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

#include <chrono>
#include <memory>

namespace tollmere {

namespace {

// A server that does not answer within this long is taken as none.
constexpr std::chrono::milliseconds ServerAnswerLimit{1000};

struct MainLoopDeleter {
    void operator()(pa_mainloop *loop) const { pa_mainloop_free(loop); }
};
struct ContextDeleter {
    void operator()(pa_context *context) const
    {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
};

struct ServerAnswer {
    bool done = false;
    QByteArray defaultSource;
};

// A null reply still marks the request done, so the wait ends with an empty name rather than
// running to the deadline.
extern "C" void onServerInfo(pa_context *, const pa_server_info *info, void *userdata)
{
    auto *answer = static_cast<ServerAnswer *>(userdata);
    if (info && info->default_source_name)
        answer->defaultSource = QByteArray(info->default_source_name);
    answer->done = true;
}

} // namespace

QByteArray ServerDefaultSourceName()
{
    const std::unique_ptr<pa_mainloop, MainLoopDeleter> loop(pa_mainloop_new());
    if (!loop)
        return {};
    // Declared after the loop so that it is destroyed first, while the loop whose API it uses
    // still exists.
    const std::unique_ptr<pa_context, ContextDeleter> context(
        pa_context_new(pa_mainloop_get_api(loop.get()), "Tollmere"));
    // With PA_CONTEXT_NOAUTOSPAWN, no server is started when none is running; the connect call
    // fails instead and the name is empty.
    if (!context || pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return {};
    using Clock = std::chrono::steady_clock;
    // One deadline covers both connecting and the query, so the whole call takes about a second at
    // most.
    const Clock::time_point deadline = Clock::now() + ServerAnswerLimit;
    // One turn of the loop, never past the deadline. False once it has passed
    // or the loop fails.
    const auto turn = [&] {
        const auto left
            = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        // The poll waits no longer than the time left, in microseconds: with 250 ms left it gets
        // 250000.
        if (left.count() <= 0 || pa_mainloop_prepare(loop.get(), static_cast<int>(left.count())) < 0
            || pa_mainloop_poll(loop.get()) < 0 || pa_mainloop_dispatch(loop.get()) < 0)
            return false;
        return true;
    };
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context.get());
        if (state == PA_CONTEXT_READY)
            break;
        // A context that has failed or ended will never become ready, so the loop stops instead of
        // waiting for the deadline.
        if (!PA_CONTEXT_IS_GOOD(state) || !turn())
            return {};
    }
    ServerAnswer answer;
    pa_operation *asked = pa_context_get_server_info(context.get(), onServerInfo, &answer);
    if (!asked)
        return {};
    while (!answer.done && turn()) { }
    // Cancelled on timeout so the callback cannot later write into answer, which goes out of scope
    // on return.
    if (!answer.done)
        pa_operation_cancel(asked);
    pa_operation_unref(asked);
    return answer.defaultSource;
}

QList<QAudioDevice> SoundInputs()
{
    QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    const QAudioDevice first = DefaultSoundInput();
    for (qsizetype k = 0; k < inputs.size(); ++k) {
        // Only the default moves; the other inputs keep Qt's order. When the default is not
        // listed, the list is left as Qt gives it.
        if (inputs[k].id() == first.id()) {
            inputs.move(k, 0);
            break;
        }
    }
    return inputs;
}

QAudioDevice DefaultSoundInput()
{
    const QByteArray serverDefault = ServerDefaultSourceName();
    if (!serverDefault.isEmpty()) {
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        for (const QAudioDevice &input : inputs)
            if (input.id() == serverDefault)
                return input;
    }
    return QMediaDevices::defaultAudioInput();
}

QAudioDevice FindSoundInput(const QString &name)
{
    if (name.isEmpty())
        return DefaultSoundInput();
    const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
    for (const QAudioDevice &input : inputs)
        if (QString::fromUtf8(input.id()) == name)
            return input;
    // Descriptions are tried only after every id has failed to match, so an id always wins; among
    // inputs with the same description, the first one listed is chosen.
    for (const QAudioDevice &input : inputs)
        if (input.description() == name)
            return input;
    return {};
}

} // namespace tollmere
