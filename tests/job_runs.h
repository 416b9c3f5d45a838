#pragma once

// The three jobs as the columns of a table of cases: each lays out a folder in
// which it succeeds, so that a row can damage one thing and check that the
// job refuses it, says why, and leaves the folder as it found it.

#include "recording_ui.h"

#include "ui_services.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

enum class JobKind { Generate, Extract, Build };

std::string JobName(JobKind kind);
inline void PrintTo(JobKind kind, std::ostream *out)
{
    *out << JobName(kind);
}

struct JobFolder {
    JobKind kind = JobKind::Generate;
    QString folder; // without a trailing separator
    // The container that the job reads: "data.chk" for Generate, "voice.chk"
    // for Extract; empty for Build, which reads none.
    QString source;
    // The sound (Generate) or sample (Build) that a row may take away; empty
    // for Extract.
    QString soundOrSample;
    // The output that stands in the folder before the run, and its bytes: the
    // patched copy, the first sample of the voice, the built voice. It is
    // the first output that the job writes.
    QString earlierOutput;
    QByteArray earlierBytes;
    // What a finished run leaves, by path.
    std::map<QString, QByteArray> outputs;
    // Generate: the modules of data.chk; Extract: the modules of voice.chk;
    // Build: the samples.
    std::vector<QByteArray> parts;
};

// Lays out, in folder, the inputs of a run that succeeds and an earlier
// output; dataSize is the size of the module data or of the samples together.
JobFolder LayOutJob(JobKind kind, const QString &folder, qsizetype dataSize);

// How the message of a failed job ends: the extraction also says how many of
// its files it wrote, none when it replaced none.
QString FailureEnding(JobKind kind);

// Runs the job on the folder as it stands: Generate patches data.chk on a
// TomTom GO with the sound in slot 0, Extract takes voice.chk apart, Build
// joins the samples of the folder.
bool RunJob(const JobFolder &job, tollmere::UiServices &ui);

// Every entry of a folder with its bytes (nothing for a sub-folder or a pipe).
using FolderSnapshot = std::map<QString, std::optional<QByteArray>>;
FolderSnapshot SnapshotFolder(const QString &folder);
void PrintTo(const FolderSnapshot &snapshot, std::ostream *out);

// What a job run in a child process showed.
struct ChildRun {
    bool started = false; // the child got as far as the job
    bool done = false;
    QStringList statuses;
    std::vector<RecordedMessage> messages;
    int beeps = 0;
};

// Runs the job in a child process, after prepare() has run there (to lower a
// limit or drop privileges; false stops the child before the job).
ChildRun RunInChild(const std::function<bool()> &prepare,
                    const std::function<bool(RecordingUi &)> &job);

// Makes the calling process an unprivileged user (nobody), as setpriv
// --reuid=65534 --regid=65534 --clear-groups would: file permissions then
// hold for it, as they do not for root. A process that is not root already
// has them held, and stays as it is.
bool DropToUnprivilegedUser();
