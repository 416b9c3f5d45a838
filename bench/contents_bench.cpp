// How soon the Contents window shows a large data file, as a table.
//
//     tollmere_contents_bench [--folder FOLDER] [--runs N] [--keep] [--quick] [--help]
//
// Makes a data file of 140 modules and 1 GiB in a new folder inside FOLDER
// (/var/tmp by default): 125 modules of other data and, as modules 110 to
// 124, the GO's 15 POI sounds wrapped, each 5 s of a different speech-like
// sound converted as the program converts a sound for a slot. Every byte of
// the file is written (no sparse holes) and synced. Each of N runs (5 by
// default; one unmeasured run first) drops the file from the page cache, as
// a file freshly read from a device would be, opens the Contents window on
// it, offscreen, and measures from the request to the table shown (the window
// open and its rows painted once), to the 15 sound rows complete (duration,
// format and waveform), and to every row complete. --quick makes a file of
// 64 MiB and measures once: a check that the benchmark works.
// Reported: each run and the medians; then the median time of exporting the
// 15 sounds to a folder, as tollmere-cli export does.

#include "audio.h"
#include "bench_inputs.h"
#include "chk_format.h"
#include "contents_window.h"
#include "jobs.h"
#include "qt_ui_services.h"
#include "report.h"
#include "wrapped_sound.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <sndfile.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace tollmere;

using namespace tollmere::bench;

namespace {

constexpr char Usage[]
    = "usage: tollmere_contents_bench [--folder FOLDER] [--runs N] [--keep] [--quick]\n";
constexpr qint64 GiB = qint64{1} << 30;
constexpr int ModuleCount = 140;
constexpr int FirstSound = 110;

// The data file: header, other data as bytes that no layer can squeeze, the
// 15 sounds wrapped; every byte written, then synced.
bool writeDataFile(const QString &path, const QString &folder, qint64 totalSize,
                   double soundSeconds)
{
    std::vector<QByteArray> sounds;
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        const QString speech = QDir(folder).filePath(QStringLiteral("speech.wav"));
        QString error;
        if (!WriteSound(speech, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2,
                        SpeechLike(slot, soundSeconds, 44100, 2), 0, error)) {
            out() << error << Qt::endl;
            return false;
        }
        const audio::Conversion ogg = audio::ConvertToOggVorbis(speech, audio::SlotSizeLimit);
        if (!ogg.ok()) {
            out() << "cannot make a sound: " << ogg.error << Qt::endl;
            return false;
        }
        const std::optional<WrappedSoundSize> size = SizeWrappedSound(ogg.ogg.size());
        const auto fill = static_cast<qsizetype>(size->paddedLength - ogg.ogg.size());
        sounds.push_back(WrappedSoundHeader(size->wordCount, static_cast<qint32>(ogg.ogg.size()))
                         + ogg.ogg + QByteArray(fill, '\0'));
    }
    qint64 soundBytes = 0;
    for (const QByteArray &sound : sounds)
        soundBytes += sound.size();
    const qint64 header = HeaderSize(ModuleCount);
    const qint64 otherLength
        = (totalSize - header - soundBytes) / (ModuleCount - SoundSlotCount) / 4 * 4;

    std::vector<qint64> lengths;
    for (int module = 1; module <= ModuleCount; ++module) {
        const int slot = module - FirstSound;
        lengths.push_back(slot >= 0 && slot < SoundSlotCount
                              ? sounds[static_cast<size_t>(slot)].size()
                              : otherLength);
    }
    QByteArray head;
    WriteLongBE(head, ModuleCount);
    qint64 offset = header;
    for (const qint64 length : lengths) {
        WriteLongBE(head, static_cast<quint32>(offset));
        offset += length;
    }
    WriteLongBE(head, static_cast<quint32>(offset));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    for (int module = 1; module <= ModuleCount; ++module) {
        const int slot = module - FirstSound;
        QString error;
        const bool written = slot >= 0 && slot < SoundSlotCount
            ? file.write(sounds[static_cast<size_t>(slot)])
                == sounds[static_cast<size_t>(slot)].size()
            : WriteNoise(file, lengths[static_cast<size_t>(module - 1)], quint64(module), error);
        if (!written) {
            out() << path << ": " << (error.isEmpty() ? file.errorString() : error) << Qt::endl;
            return false;
        }
    }
    return file.flush() && ::fsync(file.handle()) == 0;
}

