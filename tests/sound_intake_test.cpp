// What the jobs do with each kind of sound: a ready one goes in byte for
// byte, one that needs conversion only after one question (converted into
// the output, no file left anywhere), a file that is not a sound only after a
// question whose default is Cancel, and nothing is written when the user
// says no.

#include "recording_ui.h"
#include "sound_files.h"
#include "test_files.h"

#include "audio.h"
#include "jobs.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tollmere;

namespace {

enum class Kind { VorbisTone, EmptyFile, WavTone, TextFile, VeryLongWav };

struct IntakeCase {
    std::string name;
    Kind kind;
    UiServices::Answer answer; // to the question the sound brings, if any
    const char *questionTitle; // nullptr: no question
    bool written;
    bool convertedIn; // the slot holds a conversion, not the file's bytes
};

void PrintTo(const IntakeCase &c, std::ostream *out)
{
    *out << c.name;
}

class SoundIntakeInGenerate : public testing::TestWithParam<IntakeCase> {
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

void MakeSound(Kind kind, const QString &path)
{
    switch (kind) {
    case Kind::VorbisTone:
        WriteSound(path, {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, 1.0, Signal::Tone, 0.3});
        break;
    case Kind::EmptyFile:
        WriteFile(path, {});
        break;
    case Kind::WavTone:
        WriteSound(path, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1.0, Signal::Tone, -1});
        break;
    case Kind::TextFile:
        WriteFile(path, "This is a shopping list, not a sound.\n");
        break;
    case Kind::VeryLongWav:
        WriteSound(path, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 600.0, Signal::Rich, -1});
        break;
    }
}

TEST_P(SoundIntakeInGenerate, FollowsTheVerdictAndTheAnswer)
{
    const IntakeCase &c = GetParam();
    std::vector<QByteArray> modules;
    for (int k = 0; k < 140; ++k)
        modules.push_back(Pattern(20 + k % 5, k));
    const QByteArray source = MakeContainer(modules);
    WriteFile(path("data.chk"), source);
    const QString sound = path("chosen.snd");
    MakeSound(c.kind, sound);
    const QByteArray soundBytes = ReadFile(sound);

    GenerateInputs inputs;
    inputs.sourcePath = path("data.chk");
    inputs.soundPaths[0] = sound;
    for (size_t slot = 0; slot < SoundSlotCount; ++slot)
        inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
    RecordingUi ui;
    ui.letBytesIn = false;
    if (c.questionTitle)
        ui.answers.push_back(c.answer);

    const Outcome outcome = GenerateNewFile(inputs, ui);

    if (c.questionTitle) {
        ASSERT_GE(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, QLatin1String(c.questionTitle));
        EXPECT_TRUE(ui.messages[0].text.contains("Beep 1: " + sound))
            << ui.messages[0].text.toStdString();
        if (c.kind == Kind::TextFile) {
            EXPECT_EQ(ui.messages[0].form, UiServices::Box::OkCancelDefaultCancel);
        }
    } else {
        EXPECT_TRUE(ui.messages.empty());
    }
    EXPECT_EQ(outcome.ok(), c.written) << outcome.text().toStdString();
    EXPECT_EQ(ReadFile(path("data.chk")), source);
    const QStringList leftOver
        = FolderEntries(dir.path()).filter(QRegularExpression("^(?!data\\.chk$|chosen\\.snd$)"));
    if (!c.written) {
        EXPECT_EQ(leftOver, QStringList()) << "nothing is written";
        return;
    }
    EXPECT_EQ(leftOver, QStringList({"new_data.chk"}));

    // Module 110 holds slot 0 on a TomTom GO.
    ChkContainer output;
    ASSERT_TRUE(OpenContainer(path("new_data.chk"), ui, output).ok());
    const ModuleEntry &row = output.table.row(110);
    ASSERT_TRUE(output.file.seek(row.sourceOffset));
    const QByteArray module = output.file.read(row.length);
    const std::optional<qint32> length = ReadWrappedSoundLength(module, module.size());
    ASSERT_TRUE(length);
    const QByteArray inside = module.mid(16, *length);
    if (!c.convertedIn) {
        EXPECT_EQ(inside, soundBytes); // byte for byte
        return;
    }
    EXPECT_NE(inside, soundBytes);
    EXPECT_LE(inside.size(), audio::SlotSizeLimit);
    const audio::SoundProbe converted = audio::ProbeSound(inside, audio::SlotSizeLimit);
    EXPECT_EQ(converted.verdict, audio::Verdict::Ready) << converted.reason.toStdString();
    EXPECT_EQ(converted.channels, 1);
    EXPECT_NEAR(converted.seconds(), audio::ProbeSound(sound, audio::NoSizeLimit).seconds(), 0.030);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, SoundIntakeInGenerate,
    testing::Values(IntakeCase{"ready_vorbis_goes_in_as_it_is", Kind::VorbisTone,
                               UiServices::Answer::Ok, nullptr, true, false},
                    IntakeCase{"empty_file_goes_in_as_it_is", Kind::EmptyFile,
                               UiServices::Answer::Ok, nullptr, true, false},
                    IntakeCase{"wav_converted_on_ok", Kind::WavTone, UiServices::Answer::Ok,
                               "Convert sounds", true, true},
                    IntakeCase{"wav_cancelled_writes_nothing", Kind::WavTone,
                               UiServices::Answer::Cancel, "Convert sounds", false, false},
                    IntakeCase{"text_taken_as_it_is_on_ok", Kind::TextFile, UiServices::Answer::Ok,
                               "Not a sound", true, false},
                    IntakeCase{"text_cancelled_writes_nothing", Kind::TextFile,
                               UiServices::Answer::Cancel, "Not a sound", false, false},
                    IntakeCase{"sound_too_long_for_a_slot_is_refused", Kind::VeryLongWav,
                               UiServices::Answer::Ok, "Convert sounds", false, false}),
    RowName());

