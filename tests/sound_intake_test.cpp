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
#include "shaping.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ogg/ogg.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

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
        if (c.kind == Kind::TextFile || c.kind == Kind::EmptyFile) {
            EXPECT_EQ(ui.messages[0].form, UiServices::Box::OkCancelDefaultCancel);
        }
        if (c.kind == Kind::EmptyFile) {
            EXPECT_TRUE(ui.messages[0].text.contains("Beep 1: " + sound
                                                     + "\n    empty: silences this warning"))
                << ui.messages[0].text.toStdString();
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
                    IntakeCase{"empty_file_goes_in_as_it_is_on_ok", Kind::EmptyFile,
                               UiServices::Answer::Ok, "Empty sounds", true, false},
                    IntakeCase{"empty_file_cancelled_writes_nothing", Kind::EmptyFile,
                               UiServices::Answer::Cancel, "Empty sounds", false, false},
                    IntakeCase{"wav_converted_on_ok", Kind::WavTone, UiServices::Answer::Ok,
                               "Convert sounds", true, true},
                    IntakeCase{"wav_cancelled_writes_nothing", Kind::WavTone,
                               UiServices::Answer::Cancel, "Convert sounds", false, false},
                    IntakeCase{"text_taken_as_it_is_on_ok", Kind::TextFile, UiServices::Answer::Ok,
                               "Not a sound", true, false},
                    IntakeCase{"text_cancelled_writes_nothing", Kind::TextFile,
                               UiServices::Answer::Cancel, "Not a sound", false, false},
                    IntakeCase{"sound_too_long_for_a_slot_is_refused", Kind::VeryLongWav,
                               UiServices::Answer::Cancel, "Cut sounds", false, false}),
    RowName());

// ---------------------------------------------------------------- levels

constexpr int Rate = 44100;

// Speech-like samples at a loudness.
std::vector<float> SpeechAt(double lufs, double seconds = 2.0)
{
    std::vector<float> samples = SpeechLike(Rate, seconds, 0.5);
    const double gain
        = std::pow(10.0, (lufs - audio::MeasureLoudness(samples, Rate).integratedLufs) / 20);
    for (float &sample : samples)
        sample = static_cast<float>(sample * gain);
    return samples;
}

// A data file of 140 modules whose 15 slots (on a TomTom GO) hold Ogg Vorbis
// sounds: five at -20, five at -24 and five at -28 LUFS, a median of -24.
QByteArray DataFileWithSounds(const QString &folder)
{
    std::vector<QByteArray> modules;
    for (int k = 0; k < 140; ++k)
        modules.push_back(Pattern(20 + k % 5, k));
    const SoundBlock block(140);
    for (int slot = 0; slot < SoundSlotCount; ++slot) {
        const QString path = folder + QStringLiteral("/device%1.ogg").arg(slot);
        WriteSamples(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, Rate, 1,
                     SpeechAt(-20.0 - 4 * (slot % 3), 1.0));
        modules[size_t(*block.moduleForSlot(slot, DeviceType::Go) - 1)]
            = MakeWrappedSound(ReadFile(path));
        QFile::remove(path);
    }
    return MakeContainer(modules);
}

// The sound slot 0 holds in the new file.
QByteArray SlotZero(const QString &path)
{
    QuietServices quiet;
    const SlotSound sound = ReadSlotSound(path, 0, DeviceType::Go, quiet);
    EXPECT_TRUE(sound.present) << sound.absence.toStdString();
    return sound.bytes;
}

struct LevelCase {
    std::string name;
    bool vorbis; // the chosen sound is a ready Ogg Vorbis file, else a WAV
    double lufs; // the chosen sound's loudness
    bool keepLevel;
    bool level; // levelled even when ready
    std::optional<double> result; // the loudness in the new file; nullopt: the file byte for byte
};

void PrintTo(const LevelCase &c, std::ostream *out)
{
    *out << c.name;
}

class SoundLevels : public testing::TestWithParam<LevelCase> { };

