#include "sha256.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace tollmere {

namespace {

// The digest, fetched once for every thread. libcrypto reads no
// configuration file (OPENSSL_CONF could name modules to load into the
// program), and a thread of the pool that hashes keeps no state of its own.
const EVP_MD *sha256Digest()
{
    static const EVP_MD *const digest = [] {
        OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);
        return EVP_MD_fetch(nullptr, "SHA256", nullptr);
    }();
    return digest;
}

} // namespace

Sha256::Sha256() : m_context(EVP_MD_CTX_new())
{
    reset();
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_context);
}

void Sha256::reset()
{
    EVP_DigestInit_ex(m_context, sha256Digest(), nullptr);
}

void Sha256::add(const char *data, qint64 size)
{
    if (size > 0)
        EVP_DigestUpdate(m_context, data, static_cast<size_t>(size));
}

QByteArray Sha256::hex()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_context, digest, &length);
    reset();
    return QByteArray(reinterpret_cast<const char *>(digest), static_cast<qsizetype>(length))
        .toHex();
}

} // namespace tollmere
