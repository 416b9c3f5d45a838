// Decoding an Ogg Vorbis stream packet by packet around stretches: the
// packets are read from the pages by the checked walk (no decoding), which
// finds each one's place from the block sizes; here they are also checked
// against the granule positions the pages carry.

#include "encoded_peaks.h"

#include "convert_steps.h"
#include "ogg_check.h"
#include "true_peak.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace tollmere::audio::detail {

namespace {

// Samples either side of a stretch that the oversampling reads.
constexpr qint64 Context = 32;

struct Packet {
    qsizetype offset = 0; // in the packets' bytes
    long bytes = 0;
    ogg_int64_t pageGranule = -1; // set on the last packet to end on a page
    bool last = false;
    qint64 end = 0; // the frame after its last sample
};

// A decoder's set-up: the stream's headers read, and its codebooks
// unpacked and sorted the first time a decoder starts on it (libvorbis keeps
// them in the vorbis_info and does not make them again). That costs about as
// much as decoding a second of sound, and sounds encoded at the same
// settings carry the same headers: the last set-up made on a thread serves
// the next stream there with the same identification and setup headers.
struct DecoderSetup {
    DecoderSetup() { vorbis_info_init(&info); }
    ~DecoderSetup() { vorbis_info_clear(&info); }
    DecoderSetup(const DecoderSetup &) = delete;
    DecoderSetup &operator=(const DecoderSetup &) = delete;

    QByteArray headers; // the identification and setup headers, each after its length
    vorbis_info info{};
};

thread_local std::shared_ptr<DecoderSetup> lastSetup;

// The stream's headers and packets, as the checked walk hands them on, and
// the decoder set up for it.
class PacketStream final : private OggVorbisPackets {
public:
    PacketStream() = default;
    ~PacketStream()
    {
        if (m_started) {
            vorbis_block_clear(&m_block);
            vorbis_dsp_clear(&m_dsp);
        }
    }
    PacketStream(const PacketStream &) = delete;
    PacketStream &operator=(const PacketStream &) = delete;

    bool read(const QByteArray &ogg);
    int rate() const { return int(m_setup->info.rate); }

    // The packets first..last decoded from a fresh start, appended to out;
    // the first gives no samples of its own.
    bool decode(size_t first, size_t last, std::vector<float> &out)
    {
        return decode(first, last, [&out](const float *samples, qint64 count) {
            out.insert(out.end(), samples, samples + count);
            return true;
        });
    }
    // The same, each run of samples handed to take (false from it stops).
    bool decode(size_t first, size_t last, const SamplesTaken &take);

    std::vector<Packet> packets;

private:
    ogg_packet packetAt(size_t index)
    {
        const Packet &packet = packets[index];
        ogg_packet op{};
        op.packet = reinterpret_cast<unsigned char *>(m_bytes.data() + packet.offset);
        op.bytes = packet.bytes;
        op.e_o_s = packet.last ? 1 : 0;
        op.granulepos = packet.end;
        op.packetno = ogg_int64_t(index) + 3;
        return op;
    }

    void header(const ogg_packet &op) override;
    void audio(const ogg_packet &op, qint64 end) override;
    vorbis_info &setup() override { return m_made->info; }
    vorbis_info *knownSetup(const ogg_packet &setup) override;

    // While the stream is read: its header packets, and the setup its
    // headers are read into.
    std::vector<QByteArray> m_headers;
    std::shared_ptr<DecoderSetup> m_made;

