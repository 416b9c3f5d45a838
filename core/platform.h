#pragma once

// The few calls on files that go beyond Qt: write-behind hints, syncing,
// exclusive creation, owners and modes, the rename that replaces a file, and
// holding off the signals that end the program. On systems without them the
// hints do nothing.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace tollmere::platform {

// Starts writing a range of the file to disk without waiting for it; a
// length of 0 means up to the end.
void StartWriteBack(int handle, qint64 offset, qint64 length);
// Lets a range of the file that is on disk by now leave the page cache.
void DropFromCache(int handle, qint64 offset, qint64 length);
// Waits until the file's data is on disk; the system's reason when that
// failed, else an empty text.
QString SyncFile(int handle);
// Waits until the folder's entries (a rename into it) are on disk.
QString SyncFolder(const QString &folder);

// Creates a new file that did not exist, for writing; -1 and the reason when
// it cannot be made, alreadyExists set when a file of that name is there.
int CreateNewFile(const QString &path, QString &reason, bool &alreadyExists);
void CloseFile(int handle);
void RemoveFile(const QString &path);

// What stands at a path, without following a link there.
enum class Entry { None, File, Link, Folder, Other };
Entry EntryAt(const QString &path);

// Gives the open file the owner and the permissions of the regular file at
// path, as far as the process may; nothing when none is there.
void CopyOwnerAndMode(int handle, const QString &path);

// Moves a file over another in one step: a link of the target's name is
// replaced itself, never the file it points to. The reason when it failed.
QString ReplaceFile(const QString &from, const QString &to);

// Swaps two names in one step, whatever they name: afterwards each names
// what the other did. unsupported is set (and nothing changed) where the
// file system cannot do it. The reason when it failed.
QString ExchangeFiles(const QString &a, const QString &b, bool &unsupported);

// Marks an open file as in use by this process for as long as it stays open
// (a lock that ends with the process, however it ends).
void MarkInUse(int handle);
// Removes the file at path when it is a regular file of one link (never a
// link to anything, never a fifo or a device), owned by the user the program
// runs as (never another user's, read-only or not), that nobody has written for
// at least seconds, and that no live process holds: no lock on it of any
// kind (as MarkInUse makes, a POSIX or an open file description lock, or a
// flock() lock). True when it was removed.
bool RemoveIfLeftByEndedProcess(const QString &path, int seconds);

// Whether two paths name the same file, through links of any kind.
bool SameFile(const QString &a, const QString &b);

// While one of these lives, the signals that end the program (hang-up,
// interrupt, broken pipe, terminate) wait until it is gone.
class HoldEndingSignals {
public:
    HoldEndingSignals();
    ~HoldEndingSignals();
    HoldEndingSignals(const HoldEndingSignals &) = delete;
    HoldEndingSignals &operator=(const HoldEndingSignals &) = delete;

private:
    alignas(8) unsigned char m_previous[128]; // the signal mask to restore
};

// The signals that end the program, for the handlers of both programs.
inline constexpr int EndingSignalCount = 4;
extern const int EndingSignals[EndingSignalCount];

// Catches the ending signals with handler, a plain function that only stores
// a number or writes to a pipe. With restart, system calls that a signal
// interrupts go on; with keepIgnored, a signal the program was started with
// ignored (a shell's nohup) stays ignored.
void CatchEndingSignals(void (*handler)(int), bool restart, bool keepIgnored);
// Gives the ending signals back their default action.
void ResetEndingSignals();
// Ends the program by the signal itself, so that a calling shell sees what
// stopped it. Returns only when the signal does not end it.
void EndBySignal(int signal);
// A write past the file size limit (ulimit -f) fails as a full disk does,
// with its reason, instead of ending the program by a signal.
void WriteFailsAtSizeLimit();
// Makes a folder and the folders above it; the system's reason when it cannot.
QString MakeFolder(const QString &path);
// Ends the program at once with status, its standard streams flushed, and
// without the exit handlers: for when a library's thread would still run
// while they tear down what it uses (Qt Multimedia's PulseAudio engine).
[[noreturn]] void EndProgramNow(int status);
// Whether standard input is a terminal that a question can be asked on.
bool InputIsTerminal();

// A pipe that a signal handler writes the signal's number into and an event
// loop reads: both ends non-blocking and closed on exec. False when it cannot
// be made.
bool MakeSignalPipe(int ends[2]);
// From a signal handler: one byte into the pipe.
void WriteSignalByte(int handle, unsigned char byte);
// One byte from the pipe without waiting; false when there is none.
bool ReadSignalByte(int handle, unsigned char &byte);
// One byte from the pipe, waiting for it; false when the pipe fails.
bool WaitForSignalByte(int handle, unsigned char &byte);

// One line from standard input, without its line break; nothing at its end,
// on a read error, or once stopRequested() says so after a signal. The ending
// signals stay blocked except while it waits, so one that comes just before
// the wait still ends it.
std::optional<QByteArray> ReadInputLine(const std::function<bool()> &stopRequested);

} // namespace tollmere::platform
