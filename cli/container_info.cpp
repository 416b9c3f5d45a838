/*
 * Lists a container's modules for info. ForEachModule reads the offset table through a second
 * handle on the same file and turns each pair of neighbouring offsets into a module's start and
 * length. It reads that module's first bytes to say what it holds and, in a voice, which sample it
 * is, then passes the row to a callback. PrintModuleTable drives it to write aligned columns under
 * a title line, and info --json calls it directly. The container must already be open, and its
 * moduleCount sets how far the scan goes.
 */
#include "container_info.h"

#include "module_contents.h"
#include "regular_file.h"
#include "voice_layout.h"

#include <QCoreApplication>

namespace tollmere::cli {

namespace {

// The largest 31-bit value, 2147483647, has ten digits, so numbers up to it line up right-aligned
// under their titles.
constexpr int NumberWidth = 10; // the widest 31-bit number

} // namespace

Outcome ForEachModule(ChkContainer &container, const std::function<void(const ModuleRow &)> &row,
                      qint64 *endOffset)
{
    QFile &file = container.file;
    // A voice's samples are named.
    const bool voice = IsVoice(container);
    const VoiceLayout layout(container.moduleCount);

    // The header is read again in blocks, as the module table of a large file
    // is not kept in memory; each module's first bytes are read on the way.
    QFile offsets;
    // A second handle on the same input, so that reading the table in blocks and reading module
    // contents through container.file do not share one file position; the table is read from byte
    // 4 on.
    if (const Outcome opened = OpenInput(offsets, audio::InputName(file)); !opened.ok())
        return opened;
    if (!offsets.seek(4))
        return Outcome::failed(CannotReadMessage(audio::InputName(file), offsets.errorString()));
    quint32 previous = 0;
    Outcome outcome = Outcome::done();
    const ScanEnd end = ScanOffsets(offsets, container.moduleCount, [&](qint64 k, quint32 offset) {
        // Each offset closes the module the previous one opened, so rows start at the second
        // offset: offsets 100 then 250 give module 1 at 100, 150 bytes long. After a failed read
        // no further rows are made, though the scan still runs to its end.
        if (k > 1 && outcome.ok()) {
            ModuleRow module;
            module.module = k - 1;
            module.offset = previous;
            module.length = qint64{offset} - previous;
            const ModuleReading reading = ReadModuleContents(file, module.offset, module.length);
            if (!reading.outcome.ok()) {
                outcome = reading.outcome;
                return;
            }
            module.contents = reading.contents;
            if (voice)
                module.sample = layout.sampleForModule(module.module);
            row(module);
        }
        previous = offset;
    });
    // A module's read failure is kept as it is; only when every module read well does an
    // incomplete scan become a read error of the table.
    if (end != ScanEnd::Complete && outcome.ok())
        return Outcome::failed(CannotReadMessage(audio::InputName(offsets), offsets.errorString()));
    // Set to the last offset seen, even when the outcome is a failure.
    if (endOffset)
        *endOffset = previous;
    return outcome;
}

Outcome PrintModuleTable(ChkContainer &container,
                         const std::function<void(const QString &)> &printLine)
{
    // Each number column is padded on the left to NumberWidth; the content column is last and is
    // not padded.
    printLine(QStringLiteral("%1 %2 %3  %4")
                  .arg(QCoreApplication::translate("CliInfo", "Module"), NumberWidth)
                  .arg(QCoreApplication::translate("CliInfo", "Offset"), NumberWidth)
                  .arg(QCoreApplication::translate("CliInfo", "Length"), NumberWidth)
                  .arg(QCoreApplication::translate("CliInfo", "Content")));
    return ForEachModule(container, [&](const ModuleRow &module) {
        QString content = Describe(module.contents);
        if (module.sample)
            content
                += QCoreApplication::translate("CliInfo", ", sample %1")
                       .arg(QLatin1String(VoiceSampleNames[static_cast<size_t>(*module.sample)]));
        printLine(QStringLiteral("%1 %2 %3  %4")
                      .arg(module.module, NumberWidth)
                      .arg(module.offset, NumberWidth)
                      .arg(module.length, NumberWidth)
                      .arg(content));
    });
}

} // namespace tollmere::cli
