#pragma once

// The structural check of an Ogg Vorbis file, without decoding any audio: every
// page and its checksum, the three Vorbis header packets (libvorbis),
// the size of every audio packet, and the length from the last granule
// position. This is how a sound that goes into the device byte for byte is
// judged.

#include <QByteArray>
#include <QtGlobal>

#include <ogg/ogg.h>

#include <memory>
#include <stop_token>

struct vorbis_info;

namespace tollmere::audio {

namespace detail {
class SoundBytes;
class OggVorbisPackets;
} // namespace detail

struct OggVorbisCheck {
    enum class Result {
        Whole, // one or more logical streams, the first a whole Vorbis stream
        NotVorbis, // an Ogg stream of another codec (Opus, FLAC, Speex...), or not Ogg at all
        HeadersDamaged, // the first stream's headers are cut off, damaged or not valid Vorbis
        Damaged, // a fault after the headers: a page, a packet or a granule position
        Stopped, // asked to stop before the end
    };
    Result result = Result::NotVorbis;
    int channels = 0;
    int sampleRate = 0;
    // The Vorbis stream's length in frames: its last granule position. When
    // damaged, the granule position of the last intact page before the fault.
    qint64 frames = 0;
    // The frames its audio packets decode to: its last granule position where
    // that is honest; more where the last granule position says less than
    // the packets before the last one hold already (a decoder trims no more
    // than the last packet's samples).
    qint64 streamFrames = 0;
    // Logical streams met: more than one when streams are chained or
    // interleaved.
    int streams = 0;
    qint64 pages = 0; // intact pages walked
};

// The same check over bytes handed to it piece by piece, as they are copied
// somewhere: each piece is looked at once, and only a page that runs from one
// piece into the next is held (a page is at most 65307 bytes).
class OggVorbisWalk {
public:
    // packets, when given, is handed the first stream's packets as they are
    // checked.
    explicit OggVorbisWalk(detail::OggVorbisPackets *packets = nullptr);
    ~OggVorbisWalk();
    OggVorbisWalk(const OggVorbisWalk &) = delete;
    OggVorbisWalk &operator=(const OggVorbisWalk &) = delete;

    // Takes the next bytes of the file. False once the answer is known
    // (bytes taken after that are not looked at).
    bool take(const char *data, qint64 size);
    // The answer, once the file's bytes have all been taken.
    OggVorbisCheck finish();

private:
    class Walk;
    std::unique_ptr<Walk> m_walk;
};

namespace detail {

// What a reader of the first logical stream's packets is handed as the walk
// checks them: its three headers, then each audio packet with the frame after
// its last sample as the block sizes count it (the first packet ends at frame
// 0, each one after it a quarter of its own block and of the one before
// later). A packet's granulepos is its page's when it is the last to end
// there, and -1 otherwise; its bytes point into the walk and are gone after
// the call. Empty packets, which hold nothing, are not handed on.
class OggVorbisPackets {
public:
    virtual ~OggVorbisPackets() = default;
    virtual void header(const ogg_packet &packet) = 0;
    virtual void audio(const ogg_packet &packet, qint64 end) = 0;
    // The decoder's setup (libvorbis's vorbis_info, initialised) that the
    // walk reads the headers into, for the reader to decode with; asked once,
    // before the walk begins.
    virtual vorbis_info &setup() = 0;
    // The setup that this setup header, after the identification header
    // handed on before it, made already (headers read): the walk then takes
    // the block sizes from it instead of unpacking the header again (that
    // costs about as much as decoding a tenth of a second of sound).
    // nullptr when there is none.
    virtual vorbis_info *knownSetup(const ogg_packet &setup) = 0;
};

// The check of a stream held in memory, walked where it lies; packets is
// handed the first stream's packets.
OggVorbisCheck CheckOggVorbis(const QByteArray &bytes, OggVorbisPackets &packets);

// Walks the bytes from their start. The first logical stream must be Vorbis
// with its three headers whole; every byte up to the page that closes it must
// belong to an intact page, its packets must follow each other without a gap
// and be Vorbis audio packets, and its granule positions must not go back nor
// run past what its packets hold. Bytes after the closing page that are not
// pages (a tag, say) are passed over; pages of other logical streams, chained
// or interleaved, are counted. stop, when given, is looked at before each block
// of 64 KiB.
OggVorbisCheck CheckOggVorbis(SoundBytes &bytes, std::stop_token stop = {});

} // namespace detail

} // namespace tollmere::audio
