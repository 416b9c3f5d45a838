#include "atomic_output.h"

#include "file_names.h"
#include "job_io.h"
#include "platform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <mutex>

namespace tollmere {

namespace {

// Who is told of every output that has replaced its file.
struct WrittenWatchers {
    std::mutex mutex;
    std::vector<std::pair<int, WrittenFileWatcher>> watchers;
    int next = 1;
};

WrittenWatchers &writtenWatchers()
{
    static WrittenWatchers watchers;
    return watchers;
}

void tellWritten(const QString &path)
{
    WrittenWatchers &all = writtenWatchers();
    const std::lock_guard lock(all.mutex);
    for (const auto &watcher : all.watchers)
        watcher.second(path);
}

// The temporary files' names: ".tollmere-", eight letters and digits with at
// least one capital, one small letter and one digit among them, and ".tmp"
// (".tollmere-q7RkT2mw.tmp"). Nothing else is ever taken for one of them.
const QString TemporaryPrefix = QStringLiteral(".tollmere-");
const QString TemporarySuffix = QStringLiteral(".tmp");
constexpr int TemporaryLetters = 8;

bool isTemporaryName(const QString &name)
{
    if (name.size() != TemporaryPrefix.size() + TemporaryLetters + TemporarySuffix.size()
        || !name.startsWith(TemporaryPrefix) || !name.endsWith(TemporarySuffix))
        return false;
    bool capital = false, small = false, digit = false;
    for (const QChar c : QStringView(name).mid(TemporaryPrefix.size(), TemporaryLetters)) {
        const char16_t u = c.unicode();
        capital |= u >= 'A' && u <= 'Z';
        small |= u >= 'a' && u <= 'z';
        digit |= u >= '0' && u <= '9';
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')))
            return false;
    }
    return capital && small && digit;
}

QString temporaryName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (;;) {
        QString name = TemporaryPrefix;
        for (int i = 0; i < TemporaryLetters; ++i)
            name += QLatin1Char(
                letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))]);
        name += TemporarySuffix;
        if (isTemporaryName(name))
            return name;
    }
}

// A temporary file that no live process holds, and that nobody has written
// for this long, was left by a process that was killed.
constexpr int LeftForSeconds = 5;

// Removes the temporary files that killed processes left in the folder: only
// names of the program's own form, only regular files no live process holds,
// never a link.
void removeLeftTemporaryFiles(const QString &folder)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList names
        = dir.entryList({TemporaryPrefix + QLatin1Char('*') + TemporarySuffix},
                        QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (isTemporaryName(name))
            platform::RemoveIfLeftByEndedProcess(dir.filePath(name), LeftForSeconds);
    }
}

} // namespace

qint64 AtomicOutput::File::writeData(const char *data, qint64 len)
{
    errno = 0;
    const qint64 written = QFile::writeData(data, len);
    if (written < 0)
        m_writeError = errno;
    if (written <= 0)
        return written;
    m_written += written;
    if (m_ui)
        m_ui->setProgress(m_before + m_written, m_total);
    if (m_window <= 0)
        return written;
    const qint64 complete = m_written / m_window * m_window;
    if (complete == m_sent)
        return written;

    // Both are hints and wait for nothing: a page still being written stays
    // in the cache, and a failure to write one is reported by the sync in
    // finish().
    platform::StartWriteBack(handle(), m_sent, complete - m_sent);
    if (m_sent > m_dropped) {
        platform::DropFromCache(handle(), m_dropped, m_sent - m_dropped);
        m_dropped = m_sent;
    }
    m_sent = complete;
    return written;
}

AtomicOutput::AtomicOutput(const QString &path, qint64 writeBehindWindow) :
    m_path(path), m_file(writeBehindWindow)
{ }

AtomicOutput::~AtomicOutput()
{
    discard();
}

void AtomicOutput::discard()
{
    m_file.close();
    if (!m_replaced && !m_temporaryPath.isEmpty())
        platform::RemoveFile(m_temporaryPath);
    m_temporaryPath.clear();
}

Outcome AtomicOutput::replaceKeepingOld()
{
    const bool hadOne = platform::EntryAt(m_path) != platform::Entry::None;
    QString reason;
    if (hadOne) {
        bool unsupported = false;
        reason = platform::ExchangeFiles(m_temporaryPath, m_path, unsupported);
        if (unsupported)
            return replace(); // the earlier file cannot be kept on this file system
        m_earlier = Earlier::KeptAtTemporaryName;
    } else {
        reason = platform::ReplaceFile(m_temporaryPath, m_path);
        m_earlier = Earlier::None;
    }
    if (!reason.isEmpty()) {
        m_earlier = Earlier::Lost;
        return failed(reason);
    }
    m_replaced = true;
    return Outcome::done();
}

