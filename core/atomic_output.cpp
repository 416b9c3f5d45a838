#include "atomic_output.h"

#include "chk_container.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tollmere {

AtomicOutput::AtomicOutput(const QString &path) : m_file(path)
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
    ::sync_file_range(m_file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
}

Outcome AtomicOutput::commit()
{
    // QSaveFile syncs too, but ignores a failure to do so.
    if (::fsync(m_file.handle()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        m_file.cancelWriting();
        return Outcome::failed(CannotWriteMessage(m_file.fileName(), reason));
    }
    if (!m_file.commit())
        return Outcome::failed(CannotWriteMessage(m_file.fileName(), m_file.errorString()));
    return Outcome::done();
}

} // namespace tollmere
