// Probes and decodes fuzzed bytes as a sound held in memory. Whatever the
// bytes, the probe must come back with a verdict that agrees with what it
// found, and a sound it calls ready must decode as it said. (A sound that
// needs conversion is only opened by the probe; its damage, if any, is found
// when it is converted.)

#include "fuzz_support.h"

#include "audio.h"

using namespace tollmere::audio;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SoundProbe probe = ProbeSound(bytes, SlotSizeLimit);
    Require(probe.bytes == bytes.size(), "the size is the bytes'");
    Require(probe.frames >= 0, "frames are never negative");

    const bool vorbis
        = probe.format == QLatin1String("Ogg") && probe.codec == QLatin1String("Vorbis");
    switch (probe.verdict) {
    case Verdict::Ready:
        Require(probe.reason.isEmpty(), "a ready sound has no reason");
        Require(bytes.isEmpty() || (vorbis && bytes.size() <= SlotSizeLimit),
                "only a small Ogg Vorbis stream is ready");
        break;
    case Verdict::NeedsConversion:
        Require(!probe.reason.isEmpty(), "a conversion is asked with its reason");
        Require(!vorbis || bytes.size() > SlotSizeLimit || probe.sampleRate < LowestDeviceRate
                    || probe.sampleRate > HighestDeviceRate
                    || probe.reason.contains(QLatin1String("Ogg stream")),
                "Ogg Vorbis needs conversion only when too big, at another rate or not alone");
        Require(probe.channels > 0 && probe.sampleRate > 0,
                "a sound to convert has channels and a rate");
        break;
    case Verdict::NotASound:
        Require(!probe.reason.isEmpty(), "a refusal gives its reason");
        Require(!bytes.isEmpty(), "empty bytes are a sound");
        break;
    }

    // The limit only decides between ready and needs conversion.
    const SoundProbe unlimited = ProbeSound(bytes, NoSizeLimit);
    Require((unlimited.verdict == Verdict::NotASound) == (probe.verdict == Verdict::NotASound),
            "the limit does not change whether it is a sound");
    Require(unlimited.frames == probe.frames, "the limit does not change the frames");
    Require(unlimited.verdict != Verdict::NeedsConversion || !vorbis
                || unlimited.reason == probe.reason,
            "Ogg Vorbis without a limit needs conversion only for the same reason");

    const DecodeResult decoded = DecodeSound(bytes);
    if (!decoded.ok())
        Require(decoded.pcm.samples.empty(), "a refused sound has no samples");
    if (probe.verdict == Verdict::Ready && !bytes.isEmpty()) {
        Require(decoded.ok(), "what the probe takes decodes");
        Require(decoded.pcm.frames() == probe.frames,
                "decoding gives the frames the probe counted");
        Require(decoded.pcm.channels == probe.channels
                    && decoded.pcm.sampleRate == probe.sampleRate,
                "decoding gives the probe's channels and rate");
    }
    return 0;
}
