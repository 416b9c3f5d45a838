#include "sound_intake.h"

#include "job_io.h"
#include "numbers.h"
#include "ogg_check.h"
#include "regular_file.h"
#include "ui_services.h"
#include "work_pool.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <stop_token>

namespace tollmere {

namespace {

QString listLine(const SoundChoice &choice, const QString &reason)
{
    return QStringLiteral("%1: %2\n    %3").arg(choice.label, choice.path, reason);
}

} // namespace

Outcome SoundTooLarge(const QString &path)
{
    return Outcome::refused(
        QCoreApplication::translate("SoundIntake", "File to large"),
        QCoreApplication::translate("SoundIntake", "The file %1\nis too big to be included.")
            .arg(path),
        Outcome::abortEnding(), true);
}

QString DescribeProbe(const audio::SoundProbe &probe)
{
    QString text;
    if (!probe.format.isEmpty()) {
        text
            = QCoreApplication::translate("SoundIntake", "%1, %2, %3 %4, %5 Hz, %6 s, ")
                  .arg(probe.format, probe.codec)
                  .arg(probe.channels)
                  .arg(probe.channels == 1 ? QCoreApplication::translate("SoundIntake", "channel")
                                           : QCoreApplication::translate("SoundIntake", "channels"))
                  .arg(probe.sampleRate)
                  .arg(audio::DecimalText(probe.seconds(), 1));
        // The stream's own length is said; a header that says otherwise, too.
        if (probe.headerFrames >= 0 && probe.sampleRate > 0)
            text += QCoreApplication::translate("SoundIntake", "its header says %1 s, ")
                        .arg(audio::DecimalText(double(probe.headerFrames) / probe.sampleRate, 1));
    }
    text += QCoreApplication::translate("SoundIntake", "%1 bytes: %2")
                .arg(probe.bytes)
                .arg(audio::VerdictText(probe.verdict));
    if (!probe.reason.isEmpty())
        text += QStringLiteral(" (%1)").arg(probe.reason);
    return text;
}

QString DescribeLoudness(const audio::Loudness &loudness)
{
    if (!loudness.measured() && loudness.truePeakDbtp == -std::numeric_limits<double>::infinity())
        return QCoreApplication::translate("SoundIntake", "no loudness (silence, or no sound)");
    const QString peak = QCoreApplication::translate("SoundIntake", "true peak %1 dBTP")
                             .arg(audio::DecimalText(loudness.truePeakDbtp, 1));
    if (!loudness.measured())
        return QCoreApplication::translate("SoundIntake", "too short to measure its loudness, %1")
            .arg(peak);
    return QCoreApplication::translate("SoundIntake", "%1 LUFS, %2")
        .arg(audio::DecimalText(loudness.integratedLufs, 1))
        .arg(peak);
}

namespace {

// What the probes found: the sounds in the order of the choices, and the
// lines of the questions.
struct Probed {
    std::vector<size_t> converting; // the sounds that need converting
    QStringList reasons; // of each sound converting, why
    QStringList notSounds;
    QStringList empty; // empty files, where they need consent
};

// A voice sample that starts as an Ogg page is probed from its file, never
// read whole: its pages are checked again as it is copied. These probes run
// ahead of the sample being taken, this many at a time (one a core).
constexpr size_t ProbesAhead = 2;
// Any other voice sample up to this size is read whole (one at a time) and
// probed in memory; a larger one is probed from its file and then read to
// its digest.
constexpr qint64 SampleReadWhole = 64 * 1024 * 1024;

// The probe of a file that starts as an Ogg page, through the handle it was
// opened by; nothing for any other file.
std::optional<audio::SoundProbe> probeOggFile(const std::shared_ptr<QFile> &file,
                                              std::stop_token stop)
{
    char magic[4] = {};
    if (!file || !file->seek(0)
        || !audio::BeginsAsOggPage(QByteArrayView(magic, file->read(magic, sizeof magic))))
        return std::nullopt;
    return audio::ProbeSound(file, audio::NoSizeLimit, stop);
}

// A choice as the probes ahead have it: its file opened (or why it cannot
// be), and the probe of a file that starts as an Ogg page.
struct OpenedChoice {
    Outcome opened = Outcome::done();
    std::shared_ptr<QFile> file;
    std::optional<audio::SoundProbe> probe;
};

// The choices opened, each once, and the probes of those that start as Ogg
// pages, running ahead of the choice being taken on the pool through the
// handles they were opened by; they are stopped, and waited for, when it
// goes. A handle is the probe's alone until its result is taken.
class ProbesAheadOf {
public:
    ProbesAheadOf(const std::vector<SoundChoice> &choices, std::stop_token jobStop) :
        m_choices(choices), m_stopWithJob(std::move(jobStop), [this] { m_stop.request_stop(); })
    { }
    ~ProbesAheadOf()
    {
        m_stop.request_stop();
        for (Running &running : m_running)
            running.probe.waitForFinished();
    }
    ProbesAheadOf(const ProbesAheadOf &) = delete;
    ProbesAheadOf &operator=(const ProbesAheadOf &) = delete;

