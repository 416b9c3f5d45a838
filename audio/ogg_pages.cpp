#include "ogg_pages.h"

#include "sound_input.h"

#include <ogg/ogg.h>

#include <cstdio>

namespace tollmere::audio::detail {

OggPages CheckOggPages(SoundBytes &bytes)
{
    constexpr long ReadSize = 4096;
    OggPages result;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_page page;
    bool streamClosed = false;
    bytes.seek(0, SEEK_SET);
    for (;;) {
        const long step = ogg_sync_pageseek(&sync, &page);
        if (step > 0) {
            ++result.pages;
            streamClosed = ogg_page_eos(&page) != 0;
            const ogg_int64_t granule = ogg_page_granulepos(&page);
            if (granule >= 0)
                result.lastGranule = granule;
            continue;
        }
        if (step < 0) {
            // Bytes that belong to no intact page: a damaged page or junk.
            result.whole = false;
            break;
        }
        char *buffer = ogg_sync_buffer(&sync, ReadSize);
        const qint64 got = buffer != nullptr ? bytes.read(buffer, ReadSize) : 0;
        if (got <= 0) {
            // A page begun and not finished: the stream was cut off.
            if (sync.fill > sync.returned)
                result.whole = false;
            break;
        }
        ogg_sync_wrote(&sync, static_cast<long>(got));
    }
    if (!streamClosed)
        result.whole = false;
    ogg_sync_clear(&sync);
    return result;
}

} // namespace tollmere::audio::detail
