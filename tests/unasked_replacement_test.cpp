// Nothing replaced, patched or written from old contents without a word: a
// file of the voice's name that is not a voice (the program's own output), a voice
// chosen as the data file, a sound changed while the question about its
// conversion is open. The window's questions as the recorder sees them (the
// window shows each in the box its form names), and tollmere-cli's answers
// from its options.

#include "atomic_output.h"
#include "cli_run.h"
#include "jobs.h"
#include "recording_ui.h"
#include "sound_files.h"
#include "test_files.h"
#include "voice_samples.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace tollmere;

namespace {

using A = UiServices::Answer;

constexpr int OggVorbis = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

class Unasked : public testing::Test {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }

    // A folder of 59 short Ogg Vorbis samples, ready as they are; the
    // sample at wavAt (when given) is a WAV file under its .ogg name.
    QString writeSamples(const QString &name, int wavAt = -1)
    {
        const QString folder = path(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString tone = path("tone.ogg");
        if (!QFile::exists(tone))
            WriteSound(tone, {OggVorbis, 8000, 1, 0.2});
        const QByteArray ogg = ReadFile(tone);
        for (int k = 0; k < VoiceSampleCount; ++k) {
            const QString sample
                = folder + "/" + QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(k)]);
            if (k == wavAt)
                WriteSound(sample, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.5});
            else
                WriteFile(sample, ogg);
        }
        return folder + "/";
    }

    QTemporaryDir dir;
};

// What stands where the voice is to be written, and whether the user is
// asked before it is replaced.
struct InTheWay {
    std::string name;
    QByteArray bytes; // empty with ownVoice
    bool ownVoice; // the program's earlier output: a voice
    bool asked;
};

class VoiceOverAFile : public Unasked, public testing::WithParamInterface<InTheWay> { };

TEST_P(VoiceOverAFile, IsReplacedOnlyWhenItIsTheProgramsOwnOrWithConsent)
{
    const InTheWay &row = GetParam();
    const QString folder = writeSamples("samples");
    const QString voice = folder + "myvoice.chk";
    if (row.ownVoice) {
        RecordingUi first;
        ASSERT_TRUE(Shown(BuildVoice(folder, first), first));
    } else {
        WriteFile(voice, row.bytes);
    }
    const QByteArray before = ReadFile(voice);

    // Cancel, the default, keeps the file.
    RecordingUi ui;
    ui.letBytesIn = false;
    ui.answers = {A::Cancel};
    const Outcome cancelled = BuildVoice(folder, ui);
    if (row.asked) {
        EXPECT_EQ(cancelled.kind(), Outcome::Kind::Cancelled);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].form, UiServices::Box::OkCancelDefaultCancel);
        EXPECT_EQ(ui.messages[0].title, "Replace files");
        EXPECT_EQ(ui.messages[0].text,
                  "The file to write already exists with other "
                  "contents:\n\n"
                      + voice + "\n\nReplace it?");
        EXPECT_EQ(ReadFile(voice), before);
        EXPECT_EQ(FolderEntries(path("samples")).size(), VoiceSampleCount + 1);

        // OK replaces it.
        RecordingUi yes;
        yes.letBytesIn = false;
        yes.answers = {A::Ok};
        EXPECT_TRUE(Shown(BuildVoice(folder, yes), yes));
    } else {
        EXPECT_TRUE(Shown(cancelled, ui));
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(ui.answers.size(), 1u);
    }
    EXPECT_TRUE(ReadFile(voice).startsWith(BigEndian(59)));

    // The command line refuses it without --overwrite, naming it.
    WriteFile(voice, row.ownVoice ? before : row.bytes);
    const CliRun build = RunCli({"build", folder});
    if (row.asked) {
        EXPECT_EQ(build.exitCode, 1);
        EXPECT_TRUE(build.err.contains("give --overwrite")) << build.err.toStdString();
        EXPECT_EQ(ReadFile(voice), row.bytes);
        const CliRun overwrite = RunCli({"build", folder, "--overwrite"});
        EXPECT_EQ(overwrite.exitCode, 0) << overwrite.err.toStdString();
    } else {
        EXPECT_EQ(build.exitCode, 0) << build.err.toStdString();
    }
    EXPECT_TRUE(ReadFile(voice).startsWith(BigEndian(59)));
}

INSTANTIATE_TEST_SUITE_P(
    Unasked, VoiceOverAFile,
    testing::Values(
        InTheWay{"someones_notes", "Buy milk.\nCall the garage.\n", false, true},
        InTheWay{"an_empty_file", "", false, true},
        InTheWay{"a_data_file", MakeContainer({Pattern(30, 1), Pattern(40, 2)}), false, true},
        InTheWay{"a_container_cut_short", MakeContainer({"OggS", "OggS"}).chopped(2), false, true},
        InTheWay{"the_programs_earlier_voice", {}, true, false}),
    RowName());

TEST_F(Unasked, VoiceOutputOverNotesIsRefusedWithoutOverwrite)
{
    const QString folder = writeSamples("samples");
    RecordingUi ui;
    ASSERT_TRUE(Shown(BuildVoice(folder, ui), ui));
    const QString notes = path("notes.txt");
    WriteFile(notes, "mine");
    const QStringList edit = {"voice",     folder + "myvoice.chk",
                              "--replace", "TurnLeft=" + folder + "After.ogg",
                              "--output",  notes};
    const CliRun refused = RunCli(edit);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("give --overwrite")) << refused.err.toStdString();
    EXPECT_EQ(ReadFile(notes), "mine");
    const CliRun overwritten = RunCli(edit + QStringList{"--overwrite"});
    EXPECT_EQ(overwritten.exitCode, 0) << overwritten.err.toStdString();
    EXPECT_TRUE(ReadFile(notes).startsWith(BigEndian(59)));
}

