#include "save_dialogs.h"

#include <QFileDialog>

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
                       const QString &nameFilter)
{
    if (saveHook())
        return saveHook()(title, suggestedPath);
    return QFileDialog::getSaveFileName(owner, title, suggestedPath, nameFilter);
}

QString ChooseFolder(QWidget *owner, const QString &title, const QString &startFolder)
{
    if (saveHook())
        return saveHook()(title, startFolder);
    return QFileDialog::getExistingDirectory(owner, title, startFolder);
}

} // namespace tollmere
