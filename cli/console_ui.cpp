#include "console_ui.h"

#include "atomic_output.h"
#include "platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tollmere::cli {

namespace {

std::atomic<int> interruptSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);
int interruptPipe[2] = {-1, -1};

extern "C" void onInterrupt(int signal)
{
    interruptSignal.store(signal);
    platform::WriteSignalByte(interruptPipe[1], static_cast<unsigned char>(signal));
}

// The job's stop source, and the thread that sets it when a signal comes:
// a signal handler may not touch it itself.
struct InterruptWatch {
    std::stop_source stop;
    std::jthread thread;

    InterruptWatch()
    {
        if (!platform::MakeSignalPipe(interruptPipe))
            return;
        thread = std::jthread([this] {
            unsigned char byte = 0;
            while (platform::WaitForSignalByte(interruptPipe[0], byte) && byte != 0)
                stop.request_stop();
        });
    }
    ~InterruptWatch()
    {
        if (thread.joinable()) {
            platform::WriteSignalByte(interruptPipe[1], 0);
            thread.join();
        }
    }
};

InterruptWatch &interruptWatch()
{
    static InterruptWatch watch;
    return watch;
}

void printLine(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

bool AnswerIsYes(const QString &answer)
{
    const QString word = answer.trimmed().toLower();
    // The English answer words, and those of the user's language.
    const QStringList yes = {
        QStringLiteral("y"),
        QStringLiteral("yes"),
        //: The short answer "yes" to a question on the terminal, as in "[y/N]".
        QCoreApplication::translate("CliAsk", "y").toLower(),
        //: The answer "yes" to a question on the terminal, written out.
        QCoreApplication::translate("CliAsk", "yes").toLower(),
    };
    return !word.isEmpty() && yes.contains(word);
}

void InstallInterruptHandlers()
{
    interruptWatch();
    platform::CatchEndingSignals(onInterrupt, false, true);
}

int InterruptSignal()
{
    return interruptSignal.load();
}

std::stop_token InterruptToken()
{
    return interruptWatch().stop.get_token();
}

namespace {

// A terminal or a pipe: a regular file would read as lines typed at once.
bool &keysWatched()
{
    static bool watched = [] {
        struct stat status = {};
        return ::isatty(STDIN_FILENO)
            || (::fstat(STDIN_FILENO, &status) == 0 && S_ISFIFO(status.st_mode));
    }();
    return watched;
}

} // namespace

int KeysInput()
{
    return keysWatched() ? STDIN_FILENO : -1;
}

bool LineEntered(bool *closed)
{
    bool &watched = keysWatched();
    bool entered = false;
    while (watched) {
        pollfd input = {STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 0) <= 0 || (input.revents & (POLLIN | POLLHUP)) == 0)
            break;
        char bytes[256];
        const ssize_t read = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (read <= 0) {
            watched = read < 0 && errno == EINTR;
            break;
        }
        entered = entered || std::memchr(bytes, '\n', static_cast<size_t>(read)) != nullptr;
    }
    if (closed)
        *closed = !watched;
    return entered;
}

void PrintResult(const QString &text)
{
    printLine(stdout, text);
}

void PrintStatus(const QString &text)
{
    std::fflush(stdout);
    printLine(stderr, text);
}

void PrintError(const QString &text)
{
    PrintStatus(QStringLiteral("tollmere-cli: ") + text);
}

WrittenFilesList::WrittenFilesList() :
    m_watch([this](const QString &path) {
        const std::lock_guard lock(m_mutex);
        if (!m_paths.contains(path))
            m_paths.append(path);
    })
{ }

QStringList WrittenFilesList::paths() const
{
    const std::lock_guard lock(m_mutex);
    return m_paths;
}

void WrittenFilesList::print() const
{
    for (const QString &path : paths())
        PrintResult(QDir::toNativeSeparators(path));
}

void ConsoleUi::setStatus(const QString &text)
{
    if (!m_quiet)
        PrintStatus(text);
}

void ConsoleUi::setWarning(const QString &text)
{
    {
        const std::lock_guard lock(m_warningsMutex);
        if (!m_warnings.contains(text))
            m_warnings.append(text);
    }
    setStatus(text);
}

QStringList ConsoleUi::warnings() const
{
    const std::lock_guard lock(m_warningsMutex);
    return m_warnings;
}

UiServices::Answer ConsoleUi::showMessage(Box form, const QString &title, const QString &text)
{
    if (form == Box::OkCancel || form == Box::OkCancelDefaultCancel
        || form == Box::ReplaceOrElsewhere)
        return ask(title, text);
    PrintError(text);
    return Answer::Ok;
}

std::stop_token ConsoleUi::stopToken() const
{
    return InterruptToken();
}