void AtomicOutput::rollBack()
{
    if (!m_replaced)
        return;
    bool unsupported = false;
    switch (m_earlier) {
    case Earlier::KeptAtTemporaryName:
        if (platform::ExchangeFiles(m_temporaryPath, m_path, unsupported).isEmpty()) {
            m_replaced = false; // the temporary name holds the new file again
            discard();
        }
        break;
    case Earlier::None:
        if (platform::ReplaceFile(m_path, m_temporaryPath).isEmpty()) {
            m_replaced = false;
            discard();
        }
        break;
    case Earlier::Lost:
        break;
    }
}

void AtomicOutput::dropOld()
{
    m_file.close();
    if (m_replaced && m_earlier == Earlier::KeptAtTemporaryName)
        platform::RemoveFile(m_temporaryPath);
    m_earlier = Earlier::Lost;
    m_temporaryPath.clear();
}

Outcome AtomicOutput::failed(const QString &reason)
{
    discard();
    return Outcome::failed(CannotWriteMessage(m_path, reason));
}

Outcome AtomicOutput::open()
{
    switch (platform::EntryAt(m_path)) {
    case platform::Entry::Folder:
        return failed(QCoreApplication::translate("JobIO", "a folder of that name is in the way."));
    case platform::Entry::Other:
        return failed(QCoreApplication::translate("JobIO", "it is not an ordinary file."));
    case platform::Entry::None:
    case platform::Entry::File:
    case platform::Entry::Link:
        break;
    }

    const QString folder = FolderOf(m_path);
    removeLeftTemporaryFiles(folder);
    for (int attempt = 0;; ++attempt) {
        const QString candidate = folder + temporaryName();
        QString reason;
        bool exists = false;
        const int handle = platform::CreateNewFile(candidate, reason, exists);
        if (handle >= 0) {
            platform::MarkInUse(handle);
            m_temporaryPath = candidate;
            m_file.setObjectName(m_path); // failures name the output, not its temporary file
            if (!m_file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered,
                             QFileDevice::AutoCloseHandle)) {
                platform::CloseFile(handle);
                return failed(m_file.errorString());
            }
            return Outcome::done();
        }
        if (!exists || attempt == 100)
            return failed(reason);
    }
}

Outcome AtomicOutput::write(const QByteArray &bytes)
{
    const Outcome written = WriteBytes(m_file, bytes); // names the output, not its temporary file
    if (!written.ok())
        discard();
    return written;
}

void AtomicOutput::startWriteback()
{
    // Only a hint: finish() syncs and checks in any case.
    platform::StartWriteBack(m_file.handle(), 0, 0);
}

void AtomicOutput::takeOwnerAndMode()
{
    if (m_ownerAndModeTaken)
        return;
    platform::CopyOwnerAndMode(m_file.handle(), m_path);
    m_ownerAndModeTaken = true;
}

Outcome AtomicOutput::finish()
{
    if (m_finished)
        return Outcome::done();
    // The owner and mode first: the sync then makes them lasting with the
    // bytes, and nothing of the file changes after it (a change after the
    // sync waits for the file system's journal to be written).
    takeOwnerAndMode();
    const QString reason = platform::SyncFile(m_file.handle());
    if (!reason.isEmpty())
        return failed(reason);
    // Stays open, and so marked in use, until it has replaced its file.
    m_finished = true;
    return Outcome::done();
}

Outcome AtomicOutput::replace()
{
    const QString reason = platform::ReplaceFile(m_temporaryPath, m_path);
    if (!reason.isEmpty())
        return failed(reason);
    m_replaced = true;
    m_file.close();
    tellWritten(m_path);
    return Outcome::done();
}

Outcome AtomicOutput::commit()
{
    Outcome step = finish();
    if (step.ok())
        step = replace();
    if (step.ok())
        step = SyncFolderOf(m_path);
    return step;
}

Outcome OpenOutputOverNoInput(AtomicOutput &output, const QStringList &inputs)
{
    for (const QString &input : inputs) {
        if (input.isEmpty())
            continue;
        const Outcome step = CheckNotInput(output.path(), input);
        if (!step.ok())
            return step;
    }
    return output.open();
}

