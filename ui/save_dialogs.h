#pragma once

// The save-file and folder dialogs of the windows' exports.

#include <QString>

#include <functional>

class QWidget;

namespace tollmere {

// Asks where to save a file, starting at suggestedPath (a folder and a file
// name); a name typed without an extension gets defaultSuffix. Empty when the
// user cancels.
QString ChooseSaveFile(QWidget *owner, const QString &title, const QString &suggestedPath,
                       const QString &nameFilter, const QString &defaultSuffix);
// Asks for a folder, starting in startFolder. Empty when the user cancels.
QString ChooseFolder(QWidget *owner, const QString &title, const QString &startFolder);

// For tests and benchmarks: while set, answers both dialogs in place of the
// dialog, given its title and the path it starts at.
using SaveDialogHook = std::function<QString(const QString &title, const QString &startPath)>;
void SetSaveDialogHook(SaveDialogHook hook);

} // namespace tollmere