// Drops the file's pages from the cache (they are clean: the file was synced).
void dropFromCache(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// Notes the first paint of the widget it watches.
class PaintWatch : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

struct Run {
    double tableMs = 0;
    double soundsMs = 0;
    double allMs = 0;
};

std::optional<Run> measure(const QString &path)
{
    // Refusals would show in a box: none is expected, and none waits.
    QString refused;
    QtUiServices::setMessageHook([&refused](UiServices::Box, const QString &, const QString &text) {
        refused = text;
        return UiServices::Answer::Ok;
    });
    QWidget owner;
    QtUiServices ui(&owner);
    Run run;
    QElapsedTimer clock;
    clock.start();
    ContentsWindow *window = ContentsWindow::open(path, DeviceType::Go, ui);
    if (!window) {
        out() << "refused: " << refused << Qt::endl;
        return std::nullopt;
    }
    // Shown: the table's rows have been painted once.
    PaintWatch painted;
    window->table()->viewport()->installEventFilter(&painted);
    while (!painted.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    run.tableMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window->table()->viewport()->removeEventFilter(&painted);
    const ContentsModel *model = window->model();
    const auto soundsDone = [model] {
        for (int row = FirstSound - 1; row < FirstSound - 1 + SoundSlotCount; ++row)
            if (!model->analysed(row))
                return false;
        return true;
    };
    while (!soundsDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    run.soundsMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    while (!model->allAnalysed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    run.allMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    for (int row = FirstSound - 1; row < FirstSound - 1 + SoundSlotCount; ++row) {
        const ModuleDetails *details = model->details(row);
        if (details->sound.kind != ModuleKind::WrappedSound || details->seconds <= 0) {
            out() << "row " << row + 1 << " is not a complete sound" << Qt::endl;
            return std::nullopt;
        }
    }
    delete window;
    QtUiServices::setMessageHook(nullptr);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString folder = QStringLiteral("/var/tmp");
    int runs = 5;
    bool keep = false;
    qint64 size = GiB;
    double soundSeconds = 5.0;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--help")) {
            out() << Usage
                  << "\nHow soon the Contents window shows a 1 GiB data file with 15 realistic "
                     "sounds, read\nfrom a cold page cache: the table shown, the 15 sound rows "
                     "complete, every row complete;\nthen the export of the 15 sounds.\n\n"
                     "  --folder FOLDER  where the data file is made (default /var/tmp)\n"
                     "  --runs N         measured runs (default 5)\n"
                     "  --keep           leave the data file in place afterwards\n"
                     "  --quick          a 64 MiB file, one run: checks that the benchmark works\n"
                     "  --help           this text\n";
            return 0;
        }
        if (args[i] == QLatin1String("--quick")) {
            size = 64 << 20;
            soundSeconds = 1.0;
            runs = 1;
        } else if (args[i] == QLatin1String("--folder") && i + 1 < args.size())
            folder = args[++i];
        else if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--keep"))
            keep = true;
        else {
            out() << Usage;
            return 2;
        }
    }
    QTemporaryDir dir(QDir(folder).filePath(QStringLiteral("tollmere-contents-XXXXXX")));
    dir.setAutoRemove(!keep);
    const QString path = dir.filePath(QStringLiteral("data.chk"));
    if (!dir.isValid() || !writeDataFile(path, dir.path(), size, soundSeconds)) {
        out() << "cannot make the data file in " << folder << Qt::endl;
        return 1;
    }
    out() << "Contents window on " << path << " (" << QFile(path).size() << " bytes, "
          << ModuleCount << " modules, " << SoundSlotCount << " wrapped Ogg sounds of "
          << soundSeconds << " s of speech each)" << Qt::endl;

    dropFromCache(path);
    if (!measure(path)) // unmeasured
        return 1;
    std::vector<double> table, sounds, all;
    out() << "run  table shown ms  15 sounds ms  all rows ms  (page cache cold)" << Qt::endl;
    for (int i = 1; i <= runs; ++i) {
        dropFromCache(path);
        const std::optional<Run> run = measure(path);
        if (!run)
            return 1;
        table.push_back(run->tableMs);
        sounds.push_back(run->soundsMs);
        all.push_back(run->allMs);
        out() << QStringLiteral("%1  %2  %3  %4")
                     .arg(i, 3)
                     .arg(run->tableMs, 14, 'f', 1)
                     .arg(run->soundsMs, 12, 'f', 1)
                     .arg(run->allMs, 11, 'f', 1)
              << Qt::endl;
    }
    out() << QStringLiteral("median  %1  %2  %3  (goals: 100, 300)")
                 .arg(median(table), 11, 'f', 1)
                 .arg(median(sounds), 12, 'f', 1)
                 .arg(median(all), 11, 'f', 1)
          << Qt::endl;

    // The export of the 15 sounds, as tollmere-cli export does it: each file
    // written and synced, renamed, the folder synced once.
    class Quiet : public UiServices {
    public:
        void setStatus(const QString &) override { }
        Answer showMessage(Box, const QString &, const QString &) override { return Answer::Ok; }
        void beep() override { }
        std::stop_token stopToken() const override { return {}; }
    } quiet;
    std::vector<double> exports;
    for (int i = 0; i <= runs; ++i) {
        const QString target = dir.filePath(QStringLiteral("export-%1").arg(i));
        QElapsedTimer timer;
        timer.start();
        const Outcome outcome = ExportDeviceSounds(path, DeviceType::Go, target, quiet);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!outcome.ok()) {
            out() << "export failed: " << outcome.text() << Qt::endl;
            return 1;
        }
        if (i > 0) // the first run is unmeasured
            exports.push_back(ms);
    }
    qint64 exported = 0;
    for (const QString &name :
         QDir(dir.filePath(QStringLiteral("export-1"))).entryList(QDir::Files))
        exported += QFileInfo(dir.filePath(QStringLiteral("export-1/") + name)).size();
    out() << QStringLiteral("export of the %1 sounds (%2 bytes): median %3 ms")
                 .arg(SoundSlotCount)
                 .arg(exported)
                 .arg(median(exports), 0, 'f', 1)
          << Qt::endl;
    return 0;
}
