#include "ogg_pages.h"

#include "ogg_crc.h"
#include "sound_input.h"

#include <algorithm>
#include <cstdio>

namespace tollmere::audio::detail {

void OggPageWalk::take(const unsigned char *bytes, qint64 size)
{
    m_piece = bytes;
    m_left = std::max<qint64>(size, 0);
}

OggPageWalk::Step OggPageWalk::next(ogg_page &page)
{
    if (m_carriedOut) {
        m_carried.clear();
        m_carriedOut = false;
    }
    if (m_ended)
        return Step::NoPage;
    qint64 step = 0;
    if (!m_carried.empty()) {
        // Completes the page begun in earlier pieces, a header or a segment
        // table at a time: nothing past its end is taken.
        while ((step = OggPageAt(m_carried.data(), qint64(m_carried.size()), page)) == 0) {
            const qint64 wanted = OggPageLength(m_carried.data(), qint64(m_carried.size()))
                - qint64(m_carried.size());
            const qint64 moved = std::min(wanted, m_left);
            if (moved == 0)
                return Step::MoreBytes;
            m_carried.insert(m_carried.end(), m_piece, m_piece + moved);
            m_piece += moved;
            m_left -= moved;
        }
        m_carriedOut = true;
    } else {
        step = OggPageAt(m_piece, m_left, page);
        if (step == 0) {
            // A page begun: less than a page is held.
            if (m_left > 0)
                m_carried.assign(m_piece, m_piece + m_left);
            m_piece += m_left;
            m_left = 0;
            return Step::MoreBytes;
        }
        if (step > 0) {
            m_piece += step;
            m_left -= step;
        }
    }
    if (step < 0) {
        m_ended = true;
        return Step::NoPage;
    }
    return Step::Page;
}

namespace {

// Walks the pages of bytes from their start, read in blocks of blockSize, up
// to their end or to bytes that belong to no intact page. visit takes each
// intact page and returns false once it needs no more.
template <typename Visit> void WalkPages(SoundBytes &bytes, qint64 blockSize, Visit visit)
{
    using Step = OggPageWalk::Step;
    OggPageWalk walk;
    std::vector<unsigned char> block(static_cast<std::size_t>(blockSize));
    bytes.seek(0, SEEK_SET);
    for (;;) {
        const qint64 got = bytes.read(reinterpret_cast<char *>(block.data()), blockSize);
        if (got <= 0)
            return;
        walk.take(block.data(), got);
        ogg_page page;
        Step step = Step::Page;
        while ((step = walk.next(page)) == Step::Page) {
            if (!visit(page))
                return;
        }
        if (step == Step::NoPage)
            return;
    }
}

} // namespace

bool OggHeadersWhole(SoundBytes &bytes, int packets)
{
    // The headers are a few kilobytes at the start: read in small blocks.
    constexpr qint64 ReadSize = 4096;
    ogg_stream_state stream;
    bool streamStarted = false;
    int whole = 0;
    bool damaged = false;
    WalkPages(bytes, ReadSize, [&](ogg_page &page) {
        if (!streamStarted) {
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            streamStarted = true;
        }
        if (ogg_stream_pagein(&stream, &page) != 0)
            return true; // a page of another logical stream
        ogg_packet packet;
        int out = 0;
        while (whole < packets && (out = ogg_stream_packetout(&stream, &packet)) != 0) {
            if (out < 0) {
                damaged = true;
                break;
            }
            ++whole;
        }
        return whole < packets && !damaged;
    });
    if (streamStarted)
        ogg_stream_clear(&stream);
    return whole >= packets && !damaged;
}

OggPages CheckOggPages(SoundBytes &bytes)
{
    constexpr qint64 ReadSize = 64 * 1024;
    OggPages result;
    bool streamClosed = false;
    std::vector<int> serials;
    WalkPages(bytes, ReadSize, [&](ogg_page &page) {
        ++result.pages;
        const int serial = ogg_page_serialno(&page);
        if (std::find(serials.begin(), serials.end(), serial) == serials.end())
            serials.push_back(serial);
        streamClosed = ogg_page_eos(&page) != 0;
        const ogg_int64_t granule = ogg_page_granulepos(&page);
        if (granule >= 0)
            result.lastGranule = granule;
        return true;
    });
    // The walk ends at bytes that belong to no intact page: a damaged page,
    // or (after the page that closes the stream) something appended to the
    // file, a tag say, which a player passes over. Or it ends with the bytes:
    // after a page begun and not finished, the stream was cut off. Either
    // way the stream is whole when the last intact page closes it.
    result.whole = streamClosed;
    result.streams = static_cast<int>(serials.size());
    return result;
}

} // namespace tollmere::audio::detail
