#pragma once

// The commands of tollmere-cli, a file each; main.cpp reads the command line
// and hands it to one of them. Each returns the program's exit status.

#include "command_line.h"
#include "outcome.h"

namespace tollmere::cli {

struct SoundModule;

// info FILE: the header summary, the size check and the module table; for
// a sound, what it is; for a voice folder, its samples.
int RunInfo(const CommandLine &commandLine);
// info --json: the same as one JSON object of English keys and numbers.
int RunInfoJson(const QString &path);
// play FILE: a sound, a slot's sound or a voice's sentences, on the speakers.
int RunPlay(const CommandLine &commandLine);
// record FOLDER NAME: one sample taken; record --list-inputs: the inputs.
int RunRecord(const CommandLine &commandLine);
// patch, extract, build, export, voice and speak: the jobs of the window,
// their result, then the path of every file they wrote.
int RunJob(const CommandLine &commandLine);

// The sound module of play, record and speak; null, with why it cannot be
// loaded in *why.
const SoundModule *SoundDevices(Outcome *why);

} // namespace tollmere::cli
