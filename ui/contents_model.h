#pragma once

// The modules of a container as a table: number, offset, length, kind, the
// slot or sample name, and for sounds their duration, channels, rate and a
// waveform. The first columns come from the header alone and are there as
// soon as the model is; what a module holds is read and decoded on a thread
// pool, row by row, so that a large file shows at once.

#include "audio.h"
#include "jobs.h"
#include "module_contents.h"
#include "shaping.h"

#include <QAbstractTableModel>

#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <vector>

namespace tollmere {

class JobRunner;

// A sound's waveform at a fixed resolution: the lowest and highest sample of
// each of WaveformColumns stretches of the sound, all channels together.
struct Waveform {
    static constexpr int Columns = 256;
    std::vector<float> low;
    std::vector<float> high;
    bool isEmpty() const { return low.empty(); }
};

// What a module holds, once read and decoded.
struct ModuleDetails {
    ModuleContents sound;
    bool decoded = false; // the sound's details below are known
    double seconds = 0;
    int channels = 0;
    int sampleRate = 0;
    Waveform waveform;
    audio::Loudness loudness; // integrated loudness and true peak
};

// A voice's sample replaced by another sound file, to go into a new voice
// when it is saved. The file is probed and decoded on the model's pool.
struct Replacement {
    QString path;
    bool analysed = false;
    audio::SoundProbe probe; // once analysed
    ModuleDetails details; // once analysed; decoded only when the file is a sound
};

class ContentsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, Offset, Length, Kind, Name, Duration, Channels, Rate, Wave, ColumnCount };
    // The waveform of a sound row, for the delegate: a Waveform pointer.
    static constexpr int WaveformRole = Qt::UserRole + 1;

    // What the container is, for the names beside its modules.
    enum class Layout { Plain, DataFile, Voice };

    // Takes the opened container's table; reads the modules from path, as
    // tasks of runner.
    ContentsModel(const QString &path, const ChkContainer &container, Layout layout,
                  DeviceType device, JobRunner &runner, QObject *parent = nullptr);
    // Stops the analyses still running: they end within a block.
    ~ContentsModel() override;

    // Whether a container looks like a voice (its last 59 modules are Ogg
    // sounds), a data file, or neither.
    static Layout LayoutOf(ChkContainer &container);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QString path() const { return m_path; }
    qint64 moduleOffset(int row) const;
    qint64 moduleLength(int row) const;
    // The slot or sample name of the row, empty when it has none.
    QString moduleName(int row) const;
    // The file name a row's sound is exported under.
    QString exportName(int row) const;
    // The row's details once analysed, else nothing.
    const ModuleDetails *details(int row) const;
    bool analysed(int row) const { return details(row) != nullptr; }
    bool allAnalysed() const { return m_analysedCount == rowCount(); }

    // A voice's samples (its last 59 modules) can be replaced by other sound
    // files; the container itself never changes.
    bool isVoice() const { return m_layout == Layout::Voice; }
    // The sample (0 to 58) that the row holds, or -1.
    int sampleIndex(int row) const;
    // Marks the row's sample as replaced by the file (in place of an earlier
    // replacement) and probes and decodes the file off this thread. False for
    // a row that holds no sample.
    bool replaceSample(int row, const QString &file);
    // The row shows the voice's own sample again. False when it was not replaced.
    bool undoReplacement(int row);
    const Replacement *replacement(int row) const;
    // Sample index (0 to 58) -> the file that replaces it.
    std::map<int, QString> replacements() const;
    int replacedCount() const { return static_cast<int>(m_replacements.size()); }

    // For tests: called on the pool's thread before a row is analysed.
    using AnalysisHook = std::function<void(int row)>;
    static void setAnalysisHook(AnalysisHook hook);

signals:
    // A row's details have come in (on the window's thread).
    void rowAnalysed(int row);
    void analysisFinished();
    // A replacement was made or undone.
    void replacementsChanged();
    // A replacement's file has been probed and decoded (on the window's thread).
    void replacementAnalysed(int row);

private:
    struct Row {
        qint64 offset = 0;
        qint64 length = 0;
        QString name;
    };
    void analysed(int row, ModuleDetails details);
    void rowChanged(int row);

    QString m_path;
    Layout m_layout;
    std::vector<Row> m_rows;
    std::vector<std::unique_ptr<ModuleDetails>> m_details;
    int m_analysedCount = 0;
    JobRunner &m_runner;
    // Set when the model goes, or its runner: the analyses end at once.
    std::stop_source m_stop;
    std::stop_callback<std::function<void()>> m_stopWithRunner;
    // By row. Each replacement has its number, so that the analysis of a
    // file replaced again, or undone, is dropped when it comes in.
    std::map<int, Replacement> m_replacements;
    std::map<int, quint64> m_replacementNumbers;
    quint64 m_lastReplacement = 0;
};

// Reads and decodes the module: its kind, and for a sound its duration,
// format and waveform; a damaged module says why.
// Ends early, with no details, once stop is set.
ModuleDetails AnalyseModule(const QString &path, qint64 offset, qint64 length,
                            std::stop_token stop = {});
// Probes a sound file as a voice sample (any size) and, when it is a sound,
// decodes it for its duration, format and waveform.
Replacement AnalyseSoundFile(const QString &path, std::stop_token stop = {});

} // namespace tollmere
