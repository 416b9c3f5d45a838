#pragma once

// The jobs of the program, over the container format of chk_format.h. Each
// job takes its inputs once, when it starts, reports its progress through
// UiServices, runs to its end (or to the first refusal or failure) and
// returns how it ended; the caller shows that to the user (ShowOutcome in
// the window).

#include "chk_format.h"
#include "file_names.h"
#include "job_io.h"
#include "matching_loudness.h"
#include "outcome.h"
#include "prepared_work.h"
#include "sound_block.h"
#include "ui_services.h"
#include "voice_samples.h"
#include "wrapped_sound.h"

#include <QString>

#include <array>
#include <map>

namespace tollmere {

// Module counts of the data files the program knows.
inline constexpr std::array<qint32, 5> KnownModuleCounts = {102, 120, 123, 136, 140};

struct GenerateInputs {
    QString sourcePath;
    DeviceType device = DeviceType::Go;
    std::array<QString, SoundSlotCount> soundPaths; // empty: keep the device's sound
    std::array<QString, SoundSlotCount> soundNames; // for the "Including" texts
    // Converted sounds keep their level (--keep-level); otherwise they are set
    // to the median loudness of the device's own sounds in the source.
    bool keepLevel = false;
    // Levelled like the other sounds even when ready (patch --level, the
    // slot menu's "Level like the other sounds"): the chosen sound, or the
    // device's own sound where none is chosen.
    std::array<bool, SoundSlotCount> level{};
    // What the window has done ahead (conversions, the data file's loudness):
    // taken where it was done on the very bytes the job reads, and otherwise
    // done again by the job. Null: the job does all of it.
    std::shared_ptr<const PreparedSounds> prepared;
};

// Writes the patched copy of the data file at NewFilePath(sourcePath).
// Done, refused (a damaged source, a sound too big), failed, or cancelled
// (the unknown count's question answered Cancel, or Quit).
Outcome GenerateNewFile(const GenerateInputs &inputs, UiServices &ui);

// Writes the last 59 modules of the container at sourcePath as the files
// named by VoiceSampleNames, in folder (made if missing) or, when it is
// empty, in the container's folder. Files of those names that hold
// something else are replaced only with the user's consent, or the user
// chooses another folder for them. Done, refused (a damaged source, too few
// modules), failed (its message says how many files were replaced), or
// cancelled by Quit. An empty path is cancelled at once.
Outcome ExtractVoice(const QString &sourcePath, UiServices &ui, const QString &folder = {});

// The name of the voice Build Voice writes.
inline constexpr char VoiceFileName[] = "myvoice.chk";

// Joins the 59 files named by VoiceSampleNames in sampleFolder (a folder path
// ending in a separator) into VoiceFileName ("myvoice.chk") in that folder. Done, refused (a
// missing sample, too much data), failed, or cancelled by Quit. Samples that
// are converted are set to audio::DefaultTargetLufs, or keep their level. A
// file of that name that is not a voice (someone's notes) is replaced only
// with the user's consent (Consent::Overwrite), unless the caller asked for
// it already (replaceConsented); a voice, the build's own earlier output, is
// replaced as it is.
Outcome BuildVoice(const QString &sampleFolder, UiServices &ui, bool keepLevel = false,
                   bool replaceConsented = false);

// A new voice from an existing one: its last 59 modules, in the order of
// VoiceSampleNames, with some of them replaced by other sound files.
struct VoiceEdit {
    QString sourcePath;
    std::map<int, QString> replacements; // sample index (0 to 58) -> sound file
    QString outputPath; // empty: "myvoice.chk" beside the source
    // Converted replacements keep their level; otherwise they are set to the
    // median loudness of the voice's own samples.
    bool keepLevel = false;
};

// Writes the edited voice: exactly the modules that BuildVoice would write
// from the same 59 samples. The replacements are taken in as a build's
// samples are (converted or taken as they are only with consent); the
// output is never the source itself, and replaces a file that is not a
// voice only with consent. Done, refused, failed or cancelled.
Outcome EditVoice(const VoiceEdit &edit, UiServices &ui);

// The sound that a slot holds in an opened data file (opened with
// SlotRowsRequest()): the bytes inside its wrapped module, or a sentence that
// says why there are none (the file has no module for the slot, or the
// module holds no wrapped sound). A failure to read the file is the outcome.
struct SlotSound {
    Outcome outcome = Outcome::done();
    bool present = false;
    QString absence;
    QByteArray bytes;
};
SlotSound ReadSlotSound(ChkContainer &source, int slot, DeviceType device);
// The same from the data file at sourcePath, opened without status texts; a
// damaged file is refused (its message shown through ui, as the jobs show it).
SlotSound ReadSlotSound(const QString &sourcePath, int slot, DeviceType device, UiServices &ui);
// The rows of a data file's table that hold its slots' modules.
ContainerRequest SlotRowsRequest();
// The median loudness of the sounds the slots hold in an opened data file on
// that device (audio::DefaultTargetLufs when none can be measured): the
// level a sound converted for a slot is set to. Where prepared has it
// measured ahead from the same sounds (by the data file's path and
// DeviceTerms), that figure; a stop ends the wait for it, or the measure,
// early (the figure is then of no use).
double SlotSoundsTargetLufs(ChkContainer &source, DeviceType device,
                            const PreparedWork<double> *prepared = nullptr,
                            std::stop_token stop = {});
// The sounds the slots hold in an opened data file on that device: those
// present, in slot order.
std::vector<QByteArray> SlotSounds(ChkContainer &source, DeviceType device);
// The terms a data file's loudness is prepared on: its device.
QByteArray DeviceTerms(DeviceType device);

// Writes the device's POI sounds of the data file at sourcePath into folder
// (made if missing) as "<slot name>.ogg", each exactly the sound inside its
// wrapped module. A slot that the file has no module for, or whose module
// holds no wrapped sound, is skipped with a note on the status line. Files of
// other contents are replaced only with the user's consent.
Outcome ExportDeviceSounds(const QString &sourcePath, DeviceType device, const QString &folder,
                           UiServices &ui);

} // namespace tollmere