    // The next choice, opened, and its probe when it starts as an Ogg page.
    OpenedChoice next()
    {
        while (m_started < m_choices.size() && m_running.size() < ProbesAhead) {
            const SoundChoice &choice = m_choices[m_started];
            Running &running = m_running.emplace_back();
            if (!choice.bytes) {
                running.file = std::make_shared<QFile>();
                running.opened = OpenInput(*running.file, choice.path);
                if (!running.opened.ok())
                    running.file.reset();
            }
            running.probe
                = QtConcurrent::run(&WorkPool(), probeOggFile, running.file, m_stop.get_token());
            ++m_started;
        }
        Running &front = m_running.front();
        OpenedChoice choice{front.opened, front.file, front.probe.result()};
        m_running.pop_front();
        return choice;
    }

private:
    struct Running {
        Outcome opened = Outcome::done();
        std::shared_ptr<QFile> file;
        QFuture<std::optional<audio::SoundProbe>> probe;
    };
    const std::vector<SoundChoice> &m_choices;
    std::stop_source m_stop;
    std::stop_callback<std::function<void()>> m_stopWithJob;
    std::deque<Running> m_running;
    size_t m_started = 0;
};

// The digest of head followed by the file's bytes from its current position
// to its end.
Outcome digestRest(QFile &file, const QString &path, const QByteArray &head, UiServices &ui,
                   QByteArray &digest)
{
    QCryptographicHash hash(SoundDigestAlgorithm);
    hash.addData(head);
    for (;;) {
        const QByteArray block = file.read(SoundDigestBlock);
        if (block.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return Outcome::failed(CannotReadMessage(path, file.errorString()));
            break;
        }
        hash.addData(block);
        if (!ui.keepLive())
            return Outcome::cancelled();
    }
    digest = hash.result();
    return Outcome::done();
}

// Opens and probes each chosen file. A file that cannot be opened, or one that
// is not a sound and too big for a slot, ends it.
Outcome probeChoices(const std::vector<SoundChoice> &choices, qint64 sizeLimit,
                     const QString &statusPrefix, const IntakeOptions &options, UiServices &ui,
                     IntakeResult &result, Probed &probed)
{
    // A slot's sound is read once and held: what is probed is what goes in.
    // One too big to go in as it is is probed from its file and converted
    // from there. A voice sample is read again as it is copied, and checked
    // again (see WriteTakenSound).
    const bool held = sizeLimit != audio::NoSizeLimit;
    std::optional<ProbesAheadOf> ahead;
    if (!held)
        ahead.emplace(choices, ui.stopToken());
    for (size_t k = 0; k < choices.size(); ++k) {
        const SoundChoice &choice = choices[k];
        if (!statusPrefix.isEmpty())
            ui.setStatus(QString(statusPrefix).arg(choice.path));
        // Opened once, and read through that one handle from the probe to
        // the digest, the conversion and the copy: never again by its name.
        std::shared_ptr<QFile> file;
        Outcome step = Outcome::done();
        std::optional<audio::SoundProbe> probe;
        if (ahead) {
            OpenedChoice opened = ahead->next();
            step = opened.opened;
            file = std::move(opened.file);
            probe = std::move(opened.probe);
        } else if (!choice.bytes) {
            file = std::make_shared<QFile>();
            step = OpenInput(*file, choice.path);
        }
        if (!step.ok()) // a missing file or a pipe says so plainly
            return step;
        if (probe && probe->stopped)
            return Outcome::cancelled();
        const bool ogg = probe.has_value();
        const qint64 readLimit = held ? sizeLimit : SampleReadWhole;
        QByteArray bytes;
        bool whole = false;
        if (choice.bytes) {
            bytes = *choice.bytes;
            whole = true;
            probe = audio::ProbeSound(bytes, sizeLimit);
        } else if (!ogg) {
            if (!file->seek(0))
                return Outcome::failed(CannotReadMessage(choice.path, file->errorString()));
            QString reason;
            if (!audio::ReadUpTo(*file, readLimit, bytes, reason))
                return Outcome::failed(CannotReadMessage(choice.path, reason));
            whole = bytes.size() <= readLimit;
            if (whole) {
                probe = audio::ProbeSound(bytes, sizeLimit);
            } else {
                probe = audio::ProbeSound(file, sizeLimit, ui.stopToken());
                if (probe->stopped)
                    return Outcome::cancelled();
            }
        }
        SoundIntake &sound = result.sounds.emplace_back();
        sound.label = choice.label;
        sound.path = choice.path;
        sound.file = file;
        if (ogg)
            sound.length = probe->bytes;
        else
            sound.length = whole ? bytes.size() : std::max<qint64>(file->size(), bytes.size());
        const bool levelled = k < options.level.size() && options.level[k];
        const bool asItIs = probe->verdict == audio::Verdict::NotASound
            || (probe->verdict == audio::Verdict::Ready && !(levelled && sound.length > 0));
        if (asItIs && !(held && sound.length > sizeLimit)) {
            if (held)
                sound.bytes = bytes;
            else if (ogg && probe->verdict == audio::Verdict::Ready)
                sound.vorbis = CheckedVorbis{probe->channels, probe->sampleRate, probe->frames};
            else if (whole)
                sound.digest = SoundDigest(bytes);
            else if (!file->seek(bytes.size())) // the digest goes on from the bytes read
                return Outcome::failed(CannotReadMessage(choice.path, file->errorString()));
            else if (!(step = digestRest(*file, choice.path, bytes, ui, sound.digest)).ok())
                return step;
        }
        // A sound to convert is converted from what was checked: a slot's
        // bytes, held whole; anything larger through the handle it was read by.
        const auto toConvert = [&](const QString &reason) {
            sound.converted = true;
            sound.source = whole && (held || choice.bytes) ? audio::SoundSource::held(bytes)
                                                           : audio::SoundSource::opened(file);
            probed.converting.push_back(result.sounds.size() - 1);
            probed.reasons.append(reason);
        };
        switch (probe->verdict) {
        case audio::Verdict::Ready:
            // Converted only when asked to level it, and never when empty.
            if (levelled && sound.length > 0) {
                toConvert(
                    QCoreApplication::translate("SoundIntake", "levelled like the other sounds"));
            } else if (sound.length == 0 && !options.emptyMeans.isEmpty()) {
                probed.empty.append(listLine(choice,
                                             QCoreApplication::translate("SoundIntake", "empty: %1")
                                                 .arg(options.emptyMeans)));
            }
            break;
        case audio::Verdict::NeedsConversion:
            toConvert(probe->reason);
            break;
        case audio::Verdict::NotASound:
            // Such a file can go in only as it is: one too big for a slot is
            // refused before anyone is asked.
            if (sizeLimit != audio::NoSizeLimit && sound.length > sizeLimit)
                return SoundTooLarge(choice.path);
            probed.notSounds.append(listLine(choice, probe->reason));
            break;
        }
        if (!ui.keepLive())
            return Outcome::cancelled();
    }
    return Outcome::done();
}

// One question for the list; Cancel writes nothing.
bool refusedBy(const QStringList &list, UiServices::Consent consent, const QString &title,
               const QString &text, UiServices &ui)
{
    return !list.isEmpty()
        && ui.askConsent(consent, title, text.arg(list.join(QLatin1Char('\n'))))
        != UiServices::Answer::Ok;
}

using PreparedPiece = PreparedWork<audio::Conversion>::PiecePointer;

// Converts the sounds on all cores, or takes those converted ahead.
std::vector<audio::Conversion> convertOrTake(const std::vector<audio::SoundSource> &sounds,
                                             const std::vector<PreparedPiece> &prepared,
                                             qint64 sizeLimit, const audio::ConvertOptions &options,
                                             const std::function<void(int finished)> &progress)
{
    std::vector<audio::ConversionAhead> ahead(prepared.size());
    for (size_t k = 0; k < prepared.size(); ++k) {
        if (const PreparedPiece piece = prepared[k])
            ahead[k] = {[piece] { return piece->done(); },
                        [piece](std::stop_token stop) { return piece->value(stop); }};
    }
    return audio::ConvertAll(sounds, sizeLimit, options, progress, ahead);
}

// Converts the sounds (or takes those converted ahead), on all cores, into
// memory, with their progress on the status line while any is still being
// made; nothing when stopped.
std::optional<std::vector<audio::Conversion>>
convertAll(const std::vector<audio::SoundSource> &sounds,
           const std::vector<PreparedPiece> &prepared, qint64 sizeLimit,
           const audio::ConvertOptions &options, UiServices &ui)
{
    const auto total = int(sounds.size());
    const bool ready
        = std::all_of(prepared.begin(), prepared.end(),
                      [](const PreparedPiece &piece) { return piece && piece->done(); })
        && prepared.size() == sounds.size();
    if (!ready)
        ui.setStatus(Counted("SoundIntake",
                             QT_TRANSLATE_N_NOOP("SoundIntake", "Converting %n sounds"),
                             "Converting %n sound", total));
    audio::ConvertOptions stoppable = options;
    stoppable.stop = ui.stopToken();
    std::vector<audio::Conversion> conversions
        = convertOrTake(sounds, prepared, sizeLimit, stoppable, [&](int finished) {
              if (ready || stoppable.stop.stop_requested())
                  return; // they end without being done
              ui.setStatus(QCoreApplication::translate("SoundIntake", "Converting %1 of %2 - %3%")
                               .arg(finished)
                               .arg(total)
                               .arg(100 * finished / total));
          });
    const bool stopped = !ui.keepLive()
        || std::any_of(conversions.begin(), conversions.end(),
                       [](const audio::Conversion &conversion) { return conversion.stopped; });
    if (stopped)
        return std::nullopt;
    return conversions;
}

// The conversions begun ahead of the job on the same terms, of the same bytes
// as each of the sounds: a piece for each sound, or nothing.
std::vector<PreparedPiece> findPrepared(const Probed &probed,
                                        const std::vector<audio::SoundSource> &sources,
                                        qint64 sizeLimit, const audio::ConvertOptions &convert,
                                        const IntakeOptions &options, UiServices &ui)
{
    std::vector<PreparedPiece> pieces(sources.size());
    if (!options.prepared)
        return pieces;
    const QByteArray terms = ConversionTerms(sizeLimit, convert);
    for (size_t k = 0; k < sources.size(); ++k) {
        const size_t index = probed.converting[k];
        if (index >= options.preparedNames.size() || options.preparedNames[index].isEmpty())
            continue;
        // The bytes this job has checked, as it would convert them.
        const audio::SoundSource &source = sources[k];
        std::optional<QByteArray> digest;
        if (source.file)
            digest = SoundDigest(*source.file, ui.stopToken());
        else if (source.path.isEmpty())
            digest = SoundDigest(source.bytes);
        if (digest)
            pieces[k] = options.prepared->find(options.preparedNames[index], terms, *digest,
                                               ui.stopToken());
    }
    return pieces;
}

// The refusal of a sound that cannot be converted.
Outcome notConverted(const SoundIntake &sound, const audio::Conversion &conversion)
{
    return Outcome::refused(
        QCoreApplication::translate("SoundIntake", "The sound %1\nfor %2 cannot be converted: %3")
            .arg(sound.path, sound.label, conversion.error));
}

// Converts the sounds that need it; those that fit at no setting are cut to
// the part that fits only when the user says so. Then the user is told what
// each sound becomes, and asked.
Outcome convertSounds(const Probed &probed, qint64 sizeLimit, const IntakeOptions &options,
                      UiServices &ui, std::vector<SoundIntake> &sounds)
{
    audio::ConvertOptions convert;
    if (options.keepLevel)
        convert.targetLufs = std::nullopt;
    else
        convert.targetLufs = options.targetLufs ? options.targetLufs() : audio::DefaultTargetLufs;
    std::vector<audio::SoundSource> sources;
    for (size_t index : probed.converting) {
        SoundIntake &sound = sounds[index];
        sources.push_back(sound.source);
        // What is converted, and asked about: the bytes held, or what the
        // file holds now.
        if (sound.file && sound.source.file) {
            const std::optional<QByteArray> digest = SoundDigest(*sound.file, ui.stopToken());
            if (!digest)
                return ui.stopToken().stop_requested()
                    ? Outcome::cancelled()
                    : Outcome::failed(CannotReadMessage(sound.path, sound.file->errorString()));
            sound.convertedFrom = *digest;
        } else if (sound.file) {
            sound.convertedFrom = SoundDigest(sound.source.bytes);
        }
    }
    std::optional<std::vector<audio::Conversion>> conversions
        = convertAll(sources, findPrepared(probed, sources, sizeLimit, convert, options, ui),
                     sizeLimit, convert, ui);
    if (!conversions)
        return Outcome::cancelled();

    // Any other failure ends it; the sounds too long for any setting are
    // offered a cut.
    std::vector<size_t> tooLong;
    QStringList cutLines;
    for (size_t k = 0; k < probed.converting.size(); ++k) {
        const audio::Conversion &conversion = (*conversions)[k];
        const SoundIntake &sound = sounds[probed.converting[k]];
        if (conversion.ok())
            continue;
        if (!conversion.tooLong)
            return notConverted(sound, conversion);
        tooLong.push_back(k);
        cutLines.append(
            QStringLiteral("%1: %2\n    %3").arg(sound.label, sound.path, conversion.error));
    }
    if (!tooLong.empty()) {
        if (refusedBy(
                cutLines, UiServices::Consent::CutToFit,
                QCoreApplication::translate("SoundIntake", "Cut sounds"),
                QCoreApplication::translate("SoundIntake",
                                            "These sounds fit at no setting:\n\n%1\n\n"
                                            "OK keeps the part of each that fits, with a short "
                                            "fade-out; Cancel writes nothing."),
                ui)) {
            const size_t k = tooLong.front();
            return notConverted(sounds[probed.converting[k]], (*conversions)[k]);
        }
        std::vector<audio::SoundSource> cutSources;
        Probed cutProbed;
        for (size_t k : tooLong) {
            cutSources.push_back(sources[k]);
            cutProbed.converting.push_back(probed.converting[k]);
        }
        convert.cutToFit = true;
        std::optional<std::vector<audio::Conversion>> cut = convertAll(
            cutSources, findPrepared(cutProbed, cutSources, sizeLimit, convert, options, ui),
            sizeLimit, convert, ui);
        if (!cut)
            return Outcome::cancelled();
        for (size_t c = 0; c < tooLong.size(); ++c) {
            if (!(*cut)[c].ok())
                return notConverted(sounds[probed.converting[tooLong[c]]], (*cut)[c]);
            (*conversions)[tooLong[c]] = std::move((*cut)[c]);
        }
    }

    QStringList lines;
    for (size_t k = 0; k < probed.converting.size(); ++k) {
        const SoundIntake &sound = sounds[probed.converting[k]];
        lines.append(QCoreApplication::translate("SoundIntake", "%1: %2\n    %3\n    becomes %4")
                         .arg(sound.label, sound.path, probed.reasons[qsizetype(k)],
                              audio::DescribeConversion((*conversions)[k])));
    }
    if (refusedBy(lines, UiServices::Consent::Convert,
                  QCoreApplication::translate("SoundIntake", "Convert sounds"),
                  QCoreApplication::translate(
                      "SoundIntake",
                      "These sounds must be converted to Ogg Vorbis for the device:\n\n"
                      "%1\n\nOK converts them; Cancel writes nothing."),
                  ui))
        return Outcome::cancelled();
    for (size_t k = 0; k < probed.converting.size(); ++k) {
        SoundIntake &sound = sounds[probed.converting[k]];
        sound.bytes = std::move((*conversions)[k].ogg);
        sound.length = sound.bytes.size();
        sound.source = {};
    }
    return Outcome::done();
}

// The paragraph that says how to mend the files asked about, when there is one.
QString mending(const IntakeOptions &options)
{
    return options.mending.isEmpty() ? QString() : options.mending + QStringLiteral("\n\n");
}

} // namespace

IntakeResult TakeInSounds(const std::vector<SoundChoice> &choices, qint64 sizeLimit,
                          const QString &statusPrefix, UiServices &ui, const IntakeOptions &options)
{
    IntakeResult result;
    Probed probed;
    result.outcome = probeChoices(choices, sizeLimit, statusPrefix, options, ui, result, probed);
    if (result.outcome.ok()
        && refusedBy(
            probed.notSounds, UiServices::Consent::IncludeAsIs,
            QCoreApplication::translate("SoundIntake", "Not a sound"),
            QCoreApplication::translate(
                "SoundIntake", "These files are not sounds that the device can play:\n\n%1\n\n")
                + mending(options)
                + QCoreApplication::translate(
                    "SoundIntake", "Include them as they are? The device may not play them."),
            ui))
        result.outcome = Outcome::cancelled();
    if (result.outcome.ok() && !probed.converting.empty())
        result.outcome = convertSounds(probed, sizeLimit, options, ui, result.sounds);
    if (result.outcome.ok()
        && refusedBy(probed.empty, UiServices::Consent::Empty,
                     QCoreApplication::translate("SoundIntake", "Empty sounds"),
                     QCoreApplication::translate("SoundIntake", "These files are empty:\n\n%1\n\n")
                         + mending(options)
                         + QCoreApplication::translate(
                             "SoundIntake", "OK puts them in as they are; Cancel writes nothing."),
                     ui))
        result.outcome = Outcome::cancelled();
    return result;
}

namespace {

Outcome changedAfterCheck(const SoundIntake &sound)
{
    return Outcome::refused(
        QCoreApplication::translate("SoundIntake",
                                    "The file %1\nfor %2 was changed after it was checked.")
            .arg(sound.path, sound.label));
}

// Copies a ready Ogg Vorbis file block by block while its pages are checked
// again, so that exactly the bytes written are checked: the output is not
// committed unless they make the stream that was found before.
Outcome copyCheckedVorbis(const SoundIntake &sound, QFile &file, QIODevice &output, UiServices &ui)
{
    // Once the walk has its answer (a damaged page, or the end of the stream
    // and something appended), it looks at nothing more.
    audio::OggVorbisWalk walk;
    const Outcome copied
        = CopyBytes(file, std::nullopt, sound.length, output, ui,
                    [&walk](const char *data, qint64 size) { walk.take(data, size); });
    if (!copied.ok())
        return copied;
    const audio::OggVorbisCheck check = walk.finish();
    const CheckedVorbis &checked = *sound.vorbis;
    if (!file.atEnd() || check.result != audio::OggVorbisCheck::Result::Whole || check.streams != 1
        || check.channels != checked.channels || check.sampleRate != checked.sampleRate
        || check.frames != checked.frames)
        return changedAfterCheck(sound);
    return Outcome::done();
}

} // namespace

Outcome CheckConvertedUnchanged(const SoundIntake &sound, UiServices &ui)
{
    if (!sound.converted || !sound.file || sound.convertedFrom.isEmpty())
        return Outcome::done();
    const std::optional<QByteArray> digest = SoundDigest(*sound.file, ui.stopToken());
    if (!digest && ui.stopToken().stop_requested())
        return Outcome::cancelled();
    if (!digest || *digest != sound.convertedFrom)
        return changedAfterCheck(sound);
    return Outcome::done();
}

Outcome WriteTakenSound(const SoundIntake &sound, QIODevice &output, UiServices &ui)
{
    if (sound.digest.isEmpty() && !sound.vorbis) {
        const Outcome unchanged = CheckConvertedUnchanged(sound, ui);
        if (!unchanged.ok())
            return unchanged;
        return WriteBytes(output, sound.bytes);
    }
    // The handle it was checked through; its name may name another file by now.
    if (!sound.file || !sound.file->seek(0))
        return changedAfterCheck(sound);
    QFile &file = *sound.file;
    Outcome step = Outcome::done();
    if (sound.vorbis)
        return copyCheckedVorbis(sound, file, output, ui);
    // Copied block by block while its digest is taken again; the output is
    // not committed unless the digest is the one checked.
    QCryptographicHash hash(SoundDigestAlgorithm);
    step = CopyBytes(
        file, std::nullopt, sound.length, output, ui,
        [&hash](const char *data, qint64 size) { hash.addData(QByteArrayView(data, size)); });
    if (!step.ok())
        return step;
    if (hash.result() != sound.digest || !file.atEnd())
        return changedAfterCheck(sound);
    return Outcome::done();
}

} // namespace tollmere
