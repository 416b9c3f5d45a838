#pragma once

// The checksum of an Ogg page, and the page found at the start of some bytes.
// The checksum is CRC-32 of polynomial 0x04C11DB7, not reflected, starting
// from 0 and without a final xor, over the page with its checksum field taken
// as zero. A whole page is checked at the speed of memory: with
// carry-less multiplication where the processor has it, else with tables
// that take 16 bytes a step.

#include <QtGlobal>

#include <ogg/ogg.h>

#include <cstddef>

namespace tollmere::audio::detail {

// The checksum of size bytes at data, continued from crc (0 to start).
quint32 OggCrcUpdate(quint32 crc, const unsigned char *data, std::size_t size);

// The same with the tables only, whatever the processor: the reference the
// fast way is measured and tested against.
quint32 OggCrcUpdateByTable(quint32 crc, const unsigned char *data, std::size_t size);

// What the bytes at the start of the buffer are: an intact page (its length,
// with page set to point into the buffer), bytes that belong to no intact page
// (-1), or not known until more bytes follow (0). As libogg's
// ogg_sync_pageseek judges the start of its buffer, with the faster checksum.
inline constexpr qint64 OggPageHeaderSize = 27; // before the segment table
qint64 OggPageAt(const unsigned char *bytes, qint64 size, ogg_page &page);

// The length of the page that starts the buffer, as far as its bytes tell:
// the whole page once its header and segment table are there, else how many
// bytes are needed to know it.
qint64 OggPageLength(const unsigned char *bytes, qint64 size);

// The checksum a page should carry: its header (27 to 282 bytes, with the
// checksum field, bytes 22 to 25, counted as zero) followed by its body.
quint32 OggPageCrc(const unsigned char *header, std::size_t headerSize, const unsigned char *body,
                   std::size_t bodySize);

// The checksum the page carries (bytes 22 to 25, least significant first).
quint32 OggPageStoredCrc(const unsigned char *header);

} // namespace tollmere::audio::detail
