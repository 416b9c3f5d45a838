// Runs the voice builder on fuzzed samples.
//
// Input: a flags byte, then the bytes of an earlier "myvoice.chk" (used when
// bit 2 is set), then one part per sample, from "After.ogg" on: its bytes, a
// folder in its place, or nothing (see fuzz_support.h). Flags: bit 0 makes
// every sample without a part an empty file; bit 1 writes the samples' names
// in lower case; bit 3 asks to quit at pass (bits 4-7) + 1 of the event loop.
//
// The built voice must be exactly the container of the 59 samples; a run that
// stops leaves the folder as it was.

#include "fuzz_support.h"

#include "jobs.h"

#include <QFileInfo>

#include <algorithm>

using namespace tollmere;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size);
    const bool fillEmpty = input.flags & 1;
    const bool lowerCase = input.flags & 2;
    const bool earlierVoice = input.flags & 4;

    const QString folder = fuzz::FreshScratchFolder() + QLatin1Char('/');
    std::vector<QByteArray> samples;
    std::vector<QString> samplePaths;
    bool complete = true;
    for (size_t k = 0; k < VoiceSampleCount; ++k) {
        QString name = QString::fromLatin1(VoiceSampleNames[k]);
        if (lowerCase)
            name = name.toLower();
        const QByteArray part = k < input.files.size() ? input.files[k]
            : fillEmpty                                ? QByteArray()
                                                       : QByteArray(fuzz::MissingPart);
        samplePaths.push_back(folder + name);
        fuzz::PlaceFile(samplePaths.back(), part);
        samples.push_back(part);
        complete = complete && fuzz::IsFilePart(part);
    }
    const QString voicePath = folder + QStringLiteral("myvoice.chk");
    if (earlierVoice)
        fuzz::WriteBytes(voicePath, input.container);
    const std::vector<QString> entriesBefore = fuzz::FolderEntries(folder);

    fuzz::QuietUi ui;
    if (input.flags & 8)
        ui.quitAt = (input.flags >> 4) + 1;
    const tollmere::Outcome outcome = BuildVoice(folder, ui);
    tollmere::ShowOutcome(outcome, ui);
    const bool done = outcome.ok();
    fuzz::Report(done, ui);

    for (size_t k = 0; k < VoiceSampleCount; ++k) {
        if (fuzz::IsFilePart(samples[k]))
            Require(fuzz::ReadBytes(samplePaths[k]) == samples[k], "a sample is never changed");
    }
    Require(ui.questions == 0, "the build asks nothing");

    if (done) {
        Require(complete && !ui.quitAsked, "a voice is built only from 59 samples");
        Require(fuzz::ReadBytes(voicePath) == fuzz::Container(samples),
                "the voice holds exactly the samples");
        Require(ui.beeps == 1 && ui.errors == 0, "a finished job beeps and shows no error");
        Require(ui.lastStatus.startsWith(QStringLiteral("Done - 59 compiled. Written to ")
                                         + QFileInfo(voicePath).absoluteFilePath() + QStringLiteral(" (")),
                "the count of samples is shown last, and where the voice went");
        std::vector<QString> entriesAfter = entriesBefore;
        if (!earlierVoice) {
            entriesAfter.push_back(QStringLiteral("myvoice.chk"));
            std::sort(entriesAfter.begin(), entriesAfter.end());
        }
        Require(fuzz::FolderEntries(folder) == entriesAfter, "nothing but the voice is added");
        return 0;
    }

    Require(ui.beeps == 0, "an unfinished job does not beep");
    Require(fuzz::FolderEntries(folder) == entriesBefore,
            "an unfinished job leaves no file behind");
    if (earlierVoice)
        Require(fuzz::ReadBytes(voicePath) == input.container,
                "an unfinished job keeps the earlier voice");
    if (!ui.quitAsked && !ui.conversionDeclined) {
        Require(!complete, "a voice is built from 59 samples unless the user quits");
        Require(ui.errors == 1, "a missing sample is named");
    } else {
        Require(ui.errors == 0, "quitting shows no error");
    }
    return 0;
}
