// The voice jobs: a voice container's last 59 modules are its spoken samples,
// kept as separate files under the names of VoiceSampleNames.

#include "atomic_output.h"
#include "folder_lock.h"
#include "job_io.h"
#include "jobs.h"
#include "matching_loudness.h"
#include "module_contents.h"
#include "numbers.h"
#include "regular_file.h"
#include "shaping.h"
#include "sound_intake.h"
#include "take_phrases.h"
#include "voice_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace tollmere {

namespace {

// "n of the 59 files were written." under the message of a refusal or a
// failure of the extraction.
Outcome withWrittenCount(const Outcome &outcome, int written)
{
    if (!outcome.isError())
        return outcome;
    return outcome.withNote(QCoreApplication::translate("Voice", "%1 of the %2 files were written.")
                                .arg(written)
                                .arg(VoiceSampleCount));
}

using SampleOutputs = std::vector<std::unique_ptr<AtomicOutput>>;

// Opens a voice, keeping the rows of its last 59 modules, its samples; one of
// fewer modules is refused.
Outcome openVoice(const QString &path, ChkContainer &voice, UiServices &ui)
{
    ContainerRequest request;
    request.firstRow = [](qint32 count) { return VoiceLayout(count).firstRowNeeded(); };
    const Outcome opened = OpenContainer(path, ui, voice, request);
    if (!opened.ok())
        return opened;
    if (!VoiceLayout(voice.moduleCount).hasRoom())
        return Outcome::refused(
            Counted("Voice",
                    QT_TRANSLATE_N_NOOP(
                        "Voice",
                        "The file %1\nholds %n modules, fewer than the %2 samples of a voice."),
                    "The file %1\nholds %n module, fewer than the %2 samples of a voice.",
                    voice.moduleCount)
                .arg(path, QString::number(VoiceSampleCount)));
    return Outcome::done();
}

// Asks before taking apart a file whose samples are not Ogg sounds.
Outcome confirmNotAVoice(ChkContainer &source, UiServices &ui)
{
    const VoiceSampleKinds read = ReadVoiceSampleKinds(source);
    if (!read.outcome.ok())
        return read.outcome;
    QStringList notOgg;
    for (int k = 0; k < VoiceSampleCount; ++k) {
        const ModuleKind kind = read.kinds[static_cast<size_t>(k)];
        if (kind != ModuleKind::Empty && kind != ModuleKind::OggSound)
            notOgg.append(QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(k)]));
    }
    if (!notOgg.isEmpty()
        && ui.askConsent(
               UiServices::Consent::NotAVoice, QCoreApplication::translate("Voice", "Not a voice"),
               notOgg.size() == 1
                   ? QCoreApplication::translate(
                         "Voice",
                         "The file %1\ndoes not look like a voice: 1 of its last %2 "
                         "modules is not an Ogg sound (%3).\n\nExtract them all the same?")
                         .arg(audio::InputName(source.file))
                         .arg(VoiceSampleCount)
                         .arg(notOgg.first())
                   : QCoreApplication::translate(
                         "Voice",
                         "The file %1\ndoes not look like a voice: %2 of its last %3 "
                         "modules are not Ogg sounds (the first is %4).\n\nExtract "
                         "them all the same?")
                         .arg(audio::InputName(source.file))
                         .arg(notOgg.size())
                         .arg(VoiceSampleCount)
                         .arg(notOgg.first()))
            != UiServices::Answer::Ok)
        return Outcome::cancelled();
    return Outcome::done();
}

// The files of the samples' names in the folder that hold something else
// than the samples would.
Outcome samplesToReplace(ChkContainer &source, const QString &folder, QStringList &different)
{
    const VoiceLayout layout(source.moduleCount);
    for (int k = 0; k < VoiceSampleCount; ++k) {
        const ModuleEntry &module = source.table.row(layout.module(k));
        const QString existing = folder + QString::fromLatin1(VoiceSampleNames[size_t(k)]);
        const Outcome notSource = CheckNotSource(existing, audio::InputName(source.file));
        if (!notSource.ok())
            return notSource;
        if (!QFileInfo(existing).isFile())
            continue;
        if (!source.file.seek(module.sourceOffset)
            || !FileHoldsBytes(existing, source.file, module.length))
            different.append(existing);
    }
    return Outcome::done();
}

