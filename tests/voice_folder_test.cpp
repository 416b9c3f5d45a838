// One job per voice folder, and no sample without its words: the folder's
// lock between processes, takes.tsv after a job killed at chosen points,
// files another user cannot read, and the languages speak takes.

#include "folder_lock.h"
#include "job_runs.h"
#include "recording_ui.h"
#include "test_files.h"

#include "atomic_output.h"
#include "jobs.h"
#include "take_phrases.h"
#include "voice_takes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tollmere;

namespace {

// --- takes.tsv after a job killed between its steps -----------------------

TakeCommitPoint KillAt = TakeCommitPoint::WordsKept;

void killHere(TakeCommitPoint point)
{
    if (point == KillAt)
        ::raise(SIGKILL);
}

// Commits new takes of samples 3 and 40 in a child process that is killed
// at the point; true when it was killed there.
bool CommitKilledAt(const QString &folder, TakeCommitPoint point)
{
    const pid_t child = ::fork();
    if (child == 0) {
        KillAt = point;
        SetTakeCommitHook(killHere);
        std::vector<TakeToCommit> takes;
        for (const int sample : {3, 40}) {
            const QByteArray bytes = "new take of " + QByteArray::number(sample);
            auto file = std::make_unique<AtomicOutput>(SamplePath(folder, sample));
            if (!file->open().ok() || !file->write(bytes).ok())
                ::_exit(2);
            takes.push_back({sample, QStringLiteral("new words of %1").arg(sample), std::move(file),
                             TakeDigest(bytes)});
        }
        (void)CommitTakesWithPhrases(folder, std::move(takes));
        ::_exit(3); // not killed
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status)
        && WTERMSIG(status) == SIGKILL;
}

struct KillCase {
    std::string name;
    TakeCommitPoint point;
    bool earlierTake; // sample 3 had a take before
    bool newTakesInPlace; // what the folder holds after the kill
};

class KilledCommit : public testing::TestWithParam<KillCase> { };

// Whatever point the job was killed at, each sample present has the words
// it was made from, a later job keeps them, and an edited phrase is found.
TEST_P(KilledCommit, LeavesEverySampleWithItsWords)
{
    const KillCase &row = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.path();
    if (row.earlierTake) {
        auto file = std::make_unique<AtomicOutput>(SamplePath(folder, 3));
        ASSERT_TRUE(file->open().ok());
        ASSERT_TRUE(file->write("earlier take").ok());
        ASSERT_TRUE(
            CommitTakeWithPhrase(folder, 3, "earlier words", std::move(file), "earlier take").ok());
    }
    ASSERT_TRUE(CommitKilledAt(folder, row.point));

    const auto expectWords = [&](const char *when) {
        TakePhrases kept;
        ASSERT_TRUE(ReadTakePhrases(folder, kept).ok()) << when;
        for (const int sample : {3, 40}) {
            const QString path = SamplePath(folder, sample);
            const QString words = kept[static_cast<size_t>(sample)];
            if (row.newTakesInPlace) {
                EXPECT_EQ(ReadFile(path), "new take of " + QByteArray::number(sample)) << when;
                EXPECT_EQ(words, QStringLiteral("new words of %1").arg(sample)) << when;
            } else if (sample == 3 && row.earlierTake) {
                EXPECT_EQ(ReadFile(path), "earlier take") << when;
                EXPECT_EQ(words, QStringLiteral("earlier words")) << when;
            } else {
                EXPECT_FALSE(QFile::exists(path)) << when;
            }
        }
    };
    expectWords("after the kill");
    // A later job's takes.tsv settles what the killed one left pending.
    auto file = std::make_unique<AtomicOutput>(SamplePath(folder, 10));
    ASSERT_TRUE(file->open().ok());
    ASSERT_TRUE(file->write("later take").ok());
    ASSERT_TRUE(
        CommitTakeWithPhrase(folder, 10, "later words", std::move(file), "later take").ok());
    expectWords("after a later job");

    // The phrases now say the new words: an earlier take says other ones.
    VoicePhrases phrases;
    phrases[3] = QStringLiteral("new words of 3");
    phrases[10] = QStringLiteral("later words");
    phrases[40] = QStringLiteral("new words of 40");
    std::array<bool, VoiceSampleCount> changed{};
    changed[3] = !row.newTakesInPlace && row.earlierTake;
    EXPECT_EQ(ChangedSamples(folder, phrases), changed);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QLatin1String(FolderLockFileName))));
}