    std::shared_ptr<DecoderSetup> m_setup;
    vorbis_dsp_state m_dsp{};
    vorbis_block m_block{};
    bool m_started = false;
    QByteArray m_bytes;
};

// The identification and setup headers, each after its length: what tells
// one decoder set-up from another.
QByteArray setupKey(const QByteArray &identification, const unsigned char *setup, long setupBytes)
{
    QByteArray key;
    const auto append = [&key](const char *bytes, long size) {
        const auto length = quint32(size);
        key.append(reinterpret_cast<const char *>(&length), sizeof length);
        key.append(bytes, qsizetype(size));
    };
    append(identification.constData(), long(identification.size()));
    append(reinterpret_cast<const char *>(setup), setupBytes);
    return key;
}

vorbis_info *PacketStream::knownSetup(const ogg_packet &setup)
{
    if (!lastSetup || m_headers.empty()
        || lastSetup->headers != setupKey(m_headers[0], setup.packet, setup.bytes))
        return nullptr;
    m_setup = lastSetup;
    return &m_setup->info;
}

bool PacketStream::read(const QByteArray &ogg)
{
    // One whole Vorbis stream of one channel, as the checked walk finds it,
    // and nothing else in the bytes but what may follow its end.
    // The walk reads the headers into a new setup, unless the last one
    // made on this thread serves.
    m_made = std::make_shared<DecoderSetup>();
    const OggVorbisCheck check = CheckOggVorbis(ogg, *this);
    if (check.result != OggVorbisCheck::Result::Whole || check.streams != 1 || check.channels != 1
        || m_headers.size() != 3 || packets.empty() || !packets.back().last)
        return false;
    if (!m_setup) {
        m_setup = std::move(m_made);
        m_setup->headers = setupKey(
            m_headers[0], reinterpret_cast<const unsigned char *>(m_headers[2].constData()),
            long(m_headers[2].size()));
    }
    m_made.reset();
    m_headers.clear();

    // Every page's granule position but the last's must agree with the
    // packets' ends, the first packet ending at 0; the last may only end the
    // sound early.
    for (Packet &packet : packets) {
        if (packet.last) {
            if (packet.pageGranule < 0 || packet.pageGranule > packet.end)
                return false;
            packet.end = qint64(packet.pageGranule);
        } else if (packet.pageGranule >= 0 && packet.pageGranule != packet.end) {
            return false;
        }
    }
    if (vorbis_synthesis_init(&m_dsp, &m_setup->info) != 0)
        return false;
    vorbis_block_init(&m_dsp, &m_block);
    m_started = true;
    lastSetup = m_setup;
    return true;
}

void PacketStream::header(const ogg_packet &op)
{
    m_headers.emplace_back(reinterpret_cast<const char *>(op.packet), qsizetype(op.bytes));
}

void PacketStream::audio(const ogg_packet &op, qint64 end)
{
    Packet packet;
    packet.offset = m_bytes.size();
    packet.bytes = op.bytes;
    packet.pageGranule = op.granulepos;
    packet.last = op.e_o_s != 0;
    packet.end = end;
    m_bytes.append(reinterpret_cast<const char *>(op.packet), qsizetype(op.bytes));
    packets.push_back(packet);
}

bool PacketStream::decode(size_t first, size_t last, const SamplesTaken &take)
{
    vorbis_synthesis_restart(&m_dsp);
    for (size_t i = first; i <= last; ++i) {
        ogg_packet op = packetAt(i);
        if (vorbis_synthesis(&m_block, &op) != 0 || vorbis_synthesis_blockin(&m_dsp, &m_block) != 0)
            return false;
        float **pcm = nullptr;
        int count = 0;
        while ((count = vorbis_synthesis_pcmout(&m_dsp, &pcm)) > 0) {
            if (!take(pcm[0], count))
                return false;
            vorbis_synthesis_read(&m_dsp, count);
        }
    }
    return true;
}

// The index of the first packet whose samples reach past frame.
size_t packetEndingAfter(const std::vector<Packet> &packets, qint64 frame)
{
    const auto found = std::upper_bound(packets.begin(), packets.end(), frame,
                                        [](qint64 f, const Packet &p) { return f < p.end; });
    return size_t(found - packets.begin());
}

// The packets to decode for the frames: from the packet before the first
// that makes them to the last that does.
struct PacketSpan {
    size_t first = 0;
    size_t last = 0;
};

std::optional<PacketSpan> spanOf(const std::vector<Packet> &packets, FrameRange frames)
{
    const size_t first = packetEndingAfter(packets, frames.begin);
    if (first >= packets.size())
        return std::nullopt;
    const size_t last = packetEndingAfter(packets, std::max(frames.begin, frames.end - 1));
    return PacketSpan{std::max<size_t>(first, 1) - 1, std::min(last, packets.size() - 1)};
}

} // namespace

