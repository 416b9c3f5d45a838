#pragma once

// The 59 samples of a voice folder as a table for the voice studio: the
// sample's name, the phrase it says (editable, kept in the folder's
// phrases.tsv), how the file came to be, its length, its loudness and its
// waveform. The names, phrases and states are there as soon as the model is;
// the files are decoded and measured on a thread pool, so that a folder
// opens at once. Each row keeps the files it held before its takes, so that
// a take can be undone.

#include "contents_model.h"
#include "outcome.h"
#include "shaping.h"
#include "take_phrases.h"
#include "voice_phrases.h"

#include <QAbstractTableModel>

#include <functional>
#include <stop_token>

#include <optional>
#include <vector>

namespace tollmere {

class JobRunner;

// How a sample's file came to be. What is remembered lasts for the session:
// a file found in the folder when it is opened is only "present".
enum class SampleState { Missing, Present, Recorded, Spoken, FromFile };
QString SampleStateText(SampleState state);

// A sample's file, decoded and measured.
struct SampleDetails {
    double seconds = 0;
    audio::Loudness loudness;
    Waveform waveform;
    QString error; // set when the file does not decode
};
SampleDetails AnalyseSample(const QString &path, std::stop_token stop = {});

// What a change of language did to the phrases.
struct LanguageChange {
    int replaced = 0; // the old language's words, now the new one's
    int kept = 0; // edited by the user, kept
};

class VoiceStudioModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Phrase, State, Length, Loudness, Wave, ColumnCount };
    static constexpr int WaveformRole = ContentsModel::WaveformRole;

    // The folder's samples, with the phrases of phrases.tsv over the
    // language's own. A phrases.tsv that cannot be read is said in
    // phrasesOutcome().
    // The samples' files are analysed as tasks of runner.
    VoiceStudioModel(const QString &folder, const QString &language, JobRunner &runner,
                     QObject *parent = nullptr);
    // Drops the analysis not yet started and waits for the rest.
    ~VoiceStudioModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // An edited phrase is written to phrases.tsv at once (atomically); false,
    // with the failure in phraseSaveFailed(), when it cannot be.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    QString folder() const { return m_folder; }
    const Outcome &phrasesOutcome() const { return m_phrasesOutcome; }
    QString phrase(int row) const;
    const VoicePhrases &phrases() const { return m_phrases; }
    // The language's own phrases, while the folder has no phrases.tsv.
    // The language the phrases are in: the old language's own words that
    // are left (all of them, unless replacePhrases is false) become the new
    // one's, edited phrases stay; a folder with a phrase file keeps it.
    LanguageChange setLanguage(const QString &language, bool replacePhrases = true);
    // How many phrases are still the language's own words.
    int phrasesOfTheLanguage() const;
    QString language() const { return m_language; }

    SampleState state(int row) const;
    bool present(int row) const { return state(row) != SampleState::Missing; }
    // The sample is there, but was made from other words than its phrase
    // now says (its State reads "phrase changed").
    bool phraseChanged(int row) const;
    // Decoded and measured; nullptr while not (yet) known.
    const SampleDetails *details(int row) const;
    int doneCount() const;
    bool allAnalysed() const;
    // The level a new take is set to: the median loudness of the samples
    // present, once all are measured; nothing while some are not.
    std::optional<double> targetLufs() const;

    // Before a take replaces the row's file: keeps what the file holds now
    // (or that there is none) to go back to. False, with the reason in
    // *error, when the file cannot be read.
    bool rememberBeforeTake(int row, QString *error);
    // The take is in the row's file: its state, and its analysis again.
    void takeSaved(int row, SampleState state);
    // A take that failed after rememberBeforeTake: forgets what was kept.
    void takeDropped(int row);
    bool canUndo(int row) const;
    // Writes back (atomically) what the row's file held before its latest
    // take, or removes the file that was not there before.
    Outcome undoTake(int row);
    // After an undo, and until a new take: the take that was undone, back.
    bool canRedo(int row) const;
    Outcome redoTake(int row);
    // Samples that have appeared on disk since (a job wrote them) take the state.
    void samplesAppeared(SampleState state);

signals:
    void rowAnalysed(int row);
    void doneCountChanged();
    void phraseSaveFailed(const Outcome &outcome);

private:
    // What a row's file held at one time.
    struct Version {
        std::optional<QByteArray> bytes; // none: there was no file
        SampleState state = SampleState::Missing;
        QString takenFrom; // the words it was made from, where known
    };
    struct Row {
        SampleState state = SampleState::Missing;
        std::optional<SampleDetails> details;
        quint64 analysis = 0; // the number of the latest analysis asked for
        std::vector<Version> before; // for Undo, the latest last
        std::vector<Version> after; // for Redo, the latest undone last
    };
    bool readVersion(int row, Version *version, QString *error) const;
    Outcome stepBack(int row, std::vector<Version> &from, std::vector<Version> &to);
    void analyse(int row);
    void analysed(int row, quint64 number, const SampleDetails &details);
    void rowChanged(int row);

    QString m_folder;
    QString m_language;
    bool m_ownPhrases = false; // phrases.tsv was there, or has been written
    VoicePhrases m_phrases;
    TakePhrases m_takenFrom; // the words each sample was made from (takes.tsv)
    Outcome m_phrasesOutcome = Outcome::done();
    std::vector<Row> m_rows;
    quint64 m_lastAnalysis = 0;
    JobRunner &m_runner;
    // Set when the model goes, or its runner: the analyses end at once.
    std::stop_source m_stop;
    std::stop_callback<std::function<void()>> m_stopWithRunner;
};

} // namespace tollmere
