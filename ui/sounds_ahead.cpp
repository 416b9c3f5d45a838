#include "sounds_ahead.h"

#include "job_runner.h"
#include "jobs.h"
#include "regular_file.h"

#include <QFileInfo>

namespace tollmere {

namespace {

// A chosen file up to this size is read into memory and converted ahead;
// a larger one is left to Generate, which converts it through its own handle.
constexpr qint64 AheadReadLimit = 128 * 1024 * 1024;

// The whole of the regular file at path, read through one handle; nothing
// when it cannot be read, is larger than AheadReadLimit, or the stop came.
std::optional<QByteArray> readWhole(const QString &path, std::stop_token stop)
{
    QFile file;
    QByteArray bytes;
    QString reason;
    if (!OpenInput(file, path).ok()
        || !audio::ReadOpenFile(file, AheadReadLimit, bytes, reason, stop))
        return std::nullopt;
    return bytes;
}

// The device's own sound of the slot in the data file at sourcePath; nothing
// when there is none (or it is empty: there is nothing to level).
std::optional<QByteArray> readDeviceSound(const QString &sourcePath, int slot, DeviceType device,
                                          std::stop_token stop)
{
    ChkContainer container;
    QuietServices quiet(nullptr, stop);
    if (!OpenContainer(sourcePath, quiet, container, SlotRowsRequest()).ok())
        return std::nullopt;
    SlotSound sound = ReadSlotSound(container, slot, device);
    if (!sound.outcome.ok() || !sound.present || sound.bytes.isEmpty())
        return std::nullopt;
    return std::move(sound.bytes);
}

} // namespace

SoundsAhead::SoundsAhead(JobRunner &runner, QObject *parent) :
    QObject(parent), m_runner(runner), m_prepared(std::make_shared<PreparedSounds>())
{ }

SoundsAhead::~SoundsAhead()
{
    stop();
}

void SoundsAhead::stop()
{
    stopTarget();
    for (size_t slot = 0; slot < SoundSlotCount; ++slot)
        stopSlot(slot);
}

void SoundsAhead::setSource(const QString &path, DeviceType device)
{
    if (path == m_source && device == m_device && (m_target || m_targetPiece))
        return;
    m_source = path;
    m_device = device;
    sourceChanged();
}

void SoundsAhead::sourceChanged()
{
    stopTarget();
    // The device's own sounds are those of the file that was: they go. A
    // chosen file's conversion stays until the new level is known, and goes
    // then only if the level differs.
    for (size_t slot = 0; slot < SoundSlotCount; ++slot) {
        if (m_slots[slot].from == From::DeviceSound)
            stopSlot(slot);
    }
    startTarget();
}

void SoundsAhead::stopTarget()
{
    m_targetStop.request_stop();
    m_prepared->targets.drop(m_targetPiece);
    m_targetPiece.reset();
    m_target.reset();
    ++m_targetNumber;
}

void SoundsAhead::startTarget()
{
    if (m_source.isEmpty() || !QFileInfo(m_source).isFile())
        return;
    const QString path = m_source;
    const DeviceType device = m_device;
    auto piece = m_prepared->targets.begin(path, DeviceTerms(device));
    m_targetPiece = piece;
    m_targetStop = m_runner.taskStopSource();
    const quint64 number = m_targetNumber;
    m_runner.runTask<std::optional<double>>(
        this,
        [path, device, piece](std::stop_token stop) -> std::optional<double> {
            ChkContainer container;
            QuietServices quiet(nullptr, stop);
            if (!OpenContainer(path, quiet, container, SlotRowsRequest()).ok()) {
                piece->abandon();
                return std::nullopt;
            }
            const std::vector<QByteArray> sounds = SlotSounds(container, device);
            piece->setDigest(SoundsDigest(sounds));
            const double target = MedianLoudnessOf(sounds, stop);
            if (stop.stop_requested()) {
                piece->abandon();
                return std::nullopt;
            }
            piece->finish(target);
            return target;
        },
        [this, number](std::optional<double> target) {
            if (number != m_targetNumber || !target)
                return;
            m_target = target;
            emit targetMeasured(*target);
            // What was begun on another level is begun again on this one.
            for (size_t slot = 0; slot < SoundSlotCount; ++slot) {
                if (m_slots[slot].from != From::Nothing && m_slots[slot].target != m_target)
                    startSlot(slot);
            }
        },
        m_targetStop.get_token());
}

void SoundsAhead::setSlot(int slot, From from, const QString &path)
{
    const auto index = static_cast<size_t>(slot);
    SlotWork &work = m_slots[index];
    const QString name = from == From::File ? path : QString();
    if (from == work.from && name == work.path && (work.target == m_target || !m_target))
        return; // begun already, or waiting for the level
    stopSlot(index);
    work.from = from;
    work.path = name;
    startSlot(index);
}

void SoundsAhead::stopSlot(size_t slot)
{
    SlotWork &work = m_slots[slot];
    work.stop.request_stop();
    for (const auto &piece : work.pieces)
        m_prepared->conversions.drop(piece);
    work.pieces.clear();
    work.target.reset();
    ++work.number;
}

void SoundsAhead::startSlot(size_t slot)
{
    SlotWork &work = m_slots[slot];
    if (work.target)
        stopSlot(slot);
    if (work.from == From::Nothing || !m_target)
        return;
    // As Generate converts it: for a slot, on the data file's level.
    audio::ConvertOptions options;
    options.targetLufs = *m_target;
    audio::ConvertOptions cutOptions = options;
    cutOptions.cutToFit = true;
    const QString name = work.from == From::File
        ? work.path
        : PreparedDeviceSoundName(m_source, static_cast<int>(slot));
    auto whole
        = m_prepared->conversions.begin(name, ConversionTerms(audio::SlotSizeLimit, options));
    // One that fits at no setting is also cut to fit, should the user say so.
    auto cut
        = m_prepared->conversions.begin(name, ConversionTerms(audio::SlotSizeLimit, cutOptions));
    work.pieces = {whole, cut};
    work.target = m_target;
    work.stop = m_runner.taskStopSource();
    const quint64 number = work.number;
    const From from = work.from;
    const QString path = work.path;
    const QString source = m_source;
    const DeviceType device = m_device;
    m_runner.runTask<std::optional<audio::Conversion>>(
        this,
        [=](std::stop_token stop) -> std::optional<audio::Conversion> {
            const std::optional<QByteArray> bytes = from == From::File
                ? readWhole(path, stop)
                : readDeviceSound(source, static_cast<int>(slot), device, stop);
            if (!bytes) {
                whole->abandon();
                cut->abandon();
                return std::nullopt;
            }
            const QByteArray digest = SoundDigest(*bytes);
            whole->setDigest(digest);
            cut->setDigest(digest);
            audio::ConvertOptions stoppable = options;
            stoppable.stop = stop;
            audio::Conversion conversion
                = audio::ConvertToOggVorbis(*bytes, audio::SlotSizeLimit, stoppable);
            if (conversion.stopped) {
                whole->abandon();
                cut->abandon();
                return std::nullopt;
            }
            whole->finish(conversion);
            if (!conversion.tooLong) {
                cut->abandon();
                return conversion;
            }
            stoppable.cutToFit = true;
            audio::Conversion shortened
                = audio::ConvertToOggVorbis(*bytes, audio::SlotSizeLimit, stoppable);
            if (shortened.stopped)
                cut->abandon();
            else
                cut->finish(std::move(shortened));
            return conversion;
        },
        [this, slot, number](std::optional<audio::Conversion> conversion) {
            if (number != m_slots[slot].number || !conversion)
                return;
            emit slotConverted(static_cast<int>(slot), *conversion);
        },
        work.stop.get_token());
}

} // namespace tollmere