// The folder the samples go into: the one given, or, when files there hold
// something else, another that the user chooses instead of replacing them.
// folder ends in a separator, and so does the folder chosen.
Outcome chooseExtractionFolder(ChkContainer &source, QString &folder, UiServices &ui)
{
    for (;;) {
        QStringList different;
        const Outcome checked = samplesToReplace(source, folder, different);
        if (!checked.ok() || different.isEmpty())
            return checked;
        const QString text = ReplaceFilesText(different, VoiceSampleCount);
        UiServices::Answer answer = ui.askReplaceOrElsewhere(ReplaceFilesTitle(), text);
        QString chosen;
        while (answer == UiServices::Answer::ChooseFolder) {
            chosen = ui.chooseFolder(QCoreApplication::translate("Voice", "Extract into"), folder);
            if (!chosen.isEmpty())
                break;
            answer = ui.askReplaceOrElsewhere(ReplaceFilesTitle(), text);
        }
        if (chosen.isEmpty())
            return answer == UiServices::Answer::Ok ? Outcome::done() : Outcome::cancelled();
        folder = QDir::fromNativeSeparators(chosen);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        const Outcome made = MakeOutputFolder(folder);
        if (!made.ok())
            return made;
    }
}

// Opens the voice and writes each of its last 59 modules to a temporary file
// beside the file of its sample's name, in the folder given (made if missing)
// or the voice's own; none of them replaces anything yet.
Outcome writeSamples(const QString &sourcePath, QString folder, UiServices &ui,
                     SampleOutputs &outputs)
{
    const bool given = !folder.isEmpty();
    if (!given) {
        folder = FolderOf(sourcePath);
    } else {
        folder = QDir::fromNativeSeparators(folder);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
    }
    ChkContainer source;
    Outcome step = openVoice(sourcePath, source, ui);
    if (!step.ok())
        return step;
    const qint32 count = source.moduleCount;
    for (const char *name : VoiceSampleNames) {
        step = CheckNotSource(folder + QString::fromLatin1(name), sourcePath);
        if (!step.ok())
            return step;
    }
    step = confirmNotAVoice(source, ui);
    if (step.ok() && given)
        step = MakeOutputFolder(folder);
    if (step.ok())
        step = chooseExtractionFolder(source, folder, ui);
    if (!step.ok())
        return step;

    ui.setStatus(QCoreApplication::translate("Voice", "Calculating new parameters"));
    ui.setStatus(QCoreApplication::translate("Voice", "Recalculating header "));
    ui.setStatus(QCoreApplication::translate("Voice", "Writing individual sounds"));
    const VoiceLayout layout(count);
    const qint64 total = source.table.row(count + 1).sourceOffset
        - source.table.row(layout.firstModule()).sourceOffset;
    qint64 before = 0;
    for (int k = 0; k < VoiceSampleCount; ++k) {
        if (!ui.keepLive())
            return Outcome::cancelled();
        const QString name = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(k)]);
        ui.setStatus(name);
        auto &output = outputs.emplace_back(std::make_unique<AtomicOutput>(folder + name));
        step = output->open();
        if (!step.ok())
            return step;
        const ModuleEntry &module = source.table.row(layout.module(k));
        output->reportProgress(ui, before, total);
        step = CopyBytes(source.file, module.sourceOffset, module.length, output->device(), ui);
        if (!step.ok())
            return step;
        before += module.length;
        // Each file starts on its way to disk at once, so that the single
        // wait below finds most of them there already.
        output->startWriteback();
    }
    return Outcome::done();
}

