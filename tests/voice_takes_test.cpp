// Takes kept as a voice folder's samples: the level new takes are set to,
// a take saved (or refused), and a spoken voice stopped between samples.

#include "recording_ui.h"
#include "test_files.h"

#include "shaping.h"
#include "voice_takes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace tollmere;

namespace {

// A 440 Hz tone of the given peak, mono.
audio::Pcm Tone(double seconds, float peak, int rate = 22050)
{
    audio::Pcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    const auto frames = static_cast<size_t>(seconds * rate);
    for (size_t k = 0; k < frames; ++k)
        pcm.samples.push_back(
            peak * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(k) / rate)));
    return pcm;
}

TEST(VoiceTakes, NewTakesAreSetToTheMedianLevelOfTheFoldersSamples)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("new/voice"));
    EXPECT_EQ(VoiceTargetLufs(folder), audio::DefaultTargetLufs);
    EXPECT_EQ(SamplesPresent(folder), (std::array<bool, VoiceSampleCount>{}));

    // Three samples at -24, -20 and -14 LUFS; a file that is no sound does not count.
    const double levels[] = {-24.0, -20.0, -14.0};
    const int samples[] = {0, 13, 58};
    for (int k = 0; k < 3; ++k) {
        audio::Take take;
        ASSERT_TRUE(SaveTake(folder, samples[k], Tone(1.5, 0.3f), levels[k], &take).ok());
        EXPECT_NEAR(take.loudness.integratedLufs, levels[k], 0.5);
        EXPECT_EQ(ReadFile(SamplePath(folder, samples[k])), take.ogg);
    }
    WriteFile(SamplePath(folder, 30), "not a sound");
    EXPECT_EQ(SamplePath(folder, 13), QDir(folder).filePath(QStringLiteral("TurnRight.ogg")));
    std::array<bool, VoiceSampleCount> present{};
    for (int sample : {0, 13, 30, 58})
        present[static_cast<size_t>(sample)] = true;
    EXPECT_EQ(SamplesPresent(folder), present);
    EXPECT_NEAR(VoiceTargetLufs(folder), -20.0, 0.5);
}

TEST(VoiceTakes, SilenceIsRefusedAndTheEarlierSampleKept)
{
    QTemporaryDir dir;
    WriteFile(SamplePath(dir.path(), 56), "earlier take");
    audio::Pcm silence = Tone(1.0, 0.0f);
    audio::Take take;
    const Outcome saved = SaveTake(dir.path(), 56, silence, audio::DefaultTargetLufs, &take);
    EXPECT_EQ(saved.kind(), Outcome::Kind::Refused);
    EXPECT_TRUE(saved.message().startsWith(QStringLiteral("The take of TurnLeft cannot be kept: ")))
        << saved.message().toStdString();
    EXPECT_FALSE(take.ok());
    EXPECT_EQ(ReadFile(SamplePath(dir.path(), 56)), QByteArray("earlier take"));
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("TurnLeft.ogg")});
}

TEST(VoiceTakes, ARegionalLanguageSpeaksWithItsOwnVoiceOrItsBaseLanguages)
{
    const QStringList voices = {QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("en-us"),
                                QStringLiteral("nl"), QStringLiteral("pt-br")};
    struct Case {
        const char *language;
        const char *voice; // empty: none
    };
    const Case cases[] = {
        {"de", "de"},       {"de-AT", "de"}, {"DE_ch", "de"}, {"en-US", "en-us"}, {"en-gb", "en"},
        {"pt_BR", "pt-br"}, {"pt", ""},      {"tlh", ""},     {"fr-be", ""},      {"", ""},
    };
    for (const Case &row : cases)
        EXPECT_EQ(SpeechVoiceFor(QLatin1String(row.language), voices), QLatin1String(row.voice))
            << row.language;
}

TEST(VoiceTakes, SpeakingStopsBetweenSamplesAndKeepsWhatWasSpoken)
{
    QTemporaryDir dir;
    RecordingUi ui;
    ui.onKeepLive = [](int call) { return call < 3; }; // quit before the third sample
    SpeakInputs inputs;
    inputs.folder = dir.filePath(QStringLiteral("voice"));
    inputs.speech.language = QStringLiteral("de");
    inputs.build = true;
    const Outcome spoken = SpeakVoice(inputs, ui);
    EXPECT_EQ(spoken.kind(), Outcome::Kind::Cancelled);
    EXPECT_EQ(ui.statuses,
              (QStringList{QStringLiteral("Speaking 1 of 59 - After"),
                           QStringLiteral("Speaking 2 of 59 - 50")}));
    // The two samples, whole, and the phrase file in the language; no
    // temporary file, no voice.
    EXPECT_EQ(FolderEntries(inputs.folder),
              (QStringList{QStringLiteral("50.ogg"), QStringLiteral("After.ogg"),
                           QLatin1String(PhraseFileName)}));
    for (int sample : {0, 1})
        EXPECT_EQ(audio::ProbeSound(SamplePath(inputs.folder, sample), audio::NoSizeLimit).verdict,
                  audio::Verdict::Ready);
    VoicePhrases phrases;
    ASSERT_TRUE(ReadPhrases(inputs.folder, phrases).ok());
    EXPECT_EQ(phrases, DefaultPhrases(QStringLiteral("de")));
}

} // namespace
