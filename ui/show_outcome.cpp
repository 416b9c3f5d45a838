#include "show_outcome.h"

namespace tollmere {

bool IsLastingWarning(const QString &status)
{
    return status.startsWith(QLatin1String("File size mismatch!"));
}

void ShowOutcome(const Outcome &outcome, UiServices &ui, const QStringList &warnings)
{
    if (outcome.ok() && !outcome.result().isEmpty()) {
        ui.beep();
        QString result = outcome.result();
        for (const QString &warning : warnings)
            result += QStringLiteral(" (%1)").arg(warning);
        ui.setStatus(result);
    }
    if (!outcome.isError())
        return;
    ui.showMessage(UiServices::Box::Error, outcome.title(), outcome.text());
    if (outcome.statusAborted())
        ui.setStatus(QStringLiteral("Aborted!"));
}

} // namespace tollmere
