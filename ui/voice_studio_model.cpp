#include "voice_studio_model.h"

#include "atomic_output.h"
#include "job_io.h"
#include "job_runner.h"
#include "regular_file.h"
#include "voice_takes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace tollmere {

QString SampleStateText(SampleState state)
{
    switch (state) {
    case SampleState::Missing:
        return QStringLiteral("missing");
    case SampleState::Present:
        return QStringLiteral("present");
    case SampleState::Recorded:
        return QStringLiteral("recorded");
    case SampleState::Spoken:
        return QStringLiteral("spoken");
    case SampleState::FromFile:
        return QStringLiteral("from a file");
    }
    return {};
}

SampleDetails AnalyseSample(const QString &path, std::stop_token stop)
{
    SampleDetails details;
    const audio::SoundSummary summary = audio::SummariseSound(path, Waveform::Columns, stop);
    if (!summary.ok()) {
        details.error = summary.error;
        return details;
    }
    details.seconds = summary.seconds();
    details.loudness = summary.loudness;
    details.waveform.low = summary.low;
    details.waveform.high = summary.high;
    return details;
}

VoiceStudioModel::VoiceStudioModel(const QString &folder, const QString &language,
                                   JobRunner &runner, QObject *parent) :
    QAbstractTableModel(parent),
    m_folder(folder), m_language(language), m_phrases(DefaultPhrases(language)),
    m_rows(VoiceSampleCount), m_runner(runner),
    m_stopWithRunner(runner.tasksStopToken(), [this] { m_stop.request_stop(); })
{
    m_ownPhrases = QFileInfo::exists(
        QFileInfo(folder + QLatin1Char('/') + PhraseFileName).absoluteFilePath());
    m_phrasesOutcome = ReadPhrases(folder, m_phrases);
    const std::array<bool, VoiceSampleCount> present = SamplesPresent(folder);
    for (int row = 0; row < VoiceSampleCount; ++row) {
        if (present[static_cast<size_t>(row)]) {
            m_rows[static_cast<size_t>(row)].state = SampleState::Present;
            analyse(row);
        }
    }
}

VoiceStudioModel::~VoiceStudioModel()
{
    // What comes in after this goes nowhere.
    m_stop.request_stop();
}

int VoiceStudioModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : VoiceSampleCount;
}

int VoiceStudioModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant VoiceStudioModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= VoiceSampleCount)
        return {};
    const Row &row = m_rows[static_cast<size_t>(index.row())];
    const SampleDetails *found = row.details ? &*row.details : nullptr;
    if (role == WaveformRole && index.column() == Wave && found && found->error.isEmpty())
        return QVariant::fromValue(static_cast<const void *>(&found->waveform));
    if (role == Qt::TextAlignmentRole && (index.column() == Length || index.column() == Loudness))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole
        && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case Name:
        return QFileInfo(QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(index.row())]))
            .completeBaseName();
    case Phrase:
        return m_phrases[static_cast<size_t>(index.row())];
    case State:
        if (found && !found->error.isEmpty())
            return role == Qt::ToolTipRole
                ? found->error
                : SampleStateText(row.state) + QStringLiteral(", damaged");
        return SampleStateText(row.state);
    case Length:
        if (row.state == SampleState::Missing)
            return {};
        if (!found)
            return role == Qt::AccessibleTextRole ? QStringLiteral("being measured") : QString();
        return found->error.isEmpty() ? QString::number(found->seconds, 'f', 2) : QString();
    case Loudness:
        if (!found || !found->error.isEmpty())
            return {};
        return found->loudness.measured() ? QString::number(found->loudness.integratedLufs, 'f', 1)
                                          : QStringLiteral("silence");
    case Wave:
        if (role == Qt::AccessibleTextRole)
            return found && found->error.isEmpty() ? QStringLiteral("waveform") : QString();
        return {};
    default:
        return {};
    }
}

