#pragma once

// A device in memory that fails like a disk or a file that goes bad: reads
// or writes stop with an error once a given number of bytes has passed.

#include <QBuffer>

namespace testkit {

class FailingDevice : public QBuffer {
public:
    // -1: never fails that way.
    FailingDevice(qint64 failReadAfter, qint64 failWriteAfter) :
        m_failReadAfter(failReadAfter), m_failWriteAfter(failWriteAfter)
    { }

    static inline const char *const Reason = "Input/output error (injected)";

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    qint64 m_failReadAfter;
    qint64 m_failWriteAfter;
    qint64 m_read = 0;
    qint64 m_written = 0;
};

} // namespace testkit
