/*
 * Builds the folders of the three jobs' case tables, runs a job on one of them, takes snapshots of
 * folders, and runs a job in a forked child process. LayOutJob writes each job's inputs and an
 * earlier output, and records in JobFolder the bytes that a finished run should leave. RunJob then
 * gives that folder to the real job, and SnapshotFolder lets a test compare the folder before the
 * run with the folder after it. RunInChild forks and runs prepare() and then the job in the child.
 * The child serialises what its RecordingUi saw into a pipe with QDataStream, and the parent reads
 * it back in the same field order.
 */
#include "job_runs.h"

#include "test_files.h"

#include "jobs.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tollmere;

// The "unknown" return is reached only for a value outside the three enumerators.
std::string JobName(JobKind kind)
{
    switch (kind) {
    case JobKind::Generate:
        return "generate";
    case JobKind::Extract:
        return "extract";
    case JobKind::Build:
        return "build";
    }
    return "unknown";
}

// Generate and Build end their failure text the same way; Extract also puts a count of written
// files before its abort line.
QString FailureEnding(JobKind kind)
{
    return kind == JobKind::Extract
        ? QStringLiteral("\n0 of the 59 files were written.\n\nI have to abort")
        : QStringLiteral("\n\nI have to abort");
}

namespace {

// Each part gets dataSize / count bytes plus k % 3, so the lengths cycle by +0, +1, +2. With
// dataSize 1200 and count 120 the parts are 10, 11, 12, 10, ... bytes, each from its own seed, and
// together they come to a little more than dataSize.
std::vector<QByteArray> Parts(int count, qsizetype dataSize, int seed)
{
    std::vector<QByteArray> parts;
    // This is integer division: a dataSize below count gives parts of only 0 to 2 bytes.
    const qsizetype each = dataSize / count;
    for (int k = 0; k < count; ++k)
        parts.push_back(Pattern(each + k % 3, seed + k)); // lengths differ a little
    return parts;
}

} // namespace

JobFolder LayOutJob(JobKind kind, const QString &folder, qsizetype dataSize)
{
    JobFolder job;
    job.kind = kind;
    job.folder = folder;
    const QString in = folder + QLatin1Char('/');
    // Every kind writes these bytes to its earlierOutput at the end, so a row can check that a
    // refused run leaves them in place.
    job.earlierBytes = "an earlier output";
    switch (kind) {
    case JobKind::Generate: {
        job.parts = Parts(120, dataSize, 1);
        job.source = in + "data.chk";
        job.soundOrSample = in + "beep.ogg";
        job.earlierOutput = in + "new_data.chk";
        const QByteArray sound = Pattern(1001, 99);
        WriteFile(job.source, MakeContainer(job.parts));
        WriteFile(job.soundOrSample, sound);
        std::vector<QByteArray> patched = job.parts;
        // Index 89 of the zero-based vector is module 90; the expected output differs from the
        // source only there.
        patched[89] = MakeWrappedSound(sound); // slot 0 of a TomTom GO: module 90 of 120
        job.outputs[job.earlierOutput] = MakeContainer(patched);
        break;
    }
    case JobKind::Extract: {
        job.parts = Parts(60, dataSize, 2);
        job.source = in + "voice.chk";
        job.earlierOutput = in + "After.ogg";
        WriteFile(job.source, MakeContainer(job.parts));
        // Sample k is expected to hold part k + 1, so the container's first part is never written
        // out as a sample.
        for (int k = 0; k < VoiceSampleCount; ++k)
            job.outputs[in + VoiceSampleNames[static_cast<size_t>(k)]]
                = job.parts[static_cast<size_t>(k + 1)];
        break;
    }
    case JobKind::Build: {
        // Build's inputs are the samples themselves, written under the sample names. Its expected
        // output is a container of those samples in the same order.
        job.parts = Parts(VoiceSampleCount, dataSize, 3);
        job.soundOrSample = in + "Charge.ogg";
        job.earlierOutput = in + "myvoice.chk";
        for (int k = 0; k < VoiceSampleCount; ++k)
            WriteFile(in + VoiceSampleNames[static_cast<size_t>(k)],
                      job.parts[static_cast<size_t>(k)]);
        job.outputs[job.earlierOutput] = MakeContainer(job.parts);
        break;
    }
    }
    // This is written after the inputs, so for every kind the folder holds the earlier output with
    // earlierBytes before the run starts.
    WriteFile(job.earlierOutput, job.earlierBytes);
    return job;
}