// A converted sound is as loud as the device's own sounds (their median),
// unless told to keep its level; a ready sound goes in byte for byte unless
// it is to be levelled.
TEST_P(SoundLevels, MatchTheDevicesOwnSounds)
{
    const LevelCase &c = GetParam();
    QTemporaryDir dir;
    const QString data = dir.filePath("data.chk");
    WriteFile(data, DataFileWithSounds(dir.path()));
    const QString sound = dir.filePath(c.vorbis ? "chosen.ogg" : "chosen.wav");
    WriteSamples(sound,
                 c.vorbis ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                 Rate, 2, [&] {
                     std::vector<float> stereo;
                     for (const float sample : SpeechAt(c.lufs))
                         stereo.insert(stereo.end(), 2, sample);
                     return stereo;
                 }());

    GenerateInputs inputs;
    inputs.sourcePath = data;
    inputs.soundPaths[0] = sound;
    for (size_t slot = 0; slot < SoundSlotCount; ++slot)
        inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
    inputs.keepLevel = c.keepLevel;
    inputs.level[0] = c.level;
    RecordingUi ui;
    ui.letBytesIn = false;
    if (c.result)
        ui.answers.push_back(UiServices::Answer::Ok);
    ASSERT_TRUE(Shown(GenerateNewFile(inputs, ui), ui));

    const QByteArray inside = SlotZero(dir.filePath("new_data.chk"));
    if (!c.result) {
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(inside, ReadFile(sound));
        return;
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Convert sounds");
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8("Beep 1: .*\n    .*\n    becomes 2\\.0 s → "
                                                     "2\\.0 s, 44\\.1 kHz, quality \\d+, \\d+ KB"))
                    .match(ui.messages[0].text)
                    .hasMatch())
        << ui.messages[0].text.toStdString();
    const audio::Loudness loudness = audio::MeasureLoudness(inside);
    EXPECT_NEAR(loudness.integratedLufs, *c.result, c.keepLevel ? 0.5 : 1.0);
    EXPECT_LE(loudness.truePeakDbtp, audio::MaxTruePeakDbtp);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SoundLevels,
    testing::Values(LevelCase{"quiet_wav_raised_to_the_median", false, -35, false, false, -24.0},
                    LevelCase{"hot_wav_lowered_to_the_median", false, -8, false, false, -24.0},
                    LevelCase{"keep_level_leaves_it", false, -35, true, false, -35.0},
                    LevelCase{"ready_sound_byte_for_byte", true, -35, false, false, std::nullopt},
                    LevelCase{"ready_sound_levelled_when_asked", true, -35, false, true, -24.0}),
    RowName());

// The device's own sound of a slot, levelled like the others where no sound
// is chosen for it.
TEST(SoundLevels, DevicesOwnSoundLevelled)
{
    QTemporaryDir dir;
    const QString data = dir.filePath("data.chk");
    WriteFile(data, DataFileWithSounds(dir.path()));
    GenerateInputs inputs;
    inputs.sourcePath = data;
    for (size_t slot = 0; slot < SoundSlotCount; ++slot)
        inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
    inputs.level[0] = true; // slot 0 holds a sound at -20 LUFS
    RecordingUi ui;
    ui.letBytesIn = false;
    ui.answers.push_back(UiServices::Answer::Ok);
    ASSERT_TRUE(Shown(GenerateNewFile(inputs, ui), ui));
    EXPECT_TRUE(ui.messages[0].text.contains("Beep 1 (the device's own sound): "))
        << ui.messages[0].text.toStdString();
    EXPECT_NEAR(audio::MeasureLoudness(SlotZero(dir.filePath("new_data.chk"))).integratedLufs, -24,
                1.0);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"data.chk", "new_data.chk"}));
}

// ------------------------------------------------ work done ahead of the job

// What the window did ahead of Generate, as the job finds it.
enum class Ahead {
    Converted, // the chosen sound converted on the job's level from its bytes
    ConvertedOfOtherBytes, // ... from bytes the file no longer holds
    ConvertedOnOtherLevel,
    Abandoned, // begun, then dropped: the choice changed
    StillBeingMade, // begun, and read and finished only while the job goes on
    DeviceSoundConverted, // the device's own sound, levelled
    TargetMeasured, // the data file's level from its own sounds (set here to -12)
    TargetOfOtherSounds, // ... measured from other sounds
};

struct AheadCase {
    std::string name;
    Ahead ahead;
    double seconds; // the chosen sound's length: a 0.5 s one is held whole, a 1 s one is not
    bool taken; // the conversion made ahead is what goes in
    std::optional<double> lufs; // else, when set: the loudness of what goes in
};

void PrintTo(const AheadCase &c, std::ostream *out)
{
    *out << c.name;
}

class WorkAhead : public testing::TestWithParam<AheadCase> { };