INSTANTIATE_TEST_SUITE_P(
    TakesFile, KilledCommit,
    testing::Values(
        KillCase{"killed_once_the_words_are_kept", TakeCommitPoint::WordsKept, false, false},
        KillCase{"killed_once_the_words_are_kept_over_an_earlier_take", TakeCommitPoint::WordsKept,
                 true, false},
        KillCase{"killed_once_the_takes_are_in_place", TakeCommitPoint::TakesInPlace, false, true},
        KillCase{"killed_once_the_takes_are_in_place_over_an_earlier_take",
                 TakeCommitPoint::TakesInPlace, true, true}),
    RowName());

// In a folder that keeps words, a sample that comes without any (put there
// by hand after the first take) is taken for changed; the samples there
// before any words were kept, and those taken whole from a voice, are not.
TEST(TakesFile, ASampleWithoutWordsIsTakenForChanged)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    WriteFile(SamplePath(folder, 5), "a file there before any words were kept");
    const VoicePhrases phrases = DefaultPhrases(QStringLiteral("en"));
    EXPECT_EQ(ChangedSamples(folder, phrases), (std::array<bool, VoiceSampleCount>{}));
    auto file = std::make_unique<AtomicOutput>(SamplePath(folder, 6));
    ASSERT_TRUE(file->open().ok());
    ASSERT_TRUE(file->write("a take").ok());
    ASSERT_TRUE(CommitTakeWithPhrase(folder, 6, phrases[6], std::move(file), "a take").ok());
    WriteFile(SamplePath(folder, 7), "a file put here by hand afterwards");
    std::array<bool, VoiceSampleCount> changed{};
    changed[7] = true;
    EXPECT_EQ(ChangedSamples(folder, phrases), changed);
    ASSERT_TRUE(ForgetTakePhrases(folder).ok());
    EXPECT_EQ(ChangedSamples(folder, phrases), (std::array<bool, VoiceSampleCount>{}));
}

// --- one job per folder -----------------------------------------------------

// Holds the folder's lock in a child process until told to let go.
class HeldElsewhere {
public:
    explicit HeldElsewhere(const QString &folder)
    {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            SetFolderLockProgramName(QStringLiteral("holder-of-the-folder"));
            FolderLock lock;
            const char taken = lock.take(folder).ok() ? 'y' : 'n';
            (void)!::write(fromChild[1], &taken, 1);
            char end;
            (void)!::read(toChild[0], &end, 1);
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_tell = toChild[1];
        char taken = 0;
        m_held = ::read(fromChild[0], &taken, 1) == 1 && taken == 'y';
        ::close(fromChild[0]);
    }
    ~HeldElsewhere()
    {
        ::close(m_tell);
        int status = 0;
        if (m_child > 0)
            ::waitpid(m_child, &status, 0);
    }
    bool held() const { return m_held; }
    pid_t pid() const { return m_child; }

private:
    pid_t m_child = -1;
    int m_tell = -1;
    bool m_held = false;
};

// Speech that says a tone for every phrase.
audio::SpeechResult SayATone(const QString &, const audio::SpeechSettings &)
{
    audio::Pcm pcm;
    pcm.sampleRate = 22050;
    pcm.channels = 1;
    for (int k = 0; k < 22050; ++k)
        pcm.samples.push_back(0.3f * static_cast<float>(std::sin(2 * M_PI * 440.0 * k / 22050)));
    return {pcm, {}};
}

struct SecondJobCase {
    std::string name;
    std::function<Outcome(const QString &folder, UiServices &ui)> job;
};

