#include "atomic_output.h"

#include "job_io.h"
#include "platform.h"

namespace tollmere {

qint64 AtomicOutput::File::writeData(const char *data, qint64 len)
{
    const qint64 written = QSaveFile::writeData(data, len);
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
    // commit().
    platform::StartWriteBack(handle(), m_sent, complete - m_sent);
    if (m_sent > m_dropped) {
        platform::DropFromCache(handle(), m_dropped, m_sent - m_dropped);
        m_dropped = m_sent;
    }
    m_sent = complete;
    return written;
}

AtomicOutput::AtomicOutput(const QString &path, qint64 writeBehindWindow)
    : m_file(path, writeBehindWindow)
{
    // Never fall back to writing over the old file in place: in a folder
    // where no temporary file can be made, the job fails instead.
    m_file.setDirectWriteFallback(false);
}

Outcome AtomicOutput::open()
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome::failed(CannotWriteMessage(m_file.fileName(), m_file.errorString()));
    return Outcome::done();
}

Outcome AtomicOutput::write(const QByteArray &bytes)
{
    return WriteBytes(m_file, bytes);
}

void AtomicOutput::startWriteback()
{
    // Only a hint: commit() syncs and checks in any case.
    platform::StartWriteBack(m_file.handle(), 0, 0);
}

Outcome AtomicOutput::commit()
{
    // QSaveFile syncs too, but ignores a failure to do so.
    const QString reason = platform::SyncFile(m_file.handle());
    if (!reason.isEmpty()) {
        m_file.cancelWriting();
        return Outcome::failed(CannotWriteMessage(m_file.fileName(), reason));
    }
    if (!m_file.commit())
        return Outcome::failed(CannotWriteMessage(m_file.fileName(), m_file.errorString()));
    return Outcome::done();
}

} // namespace tollmere
