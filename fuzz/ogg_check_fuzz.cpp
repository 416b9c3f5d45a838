// Walks fuzzed bytes as an Ogg Vorbis file with the structural check, once as
// they are and once with every page's checksum set right, so that the fuzzer
// reaches the headers, the packets and the granule positions behind the
// checksums. Whatever the bytes, the check must come back with an answer that
// agrees with itself and with the probe, give the same answer when the bytes
// come in pieces (as they do while a sample is copied), and a stop must end it.

#include "fuzz_support.h"

#include "audio.h"
#include "ogg_check.h"
#include "sound_input.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cstring>

using namespace tollmere::audio;
using fuzz::Require;

namespace {

// The bytes with the checksum of every page header found in them set for the
// page's bytes as they stand.
QByteArray WithChecksumsSet(QByteArray bytes)
{
    qsizetype at = 0;
    while ((at = bytes.indexOf("OggS", at)) >= 0) {
        if (at + 27 > bytes.size())
            break;
        const auto segments = static_cast<unsigned char>(bytes[at + 26]);
        qsizetype length = 27 + segments;
        if (at + length > bytes.size())
            break;
        for (int s = 0; s < segments; ++s)
            length += static_cast<unsigned char>(bytes[at + 27 + s]);
        if (at + length > bytes.size())
            break;
        std::memset(bytes.data() + at + 22, 0, 4);
        ogg_page page{};
        page.header = reinterpret_cast<unsigned char *>(bytes.data() + at);
        page.header_len = 27 + segments;
        page.body = page.header + page.header_len;
        page.body_len = static_cast<long>(length - page.header_len);
        ogg_page_checksum_set(&page);
        at += length;
    }
    return bytes;
}

void CheckOne(const QByteArray &bytes)
{
    const auto sound = detail::SoundBytes::fromMemory(bytes);
    const OggVorbisCheck check = detail::CheckOggVorbis(*sound);
    Require(check.frames >= 0, "frames are never negative");
    Require(check.pages >= 0 && check.streams >= 0, "counts are never negative");
    switch (check.result) {
    case OggVorbisCheck::Result::Whole:
        Require(check.channels > 0 && check.sampleRate > 0,
                "a whole stream has channels and a rate");
        Require(check.streams >= 1 && check.pages >= 1, "a whole stream has pages");
        break;
    case OggVorbisCheck::Result::Damaged:
        Require(check.channels > 0 && check.sampleRate > 0,
                "damage after the headers comes with what the headers said");
        break;
    case OggVorbisCheck::Result::NotVorbis:
    case OggVorbisCheck::Result::HeadersDamaged:
        Require(check.channels == 0 && check.sampleRate == 0 && check.frames == 0,
                "without headers, nothing is known of the stream");
        break;
    case OggVorbisCheck::Result::Stopped:
        Require(false, "no stop was asked");
        break;
    }

    // The probe gives the check's answer for bytes that start as an Ogg page.
    if (bytes.startsWith("OggS") && check.result != OggVorbisCheck::Result::NotVorbis) {
        const SoundProbe probe = ProbeSound(bytes, NoSizeLimit);
        const bool whole = check.result == OggVorbisCheck::Result::Whole;
        Require(!whole || check.streamFrames >= check.frames,
                "the packets hold at least what the last granule position says");
        if (!whole || check.streams == 1) {
            Require((probe.verdict == Verdict::NotASound) == !whole,
                    "only a whole stream is a sound");
            Require(probe.frames == (whole ? check.streamFrames : check.frames),
                    "the probe's frames are the check's");
        }
        // A chain is decoded, every link: a sound only when every link is.
        Require(probe.verdict != Verdict::Ready || check.streams == 1,
                "a ready sound is one stream");
    }

    // The same bytes in pieces whose sizes the bytes themselves choose.
    OggVorbisWalk walk;
    qsizetype at = 0;
    for (qsizetype k = 0; at < bytes.size(); ++k) {
        const qsizetype piece
            = 1 + static_cast<unsigned char>(bytes[(k * 7919) % bytes.size()]) * (k % 3 + 1) * 13;
        const qsizetype size = std::min(piece, bytes.size() - at);
        if (!walk.take(bytes.constData() + at, size))
            break;
        at += size;
    }
    const OggVorbisCheck pieces = walk.finish();
    Require(pieces.result == check.result && pieces.frames == check.frames
                && pieces.streamFrames == check.streamFrames && pieces.pages == check.pages
                && pieces.streams == check.streams && pieces.channels == check.channels
                && pieces.sampleRate == check.sampleRate,
            "the check in pieces answers as the check over the whole");

    std::stop_source stop;
    stop.request_stop();
    const auto again = detail::SoundBytes::fromMemory(bytes);
    Require(detail::CheckOggVorbis(*again, stop.get_token()).result
                == OggVorbisCheck::Result::Stopped,
            "a stop asked before the start ends the check");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    CheckOne(bytes);
    CheckOne(WithChecksumsSet(bytes));
    return 0;
}