bool RunJob(const JobFolder &job, UiServices &ui)
{
    switch (job.kind) {
    case JobKind::Generate: {
        GenerateInputs inputs;
        inputs.sourcePath = job.source;
        inputs.device = DeviceType::Go;
        // Only slot 0 gets a sound. Every slot still gets its name from SoundSlotNames.
        inputs.soundPaths[0] = job.soundOrSample;
        for (size_t slot = 0; slot < SoundSlotNames.size(); ++slot)
            inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
        return Shown(GenerateNewFile(inputs, ui), ui);
    }
    case JobKind::Extract:
        return Shown(ExtractVoice(job.source, ui), ui);
    case JobKind::Build:
        // Build is given the folder with a trailing separator, unlike JobFolder::folder.
        return Shown(BuildVoice(job.folder + QLatin1Char('/'), ui), ui);
    }
    // This is reached only for a value outside the enum.
    return false;
}

FolderSnapshot SnapshotFolder(const QString &folder)
{
    FolderSnapshot snapshot;
    // Entries come from FolderEntries. Anything that is not a regular file keeps its name, with no
    // bytes.
    for (const QString &name : FolderEntries(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        if (!QFileInfo(path).isFile())
            snapshot[name] = std::nullopt; // a folder or a pipe: only its name
        else
            snapshot[name] = ReadFile(path);
    }
    return snapshot;
}

// GoogleTest calls this PrintTo when it shows a FolderSnapshot in a failure. It prints one line
// per entry, with its size or a note that it is no ordinary file.
void PrintTo(const FolderSnapshot &snapshot, std::ostream *out)
{
    for (const auto &[name, bytes] : snapshot) {
        *out << "\n  " << name.toStdString();
        if (bytes)
            *out << " (" << bytes->size() << " bytes)";
        else
            *out << " (no ordinary file)";
    }
}

namespace {

// This loops because write() may take fewer bytes than asked. Any error, or a call that writes
// nothing, returns false and the loop stops.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written
            = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

// A child that fails to prepare, dies or cuts its report short shows up in the returned ChildRun,
// which has started false in each of those cases.
ChildRun RunInChild(const std::function<bool()> &prepare,
                    const std::function<bool(RecordingUi &)> &job)
{
    ChildRun run;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        return run;
    }
    // This is the child branch. A false prepare() exits with 2, which the parent's status check
    // below turns into a failure.
    if (child == 0) {
        ::close(pipeFds[0]);
        if (!prepare())
            ::_exit(2);
        RecordingUi ui;
        const bool done = job(ui);
        QByteArray report;
        QDataStream out(&report, QIODevice::WriteOnly);
        // The parent reads these fields in exactly this order, so a change here must be mirrored
        // in the reading below.
        out << done << ui.statuses << ui.beeps << static_cast<qint32>(ui.messages.size());
        for (const RecordedMessage &message : ui.messages)
            out << static_cast<qint32>(message.form) << message.title << message.text;
        ::_exit(writeAll(pipeFds[1], report) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    QByteArray report;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, got);
    ::close(pipeFds[0]);
    int status = 0;
    // A failed waitpid, a child ended by a signal or any non-zero exit code all leave run as it
    // was made, with started false.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the child process failed (status " << status << ")";
        return run;
    }
    QDataStream in(report);
    qint32 messages = 0;
    in >> run.done >> run.statuses >> run.beeps >> messages;
    for (qint32 i = 0; i < messages; ++i) {
        qint32 form = 0;
        RecordedMessage message;
        in >> form >> message.title >> message.text;
        message.form = static_cast<UiServices::Box>(form);
        run.messages.push_back(message);
    }
    // started is true only if every field was read without a stream error; a truncated report
    // leaves the stream status non-Ok.
    run.started = in.status() == QDataStream::Ok;
    EXPECT_TRUE(run.started) << "the child's report is cut short";
    return run;
}

// The drop happens in three steps: supplementary groups first, then the group ids, and the user
// ids last. Once the user ids are no longer root, the process could not change its groups any
// more.
bool DropToUnprivilegedUser()
{
    // A process that is not root returns true without changing anything.
    if (::geteuid() != 0)
        return true;
    constexpr uid_t nobody = 65534;
    constexpr gid_t nogroup = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(nogroup, nogroup, nogroup) == 0
        && ::setresuid(nobody, nobody, nobody) == 0;
}