class SecondJob : public testing::TestWithParam<SecondJobCase> { };

// While another process holds the folder, every job on it is refused at
// once, naming the folder and what holds it, and writes nothing.
TEST_P(SecondJob, IsRefusedNamingTheFolderAndItsHolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    ASSERT_TRUE(QDir().mkdir(folder));
    WriteFile(SamplePath(folder, 0), "a sample");
    const FolderSnapshot before = SnapshotFolder(folder);
    {
        const HeldElsewhere holder(folder);
        ASSERT_TRUE(holder.held());
        RecordingUi ui;
        const Outcome outcome = GetParam().job(folder, ui);
        EXPECT_EQ(outcome.kind(), Outcome::Kind::Refused);
        EXPECT_TRUE(outcome.text().contains(folder)) << outcome.text().toStdString();
        EXPECT_TRUE(outcome.text().contains(
            QStringLiteral("holder-of-the-folder, process %1").arg(holder.pid())))
            << outcome.text().toStdString();
        FolderSnapshot during = SnapshotFolder(folder);
        during.erase(QLatin1String(FolderLockFileName));
        EXPECT_EQ(during, before);
    }
    // Once it has let go, the folder is free, and no lock file stays.
    FolderLock lock;
    EXPECT_TRUE(lock.take(folder).ok());
    lock.release();
    EXPECT_EQ(SnapshotFolder(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    FolderLock, SecondJob,
    testing::Values(SecondJobCase{"speak",
                                  [](const QString &folder, UiServices &ui) {
                                      SpeakInputs inputs;
                                      inputs.folder = folder;
                                      inputs.speech.language = QStringLiteral("en");
                                      return SpeakVoice(inputs, &SayATone, ui);
                                  }},
                    SecondJobCase{"a_take_saved",
                                  [](const QString &folder, UiServices &) {
                                      return SaveTake(folder, 1, SayATone({}, {}).pcm, -16);
                                  }},
                    SecondJobCase{"build",
                                  [](const QString &folder, UiServices &ui) {
                                      return BuildVoice(folder + QLatin1Char('/'), ui);
                                  }}),
    RowName());

// Within one process the lock is shared (speak's build, takes saved from
// several threads); a lock file left by a killed job holds nothing.
TEST(FolderLock, IsSharedWithinAProcessAndEndsWithItsHolder)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString lockFile = QDir(folder).filePath(QLatin1String(FolderLockFileName));
    WriteFile(lockFile, "12345 a-job-that-was-killed\n");
    FolderLock first, second;
    ASSERT_TRUE(first.take(folder).ok());
    ASSERT_TRUE(second.take(folder).ok());
    EXPECT_TRUE(ReadFile(lockFile).startsWith(QByteArray::number(::getpid()) + ' '));
    first.release();
    EXPECT_TRUE(QFile::exists(lockFile));
    second.release();
    EXPECT_FALSE(QFile::exists(lockFile));
}

// --- files another user cannot read ----------------------------------------

struct UnreadableCase {
    std::string name;
    const char *file; // takes.tsv or phrases.tsv, unreadable for the job
    bool speak; // speak, else a take saved
};

class UnreadableForTheUser : public testing::TestWithParam<UnreadableCase> { };

// A takes.tsv or phrases.tsv that the user may not read is refused by name,
// and neither it nor any sample is replaced.
TEST_P(UnreadableForTheUser, IsRefusedByNameAndNeverReplaced)
{
    const UnreadableCase &row = GetParam();
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("voice"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    WriteFile(QDir(folder).filePath(QLatin1String(PhraseFileName)),
              "# language: en\nAfter\tafter\n");
    WriteFile(QDir(folder).filePath(QLatin1String(TakePhrasesFileName)),
              "# the words\nAfter\tafter\n");
    WriteFile(SamplePath(folder, 0), "a sample of root's");
    const QString unreadable = QDir(folder).filePath(QLatin1String(row.file));
    ASSERT_EQ(::chmod(QFile::encodeName(unreadable).constData(), 0600), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(SamplePath(folder, 0)).constData(), 65534, 65534), 0);
    }
    const FolderSnapshot before = SnapshotFolder(folder);

    const ChildRun run = RunInChild(DropToUnprivilegedUser, [&](RecordingUi &ui) {
        if (row.speak) {
            SpeakInputs inputs;
            inputs.folder = folder;
            inputs.overwrite = true;
            return Shown(SpeakVoice(inputs, &SayATone, ui), ui);
        }
        return Shown(SaveTake(folder, 0, SayATone({}, {}).pcm, -16), ui);
    });
    ASSERT_TRUE(run.started);
    EXPECT_FALSE(run.done);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_TRUE(run.messages[0].text.contains(unreadable + "\ncannot be "))
        << run.messages[0].text.toStdString();
    EXPECT_TRUE(run.messages[0].text.contains("Permission denied"))
        << run.messages[0].text.toStdString();
    FolderSnapshot after = SnapshotFolder(folder);
    after.erase(QLatin1String(FolderLockFileName));
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    VoiceFolder, UnreadableForTheUser,
    testing::Values(UnreadableCase{"speak_with_takes_unreadable", "takes.tsv", true},
                    UnreadableCase{"speak_with_phrases_unreadable", "phrases.tsv", true},
                    UnreadableCase{"a_take_with_takes_unreadable", "takes.tsv", false}),
    RowName());

