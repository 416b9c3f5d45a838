#include "ogg_crc.h"

#include "audio.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TOLLMERE_OGG_CRC_CLMUL 1
#endif

namespace tollmere::audio::detail {

namespace {

constexpr quint32 Polynomial = 0x04C11DB7;

// Table k holds, for each byte, the checksum of that byte followed by k zero
// bytes: sixteen bytes are then taken with sixteen look-ups.
using Tables = std::array<std::array<quint32, 256>, 16>;

constexpr Tables MakeTables()
{
    Tables tables{};
    for (quint32 b = 0; b < 256; ++b) {
        quint32 crc = b << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000U) != 0 ? (crc << 1) ^ Polynomial : crc << 1;
        tables[0][b] = crc;
    }
    for (std::size_t k = 1; k < tables.size(); ++k) {
        for (std::size_t b = 0; b < 256; ++b) {
            const quint32 before = tables[k - 1][b];
            tables[k][b] = (before << 8) ^ tables[0][before >> 24];
        }
    }
    return tables;
}

constexpr Tables CrcTables = MakeTables();

#ifdef TOLLMERE_OGG_CRC_CLMUL

// x^n modulo the polynomial: what a 64-bit half moved n bits further along
// the message is worth.
constexpr quint64 XPowerMod(int n)
{
    quint64 value = 1;
    for (int k = 0; k < n; ++k) {
        value <<= 1;
        if ((value & 0x100000000ULL) != 0)
            value ^= 0x100000000ULL | Polynomial;
    }
    return value;
}

#define TOLLMERE_CLMUL_TARGET __attribute__((target("pclmul,ssse3")))

// 16 bytes of the message as a polynomial: its first byte the highest terms.
TOLLMERE_CLMUL_TARGET inline __m128i loadBlock(const unsigned char *at)
{
    const __m128i reverse = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(at)), reverse);
}

// The lane multiplied by x^n modulo the polynomial, less than 128 bits: its
// high half times x^(n+64), its low half times x^n (constants' high and low).
TOLLMERE_CLMUL_TARGET inline __m128i fold(__m128i lane, __m128i constants)
{
    return _mm_xor_si128(_mm_clmulepi64_si128(lane, constants, 0x11),
                         _mm_clmulepi64_si128(lane, constants, 0x00));
}

// Folds four 128-bit lanes 512 bits at a time: each lane, taken as a
// polynomial, is multiplied by x^512 and the next bytes are added. What is
// left is equal to the message modulo the polynomial, so the checksum of its
// 16 bytes is the checksum of all that was folded. size is at least 64.
TOLLMERE_CLMUL_TARGET quint32 foldedCrc(quint32 crc, const unsigned char *data, std::size_t size)
{
    const auto load = loadBlock;
    const __m128i by512 = _mm_set_epi64x(static_cast<long long>(XPowerMod(512 + 64)),
                                         static_cast<long long>(XPowerMod(512)));
    const __m128i by128 = _mm_set_epi64x(static_cast<long long>(XPowerMod(128 + 64)),
                                         static_cast<long long>(XPowerMod(128)));

    // A checksum carried in is worth the same as its 32 bits added to the
    // first 32 bits of the message.
    __m128i x0 = _mm_xor_si128(load(data), _mm_set_epi32(static_cast<int>(crc), 0, 0, 0));
    __m128i x1 = load(data + 16);
    __m128i x2 = load(data + 32);
    __m128i x3 = load(data + 48);
    data += 64;
    size -= 64;
    while (size >= 64) {
        x0 = _mm_xor_si128(fold(x0, by512), load(data));
        x1 = _mm_xor_si128(fold(x1, by512), load(data + 16));
        x2 = _mm_xor_si128(fold(x2, by512), load(data + 32));
        x3 = _mm_xor_si128(fold(x3, by512), load(data + 48));
        data += 64;
        size -= 64;
    }
    __m128i x = _mm_xor_si128(fold(x0, by128), x1);
    x = _mm_xor_si128(fold(x, by128), x2);
    x = _mm_xor_si128(fold(x, by128), x3);
    while (size >= 16) {
        x = _mm_xor_si128(fold(x, by128), load(data));
        data += 16;
        size -= 16;
    }
    alignas(16) unsigned char rest[16];
    _mm_store_si128(
        reinterpret_cast<__m128i *>(rest),
        _mm_shuffle_epi8(x, _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)));
    return OggCrcUpdateByTable(OggCrcUpdateByTable(0, rest, sizeof rest), data, size);
}

