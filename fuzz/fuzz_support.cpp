/*
 * Holds the helpers that every fuzz target shares. Require aborts with a message on any broken
 * promise. QuietUi stands in for the window: it answers without asking, counts questions, errors
 * and beeps, keeps the first and last status, and turns a count of event-loop passes into a stop
 * request. Each process gets its own scratch folder, emptied on every call and removed when the
 * process ends. SplitInput cuts one input into a flags byte, a container and file parts, and
 * ReadLayout reads the container format independently, as the expected result.
 */
#include "fuzz_support.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzz {

void Require(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

void QuietUi::setStatus(const QString &text)
{
    // The post-increment sets firstStatus only on the first call, while lastStatus follows every
    // call.
    if (statusCount++ == 0)
        firstStatus = text;
    lastStatus = text;
}

tollmere::UiServices::Answer QuietUi::askConsent(Consent what, const QString &title,
                                                 const QString &text)
{
    // Fuzzed sound files are taken as they are, empty ones too, and those the
    // file has no place for are left out, as the user would allow; one that happens to decode
    // as audio would be converted, which the checks do not model: such a
    // run is cancelled and only checked for writing nothing.
    if (what == Consent::IncludeAsIs || what == Consent::NoSlot || what == Consent::NotAVoice
        || what == Consent::Overwrite || what == Consent::Empty)
        return Answer::Ok;
    if (what == Consent::Convert) {
        conversionDeclined = true;
        return Answer::Cancel;
    }
    // Any other consent gets the base class's answer.
    return UiServices::askConsent(what, title, text);
}

tollmere::UiServices::Answer QuietUi::showMessage(Box form, const QString &, const QString &text)
{
    // Both OK/Cancel forms count as a question and get the preset answer. Error boxes are counted
    // and their text kept, so that extract_fuzz can read from it the number of files written.
    if (form == Box::OkCancel || form == Box::OkCancelDefaultCancel) {
        ++questions;
        return answer;
    }
    if (form == Box::Error) {
        ++errors;
        lastErrorText = text;
    }
    return Answer::Ok;
}

void QuietUi::beep()
{
    ++beeps;
}

bool QuietUi::keepLive()
{
    ++keepLiveCalls;
    // With quitAt 3, the first two calls return true; the third sets quitAsked, requests a stop on
    // the token and returns false, and so does every later call. With quitAt 0 no stop is ever
    // requested.
    if (quitAt > 0 && keepLiveCalls >= quitAt) {
        quitAsked = true;
        m_stop.request_stop();
    }
    return !quitAsked;
}

void Report(bool done, const QuietUi &ui)
{
    // The environment is read once per process, on the first report.
    static const bool verbose = std::getenv("TOLLMERE_FUZZ_VERBOSE") != nullptr;
    if (!verbose)
        return;
    std::fprintf(stderr, "%s, %d question(s), %d error(s)%s; last status: %s\n%s\n",
                 done ? "done" : "not done", ui.questions, ui.errors, ui.quitAsked ? ", quit" : "",
                 qPrintable(ui.lastStatus), qPrintable(ui.lastErrorText));
}

namespace {

std::filesystem::path scratchRoot()
{
    if (const char *chosen = std::getenv("TOLLMERE_FUZZ_SCRATCH"); chosen && *chosen)
        return chosen;
    if (::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

struct Scratch {
    std::filesystem::path folder;
    Scratch()
    {
        // The process id in the name keeps fuzzing processes that run side by side out of each
        // other's folders.
        folder = scratchRoot() / ("tollmere-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    ~Scratch()
    {
        // The error_code overload keeps the destructor from throwing if removal fails.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

} // namespace

QString FreshScratchFolder()
{
    // The Scratch is built on the first call and removed at program exit; each call empties it but
    // keeps the folder itself.
    static Scratch scratch;
    for (const auto &entry : std::filesystem::directory_iterator(scratch.folder))
        std::filesystem::remove_all(entry.path());
    return QString::fromStdString(scratch.folder.string());
}

std::vector<QString> FolderEntries(const QString &folder)
{
    std::vector<QString> names;
    const QStringList list = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : list)
        names.push_back(name);
    // Sorting again gives std::sort order, which the targets also use when they build their
    // expected lists.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate),
            "the scratch folder takes a file");
    Require(file.write(bytes) == bytes.size(), "the scratch folder takes the bytes");
}

std::optional<QByteArray> ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

FuzzInput SplitInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input;
    // An empty input gives flags 0, an empty container and no files.
    if (size == 0)
        return input;
    input.flags = data[0];
    const QByteArray rest(reinterpret_cast<const char *>(data + 1),
                          static_cast<qsizetype>(size - 1));
    const QByteArray separator(Separator);
    qsizetype start = 0;
    bool first = true;
    // A trailing separator yields one more empty part: rest "A::ogg::B::ogg::" gives container "A"
    // and files "B" and "".
    for (;;) {
        const qsizetype at = rest.indexOf(separator, start);
        const QByteArray part = rest.mid(start, at < 0 ? -1 : at - start);
        if (first)
            input.container = part;
        else
            input.files.push_back(part);
        first = false;
        if (at < 0)
            break;
        start = at + separator.size();
    }
    return input;
}

bool IsFilePart(const QByteArray &part)
{
    return part != FolderPart && part != MissingPart;
}

void PlaceFile(const QString &path, const QByteArray &part)
{
    if (part == FolderPart)
        Require(QDir().mkdir(path), "the scratch folder takes a folder");
    else if (part != MissingPart)
        WriteBytes(path, part);
}

std::uint32_t LongAt(const QByteArray &bytes, qsizetype at)
{
    std::uint32_t value = 0;
    // The caller must make sure that at + 4 <= size; bytes 00 00 01 02 give 258.
    for (qsizetype i = at; i < at + 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

std::optional<Layout> ReadLayout(const QByteArray &file)
{
    const auto size = static_cast<std::uint64_t>(file.size());
    if (size < 4)
        return std::nullopt;
    Layout layout;
    layout.count = LongAt(file, 0);
    if (layout.count >= 0x80000000u)
        return std::nullopt;
    // The header is the count word plus count + 1 offset words, worked out in 64 bits so that it
    // cannot overflow: count 2 gives 16 bytes.
    const std::uint64_t headerSize = 4 * (std::uint64_t{layout.count} + 2);
    if (headerSize > size)
        return std::nullopt;
    for (std::uint32_t k = 0; k <= layout.count; ++k) {
        const std::uint32_t offset = LongAt(file, static_cast<qsizetype>(4 + 4 * std::uint64_t{k}));
        if (offset >= 0x80000000u)
            return std::nullopt;
        // An offset equal to the one before it is allowed and gives an empty module.
        if (k == 0 && offset < headerSize)
            return std::nullopt;
        if (k > 0 && offset < layout.offsets.back())
            return std::nullopt;
        layout.offsets.push_back(offset);
    }
    // A module may not reach past the end; with no module there is none to.
    if (layout.count > 0 && layout.offsets.back() > size)
        return std::nullopt;
    // Bytes between the end offset and the end of the file are in no module.
    for (std::uint32_t k = 0; k < layout.count; ++k)
        layout.modules.push_back(
            file.mid(layout.offsets[k], layout.offsets[k + 1] - layout.offsets[k]));
    return layout;
}

} // namespace fuzz