// A conversion (or the level) made ahead is used only when it was made from
// the very bytes the job reads, on the job's own terms; otherwise the job
// converts, and writes exactly what it writes without any work ahead. One
// still being made is waited for.
TEST_P(WorkAhead, IsTakenOnlyWhenItIsOfTheBytesTheJobReads)
{
    const AheadCase &c = GetParam();
    QTemporaryDir dir;
    const QString data = dir.filePath("data.chk");
    WriteFile(data, DataFileWithSounds(dir.path()));
    GenerateInputs inputs;
    inputs.sourcePath = data;
    for (size_t slot = 0; slot < SoundSlotCount; ++slot)
        inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
    const QString chosen = dir.filePath("chosen.wav");
    const bool deviceSound = c.ahead == Ahead::DeviceSoundConverted;
    if (deviceSound) {
        inputs.level[0] = true;
    } else {
        WriteSound(chosen,
                   {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, c.seconds, Signal::Tone, -1});
        inputs.soundPaths[0] = chosen;
    }
    const QString output = dir.filePath("new_data.chk");
    const auto generate = [&](RecordingUi &ui) {
        ui.letBytesIn = false;
        ui.answers.push_back(UiServices::Answer::Ok);
        EXPECT_TRUE(Shown(GenerateNewFile(inputs, ui), ui));
        const QByteArray written = ReadFile(output);
        QFile::remove(output);
        return written;
    };
    RecordingUi alone;
    const QByteArray byItself = generate(alone);

    // The level and the bytes as the window reads them ahead of the job.
    ChkContainer container;
    QuietServices quiet;
    ASSERT_TRUE(OpenContainer(data, quiet, container, SlotRowsRequest()).ok());
    const std::vector<QByteArray> deviceSounds = SlotSounds(container, DeviceType::Go);
    const double target = MedianLoudnessOf(deviceSounds);
    const QByteArray bytes
        = deviceSound ? ReadSlotSound(container, 0, DeviceType::Go).bytes : ReadFile(chosen);
    const QString name = deviceSound ? PreparedDeviceSoundName(data, 0) : chosen;
    audio::ConvertOptions options;
    options.targetLufs = c.ahead == Ahead::ConvertedOnOtherLevel ? target + 3 : target;
    // What is made ahead here stands out: a sound of its own, 3 s long.
    const QString other = dir.filePath("other.wav");
    WriteSound(other, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 3.0, Signal::Rich, -1});
    const audio::Conversion standIn = audio::ConvertToOggVorbis(other, audio::SlotSizeLimit);
    ASSERT_TRUE(standIn.ok());

    auto prepared = std::make_shared<PreparedSounds>();
    inputs.prepared = prepared;
    std::optional<std::thread> lateWorker;
    RecordingUi ui;
    switch (c.ahead) {
    case Ahead::TargetMeasured:
    case Ahead::TargetOfOtherSounds: {
        auto piece = prepared->targets.begin(data, DeviceTerms(DeviceType::Go));
        piece->setDigest(SoundsDigest(c.ahead == Ahead::TargetMeasured
                                          ? deviceSounds
                                          : std::vector<QByteArray>{"other sounds"}));
        piece->finish(-12.0);
        break;
    }
    case Ahead::StillBeingMade: {
        auto piece = prepared->conversions.begin(
            name, ConversionTerms(audio::SlotSizeLimit, options));
        // Read and finished by another thread once the job looks at the sound.
        ui.onStatus = [&, piece](const QString &text) {
            if (text == "Verifying " + chosen && !lateWorker)
                lateWorker.emplace([&, piece] {
                    piece->setDigest(SoundDigest(bytes));
                    piece->finish(standIn);
                });
        };
        break;
    }
    default: {
        auto piece
            = prepared->conversions.begin(name, ConversionTerms(audio::SlotSizeLimit, options));
        piece->setDigest(SoundDigest(c.ahead == Ahead::ConvertedOfOtherBytes
                                         ? bytes + QByteArray("changed")
                                         : bytes));
        if (c.ahead == Ahead::Abandoned)
            prepared->conversions.drop(piece);
        else
            piece->finish(standIn);
    }
    }
    const QByteArray written = generate(ui);
    if (lateWorker)
        lateWorker->join();

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Convert sounds");
    const bool saysStandIn = ui.messages[0].text.contains(
        "becomes " + audio::DescribeConversion(standIn));
    EXPECT_EQ(saysStandIn, c.taken) << ui.messages[0].text.toStdString();
    QTemporaryDir again;
    WriteFile(again.filePath("new.chk"), written);
    const QByteArray inside = SlotZero(again.filePath("new.chk"));
    if (c.taken) {
        EXPECT_EQ(inside, standIn.ogg);
        // Done ahead: the question comes at once, with no conversion before it.
        if (c.ahead != Ahead::StillBeingMade) {
            EXPECT_EQ(ui.statuses.filter("Converting"), QStringList());
        }
    } else if (c.lufs) {
        EXPECT_NEAR(audio::MeasureLoudness(inside).integratedLufs, *c.lufs, 1.0);
    } else {
        // What the job writes by itself (each encoding's stream has a serial
        // number of its own).
        EXPECT_EQ(written.size(), byItself.size());
        EXPECT_EQ(WithoutOggSerials(written), WithoutOggSerials(byItself));
        EXPECT_EQ(ui.statuses, alone.statuses);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ahead, WorkAhead,
    testing::Values(
        AheadCase{"converted_ahead_from_the_bytes_read", Ahead::Converted, 1.0, true, {}},
        AheadCase{"converted_ahead_from_a_file_held_whole", Ahead::Converted, 0.5, true, {}},
        AheadCase{"converted_from_bytes_since_changed_converted_again",
                  Ahead::ConvertedOfOtherBytes, 1.0, false, {}},
        AheadCase{"converted_on_another_level_converted_again", Ahead::ConvertedOnOtherLevel,
                  1.0, false, {}},
        AheadCase{"dropped_when_the_choice_changed_converted_again", Ahead::Abandoned, 1.0,
                  false, {}},
        AheadCase{"still_being_made_waited_for", Ahead::StillBeingMade, 1.0, true, {}},
        AheadCase{"device_sound_levelled_ahead", Ahead::DeviceSoundConverted, 0, true, {}},
        AheadCase{"level_measured_ahead_from_the_same_sounds", Ahead::TargetMeasured, 1.0, false,
                  -12.0},
        AheadCase{"level_measured_from_other_sounds_measured_again", Ahead::TargetOfOtherSounds,
                  1.0, false, {}}),
    RowName());

