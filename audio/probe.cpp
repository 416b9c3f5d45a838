// The probe: what a sound is and whether the device can play it as it is.
// An Ogg Vorbis sound is checked by its structure (pages, headers, packets,
// granule positions); nothing is decoded but the links of a chain. Any other
// sound is only opened: what libsndfile says of it is enough to know that it
// needs converting, and the conversion decodes it.

#include "audio.h"
#include "ogg_check.h"
#include "sound_input.h"

#include <algorithm>
#include <cstdlib>
#include <stop_token>

#include <QCoreApplication>

namespace tollmere::audio {

using detail::SoundBytes;
using detail::SoundReader;

namespace {

// The verdict on an Ogg Vorbis stream that is whole.
void judgeVorbis(SoundProbe &result, const OggVorbisCheck &check, qint64 sizeLimit)
{
    if (check.streams > 1) {
        result.verdict = Verdict::NeedsConversion;
        result.reason = QCoreApplication::translate(
                            "SoundProbe",
                            "it holds %1 Ogg streams; the device plays a single Vorbis "
                            "stream")
                            .arg(check.streams);
        return;
    }
    if (result.sampleRate < LowestDeviceRate || result.sampleRate > HighestDeviceRate) {
        result.verdict = Verdict::NeedsConversion;
        result.reason
            = QCoreApplication::translate("SoundProbe",
                                          "its rate of %1 Hz is outside the %2 to %3 Hz the device "
                                          "plays")
                  .arg(result.sampleRate)
                  .arg(LowestDeviceRate)
                  .arg(HighestDeviceRate);
        return;
    }
    if (sizeLimit != NoSizeLimit && result.bytes > sizeLimit) {
        result.verdict = Verdict::NeedsConversion;
        result.reason = QCoreApplication::translate(
                            "SoundProbe", "it is %1 bytes, more than the %2 bytes a slot holds")
                            .arg(result.bytes)
                            .arg(sizeLimit);
        return;
    }
    result.verdict = Verdict::Ready;
}

// The length a header gives, kept where it disagrees with the stream's own
// by a tenth of a second or more.
void noteHeader(SoundProbe &result, qint64 headerFrames)
{
    if (headerFrames >= 0 && result.sampleRate > 0
        && std::abs(headerFrames - result.frames) >= result.sampleRate / 10)
        result.headerFrames = headerFrames;
}

// The longest a chain's length is counted to: as long as any conversion
// takes. One longer is said to be too long, never given a shorter length.
constexpr double MaxCountedSeconds = 600;

// Ogg streams chained one after another: every link decoded, for the length
// of them all.
void measureChain(SoundProbe &result, std::unique_ptr<SoundBytes> bytes, std::stop_token stop)
{
    bytes->seek(0, SEEK_SET);
    QString reason;
    const std::unique_ptr<SoundReader> reader = SoundReader::open(std::move(bytes), reason);
    if (!reader) {
        result.verdict = Verdict::NotASound;
        result.reason = reason;
        return;
    }
    result.channels = reader->channels();
    result.sampleRate = reader->sampleRate();
    const auto maxFrames = static_cast<qint64>(MaxCountedSeconds * result.sampleRate);
    qint64 counted = 0;
    bool stopped = false;
    const detail::StreamEnd end = reader->readAll([&](const float *, qint64 frames) {
        counted += frames;
        stopped = stop.stop_requested();
        return !stopped && counted <= maxFrames;
    });
    result.frames = counted;
    if (stopped) {
        result.verdict = Verdict::NotASound;
        result.stopped = true;
        result.reason = QCoreApplication::translate("SoundProbe", "the check was stopped");
    } else if (!end.damage.isEmpty()) {
        result.verdict = Verdict::NotASound;
        result.reason = end.damage;
    } else if (counted > maxFrames) {
        // Refused when converted; what it lasts is not known, only that it
        // is more.
        result.reason = QCoreApplication::translate("SoundProbe",
                                                    "the sound is too long: it lasts more than %1")
                            .arg(detail::SecondsText(MaxCountedSeconds));
    } else {
        noteHeader(result, reader->headerFrames());
    }
}

// An Ogg file: checked by its structure when its first stream is Vorbis.
// False when it is another codec, for libsndfile to say which. chained is
// set for a whole stream with others after it.
bool probeOgg(SoundProbe &result, SoundBytes &bytes, qint64 sizeLimit, std::stop_token stop,
              bool &chained)
{
    const OggVorbisCheck check = detail::CheckOggVorbis(bytes, stop);
    switch (check.result) {
    case OggVorbisCheck::Result::NotVorbis:
        return false;
    case OggVorbisCheck::Result::Stopped:
        result.stopped = true;
        result.reason = QCoreApplication::translate("SoundProbe", "the check was stopped");
        return true;
    case OggVorbisCheck::Result::HeadersDamaged:
        result.reason = detail::DamagedAfter(0, 0);
        return true;
    case OggVorbisCheck::Result::Damaged:
    case OggVorbisCheck::Result::Whole:
        break;
    }
    result.format = QStringLiteral("Ogg");
    result.codec = QStringLiteral("Vorbis");
    result.channels = check.channels;
    result.sampleRate = check.sampleRate;
    result.frames = check.frames;
    if (check.result == OggVorbisCheck::Result::Damaged) {
        result.reason = detail::DamagedAfter(check.frames, check.sampleRate);
        return true;
    }
    // Its length is what its packets decode to, whatever its last granule
    // position says.
    result.frames = check.streamFrames;
    noteHeader(result, check.frames);
    judgeVorbis(result, check, sizeLimit);
    chained = check.streams > 1;
    return true;
}

SoundProbe probe(std::unique_ptr<SoundBytes> bytes, qint64 sizeLimit, std::stop_token stop)
{
    SoundProbe result;
    result.bytes = bytes->size();
    // An empty sound silences its warning: the device takes it as it is.
    if (result.bytes == 0) {
        result.verdict = Verdict::Ready;
        return result;
    }

    char magic[4] = {};
    const bool ogg = BeginsAsOggPage(QByteArrayView(magic, bytes->read(magic, sizeof magic)));
    bool chained = false;
    if (ogg && probeOgg(result, *bytes, sizeLimit, stop, chained)) {
        if (chained)
            measureChain(result, std::move(bytes), stop);
        return result;
    }
    bytes->seek(0, SEEK_SET);

    // Any other sound needs converting; opening it says what it is. Whether
    // it decodes from start to end is found when it is converted.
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
    result.frames = std::max<qint64>(reader->declaredFrames(), 0);
    noteHeader(result, reader->headerFrames());
    // What can be told without decoding: a file cut short of what it declares.
    if (!reader->damage().isEmpty()) {
        result.reason = reader->damage();
        return result;
    }
    if (reader->isOggVorbis()) {
        // libsndfile found a Vorbis stream, but not as the file's first one.
        result.verdict = Verdict::NeedsConversion;
        result.reason
            = QCoreApplication::translate("SoundProbe",
                                          "its first Ogg stream is not Vorbis; the device plays a "
                                          "single Vorbis stream");
        return result;
    }
    result.verdict = Verdict::NeedsConversion;
    result.reason
        = QCoreApplication::translate("SoundProbe", "it is %1; the device plays Ogg Vorbis only")
              .arg(reader->kindInWords());
    return result;
}

// The sound opened, or why it could not be opened.
SoundProbe probeOpened(std::unique_ptr<SoundBytes> bytes, const QString &reason, qint64 sizeLimit,
                       std::stop_token stop)
{
    if (!bytes) {
        SoundProbe result;
        result.reason = reason;
        return result;
    }
    return probe(std::move(bytes), sizeLimit, stop);
}

} // namespace

QString VerdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Ready:
        return QCoreApplication::translate("SoundProbe", "ready");
    case Verdict::NeedsConversion:
        return QCoreApplication::translate("SoundProbe", "needs conversion");
    case Verdict::NotASound:
        break;
    }
    return QCoreApplication::translate("SoundProbe", "not a sound");
}

double SoundProbe::seconds() const
{
    return sampleRate > 0 ? double(frames) / sampleRate : 0.0;
}

SoundProbe ProbeSound(const QString &path, qint64 sizeLimit, std::stop_token stop)
{
    QString reason;
    std::unique_ptr<SoundBytes> bytes = SoundBytes::fromFile(path, reason);
    return probeOpened(std::move(bytes), reason, sizeLimit, stop);
}

SoundProbe ProbeSound(const std::shared_ptr<QFile> &file, qint64 sizeLimit, std::stop_token stop)
{
    QString reason;
    std::unique_ptr<SoundBytes> bytes = SoundBytes::fromOpenFile(file, reason);
    return probeOpened(std::move(bytes), reason, sizeLimit, stop);
}

SoundProbe ProbeSound(const QByteArray &bytes, qint64 sizeLimit, std::stop_token stop)
{
    return probe(SoundBytes::fromMemory(bytes), sizeLimit, stop);
}

} // namespace tollmere::audio
