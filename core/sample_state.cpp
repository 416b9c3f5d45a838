/*
 * Classifies each of the folder's VoiceSampleCount sample files from its file information alone.
 * It can then compare the words each take was made from with the current phrases, and probe the
 * files' contents. ReadSampleConditions does this in one pass, and SamplesPresent calls it with no
 * phrases and no probing.
 */
#include "sample_state.h"

#include "take_phrases.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tollmere {

QString SamplePath(const QString &folder, int sample)
{
    // The number is cast to an index into VoiceSampleNames, so it must lie within 0 to
    // VoiceSampleCount − 1.
    return QDir(folder).filePath(
        QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]));
}

SampleFile SampleFileAt(const QString &path)
{
    // Looked at without opening it: a fifo is never opened here.
    const QFileInfo info(path);
    // QFileInfo follows links, so a link to a regular file counts as that file.
    if (!info.exists())
        return SampleFile::Missing; // nothing there, or a link to nothing
    // isFile is false for folders, fifos, sockets and devices.
    if (!info.isFile())
        return SampleFile::NotOrdinary;
    return info.size() == 0 ? SampleFile::Empty : SampleFile::Present;
}

QString NotASoundText(const QString &reason)
{
    //: A voice sample's state; %1 says why
    return QCoreApplication::translate("SampleState", "not a sound: %1").arg(reason);
}

QString NotOrdinaryText()
{
    return NotASoundText(QCoreApplication::translate("SampleState", "not an ordinary file"));
}

bool HasSampleFile(SampleCondition state)
{
    return state == SampleCondition::NotASound || state == SampleCondition::PhraseChanged
        || state == SampleCondition::Present;
}

SampleConditions ReadSampleConditions(const QString &folder, const VoicePhrases *phrases,
                                      bool probe, std::stop_token stop)
{
    SampleConditions read;
    TakePhrases takenFrom;
    // A takes.tsv that cannot be read marks nothing (the jobs refuse it).
    const bool wordsKnown = phrases && ReadTakePhrases(folder, takenFrom).ok();
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const auto k = static_cast<size_t>(sample);
        const QString path = SamplePath(folder, sample);
        SampleCondition &state = read.conditions[k];
        switch (SampleFileAt(path)) {
        case SampleFile::Missing:
            state = SampleCondition::Missing;
            // Missing and empty samples skip probing, so their probes stay default.
            continue;
        case SampleFile::Empty:
            state = SampleCondition::Empty;
            continue;
        case SampleFile::NotOrdinary:
            state = SampleCondition::NotOrdinary;
            // Not-ordinary entries are still probed, but they keep this state.
            break;
        case SampleFile::Present:
            state = wordsKnown && PhraseChanged(takenFrom[k], (*phrases)[k])
                ? SampleCondition::PhraseChanged
                : SampleCondition::Present;
            break;
        }
        // Once a stop has come, the remaining samples get only their file states.
        if (!probe || read.stopped)
            continue;
        read.probes[k] = audio::ProbeSound(path, audio::NoSizeLimit, stop);
        read.stopped = read.probes[k].stopped;
        // A probe that was stopped leaves the state as the file type set it.
        if (!read.stopped && state != SampleCondition::NotOrdinary
            && read.probes[k].verdict == audio::Verdict::NotASound)
            state = SampleCondition::NotASound;
    }
    return read;
}

std::array<bool, VoiceSampleCount> SamplesPresent(const QString &folder)
{
    // Without phrases or probing, only the file types count, so NotASound never arises here.
    const SampleConditions read = ReadSampleConditions(folder, nullptr, false);
    std::array<bool, VoiceSampleCount> present{};
    for (size_t k = 0; k < present.size(); ++k)
        present[k] = HasSampleFile(read.conditions[k]);
    return present;
}

} // namespace tollmere
