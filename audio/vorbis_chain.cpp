#include "vorbis_chain.h"

#include "convert_steps.h"
#include "ogg_pages.h"
#include "sound_input.h"

#include <vorbis/codec.h>
// Without the header's own callbacks over stdio, which nothing here uses.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace tollmere::audio::detail {

namespace {

// libvorbisfile's reading calls over the sound's bytes.
size_t chainRead(void *to, size_t size, size_t count, void *bytes)
{
    if (size == 0)
        return 0;
    const auto wanted = static_cast<qint64>(
        std::min<size_t>(size * count, size_t{std::numeric_limits<qint64>::max()}));
    return static_cast<size_t>(
               static_cast<SoundBytes *>(bytes)->read(static_cast<char *>(to), wanted))
        / size;
}

int chainSeek(void *bytes, ogg_int64_t offset, int whence)
{
    return static_cast<SoundBytes *>(bytes)->seek(offset, whence) < 0 ? -1 : 0;
}

long chainTell(void *bytes)
{
    return static_cast<long>(static_cast<SoundBytes *>(bytes)->tell());
}

// The frames a link of rate from makes at rate to.
qint64 atRate(qint64 frames, int from, int to)
{
    return from == to ? frames : qint64(std::llround(double(frames) * to / from));
}

// Whether the first page of the bytes begins a Vorbis stream: its first
// packet is the identification header, "\x01vorbis". The position is left at
// the start.
bool beginsAsVorbis(SoundBytes &bytes)
{
    unsigned char page[27 + 255 + 7] = {};
    bytes.seek(0, SEEK_SET);
    const qint64 got = bytes.read(reinterpret_cast<char *>(page), qint64(sizeof page));
    bytes.seek(0, SEEK_SET);
    if (got < 27)
        return false;
    const qint64 body = 27 + qint64(page[26]);
    return got >= body + 7 && std::memcmp(page + body, "\x01vorbis", 7) == 0;
}

// Whether every logical stream of the bytes that begins on an intact page is
// Vorbis (its first packet the identification header). libvorbisfile (1.3.7)
// leaks when it opens a chain with a link of another codec, so such a chain
// is told apart before. The position is left at the start.
bool everyStreamVorbis(SoundBytes &bytes)
{
    constexpr qint64 ReadSize = 64 * 1024;
    std::vector<unsigned char> block(static_cast<size_t>(ReadSize));
    OggPageWalk walk;
    bool vorbis = true;
    bytes.seek(0, SEEK_SET);
    for (bool more = true; more && vorbis;) {
        const qint64 got = bytes.read(reinterpret_cast<char *>(block.data()), ReadSize);
        if (got <= 0)
            break;
        walk.take(block.data(), got);
        ogg_page page;
        OggPageWalk::Step step = OggPageWalk::Step::Page;
        while (vorbis && (step = walk.next(page)) == OggPageWalk::Step::Page) {
            if (ogg_page_bos(&page) != 0)
                vorbis = page.body_len >= 7 && std::memcmp(page.body, "\x01vorbis", 7) == 0;
        }
        more = step == OggPageWalk::Step::MoreBytes;
    }
    bytes.seek(0, SEEK_SET);
    return vorbis;
}

} // namespace

struct VorbisChain::File {
    OggVorbis_File vf{};
    bool opened = false;
    ~File()
    {
        if (opened)
            ov_clear(&vf);
    }
};

VorbisChain::VorbisChain() : m_file(std::make_unique<File>())
{ }

VorbisChain::~VorbisChain() = default;

