#include "numbers.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace tollmere::audio {

namespace {

// The user's locale without group separators, which a length or a level
// never needs and a parser would not read back.
QLocale userLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

QString DecimalText(double value, int decimals)
{
    return userLocale().toString(value, 'f', decimals);
}

QString ShortestDecimalText(double value)
{
    return userLocale().toString(value, 'g', QLocale::FloatingPointShortest);
}

QString SizeText(qint64 bytes)
{
    if (bytes < 1000)
        return QCoreApplication::translate("Numbers", "%1 bytes").arg(bytes);
    if (bytes < 999500) // what would round to 1000 KB is 1.0 MB
        return QCoreApplication::translate("Numbers", "%1 KB")
            .arg(userLocale().toString(std::llround(double(bytes) / 1000)));
    return QCoreApplication::translate("Numbers", "%1 MB")
        .arg(DecimalText(double(bytes) / (1000 * 1000), 1));
}

std::optional<double> ReadDecimal(const QString &text)
{
    const QString trimmed = text.trimmed();
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    for (const QLocale &locale : {c, userLocale()}) {
        bool ok = false;
        const double value = locale.toDouble(trimmed, &ok);
        if (ok && std::isfinite(value))
            return value;
    }
    return std::nullopt;
}

} // namespace tollmere::audio
