// Runs the voice extractor on a fuzzed container.
//
// Input: a flags byte, then the container, then one part per sample name,
// from "After.ogg" on, that stands in the folder before the run: an earlier
// file of that name, a folder of that name, or nothing (see fuzz_support.h).
// Flags: bit 3 asks to quit at pass (bits 4-7) + 1 of the event loop.
//
// Each sample file written must hold exactly its module; a run that stops
// leaves every other name as it was and no temporary file.

#include "fuzz_support.h"

#include "jobs.h"

#include <QRegularExpression>

#include <algorithm>

using namespace tollmere;
using fuzz::Require;

namespace {

QString sampleName(size_t k)
{
    return QString::fromLatin1(VoiceSampleNames[k]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size);
    const QString folder = fuzz::FreshScratchFolder() + QLatin1Char('/');
    const QString sourcePath = folder + QStringLiteral("voice.chk");
    fuzz::WriteBytes(sourcePath, input.container);
    const size_t placed = std::min<size_t>(input.files.size(), VoiceSampleCount);
    bool folderInTheWay = false;
    for (size_t k = 0; k < placed; ++k) {
        fuzz::PlaceFile(folder + sampleName(k), input.files[k]);
        folderInTheWay = folderInTheWay || input.files[k] == fuzz::FolderPart;
    }
    const std::vector<QString> entriesBefore = fuzz::FolderEntries(folder);

    fuzz::QuietUi ui;
    if (input.flags & 8)
        ui.quitAt = (input.flags >> 4) + 1;
    const tollmere::Outcome outcome = ExtractVoice(sourcePath, ui);
    tollmere::ShowOutcome(outcome, ui);
    const bool done = outcome.ok();
    fuzz::Report(done, ui);

    const std::optional<fuzz::Layout> layout = fuzz::ReadLayout(input.container);
    const bool extractable = layout && layout->count >= VoiceSampleCount;
    Require(fuzz::ReadBytes(sourcePath) == input.container, "the source is never changed");
    Require(ui.questions == 0, "the extraction asks nothing");

    // Every sample name holds its module, or what stood there before.
    for (size_t k = 0; k < VoiceSampleCount; ++k) {
        const std::optional<QByteArray> now = fuzz::ReadBytes(folder + sampleName(k));
        const bool wasThere = k < placed && input.files[k] != fuzz::MissingPart;
        const bool unchanged = wasThere
            ? (input.files[k] == fuzz::FolderPart ? !now : now == input.files[k])
            : !now.has_value();
        const bool module
            = extractable && now == layout->modules[layout->count - VoiceSampleCount + k];
        Require(unchanged || module, "a sample file holds its module or what it held before");
    }
    std::vector<QString> entriesAfter = fuzz::FolderEntries(folder);
    for (size_t k = 0; k < VoiceSampleCount; ++k) {
        const auto at = std::find(entriesAfter.begin(), entriesAfter.end(), sampleName(k));
        if (at != entriesAfter.end())
            entriesAfter.erase(at);
    }
    Require(entriesAfter == std::vector<QString>{QStringLiteral("voice.chk")},
            "no temporary file is left");

    if (done) {
        Require(extractable && !folderInTheWay && !ui.quitAsked,
                "only a voice container is taken apart");
        for (size_t k = 0; k < VoiceSampleCount; ++k)
            Require(fuzz::ReadBytes(folder + sampleName(k))
                        == layout->modules[layout->count - VoiceSampleCount + k],
                    "every sample is written");
        Require(ui.beeps == 1 && ui.errors == 0, "a finished job beeps and shows no error");
        Require(ui.lastStatus == QLatin1String("Done - 59 files written."),
                "the count of files is shown last");
        return 0;
    }

    Require(ui.beeps == 0, "an unfinished job does not beep");
    if (!ui.quitAsked) {
        Require(!extractable || folderInTheWay,
                "a voice container is taken apart unless the user quits");
        Require(ui.errors == 1 && ui.lastStatus == QLatin1String("Aborted!"),
                "a refusal shows one error");
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("\n(\\d+) of the 59 files were written\\.\n"))
                  .match(ui.lastErrorText);
        Require(match.hasMatch(), "the refusal says how many files were written");
        const int written = match.captured(1).toInt();
        for (size_t k = 0; k < static_cast<size_t>(written); ++k)
            Require(extractable
                        && fuzz::ReadBytes(folder + sampleName(k))
                            == layout->modules[layout->count - VoiceSampleCount + k],
                    "the files said to be written hold their modules");
    } else {
        Require(ui.errors == 0, "quitting shows no error");
    }
    return 0;
}
