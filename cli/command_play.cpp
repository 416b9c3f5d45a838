// play: a sound, the sound a slot holds, or a voice's sentences, heard.

#include "commands.h"
#include "console_ui.h"
#include "outcome_print.h"
#include "sound_module.h"

#include "jobs.h"
#include "voice_route.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tollmere::cli {

// Plays a sound file, the sound a slot holds in a data file, or a voice (a
// folder or a voice file) as a short route, and returns once it has been
// heard to its end, or on Ctrl+C.
int RunPlay(const CommandLine &commandLine)
{
    audio::DecodeResult decoded;
    if (commandLine.sentences) {
        // The voice as the studio's Play voice plays it.
        if (QFileInfo(commandLine.path).isDir()) {
            decoded.pcm = JoinRouteFromFolder(commandLine.path, DemoRoute());
        } else {
            JoinedRoute joined = JoinRouteFromVoice(commandLine.path, DemoRoute());
            if (!joined.outcome.ok())
                return Finish(joined.outcome);
            decoded.pcm = std::move(joined.pcm);
        }
        if (decoded.pcm.samples.empty())
            return Finish(
                ErrorLine(QCoreApplication::translate(
                              "CliPlay", "%1 has none of the samples the sentences are made of")
                              .arg(commandLine.path)));
    } else if (commandLine.slot >= 0) {
        QuietServices statuses(nullptr, InterruptToken());
        const SlotSound sound
            = ReadSlotSound(commandLine.path, commandLine.slot, commandLine.device, statuses);
        if (!sound.outcome.ok())
            return Finish(sound.outcome);
        if (!sound.present)
            return Finish(ErrorLine(sound.absence));
        decoded = audio::DecodeSound(sound.bytes);
    } else {
        decoded = audio::DecodeSound(commandLine.path);
    }
    QString error = decoded.error;
    if (decoded.ok()) {
        Outcome unusable = Outcome::done();
        const SoundModule *devices = SoundDevices(&unusable);
        if (!devices)
            return Finish(unusable);
        if (devices->play(decoded.pcm, InterruptToken(), &error))
            return ExitDone;
    }
    return Finish(ErrorLine(QCoreApplication::translate("CliPlay", "%1 cannot be played: %2")
                                .arg(commandLine.path, error)));
}

} // namespace tollmere::cli
