#pragma once

// What every benchmark program prints its table with.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace tollmere::bench {

// Standard output.
QTextStream &out();
// The value with that many decimals.
QString fixed(double value, int decimals);
// The machine's load averages over 1, 5 and 15 minutes, or "?".
QString loadAverage();
double median(std::vector<double> values);
// Prints a table whose columns line up in a terminal and which is Markdown:
// the first row is the heading; the first two columns are text (left-aligned),
// the others numbers (right-aligned).
void PrintTable(const QList<QStringList> &rows);

} // namespace tollmere::bench
