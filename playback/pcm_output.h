#pragma once

// Decoded samples made ready for an audio output: mixed or spread to its
// channels, resampled to its rate, and written in its sample format.

#include "audio.h"

#include <QAudioFormat>
#include <QByteArray>

namespace tollmere {

// The format in which the sound goes to the output as it is: 16-bit samples
// at the sound's own rate and channels.
QAudioFormat NativeFormat(const audio::Pcm &pcm);

// The samples as the output takes them: on its channels (audio::ToChannels)
// and at its rate (audio::ToRate). Empty when the format is not one of Qt's
// sample formats.
QByteArray ToOutputBytes(const audio::Pcm &pcm, const QAudioFormat &format);

} // namespace tollmere
