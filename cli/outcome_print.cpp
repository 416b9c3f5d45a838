/*
 * Turns a job's outcome into terminal output and an exit status: Finish prints according to the
 * outcome's kind, and ErrorLine builds the plain refusal that command-line checks pass to it.
 */
#include "outcome_print.h"

#include "console_ui.h"
#include "platform.h"

#include <QCoreApplication>

namespace tollmere::cli {

int Finish(const Outcome &outcome, const QStringList &warnings)
{
    switch (outcome.kind()) {
    case Outcome::Kind::Done:
        PrintResult(outcome.result());
        for (const QString &warning : warnings)
            PrintResult(QCoreApplication::translate("Cli", "warning: %1").arg(warning));
        return ExitDone;
    case Outcome::Kind::Refused:
    case Outcome::Kind::Failed:
        PrintError(outcome.text());
        if (outcome.statusAborted())
            PrintStatus(QCoreApplication::translate("Cli", "Aborted!"));
        return ExitFailed;
    // A cancel prints nothing itself; it falls through to the signal check, and without a signal
    // it still exits with ExitFailed (1).
    case Outcome::Kind::Cancelled:
        break;
    }
    if (const int signal = InterruptSignal()) {
        PrintError(
            QCoreApplication::translate("Cli", "interrupted; no file was left half-written"));
        // End by the signal itself, so that a calling shell sees what stopped us.
        platform::EndBySignal(signal);
    }
    return ExitFailed;
}

Outcome ErrorLine(const QString &text)
{
    // A refusal, so Finish prints it through PrintError and returns ExitFailed.
    return Outcome::refused(Outcome::errorTitle(), text, QString(), false);
}

} // namespace tollmere::cli
