#pragma once

// Containers and POI sound modules laid out from bytes, written here apart
// from the program's own code, so that tests can check the program's output
// against them.

#include <QByteArray>

#include <vector>

namespace testkit {

QByteArray BigEndian(quint32 value);
// A container laid out from its modules, back to back behind its header.
QByteArray MakeContainer(const std::vector<QByteArray> &modules);
// Count, offsets and data given separately, for damaged headers.
QByteArray MakeRawContainer(quint32 count, const std::vector<quint32> &offsets,
                            const QByteArray &data);
// A POI sound module for the given sound bytes.
QByteArray MakeWrappedSound(const QByteArray &sound);
// Bytes that differ from one seed to the next.
QByteArray Pattern(qsizetype size, int seed);

} // namespace testkit
