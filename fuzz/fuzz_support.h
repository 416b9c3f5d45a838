#pragma once

// Shared parts of the fuzz targets: a quiet stand-in for the window, a scratch
// folder on a RAM disk, the split of one fuzz input into a container and a row
// of sound or sample files, and a reading of the container format written here
// apart from the program's own code, to check the program against.

#include "chk_builder.h"
#include "show_outcome.h"
#include "ui_services.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace fuzz {

// Stops the run (a crash for the fuzzer, a failure for the replay test) when
// the program broke one of its promises.
void Require(bool condition, const char *what);

// Answers every question with the given answer, keeps only what the checks
// need, and asks to quit at the quitAt-th pass of the event loop (0: never).
class QuietUi : public tollmere::UiServices {
public:
    void setStatus(const QString &text) override;
    Answer showMessage(Box form, const QString &title, const QString &text) override;
    Answer askConsent(Consent what, const QString &title, const QString &text) override;
    void beep() override;
    std::stop_token stopToken() const override { return m_stop.get_token(); }
    bool keepLive() override;

    Answer answer = Answer::Ok;
    bool conversionDeclined = false;
    int quitAt = 0;
    bool quitAsked = false;
    int keepLiveCalls = 0;
    int questions = 0;
    int errors = 0; // message boxes with the error icon
    int beeps = 0;
    int statusCount = 0;
    QString firstStatus;
    QString lastStatus;
    QString lastErrorText;

private:
    std::stop_source m_stop;
};

// With TOLLMERE_FUZZ_VERBOSE set, prints how a run ended (to look into an
// input of the corpus).
void Report(bool done, const QuietUi &ui);

// A folder of its own for each fuzzing process, on a RAM disk where there is
// one (the folder in TOLLMERE_FUZZ_SCRATCH when set, else /dev/shm, else the
// system's temporary folder). Empty at the start of every run.
QString FreshScratchFolder();

// Names every entry of the folder, hidden ones included, in std::sort order.
std::vector<QString> FolderEntries(const QString &folder);

void WriteBytes(const QString &path, const QByteArray &bytes);
// The file's bytes; nothing when it cannot be read (absent, a folder).
std::optional<QByteArray> ReadBytes(const QString &path);

// One fuzz input: its first byte holds flags, the rest is split at every
// Separator; the first part is the container, the others are the files.
inline constexpr char Separator[] = "::ogg::";
// A file part with exactly these bytes stands for a folder in the file's place,
// for a file that is not there, or (where a job takes optional files) for no
// file given at all.
inline constexpr char FolderPart[] = "<dir>";
inline constexpr char MissingPart[] = "<none>";
inline constexpr char NotGivenPart[] = "<keep>";

struct FuzzInput {
    std::uint8_t flags = 0;
    QByteArray container;
    std::vector<QByteArray> files;
};

FuzzInput SplitInput(const std::uint8_t *data, std::size_t size);

// Puts a file part in place: its bytes, a folder, or nothing. Takes
// NotGivenPart as bytes: only the caller knows whether it may stand for none.
void PlaceFile(const QString &path, const QByteArray &part);
bool IsFilePart(const QByteArray &part);

// The modules of a container that keeps every rule of the format: count and
// offsets below 2^31, the header inside the file, module 1 not inside the
// header, offsets that never decrease, no module past the end of the file.
// Bytes after the end offset are allowed. Nothing for any other file.
struct Layout {
    std::uint32_t count = 0;
    std::vector<std::uint32_t> offsets; // count + 1 of them, the last is the end offset
    std::vector<QByteArray> modules;
};
std::optional<Layout> ReadLayout(const QByteArray &file);

// The 4 bytes at the given position, most significant first.
std::uint32_t LongAt(const QByteArray &bytes, qsizetype at);
using testkit::BigEndian;
// A container of these modules, laid out back to back behind its header.
inline QByteArray Container(const std::vector<QByteArray> &modules)
{
    return testkit::MakeContainer(modules);
}
// The POI sound module that wraps the given sound.
inline QByteArray WrappedSound(const QByteArray &sound)
{
    return testkit::MakeWrappedSound(sound);
}

} // namespace fuzz
