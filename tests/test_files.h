#pragma once

// Fixtures built from bytes: containers, wrapped sounds and files on disk.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Lets test failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Names the rows of a table of cases after their name field.
struct RowName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case> &row) const
    {
        return row.param.name;
    }
};

// A container laid out from its modules, written here apart from the program's own code.
QByteArray MakeContainer(const std::vector<QByteArray> &modules);
// Count, offsets and data given separately, for damaged headers.
QByteArray MakeRawContainer(quint32 count, const std::vector<quint32> &offsets, const QByteArray &data);
QByteArray BigEndian(quint32 value);
// A POI sound module for the given sound bytes, written here apart from the program's own code.
QByteArray MakeWrappedSound(const QByteArray &sound);
// Bytes that differ from one seed to the next.
QByteArray Pattern(qsizetype size, int seed);

void WriteFile(const QString &path, const QByteArray &bytes);
QByteArray ReadFile(const QString &path);
// The names in a folder, hidden ones included, sorted.
QStringList FolderEntries(const QString &folder);
