/*
 * Turns a route, a list of sentences of sample numbers, into one mono sound. JoinRoute does the
 * joining, asking a callback for each sample's decoded sound and adding gaps of silence.
 * JoinRouteFromFolder gives it a callback that decodes a folder's sample files. JoinRouteFromVoice
 * gives it one that reads each sample's module from an opened voice container, after checking that
 * the container is a voice.
 */
#include "voice_route.h"

#include "job_io.h"
#include "module_contents.h"
#include "ui_services.h"
#include "voice_layout.h"
#include "voice_takes.h"

#include <cmath>
#include <cstring>

#include <QCoreApplication>

namespace tollmere {

namespace {

// Returns -1 for a name not in VoiceSampleNames; each name DemoRoute uses is in the table.
int sampleNamed(const char *name)
{
    for (int sample = 0; sample < VoiceSampleCount; ++sample)
        if (std::strcmp(VoiceSampleNames[static_cast<size_t>(sample)], name) == 0)
            return sample;
    return -1;
}

} // namespace

VoiceRoute DemoRoute()
{
    const std::vector<std::vector<const char *>> sentences = {
        {"Depart.ogg"},
        {"After.ogg", "200.ogg", "Meters.ogg", "TurnLeft.ogg"},
        {"Then.ogg", "KeepRight.ogg"},
        {"After.ogg", "800.ogg", "Meters.ogg", "AhExitRight.ogg"},
        {"RbExit2.ogg"},
        {"After.ogg", "100.ogg", "Meters.ogg", "TurnRight.ogg"},
        {"Arrive.ogg"},
    };
    VoiceRoute route;
    for (const auto &sentence : sentences) {
        std::vector<int> samples;
        for (const char *name : sentence)
            samples.push_back(sampleNamed(name));
        route.push_back(samples);
    }
    return route;
}

audio::Pcm JoinRoute(const VoiceRoute &route,
                     const std::function<audio::DecodeResult(int sample)> &sound)
{
    audio::Pcm joined;
    joined.channels = 1;
    // The silence length is seconds times the rate, rounded: at 22050 Hz, a word gap of 0.04 s is
    // 882 zeros and a sentence gap of 0.5 s is 11025. It is only called once the rate has been
    // set.
    const auto silence = [&joined](double seconds) {
        joined.samples.insert(joined.samples.end(),
                              static_cast<size_t>(std::lround(seconds * joined.sampleRate)), 0.0f);
    };
    for (const std::vector<int> &sentence : route) {
        bool spoken = false;
        for (const int sample : sentence) {
            const audio::DecodeResult decoded = sound(sample);
            // A sample that fails to decode, or reports no channels or no rate, is dropped without
            // a gap.
            if (!decoded.ok() || decoded.pcm.channels <= 0 || decoded.pcm.sampleRate <= 0)
                continue;
            // The first sample that decodes fixes the output rate, and every later sample is
            // resampled to it.
            if (joined.sampleRate == 0)
                joined.sampleRate = decoded.pcm.sampleRate;
            // A word gap goes only between two sounds of the same sentence, never before the first
            // one.
            if (spoken)
                silence(RouteWordGap);
            const audio::Pcm mono
                = audio::ToRate(audio::ToChannels(decoded.pcm, 1), joined.sampleRate);
            joined.samples.insert(joined.samples.end(), mono.samples.begin(), mono.samples.end());
            spoken = true;
        }
        // The pause follows every spoken sentence, including the last, so a non-empty result ends
        // with half a second of silence.
        if (spoken)
            silence(RouteSentenceGap);
    }
    return joined;
}

audio::Pcm JoinRouteFromFolder(const QString &folder, const VoiceRoute &route)
{
    return JoinRoute(
        route, [&folder](int sample) { return audio::DecodeSound(SamplePath(folder, sample)); });
}

JoinedRoute JoinRouteFromVoice(const QString &path, const VoiceRoute &route)
{
    JoinedRoute joined;
    QuietServices quiet;
    ChkContainer container;
    ContainerRequest request;
    // Asks the container to keep only the table rows from the first sample's row on, as
    // ReadVoiceSampleKinds and IsVoice require.
    request.firstRow = [](qint32 count) { return VoiceLayout(count).firstRowNeeded(); };
    joined.outcome = OpenContainer(path, quiet, container, request);
    if (!joined.outcome.ok())
        return joined;
    if (!IsVoice(container)) {
        joined.outcome = Outcome::refused(
            QCoreApplication::translate(
                "Voice", "%1 is not a voice: its last 59 modules are not all Ogg sounds.")
                .arg(path));
        return joined;
    }
    const VoiceLayout layout(container.moduleCount);
    joined.pcm = JoinRoute(route, [&](int sample) {
        // The row is the sample's module number: in a file of 100 modules, TurnLeft (sample 56) is
        // module 100 - 59 + 1 + 56 = 98.
        const ModuleEntry &module = container.table.row(layout.module(sample));
        const ModuleReading reading
            = ReadModuleContents(container.file, module.sourceOffset, module.length);
        // Read errors become a failed DecodeResult carrying the message, so JoinRoute leaves that
        // sample out instead of stopping.
        if (!reading.outcome.ok())
            return audio::DecodeResult{{}, reading.outcome.text()};
        const SoundReading bytes = ReadModuleSound(container.file, reading.contents);
        if (!bytes.outcome.ok())
            return audio::DecodeResult{{}, bytes.outcome.text()};
        return audio::DecodeSound(bytes.bytes);
    });
    return joined;
}

} // namespace tollmere
