#pragma once

// Fixtures on disk, and the builders of containers and wrapped sounds.

#include "chk_builder.h"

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
    template <class Case> std::string operator()(const testing::TestParamInfo<Case> &row) const
    {
        return row.param.name;
    }
};

using testkit::BigEndian;
using testkit::MakeContainer;
using testkit::MakeRawContainer;
using testkit::MakeWrappedSound;
using testkit::Pattern;

void WriteFile(const QString &path, const QByteArray &bytes);
QByteArray ReadFile(const QString &path);
// The names in a folder, hidden ones included, sorted.
QStringList FolderEntries(const QString &folder);
