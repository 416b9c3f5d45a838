#pragma once

// One job per voice folder. A job that writes a folder's samples or reads
// them to build a voice (speak, record, build, the studio's takes) holds the
// folder's lock for as long as it runs: an open file description lock on
// folder/.tollmere.lock, which ends with the process however it ends. The
// file holds the process number and the program's name of the job that holds
// it, so that a second job can say what it waits for; it is removed when the
// job lets go.
//
// Within one process the lock is shared: a job that runs inside another
// (speak's build) or takes saved from several threads at once hold it
// together, and the last to let go ends it.

#include "outcome.h"

#include <QString>

namespace tollmere {

inline constexpr char FolderLockFileName[] = ".tollmere.lock";

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock &&) noexcept;
    FolderLock &operator=(FolderLock &&) noexcept;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the lock of the folder (which must exist). Refused at once, with
    // the folder's name and the job that holds it, when another process
    // holds it; failed when the lock file cannot be made.
    Outcome take(const QString &folder);
    bool held() const { return !m_key.isEmpty(); }
    // Lets go of the lock (as the destructor does).
    void release();

private:
    QString m_key; // the folder's device and inode while held
};

// The program named in the lock files this process writes; the name of the
// running program when empty.
void SetFolderLockProgramName(const QString &name);

} // namespace tollmere
