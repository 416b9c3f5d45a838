#include "voice_studio_model.h"

#include "atomic_output.h"
#include "job_io.h"
#include "job_runner.h"
#include "matching_loudness.h"
#include "numbers.h"
#include "regular_file.h"
#include "voice_takes.h"

#include <QCoreApplication>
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
        //: A sample's state, in the State column and on the status line
        return QCoreApplication::translate("tollmere::VoiceStudioModel", "missing");
    case SampleState::Present:
        //: A sample's state, in the State column and on the status line
        return QCoreApplication::translate("tollmere::VoiceStudioModel", "present");
    case SampleState::Recorded:
        //: A sample's state, in the State column and on the status line
        return QCoreApplication::translate("tollmere::VoiceStudioModel", "recorded");
    case SampleState::Spoken:
        //: A sample's state, in the State column and on the status line
        return QCoreApplication::translate("tollmere::VoiceStudioModel", "spoken");
    case SampleState::FromFile:
        //: A sample's state, in the State column and on the status line
        return QCoreApplication::translate("tollmere::VoiceStudioModel", "from a file");
    }
    return {};
}

SampleDetails AnalyseSample(const QString &path, std::stop_token stop)
{
    SampleDetails details;
    // What is no sound is said as info says it: the probe's reason first,
    // then what measuring it found.
    if (SampleFileAt(path) == SampleFile::NotOrdinary) {
        details.error = NotOrdinaryText();
        return details;
    }
    const audio::SoundProbe probe = audio::ProbeSound(path, audio::NoSizeLimit, stop);
    if (probe.verdict == audio::Verdict::NotASound && !probe.stopped && probe.bytes > 0) {
        details.error = NotASoundText(probe.reason);
        return details;
    }
    const audio::SoundSummary summary = audio::SummariseSound(path, Waveform::Columns, stop);
    if (!summary.ok()) {
        details.error = NotASoundText(summary.error);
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
    // Where the words the takes were made from cannot be read, none is
    // marked as changed.
    if (!ReadTakePhrases(folder, m_takenFrom).ok())
        m_takenFrom = {};
    // What the folder holds: a sample with a file is present; a missing or
    // an empty one is still to make.
    const SampleConditions found = ReadSampleConditions(folder, nullptr, false);
    for (int row = 0; row < VoiceSampleCount; ++row) {
        if (HasSampleFile(found.conditions[static_cast<size_t>(row)])) {
            m_rows[static_cast<size_t>(row)].state = SampleState::Present;
            analyse(row);
        } else if (found.conditions[static_cast<size_t>(row)] == SampleCondition::NotOrdinary) {
            // Never opened; still to make, and said as info says it.
            SampleDetails details;
            details.error = NotOrdinaryText();
            m_rows[static_cast<size_t>(row)].details = details;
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
        return VoiceSampleName(index.row());
    case Phrase:
        return m_phrases[static_cast<size_t>(index.row())];
    case State:
        // Said as info says it.
        if (found && !found->error.isEmpty())
            return found->error;
        if (phraseChanged(index.row())) {
            if (role != Qt::ToolTipRole) {
                //: A sample's state: its phrase was edited after it was made
                return tr("phrase changed");
            }
            //: %1 is the phrase the sample was made from, before it was edited
            return tr("Made from \"%1\"").arg(m_takenFrom[static_cast<size_t>(index.row())]);
        }
        return SampleStateText(row.state);
    case Length:
        if (row.state == SampleState::Missing)
            return {};
        if (!found)
            return role == Qt::AccessibleTextRole ? tr("being measured") : QString();
        return found->error.isEmpty() ? audio::DecimalText(found->seconds, 2) : QString();
    case Loudness:
        if (!found || !found->error.isEmpty())
            return {};
        return found->loudness.measured() ? audio::DecimalText(found->loudness.integratedLufs, 1)
                                          //: In the Loudness column: the sample is silent
                                          : tr("silence");
    case Wave:
        if (role == Qt::AccessibleTextRole)
            //: Read out for a sample's waveform cell
            return found && found->error.isEmpty() ? tr("waveform") : QString();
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
        //: Column header: the sample's name
        return tr("Name");
    case Phrase:
        //: Column header: the words the sample says
        return tr("Phrase");
    case State:
        return tr("State");
    case Length:
        //: Column header: the sample's duration in seconds
        return tr("Length (s)");
    case Loudness:
        return tr("Loudness (LUFS)");
    case Wave:
        return tr("Waveform");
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
    rowChanged(index.row());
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
    emit dataChanged(index(0, Phrase), index(VoiceSampleCount - 1, State));
    return change;
}

bool VoiceStudioModel::phraseChanged(int row) const
{
    return present(row)
        && PhraseChanged(m_takenFrom[static_cast<size_t>(row)],
                         m_phrases[static_cast<size_t>(row)]);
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
    // The samples as they were measured when analysed.
    return MedianLoudnessOf(VoiceSampleCount, [this](int sample) -> std::optional<audio::Loudness> {
        const Row &row = m_rows[static_cast<size_t>(sample)];
        if (row.state == SampleState::Missing || !row.details || !row.details->error.isEmpty())
            return std::nullopt;
        return row.details->loudness;
    });
}

// What the row's file holds now (or that there is none), to go back to.
bool VoiceStudioModel::readVersion(int row, Version *version, QString *error) const
{
    version->state = m_rows[static_cast<size_t>(row)].state;
    version->bytes.reset();
    version->takenFrom = m_takenFrom[static_cast<size_t>(row)];
    const QString path = SamplePath(m_folder, row);
    if (!QFileInfo::exists(path))
        return true;
    // Kept for an undo: only a regular file, and only within a sample's bound.
    QString reason;
    QByteArray bytes;
    if (!audio::ReadRegularFile(path, MaxSampleReadBytes, bytes, reason)) {
        *error = CannotReadMessage(path, reason);
        return false;
    }
    version->bytes = std::move(bytes);
    return true;
}

bool VoiceStudioModel::rememberBeforeTake(int row, QString *error)
{
    if (row < 0 || row >= VoiceSampleCount)
        return false;
    Version before;
    if (!readVersion(row, &before, error))
        return false;
    Row &found = m_rows[static_cast<size_t>(row)];
    found.before.push_back(std::move(before));
    // A new take: what was undone before it cannot come back.
    found.after.clear();
    return true;
}

void VoiceStudioModel::takeSaved(int row, SampleState state)
{
    if (row < 0 || row >= VoiceSampleCount)
        return;
    const bool wasMissing = m_rows[static_cast<size_t>(row)].state == SampleState::Missing;
    m_rows[static_cast<size_t>(row)].state = state;
    // SaveTake kept the words the take was made from.
    if (!ReadTakePhrases(m_folder, m_takenFrom).ok())
        m_takenFrom = {};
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

bool VoiceStudioModel::canRedo(int row) const
{
    return row >= 0 && row < VoiceSampleCount && !m_rows[static_cast<size_t>(row)].after.empty();
}

Outcome VoiceStudioModel::undoTake(int row)
{
    if (!canUndo(row))
        return Outcome::cancelled();
    Row &found = m_rows[static_cast<size_t>(row)];
    return stepBack(row, found.before, found.after);
}

Outcome VoiceStudioModel::redoTake(int row)
{
    if (!canRedo(row))
        return Outcome::cancelled();
    Row &found = m_rows[static_cast<size_t>(row)];
    return stepBack(row, found.after, found.before);
}

// Writes back (atomically) the latest version of from, or removes the file
// that was not there then; what the file held is kept on to.
Outcome VoiceStudioModel::stepBack(int row, std::vector<Version> &from, std::vector<Version> &to)
{
    Row &found = m_rows[static_cast<size_t>(row)];
    Version now;
    QString error;
    if (!readVersion(row, &now, &error))
        return Outcome::failed(error);
    const Version &back = from.back();
    const QString path = SamplePath(m_folder, row);
    if (back.bytes) {
        // The take with the words it was made from: the words first.
        auto output = std::make_unique<AtomicOutput>(path);
        Outcome written = output->open();
        if (written.ok())
            written = output->write(*back.bytes);
        if (written.ok())
            written = CommitTakeWithPhrase(m_folder, row, back.takenFrom, std::move(output),
                                           *back.bytes);
        if (!written.ok())
            return written;
    } else {
        QFile file(path);
        if (file.exists() && !file.remove())
            //: %1 is the sample file's path, %2 the system's reason
            return Outcome::failed(tr("%1 cannot be removed: %2")
                                       .arg(QDir::toNativeSeparators(path), file.errorString()));
    }
    // No file: its words are forgotten with it.
    if (!back.bytes) {
        const Outcome remembered = RememberTakePhrase(m_folder, row, QString());
        if (!remembered.ok())
            return remembered;
    }
    m_takenFrom[static_cast<size_t>(row)] = back.bytes ? back.takenFrom : QString();
    const bool countChanges = (found.state == SampleState::Missing) != !back.bytes;
    found.state = back.bytes ? back.state : SampleState::Missing;
    from.pop_back();
    to.push_back(std::move(now));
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
    const SampleConditions onDisk = ReadSampleConditions(m_folder, nullptr, false);
    // The job kept the words its samples were made from.
    if (!ReadTakePhrases(m_folder, m_takenFrom).ok())
        m_takenFrom = {};
    emit dataChanged(index(0, State), index(VoiceSampleCount - 1, State));
    bool changed = false;
    for (int row = 0; row < VoiceSampleCount; ++row) {
        Row &found = m_rows[static_cast<size_t>(row)];
        if (found.state == SampleState::Missing
            && HasSampleFile(onDisk.conditions[static_cast<size_t>(row)])) {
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
