/*
 * Disk helpers for tests: write bytes under gtest assertions, read a file back, and list a
 * folder's names.
 */
#include "test_files.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed ASSERT returns from this helper only, so the calling test keeps running.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList FolderEntries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