QVariant VoiceStudioModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Name:
        return QStringLiteral("Name");
    case Phrase:
        return QStringLiteral("Phrase");
    case State:
        return QStringLiteral("State");
    case Length:
        return QStringLiteral("Length (s)");
    case Loudness:
        return QStringLiteral("Loudness (LUFS)");
    case Wave:
        return QStringLiteral("Waveform");
    default:
        return {};
    }
}

Qt::ItemFlags VoiceStudioModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == Phrase)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool VoiceStudioModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Phrase || role != Qt::EditRole)
        return false;
    const QString text = value.toString().simplified();
    const auto row = static_cast<size_t>(index.row());
    if (text.isEmpty() || text == m_phrases[row])
        return false;
    VoicePhrases edited = m_phrases;
    edited[row] = text;
    const Outcome written = WritePhrases(m_folder, edited, m_language);
    if (!written.ok()) {
        emit phraseSaveFailed(written);
        return false;
    }
    m_phrases = edited;
    m_ownPhrases = true;
    emit dataChanged(index, index);
    return true;
}

QString VoiceStudioModel::phrase(int row) const
{
    if (row < 0 || row >= VoiceSampleCount)
        return {};
    return m_phrases[static_cast<size_t>(row)];
}

int VoiceStudioModel::phrasesOfTheLanguage() const
{
    const VoicePhrases own = DefaultPhrases(m_language);
    int count = 0;
    for (size_t row = 0; row < own.size(); ++row)
        count += m_phrases[row] == own[row] ? 1 : 0;
    return count;
}

LanguageChange VoiceStudioModel::setLanguage(const QString &language, bool replacePhrases)
{
    LanguageChange change;
    const VoicePhrases before = DefaultPhrases(m_language);
    const VoicePhrases after = DefaultPhrases(language);
    m_language = language;
    VoicePhrases phrases = m_phrases;
    for (size_t row = 0; row < phrases.size(); ++row) {
        // The old language's own words follow it; edited ones stay.
        if (phrases[row] != before[row])
            ++change.kept;
        else if (replacePhrases && phrases[row] != after[row]) {
            phrases[row] = after[row];
            ++change.replaced;
        }
    }
    const bool ownFile
        = m_ownPhrases
        || QFileInfo::exists(
              QFileInfo(m_folder + QLatin1Char('/') + PhraseFileName).absoluteFilePath());
    if (ownFile) {
        // The folder keeps its language, and the words that go with it.
        const Outcome written = WritePhrases(m_folder, phrases, language);
        if (!written.ok()) {
            emit phraseSaveFailed(written);
            return {};
        }
    }
    m_phrases = phrases;
    emit dataChanged(index(0, Phrase), index(VoiceSampleCount - 1, Phrase));
    return change;
}

SampleState VoiceStudioModel::state(int row) const
{
    if (row < 0 || row >= VoiceSampleCount)
        return SampleState::Missing;
    return m_rows[static_cast<size_t>(row)].state;
}

const SampleDetails *VoiceStudioModel::details(int row) const
{
    if (row < 0 || row >= VoiceSampleCount)
        return nullptr;
    const Row &found = m_rows[static_cast<size_t>(row)];
    return found.details ? &*found.details : nullptr;
}

int VoiceStudioModel::doneCount() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const Row &row) {
        return row.state != SampleState::Missing;
    }));
}

bool VoiceStudioModel::allAnalysed() const
{
    return std::all_of(m_rows.begin(), m_rows.end(), [](const Row &row) {
        return row.state == SampleState::Missing || row.details.has_value();
    });
}

std::optional<double> VoiceStudioModel::targetLufs() const
{
    if (!allAnalysed())
        return std::nullopt;
    std::vector<audio::Loudness> measured;
    for (const Row &row : m_rows)
        if (row.state != SampleState::Missing && row.details && row.details->error.isEmpty())
            measured.push_back(row.details->loudness);
    return audio::MedianLoudness(measured);
}

