/*
 * Passes reads and writes through to QBuffer until that direction's own byte limit is reached,
 * counting only the bytes that really passed. After that, every call in that direction sets Reason
 * as the error string and returns -1.
 */
#include "failing_device.h"

#include <algorithm>

namespace testkit {

namespace {

// How much of a request may pass before the limit; -1 once it is reached.
qint64 allowed(qint64 limit, qint64 done, qint64 wanted)
{
    if (limit < 0)
        return wanted;
    if (done >= limit)
        return -1;
    // A request that would cross the limit is cut short first: with limit 10, 8 done and 5 wanted,
    // 2 pass and only the next call fails.
    return std::min(wanted, limit - done);
}

} // namespace

qint64 FailingDevice::readData(char *data, qint64 maxSize)
{
    const qint64 size = allowed(m_failReadAfter, m_read, maxSize);
    if (size < 0) {
        setErrorString(QString::fromLatin1(Reason));
        return -1;
    }
    const qint64 got = QBuffer::readData(data, size);
    // A failed buffer read of -1 adds nothing to the count.
    m_read += std::max<qint64>(got, 0);
    return got;
}

qint64 FailingDevice::writeData(const char *data, qint64 size)
{
    const qint64 passing = allowed(m_failWriteAfter, m_written, size);
    if (passing < 0) {
        setErrorString(QString::fromLatin1(Reason));
        return -1;
    }
    const qint64 written = QBuffer::writeData(data, passing);
    m_written += std::max<qint64>(written, 0);
    return written;
}

} // namespace testkit