std::optional<std::vector<double>>
EncodedPeaks(const QByteArray &ogg, const std::vector<FrameRange> &ranges, std::stop_token stop)
{
    PacketStream stream;
    if (!stream.read(ogg))
        return std::nullopt;
    const std::vector<Packet> &packets = stream.packets;
    const qint64 total = packets.back().end;
    const TruePeakMeter meter(1, stream.rate());
    std::vector<double> peaks(ranges.size(), -std::numeric_limits<double>::infinity());
    std::vector<float> samples;
    std::vector<std::vector<float>> phases;
    // The frames each range is measured over, and the context decoded around
    // them for the oversampling.
    const auto framesOf = [&](size_t i) {
        return FrameRange{std::clamp<qint64>(ranges[i].begin, 0, total),
                          std::clamp<qint64>(ranges[i].end, 0, total)};
    };
    const auto wideOf = [&](FrameRange frames) {
        return FrameRange{std::max<qint64>(0, frames.begin - Context),
                          std::min(total, frames.end + Context)};
    };
    // Ranges whose packets meet or overlap are decoded in one go.
    for (size_t i = 0; i < ranges.size();) {
        if (stop.stop_requested())
            return std::nullopt;
        if (framesOf(i).end <= framesOf(i).begin) {
            ++i;
            continue;
        }
        const std::optional<PacketSpan> span = spanOf(packets, wideOf(framesOf(i)));
        if (!span)
            return std::nullopt;
        size_t last = span->last;
        size_t end = i + 1;
        for (; end < ranges.size(); ++end) {
            const FrameRange frames = framesOf(end);
            if (frames.end <= frames.begin)
                continue;
            const std::optional<PacketSpan> next = spanOf(packets, wideOf(frames));
            if (!next || next->first > last + 1)
                break;
            last = std::max(last, next->last);
        }
        samples.clear();
        if (!stream.decode(span->first, last, samples))
            return std::nullopt;
        const qint64 start = packets[span->first].end;
        for (; i < end; ++i) {
            const FrameRange frames = framesOf(i);
            if (frames.end <= frames.begin)
                continue;
            const qint64 from = frames.begin - start;
            const qint64 to = std::min<qint64>(frames.end - start, qint64(samples.size()));
            if (from < 0 || to <= from)
                return std::nullopt;
            float peak = LargestMagnitude(samples.data() + from, to - from);
            meter.between(samples, from, to, phases);
            for (size_t p = 1; p < phases.size(); ++p)
                peak = std::max(peak, LargestMagnitude(phases[p].data(), qint64(phases[p].size())));
            peaks[i] = GainToDb(double(peak));
        }
    }
    return peaks;
}

bool DecodeStream(const QByteArray &ogg, const std::function<void(int rate)> &begin,
                  const SamplesTaken &take)
{
    PacketStream stream;
    if (!stream.read(ogg))
        return false;
    begin(stream.rate());
    return stream.decode(0, stream.packets.size() - 1, take);
}

std::optional<std::vector<float>> DecodeFrames(const QByteArray &ogg, FrameRange frames)
{
    PacketStream stream;
    if (!stream.read(ogg))
        return std::nullopt;
    const std::optional<PacketSpan> span = spanOf(stream.packets, frames);
    std::vector<float> samples;
    if (!span || !stream.decode(span->first, span->last, samples))
        return std::nullopt;
    const qint64 start = stream.packets[span->first].end;
    const qint64 from = frames.begin - start;
    const qint64 to = std::min<qint64>(frames.end - start, qint64(samples.size()));
    if (from < 0 || to < from)
        return std::nullopt;
    return std::vector<float>(samples.begin() + from, samples.begin() + to);
}

} // namespace tollmere::audio::detail
