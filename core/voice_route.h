#pragma once

// A short drive told by a voice: the sentences that the studio's Play voice
// and tollmere-cli play --sentences play, and the samples of a voice folder
// or of a voice file joined into one sound.

#include "audio.h"
#include "outcome.h"

#include <QString>

#include <functional>
#include <vector>

namespace tollmere {

// Between the samples of a sentence, and between sentences, in seconds.
inline constexpr double RouteWordGap = 0.04;
inline constexpr double RouteSentenceGap = 0.5;

// Samples (0 to 58), sentence by sentence.
using VoiceRoute = std::vector<std::vector<int>>;
// Setting off, a turn after 200 metres, "then" keep right, a motorway exit,
// a roundabout, a turn after 100 metres, and the arrival.
VoiceRoute DemoRoute();

// The samples of the route that sound gives, one after another, mono at the
// rate of the first, with the gaps; a sample that does not decode is left
// out, and a sentence with none of its samples takes no pause. Empty when
// there is none.
audio::Pcm JoinRoute(const VoiceRoute &route,
                     const std::function<audio::DecodeResult(int sample)> &sound);
// From the sample files of a voice folder.
audio::Pcm JoinRouteFromFolder(const QString &folder, const VoiceRoute &route);
// From a voice file (.chk): its last 59 modules. Fails when the file is not
// a container or cannot be read, and is refused when it is not a voice.
struct JoinedRoute {
    audio::Pcm pcm;
    Outcome outcome = Outcome::done();
};
JoinedRoute JoinRouteFromVoice(const QString &path, const VoiceRoute &route);

} // namespace tollmere
