#pragma once

// What "info" shows of a container: a row per module with what it looks like,
// and, in a voice, which sample it is.

#include "job_io.h"
#include "module_contents.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

namespace tollmere::cli {

// One module of an opened container as info shows it.
struct ModuleRow {
    qint64 module = 0; // from 1
    qint64 offset = 0;
    qint64 length = 0;
    ModuleContents contents;
    std::optional<int> sample; // in a voice, the sample it holds
};

// Reads the module table of an opened container again, in blocks (a large
// file's table is not kept in memory), with each module's first bytes, and
// hands each module to row() in order; *endOffset is the table's last
// offset. The container's table keeps the rows from
// VoiceLayout::firstRowNeeded() on. Fails when a module cannot be read.
Outcome ForEachModule(ChkContainer &container, const std::function<void(const ModuleRow &)> &row,
                      qint64 *endOffset = nullptr);

// Writes the module table of an opened container, a line per module under a
// line of column titles, through printLine as it reads it; in a voice, each
// sample's line ends with its name. The container's table keeps the rows from
// VoiceLayout::firstRowNeeded() on. Fails when a module cannot be read.
Outcome PrintModuleTable(ChkContainer &container,
                         const std::function<void(const QString &)> &printLine);

} // namespace tollmere::cli
