#pragma once

// An output file that replaces the file of its name only when it is complete.
// Until commit() succeeds the data goes to a temporary file beside it; a
// failure, a cancel or destroying the object leaves an earlier file as it was.

#include "outcome.h"
#include "ui_services.h"

#include <QSaveFile>

namespace tollmere {

// Outputs are sent to disk in windows of this many bytes while they are
// written (see AtomicOutput::File).
inline constexpr qint64 WriteBehindWindow = 8 * 1024 * 1024;

class AtomicOutput {
public:
    explicit AtomicOutput(const QString &path, qint64 writeBehindWindow = WriteBehindWindow);

    Outcome open();
    // Every write is checked: the file is opened unbuffered, so a failure shows
    // here and never hides in a last flush inside commit().
    Outcome write(const QByteArray &bytes);
    // Starts writing the data to disk without waiting for it, so that a job
    // with many outputs can finish them all before it waits in commit().
    void startWriteback();
    // Syncs the data to disk, then moves the file into place.
    Outcome commit();

    // Reports the bytes written, after `before` bytes of earlier outputs,
    // as progress towards `total` (see UiServices::setProgress).
    void reportProgress(UiServices &ui, qint64 before, qint64 total)
    {
        m_file.reportProgress(&ui, before, total);
    }

    QIODevice &device() { return m_file; }
    QString path() const { return m_file.fileName(); }

private:
    // Writes the data to disk behind the writer: each full window of the
    // file is sent to disk as soon as it has been written, and the window
    // before it leaves the page cache as far as it is on disk by then. A large
    // output then takes a few windows of the page cache instead of its whole
    // size, the disk works while the job copies, and commit() has only the
    // last windows left to wait for. The bytes written are the same.
    class File : public QSaveFile {
    public:
        File(const QString &path, qint64 window) : QSaveFile(path), m_window(window) {}
        void reportProgress(UiServices *ui, qint64 before, qint64 total)
        {
            m_ui = ui;
            m_before = before;
            m_total = total;
        }

    protected:
        qint64 writeData(const char *data, qint64 len) override;

    private:
        const qint64 m_window;
        qint64 m_written = 0; // bytes written so far
        qint64 m_sent = 0;    // bytes sent to disk: whole windows
        qint64 m_dropped = 0; // bytes asked out of the page cache
        UiServices *m_ui = nullptr;
        qint64 m_before = 0;
        qint64 m_total = 0;
    };

    File m_file;
};

} // namespace tollmere
