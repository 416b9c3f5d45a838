#pragma once

// What the jobs take in as sounds: every chosen sound or voice sample is
// probed before anything is written. A ready sound goes in byte for byte as
// the file is; nothing else goes in without the user's consent: sounds that
// need converting are listed in one question and converted (on all cores)
// into memory, files that are not sounds are named with their reasons and
// taken as they are only when the user says so.

#include "audio.h"
#include "outcome.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tollmere {

class UiServices;

// One sound a job is to take: what the user knows it as (a slot's name, a
// sample's file name) and the file chosen for it.
struct SoundChoice {
    QString label;
    QString path;
};

// A sound as it goes into the output: the file as it is, or the bytes of its
// conversion.
struct SoundIntake {
    QString label;
    QString path;
    bool converted = false;
    QByteArray bytes; // the converted sound; empty when the file goes in as it is
    qint64 length = 0; // the bytes that go in
};

struct IntakeResult {
    Outcome outcome = Outcome::done();
    std::vector<SoundIntake> sounds; // in the order of the choices, when done
};

// Probes the chosen files (statusPrefix + path on the status line for each,
// when statusPrefix is not empty), asks the consents that they need and
// converts what needs it. sizeLimit: audio::SlotSizeLimit for a POI slot,
// audio::NoSizeLimit for a voice sample.
IntakeResult TakeInSounds(const std::vector<SoundChoice> &choices, qint64 sizeLimit,
                          const QString &statusPrefix, UiServices &ui);

// The refusal of a sound that no slot can hold as it is: "File to large".
Outcome SoundTooLarge(const QString &path);

// A sound's probe in a line: "WAV, 16-bit PCM, 2 channels, 44100 Hz, 5.0 s,
// 882044 bytes: needs conversion (it is a WAV file; ...)".
QString DescribeProbe(const audio::SoundProbe &probe);

} // namespace tollmere
