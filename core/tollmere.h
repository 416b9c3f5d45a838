#pragma once

// The jobs of the program, over the container format of chk_container.h.
// Each job takes its inputs once, when it starts, reports through UiServices
// and runs to its end (or to the first failure) before it returns.

#include "chk_container.h"
#include "ui_services.h"
#include "voice_samples.h"
#include "wrapped_sound.h"

#include <QString>

#include <array>

namespace tollmere {

inline constexpr int SoundSlotCount = 15;

// The names of the device's POI warning sounds, slot 0 to 14.
extern const std::array<const char *, SoundSlotCount> SoundSlotNames;

// Module counts of the data files the program knows.
inline constexpr std::array<qint32, 5> KnownModuleCounts = {102, 120, 123, 136, 140};

enum class DeviceType { Go, Mobile };

// The patcher works on modules N - SoundBase to N, the sound block.
qint32 SoundBase(qint32 moduleCount);

// The slot whose sound goes into module j of the sound block (j = 0 for its
// first module), or -1 when none does.
int SlotForModule(qint32 j, DeviceType device);

// The folder part of a path, up to and including its last separator; empty
// for a bare file name, which names a file in the current folder.
QString FolderOf(const QString &path);

// The path of the patched copy: "new_" in front of the source's file name.
QString NewFilePath(const QString &sourcePath);

struct GenerateInputs {
    QString sourcePath;
    DeviceType device = DeviceType::Go;
    std::array<QString, SoundSlotCount> soundPaths; // empty: keep the device's sound
    std::array<QString, SoundSlotCount> soundNames; // for the "Including" texts
};

// Each job returns true when it wrote all its outputs, false when it was
// refused, failed or cancelled (the user has been told why, where it matters).

// Writes the patched copy of the data file at NewFilePath(sourcePath).
bool GenerateNewFile(const GenerateInputs &inputs, UiServices &ui);

// Writes the last 59 modules of the container at sourcePath as the files
// named by VoiceSampleNames, in the container's folder. An empty path does
// nothing and returns false.
bool ExtractVoice(const QString &sourcePath, UiServices &ui);

// Joins the 59 files named by VoiceSampleNames in sampleFolder (a folder path
// ending in a separator) into "myvoice.chk" in that folder.
bool BuildVoice(const QString &sampleFolder, UiServices &ui);

// Whether an ordinary file exists at path (a folder does not count).
bool FileExists(const QString &path);

} // namespace tollmere
