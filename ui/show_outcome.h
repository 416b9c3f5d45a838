#pragma once

// The one place where the end of a job reaches the user in a window (and in
// the tests and fuzz targets that stand in for one).

#include "outcome.h"
#include "ui_services.h"

#include <QStringList>

namespace tollmere {

// Done beeps and shows its result on the status line, followed by the
// warnings the job showed on its way (in brackets), so that they are still
// seen once it has ended; a refusal or a failure becomes a message box with
// the error icon, followed by "Aborted!" on the status line where the outcome
// says so; a cancel shows nothing more.
void ShowOutcome(const Outcome &outcome, UiServices &ui, const QStringList &warnings = {});

} // namespace tollmere
