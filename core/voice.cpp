// The voice jobs: a voice container's last 59 modules are its spoken samples,
// kept as separate files under the names of VoiceSampleNames.

#include "atomic_output.h"
#include "tollmere.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace tollmere {

namespace {

Outcome extract(const QString &sourcePath, UiServices &ui, int &written)
{
    const QString folder = FolderOf(sourcePath);
    SourceContainer source;
    Outcome step = OpenContainer(sourcePath, ui, source);
    if (!step.ok())
        return step;
    const qint32 count = source.moduleCount;
    if (count < VoiceSampleCount)
        return Outcome::failed(
            QStringLiteral("The file %1\nholds %2 modules, fewer than the %3 samples of a voice.")
                .arg(sourcePath)
                .arg(count)
                .arg(VoiceSampleCount));
    for (const char *name : VoiceSampleNames) {
        step = CheckNotSource(folder + QString::fromLatin1(name), sourcePath);
        if (!step.ok())
            return step;
    }

    ui.setStatus(QStringLiteral("Calculating new parameters"));
    ui.setStatus(QStringLiteral("Recalculating header "));
    ui.setStatus(QStringLiteral("Writing individual sounds"));
    // Every sample is written in full before any of them replaces a file of
    // its name; waiting for the disk once, for all of them, is much faster
    // than once per file.
    std::vector<std::unique_ptr<AtomicOutput>> outputs;
    for (int k = 0; k < VoiceSampleCount; ++k) {
        if (!ui.keepLive())
            return Outcome::cancelled();
        const QString name = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(k)]);
        ui.setStatus(name);
        auto &output = outputs.emplace_back(std::make_unique<AtomicOutput>(folder + name));
        step = output->open();
        if (!step.ok())
            return step;
        const ModuleEntry &module = source.table.row(count - 58 + k);
        step = CopyBytes(source.file, module.sourceOffset, module.length, output->device(), ui);
        if (!step.ok())
            return step;
        output->startWriteback();
    }
    for (auto &output : outputs) {
        step = output->commit();
        if (!step.ok())
            return step;
        ++written;
    }

    source.file.close();
    ui.beep();
    ui.setStatus(QStringLiteral("Done - %1 files written.").arg(written));
    return Outcome::done();
}

// The sample of the given name in the folder: the exact name, or else the one
// file whose name differs from it in letter case only. Empty when absent.
QString findSample(const QString &folder, const QString &name, const QStringList &folderFiles)
{
    if (FileExists(folder + name))
        return folder + name;
    QString found;
    for (const QString &file : folderFiles) {
        if (file.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!found.isEmpty())
            return {}; // two candidates: neither is taken
        found = folder + file;
    }
    return FileExists(found) ? found : QString();
}

Outcome build(const QString &folder, UiServices &ui)
{
    // Presence check: the first sample that is absent ends the build.
    const QStringList folderFiles = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                        .entryList(QDir::Files | QDir::Hidden | QDir::System);
    std::array<QString, VoiceSampleCount> samples;
    for (int n = 0; n < VoiceSampleCount; ++n) {
        const QString name = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(n)]);
        samples[static_cast<size_t>(n)] = findSample(folder, name, folderFiles);
        if (samples[static_cast<size_t>(n)].isEmpty()) {
            ui.showMessage(UiServices::Box::Error, QStringLiteral("Error"),
                           QStringLiteral("File %1%2 is missing!\n\nAborting").arg(folder, name));
            return Outcome::cancelled();
        }
    }

    ui.setStatus(QStringLiteral("Calculating offsets"));
    ModuleTable table(VoiceSampleCount);
    qint64 offset = HeaderSize(VoiceSampleCount);
    for (int n = 1; n <= VoiceSampleCount; ++n) {
        const QFileInfo sample(samples[static_cast<size_t>(n - 1)]);
        const qint64 length = sample.size();
        offset += length;
        if (offset > MaxLong)
            return Outcome::failed(
                QStringLiteral("The samples in %1\ntogether make more than a voice can hold "
                               "(%2 bytes).")
                    .arg(folder)
                    .arg(MaxLong - HeaderSize(VoiceSampleCount)));
        table.row(n).length = static_cast<qint32>(length);
        table.row(n).offset = static_cast<qint32>(offset - length);
    }
    table.row(VoiceSampleCount + 1).offset = static_cast<qint32>(offset);

    AtomicOutput output(folder + QStringLiteral("myvoice.chk"));
    Outcome step = output.open();
    if (!step.ok())
        return step;
    QByteArray header;
    WriteLongBE(header, VoiceSampleCount);
    for (int n = 1; n <= VoiceSampleCount + 1; ++n)
        WriteLongBE(header, static_cast<quint32>(table.row(n).offset));
    step = output.write(header);
    if (!step.ok())
        return step;

    for (int n = 1; n <= VoiceSampleCount; ++n) {
        const QString &path = samples[static_cast<size_t>(n - 1)];
        QFile sample;
        step = OpenInput(sample, path);
        if (!step.ok())
            return step;
        ui.setStatus(QStringLiteral("Merging ")
                     + QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(n - 1)]));
        step = CopyBytes(sample, 0, table.row(n).length, output.device(), ui);
        if (!step.ok())
            return step;
    }

    step = output.commit();
    if (!step.ok())
        return step;
    ui.beep();
    ui.setStatus(QStringLiteral("Done - %1 compiled.").arg(VoiceSampleCount));
    return Outcome::done();
}

} // namespace

bool FileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool ExtractVoice(const QString &sourcePath, UiServices &ui)
{
    if (sourcePath.isEmpty())
        return false;
    int written = 0;
    Outcome outcome = extract(sourcePath, ui, written);
    if (outcome.kind() == Outcome::Kind::Failed)
        outcome = Outcome::failed(outcome.message()
                                  + QStringLiteral("\n%1 of the %2 files were written.")
                                        .arg(written)
                                        .arg(VoiceSampleCount));
    return ReportOutcome(outcome, ui);
}

bool BuildVoice(const QString &sampleFolder, UiServices &ui)
{
    return ReportOutcome(build(sampleFolder, ui), ui);
}

} // namespace tollmere
