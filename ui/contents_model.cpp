#include "contents_model.h"

#include "job_runner.h"

#include "audio.h"
#include "numbers.h"
#include "regular_file.h"
#include "sound_intake.h"
#include "voice_layout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tollmere {

namespace {

// Larger sounds are not decoded for their details: the device's are a few
// hundred KiB at most, and a module of other data may start like an Ogg
// stream.
constexpr qint64 MaxDecodedSound = 64 * 1024 * 1024;

ContentsModel::AnalysisHook &analysisHook()
{
    static ContentsModel::AnalysisHook hook;
    return hook;
}

} // namespace

namespace {

void fill(ModuleDetails &details, const audio::SoundSummary &summary)
{
    details.decoded = true;
    details.seconds = summary.seconds();
    details.channels = summary.channels;
    details.sampleRate = summary.sampleRate;
    details.waveform.low = summary.low;
    details.waveform.high = summary.high;
    details.loudness = summary.loudness;
}

} // namespace

ModuleDetails AnalyseModule(const QString &path, qint64 offset, qint64 length, std::stop_token stop)
{
    ModuleDetails details;
    QFile file;
    const auto damaged = [&details](const QString &reason) {
        details.sound.kind = ModuleKind::Damaged;
        details.sound.damage = reason;
        return details;
    };
    // Opened again by its name: what stands there now is read only if it is
    // a regular file, never waited on.
    const auto unreadable = [&damaged](const QString &reason) {
        //: Why a module is damaged, in the Kind column's tooltip; %1 is the reason
        return damaged(QCoreApplication::translate("tollmere::ContentsModel", "cannot be read: %1")
                           .arg(reason));
    };
    if (QString reason; audio::OpenRegularFile(file, path, reason) != audio::Opened::File)
        return unreadable(reason);
    const ModuleReading reading = ReadModuleContents(file, offset, length);
    if (!reading.outcome.ok())
        return unreadable(reading.outcome.message());
    details.sound = reading.contents;
    if (!details.sound.isSound() || details.sound.soundLength > MaxDecodedSound)
        return details;
    const SoundReading bytes = ReadModuleSound(file, details.sound);
    if (!bytes.outcome.ok())
        return unreadable(bytes.outcome.message());
    const audio::SoundSummary summary = audio::SummariseSound(bytes.bytes, Waveform::Columns, stop);
    if (!summary.ok())
        return damaged(summary.error);
    fill(details, summary);
    return details;
}

Replacement AnalyseSoundFile(const QString &path, std::stop_token stop)
{
    Replacement analysed;
    analysed.path = path;
    analysed.analysed = true;
    analysed.probe = audio::ProbeSound(path, audio::NoSizeLimit, stop);
    if (analysed.probe.verdict == audio::Verdict::NotASound) {
        analysed.details.sound.kind = ModuleKind::OtherData;
        return analysed;
    }
    const audio::SoundSummary summary = audio::SummariseSound(path, Waveform::Columns, stop);
    if (!summary.ok()) {
        analysed.details.sound.kind = ModuleKind::Damaged;
        analysed.details.sound.damage = summary.error;
        return analysed;
    }
    // A sound, whatever its format: the row shows what it decodes to.
    analysed.details.sound.kind = ModuleKind::OggSound;
    fill(analysed.details, summary);
    return analysed;
}

void ContentsModel::setAnalysisHook(AnalysisHook hook)
{
    analysisHook() = std::move(hook);
}

ContentsModel::Layout ContentsModel::LayoutOf(ChkContainer &container)
{
    if (IsVoice(container))
        return Layout::Voice;
    return SoundBlock(container.moduleCount).exists() ? Layout::DataFile : Layout::Plain;
}

