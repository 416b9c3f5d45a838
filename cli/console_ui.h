#pragma once

// The user-interface services on a terminal: status texts on standard error,
// the job's result on standard output, message boxes as error messages.

#include "atomic_output.h"
#include "ui_services.h"

#include <QString>
#include <QStringList>

#include <mutex>
#include <stop_token>

namespace tollmere::cli {

// Has SIGHUP, SIGINT, SIGPIPE and SIGTERM ask the running job to stop (a
// signal ignored when the program started stays ignored).
void InstallInterruptHandlers();
// The signal that asked the job to stop, or 0.
int InterruptSignal();
// The stop signal of the job, set once a signal has asked it to stop.
std::stop_token InterruptToken();

// Standard input when lines can be typed on it (a terminal or a pipe), to be
// watched for Enter; -1 when it is a file or has ended.
int KeysInput();
// Whether a line has been typed on standard input (Enter, on a terminal)
// since the last call. Never waits; standard input that is a file, or has
// ended, types nothing, and sets *closed once it has ended.
bool LineEntered(bool *closed = nullptr);

// A line of the result, on standard output.
void PrintResult(const QString &text);
// A line of progress, on standard error.
void PrintStatus(const QString &text);
// An error message on standard error: the program's name, then the text.
void PrintError(const QString &text);

// The files written while it lives, each once, in the order in which they
// replaced their earlier files: the job's result as much as its last line.
class WrittenFilesList {
public:
    WrittenFilesList();
    WrittenFilesList(const WrittenFilesList &) = delete;
    WrittenFilesList &operator=(const WrittenFilesList &) = delete;

    QStringList paths() const;
    // Each path on a line of its own on standard output (--quiet keeps them).
    void print() const;

private:
    mutable std::mutex m_mutex;
    QStringList m_paths;
    WrittenFilesWatch m_watch; // last: it stops before the list goes
};

// Whether a line typed in answer to a "[y/N]" question says yes: "y" or
// "yes" in any letter case, in English or in the user's language.
bool AnswerIsYes(const QString &answer);

// What the options of the command line allow without asking.
struct Consents {
    bool yes = false; // --yes: an unknown module count, sounds left out
    bool convert = false; // --convert
    bool asIs = false; // --as-is: files that are not sounds, and empty ones
    bool overwrite = false; // --overwrite
    bool cut = false; // --cut: sounds that fit at no setting
    bool inPlace = false; // --in-place: the device's old file removed first when room is short
};

// Status texts go to standard error as the job sets them; questions are
// answered from the options, and an unknown module count is asked on the
// terminal when --yes is not given, and so is converting sounds when
// --convert is not. The job's result is its outcome's to show.
class ConsoleUi : public UiServices {
public:
    // quiet: the job's progress lines are left out.
    explicit ConsoleUi(const Consents &consents, bool quiet = false) :
        m_consents(consents), m_quiet(quiet)
    { }

    void setStatus(const QString &text) override;
    void setWarning(const QString &text) override;
    // The warnings set so far, each once: the job's result repeats them.
    QStringList warnings() const;
    Answer showMessage(Box form, const QString &title, const QString &text) override;
    Answer askConsent(Consent what, const QString &title, const QString &text) override;
    void beep() override { }
    std::stop_token stopToken() const override;

private:
    // prompt: the question's last line; empty: "Go on? [y/N] ".
    Answer ask(const QString &title, const QString &text, QString prompt = {});
    static QString inTerminalWords(const QString &text);

    Consents m_consents;
    bool m_quiet;
    mutable std::mutex m_warningsMutex;
    QStringList m_warnings;
};

} // namespace tollmere::cli
