/*
 * Shared helpers for the benchmark programs: one standard-output stream that all printing goes
 * through, number formatting, the load average from /proc, a median, and a Markdown table printer
 * that writes through the same stream and flushes it when done.
 */
#include "report.h"

#include <QFile>

#include <algorithm>

namespace tollmere::bench {

QTextStream &out()
{
    // A function-local static, made on first use, so every caller shares one stream and its buffer
    // and text comes out in the order it was written.
    static QTextStream stream(stdout);
    return stream;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    // /proc/loadavg starts with the three averages, then other fields; only the first three
    // space-separated fields are kept, e.g. "0.52 0.48 0.40 1/300 1234" gives "0.52 0.48 0.40".
    return QString::fromLatin1(file.readAll().split(' ').mid(0, 3).join(' '));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // The vector is taken by value, so sorting leaves the caller's copy alone. An odd count gives
    // the middle value ({3,1,2} gives 2); an even count gives the mean of the two middle ones
    // ({4,1,3,2} gives 2.5).
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintTable(const QList<QStringList> &rows)
{
    if (rows.isEmpty())
        return;
    // The heading row fixes the number of columns. Later cells past that count are ignored, and
    // short rows print empty cells through value().
    std::vector<qsizetype> widths(static_cast<size_t>(rows.first().size()), 0);
    for (const QStringList &row : rows)
        for (qsizetype c = 0; c < row.size() && c < qsizetype(widths.size()); ++c)
            widths[size_t(c)] = std::max(widths[size_t(c)], row[c].size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QString line = QStringLiteral("|");
        for (qsizetype c = 0; c < qsizetype(widths.size()); ++c) {
            const QString cell = rows[r].value(c);
            const qsizetype width = widths[size_t(c)];
            line += QLatin1Char(' ')
                + (c < 2 ? cell.leftJustified(width) : cell.rightJustified(width))
                + QStringLiteral(" |");
        }
        out() << line << '\n';
        if (r == 0) {
            QString rule = QStringLiteral("|");
            for (qsizetype c = 0; c < qsizetype(widths.size()); ++c) {
                // One dash fewer than the width leaves room for the alignment colon, so the rule
                // is as wide as the cells: width 5 gives ":----" or "----:". The rule never has
                // fewer than one dash.
                const QString dashes(std::max<qsizetype>(widths[size_t(c)] - 1, 1),
                                     QLatin1Char('-'));
                rule += c < 2 ? QStringLiteral(" :") + dashes + QStringLiteral(" |")
                              : QStringLiteral(" ") + dashes + QStringLiteral(": |");
            }
            out() << rule << '\n';
        }
    }
    out().flush();
}

} // namespace tollmere::bench
