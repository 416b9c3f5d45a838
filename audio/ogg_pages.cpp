#include "ogg_pages.h"

#include "ogg_crc.h"
#include "sound_input.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace tollmere::audio::detail {

bool OggHeadersWhole(SoundBytes &bytes, int packets)
{
    constexpr long ReadSize = 4096;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_stream_state stream;
    bool streamStarted = false;
    int whole = 0;
    bool damaged = false;
    bytes.seek(0, SEEK_SET);
    while (whole < packets && !damaged) {
        ogg_page page;
        const long step = ogg_sync_pageseek(&sync, &page);
        if (step < 0)
            break;
        if (step > 0) {
            if (!streamStarted) {
                ogg_stream_init(&stream, ogg_page_serialno(&page));
                streamStarted = true;
            }
            if (ogg_stream_pagein(&stream, &page) != 0)
                continue; // a page of another logical stream
            ogg_packet packet;
            int out = 0;
            while (whole < packets && (out = ogg_stream_packetout(&stream, &packet)) != 0) {
                if (out < 0) {
                    damaged = true;
                    break;
                }
                ++whole;
            }
            continue;
        }
        char *buffer = ogg_sync_buffer(&sync, ReadSize);
        const qint64 got = buffer != nullptr ? bytes.read(buffer, ReadSize) : 0;
        if (got <= 0)
            break;
        ogg_sync_wrote(&sync, static_cast<long>(got));
    }
    if (streamStarted)
        ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return whole >= packets && !damaged;
}

OggPages CheckOggPages(SoundBytes &bytes)
{
    constexpr qint64 ReadSize = 64 * 1024;
    OggPages result;
    bool streamClosed = false;
    std::vector<int> serials;
    std::vector<unsigned char> buffer; // bytes read, from the first not yet taken
    std::size_t start = 0;
    bytes.seek(0, SEEK_SET);
    for (;;) {
        ogg_page page;
        const qint64 step
            = OggPageAt(buffer.data() + start, static_cast<qint64>(buffer.size() - start), page);
        if (step > 0) {
            ++result.pages;
            const int serial = ogg_page_serialno(&page);
            if (std::find(serials.begin(), serials.end(), serial) == serials.end())
                serials.push_back(serial);
            streamClosed = ogg_page_eos(&page) != 0;
            const ogg_int64_t granule = ogg_page_granulepos(&page);
            if (granule >= 0)
                result.lastGranule = granule;
            start += static_cast<std::size_t>(step);
            continue;
        }
        if (step < 0) {
            // Bytes that belong to no intact page: a damaged page, or (after
            // the page that closes the stream) something appended to the
            // file, a tag say, which a player passes over.
            result.whole = streamClosed;
            break;
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(start));
        start = 0;
        const std::size_t held = buffer.size();
        buffer.resize(held + std::size_t{ReadSize});
        const qint64 got = bytes.read(reinterpret_cast<char *>(buffer.data() + held), ReadSize);
        buffer.resize(held + static_cast<std::size_t>(std::max<qint64>(got, 0)));
        if (got <= 0) {
            // A page begun and not finished: the stream was cut off.
            if (held > 0 && !streamClosed)
                result.whole = false;
            break;
        }
    }
    if (!streamClosed)
        result.whole = false; // the last page does not close the stream
    result.streams = static_cast<int>(serials.size());
    return result;
}

} // namespace tollmere::audio::detail
