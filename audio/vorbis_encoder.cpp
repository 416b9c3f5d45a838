// encode: a mono sound as an Ogg Vorbis stream, with libvorbisenc and libogg
// directly, so that the whole quality range is there (libsndfile's stops at
// quality 0; oggenc's -q -1, quality -0.1, keeps a minute of speech at 16 kHz
// within a slot).

#include "audio.h"
#include "convert_steps.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace tollmere::audio::detail {

namespace {

thread_local EncoderWork work;

// Whether an encoding is past its budget already, or clearly heading past
// it: past half the sound and, at the bytes per frame so far, bound for a
// tenth more than the budget. (Stopping at half keeps a sound that is dense
// at its start and sparse at its end, a chime say, from being judged by its
// start alone.)
bool headingPast(qint64 bytes, qint64 done, qint64 frames, qint64 budget)
{
    if (bytes > budget)
        return true;
    return 2 * done >= frames
        && double(bytes) * double(frames) > 1.1 * double(budget) * double(done);
}

// The encoder's state, set up for one channel at a rate and quality, and
// torn down in the order libvorbis asks.
class VorbisStream {
public:
    VorbisStream(int rate, double quality)
    {
        vorbis_info_init(&m_info);
        vorbis_comment_init(&m_comment);
        m_ready = vorbis_encode_init_vbr(&m_info, 1, rate, float(quality)) == 0;
        if (!m_ready)
            return;
        vorbis_analysis_init(&m_dsp, &m_info);
        vorbis_block_init(&m_dsp, &m_block);
        ogg_stream_init(&m_stream, int(QRandomGenerator::global()->bounded(0x7fffffff)));
    }
    ~VorbisStream()
    {
        if (m_ready) {
            ogg_stream_clear(&m_stream);
            vorbis_block_clear(&m_block);
            vorbis_dsp_clear(&m_dsp);
        }
        vorbis_comment_clear(&m_comment);
        vorbis_info_clear(&m_info);
    }
    VorbisStream(const VorbisStream &) = delete;
    VorbisStream &operator=(const VorbisStream &) = delete;

    bool ready() const { return m_ready; }

    // The three header packets, on pages of their own.
    void writeHeaders(QByteArray &out)
    {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&m_dsp, &m_comment, &identification, &comments, &codebooks);
        ogg_stream_packetin(&m_stream, &identification);
        ogg_stream_packetin(&m_stream, &comments);
        ogg_stream_packetin(&m_stream, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&m_stream, &page) != 0)
            append(page, out);
    }

    // Encodes the samples (none: the end of the sound) and appends the pages
    // that are complete; at the end, all that is left.
    void write(const float *samples, qint64 count, QByteArray &out)
    {
        if (count > 0) {
            float **buffer = vorbis_analysis_buffer(&m_dsp, int(count));
            std::copy(samples, samples + count, buffer[0]);
        }
        vorbis_analysis_wrote(&m_dsp, int(count));
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&m_dsp, &m_block) == 1) {
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            while (vorbis_bitrate_flushpacket(&m_dsp, &packet) == 1) {
                ogg_stream_packetin(&m_stream, &packet);
                while (ogg_stream_pageout(&m_stream, &page) != 0)
                    append(page, out);
            }
        }
        if (count == 0) {
            while (ogg_stream_flush(&m_stream, &page) != 0)
                append(page, out);
        }
    }

private:
    static void append(const ogg_page &page, QByteArray &out)
    {
        out.append(reinterpret_cast<const char *>(page.header), qsizetype(page.header_len));
        out.append(reinterpret_cast<const char *>(page.body), qsizetype(page.body_len));
    }

    vorbis_info m_info{};
    vorbis_comment m_comment{};
    vorbis_dsp_state m_dsp{};
    vorbis_block m_block{};
    ogg_stream_state m_stream{};
    bool m_ready = false;
};

} // namespace

Encoding EncodeVorbis(const Pcm &sound, double quality, qint64 budget, std::stop_token stop,
                      const FramesWritten *written)
{
    constexpr qint64 BlockFrames = 4096;
    Encoding result;
    if (sound.channels != 1) {
        result.error = QCoreApplication::translate(
                           "SoundConversion", "the Ogg Vorbis encoder takes one channel, not %1")
                           .arg(sound.channels);
        return result;
    }
    VorbisStream stream(sound.sampleRate, std::clamp(quality, LowestQuality, BestQuality));
    if (!stream.ready()) {
        result.error
            = QCoreApplication::translate(
                  "SoundConversion", "the Ogg Vorbis encoder cannot start at %1 Hz, quality %2")
                  .arg(sound.sampleRate)
                  .arg(quality);
        return result;
    }
    ++work.encodings;
    QByteArray ogg;
    stream.writeHeaders(ogg);
    const qint64 headerBytes = ogg.size();
    const qint64 frames = sound.frames();
    qint64 done = 0;
    while (done < frames) {
        const qint64 count = std::min(BlockFrames, frames - done);
        if (written != nullptr)
            written->waitFor(done + count, stop);
        if (stop.stop_requested()) {
            result.stopped = true;
            result.fits = false;
            return result;
        }
        stream.write(sound.samples.data() + done, count, ogg);
        done += count;
        work.frames += count;
        if (budget != NoSizeLimit && done < frames
            && headingPast(ogg.size(), done, frames, budget)) {
            // The headers once, and the sound at the bytes a frame of its part encoded.
            result.fits = false;
            result.bytes = headerBytes
                + qint64(std::ceil(double(ogg.size() - headerBytes) * double(frames)
                                   / double(done)));
            return result;
        }
    }
    stream.write(nullptr, 0, ogg);
    result.bytes = ogg.size();
    result.fits = budget == NoSizeLimit || result.bytes <= budget;
    if (result.fits)
        result.ogg = std::move(ogg);
    return result;
}

double NominalBytesPerSecond(int rate, double quality)
{
    vorbis_info info;
    vorbis_info_init(&info);
    double bytes = 0;
    if (vorbis_encode_setup_vbr(&info, 1, rate, float(quality)) == 0
        && vorbis_encode_setup_init(&info) == 0)
        bytes = std::max(double(info.bitrate_nominal), 0.0) / 8;
    vorbis_info_clear(&info);
    return bytes;
}

EncoderWork EncoderWorkOnThisThread()
{
    return work;
}

} // namespace tollmere::audio::detail