// What an empty sample does in a voice, and how a sample that is empty or not
// a sound is mended before anyone puts it in as it is.
QString emptySampleMeans()
{
    return QCoreApplication::translate("Voice", "the device says nothing where it speaks this");
}
QString sampleMending()
{
    return QCoreApplication::translate(
        "Voice",
        "To mend them, record each anew (tollmere-cli record FOLDER NAME "
        "--overwrite, or the voice studio), or remove them and speak them "
        "(tollmere-cli speak FOLDER speaks every sample that is missing or empty).");
}

// A sample as the build finds it: its path, or why there is none to take.
struct FoundSample {
    QString path;
    QString problem; // the message box's text when no file can be taken
};

// The file at path taken as the sample of that name, or what is wrong with it.
FoundSample takeSample(const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return {path, {}};
    if (info.isSymLink() && !info.exists())
        return {
            {},
            QCoreApplication::translate("Voice", "File %1 is a link to %2, which does not exist.")
                .arg(path, info.symLinkTarget())};
    if (info.isDir())
        return {{},
                QCoreApplication::translate("Voice", "File %1 is a folder, not a sound file.")
                    .arg(path)};
    return {{},
            QCoreApplication::translate(
                "Voice", "File %1 is not an ordinary file: it is a pipe, a socket or a device.")
                .arg(path)};
}

// The sample of the given name in the folder: the exact name, or else the
// one entry whose name differs from it in letter case only.
FoundSample findSample(const QString &folder, const QString &name, const QStringList &folderEntries)
{
    if (folderEntries.contains(name))
        return takeSample(folder + name);
    QStringList candidates;
    for (const QString &entry : folderEntries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            candidates.append(entry);
    }
    if (candidates.isEmpty())
        return {{},
                QCoreApplication::translate("Voice", "File %1%2 is missing!").arg(folder, name)};
    if (candidates.size() > 1)
        return {{},
                QCoreApplication::translate(
                    "Voice",
                    "File %1%2 is missing: %1%3 and %1%4 both differ from its name in "
                    "letter case only, and either could be meant.")
                    .arg(folder, name, candidates[0], candidates[1])};
    return takeSample(folder + candidates.first());
}

// One sample of a voice to write: a sound taken in (a file as it is, or its
// conversion), or a range of another voice.
struct VoicePart {
    SoundIntake sample; // label and length always; path or bytes for a sound taken in
    QIODevice *voice = nullptr; // the other voice, for a range of it
    qint64 offset = 0;
};

// The most bytes a voice's 59 samples may take together: the format
// addresses 2^31 - 1 bytes, the header's included.
const qint64 MaxVoiceSamplesLength = MaxLong - HeaderSize(VoiceSampleCount);

// The refusal of samples that make a voice too large for the format, with
// `whose` ("The samples in FOLDER") at the head of its text.
Outcome voiceTooLarge(const QString &whose)
{
    return Outcome::refused(QCoreApplication::translate(
                                "Voice", "%1\ntogether make more than a voice can hold (%2 bytes).")
                                .arg(whose)
                                .arg(MaxVoiceSamplesLength));
}

// Refuses, before any sample is read, samples whose files already make a
// voice too large for the format. A sample goes in as its file is (an Ogg
// sound, or bytes the user lets in as they are) unless it is a sound in
// another format, which is converted and takes what its conversion takes:
// when the files together are too large, those that are no such sound are
// counted again alone. Reads the first bytes of each file only (and the
// header of a sound in another format).
Outcome checkSamplesFit(const std::array<QString, VoiceSampleCount> &samples, const QString &whose)
{
    struct Size {
        qint64 bytes = 0;
        bool ogg = false;
        std::shared_ptr<QFile> file;
    };
    std::array<Size, VoiceSampleCount> sizes;
    qint64 total = 0;
    for (size_t k = 0; k < samples.size(); ++k) {
        sizes[k].file = std::make_shared<QFile>();
        QFile &file = *sizes[k].file;
        const Outcome opened = OpenInput(file, samples[k]);
        if (!opened.ok())
            return opened;
        char magic[4] = {};
        sizes[k].ogg
            = audio::BeginsAsOggPage(QByteArrayView(magic, file.read(magic, sizeof magic)));
        sizes[k].bytes = file.size();
        total += sizes[k].bytes;
    }
    if (total <= MaxVoiceSamplesLength)
        return Outcome::done();
    qint64 asTheyAre = 0;
    for (size_t k = 0; k < samples.size(); ++k) {
        if (!sizes[k].ogg
            && audio::ProbeSound(sizes[k].file, audio::NoSizeLimit).verdict
                == audio::Verdict::NeedsConversion)
            continue;
        asTheyAre += sizes[k].bytes;
        if (asTheyAre > MaxVoiceSamplesLength)
            return voiceTooLarge(whose);
    }
    return Outcome::done();
}

