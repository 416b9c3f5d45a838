// Runs the POI sound patcher on a fuzzed data file and fuzzed sounds.
//
// Input: a flags byte, then the data file, then one part per sound slot, from
// slot 0 on (see fuzz_support.h); NotGivenPart, or no part, keeps the device's
// own sound. Flags: bit 0 TomTom Mobile, else TomTom GO;
// bit 1 answers Cancel to the unknown-count question; bit 2 puts an earlier
// output beside the source; bit 3 asks to quit at pass (bits 4-7) + 1 of the
// event loop.
//
// The patched copy must be exactly the copy that the format asks for, and a
// run that does not finish must leave the folder as it was.

#include "fuzz_support.h"

#include "audio.h"
#include "jobs.h"

#include <algorithm>

using namespace tollmere;
using fuzz::Require;

namespace {

constexpr std::uint32_t KnownCounts[] = {102, 120, 123, 136, 140};

// What a run must give for this input: the patched copy, or nothing when the
// job must refuse the input.
struct Expected {
    bool asksQuestion = false;
    bool refused = false; // with an error message
    bool cancelled = false; // the question answered Cancel
    QByteArray output;
};

Expected expectedRun(const fuzz::FuzzInput &input, DeviceType device, UiServices::Answer answer)
{
    Expected expected;
    // The count is asked about as soon as it is known to fit in the file and
    // to leave room for the sound block, before the rest of the header is
    // looked at.
    const QByteArray &file = input.container;
    const std::uint32_t count = file.size() < 4 ? 0 : fuzz::LongAt(file, 0);
    if (file.size() < 4 || count >= 0x80000000u
        || 4 * (std::uint64_t{count} + 2) > static_cast<std::uint64_t>(file.size())) {
        expected.refused = true;
        return expected;
    }
    // A count that leaves no room for the sound block is refused without a
    // question: there is nothing to go on with.
    const std::uint32_t soundBase = count == 102 ? 12 : 30;
    if (count < soundBase + 2) {
        expected.refused = true;
        return expected;
    }
    expected.asksQuestion
        = std::find(std::begin(KnownCounts), std::end(KnownCounts), count) == std::end(KnownCounts);
    if (expected.asksQuestion && answer == UiServices::Answer::Cancel) {
        expected.cancelled = true;
        return expected;
    }
    const std::optional<fuzz::Layout> layout = fuzz::ReadLayout(file);
    if (!layout) {
        expected.refused = true;
        return expected;
    }

    // Modules before the sound block go over as they lie, with any gap behind
    // the header; the sound block is laid out anew behind them.
    const std::uint32_t firstInBlock = count - soundBase; // module number, from 1
    const auto headerSize = static_cast<std::uint32_t>(4 * (count + 2));
    QByteArray data
        = input.container.mid(headerSize, layout->offsets[firstInBlock - 1] - headerSize);
    std::vector<std::uint32_t> offsets(layout->offsets.begin(),
                                       layout->offsets.begin() + firstInBlock - 1);
    for (std::uint32_t j = 0; j <= soundBase; ++j) {
        offsets.push_back(headerSize + static_cast<std::uint32_t>(data.size()));
        int slot = -1;
        if (device == DeviceType::Go && j < 15)
            slot = static_cast<int>(j);
        if (device == DeviceType::Mobile && j >= 15 && j < 30)
            slot = static_cast<int>(j) - 15;
        const bool replaced = j < soundBase && slot >= 0
            && static_cast<size_t>(slot) < input.files.size()
            && input.files[static_cast<size_t>(slot)] != fuzz::NotGivenPart;
        if (!replaced) {
            data += layout->modules[firstInBlock - 1 + j];
            continue;
        }
        const QByteArray &part = input.files[static_cast<size_t>(slot)];
        if (!fuzz::IsFilePart(part) || part.size() > audio::SlotSizeLimit) {
            expected.refused = true;
            return expected;
        }
        data += fuzz::WrappedSound(part);
    }
    offsets.push_back(headerSize + static_cast<std::uint32_t>(data.size()));
    expected.output = fuzz::BigEndian(count);
    for (std::uint32_t offset : offsets)
        expected.output += fuzz::BigEndian(offset);
    expected.output += data;
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fuzz::FuzzInput input = fuzz::SplitInput(data, size);
    const DeviceType device = input.flags & 1 ? DeviceType::Mobile : DeviceType::Go;
    const bool earlierOutput = input.flags & 4;

    const QString folder = fuzz::FreshScratchFolder() + QLatin1Char('/');
    GenerateInputs inputs;
    inputs.sourcePath = folder + QStringLiteral("data.chk");
    inputs.device = device;
    fuzz::WriteBytes(inputs.sourcePath, input.container);
    for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot) {
        inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
        if (slot < input.files.size() && input.files[slot] != fuzz::NotGivenPart) {
            inputs.soundPaths[slot] = folder + QStringLiteral("sound%1.ogg").arg(slot);
            fuzz::PlaceFile(inputs.soundPaths[slot], input.files[slot]);
        }
    }
    const QString outputPath = folder + QStringLiteral("new_data.chk");
    const QByteArray earlier("an earlier patched copy");
    if (earlierOutput)
        fuzz::WriteBytes(outputPath, earlier);
    const std::vector<QString> entriesBefore = fuzz::FolderEntries(folder);

