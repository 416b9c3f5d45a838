#include "show_outcome.h"

namespace tollmere {

void ShowOutcome(const Outcome &outcome, UiServices &ui)
{
    if (outcome.ok() && !outcome.result().isEmpty()) {
        ui.beep();
        ui.setStatus(outcome.result());
    }
    if (!outcome.isError())
        return;
    ui.showMessage(UiServices::Box::Error, outcome.title(), outcome.text());
    if (outcome.statusAborted())
        ui.setStatus(QStringLiteral("Aborted!"));
}

} // namespace tollmere
