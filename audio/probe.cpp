// The probe: what a sound is and whether the device can play it as it is.

#include "audio.h"
#include "sound_input.h"

namespace tollmere::audio {

using detail::SoundBytes;
using detail::SoundReader;

namespace {

SoundProbe probe(std::unique_ptr<SoundBytes> bytes, qint64 sizeLimit)
{
    SoundProbe result;
    result.bytes = bytes->size();
    // An empty sound silences its warning: the device takes it as it is.
    if (result.bytes == 0) {
        result.verdict = Verdict::Ready;
        return result;
    }

    QString reason;
    const std::unique_ptr<SoundReader> reader = SoundReader::open(std::move(bytes), reason);
    if (!reader) {
        result.reason = reason;
        return result;
    }
    result.format = reader->formatName();
    result.codec = reader->codecName();
    result.channels = reader->channels();
    result.sampleRate = reader->sampleRate();

    const detail::StreamEnd end = reader->readAll([](const float *, qint64) { return true; });
    result.frames = end.frames;
    if (!end.damage.isEmpty()) {
        result.reason = end.damage;
        return result;
    }
    if (!reader->isOggVorbis()) {
        result.verdict = Verdict::NeedsConversion;
        result.reason = QStringLiteral("it is %1; the device plays Ogg Vorbis only")
                            .arg(reader->kindInWords());
        return result;
    }
    if (end.oggStreams > 1) {
        result.verdict = Verdict::NeedsConversion;
        result.reason = QStringLiteral("it holds %1 Ogg streams; the device plays a single Vorbis "
                                       "stream")
                            .arg(end.oggStreams);
        return result;
    }
    if (result.sampleRate < LowestDeviceRate || result.sampleRate > HighestDeviceRate) {
        result.verdict = Verdict::NeedsConversion;
        result.reason = QStringLiteral("its rate of %1 Hz is outside the %2 to %3 Hz the device "
                                       "plays")
                            .arg(result.sampleRate)
                            .arg(LowestDeviceRate)
                            .arg(HighestDeviceRate);
        return result;
    }
    if (sizeLimit != NoSizeLimit && result.bytes > sizeLimit) {
        result.verdict = Verdict::NeedsConversion;
        result.reason = QStringLiteral("it is %1 bytes, more than the %2 bytes a slot holds")
                            .arg(result.bytes)
                            .arg(sizeLimit);
        return result;
    }
    result.verdict = Verdict::Ready;
    return result;
}

} // namespace

QString VerdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Ready:
        return QStringLiteral("ready");
    case Verdict::NeedsConversion:
        return QStringLiteral("needs conversion");
    case Verdict::NotASound:
        break;
    }
    return QStringLiteral("not a sound");
}

double SoundProbe::seconds() const
{
    return sampleRate > 0 ? double(frames) / sampleRate : 0.0;
}

SoundProbe ProbeSound(const QString &path, qint64 sizeLimit)
{
    QString reason;
    std::unique_ptr<SoundBytes> bytes = SoundBytes::fromFile(path, reason);
    if (!bytes) {
        SoundProbe result;
        result.reason = reason;
        return result;
    }
    return probe(std::move(bytes), sizeLimit);
}

SoundProbe ProbeSound(const QByteArray &bytes, qint64 sizeLimit)
{
    return probe(SoundBytes::fromMemory(bytes), sizeLimit);
}

} // namespace tollmere::audio