// Writes the 59 samples (parts, in sample order) as a voice at outputPath:
// a voice of nothing but its samples, laid out as VoiceLayout says, the
// header and then the samples back to back. A voice too large for the
// format is refused with `whose` ("The samples in FOLDER") at the head of
// its text.
// A file of the voice's name that is not a voice (someone's notes, say) is
// replaced only with the user's consent; the program's own earlier output,
// a voice, is replaced as it is.
Outcome confirmReplacing(const QString &outputPath, UiServices &ui)
{
    const QFileInfo existing(outputPath);
    if (!existing.exists() && !existing.isSymLink())
        return Outcome::done();
    if (existing.isFile() && !existing.isSymLink()) {
        QuietServices quiet(nullptr, ui.stopToken());
        ChkContainer container;
        ContainerRequest request;
        request.firstRow = [](qint32 count) { return VoiceLayout(count).firstRowNeeded(); };
        if (OpenContainer(outputPath, quiet, container, request).ok() && IsVoice(container))
            return Outcome::done();
    }
    if (ui.askConsent(UiServices::Consent::Overwrite, ReplaceFilesTitle(),
                      ReplaceFilesText({outputPath}, 1))
        != UiServices::Answer::Ok)
        return Outcome::cancelled();
    return Outcome::done();
}

Outcome writeVoice(const QString &outputPath, const std::vector<VoicePart> &parts,
                   const QString &whose, UiServices &ui)
{
    ui.setStatus(QCoreApplication::translate("Voice", "Calculating offsets"));
    const VoiceLayout layout(VoiceSampleCount);
    ModuleTable table(layout.moduleCount());
    qint64 offset = HeaderSize(layout.moduleCount());
    for (int k = 0; k < VoiceSampleCount; ++k) {
        const qint64 length = parts[static_cast<size_t>(k)].sample.length;
        offset += length;
        if (offset > MaxLong)
            return voiceTooLarge(whose);
        ModuleEntry &module = table.row(layout.module(k));
        module.length = static_cast<qint32>(length);
        module.offset = static_cast<qint32>(offset - length);
    }
    const qint64 endRow = qint64{layout.moduleCount()} + 1;
    table.row(endRow).offset = static_cast<qint32>(offset);

    QStringList inputs;
    for (const VoicePart &part : parts) {
        if (!part.voice)
            inputs.append(part.sample.path);
    }
    AtomicOutput output(outputPath);
    Outcome step = OpenOutputOverNoInput(output, inputs);
    if (!step.ok())
        return step;
    QByteArray header;
    WriteLongBE(header, static_cast<quint32>(layout.moduleCount()));
    for (qint64 row = 1; row <= endRow; ++row)
        WriteLongBE(header, static_cast<quint32>(table.row(row).offset));
    output.reportProgress(ui, 0, offset);
    step = output.write(header);
    if (!step.ok())
        return step;

    for (const VoicePart &part : parts) {
        ui.setStatus(QCoreApplication::translate("Voice", "Merging %1").arg(part.sample.label));
        if (part.voice) {
            step = CopyBytes(*part.voice, part.offset, part.sample.length, output.device(), ui);
        } else {
            step = WriteTakenSound(part.sample, output.device(), ui);
        }
        if (!step.ok())
            return step;
    }
    return output.commit();
}

} // namespace