UiServices::Answer ConsoleUi::askConsent(Consent what, const QString &title, const QString &text)
{
    struct Rule {
        bool given;
        const char *option;
        const char *refusal; // what the user is told without the option
    };
    Rule rule{m_consents.yes, "--yes", QT_TRANSLATE_NOOP("CliAsk", "not going on without them")};
    switch (what) {
    case Consent::UnknownCount:
    case Consent::UnknownCountOfAVoice:
        if (!m_consents.yes)
            return ask(title, text);
        break;
    case Consent::NoSlot:
        break;
    case Consent::Convert:
        // On a terminal the user is asked, as for an unknown count.
        if (!m_consents.convert && platform::InputIsTerminal())
            return ask(title, inTerminalWords(text),
                       //: The question; y and N are the answer words.
                       QCoreApplication::translate("CliAsk", "Convert them? [y/N] "));
        rule = {m_consents.convert, "--convert",
                QT_TRANSLATE_NOOP("CliAsk", "nothing was written; give --convert to convert them")};
        break;
    case Consent::IncludeAsIs:
        rule = {m_consents.asIs, "--as-is",
                QT_TRANSLATE_NOOP("CliAsk",
                                  "nothing was written; give --as-is to include them as they are")};
        break;
    case Consent::NotAVoice:
        rule = {m_consents.asIs, "--as-is",
                QT_TRANSLATE_NOOP(
                    "CliAsk", "nothing was written; give --as-is to extract them all the same")};
        break;
    case Consent::Overwrite:
        rule = {
            m_consents.overwrite, "--overwrite",
            QT_TRANSLATE_NOOP("CliAsk", "nothing was written; give --overwrite to replace them")};
        break;
    case Consent::Empty:
        // Asked on a terminal, as converting is.
        if (!m_consents.asIs && platform::InputIsTerminal())
            return ask(title, inTerminalWords(text),
                       //: The question; y and N are the answer words.
                       QCoreApplication::translate("CliAsk", "Put them in? [y/N] "));
        rule = {m_consents.asIs, "--as-is",
                QT_TRANSLATE_NOOP("CliAsk",
                                  "nothing was written; give --as-is to put them in as they are")};
        break;
    case Consent::CutToFit:
        // Without --cut the sound is refused as it would be without the
        // question: the refusal names its length and the longest that fits.
        if (!m_consents.cut)
            return Answer::Cancel;
        rule = {true, "--cut", ""};
        break;
    case Consent::RemoveOldFirst:
        rule = {m_consents.inPlace, "--in-place",
                QT_TRANSLATE_NOOP("CliAsk",
                                  "nothing on the device was changed; give --in-place to "
                                  "remove the old file first")};
        break;
    }
    // The conversions are a note of what each sound becomes: the question's
    // list, without its last paragraph, which speaks of the window's buttons.
    if ((what == Consent::Convert || what == Consent::Empty) && rule.given) {
        PrintStatus(text.left(text.lastIndexOf(QStringLiteral("\n\n"))));
        return Answer::Ok;
    }
    // What --yes lets through is shown; what --convert, --as-is or
    // --overwrite ask for was asked for by name.
    if (rule.given && what != Consent::UnknownCount && what != Consent::UnknownCountOfAVoice
        && what != Consent::NoSlot)
        return Answer::Ok;
    PrintError(text);
    if (rule.given) {
        PrintError(QCoreApplication::translate("CliAsk", "going on, as %1 asks")
                       .arg(QLatin1String(rule.option)));
        return Answer::Ok;
    }
    if (what == Consent::NoSlot)
        PrintError(QCoreApplication::translate(
            "CliAsk", "not going on without them; give --yes to leave them out"));
    else
        PrintError(QCoreApplication::translate("CliAsk", rule.refusal));
    return Answer::Cancel;
}

// A question's text without the line that names the window's buttons.
QString ConsoleUi::inTerminalWords(const QString &text)
{
    QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    if (paragraphs.size() > 1 && paragraphs.last().startsWith(QLatin1String("OK ")))
        paragraphs.removeLast();
    return paragraphs.join(QStringLiteral("\n\n"));
}

UiServices::Answer ConsoleUi::ask(const QString &title, const QString &text, QString prompt)
{
    if (prompt.isEmpty())
        //: The question; y and N are the answer words.
        prompt = QCoreApplication::translate("CliAsk", "Go on? [y/N] ");
    if (!platform::InputIsTerminal()) {
        PrintError(text);
        PrintError(
            QCoreApplication::translate("CliAsk",
                                        "not going on without an answer, and standard input is no "
                                        "terminal to ask on; give --yes to go on"));
        return Answer::Cancel;
    }
    PrintStatus(title);
    PrintStatus(text);
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    const std::optional<QByteArray> answer
        = platform::ReadInputLine([] { return InterruptSignal() != 0; });
    if (!answer)
        std::fputs("\n", stderr);
    if (AnswerIsYes(QString::fromLocal8Bit(answer.value_or(QByteArray()))))
        return Answer::Ok;
    if (InterruptSignal() == 0)
        PrintError(QCoreApplication::translate("CliAsk", "cancelled; nothing was written"));
    return Answer::Cancel;
}

} // namespace tollmere::cli
