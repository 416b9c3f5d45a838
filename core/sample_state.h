#pragma once

// What a voice folder holds for each of its samples, said in one place for
// every part of the program that asks: the voice studio when it opens a
// folder, tollmere-cli info on a folder, speak when it chooses what to
// speak. An empty file is no sample: like a missing one, it is still to make.

#include "audio.h"
#include "voice_phrases.h"

#include <QString>

#include <array>
#include <stop_token>

namespace tollmere {

// The path of sample (0 to 58) in the folder: folder/<name>.ogg.
QString SamplePath(const QString &folder, int sample);

// What stands under a sample's name, looked at without opening it.
enum class SampleFile {
    Missing, // nothing, or a link to nothing
    Empty, // an empty regular file: no sample
    Present, // a regular file with bytes (a sound, or not)
    NotOrdinary, // a fifo, a socket, a device or a folder
};
SampleFile SampleFileAt(const QString &path);

// A sample's state in its folder, as it is on disk (the voice studio
// keeps beside it how each file came to be in the session).
enum class SampleCondition {
    Missing, // nothing, or a link to nothing: still to make
    Empty, // an empty file: still to make
    NotOrdinary, // a fifo, a socket, a device or a folder: never read or replaced
    NotASound, // a file with bytes that is no sound (found only by probing): still to make
    PhraseChanged, // a file made from other words than its phrase says now
    Present, // a file made from its phrase, or from words not known
};

// Whether the folder holds a file with bytes for the sample (a sound or not).
bool HasSampleFile(SampleCondition state);

struct SampleConditions {
    std::array<SampleCondition, VoiceSampleCount> conditions{};
    // With probing, what each file is, its reason where it is no sound;
    // nothing for a sample with no file or an empty one.
    std::array<audio::SoundProbe, VoiceSampleCount> probes{};
    bool stopped = false; // a stop came while the files were probed
};

// The state of every sample of the folder. Each file is looked at without
// opening it (SampleFileAt). A file with bytes was made from other words
// when takes.tsv keeps words for it that differ from its phrase in phrases,
// or keeps none (PhraseChanged; see ReadTakePhrases); phrases null, or a
// takes.tsv that cannot be read: none has changed. With probe, every file
// that is there is probed as well (a fifo only by its type): one that is no
// sound is NotASound, whatever its words; a stop ends the probing.
SampleConditions ReadSampleConditions(const QString &folder, const VoicePhrases *phrases,
                                      bool probe, std::stop_token stop = {});

// What a sample that is no sound is said to be, by everyone who shows it
// (the studio, info): "not a sound: " and the reason; a fifo, a socket, a
// device or a folder is "not a sound: not an ordinary file".
QString NotASoundText(const QString &reason);
QString NotOrdinaryText();

// Which samples the folder holds a file with bytes for.
std::array<bool, VoiceSampleCount> SamplesPresent(const QString &folder);

} // namespace tollmere
