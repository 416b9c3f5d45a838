#include "show_outcome.h"

#include <QCoreApplication>

namespace tollmere {

bool IsLastingWarning(const QString &status)
{
    // The container's text, in English or as it is shown translated: what
    // comes before its figures.
    static const QString English = QStringLiteral("File size mismatch!");
    const QString shown
        = QCoreApplication::translate("Container", "File size mismatch!  Reported:%1 Actual:%2")
              .section(QStringLiteral("%1"), 0, 0)
              .trimmed();
    return status.startsWith(English) || (!shown.isEmpty() && status.startsWith(shown));
}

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
