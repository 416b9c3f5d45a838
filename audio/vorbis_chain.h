#pragma once

// An Ogg Vorbis file read with libvorbisfile, every logical stream of it:
// streams chained one after another (`cat a.ogg b.ogg`) are one sound, each
// of them decoded in turn. The links may differ in rate and channels; the
// sound comes out in one format, the highest rate among the links and their
// channels (or one channel, the mean, where the links differ), each link
// resampled and mixed to it as it is read.

#include <QtGlobal>

#include <memory>
#include <vector>

namespace tollmere::audio::detail {

class SoundBytes;
class StreamResampler;

class VorbisChain {
public:
    enum class Opened { Chain, NotVorbis, Unreadable };
    // The chain over bytes, read from their start; nothing when they do not
    // open as Ogg Vorbis (opened says whether they are of another codec or
    // Vorbis that cannot be read).
    static std::unique_ptr<VorbisChain> open(SoundBytes &bytes, Opened &opened);
    ~VorbisChain();
    VorbisChain(const VorbisChain &) = delete;
    VorbisChain &operator=(const VorbisChain &) = delete;

    int channels() const { return m_channels; }
    int sampleRate() const { return m_rate; }
    int links() const { return m_links; }
    // The length the links' last granule positions declare, at the chain's
    // rate; -1 when they declare none.
    qint64 declaredFrames() const { return m_declared; }
    // The next frames of the sound, up to frames; 0 at its end or after a
    // fault, which sets failed.
    qint64 read(float *to, qint64 frames, bool &failed);

private:
    VorbisChain();
    bool startLink(int link);
    bool endLink();
    bool fill();

    struct File;
    std::unique_ptr<File> m_file;
    int m_channels = 0;
    int m_rate = 0;
    int m_links = 0;
    qint64 m_declared = -1;
    int m_link = -1;
    int m_linkChannels = 0;
    std::unique_ptr<StreamResampler> m_resampler;
    std::vector<float> m_mixed;
    std::vector<float> m_pending;
    size_t m_pendingAt = 0;
    bool m_ended = false;
    bool m_failed = false;
};

} // namespace tollmere::audio::detail
