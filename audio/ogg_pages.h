#pragma once

// The page check of an Ogg stream, with libogg. libsndfile's Ogg reader skips
// over a damaged page and stops quietly at a cut, so a stream that is cut off
// or damaged part-way would pass as whole; walking the pages finds both.

#include <QtGlobal>

namespace tollmere::audio::detail {

class SoundBytes;

struct OggPages {
    bool whole = true; // every page intact up to the one that closes the stream
    qint64 lastGranule = 0; // the granule position of the last intact page
                            // (before the first fault, if there is one)
    qint64 pages = 0;
    int streams = 0; // logical streams: more than one when chained or interleaved
};

// Whether the first logical stream's first packets (a codec's headers: three
// for Vorbis) are whole, read from the start of the bytes. libsndfile 1.2
// leaks the decoder's setup when it opens a stream whose headers are cut off
// or damaged, so such a stream is refused before it gets there. Leaves the
// position of bytes where the headers end.
bool OggHeadersWhole(SoundBytes &bytes, int packets);

// Reads the bytes from their start: every byte up to the page that closes the
// stream must belong to an intact page (its checksum right), and there must
// be such a page. Bytes after it that are not Ogg pages are passed over;
// pages of other logical streams, chained or interleaved, are counted.
// Leaves the position of bytes at the end.
OggPages CheckOggPages(SoundBytes &bytes);

} // namespace tollmere::audio::detail