ContentsModel::ContentsModel(const QString &path, const ChkContainer &container, Layout layout,
                             DeviceType device, JobRunner &runner, QObject *parent) :
    QAbstractTableModel(parent),
    m_path(path), m_layout(layout), m_runner(runner),
    m_stopWithRunner(runner.tasksStopToken(), [this] { m_stop.request_stop(); })
{
    const qint32 count = container.moduleCount;
    const VoiceLayout voice(count);
    m_rows.resize(static_cast<size_t>(count));
    m_details.resize(static_cast<size_t>(count));
    for (qint32 i = 0; i < count; ++i) {
        const qint64 module = qint64{i} + 1;
        const ModuleEntry &entry = container.table.row(module);
        Row &row = m_rows[static_cast<size_t>(i)];
        row.offset = entry.sourceOffset;
        row.length = entry.length;
        const std::optional<int> sample = voice.sampleForModule(module);
        if (layout == Layout::Voice && sample) {
            row.name = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(*sample)]);
        } else if (layout == Layout::DataFile) {
            if (const std::optional<int> slot = SoundBlock(count).slotForModule(module, device))
                row.name = QString::fromLatin1(SoundSlotNames[static_cast<size_t>(*slot)]);
        }
    }

    // Reading and decoding go on on the pool, row by row, so that the window
    // and other work go on.
    std::vector<int> rows(static_cast<size_t>(count));
    std::iota(rows.begin(), rows.end(), 0);
    // The named rows (the device's sounds, a voice's samples) first.
    std::stable_partition(rows.begin(), rows.end(), [this](int row) {
        return !m_rows[static_cast<size_t>(row)].name.isEmpty();
    });
    for (const int row : rows) {
        const Row &place = m_rows[static_cast<size_t>(row)];
        m_runner.runTask<ModuleDetails>(
            this,
            [file = path, row, offset = place.offset, length = place.length](std::stop_token stop) {
                if (const AnalysisHook &hook = analysisHook())
                    hook(row);
                if (stop.stop_requested())
                    return ModuleDetails{};
                return AnalyseModule(file, offset, length, stop);
            },
            [this, row](ModuleDetails details) { analysed(row, std::move(details)); },
            m_stop.get_token());
    }
}

ContentsModel::~ContentsModel()
{
    // Every analysis still running sees the stop between two blocks; what
    // comes in after this goes nowhere.
    m_stop.request_stop();
}

int ContentsModel::sampleIndex(int row) const
{
    if (m_layout != Layout::Voice)
        return -1;
    // Row r shows module r + 1.
    return VoiceLayout(rowCount()).sampleForModule(qint64{row} + 1).value_or(-1);
}

bool ContentsModel::replaceSample(int row, const QString &file)
{
    if (sampleIndex(row) < 0 || file.isEmpty())
        return false;
    Replacement &replaced = m_replacements[row];
    replaced = Replacement{};
    replaced.path = file;
    const quint64 number = ++m_lastReplacement;
    m_replacementNumbers[row] = number;

    m_runner.runTask<Replacement>(
        this, [file](std::stop_token stop) { return AnalyseSoundFile(file, stop); },
        [this, row, number](Replacement result) {
            const auto found = m_replacementNumbers.find(row);
            if (found == m_replacementNumbers.end() || found->second != number)
                return; // replaced again, or undone, meanwhile
            m_replacements[row] = std::move(result);
            rowChanged(row);
            emit replacementAnalysed(row);
        },
        m_stop.get_token());
    rowChanged(row);
    emit replacementsChanged();
    return true;
}

bool ContentsModel::undoReplacement(int row)
{
    if (m_replacements.erase(row) == 0)
        return false;
    m_replacementNumbers.erase(row);
    rowChanged(row);
    emit replacementsChanged();
    return true;
}

const Replacement *ContentsModel::replacement(int row) const
{
    const auto found = m_replacements.find(row);
    return found == m_replacements.end() ? nullptr : &found->second;
}

std::map<int, QString> ContentsModel::replacements() const
{
    std::map<int, QString> bySample;
    for (const auto &[row, replaced] : m_replacements)
        bySample[sampleIndex(row)] = replaced.path;
    return bySample;
}

void ContentsModel::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void ContentsModel::analysed(int row, ModuleDetails details)
{
    auto &slot = m_details[static_cast<size_t>(row)];
    if (slot)
        return;
    slot = std::make_unique<ModuleDetails>(std::move(details));
    ++m_analysedCount;
    emit dataChanged(index(row, Kind), index(row, ColumnCount - 1));
    emit rowAnalysed(row);
    if (allAnalysed())
        emit analysisFinished();
}

int ContentsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ContentsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

qint64 ContentsModel::moduleOffset(int row) const
{
    return m_rows.at(static_cast<size_t>(row)).offset;
}

