#include "browse_for_file.h"

#include <QEventLoop>

namespace tollmere {

namespace {

BrowseForFileHook &browseHook()
{
    static BrowseForFileHook hook;
    return hook;
}

} // namespace

void SetBrowseForFileHook(BrowseForFileHook hook)
{
    browseHook() = std::move(hook);
}

QStringList NameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList nameFilters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        nameFilters.append(
            parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return nameFilters;
}

QString BrowseForFile(const QString &filter, const QString &defaultExtension,
    const QString &initialFolder, QFileDialog::Options flags, QWidget *owner)
{
    if (browseHook())
        return browseHook()(filter, defaultExtension);

    QFileDialog dialog(owner);
    // Qt's own dialog: it appends the default extension and shows each filter
    // by its description alone, on every platform.
    dialog.setOptions(
        flags | QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(filter));
    dialog.setDefaultSuffix(defaultExtension);
    if (!initialFolder.isEmpty())
        dialog.setDirectory(initialFolder);

    int result = QDialog::Rejected;
    if (owner) {
        result = dialog.exec();
    } else {
        QEventLoop loop;
        QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        dialog.show();
        loop.exec();
        result = dialog.result();
    }
    if (result != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace tollmere
