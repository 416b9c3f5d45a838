#include "sound_intake.h"

#include "job_io.h"
#include "ui_services.h"

#include <QFile>

namespace tollmere {

namespace {

QString listLine(const SoundChoice &choice, const QString &reason)
{
    return QStringLiteral("%1: %2\n    %3").arg(choice.label, choice.path, reason);
}

} // namespace

Outcome SoundTooLarge(const QString &path)
{
    return Outcome::refused(QStringLiteral("File to large"),
                            QStringLiteral("The file %1\nis too big to be included.").arg(path),
                            Outcome::AbortEnding, true);
}

QString DescribeProbe(const audio::SoundProbe &probe)
{
    QString text;
    if (!probe.format.isEmpty()) {
        text
            = QStringLiteral("%1, %2, %3 %4, %5 Hz, %6 s, ")
                  .arg(probe.format, probe.codec)
                  .arg(probe.channels)
                  .arg(probe.channels == 1 ? QStringLiteral("channel") : QStringLiteral("channels"))
                  .arg(probe.sampleRate)
                  .arg(probe.seconds(), 0, 'f', 1);
    }
    text += QStringLiteral("%1 bytes: %2").arg(probe.bytes).arg(audio::VerdictText(probe.verdict));
    if (!probe.reason.isEmpty())
        text += QStringLiteral(" (%1)").arg(probe.reason);
    return text;
}

namespace {

// What the probes found: the sounds in the order of the choices, and the
// lines of the two questions.
struct Probed {
    std::vector<size_t> converting; // the sounds that need converting
    QStringList toConvert;
    QStringList notSounds;
};

// Opens and probes each chosen file. A file that cannot be opened, or one that
// is not a sound and too big for a slot, ends it.
Outcome probeChoices(const std::vector<SoundChoice> &choices, qint64 sizeLimit,
                     const QString &statusPrefix, UiServices &ui, IntakeResult &result,
                     Probed &probed)
{
    for (const SoundChoice &choice : choices) {
        if (!statusPrefix.isEmpty())
            ui.setStatus(statusPrefix + choice.path);
        QFile file;
        const Outcome opened
            = OpenInput(file, choice.path); // a missing file or a pipe says so plainly
        if (!opened.ok())
            return opened;
        const audio::SoundProbe probe = audio::ProbeSound(choice.path, sizeLimit);
        SoundIntake &sound = result.sounds.emplace_back();
        sound.label = choice.label;
        sound.path = choice.path;
        sound.length = file.size();
        switch (probe.verdict) {
        case audio::Verdict::Ready:
            break;
        case audio::Verdict::NeedsConversion:
            sound.converted = true;
            probed.converting.push_back(result.sounds.size() - 1);
            probed.toConvert.append(listLine(choice, probe.reason));
            break;
        case audio::Verdict::NotASound:
            // Such a file can go in only as it is: one too big for a slot is
            // refused before anyone is asked.
            if (sizeLimit != audio::NoSizeLimit && sound.length > sizeLimit)
                return SoundTooLarge(choice.path);
            probed.notSounds.append(listLine(choice, probe.reason));
            break;
        }
        if (!ui.keepLive())
            return Outcome::cancelled();
    }
    return Outcome::done();
}

// Each list, when there is one, in one question; any Cancel writes nothing.
Outcome askConsents(const Probed &probed, UiServices &ui)
{
    const auto refusedBy = [&ui](const QStringList &list, UiServices::Consent consent,
                                 const QString &title, const QString &text) {
        return !list.isEmpty()
            && ui.askConsent(consent, title, text.arg(list.join(QLatin1Char('\n'))))
            != UiServices::Answer::Ok;
    };
    if (refusedBy(probed.notSounds, UiServices::Consent::IncludeAsIs, QStringLiteral("Not a sound"),
                  QStringLiteral("These files are not sounds that the device can play:\n\n%1\n\n"
                                 "Include them as they are? The device may not play them."))
        || refusedBy(
            probed.toConvert, UiServices::Consent::Convert, QStringLiteral("Convert sounds"),
            QStringLiteral("These sounds must be converted to Ogg Vorbis for the device:\n\n%1\n\n"
                           "OK converts them; Cancel writes nothing.")))
        return Outcome::cancelled();
    return Outcome::done();
}

// Converts the sounds that need it, on all cores, into memory.
Outcome convertSounds(const std::vector<size_t> &converting, qint64 sizeLimit, UiServices &ui,
                      std::vector<SoundIntake> &sounds)
{
    ui.setStatus(
        QStringLiteral("Converting %1 %2")
            .arg(converting.size())
            .arg(converting.size() == 1 ? QStringLiteral("sound") : QStringLiteral("sounds")));
    QStringList paths;
    for (size_t index : converting)
        paths.append(sounds[index].path);
    const std::vector<audio::Conversion> conversions = audio::ConvertAll(paths, sizeLimit);
    for (size_t k = 0; k < converting.size(); ++k) {
        SoundIntake &sound = sounds[converting[k]];
        const audio::Conversion &conversion = conversions[k];
        if (!conversion.ok())
            return Outcome::refused(QStringLiteral("The sound %1\nfor %2 cannot be converted: %3")
                                        .arg(sound.path, sound.label, conversion.error));
        sound.bytes = conversion.ogg;
        sound.length = conversion.ogg.size();
    }
    return Outcome::done();
}

} // namespace

IntakeResult TakeInSounds(const std::vector<SoundChoice> &choices, qint64 sizeLimit,
                          const QString &statusPrefix, UiServices &ui)
{
    IntakeResult result;
    Probed probed;
    result.outcome = probeChoices(choices, sizeLimit, statusPrefix, ui, result, probed);
    if (result.outcome.ok())
        result.outcome = askConsents(probed, ui);
    if (result.outcome.ok() && !probed.converting.empty())
        result.outcome = convertSounds(probed.converting, sizeLimit, ui, result.sounds);
    return result;
}

} // namespace tollmere
