#include "ogg_check.h"

#include "sound_input.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace tollmere::audio::detail {

namespace {

using Result = OggVorbisCheck::Result;

// The walk over one file: libogg's sync and the first logical stream's state,
// libvorbis's view of its headers, and what has been found so far.
class Walk {
public:
    explicit Walk(SoundBytes &bytes) : m_bytes(bytes)
    {
        ogg_sync_init(&m_sync);
        vorbis_info_init(&m_info);
        vorbis_comment_init(&m_comment);
    }
    ~Walk()
    {
        if (m_streamStarted)
            ogg_stream_clear(&m_stream);
        vorbis_comment_clear(&m_comment);
        vorbis_info_clear(&m_info);
        ogg_sync_clear(&m_sync);
    }
    Walk(const Walk &) = delete;
    Walk &operator=(const Walk &) = delete;

    OggVorbisCheck run(const std::atomic<bool> *stop)
    {
        constexpr long ReadSize = 64 * 1024;
        m_bytes.seek(0, SEEK_SET);
        for (;;) {
            ogg_page page;
            const long step = ogg_sync_pageseek(&m_sync, &page);
            if (step > 0) {
                ++m_check.pages;
                if (!takePage(page))
                    return m_check;
                continue;
            }
            if (step < 0) {
                // Bytes that belong to no intact page: a damaged page, or
                // (after the page that closes the stream) something appended
                // to the file, a tag say, which a player passes over.
                if (m_closed)
                    break;
                return fault();
            }
            if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
                m_check.result = Result::Stopped;
                return m_check;
            }
            char *buffer = ogg_sync_buffer(&m_sync, ReadSize);
            const qint64 got = buffer != nullptr ? m_bytes.read(buffer, ReadSize) : 0;
            if (got <= 0)
                break; // a page begun and not finished is a stream cut off: not closed
            ogg_sync_wrote(&m_sync, static_cast<long>(got));
        }
        if (!m_closed)
            return fault();
        m_check.result = Result::Whole;
        m_check.frames = std::max<qint64>(m_lastGranule, 0);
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
                const int taken = vorbis_synthesis_headerin(&m_info, &m_comment, &packet);
                if (taken != 0) {
                    m_notVorbis = m_headers == 0 && taken == OV_ENOTVORBIS;
                    return false;
                }
                // The rate is read as 32 bits without a sign; one that does
                // not fit an int is no rate at all.
                if (m_headers == 0 && m_info.rate > std::numeric_limits<int>::max())
                    return false;
                if (++m_headers == 3) {
                    m_check.channels = m_info.channels;
                    m_check.sampleRate = static_cast<int>(m_info.rate);
                }
                continue;
            }
            // An empty packet is allowed and holds nothing. Every other is an
            // audio packet whose mode says its block size; each one after the
            // first adds a quarter of its own block and of the one before.
            if (packet.bytes == 0)
                continue;
            const long block = vorbis_packet_blocksize(&m_info, &packet);
            if (block <= 0)
                return false;
            if (m_lastBlock > 0)
                m_produced += m_lastBlock / 4 + block / 4;
            m_lastBlock = block;
            ++m_audioPackets;
        }
    }

    SoundBytes &m_bytes;
    ogg_sync_state m_sync{};
    ogg_stream_state m_stream{};
    bool m_streamStarted = false;
    vorbis_info m_info{};
    vorbis_comment m_comment{};
    int m_headers = 0;
    bool m_notVorbis = false;
    bool m_closed = false;
    bool m_serialTakenAgain = false;
    std::vector<int> m_serials;
    long m_lastBlock = 0;
    qint64 m_audioPackets = 0;
    qint64 m_produced = 0; // samples the audio packets so far decode to
    qint64 m_startOffset = 0;
    qint64 m_lastGranule = -1;
    OggVorbisCheck m_check;
};

} // namespace

OggVorbisCheck CheckOggVorbis(SoundBytes &bytes, const std::atomic<bool> *stop)
{
    Walk walk(bytes);
    return walk.run(stop);
}

} // namespace tollmere::audio::detail
