#pragma once

// Numbers as the user reads and writes them: the decimal separator of the
// user's locale ("5,0 s" in German and French, "5.0 s" in English and under
// LC_ALL=C), and read back in either form.

#include <QString>

#include <optional>

namespace tollmere::audio {

// value with the given decimals, in the user's form, no group separator:
// "22,05", "-16.0".
QString DecimalText(double value, int decimals);

// value in as few digits as give it exactly, in the user's form: "22,05",
// "16", "44.1".
QString ShortestDecimalText(double value);

// A file's size as a user reads it: "303 bytes", "118 KB", "1.2 MB" (units
// of 1000, the decimal separator of the locale).
QString SizeText(qint64 bytes);

// A number as a person typed it: in the user's form or with a decimal
// point, whatever the locale ("0,5" and "0.5" under German; "0.5" under
// English, where "0,5" is no number). Surrounding spaces are ignored; group
// separators are not taken ("1.000" under German is 1, not 1000), nor
// infinities or NaN. nullopt for anything else.
std::optional<double> ReadDecimal(const QString &text);

} // namespace tollmere::audio
