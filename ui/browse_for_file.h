#pragma once

// The open-file dialog of the windows.

#include <QFileDialog>
#include <QString>
#include <QUrl>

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
// exist is accepted as typed. An empty initialFolder starts in the folder of
// the file last chosen in this run of the program (in any dialog), or lets the
// dialog choose before the first. The side bar lists the home folder and the
// removable volumes mounted now, where a device shows up.
// flags are added to the dialog's options. Without an owner the dialog blocks
// no other window: the caller waits for it, but the windows stay usable. A
// title, where given, names the dialog in place of Qt's "Open".
QString BrowseForFile(const QString &filter, const QString &defaultExtension,
                      const QString &initialFolder, QFileDialog::Options flags, QWidget *owner,
                      const QString &title = {});

// The filter of the dialogs that choose a sound: every kind of sound file
// the program converts first, then Ogg files, then all files.
QString SoundFileFilter();

// Qt's name filters for a filter text of BrowseForFile: "description (patterns)".
// Qt takes the patterns from the last parentheses, so the description keeps its
// own, and "*.*" becomes "*", which also matches names without a dot.
QStringList NameFilters(const QString &filter);

// The folder of the file last chosen in this run; empty before the first.
QString LastChosenFolder();

// The side bar's folders: home, then those of mountRoots that are removable
// volumes (mounted under /media, /run/media or /mnt), in the order given.
QList<QUrl> SidebarFolders(const QStringList &mountRoots, const QString &home);

// For tests and benchmarks: while set, answers every BrowseForFile in place of
// the dialog, given the filter and the default extension. What it answers
// counts as chosen.
using BrowseForFileHook
    = std::function<QString(const QString &filter, const QString &defaultExtension)>;
void SetBrowseForFileHook(BrowseForFileHook hook);

} // namespace tollmere