std::unique_ptr<VorbisChain> VorbisChain::open(SoundBytes &bytes, Opened &opened)
{
    if (!beginsAsVorbis(bytes)) {
        opened = Opened::NotVorbis;
        return nullptr;
    }
    // A file that begins as Vorbis and cannot be read whole (a link of
    // another codec chained behind it, say) is not taken for its first link
    // alone.
    if (!everyStreamVorbis(bytes)) {
        opened = Opened::Unreadable;
        return nullptr;
    }
    std::unique_ptr<VorbisChain> chain(new VorbisChain);
    bytes.seek(0, SEEK_SET);
    const ov_callbacks calls{chainRead, chainSeek, nullptr, chainTell};
    const int status = ov_open_callbacks(&bytes, &chain->m_file->vf, nullptr, 0, calls);
    if (status != 0) {
        opened = Opened::Unreadable;
        return nullptr;
    }
    chain->m_file->opened = true;
    OggVorbis_File &vf = chain->m_file->vf;
    // Read from the first byte: as opened, libvorbisfile (1.3.7) passes over
    // the audio of a chain's first link when it is short (1 s at 8 kHz), and
    // the chain would lose it.
    if (ov_raw_seek(&vf, 0) != 0) {
        opened = Opened::Unreadable;
        return nullptr;
    }
    chain->m_links = static_cast<int>(std::max<long>(ov_streams(&vf), 1));
    bool sameChannels = true;
    for (int link = 0; link < chain->m_links; ++link) {
        const vorbis_info *info = ov_info(&vf, link);
        if (info == nullptr || info->channels < 1 || info->rate < 1
            || info->rate > std::numeric_limits<int>::max()) {
            opened = Opened::Unreadable;
            return nullptr;
        }
        if (link > 0 && info->channels != chain->m_channels)
            sameChannels = false;
        chain->m_channels = std::max(chain->m_channels, info->channels);
        chain->m_rate = std::max(chain->m_rate, static_cast<int>(info->rate));
    }
    if (!sameChannels)
        chain->m_channels = 1;
    qint64 declared = 0;
    for (int link = 0; link < chain->m_links && declared >= 0; ++link) {
        const ogg_int64_t frames = ov_pcm_total(&vf, link);
        declared = frames < 0
            ? -1
            : declared + atRate(frames, static_cast<int>(ov_info(&vf, link)->rate), chain->m_rate);
    }
    chain->m_declared = declared;
    opened = Opened::Chain;
    return chain;
}

bool VorbisChain::startLink(int link)
{
    if (!endLink())
        return false;
    const vorbis_info *info = ov_info(&m_file->vf, link);
    if (info == nullptr || info->channels < 1 || info->rate < 1
        || info->rate > std::numeric_limits<int>::max())
        return false;
    m_link = link;
    m_linkChannels = info->channels;
    const int rate = static_cast<int>(info->rate);
    if (rate != m_rate) {
        m_resampler = std::make_unique<StreamResampler>(rate, m_rate, m_channels);
        if (!m_resampler->ready())
            return false;
    }
    return true;
}

bool VorbisChain::endLink()
{
    // What the resampler holds back for its filter ends the link.
    if (!m_resampler)
        return true;
    const bool flushed = m_resampler->process(nullptr, 0, m_pending);
    m_resampler.reset();
    return flushed;
}

// Decodes the next packets into m_pending; false at the end or on a fault.
bool VorbisChain::fill()
{
    while (!m_ended && !m_failed && m_pendingAt >= m_pending.size()) {
        m_pending.clear();
        m_pendingAt = 0;
        float **pcm = nullptr;
        int link = -1;
        const long got = ov_read_float(&m_file->vf, &pcm, 4096, &link);
        if (got == OV_HOLE)
            continue; // a page missing or damaged: the check of the pages says where
        if (got < 0) {
            m_failed = true;
            break;
        }
        if (got == 0) {
            // What the last link's resampler holds back ends the sound.
            m_failed = !endLink();
            m_ended = true;
            break;
        }
        if (link != m_link && !startLink(link)) {
            m_failed = true;
            break;
        }
        // The link's channels in the chain's: its own, or their mean.
        const auto frames = static_cast<size_t>(got);
        const auto channels = static_cast<size_t>(m_channels);
        m_mixed.assign(frames * channels, 0.0f);
        if (m_linkChannels == m_channels) {
            for (size_t c = 0; c < channels; ++c) {
                for (size_t f = 0; f < frames; ++f)
                    m_mixed[f * channels + c] = pcm[c][f];
            }
        } else {
            const float scale = 1.0f / float(m_linkChannels);
            for (int c = 0; c < m_linkChannels; ++c) {
                for (size_t f = 0; f < frames; ++f)
                    m_mixed[f] += pcm[c][f] * scale;
            }
        }
        // After what the link before held back, if this one began here.
        if (m_resampler) {
            if (!m_resampler->process(m_mixed.data(), got, m_pending))
                m_failed = true;
        } else {
            m_pending.insert(m_pending.end(), m_mixed.begin(), m_mixed.end());
        }
    }
    return m_pendingAt < m_pending.size();
}

qint64 VorbisChain::read(float *to, qint64 frames, bool &failed)
{
    qint64 done = 0;
    const auto channels = static_cast<size_t>(m_channels);
    while (done < frames && fill()) {
        const qint64 held = qint64((m_pending.size() - m_pendingAt) / channels);
        const qint64 taken = std::min(held, frames - done);
        const auto count = static_cast<size_t>(taken) * channels;
        std::copy_n(m_pending.begin() + static_cast<std::ptrdiff_t>(m_pendingAt), count,
                    to + done * m_channels);
        m_pendingAt += count;
        done += taken;
    }
    failed = m_failed;
    return done;
}

} // namespace tollmere::audio::detail
