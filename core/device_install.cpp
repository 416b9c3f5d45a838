/*
 * Puts a container file onto a mounted device in place of one of its kind, puts a kept backup back
 * on its device, or only keeps a backup of a device file. Each entry point builds a Target with
 * targetAt, checks what it may, keeps a backup of the device's current file through keepBackup,
 * and then hands a PutRequest to putOnDevice. putOnDevice writes beside the old file, renames over
 * it, syncs the folder and reads the result back past the page cache. deviceGone compares the
 * mount point's st_dev with the one recorded in the Target, and this decides which failure message
 * is given. When the old file was removed to make room, or the read-back differs, putBack runs
 * putOnDevice again with the backup as its source and restoring set, so a put back never starts
 * another put back.
 */
#include "device_install.h"

#include "atomic_output.h"
#include "device.h"
#include "device_backups.h"
#include "file_names.h"
#include "job_io.h"
#include "numbers.h"
#include "platform.h"
#include "regular_file.h"
#include "sha256.h"
#include "ui_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace tollmere {

namespace {

// The one buffer writeBeside allocates and reuses: a file is read and written 1 MiB at a time, so
// a 5 MiB source takes five blocks plus a final empty read.
constexpr qint64 BlockSize = 1024 * 1024;
// Room a file takes beyond its bytes: its last cluster and its folder entry.
constexpr qint64 ClusterSlack = 64 * 1024;

QString systemText(int error)
{
    // strerror gives the text in the process's locale encoding, hence fromLocal8Bit rather than
    // Latin-1 or UTF-8.
    return QString::fromLocal8Bit(std::strerror(error));
}

// The device's file, where it is.
struct Target {
    // Found by VolumeHolding from the already respelt path; its mountPoint, freeBytes, fileSystem
    // and readOnly steer every later check.
    DeviceVolume volume;
    QString path; // with the name as the device's folder spells it
    // Relative to the mount point, with no leading slash; it is what the backup's manifest
    // records.
    QString pathInVolume;
    // Stays 0 when the stat in targetAt failed, and deviceGone then compares later stats against
    // 0.
    dev_t mountDevice = 0; // the file system mounted at the mount point when the job began
};

// The path with its file name spelt as an entry of its folder spells it,
// letter case and all, where one is equal to it without regard to case: FAT
// takes "DATA.CHK" for "data.chk", and a rename to the other spelling would
// change the name on the device.
QString asSpeltInFolder(const QString &path)
{
    // Only the folder's entries are compared; a path whose folder cannot be listed gives an empty
    // list and comes back unchanged.
    const QFileInfo info(path);
    const QDir dir = info.dir();
    const QStringList names
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // An exact match wins. A folder holding both "data.chk" and "DATA.CHK" therefore keeps the
    // spelling that was asked for.
    if (names.contains(info.fileName()))
        return path;
    // Otherwise the first entry equal without regard to case, in the order entryList gives, is
    // taken.
    for (const QString &name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    // Nothing matches, as when a restore targets a file that is not on the device: the path is
    // used as given.
    return path;
}

Target targetAt(const QString &path)
{
    Target target;
    // Made absolute first, so that dir() and relativeFilePath below work from a full path.
    target.path = asSpeltInFolder(QFileInfo(path).absoluteFilePath());
    target.volume = VolumeHolding(target.path);
    // For example, mount point /media/card and path /media/card/voices/ENG.chk give
    // "voices/ENG.chk".
    target.pathInVolume = QDir(target.volume.mountPoint).relativeFilePath(target.path);
    struct stat status = {};
    // Records which file system is mounted now, so that a later stat can tell whether a different
    // one has taken its place.
    if (::stat(QFile::encodeName(target.volume.mountPoint).constData(), &status) == 0)
        target.mountDevice = status.st_dev;
    return target;
}

// Whether the device has gone since the job began: pulled out, its FUSE
// process ended, or another file system in its place.
bool deviceGone(const Target &target, int error = 0)
{
    // An error number that IsDeviceGoneError recognises decides at once; a zero or other error
    // falls through to the stat checks.
    if (IsDeviceGoneError(error))
        return true;
    struct stat status = {};
    // A mount point that can no longer be stat'ed counts as gone.
    if (::stat(QFile::encodeName(target.volume.mountPoint).constData(), &status) != 0)
        return true;
    // After an unmount, the mount point's stat reports the file system it sits on, so st_dev
    // changes even though the folder is still there.
    return status.st_dev != target.mountDevice;
}

QString backupSentence(const DeviceBackup *backup)
{
    // Empty when there is no backup; goneOutcome only appends it when one exists.
    return backup ? QCoreApplication::translate("Device", "The backup of the earlier file is %1.")
                        .arg(backup->filePath)
                  : QString();
}

// What the device went away in the middle of, and what it holds.
// What the device holds now: the new file in place, the old file (the new one
// never took its place), or neither (the old one was removed to make room).
enum class Left { New, Old, Neither };

// The message is chosen by what the device holds; the backup's path is added on its own line
// whenever there is one to point to.
Outcome goneOutcome(const Target &target, Left left, const DeviceBackup *backup)
{
    QString message;
    switch (left) {
    case Left::New:
        message = QCoreApplication::translate(
                      "Device",
                      "The device %1 went away after the new file was put in place as %2, before "
                      "it could be read back and checked.")
                      .arg(target.volume.displayName(), target.path);
        break;
    case Left::Old:
        message = QCoreApplication::translate(
                      "Device",
                      "The device %1 went away while the new file was written. %2 on it was not "
                      "changed: the new file never took its place.")
                      .arg(target.volume.displayName(), target.path);
        break;
    case Left::Neither:
        message = QCoreApplication::translate(
                      "Device",
                      "The device %1 went away while the new file was written, after the old %2 "
                      "had been removed to make room: the device holds neither. tollmere-cli "
                      "restore puts the old one back, or Restore in the Devices window.")
                      .arg(target.volume.displayName(), target.path);
        break;
    }
    if (backup)
        message += QLatin1Char('\n') + backupSentence(backup);
    return Outcome::failed(message);
}

// How writing the new file beside the old one went.
enum class Written { Done, NoRoom, Gone, Failed, Stopped };
// how drives putOnDevice's switch; outcome carries the message to return when how is Failed.
struct WriteResult {
    Written how = Written::Done;
    Outcome outcome = Outcome::done();
};

// Writes the source (open, from its start) under a temporary name beside the
// target and syncs it, hashing what is written; the output is left ready to
// take the target's place.
WriteResult writeBeside(QFile &source, const QString &sourceName, AtomicOutput &output,
                        const Target &target, Sha256 &hash, UiServices &ui)
{
    // The fail lambda writes into result by reference and returns a copy of it. It classifies in
    // order: room first, then device gone, then anything else.
    WriteResult result;
    const auto fail = [&](int error, Outcome outcome) {
        // A FUSE file system that does not tell its free space may say a
        // full device in its own way: fusefat fails the write with EPERM.
        const bool unknownRoom = !target.volume.freeBytes
            && target.volume.fileSystem.startsWith(QLatin1String("fuse"));
        // EFBIG counts as no room as well; EPERM counts only on a FUSE file system whose free
        // space is unknown.
        if (error == ENOSPC || error == EFBIG || (error == EPERM && unknownRoom))
            result.how = Written::NoRoom;
        else if (deviceGone(target, error))
            result.how = Written::Gone;
        else
            result.how = Written::Failed;
        result.outcome = std::move(outcome);
        return result;
    };
    Outcome step = output.open();
    // errno is read straight after open fails, before any other call can change it.
    if (!step.ok())
        return fail(errno, step);
    // The source may already have been read, by OpenContainer or by a first attempt that found no
    // room, so writing always starts again from byte 0.
    if (!source.seek(0))
        return fail(0, Outcome::failed(CannotReadMessage(sourceName, source.errorString())));
    const qint64 total = source.size();
    output.reportProgress(ui, 0, total);
    QByteArray block(BlockSize, Qt::Uninitialized);
    for (;;) {
        // A stop leaves the partial output to the caller, which resets it; the hash is incomplete
        // and is not used.
        if (!ui.keepLive()) {
            result.how = Written::Stopped;
            result.outcome = Outcome::cancelled();
            return result;
        }
        // A read of 0 bytes is the end of the file; a negative count is a read error with no
        // errno, so fail gets 0.
        const qint64 got = source.read(block.data(), block.size());
        if (got < 0)
            return fail(0, Outcome::failed(CannotReadMessage(sourceName, source.errorString())));
        if (got == 0)
            break;
        // The hash covers exactly the bytes handed to the output, so it can later be compared with
        // the digest read back from the device.
        hash.add(block.constData(), got);
        // fromRawData wraps the first got bytes of the block without copying them.
        step = output.write(QByteArray::fromRawData(block.constData(), got));
        if (!step.ok())
            return fail(output.writeError(), step);
    }
    step = output.finish();
    if (!step.ok())
        return fail(output.writeError(), step);
    return result;
}

// Built by InstallOnDevice, RestoreBackup and putBack; the pointers must outlive the putOnDevice
// call.
struct PutRequest {
    QFile *source = nullptr; // open; written from its start
    QString sourceName;
    QByteArray expectedSha256; // when given, the source must hash to it (a backup)
    const DeviceBackup *backup = nullptr; // of the file the target holds now
    bool restoring = false; // putting a backup back: never done again on failure
};

// Declared ahead of putOnDevice because the two functions call each other.
Outcome putBack(const Target &target, const DeviceBackup &backup, UiServices &ui);

// The safe way onto the device, after the backup: write beside, sync,
// rename, sync the folder, read back past the cache.
Outcome putOnDevice(const PutRequest &request, Target &target, UiServices &ui)
{
    const qint64 size = request.source->size();
    // Checked before anything on the device is touched; this is a refusal, not a failure.
    if (size > FatFileLimit && IsFatFileSystem(target.volume.fileSystem))
        return Outcome::refused(
            QCoreApplication::translate("Device",
                                        "%1 is %2 long; a FAT device holds files of at most 4 GB.")
                .arg(request.sourceName, audio::SizeText(size)));
    // Only a regular file counts as an old one. oldRemoved becomes true only inside
    // askToRemoveOld, after a successful unlink.
    const bool hasOld = platform::EntryAt(target.path) == platform::Entry::File;
    bool oldRemoved = false;

    // With room known to be short, the old file goes first, with consent.
    const auto askToRemoveOld = [&]() -> Outcome {
        // Without an old file there is nothing to free, and without a backup the old file may not
        // be removed, so short room is a plain refusal.
        if (!hasOld || !request.backup)
            return Outcome::refused(
                QCoreApplication::translate("Device", "The device %1 has no room for %2 (%3).")
                    .arg(target.volume.displayName(), request.sourceName, audio::SizeText(size)));
        const QString question
            = QCoreApplication::translate(
                  "Device",
                  "The device %1 has no room for the new file beside the old one.\n\n"
                  "The old file %2 can be removed first: its backup is kept, checked, at %3, "
                  "and is put back should the new file fail.\n\nRemove the old file first?")
                  .arg(target.volume.displayName(), target.path, request.backup->filePath);
        // Any answer other than Ok stops the job as cancelled, with the device untouched.
        if (ui.askConsent(UiServices::Consent::RemoveOldFirst,
                          QCoreApplication::translate("Device", "No room on the device"), question)
            != UiServices::Answer::Ok)
            return Outcome::cancelled();
        ui.setStatus(QCoreApplication::translate("Device", "Removing the old %1 (its backup is %2)")
                         .arg(target.path, request.backup->filePath));
        // Removes the old file only after the user agreed. If the unlink fails, the old file is
        // still in place, hence Left::Old.
        if (::unlink(QFile::encodeName(target.path).constData()) != 0) {
            const int error = errno;
            if (deviceGone(target, error))
                return goneOutcome(target, Left::Old, request.backup);
            return Outcome::failed(CannotWriteMessage(target.path, systemText(error)));
        }
        oldRemoved = true;
        // The folder is synced so that the removal is on the device before the new bytes go out.
        return SyncFolderOf(target.path);
    };
    // Where the old file is gone and the new one did not take its place, the
    // backup goes back.
    const auto withOldBack = [&](const Outcome &failure) -> Outcome {
        // Nothing to restore if the old file is still there; when restoring, a further putBack is
        // not started, which keeps the recursion to one level.
        if (!oldRemoved || request.restoring)
            return failure;
        const Outcome back = putBack(target, *request.backup, ui);
        return back.ok()
            ? failure.withNote(
                QCoreApplication::translate("Device", "The old file was put back from its backup."))
            : failure.withNote(
                QCoreApplication::translate("Device",
                                            "The old file could not be put back (%1); its "
                                            "backup is %2.")
                    .arg(back.message(), request.backup->filePath));
    };

    // Only taken when the free space is known; when it is unknown, writing below finds out. With
    // no old file, the write is still attempted.
    if (target.volume.freeBytes && *target.volume.freeBytes < size + ClusterSlack && hasOld) {
        const Outcome removed = askToRemoveOld();
        if (!removed.ok())
            return removed;
    }

    ui.setStatus(QCoreApplication::translate("Device", "Writing %1 onto the device as %2")
                     .arg(request.sourceName, target.path));
    // Held in a unique_ptr so that reset can end it before the old file is removed, and a fresh
    // one can be made for the second attempt.
    auto output = std::make_unique<AtomicOutput>(target.path);
    Sha256 hash;
    WriteResult written
        = writeBeside(*request.source, request.sourceName, *output, target, hash, ui);
    // There is at most one retry, and only while the old file is still there to remove.
    if (written.how == Written::NoRoom && !oldRemoved) {
        // A file system that does not say its free space is found full by
        // writing: the partial file goes, then the old one with consent.
        output.reset();
        const Outcome removed = askToRemoveOld();
        if (!removed.ok())
            return removed;
        output = std::make_unique<AtomicOutput>(target.path);
        // The hash restarts from empty, so the second pass hashes only what it writes.
        hash.reset();
        written = writeBeside(*request.source, request.sourceName, *output, target, hash, ui);
    }
    switch (written.how) {
    case Written::Done:
        break;
    case Written::Gone:
        output.reset();
        // A gone device gets no put back; the message says whether the old file had already been
        // removed.
        return goneOutcome(target, oldRemoved ? Left::Neither : Left::Old, request.backup);
    case Written::NoRoom:
        output.reset();
        return withOldBack(Outcome::refused(
            QCoreApplication::translate(
                "Device", "The device %1 has no room for %2 (%3), even without the old file.")
                .arg(target.volume.displayName(), request.sourceName, audio::SizeText(size))));
    case Written::Stopped:
        output.reset();
        return withOldBack(Outcome::cancelled());
    case Written::Failed:
        output.reset();
        return withOldBack(written.outcome);
    }
    // Lower-case hexadecimal, the form the manifest's sha256 uses, so the two compare byte for
    // byte.
    const QByteArray sha256 = hash.hex();
    // Only a backup has an expected digest. A mismatch means the copy on the computer is not what
    // the manifest lists; the new file never replaced anything, though the old one may have been
    // removed, hence withOldBack.
    if (!request.expectedSha256.isEmpty() && sha256 != request.expectedSha256) {
        output.reset();
        return withOldBack(Outcome::refused(
            QCoreApplication::translate(
                "Device",
                "%1 is not what was kept: its digest differs from the one the backup's "
                "manifest lists. Nothing on the device was changed.")
                .arg(request.sourceName)));
    }

    // From here on the job is not stopped: the new file takes the old one's
    // place and is checked.
    {
        // The hold spans only the rename, so an ending signal cannot cut it off halfway.
        const platform::HoldEndingSignals hold;
        const Outcome replaced = output->replace();
        if (!replaced.ok()) {
            output.reset();
            // A failed rename on a device that is still there goes through withOldBack, since the
            // old file may have been removed earlier.
            if (deviceGone(target))
                return goneOutcome(target, oldRemoved ? Left::Neither : Left::Old, request.backup);
            return withOldBack(replaced);
        }
    }
    output.reset();
    // A failed folder sync is not returned at once: it is folded into the read-back verdict below,
    // unless the device is gone.
    const Outcome synced = SyncFolderOf(target.path);
    if (!synced.ok() && deviceGone(target))
        return goneOutcome(target, Left::New, request.backup);

    ui.setStatus(
        QCoreApplication::translate("Device", "Reading %1 back from the device").arg(target.path));
    // Uses the default stop token, so the check runs to its end whether or not the job was
    // stopped.
    const FileDigest check = DigestPastCache(target.path);
    if (check.sha256.isEmpty() && deviceGone(target, check.error))
        return goneOutcome(target, Left::New, request.backup);
    if (check.sha256 != sha256 || !synced.ok()) {
        // The reason given is, in order of preference: the folder sync's message, the read-back's
        // own reason, or differing bytes.
        const QString why = !synced.ok() ? synced.message()
            : check.sha256.isEmpty()
            ? check.reason
            : QCoreApplication::translate("Device", "its bytes differ from those written");
        Outcome failure = Outcome::failed(
            QCoreApplication::translate(
                "Device",
                "The device did not keep what was written: %1 read back is not the file that "
                "was written (%2).")
                .arg(target.path, why));
        // With no backup (a restore into an empty place) or while restoring, the failure is
        // returned as it is.
        if (!request.backup || request.restoring)
            return failure;
        // The new file is in place now, so putBack writes the backup over it.
        const Outcome back = putBack(target, *request.backup, ui);
        return back.ok()
            ? failure.withNote(QCoreApplication::translate(
                                   "Device",
                                   "The earlier file was put back from its backup %1; the device "
                                   "may be failing.")
                                   .arg(request.backup->filePath))
            : failure.withNote(QCoreApplication::translate(
                                   "Device",
                                   "The earlier file could not be put back (%1); its backup is "
                                   "%2.")
                                   .arg(back.message(), request.backup->filePath));
    }
    return Outcome::done();
}

// Writes the backup over the target, the same safe way.
Outcome putBack(const Target &target, const DeviceBackup &backup, UiServices &ui)
{
    QFile source;
    QString reason;
    // The backup is opened as a regular file only; anything else fails before the device is
    // touched.
    if (audio::OpenRegularFile(source, backup.filePath, reason) != audio::Opened::File)
        return Outcome::failed(CannotOpenMessage(backup.filePath, reason));
    // Put back even after a stop: a device without its file is worse.
    QuietServices quiet(&ui, std::stop_token());
    PutRequest request;
    request.source = &source;
    request.sourceName = backup.filePath;
    // The backup's bytes must hash to the manifest's digest before they replace anything.
    request.expectedSha256 = backup.sha256;
    request.restoring = true;
    // This is a copy with freeBytes cleared, so no room check is done from a free-space figure
    // taken before the earlier write. request.backup stays null, so a write that finds no room is
    // refused instead of removing anything.
    Target again = target;
    again.volume.freeBytes.reset();
    return putOnDevice(request, again, quiet);
}

// Called before any backup is kept, so a read-only device leaves nothing new on the computer
// either.
Outcome refuseReadOnly(const Target &target)
{
    return Outcome::refused(QCoreApplication::translate(
                                "Device",
                                "%1 is on a device that is read-only (a write-protected card, or "
                                "mounted read-only). Nothing was changed.")
                                .arg(target.path));
}

// The device's file, kept on the computer; fails before anything on the
// device changes.
KeptBackup keepBackup(const Target &target, UiServices &ui)
{
    // Runs before anything on the device changes; a failure here means the device is as it was.
    KeptBackup kept = BackUpDeviceFile(target.path, target.volume, target.pathInVolume, ui);
    // The device may fail without BackUpDeviceFile flagging it, so deviceGone is also checked
    // here.
    if (!kept.outcome.ok() && (kept.deviceGone || deviceGone(target)))
        kept.outcome = Outcome::failed(
            QCoreApplication::translate("Device",
                                        "The device %1 went away while %2 was backed up. "
                                        "Nothing on it was changed.")
                .arg(target.volume.displayName(), target.path));
    return kept;
}

QString keptText(const KeptBackup &kept)
{
    // Reuses the kept copy's path whether it was made now or found already kept.
    return kept.alreadyKept
        ? QCoreApplication::translate("Device", "its backup was kept already: %1")
              .arg(kept.backup.filePath)
        : QCoreApplication::translate("Device", "its backup is %1").arg(kept.backup.filePath);
}

// What an opened container is, or why it is not one the device takes.
std::optional<DeviceFileKind> kindOf(const QString &path, ChkContainer &container, UiServices &ui,
                                     Outcome &outcome)
{
    // Progress and messages from opening the file are kept quiet; the outcome goes back through
    // the caller's variable.
    QuietServices quiet(&ui);
    ContainerRequest request;
    // Only the rows from DeviceFileRowsNeeded on are asked of OpenContainer.
    request.firstRow = DeviceFileRowsNeeded;
    outcome = OpenContainer(path, quiet, container, request);
    // Returns nullopt in two cases: when opening failed, with outcome set, and when
    // RecogniseContainer finds no kind, with outcome ok.
    if (!outcome.ok())
        return std::nullopt;
    return RecogniseContainer(container);
}

} // namespace

// The order matters: the new file is checked, then the device file, then the backup is kept, and
// only then is the device written.
Outcome InstallOnDevice(const InstallRequest &request, UiServices &ui)
{
    ChkContainer file;
    Outcome step = Outcome::done();
    const std::optional<DeviceFileKind> kind = kindOf(request.filePath, file, ui, step);
    if (!step.ok())
        return step;
    if (!kind)
        return Outcome::refused(QCoreApplication::translate(
                                    "Device",
                                    "%1 is neither a data file nor a voice that a device takes; "
                                    "nothing was changed.")
                                    .arg(request.filePath));
    // A container with bytes after its end is not whole.
    const qint64 endOffset = file.table.row(qint64{file.moduleCount} + 1).sourceOffset;
    if (endOffset != file.actualSize)
        return Outcome::refused(QCoreApplication::translate(
                                    "Device",
                                    "%1 is not whole: its header says %2 bytes and it holds %3; "
                                    "nothing was changed.")
                                    .arg(request.filePath)
                                    .arg(endOffset)
                                    .arg(file.actualSize));

    // Only an existing regular file may be replaced: install never creates a new file on the
    // device.
    if (platform::EntryAt(request.deviceFilePath) != platform::Entry::File)
        return Outcome::refused(
            QCoreApplication::translate(
                "Device",
                "%1 is not a file on the device (a data file or a voice to replace); nothing was "
                "changed.")
                .arg(request.deviceFilePath));
    // Refuses replacing a file with itself, which would otherwise be backed up and written over
    // from its own bytes.
    if (platform::SameFile(request.filePath, request.deviceFilePath))
        return Outcome::refused(QCoreApplication::translate(
                                    "Device", "%1 and %2 are the same file; nothing was changed.")
                                    .arg(request.filePath, request.deviceFilePath));
    // Built after the checks on request.deviceFilePath, and respelt as the device's folder spells
    // the name.
    Target target = targetAt(request.deviceFilePath);
    {
        // The old container lives only in this block; it is needed only to learn its kind.
        ChkContainer old;
        const std::optional<DeviceFileKind> oldKind = kindOf(target.path, old, ui, step);
        if (!oldKind)
            return Outcome::refused(
                QCoreApplication::translate("Device",
                                            "%1 is neither a data file nor a voice; a file goes on "
                                            "the device only in place of one of its kind. Nothing "
                                            "was changed.")
                    .arg(target.path));
        // The kinds must match, so a voice only replaces a voice and a data file only a data file.
        if (*oldKind != *kind)
            return Outcome::refused(QCoreApplication::translate(
                                        "Device",
                                        "%1 is a %2 and %3 is a %4; a file goes on the device "
                                        "only in place of one of its kind. Nothing was changed.")
                                        .arg(request.filePath, DeviceFileKindName(*kind),
                                             target.path, DeviceFileKindName(*oldKind)));
    }
    if (target.volume.readOnly)
        return refuseReadOnly(target);

    // The backup must be kept before anything is written; its DeviceBackup is what putOnDevice
    // uses for removal and put back.
    const KeptBackup kept = keepBackup(target, ui);
    if (!kept.outcome.ok())
        return kept.outcome;
    PutRequest put;
    // The container's own open file is the source; writeBeside seeks it back to its start.
    put.source = &file.file;
    put.sourceName = request.filePath;
    put.backup = &kept.backup;
    const Outcome putted = putOnDevice(put, target, ui);
    if (!putted.ok())
        return putted;
    return Outcome::done(
        QCoreApplication::translate("Device",
                                    "Done - %1 is on the device as %2, read back and checked; %3.")
            .arg(QFileInfo(request.filePath).fileName(), target.path, keptText(kept)));
}

// This refuses rather than fails whenever nothing on the device could be changed yet.
Outcome RestoreBackup(const QString &idOrPath, UiServices &ui)
{
    QString reason;
    const std::optional<DeviceBackup> backup = FindBackup(idOrPath, reason);
    if (!backup)
        return Outcome::refused(reason);
    std::optional<DeviceVolume> volume;
    // The first mounted FAT volume whose backupName equals the manifest's device folder is taken.
    for (DeviceVolume &mounted : MountedFatVolumes()) {
        if (mounted.backupName() == backup->deviceName) {
            volume = std::move(mounted);
            break;
        }
    }
    if (!volume)
        return Outcome::refused(QCoreApplication::translate(
                                    "Device",
                                    "The device %1 that the backup %2 came from is not mounted; "
                                    "nothing was changed.")
                                    .arg(backup->deviceName, backup->id));
    // PathInsideVolume rejects absolute paths, ".." and empty parts from the manifest.
    const std::optional<QString> path = PathInsideVolume(volume->mountPoint, backup->pathInVolume);
    if (!path)
        return Outcome::refused(
            QCoreApplication::translate("Device",
                                        "The backup %1 names no place on its device (%2); nothing "
                                        "was changed.")
                .arg(backup->id, backup->pathInVolume));
    Target target = targetAt(*path);
    // targetAt looks the volume up again from the full path; a different mount point means the
    // path leads onto another file system.
    if (target.volume.mountPoint != volume->mountPoint)
        return Outcome::refused(
            QCoreApplication::translate("Device",
                                        "The backup %1 names no place on its device (%2); nothing "
                                        "was changed.")
                .arg(backup->id, backup->pathInVolume));
    if (target.volume.readOnly)
        return refuseReadOnly(target);
    // A restore never creates folders; the target's folder must already exist on the device.
    if (!QFileInfo(FolderOf(target.path)).isDir())
        return Outcome::refused(QCoreApplication::translate(
                                    "Device",
                                    "The folder of %1 is not on the device any more; nothing was "
                                    "changed.")
                                    .arg(target.path));

    // What the device holds there now is kept too, unless it is kept already.
    std::optional<KeptBackup> kept;
    // An empty place gets no backup, so put.backup is null: there is no removal for room and no
    // put back on failure.
    switch (platform::EntryAt(target.path)) {
    case platform::Entry::None:
        break;
    case platform::Entry::File:
        kept = keepBackup(target, ui);
        if (!kept->outcome.ok())
            return kept->outcome;
        break;
    case platform::Entry::Link:
    case platform::Entry::Folder:
    case platform::Entry::Other:
        return Outcome::refused(QCoreApplication::translate(
                                    "Device", "%1 is not an ordinary file; nothing was changed.")
                                    .arg(target.path));
    }
    QFile source;
    // The same backup file that FindBackup named is opened here, as a regular file only.
    if (audio::OpenRegularFile(source, backup->filePath, reason) != audio::Opened::File)
        return Outcome::failed(CannotOpenMessage(backup->filePath, reason));
    PutRequest put;
    put.source = &source;
    put.sourceName = backup->filePath;
    put.expectedSha256 = backup->sha256;
    put.backup = kept ? &kept->backup : nullptr;
    const Outcome putted = putOnDevice(put, target, ui);
    if (!putted.ok())
        return putted;
    QString result = QCoreApplication::translate(
                         "Device",
                         "Done - the backup %1 is on the device again as %2, read back and "
                         "checked.")
                         .arg(backup->id, target.path);
    // Names the backup of what was replaced, or says it was kept already; nothing is added when
    // the place was empty.
    if (kept)
        result += QLatin1Char(' ')
            + QCoreApplication::translate("Device", "What it replaced: %1.")
                  .arg(kept->alreadyKept ? QCoreApplication::translate("Device", "kept already")
                                         : kept->backup.filePath);
    return Outcome::done(result);
}

// Only keeps a backup; nothing on the device is written. The file must be a regular file on the
// device.
Outcome BackUpNow(const QString &deviceFilePath, UiServices &ui)
{
    if (platform::EntryAt(deviceFilePath) != platform::Entry::File)
        return Outcome::refused(QCoreApplication::translate(
                                    "Device", "%1 is not a file on the device; nothing was kept.")
                                    .arg(deviceFilePath));
    const Target target = targetAt(deviceFilePath);
    const KeptBackup kept = keepBackup(target, ui);
    if (!kept.outcome.ok())
        return kept.outcome;
    return Outcome::done(
        kept.alreadyKept ? QCoreApplication::translate("Device", "Done - %1 was kept already: %2")
                               .arg(target.path, kept.backup.filePath)
                         : QCoreApplication::translate("Device", "Done - %1 is kept at %2")
                               .arg(target.path, kept.backup.filePath));
}

} // namespace tollmere
