#pragma once

// The pages of an Ogg stream, walked one by one with the checksum of
// ogg_crc.h. libsndfile's Ogg reader skips over a damaged page and stops
// quietly at a cut, so a stream that is cut off or damaged part-way would pass
// as whole; walking the pages finds both.

#include <QtGlobal>

#include <ogg/ogg.h>

#include <vector>

namespace tollmere::audio::detail {

class SoundBytes;

// The walk over the pages of bytes handed to it piece by piece: each piece is
// looked at once, and only a page that runs from one piece into the next is
// held (a page is at most 65307 bytes). The walk ends at the first bytes that
// belong to no intact page.
class OggPageWalk {
public:
    enum class Step {
        Page, // an intact page
        NoPage, // bytes that belong to no intact page: the walk ends here
        MoreBytes, // the piece is used up; what is left of it begins a page
    };

    // The next piece of the stream, to be walked with next(). The piece must
    // stay as it is until next() has said MoreBytes.
    void take(const unsigned char *bytes, qint64 size);
    // The next step in the bytes taken. A page points into the piece, or into
    // the walk for a page that ran across pieces: it stays valid until next()
    // is called again.
    Step next(ogg_page &page);

private:
    const unsigned char *m_piece = nullptr;
    qint64 m_left = 0;
    std::vector<unsigned char> m_carried; // the start of a page whose end is still to come
    bool m_carriedOut = false; // m_carried holds the page handed out last
    bool m_ended = false;
};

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
// position of bytes after the last block read.
bool OggHeadersWhole(SoundBytes &bytes, int packets);

// Reads the bytes from their start: every byte up to the page that closes the
// stream must belong to an intact page (its checksum right), and there must
// be such a page. Bytes after it that are not Ogg pages are passed over;
// pages of other logical streams, chained or interleaved, are counted.
// Leaves the position of bytes after the last block read.
OggPages CheckOggPages(SoundBytes &bytes);

} // namespace tollmere::audio::detail
