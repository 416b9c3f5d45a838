#pragma once

// An output file that replaces the file of its name only when it is complete.
// Until commit() succeeds the data goes to a temporary file beside it; a
// failure, a cancel or destroying the object leaves an earlier file as it was.

#include "outcome.h"

#include <QSaveFile>

namespace tollmere {

class AtomicOutput {
public:
    explicit AtomicOutput(const QString &path);

    Outcome open();
    // Every write is checked: the file is opened unbuffered, so a failure shows
    // here and never hides in a last flush inside commit().
    Outcome write(const QByteArray &bytes);
    // Starts writing the data to disk without waiting for it, so that a job
    // with many outputs can finish them all before it waits in commit().
    void startWriteback();
    // Syncs the data to disk, then moves the file into place.
    Outcome commit();

    QIODevice &device() { return m_file; }
    QString path() const { return m_file.fileName(); }

private:
    QSaveFile m_file;
};

} // namespace tollmere