namespace {

// The median loudness of a voice's own samples: the level its replacements
// are set to.
double ownSamplesTargetLufs(ChkContainer &voice)
{
    const VoiceLayout layout(voice.moduleCount);
    return MedianLoudnessOf(VoiceSampleCount, [&](int k) -> std::optional<audio::Loudness> {
        const ModuleEntry &module = voice.table.row(layout.module(k));
        if (!voice.file.seek(module.sourceOffset))
            return std::nullopt;
        return audio::MeasureLoudness(voice.file.read(module.length));
    });
}

} // namespace

Outcome BuildVoice(const QString &folder, UiServices &ui, bool keepLevel, bool replaceConsented)
{
    // A folder that cannot be written gets no voice, whatever its samples:
    // that is said first, and not a sample that is missing (it could not be
    // made there either).
    const QByteArray folderName
        = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (::faccessat(AT_FDCWD, folderName.constData(), W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        if (error == EROFS || error == EACCES || error == EPERM)
            return Outcome::failed(
                CannotWriteMessage(folder + QLatin1String(VoiceFileName),
                                   QString::fromLocal8Bit(std::strerror(error))));
    }

    // One job on the folder at a time: no take is written while its samples
    // are read.
    FolderLock folderLock;
    if (QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).isDir()) {
        if (Outcome locked = folderLock.take(folder); !locked.ok())
            return locked;
    }

    // Presence check: a sample that is absent, or that is no file to take,
    // ends the build. The message says what is wrong with the first, and
    // names every other one too, so that all can be made at once.
    const QStringList folderEntries
        = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::array<QString, VoiceSampleCount> samples;
    QString firstProblem;
    QStringList missing;
    for (int n = 0; n < VoiceSampleCount; ++n) {
        const QString name = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(n)]);
        const FoundSample found = findSample(folder, name, folderEntries);
        if (found.path.isEmpty()) {
            if (firstProblem.isEmpty())
                firstProblem = found.problem;
            missing.append(name);
        }
        samples[static_cast<size_t>(n)] = found.path;
    }
    if (!missing.isEmpty()) {
        if (missing.size() > 1)
            firstProblem
                += QCoreApplication::translate("Voice", "\n%1 of the %2 samples are missing: %3")
                       .arg(missing.size())
                       .arg(VoiceSampleCount)
                       .arg(missing.join(QStringLiteral(", ")));
        return Outcome::refused(QCoreApplication::translate("Voice", "Error"), firstProblem,
                                QCoreApplication::translate("Voice", "\n\nAborting"), false);
    }
    const QString whose = QCoreApplication::translate("Voice", "The samples in %1").arg(folder);
    const Outcome fits = checkSamplesFit(samples, whose);
    if (!fits.ok())
        return fits;
    if (!replaceConsented) {
        const Outcome replacing = confirmReplacing(folder + QLatin1String(VoiceFileName), ui);
        if (!replacing.ok())
            return replacing;
    }

    // Every sample is probed; what is no Ogg Vorbis sound goes in only with
    // the user's consent.
    std::vector<SoundChoice> choices;
    for (int n = 0; n < VoiceSampleCount; ++n)
        choices.push_back({QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(n)]),
                           samples[static_cast<size_t>(n)]});
    IntakeOptions options;
    options.keepLevel = keepLevel;
    options.emptyMeans = emptySampleMeans();
    options.mending = sampleMending();
    const IntakeResult intake = TakeInSounds(choices, audio::NoSizeLimit, QString(), ui, options);
    if (!intake.outcome.ok())
        return intake.outcome;

    std::vector<VoicePart> parts;
    for (const SoundIntake &sample : intake.sounds)
        parts.push_back({sample, nullptr, 0});
    const QString outputPath = folder + QLatin1String(VoiceFileName);
    const Outcome written = writeVoice(outputPath, parts, whose, ui);
    if (!written.ok())
        return written;
    // The result names the voice, to find it by, and its size.
    const QFileInfo voice(outputPath);
    //: %1: how many samples (59); %2: the voice file written; %3: its size, e.g. "1.2 MB"
    return Outcome::done(
        QCoreApplication::translate("Voice", "Done - %1 compiled. Written to %2 (%3).")
            .arg(VoiceSampleCount)
            .arg(QDir::toNativeSeparators(voice.absoluteFilePath()),
                 audio::SizeText(voice.size())));
}