TEST(SoundIntakeInBuild, ASampleThatIsNoVorbisIsConvertedIntoTheVoice)
{
    QTemporaryDir dir;
    std::vector<QByteArray> samples;
    for (size_t k = 0; k < VoiceSampleCount; ++k) {
        const QString sample = dir.filePath(QString::fromLatin1(VoiceSampleNames[k]));
        if (k == 7)
            WriteSound(sample,
                       {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 16000, 1, 0.5, Signal::Tone, -1});
        else
            WriteSound(sample,
                       {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 16000, 1, 0.2, Signal::Tone, 0.2});
        samples.push_back(ReadFile(sample));
    }
    RecordingUi ui;
    ui.letBytesIn = false;
    ui.answers.push_back(UiServices::Answer::Ok);

    ASSERT_TRUE(Shown(BuildVoice(dir.path() + "/", ui), ui));

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Convert sounds");
    EXPECT_TRUE(ui.messages[0].text.contains(QString::fromLatin1(VoiceSampleNames[7]) + ": "));
    ChkContainer voice;
    ASSERT_TRUE(OpenContainer(dir.filePath("myvoice.chk"), ui, voice).ok());
    for (qint32 k = 1; k <= VoiceSampleCount; ++k) {
        const ModuleEntry &row = voice.table.row(k);
        ASSERT_TRUE(voice.file.seek(row.sourceOffset));
        const QByteArray module = voice.file.read(row.length);
        if (k != 8) {
            EXPECT_EQ(module, samples[static_cast<size_t>(k - 1)])
                << "ready samples go in as they are";
            continue;
        }
        const audio::SoundProbe converted = audio::ProbeSound(module, audio::NoSizeLimit);
        EXPECT_EQ(converted.verdict, audio::Verdict::Ready) << converted.reason.toStdString();
        EXPECT_NEAR(converted.seconds(), 0.5, 0.030);
    }
    EXPECT_EQ(FolderEntries(dir.path()).filter(".tollmere-"), QStringList());
}

} // namespace
