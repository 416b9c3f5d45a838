#include "show_outcome.h"

#include <QCoreApplication>

namespace tollmere {

void ShowOutcome(const Outcome &outcome, UiServices &ui, const QStringList &warnings)
{
    if (outcome.ok() && !outcome.result().isEmpty()) {
        ui.beep();
        QString result = outcome.result();
        for (const QString &warning : warnings)
            //: %1 is the job's result, %2 a warning it showed on its way; on the status line
            result = QCoreApplication::translate("ShowOutcome", "%1 (%2)").arg(result, warning);
        ui.setStatus(result);
    }
    if (!outcome.isError())
        return;
    ui.showMessage(UiServices::Box::Error, outcome.title(), outcome.text());
    if (outcome.statusAborted())
        ui.setStatus(QCoreApplication::translate("ShowOutcome", "Aborted!"));
}

} // namespace tollmere