bool VoiceStudioModel::rememberBeforeTake(int row, QString *error)
{
    if (row < 0 || row >= VoiceSampleCount)
        return false;
    Row &found = m_rows[static_cast<size_t>(row)];
    Before before;
    before.state = found.state;
    const QString path = SamplePath(m_folder, row);
    // Kept for an undo: only a regular file, and only within a sample's bound.
    if (QFileInfo::exists(path)) {
        QString reason;
        QByteArray bytes;
        if (!audio::ReadRegularFile(path, MaxSampleReadBytes, bytes, reason)) {
            *error = CannotReadMessage(path, reason);
            return false;
        }
        before.bytes = std::move(bytes);
    }
    found.before.push_back(std::move(before));
    return true;
}

void VoiceStudioModel::takeSaved(int row, SampleState state)
{
    if (row < 0 || row >= VoiceSampleCount)
        return;
    const bool wasMissing = m_rows[static_cast<size_t>(row)].state == SampleState::Missing;
    m_rows[static_cast<size_t>(row)].state = state;
    m_rows[static_cast<size_t>(row)].details.reset();
    analyse(row);
    rowChanged(row);
    if (wasMissing)
        emit doneCountChanged();
}

void VoiceStudioModel::takeDropped(int row)
{
    if (row >= 0 && row < VoiceSampleCount && !m_rows[static_cast<size_t>(row)].before.empty())
        m_rows[static_cast<size_t>(row)].before.pop_back();
}

bool VoiceStudioModel::canUndo(int row) const
{
    return row >= 0 && row < VoiceSampleCount && !m_rows[static_cast<size_t>(row)].before.empty();
}

Outcome VoiceStudioModel::undoTake(int row)
{
    if (!canUndo(row))
        return Outcome::cancelled();
    Row &found = m_rows[static_cast<size_t>(row)];
    const Before &before = found.before.back();
    const QString path = SamplePath(m_folder, row);
    if (before.bytes) {
        const Outcome written = WriteFileAtomically(path, *before.bytes);
        if (!written.ok())
            return written;
    } else {
        QFile file(path);
        if (file.exists() && !file.remove())
            return Outcome::failed(QStringLiteral("%1 cannot be removed: %2")
                                       .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    const bool countChanges = (found.state == SampleState::Missing) != !before.bytes;
    found.state = before.bytes ? before.state : SampleState::Missing;
    found.before.pop_back();
    found.details.reset();
    if (found.state != SampleState::Missing)
        analyse(row);
    else
        found.analysis = ++m_lastAnalysis; // an analysis under way is dropped
    rowChanged(row);
    if (countChanges)
        emit doneCountChanged();
    return Outcome::done();
}

void VoiceStudioModel::samplesAppeared(SampleState state)
{
    const std::array<bool, VoiceSampleCount> present = SamplesPresent(m_folder);
    bool changed = false;
    for (int row = 0; row < VoiceSampleCount; ++row) {
        Row &found = m_rows[static_cast<size_t>(row)];
        if (found.state == SampleState::Missing && present[static_cast<size_t>(row)]) {
            found.state = state;
            analyse(row);
            rowChanged(row);
            changed = true;
        }
    }
    // The job may also have written phrases.tsv.
    if (QFileInfo::exists(
            QFileInfo(m_folder + QLatin1Char('/') + PhraseFileName).absoluteFilePath()))
        m_ownPhrases = true;
    if (changed)
        emit doneCountChanged();
}

void VoiceStudioModel::analyse(int row)
{
    const quint64 number = ++m_lastAnalysis;
    m_rows[static_cast<size_t>(row)].analysis = number;
    const QString path = SamplePath(m_folder, row);
    m_runner.runTask<SampleDetails>(
        this, [path](std::stop_token stop) { return AnalyseSample(path, stop); },
        [this, row, number](const SampleDetails &details) { analysed(row, number, details); },
        m_stop.get_token());
}

void VoiceStudioModel::analysed(int row, quint64 number, const SampleDetails &details)
{
    Row &found = m_rows[static_cast<size_t>(row)];
    if (found.analysis != number)
        return; // the file has changed since
    found.details = details;
    rowChanged(row);
    emit rowAnalysed(row);
}

void VoiceStudioModel::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

} // namespace tollmere
