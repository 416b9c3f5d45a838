// Reads fuzzed bytes as a container: the reading primitives on a memory
// buffer, then OpenContainer on a file. The program must take a file exactly
// when it keeps the format's rules, and then read its table as it stands.

#include "fuzz_support.h"

#include "job_io.h"

#include <QBuffer>

#include <algorithm>

using namespace tollmere;
using fuzz::Require;

namespace {

// Checks the reading primitives on a QBuffer against ReadLayout: the count word, then the module
// table (read only when its header fits), then a second read that keeps only the last rows, then
// the size message that CheckFileSize builds from the table's end offset.
void readFromMemory(const QByteArray &bytes, const std::optional<fuzz::Layout> &layout)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<quint32> count = ReadLongBE(buffer);
    // A count must come back exactly when 4 bytes can be read, so an input of 3 bytes must give
    // none and one of 4 bytes must give one.
    Require(count.has_value() == (bytes.size() >= 4), "a count is read from 4 bytes or more");
    // The table is read only once the header is known to fit in the file.
    if (!count || *count > MaxLong || HeaderSize(*count) > bytes.size())
        return;
    const auto moduleCount = static_cast<qint32>(*count);
    const std::optional<ModuleTableReading> reading
        = ReadModuleTable(buffer, moduleCount, bytes.size());
    Require(reading.has_value(), "a header that fits in the file is read");
    // ReadModuleTable must leave the buffer right after the header and read no module bytes,
    // whatever it found in the rows.
    Require(buffer.pos() == HeaderSize(moduleCount), "the table ends at the first module");
    Require(reading->damage.isEmpty() == layout.has_value(),
            "the table check agrees with the format's rules");
    if (layout) {
        Require(reading->table.moduleCount() == moduleCount, "the table has a row per module");
        // The bound is inclusive, so count + 1 rows are checked; with count 2, rows 1, 2 and 3 are
        // compared with offsets[0], offsets[1] and the end offset offsets[2].
        for (quint32 k = 0; k <= layout->count; ++k)
            Require(reading->table.row(k + 1).sourceOffset
                        == static_cast<qint32>(layout->offsets[k]),
                    "every row holds its offset as stored");
    }

    // The same header, keeping only its last rows, gives the same rows.
    buffer.seek(4);
    // With moduleCount 5 this gives 3, so rows 3 to 6 are compared; with 0, 1 or 2 modules it
    // stays at 1 and the whole table is compared.
    const qint32 keepFrom = std::max(1, moduleCount - 2);
    const std::optional<ModuleTableReading> last
        = ReadModuleTable(buffer, moduleCount, bytes.size(), keepFrom);
    // Keeping fewer rows must not change the damage found or the end offset, so the table is still
    // checked from its first row.
    Require(last && last->damage == reading->damage && last->endOffset == reading->endOffset,
            "a table that keeps its last rows is checked as a whole one");
    if (layout) {
        for (qint64 k = keepFrom; k <= moduleCount + 1; ++k)
            Require(last->table.row(k).sourceOffset == reading->table.row(k).sourceOffset
                        && last->table.row(k).length == reading->table.row(k).length,
                    "the last rows are those of the whole table");
    }

    const quint32 endOffset = reading->endOffset;
    const QString sizeCheck = CheckFileSize(endOffset, bytes.size());
    // On a mismatch the reported end offset is shown in upper-case hex and the actual size in
    // decimal: end offset 255 against 300 bytes gives "Reported:FF Actual:300".
    if (endOffset == static_cast<quint64>(bytes.size()))
        Require(sizeCheck == QLatin1String("File size confirmed"),
                "an end offset that fits is confirmed");
    else
        Require(sizeCheck
                    == QStringLiteral("File size mismatch!  Reported:%1 Actual:%2")
                           .arg(QString::number(endOffset, 16).toUpper())
                           .arg(bytes.size()),
                "a mismatch shows both sizes");
}

// Writes the bytes to a fresh scratch file and runs OpenContainer with a QuietUi; then it checks
// that the outcome agrees with ReadLayout, that the file is left as it was, and that the table is
// read as stored.
void readFromFile(const QByteArray &bytes, const std::optional<fuzz::Layout> &layout)
{
    const QString path = fuzz::FreshScratchFolder() + QStringLiteral("/data.chk");
    fuzz::WriteBytes(path, bytes);
    fuzz::QuietUi ui;
    ChkContainer source;
    bool asked = false;
    ContainerRequest request;
    // The callback takes asked and bytes by reference, so it may be called only while
    // OpenContainer runs; it confirms every count it is given.
    request.confirmCount = [&](qint32 count) {
        asked = true;
        Require(count >= 0 && HeaderSize(count) <= bytes.size(),
                "the count is confirmed only once it fits");
        return Outcome::done();
    };
    const Outcome outcome = OpenContainer(path, ui, source, request);

    Require(outcome.ok() == layout.has_value(),
            "a container is taken exactly when it keeps the rules");
    Require(fuzz::ReadBytes(path) == bytes, "the source is never changed");
    // Below 4 bytes there is no count to summarise, so the first status is not checked.
    if (bytes.size() >= 4)
        Require(ui.firstStatus.startsWith(path + QStringLiteral(" Number of modules: ")),
                "the header summary comes first");
    if (!outcome.ok()) {
        Require(outcome.isError(), "a file that is not taken is refused, or fails to be read");
        Require(
            outcome.message().startsWith(QStringLiteral("The file ") + path + QLatin1Char('\n')),
            "the refusal names the file");
        return;
    }
    Require(asked, "the count is confirmed");
    Require(source.moduleCount == static_cast<qint32>(layout->count), "the count is read");
    Require(source.actualSize == bytes.size(), "the size is the file's");
    for (quint32 k = 0; k < layout->count; ++k) {
        const ModuleEntry &row = source.table.row(k + 1);
        Require(row.sourceOffset == static_cast<qint32>(layout->offsets[k]),
                "offsets are read as stored");
        Require(row.offset == row.sourceOffset, "the offset starts as read");
        // A module's length is offsets[k + 1] - offsets[k], which ReadLayout also uses to cut
        // modules[k].
        Require(row.length == layout->modules[k].size(),
                "a length is the distance to the next offset");
    }
    Require(source.table.row(layout->count + 1).sourceOffset
                == static_cast<qint32>(layout->offsets.back()),
            "the end offset is read");
    // The last status must be the same text that CheckFileSize gives for the end offset and the
    // file size.
    Require(ui.lastStatus == CheckFileSize(layout->offsets.back(), bytes.size()),
            "the size check is shown last");
}

} // namespace

// Computes the expected layout once and checks both the memory read and the file read against it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<fuzz::Layout> layout = fuzz::ReadLayout(bytes);
    readFromMemory(bytes, layout);
    readFromFile(bytes, layout);
    return 0;
}
