#pragma once

// The structural check of an Ogg Vorbis file, without decoding any audio: every
// page and its checksum, the three Vorbis header packets (libvorbis),
// the size of every audio packet, and the length from the last granule
// position. This is how a sound that goes into the device byte for byte is
// judged.

#include <QtGlobal>

#include <memory>
#include <stop_token>

namespace tollmere::audio {

namespace detail {
class SoundBytes;
}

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
    OggVorbisWalk();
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