qint64 ContentsModel::moduleLength(int row) const
{
    return m_rows.at(static_cast<size_t>(row)).length;
}

QString ContentsModel::moduleName(int row) const
{
    return m_rows.at(static_cast<size_t>(row)).name;
}

QString ContentsModel::exportName(int row) const
{
    const QString name = moduleName(row);
    if (m_layout == Layout::Voice && !name.isEmpty())
        return name; // the sample's file name as it is
    if (!name.isEmpty())
        return name + QStringLiteral(".ogg");
    return QStringLiteral("module %1.ogg").arg(row + 1);
}

const ModuleDetails *ContentsModel::details(int row) const
{
    if (row < 0 || static_cast<size_t>(row) >= m_details.size())
        return nullptr;
    return m_details[static_cast<size_t>(row)].get();
}

QVariant ContentsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const Row &place = m_rows[static_cast<size_t>(row)];
    // A replaced sample shows its new file: what it is once analysed.
    const Replacement *replaced = replacement(row);
    const ModuleDetails *found
        = replaced ? (replaced->analysed ? &replaced->details : nullptr) : details(row);
    const bool sound = found && found->sound.isSound() && found->decoded;

    if (role == Qt::TextAlignmentRole) {
        if (index.column() == Kind || index.column() == Name)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role == WaveformRole && index.column() == Wave && sound)
        return QVariant::fromValue(static_cast<const void *>(&found->waveform));
    // A sound's loudness, over its duration and its waveform.
    if (role == Qt::ToolTipRole && sound && (index.column() == Duration || index.column() == Wave))
        return DescribeLoudness(found->loudness);
    if (role == Qt::ToolTipRole && replaced) {
        if (!replaced->analysed) {
            //: %1 is the replacing file's path
            return tr("%1: being probed").arg(replaced->path);
        }
        //: %1 is the replacing file's path, %2 what it was found to be
        return tr("%1: %2").arg(replaced->path, DescribeProbe(replaced->probe));
    }
    if (role == Qt::ToolTipRole && index.column() == Kind && found
        && found->sound.kind == ModuleKind::Damaged)
        return found->sound.damage;
    // The column may be narrower than what it says: the whole of it.
    if (role == Qt::ToolTipRole && index.column() == Kind)
        return data(index, Qt::DisplayRole);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};

    switch (index.column()) {
    case Number:
        return row + 1;
    case Offset:
        return place.offset;
    case Length:
        // A replacement's own size, once known.
        if (replaced)
            return replaced->analysed ? QVariant(replaced->probe.bytes) : QVariant();
        return place.length;
    case Kind:
        if (replaced)
            //: In the Kind column; %1 is the name of the file that replaces the sample
            return tr("replaced: %1").arg(QFileInfo(replaced->path).fileName());
        if (!found)
            return {};
        return Describe(found->sound);
    case Name:
        return place.name;
    case Duration:
        //: A duration in seconds
        return sound ? QVariant(tr("%1 s").arg(audio::DecimalText(found->seconds, 2))) : QVariant();
    case Channels:
        return sound && found->channels > 0 ? QVariant(found->channels) : QVariant();
    case Rate:
        if (!sound || found->sampleRate <= 0)
            return {};
        //: A sample rate in hertz
        return tr("%1 Hz").arg(found->sampleRate);
    case Wave:
        if (role == Qt::AccessibleTextRole && sound)
            //: Read out for a sound's waveform cell
            return found->waveform.isEmpty() ? tr("silence")
                                             //: Read out for a sound's waveform cell
                                             : tr("waveform");
        return {};
    default:
        return {};
    }
}

QVariant ContentsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Number:
        return tr("Number");
    case Offset:
        return tr("Offset");
    case Length:
        //: Column header: a module's size in bytes
        return tr("Length", "size in bytes");
    case Kind:
        return tr("Kind");
    case Name:
        //: Column header: a voice's sample name, or the data file's sound slot
        return m_layout == Layout::Voice ? tr("Sample") : tr("Slot");
    case Duration:
        return tr("Duration");
    case Channels:
        //: Column header: a sound's number of channels
        return tr("Channels");
    case Rate:
        //: Column header: a sound's sample rate
        return tr("Rate", "sample rate");
    case Wave:
        return tr("Waveform");
    default:
        return {};
    }
}

} // namespace tollmere
