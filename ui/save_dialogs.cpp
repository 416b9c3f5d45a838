/*
 * Asks the user for a file to save or a folder to use through Qt's file dialogs, unless a hook set
 * with SetSaveDialogHook answers in their place.
 */
#include "save_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tollmere {

namespace {

SaveDialogHook &saveHook()
{
    static SaveDialogHook hook;
    return hook;
}

} // namespace

void SetSaveDialogHook(SaveDialogHook hook)
{
    saveHook() = std::move(hook);
}

QString ChooseSaveFile(QWidget *owner, const QString &title, const QString &suggestedPath,
                       const QString &nameFilter, const QString &defaultSuffix)
{
    // The hook is given only the title and the suggested path, never the filter or the suffix.
    if (saveHook())
        return saveHook()(title, suggestedPath);
    // The dialog opens in the suggested path's folder, with its name already filled in.
    QFileDialog dialog(owner, title, QFileInfo(suggestedPath).absolutePath(), nameFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    // A cancelled dialog, or one that chose nothing, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString ChooseFolder(QWidget *owner, const QString &title, const QString &startFolder)
{
    if (saveHook())
        return saveHook()(title, startFolder);
    return QFileDialog::getExistingDirectory(owner, title, startFolder);
}

} // namespace tollmere
