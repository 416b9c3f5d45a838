#include "ogg_check.h"

#include "ogg_pages.h"
#include "sound_input.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace tollmere::audio {

using namespace detail;

namespace {

using Result = OggVorbisCheck::Result;

} // namespace

// The walk over one file: the pages found in the bytes taken, the first
// logical stream's state (libogg), libvorbis's view of its headers, and what
// has been found so far.
class OggVorbisWalk::Walk {
public:
    explicit Walk(OggVorbisPackets *packets) :
        m_packets(packets), m_setup(packets ? &packets->setup() : &m_info)
    {
        vorbis_info_init(&m_info);
        vorbis_comment_init(&m_comment);
    }
    ~Walk()
    {
        if (m_streamStarted)
            ogg_stream_clear(&m_stream);
        vorbis_comment_clear(&m_comment);
        vorbis_info_clear(&m_info);
    }
    Walk(const Walk &) = delete;
    Walk &operator=(const Walk &) = delete;

    bool take(const unsigned char *bytes, qint64 size)
    {
        if (m_answered)
            return false;
        m_pages.take(bytes, size);
        ogg_page page;
        for (;;) {
            switch (m_pages.next(page)) {
            case OggPageWalk::Step::MoreBytes:
                return true;
            case OggPageWalk::Step::Page:
                ++m_check.pages;
                if (takePage(page))
                    continue;
                break;
            case OggPageWalk::Step::NoPage:
                // Bytes that belong to no intact page: a damaged page, or
                // (after the page that closes the stream) something appended
                // to the file, a tag say, which a player passes over.
                if (m_closed)
                    finish();
                else
                    fault();
                break;
            }
            m_answered = true;
            return false;
        }
    }

    OggVorbisCheck finish()
    {
        if (m_answered)
            return m_check;
        m_answered = true;
        // A page begun and not finished is a stream cut off: not closed.
        if (!m_closed)
            return fault();
        m_check.result = Result::Whole;
        m_check.frames = std::max<qint64>(m_lastGranule, 0);
        m_check.streamFrames
            = m_audioPackets > 0 ? std::max(m_check.frames, m_startOffset + m_producedBefore) : 0;
        return m_check;
    }

private:
    // The stream breaks off here: in its headers, or after them.
    OggVorbisCheck &fault()
    {
        if (m_headers < 3) {
            m_check.result = m_notVorbis ? Result::NotVorbis : Result::HeadersDamaged;
            m_check.channels = 0;
            m_check.sampleRate = 0;
            m_check.frames = 0;
            return m_check;
        }
        m_check.result = Result::Damaged;
        m_check.frames = std::max<qint64>(m_lastGranule, 0);
        return m_check;
    }

    // Takes one intact page; false once the walk has found its answer.
    bool takePage(ogg_page &page)
    {
        const int serial = ogg_page_serialno(&page);
        const bool begins = ogg_page_bos(&page) != 0;
        const bool known = std::find(m_serials.begin(), m_serials.end(), serial) != m_serials.end();
        if (begins || !known) {
            ++m_check.streams;
            if (!known)
                m_serials.push_back(serial);
        }
        if (!m_streamStarted) {
            // The file starts with the first page of the stream to check.
            if (!begins) {
                fault();
                return false;
            }
            ogg_stream_init(&m_stream, serial);
            m_streamStarted = true;
        }
        if (serial != m_stream.serialno || m_closed) {
            // Another logical stream: its pages are intact, which is all that
            // is asked of them here. A page of the first stream's serial
            // number after its end is out of place unless a stream chained
            // behind it took the number again.
            if (serial == m_stream.serialno) {
                m_serialTakenAgain = m_serialTakenAgain || begins;
                if (!m_serialTakenAgain) {
                    fault();
                    return false;
                }
            }
            return true;
        }
        if (ogg_stream_pagein(&m_stream, &page) != 0 || !takePackets()) {
            fault();
            return false;
        }
        if (m_headers < 3 && ogg_page_eos(&page) != 0) {
            fault(); // closed before its headers are whole
            return false;
        }
        const ogg_int64_t granule = ogg_page_granulepos(&page);
        if (m_audioPackets > 0 && granule >= 0) {
            // The first granule position may be below what the packets hold
            // (samples dropped at the start) or above it (a stream that
            // starts later); after that, it counts on with the packets, and
            // the last one may fall short of them (samples dropped at the end).
            if (m_lastGranule < 0)
                m_startOffset = std::max<qint64>(0, granule - m_produced);
            else if (granule < m_lastGranule || granule > m_startOffset + m_produced) {
                fault();
                return false;
            }
            m_lastGranule = granule;
        }
        if (ogg_page_eos(&page) != 0)
            m_closed = true;
        return true;
    }

