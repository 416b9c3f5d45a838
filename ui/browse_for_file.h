#pragma once

// The open-file dialog of the windows.

#include <QFileDialog>
#include <QString>

#include <functional>

class QWidget;

namespace tollmere {

// Shows an open-file dialog and returns the full path of the chosen file, or
// the empty text when the user cancels.
//
// filter holds pairs of a description and a pattern, each element separated
// from the next by "|": "chk files (*.chk)|*.chk|All files (*.*)|*.*". The
// dialog starts on the first pair. A name typed without an extension gets
// defaultExtension (given without its dot); the name of a file that does not
// exist is accepted as typed. An empty initialFolder lets the dialog choose.
// flags are added to the dialog's options. Without an owner the dialog blocks
// no other window: the caller waits for it, but the windows stay usable.
QString BrowseForFile(const QString &filter, const QString &defaultExtension,
    const QString &initialFolder, QFileDialog::Options flags, QWidget *owner);

// Qt's name filters for a filter text of BrowseForFile: "description (patterns)".
// Qt takes the patterns from the last parentheses, so the description keeps its
// own, and "*.*" becomes "*", which also matches names without a dot.
QStringList NameFilters(const QString &filter);

// For tests and benchmarks: while set, answers every BrowseForFile in place of
// the dialog, given the filter and the default extension.
using BrowseForFileHook =
    std::function<QString(const QString &filter, const QString &defaultExtension)>;
void SetBrowseForFileHook(BrowseForFileHook hook);

} // namespace tollmere