Outcome EditVoice(const VoiceEdit &edit, UiServices &ui)
{
    const QString outputPath = edit.outputPath.isEmpty()
        ? FolderOf(edit.sourcePath) + QLatin1String(VoiceFileName)
        : edit.outputPath;
    ChkContainer source;
    Outcome step = openVoice(edit.sourcePath, source, ui);
    if (!step.ok())
        return step;
    step = CheckNotSource(outputPath, edit.sourcePath);
    if (step.ok())
        step = confirmReplacing(outputPath, ui);
    if (!step.ok())
        return step;

    // The replacements go through the same checks as the samples of a build.
    std::vector<SoundChoice> choices;
    std::vector<int> replaced;
    for (const auto &[index, path] : edit.replacements) {
        choices.push_back(
            {QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(index)]), path});
        replaced.push_back(index);
    }
    IntakeOptions options;
    options.keepLevel = edit.keepLevel;
    options.emptyMeans = emptySampleMeans();
    options.targetLufs = [&] { return ownSamplesTargetLufs(source); };
    const IntakeResult intake
        = TakeInSounds(choices, audio::NoSizeLimit,
                       QCoreApplication::translate("Voice", "Verifying %1"), ui, options);
    if (!intake.outcome.ok())
        return intake.outcome;

    std::vector<VoicePart> parts;
    const VoiceLayout layout(source.moduleCount);
    for (int k = 0; k < VoiceSampleCount; ++k) {
        const ModuleEntry &module = source.table.row(layout.module(k));
        VoicePart part{{}, &source.file, module.sourceOffset};
        part.sample.label = QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(k)]);
        part.sample.length = module.length;
        parts.push_back(part);
    }
    for (size_t r = 0; r < replaced.size(); ++r)
        parts[static_cast<size_t>(replaced[r])] = {intake.sounds[r], nullptr, 0};
    step = writeVoice(
        outputPath, parts,
        QCoreApplication::translate("Voice", "The samples of %1").arg(edit.sourcePath), ui);
    if (!step.ok())
        return step;
    return Outcome::done(
        Counted("Voice", QT_TRANSLATE_N_NOOP("Voice", "Done - %1 compiled, %n replaced."),
                "Done - %1 compiled, %n replaced.", qint64(edit.replacements.size()))
            .arg(VoiceSampleCount));
}

Outcome ExtractVoice(const QString &sourcePath, UiServices &ui, const QString &folder)
{
    if (sourcePath.isEmpty())
        return Outcome::cancelled();
    SampleOutputs outputs;
    Outcome step = writeSamples(sourcePath, folder, ui, outputs);
    if (!step.ok())
        return withWrittenCount(step, 0);
    // One job on the folder at a time.
    FolderLock folderLock;
    if (step = folderLock.take(folder.isEmpty() ? FolderOf(sourcePath) : folder); !step.ok())
        return withWrittenCount(step, 0);
    // All 59 replace their files together (see CommitTogether); waiting for
    // the disk once, for all of them, is also much faster than once per file.
    const CommitResult committed = CommitTogether(outputs);
    if (!committed.outcome.ok())
        return withWrittenCount(committed.outcome, committed.replaced);
    // The samples there now were made from no words this folder keeps.
    if (const Outcome forgotten
        = ForgetTakePhrases(folder.isEmpty() ? FolderOf(sourcePath) : folder);
        !forgotten.ok())
        return forgotten;
    return Outcome::done(
        QCoreApplication::translate("Voice", "Done - %1 files written.").arg(VoiceSampleCount));
}

} // namespace tollmere