bool CanFold()
{
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("ssse3");
    return can;
}

#endif

} // namespace

quint32 OggCrcUpdateByTable(quint32 crc, const unsigned char *data, std::size_t size)
{
    const Tables &t = CrcTables;
    while (size >= 16) {
        const quint32 b0 = data[0] ^ (crc >> 24);
        const quint32 b1 = data[1] ^ ((crc >> 16) & 0xFF);
        const quint32 b2 = data[2] ^ ((crc >> 8) & 0xFF);
        const quint32 b3 = data[3] ^ (crc & 0xFF);
        crc = t[15][b0] ^ t[14][b1] ^ t[13][b2] ^ t[12][b3] ^ t[11][data[4]] ^ t[10][data[5]]
            ^ t[9][data[6]] ^ t[8][data[7]] ^ t[7][data[8]] ^ t[6][data[9]] ^ t[5][data[10]]
            ^ t[4][data[11]] ^ t[3][data[12]] ^ t[2][data[13]] ^ t[1][data[14]] ^ t[0][data[15]];
        data += 16;
        size -= 16;
    }
    while (size-- > 0)
        crc = (crc << 8) ^ t[0][(crc >> 24) ^ *data++];
    return crc;
}

quint32 OggCrcUpdate(quint32 crc, const unsigned char *data, std::size_t size)
{
#ifdef TOLLMERE_OGG_CRC_CLMUL
    if (size >= 64 && CanFold())
        return foldedCrc(crc, data, size);
#endif
    return OggCrcUpdateByTable(crc, data, size);
}

quint32 OggPageCrc(const unsigned char *header, std::size_t headerSize, const unsigned char *body,
                   std::size_t bodySize)
{
    constexpr std::size_t Field = 22; // the checksum's place in the header, 4 bytes
    constexpr std::size_t MaxHeader = 27 + 255;
    Q_ASSERT(headerSize >= 27 && headerSize <= MaxHeader);
    headerSize = std::clamp<std::size_t>(headerSize, Field + 4, MaxHeader);
    // The header with its checksum field as zero, taken in one piece.
    unsigned char copy[MaxHeader];
    std::memcpy(copy, header, headerSize);
    std::memset(copy + Field, 0, 4);
    return OggCrcUpdate(OggCrcUpdate(0, copy, headerSize), body, bodySize);
}

quint32 OggPageStoredCrc(const unsigned char *header)
{
    return quint32{header[22]} | quint32{header[23]} << 8 | quint32{header[24]} << 16
        | quint32{header[25]} << 24;
}

qint64 OggPageLength(const unsigned char *bytes, qint64 size)
{
    if (size < OggPageHeaderSize)
        return OggPageHeaderSize;
    const qint64 headerSize = OggPageHeaderSize + bytes[26];
    if (size < headerSize)
        return headerSize;
    qint64 length = headerSize;
    for (qint64 s = OggPageHeaderSize; s < headerSize; ++s)
        length += bytes[s];
    return length;
}

qint64 OggPageAt(const unsigned char *bytes, qint64 size, ogg_page &page)
{
    if (size < OggPageHeaderSize)
        return 0;
    if (!BeginsAsOggPage(QByteArrayView(bytes, OggPageHeaderSize)))
        return -1;
    const qint64 length = OggPageLength(bytes, size);
    if (size < length)
        return 0;
    const qint64 headerSize = OggPageHeaderSize + bytes[26];
    const qint64 bodySize = length - headerSize;
    const unsigned char *body = bytes + headerSize;
    if (OggPageCrc(bytes, static_cast<std::size_t>(headerSize), body,
                   static_cast<std::size_t>(bodySize))
        != OggPageStoredCrc(bytes))
        return -1;
    // libogg reads pages through these pointers and never writes them.
    page.header = const_cast<unsigned char *>(bytes);
    page.header_len = static_cast<long>(headerSize);
    page.body = const_cast<unsigned char *>(body);
    page.body_len = static_cast<long>(bodySize);
    return headerSize + bodySize;
}

} // namespace tollmere::audio::detail
