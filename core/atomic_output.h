#pragma once

// An output file that replaces the file of its name only when it is complete.
// Until then the data goes to a temporary file of a short name of its own
// in the same folder (".tollmere-", eight letters and ".tmp", so that it fits
// beside any name the file system allows); a failure, a cancel or destroying the
// object removes it and leaves an earlier file as it was.
//
// Once complete, the file is synced, given the owner and mode of the file it
// replaces, and renamed over it: a link of that name is replaced itself, its
// target never written. The folder is then synced, so that "Done" is only
// said of a name that is on disk.

#include "outcome.h"
#include "ui_services.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tollmere {

// Outputs are sent to disk in windows of this many bytes while they are
// written (see AtomicOutput::File).
//
// A temporary file is marked in use while its output is open. One left by a
// process that was killed is removed by the next output into its folder.
inline constexpr qint64 WriteBehindWindow = 8 * 1024 * 1024;

class AtomicOutput {
public:
    explicit AtomicOutput(const QString &path, qint64 writeBehindWindow = WriteBehindWindow);
    // Removes the temporary file of an output that was not committed.
    ~AtomicOutput();
    AtomicOutput(const AtomicOutput &) = delete;
    AtomicOutput &operator=(const AtomicOutput &) = delete;

    // Refuses a path where a folder or a device stands, and makes the
    // temporary file.
    Outcome open();
    // Every write is checked: the file is unbuffered, so a failure shows here.
    Outcome write(const QByteArray &bytes);
    // Starts writing the data to disk without waiting for it, so that a job
    // with many outputs can finish them all before it waits.
    void startWriteback();
    // Gives the file the earlier file's owner and mode (finish() does, where
    // this was not called before).
    void takeOwnerAndMode();
    // Waits until the data is on disk, with the earlier file's owner and
    // mode. Nothing has been replaced yet.
    Outcome finish();
    // Moves the finished file into place. The folder is not synced.
    Outcome replace();
    // The same, keeping the file it replaces under the temporary name until
    // dropOld() or rollBack(), so that a set of outputs can be taken back.
    Outcome replaceKeepingOld();
    // Puts the earlier file (or no file, where there was none) back.
    void rollBack();
    // Removes the earlier file kept by replaceKeepingOld().
    void dropOld();
    // finish(), replace(), and the folder synced.
    Outcome commit();

    // Reports the bytes written, after `before` bytes of earlier outputs,
    // as progress towards `total` (see UiServices::setProgress).
    void reportProgress(UiServices &ui, qint64 before, qint64 total)
    {
        m_file.reportProgress(&ui, before, total);
    }

    QIODevice &device() { return m_file; }
    QString path() const { return m_path; }
    // The system's number for the last write that failed (ENOSPC for a full
    // disk), or 0.
    int writeError() const { return m_file.writeError(); }

private:
    // Writes the data to disk behind the writer: each full window of the
    // file is sent to disk as soon as it has been written, and the window
    // before it leaves the page cache as far as it is on disk by then. A large
    // output then takes a few windows of the page cache instead of its whole
    // size, the disk works while the job copies, and finish() has only the
    // last windows left to wait for. The bytes written are the same.
    class File : public QFile {
    public:
        explicit File(qint64 window) : m_window(window) { }
        void reportProgress(UiServices *ui, qint64 before, qint64 total)
        {
            m_ui = ui;
            m_before = before;
            m_total = total;
        }
        int writeError() const { return m_writeError; }

    protected:
        qint64 writeData(const char *data, qint64 len) override;

    private:
        const qint64 m_window;
        qint64 m_written = 0; // bytes written so far
        qint64 m_sent = 0; // bytes sent to disk: whole windows
        qint64 m_dropped = 0; // bytes asked out of the page cache
        UiServices *m_ui = nullptr;
        qint64 m_before = 0;
        qint64 m_total = 0;
        int m_writeError = 0;
    };

    Outcome failed(const QString &reason);
    void discard();

    QString m_path;
    QString m_temporaryPath;
    File m_file;
    bool m_finished = false;
    bool m_ownerAndModeTaken = false;
    bool m_replaced = false;
    // After replaceKeepingOld(): how the earlier file can be put back.
    enum class Earlier { Lost, KeptAtTemporaryName, None };
    Earlier m_earlier = Earlier::Lost;
};

// Opens the output once it is known not to replace any of the job's inputs
// (empty paths are passed over).
Outcome OpenOutputOverNoInput(AtomicOutput &output, const QStringList &inputs);

// Outputs of one folder that replace their files together: each finished
// (on disk), then all moved into place back to back with the ending signals
// held off, then the folder synced once. A cut leaves the old files or the
// new ones, never a mix: a move that fails part-way puts back the files
// already replaced. replaced: how many are in place at the end.
struct CommitResult {
    Outcome outcome = Outcome::done();
    int replaced = 0;
};
CommitResult CommitTogether(const std::vector<std::unique_ptr<AtomicOutput>> &outputs);

// Writes the bytes to path as one atomic output.
Outcome WriteFileAtomically(const QString &path, const QByteArray &bytes);

// One file of a set written together.
struct FileToWrite {
    QString path;
    QByteArray bytes;
    QString label; // shown on the status line while it is written; none when empty
};
// The question asked before files of other contents are replaced: its
// title, and its text, which names each file (the first ReplaceFilesListed,
// then how many more) on a line of its own. total: how many files the job
// writes.
inline QString ReplaceFilesTitle()
{
    return QCoreApplication::translate("JobIO", "Replace files");
}
inline constexpr qsizetype ReplaceFilesListed = 10;
QString ReplaceFilesText(const QStringList &paths, qsizetype total);

// Told the path of every output once it has replaced its file (or taken its
// name), on the thread of the job that wrote it.
using WrittenFileWatcher = std::function<void(const QString &path)>;
// Watches the outputs for as long as it lives.
class WrittenFilesWatch {
public:
    explicit WrittenFilesWatch(WrittenFileWatcher watcher);
    ~WrittenFilesWatch();
    WrittenFilesWatch(const WrittenFilesWatch &) = delete;
    WrittenFilesWatch &operator=(const WrittenFilesWatch &) = delete;

private:
    int m_id = 0;
};

// Writes files of one folder together. Files of these names that hold other
// contents are replaced only with the user's consent (Consent::Overwrite,
// one question for all of them: cancelled otherwise); no output may replace
// one of the inputs. Every file is complete and on disk before any is
// replaced, and a failure leaves every earlier file as it was.
Outcome WriteFilesTogether(const std::vector<FileToWrite> &files, const QStringList &inputs,
                           UiServices &ui);

// Syncs the folder of the path, after outputs were renamed into it.
Outcome SyncFolderOf(const QString &path);

} // namespace tollmere