// --- the languages speak takes ---------------------------------------------

struct LanguageCase {
    std::string name;
    const char *given;
    const char *kept; // the folder's language afterwards; empty: refused
};

class SpokenLanguage : public testing::TestWithParam<LanguageCase> { };

// A language is one of the engine's voices or a region of one in the form of
// BCP 47; anything else is refused with the list, and nothing is written.
TEST_P(SpokenLanguage, IsAVoiceOrARegionOfOne)
{
    const LanguageCase &row = GetParam();
    QTemporaryDir dir;
    SpeakInputs inputs;
    inputs.folder = dir.filePath(QStringLiteral("voice"));
    inputs.speech.language = QLatin1String(row.given);
    inputs.voices = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("en-us"),
                     QStringLiteral("nb"), QStringLiteral("pt-br")};
    inputs.samples = {0};
    RecordingUi ui;
    const Outcome spoken = SpeakVoice(inputs, &SayATone, ui);
    if (*row.kept == 0) {
        EXPECT_EQ(spoken.kind(), Outcome::Kind::Refused);
        EXPECT_TRUE(spoken.text().contains(QLatin1String(row.given)));
        EXPECT_TRUE(spoken.text().contains(QLatin1String("de, en, en-us, nb, pt-br")))
            << spoken.text().toStdString();
        EXPECT_FALSE(QFileInfo::exists(inputs.folder));
        return;
    }
    ASSERT_TRUE(spoken.ok()) << spoken.text().toStdString();
    EXPECT_EQ(FolderLanguage(inputs.folder), QLatin1String(row.kept));
}

INSTANTIATE_TEST_SUITE_P(
    Speak, SpokenLanguage,
    testing::Values(LanguageCase{"a_voice", "de", "de"},
                    LanguageCase{"a_regional_voice", "en-US", "en-US"},
                    LanguageCase{"a_region_of_a_voice", "de_at", "de-AT"},
                    LanguageCase{"a_region_by_number", "en-150", "en-150"},
                    LanguageCase{"a_region_of_a_regional_voice", "pt-br", "pt-BR"},
                    LanguageCase{"words_after_a_voice", "no-such-language", ""},
                    LanguageCase{"a_voice_the_engine_lacks", "no", ""},
                    LanguageCase{"a_region_of_a_voice_the_engine_lacks", "fr-BE", ""},
                    LanguageCase{"a_variant_not_a_voice", "de-1901", ""},
                    LanguageCase{"nonsense", "klingon!", ""}),
    RowName());

} // namespace