// While converting, the status line counts the sounds done; a stop ends the
// conversion, and nothing is written.
TEST(SoundConversionProgress, CountsAndStops)
{
    QTemporaryDir dir;
    std::vector<QByteArray> modules;
    for (int k = 0; k < 140; ++k)
        modules.push_back(Pattern(20 + k % 5, k));
    WriteFile(dir.filePath("data.chk"), MakeContainer(modules));
    GenerateInputs inputs;
    inputs.sourcePath = dir.filePath("data.chk");
    for (size_t slot = 0; slot < SoundSlotCount; ++slot)
        inputs.soundNames[slot] = QString::fromLatin1(SoundSlotNames[slot]);
    for (size_t slot = 0; slot < 2; ++slot) {
        inputs.soundPaths[slot] = dir.filePath(QStringLiteral("chosen%1.wav").arg(slot));
        WriteSound(
            inputs.soundPaths[slot],
            {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 1.0 + double(slot), Signal::Tone, -1});
    }
    {
        RecordingUi ui;
        ui.letBytesIn = false;
        ui.answers.push_back(UiServices::Answer::Ok);
        ASSERT_TRUE(Shown(GenerateNewFile(inputs, ui), ui));
        const QStringList converting = ui.statuses.filter("Converting");
        EXPECT_EQ(converting,
                  QStringList({"Converting 2 sounds", "Converting 1 of 2 - 50%",
                               "Converting 2 of 2 - 100%"}));
        QFile::remove(dir.filePath("new_data.chk"));
    }

    // A stop asked as the conversion starts: every conversion sees it at its
    // first block, none is counted as done, and nothing is written.
    RecordingUi ui;
    ui.letBytesIn = false;
    ui.onStatus = [&](const QString &text) {
        if (text == "Converting 2 sounds")
            ui.requestStop();
    };
    const Outcome outcome = GenerateNewFile(inputs, ui);
    EXPECT_EQ(outcome.kind(), Outcome::Kind::Cancelled);
    EXPECT_EQ(ui.statuses.filter("Converting"), QStringList({"Converting 2 sounds"}));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("new_data.chk")));
}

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