// The question of a module count the program does not know, about a voice
// chosen as the data file and about a data file.
struct ChosenAsData {
    std::string name;
    int otherModules; // before the 59 samples
    bool voice; // the last 59 modules are Ogg sounds
};

class DataFileChosen : public Unasked, public testing::WithParamInterface<ChosenAsData> { };

const QString UnknownCountLines = "Since I haven't seen this number before I can't be sure that\n"
                                  "the resulting file will work.\n\n"
                                  "You can continue or cancel, the choice is yours";
const QString VoiceLine = "This file is a voice, not a data file: patching it would put POI "
                          "warning sounds in place of its spoken words.";

TEST_P(DataFileChosen, AVoiceIsSaidToBeOneWithCancelTheDefault)
{
    const ChosenAsData &row = GetParam();
    std::vector<QByteArray> modules;
    for (int k = 0; k < row.otherModules; ++k)
        modules.push_back(Pattern(40 + k, k));
    for (int k = 0; k < VoiceSampleCount; ++k)
        modules.push_back(row.voice ? "OggS" + Pattern(20 + k, k) : Pattern(30 + k, 100 + k));
    const QString source = path("voice.chk");
    WriteFile(source, MakeContainer(modules));
    const int count = row.otherModules + VoiceSampleCount;

    GenerateInputs inputs;
    inputs.sourcePath = source;
    RecordingUi ui;
    ui.answers = {A::Cancel};
    EXPECT_EQ(GenerateNewFile(inputs, ui).kind(), Outcome::Kind::Cancelled);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Unknown file version");
    const QString lines = QString("This DATA.CHK file appears to have %1 modules.\n").arg(count)
        + UnknownCountLines;
    EXPECT_EQ(ui.messages[0].text, row.voice ? lines + "\n\n" + VoiceLine : lines);
    EXPECT_EQ(ui.messages[0].form,
              row.voice ? UiServices::Box::OkCancelDefaultCancel : UiServices::Box::OkCancel);
    EXPECT_FALSE(QFile::exists(path("new_voice.chk")));

    const CliRun patch = RunCli({"patch", source, "--device", "go", "--sound",
                                 "0=" + source}); // any file: nothing gets that far
    EXPECT_EQ(patch.exitCode, 1);
    EXPECT_EQ(patch.err.contains(VoiceLine), row.voice) << patch.err.toStdString();
    EXPECT_TRUE(patch.err.contains("give --yes")) << patch.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("new_voice.chk")));
}

INSTANTIATE_TEST_SUITE_P(Unasked, DataFileChosen,
                         testing::Values(ChosenAsData{"a_voice", 0, true},
                                         ChosenAsData{"a_voice_with_modules_before", 7, true},
                                         ChosenAsData{"a_data_file", 41, false}),
                         RowName());

// A sound changed (in place) while the question about its conversion is
// open stops the job with the message for a file changed after its check;
// unchanged, it is written.
struct ChangedWhileAsked {
    std::string name;
    bool slot; // a POI sound of a data file, else a voice sample
    bool changed;
};

class ConvertQuestion : public Unasked, public testing::WithParamInterface<ChangedWhileAsked> { };

TEST_P(ConvertQuestion, ASoundChangedMeanwhileStopsTheJob)
{
    const ChangedWhileAsked &row = GetParam();
    QString sound;
    QString label;
    QString output;
    std::function<Outcome(RecordingUi &)> job;
    GenerateInputs inputs;
    QString folder;
    if (row.slot) {
        std::vector<QByteArray> modules;
        for (int k = 1; k <= 140; ++k)
            modules.push_back(Pattern(8, k));
        WriteFile(path("data.chk"), MakeContainer(modules));
        sound = path("warning.wav");
        WriteSound(sound, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.5});
        inputs.sourcePath = path("data.chk");
        inputs.soundPaths[0] = sound;
        inputs.soundNames[0] = label = QString::fromLatin1(SoundSlotNames[0]);
        output = path("new_data.chk");
        job = [&](RecordingUi &ui) { return GenerateNewFile(inputs, ui); };
    } else {
        folder = writeSamples("samples", 56);
        label = "TurnLeft.ogg";
        sound = folder + label;
        output = folder + "myvoice.chk";
        job = [&](RecordingUi &ui) { return BuildVoice(folder, ui); };
    }
    WriteSound(path("other.wav"), {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 0.7});
    const QByteArray other = ReadFile(path("other.wav"));

    RecordingUi ui;
    ui.answers = {A::Ok};
    ui.onQuestion = [&](const QString &title) {
        if (row.changed && title == "Convert sounds") {
            // Rewritten in place: the same file, other contents.
            QFile file(sound);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(other), other.size());
        }
    };
    const bool done = Shown(job(ui), ui);
    ASSERT_GE(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Convert sounds");
    if (row.changed) {
        EXPECT_FALSE(done);
        const QString said = ui.messages.back().text;
        EXPECT_TRUE(said.startsWith("The file " + sound + "\nfor " + label
                                    + " was changed after it was checked.\n"))
            << said.toStdString();
        EXPECT_FALSE(QFile::exists(output));
    } else {
        EXPECT_TRUE(done);
        EXPECT_TRUE(QFile::exists(output));
    }
}

INSTANTIATE_TEST_SUITE_P(Unasked, ConvertQuestion,
                         testing::Values(ChangedWhileAsked{"slot_sound_changed", true, true},
                                         ChangedWhileAsked{"slot_sound_unchanged", true, false},
                                         ChangedWhileAsked{"voice_sample_changed", false, true},
                                         ChangedWhileAsked{"voice_sample_unchanged", false, false}),
                         RowName());

} // namespace