CommitResult CommitTogether(const std::vector<std::unique_ptr<AtomicOutput>> &outputs)
{
    CommitResult result;
    // Every file settled and on its way to the disk before the first sync:
    // one commit of the file system's journal then carries them all, and
    // the syncs after the first find their files written.
    for (const auto &output : outputs) {
        output->takeOwnerAndMode();
        output->startWriteback();
    }
    for (const auto &output : outputs) {
        result.outcome = output->finish();
        if (!result.outcome.ok())
            return result;
    }
    {
        const platform::HoldEndingSignals hold;
        for (const auto &output : outputs) {
            result.outcome = output->replaceKeepingOld();
            if (!result.outcome.ok())
                break;
            ++result.replaced;
        }
        if (!result.outcome.ok()) {
            // All old, not a mix: the files replaced so far are put back.
            for (auto done = outputs.rend() - result.replaced; done != outputs.rend(); ++done)
                (*done)->rollBack();
            result.replaced = 0;
            (void)SyncFolderOf(outputs.front()->path());
            return result;
        }
        for (const auto &output : outputs) {
            output->dropOld();
            tellWritten(output->path());
        }
    }
    if (!outputs.empty())
        result.outcome = SyncFolderOf(outputs.front()->path());
    return result;
}

Outcome SyncFolderOf(const QString &path)
{
    const QString reason = platform::SyncFolder(FolderOf(path));
    if (!reason.isEmpty())
        return Outcome::failed(CannotWriteMessage(path, reason));
    return Outcome::done();
}

Outcome WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    AtomicOutput output(path);
    Outcome step = output.open();
    if (step.ok())
        step = output.write(bytes);
    return step.ok() ? output.commit() : step;
}

namespace {

// Whether the path names a file of other contents than these bytes (a pipe or
// a device of that name counts as other contents, and is never opened).
bool holdsOtherContents(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return !FileHoldsBytes(path, buffer, bytes.size());
}

} // namespace

WrittenFilesWatch::WrittenFilesWatch(WrittenFileWatcher watcher)
{
    WrittenWatchers &all = writtenWatchers();
    const std::lock_guard lock(all.mutex);
    m_id = all.next++;
    all.watchers.emplace_back(m_id, std::move(watcher));
}

WrittenFilesWatch::~WrittenFilesWatch()
{
    WrittenWatchers &all = writtenWatchers();
    const std::lock_guard lock(all.mutex);
    std::erase_if(all.watchers, [this](const auto &watcher) { return watcher.first == m_id; });
}

QString ReplaceFilesText(const QStringList &paths, qsizetype total)
{
    QStringList lines;
    for (qsizetype k = 0; k < paths.size() && k < ReplaceFilesListed; ++k)
        lines.append(QDir::toNativeSeparators(paths[k]));
    if (paths.size() > ReplaceFilesListed)
        lines.append(QCoreApplication::translate("JobIO", "and %1 more")
                         .arg(paths.size() - ReplaceFilesListed));
    const QString listed = lines.join(QLatin1Char('\n'));
    if (paths.size() == total && total == 1)
        return QCoreApplication::translate(
                   "JobIO",
                   "The file to write already exists with other contents:\n\n%1\n\n"
                   "Replace it?")
            .arg(listed);
    if (paths.size() == total)
        return QCoreApplication::translate("JobIO",
                                           "All %1 files to write already exist with other "
                                           "contents:\n\n%2\n\nReplace them?")
            .arg(total)
            .arg(listed);
    if (paths.size() == 1)
        return QCoreApplication::translate("JobIO",
                                           "%1 of the %2 files to write already exists with other "
                                           "contents:\n\n%3\n\nReplace it?")
            .arg(paths.size())
            .arg(total)
            .arg(listed);
    return QCoreApplication::translate("JobIO",
                                       "%1 of the %2 files to write already exist with other "
                                       "contents:\n\n%3\n\nReplace them?")
        .arg(paths.size())
        .arg(total)
        .arg(listed);
}

Outcome WriteFilesTogether(const std::vector<FileToWrite> &files, const QStringList &inputs,
                           UiServices &ui)
{
    QStringList different;
    for (const FileToWrite &file : files) {
        if (holdsOtherContents(file.path, file.bytes))
            different.append(file.path);
    }
    if (!different.isEmpty()
        && ui.askConsent(UiServices::Consent::Overwrite, ReplaceFilesTitle(),
                         ReplaceFilesText(different, qsizetype(files.size())))
            != UiServices::Answer::Ok)
        return Outcome::cancelled();

    std::vector<std::unique_ptr<AtomicOutput>> outputs;
    for (const FileToWrite &file : files) {
        if (!file.label.isEmpty())
            ui.setStatus(file.label);
        auto &output = outputs.emplace_back(std::make_unique<AtomicOutput>(file.path));
        Outcome step = OpenOutputOverNoInput(*output, inputs);
        if (step.ok())
            step = output->write(file.bytes);
        if (!step.ok())
            return step;
        if (!ui.keepLive())
            return Outcome::cancelled();
    }
    return CommitTogether(outputs).outcome;
}

} // namespace tollmere
