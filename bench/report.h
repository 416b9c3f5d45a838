#pragma once

// What every benchmark program prints its table with.

#include <QString>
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

} // namespace tollmere::bench
