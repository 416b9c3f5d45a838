#pragma once

// The one place where an outcome reaches the user on a terminal, and the
// exit status it ends the program with.

#include "outcome.h"

#include <QString>
#include <QStringList>

namespace tollmere::cli {

inline constexpr int ExitDone = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;

// Done prints its result on standard output, followed by a line for each
// lasting warning the job gave on its way; a refusal or a failure becomes an
// error message, followed by "Aborted!" where the outcome says so; a cancel
// says nothing more, unless a signal stopped the job: the program then ends
// by that signal. Returns the exit status.
int Finish(const Outcome &outcome, const QStringList &warnings = {});

// A refusal that the command line says as one error line, and nothing more:
// no "I have to abort", no "Aborted!".
Outcome ErrorLine(const QString &text);

} // namespace tollmere::cli
