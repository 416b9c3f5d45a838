// A sound's whole way in, on fuzzed bytes: probed, then converted for a
// slot as the jobs do, so that the decoders themselves are fuzzed. Whatever
// the bytes declare or hold, the conversion ends with a sound that fits or
// with its reason, within the memory scripts/fuzz.sh allows.

#include "fuzz_support.h"

#include "audio.h"

using namespace tollmere::audio;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const SoundProbe probe = ProbeSound(bytes, SlotSizeLimit);
    if (probe.verdict == Verdict::NotASound)
        return 0;

    ConvertOptions options;
    // The first byte chooses how: cut to fit or not, levelled or not.
    options.cutToFit = size > 0 && (data[0] & 1) != 0;
    if (size > 0 && (data[0] & 2) != 0)
        options.targetLufs = std::nullopt;
    const Conversion conversion = ConvertToOggVorbis(bytes, SlotSizeLimit, options);
    if (!conversion.ok()) {
        Require(conversion.ogg.isEmpty(), "a refused sound gives no bytes");
        Require(!conversion.stopped, "nothing asked the conversion to stop");
        Require(!conversion.tooLong || conversion.fitSeconds >= 0,
                "a sound too long says how much fits");
        return 0;
    }
    Require(conversion.ogg.size() <= SlotSizeLimit, "a converted sound fits its slot");
    if (conversion.ogg.isEmpty())
        return 0;
    Require(conversion.sampleRate >= LowestDeviceRate && conversion.sampleRate <= HighestDeviceRate,
            "a converted sound is at a rate the device plays");
    const SoundProbe converted = ProbeSound(conversion.ogg, SlotSizeLimit);
    Require(converted.verdict == Verdict::Ready, "a converted sound is ready");
    Require(converted.channels == 1, "a converted sound is mono");
    Require(converted.sampleRate == conversion.sampleRate, "a converted sound is at its rate");
    return 0;
}