    // The packets completed on the page just taken in; false on a fault.
    bool takePackets()
    {
        ogg_packet packet;
        for (;;) {
            const int out = ogg_stream_packetout(&m_stream, &packet);
            if (out == 0)
                return true;
            if (out < 0)
                return false; // a gap: pages are missing
            if (m_headers < 3) {
                // A setup header known already (after the same identification
                // header) is not unpacked again: the block sizes are read
                // from the setup it made.
                if (m_headers == 2 && m_packets)
                    m_known = m_packets->knownSetup(packet);
                const int taken
                    = m_known ? 0 : vorbis_synthesis_headerin(m_setup, &m_comment, &packet);
                if (taken != 0) {
                    m_notVorbis = m_headers == 0 && taken == OV_ENOTVORBIS;
                    return false;
                }
                // The rate is read as 32 bits without a sign; one that does
                // not fit an int is no rate at all.
                if (m_headers == 0 && m_setup->rate > std::numeric_limits<int>::max())
                    return false;
                if (m_packets)
                    m_packets->header(packet);
                if (++m_headers == 3) {
                    m_check.channels = m_setup->channels;
                    m_check.sampleRate = static_cast<int>(m_setup->rate);
                }
                continue;
            }
            // An empty packet is allowed and holds nothing. Every other is an
            // audio packet whose mode says its block size; each one after the
            // first adds a quarter of its own block and of the one before.
            if (packet.bytes == 0)
                continue;
            const long block = vorbis_packet_blocksize(m_known ? m_known : m_setup, &packet);
            if (block <= 0)
                return false;
            m_producedBefore = m_produced;
            if (m_lastBlock > 0)
                m_produced += m_lastBlock / 4 + block / 4;
            m_lastBlock = block;
            ++m_audioPackets;
            if (m_packets)
                m_packets->audio(packet, m_produced);
        }
    }

    OggVorbisPackets *m_packets = nullptr;
    OggPageWalk m_pages;
    bool m_answered = false;
    ogg_stream_state m_stream{};
    bool m_streamStarted = false;
    vorbis_info m_info{};
    vorbis_info *m_setup = nullptr; // where the headers are read: m_info, or the reader's
    vorbis_info *m_known = nullptr; // the setup the reader of the packets knows (only read)
    vorbis_comment m_comment{};
    int m_headers = 0;
    bool m_notVorbis = false;
    bool m_closed = false;
    bool m_serialTakenAgain = false;
    std::vector<int> m_serials;
    long m_lastBlock = 0;
    qint64 m_audioPackets = 0;
    qint64 m_produced = 0; // samples the audio packets so far decode to
    qint64 m_producedBefore = 0; // the same before the last packet
    qint64 m_startOffset = 0;
    qint64 m_lastGranule = -1;
    OggVorbisCheck m_check;
};

OggVorbisWalk::OggVorbisWalk(OggVorbisPackets *packets) : m_walk(std::make_unique<Walk>(packets))
{ }

OggVorbisWalk::~OggVorbisWalk() = default;

bool OggVorbisWalk::take(const char *data, qint64 size)
{
    return m_walk->take(reinterpret_cast<const unsigned char *>(data), size);
}

OggVorbisCheck OggVorbisWalk::finish()
{
    return m_walk->finish();
}

OggVorbisCheck detail::CheckOggVorbis(const QByteArray &bytes, OggVorbisPackets &packets)
{
    OggVorbisWalk walk(&packets);
    walk.take(bytes.constData(), bytes.size());
    return walk.finish();
}

OggVorbisCheck detail::CheckOggVorbis(SoundBytes &bytes, std::stop_token stop)
{
    constexpr qint64 ReadSize = 64 * 1024;
    OggVorbisWalk walk;
    std::vector<char> block(ReadSize);
    bytes.seek(0, SEEK_SET);
    for (;;) {
        if (stop.stop_requested()) {
            OggVorbisCheck stopped;
            stopped.result = Result::Stopped;
            return stopped;
        }
        const qint64 got = bytes.read(block.data(), ReadSize);
        if (got <= 0 || !walk.take(block.data(), got))
            break;
    }
    return walk.finish();
}

} // namespace tollmere::audio
