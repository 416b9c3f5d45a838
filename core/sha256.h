#pragma once

// SHA-256 through libcrypto, which uses the processor's SHA instructions
// where it has them: 30 MB in 27 ms on the machines here, where Qt's own
// QCryptographicHash takes 307 ms. A device's file is hashed up to four
// times on its way to the device and back, so this is most of the cost of
// checking it.

#include <QByteArray>

struct evp_md_ctx_st;

namespace tollmere {

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void add(const char *data, qint64 size);
    // The digest of what was added, in hexadecimal, small letters; the hash
    // starts again empty.
    QByteArray hex();
    void reset();

private:
    evp_md_ctx_st *m_context;
};

} // namespace tollmere