// The Ogg sample with the granule position of its last page moved back by
// frames (its checksum set right): still a whole stream, of other length.
QByteArray EndingEarlier(QByteArray bytes, qint64 frames)
{
    const qsizetype last = bytes.lastIndexOf("OggS");
    qint64 granule = 0;
    std::memcpy(&granule, bytes.constData() + last + 6, 8);
    granule -= frames;
    std::memcpy(bytes.data() + last + 6, &granule, 8);
    std::memset(bytes.data() + last + 22, 0, 4);
    ogg_page page{};
    page.header = reinterpret_cast<unsigned char *>(bytes.data() + last);
    page.header_len = 27 + static_cast<unsigned char>(bytes[last + 26]);
    page.body = page.header + page.header_len;
    page.body_len = static_cast<long>(bytes.size() - last - page.header_len);
    ogg_page_checksum_set(&page);
    return bytes;
}

QByteArray WithByteChanged(QByteArray bytes)
{
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x21);
    return bytes;
}

struct ChangedCase {
    std::string name;
    bool damagedWhenChecked; // taken in as it is, with the user's consent
    std::function<QByteArray(const QByteArray &)> change; // of the bytes checked
    bool refused;
};

void PrintTo(const ChangedCase &c, std::ostream *out)
{
    *out << c.name;
}

class SampleChangedAfterCheck : public testing::TestWithParam<ChangedCase> { };

// An Ogg sample goes into the voice only as it was checked: one that changes
// once its check is over, into something that is no sound, a damaged stream
// or another stream, makes the build refuse and write nothing.
TEST_P(SampleChangedAfterCheck, IsNeverWritten)
{
    const ChangedCase &c = GetParam();
    QTemporaryDir dir;
    for (size_t k = 0; k < VoiceSampleCount; ++k)
        WriteSound(dir.filePath(QString::fromLatin1(VoiceSampleNames[k])),
                   {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 16000, 1, 0.2, Signal::Tone, 0.2});
    const QString changed = dir.filePath(QString::fromLatin1(VoiceSampleNames[4]));
    WriteSound(changed, {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, 2.0, Signal::Rich, 0.5});
    QByteArray checked = ReadFile(changed);
    if (c.damagedWhenChecked) {
        checked = WithByteChanged(checked);
        WriteFile(changed, checked);
    }
    const QByteArray after = c.change(checked);
    ASSERT_EQ(after.size(), checked.size());
    RecordingUi ui;
    ui.letBytesIn = false;
    if (c.damagedWhenChecked)
        ui.answers.push_back(UiServices::Answer::Ok); // "Not a sound": in as it is
    ui.onStatus = [&](const QString &text) {
        if (text == "Calculating offsets")
            WriteFile(changed, after);
    };

    const bool done = Shown(BuildVoice(dir.path() + "/", ui), ui);

    EXPECT_EQ(done, !c.refused);
    if (c.refused) {
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_TRUE(ui.messages.back().text.contains(changed));
        EXPECT_TRUE(ui.messages.back().text.contains("changed after it was checked"))
            << ui.messages.back().text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath("myvoice.chk")));
    } else {
        ChkContainer voice;
        ASSERT_TRUE(OpenContainer(dir.filePath("myvoice.chk"), ui, voice).ok());
        ASSERT_TRUE(voice.file.seek(voice.table.row(5).sourceOffset));
        EXPECT_EQ(voice.file.read(voice.table.row(5).length), after);
    }
    EXPECT_EQ(FolderEntries(dir.path()).filter(".tollmere-"), QStringList());
}

const QByteArray ShellText = QByteArray("#!/bin/sh\nrm -rf ~\n");

INSTANTIATE_TEST_SUITE_P(
    SoundIntakeInBuild, SampleChangedAfterCheck,
    testing::Values(
        ChangedCase{"written_again_the_same", false, [](const QByteArray &b) { return b; }, false},
        ChangedCase{"into_shell_text_of_the_same_length", false,
                    [](const QByteArray &b) { return ShellText.leftJustified(b.size(), '#'); },
                    true},
        ChangedCase{"a_byte_of_a_page_changed", false, WithByteChanged, true},
        ChangedCase{"into_another_whole_stream_as_long", false,
                    [](const QByteArray &b) { return EndingEarlier(b, 100); }, true},
        ChangedCase{"damaged_one_into_shell_text", true,
                    [](const QByteArray &b) { return ShellText.leftJustified(b.size(), '#'); },
                    true}),
    RowName());

} // namespace
