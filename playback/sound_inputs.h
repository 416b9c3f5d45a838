#pragma once

// The sound inputs to record from, and which of them the sound server calls
// its default. Qt 6.4 marks none as the default and puts its first input
// first; the default is therefore asked of the PulseAudio server itself
// (PipeWire's answers too), and Qt's choice is kept only where no such
// server answers.

#include <QAudioDevice>
#include <QByteArray>
#include <QList>
#include <QString>

namespace tollmere {

// The inputs Qt lists, the server's default first.
QList<QAudioDevice> SoundInputs();

// The input recorded from when none is chosen: the server's default, else
// Qt's. Null when there is no input.
QAudioDevice DefaultSoundInput();

// The input of that id (QAudioDevice::id()), or of that description when no
// id is; null when there is none. An empty name is the default input.
QAudioDevice FindSoundInput(const QString &name);

// The name of the PulseAudio server's default source, empty when no server
// answers within a second or it names none.
QByteArray ServerDefaultSourceName();

} // namespace tollmere
