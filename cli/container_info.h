#pragma once

// What "info" shows of a container: a row per module with what it looks like.

#include "job_io.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace tollmere::cli {

// What a module of the given length looks like from its first 16 bytes: a
// wrapped POI sound (its header agrees with the module's length), bare OGG
// data, other data, or nothing at all.
QString DescribeModule(const QByteArray &head, qint64 length);

// Writes the module table of an opened container, a line per module under a
// line of column titles, through printLine as it reads it. Fails when a module
// cannot be read.
Outcome PrintModuleTable(ChkContainer &container,
                         const std::function<void(const QString &)> &printLine);

} // namespace tollmere::cli
