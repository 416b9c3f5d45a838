#pragma once

// What "info" shows of a container: a row per module with what it looks like.

#include "chk_container.h"

#include <QByteArray>
#include <QStringList>

namespace tollmere::cli {

// The most of a module's first bytes that DescribeModule looks at.
inline constexpr qint64 ModuleHeadSize = 16;

// What a module of the given length looks like from its first bytes: a wrapped
// POI sound (its 16-byte header agrees with the module's length), bare OGG
// data, other data, or nothing at all.
QString DescribeModule(const QByteArray &head, qint64 length);

// The module table of an opened container, a line per module under a line of
// column titles. Fails when a module cannot be read.
Outcome ModuleTableLines(SourceContainer &source, QStringList &lines);

} // namespace tollmere::cli
