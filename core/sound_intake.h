#pragma once

// What the jobs take in as sounds: every chosen sound or voice sample is
// probed before anything is written. A ready sound goes in byte for byte as
// the file is; nothing else goes in without the user's consent: sounds that
// need converting are listed in one question and converted (on all cores)
// into memory, files that are not sounds are named with their reasons and
// taken as they are only when the user says so.

#include "audio.h"
#include "outcome.h"
#include "prepared_work.h"
#include "shaping.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFile;
class QIODevice;

namespace tollmere {

class UiServices;

// One sound a job is to take: what the user knows it as (a slot's name, a
// sample's file name) and the file chosen for it.
struct SoundChoice {
    QString label;
    QString path;
    // The sound itself, where it is no file of its own (the device's own
    // sound, from the container being read): taken from these bytes, and
    // path only names where they come from.
    std::optional<QByteArray> bytes = std::nullopt;
};

// What the structural check found in a ready Ogg Vorbis file: the bytes
// copied from it must show the same.
struct CheckedVorbis {
    int channels = 0;
    int sampleRate = 0;
    qint64 frames = 0;
};

// A sound as it goes into the output: the file as it was checked, or the
// bytes of its conversion. A file that goes in as it is goes in only as it
// was checked: the bytes that were checked are held (for a slot); or, for a
// voice sample that is a ready Ogg Vorbis sound, its bytes are read again
// through the handle they were checked by and checked again page by page as
// they are copied, and must show what the first check found; or, for any
// other voice sample, the digest of the bytes checked is kept and taken
// again through that handle as they are copied.
struct SoundIntake {
    QString label;
    QString path;
    bool converted = false;
    QByteArray bytes; // what goes in, when held: the converted sound or the file checked
    QByteArray digest; // or the digest (BLAKE2b) of the file's bytes that were checked
    std::optional<CheckedVorbis> vorbis; // or what the check of its pages found
    qint64 length = 0; // the bytes that go in
    // A sound to convert, as it was checked: the bytes read, or the file
    // opened and probed (converted through that handle, not its name).
    audio::SoundSource source;
    // The file as it was opened, once, for the probe: a file that goes in as
    // it is is copied through this handle, never by reopening its name.
    std::shared_ptr<QFile> file;
    // For a converted sound read from a file: the digest of the file's bytes
    // it was converted from, which the question about its conversion was
    // about. At the write the file must still hold them.
    QByteArray convertedFrom;
};

// Writes the sound as it was checked at the output's current position: the
// bytes held, or the file's bytes when they are still those that were
// checked. A file changed since is refused, and nothing of it counts.
Outcome WriteTakenSound(const SoundIntake &sound, QIODevice &output, UiServices &ui);
// Refuses a converted sound whose file (read through the handle it was
// converted from) no longer holds the bytes it was converted from: changed
// while the question about its conversion was open, say. Any other sound is
// done.
Outcome CheckConvertedUnchanged(const SoundIntake &sound, UiServices &ui);

// How the sounds that are converted are shaped.
struct IntakeOptions {
    // The loudness they are set to (LUFS): asked once, and only when a sound
    // is converted (it may measure the sounds the output will hold beside
    // them). Empty: audio::DefaultTargetLufs.
    std::function<double()> targetLufs;
    bool keepLevel = false; // converted without levelling (--keep-level)
    // By choice: converted (levelled like the others) even when ready.
    std::vector<bool> level;
    // What an empty file does where it goes ("silences this warning"): such
    // a file goes in only with the user's consent (Consent::Empty). Empty:
    // taken like any ready sound.
    QString emptyMeans;
    // How files that are not sounds, or empty, can be mended instead of being
    // put in as they are: said in the question before it asks.
    QString mending;
    // Conversions begun ahead of the job (by the window, as the sounds were
    // chosen): one of the same bytes on the same terms, under the choice's
    // name in preparedNames, is taken instead of converting again, and
    // waited for while it is still being made. Empty names look up nothing.
    const PreparedWork<audio::Conversion> *prepared = nullptr;
    std::vector<QString> preparedNames;
};

struct IntakeResult {
    Outcome outcome = Outcome::done();
    std::vector<SoundIntake> sounds; // in the order of the choices, when done
};

// Probes the chosen files (statusPrefix + path on the status line for each,
// when statusPrefix is not empty), asks about files that are not sounds,
// converts what needs it into memory ("Converting 3 of 15 - 20%"; a stop
// ends it within a block), asks before cutting a sound that fits at no
// setting, and then asks for consent to the conversions, saying what each
// sound becomes, and to the empty files (see IntakeOptions::emptyMeans).
// Any Cancel writes nothing. sizeLimit: audio::SlotSizeLimit
// for a POI slot, audio::NoSizeLimit for a voice sample.
IntakeResult TakeInSounds(const std::vector<SoundChoice> &choices, qint64 sizeLimit,
                          const QString &statusPrefix, UiServices &ui,
                          const IntakeOptions &options = {});

// The refusal of a sound that no slot can hold as it is: "File to large".
Outcome SoundTooLarge(const QString &path);

// A sound's probe in a line: "WAV, 16-bit PCM, 2 channels, 44100 Hz, 5.0 s,
// 882044 bytes: needs conversion (it is a WAV file; ...)".
QString DescribeProbe(const audio::SoundProbe &probe);

// A sound's loudness in words: "-23.0 LUFS, true peak -1.5 dBTP"; for a
// sound without any (silence, too short, not a sound) what can be said.
QString DescribeLoudness(const audio::Loudness &loudness);

} // namespace tollmere