    fuzz::QuietUi ui;
    ui.answer = input.flags & 2 ? UiServices::Answer::Cancel : UiServices::Answer::Ok;
    if (input.flags & 8)
        ui.quitAt = (input.flags >> 4) + 1;
    const tollmere::Outcome outcome = GenerateNewFile(inputs, ui);
    tollmere::ShowOutcome(outcome, ui);
    const bool done = outcome.ok();
    fuzz::Report(done, ui);

    const Expected expected = expectedRun(input, device, ui.answer);
    Require(fuzz::ReadBytes(inputs.sourcePath) == input.container, "the source is never changed");
    for (size_t slot = 0; slot < input.files.size() && slot < SoundSlotNames.size(); ++slot) {
        if (!inputs.soundPaths[slot].isEmpty() && fuzz::IsFilePart(input.files[slot]))
            Require(fuzz::ReadBytes(inputs.soundPaths[slot]) == input.files[slot],
                    "a sound is never changed");
    }
    Require(ui.questions <= 1, "the count is asked about at most once");
    Require((ui.questions == 1) == expected.asksQuestion,
            "an unknown count is asked about, no other");

    if (done) {
        Require(!ui.quitAsked, "a job asked to quit does not go on");
        Require(!expected.refused && !expected.cancelled,
                "a job that should refuse does not finish");
        Require(fuzz::ReadBytes(outputPath) == expected.output,
                "the patched copy holds exactly the right bytes");
        Require(ui.beeps == 1 && ui.errors == 0, "a finished job beeps and shows no error");
        Require(
            ui.lastStatus
                == QStringLiteral("Done - real new file size is %1").arg(expected.output.size()),
            "the real size is shown last");
        std::vector<QString> entriesAfter = entriesBefore;
        if (!earlierOutput) {
            entriesAfter.push_back(QStringLiteral("new_data.chk"));
            std::sort(entriesAfter.begin(), entriesAfter.end());
        }
        Require(fuzz::FolderEntries(folder) == entriesAfter, "nothing but the copy is added");
        return 0;
    }

    Require(ui.beeps == 0, "an unfinished job does not beep");
    Require(fuzz::FolderEntries(folder) == entriesBefore,
            "an unfinished job leaves no file behind");
    if (earlierOutput)
        Require(fuzz::ReadBytes(outputPath) == earlier, "an unfinished job keeps the earlier copy");
    if (ui.errors > 0)
        Require(ui.lastStatus == QLatin1String("Aborted!"), "a failure ends in Aborted!");
    if (!ui.quitAsked && !ui.conversionDeclined) {
        Require(expected.refused || expected.cancelled,
                "a good input is patched unless the user quits");
        Require(ui.errors == (expected.cancelled ? 0 : 1),
                "a refusal shows one error, a cancel none");
    }
    return 0;
}
