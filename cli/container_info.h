#pragma once

// What "info" shows of a container: a row per module with what it looks like,
// and, in a voice, which sample it is.

#include "job_io.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace tollmere::cli {

// Writes the module table of an opened container, a line per module under a
// line of column titles, through printLine as it reads it; in a voice, each
// sample's line ends with its name. The container's table keeps the rows from
// VoiceLayout::firstRowNeeded() on. Fails when a module cannot be read.
Outcome PrintModuleTable(ChkContainer &container,
                         const std::function<void(const QString &)> &printLine);

} // namespace tollmere::cli
