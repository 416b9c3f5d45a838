// Takes kept as a voice folder's samples: the level new takes are set to,
// a take saved (or refused), and a spoken voice stopped between samples.

#include "atomic_output.h"
#include "chk_builder.h"
#include "jobs.h"
#include "recording_ui.h"
#include "test_files.h"

#include "shaping.h"
#include "speech.h"
#include "take_phrases.h"
#include "voice_route.h"
#include "voice_takes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <sys/stat.h>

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
                           QLatin1String(PhraseFileName), QLatin1String(TakePhrasesFileName)}));
    for (int sample : {0, 1})
        EXPECT_EQ(audio::ProbeSound(SamplePath(inputs.folder, sample), audio::NoSizeLimit).verdict,
                  audio::Verdict::Ready);
    VoicePhrases phrases;
    ASSERT_TRUE(ReadPhrases(inputs.folder, phrases).ok());
    EXPECT_EQ(phrases, DefaultPhrases(QStringLiteral("de")));
}

// --- the words each take was made from ---------------------------------------

int SampleNamed(const char *name)
{
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        if (QLatin1String(VoiceSampleNames[static_cast<size_t>(sample)])
            == QLatin1String(name) + QLatin1String(".ogg"))
            return sample;
    }
    ADD_FAILURE() << "no sample " << name;
    return 0;
}

// A take of TurnRight made from some words, then the phrase file as the user
// left it: is the take's phrase changed?
struct ChangeCase {
    std::string name;
    QString madeFrom; // empty: made by a build that kept no words
    QString phraseNow;
    bool removedSince = false; // the sample's file is gone
    bool changed;
};

class TakePhraseChange : public testing::TestWithParam<ChangeCase> { };

TEST_P(TakePhraseChange, IsFoundFromTheWordsKeptBesideTheTakes)
{
    const ChangeCase &row = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    const int sample = SampleNamed("TurnRight");
    TakeOrigin origin;
    origin.phrase = row.madeFrom;
    VoicePhrases phrases = DefaultPhrases(QStringLiteral("en"));
    phrases[static_cast<size_t>(sample)] = QStringLiteral("turn right");
    ASSERT_TRUE(WritePhrases(folder, phrases, QStringLiteral("en")).ok());
    ASSERT_TRUE(SaveTake(folder, sample, Tone(1.0, 0.3f), -16, nullptr, origin).ok());
    if (row.madeFrom.isEmpty()) {
        ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QLatin1String(TakePhrasesFileName))));
    }
    if (row.removedSince) {
        ASSERT_TRUE(QFile::remove(SamplePath(folder, sample)));
    }
    phrases[static_cast<size_t>(sample)] = row.phraseNow;
    ASSERT_TRUE(WritePhrases(folder, phrases).ok());
    // The phrase file reads as it always did.
    VoicePhrases read = DefaultPhrases(QStringLiteral("en"));
    ASSERT_TRUE(ReadPhrases(folder, read).ok());
    EXPECT_EQ(read[static_cast<size_t>(sample)], row.phraseNow.trimmed());

    std::array<bool, VoiceSampleCount> expected{};
    expected[static_cast<size_t>(sample)] = row.changed;
    EXPECT_EQ(ChangedSamples(folder, read), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Takes, TakePhraseChange,
    testing::Values(
        ChangeCase{"made_from_the_phrase_it_still_has", "turn right", "turn right", false, false},
        ChangeCase{"phrase_edited_since", "turn right", "turn right now", false, true},
        ChangeCase{"made_from_words_not_in_the_file", "bear right", "turn right", false, true},
        ChangeCase{"only_the_spacing_differs", "turn right", "  turn   right ", false, false},
        ChangeCase{"made_by_a_build_that_kept_no_words", "", "turn right now", false, false},
        ChangeCase{"sample_removed_since", "turn right", "turn right now", true, false}),
    RowName());

// --- a sample's state ---------------------------------------------------------

// What stands under TurnRight's name in a folder whose phrase for it is
// "turn right", and the state every part of the program reads from it: the
// studio and speak NAME look without probing, info and speak probe. An empty
// file is still to make, as a missing one is.
struct SampleStateCase {
    std::string name;
    std::function<void(const QString &folder, int sample)> make;
    SampleCondition looked; // without probing
    SampleCondition probed; // with probing
};

class SampleStateOf : public testing::TestWithParam<SampleStateCase> { };

TEST_P(SampleStateOf, ReadsTheSameForEveryoneWhoAsks)
{
    const SampleStateCase &row = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    const int sample = SampleNamed("TurnRight");
    const auto k = static_cast<size_t>(sample);
    VoicePhrases phrases = DefaultPhrases(QStringLiteral("en"));
    phrases[k] = QStringLiteral("turn right");
    ASSERT_TRUE(WritePhrases(folder, phrases, QStringLiteral("en")).ok());
    row.make(folder, sample);

    const SampleConditions looked = ReadSampleConditions(folder, &phrases, false);
    const SampleConditions probed = ReadSampleConditions(folder, &phrases, true);
    EXPECT_EQ(looked.conditions[k], row.looked);
    EXPECT_EQ(probed.conditions[k], row.probed);
    EXPECT_FALSE(probed.stopped);
    // What is no sound says why, as info shows it.
    if (row.probed == SampleCondition::NotASound || row.probed == SampleCondition::NotOrdinary) {
        EXPECT_FALSE(probed.probes[k].reason.isEmpty());
    }
    // Every other sample is missing, and a sample without a file counts
    // nowhere: not as present, not as changed, not in the level of new takes.
    for (size_t other = 0; other < k; ++other)
        EXPECT_EQ(probed.conditions[other], SampleCondition::Missing) << other;
    const bool hasFile = HasSampleFile(row.looked);
    EXPECT_EQ(SamplesPresent(folder)[k], hasFile);
    EXPECT_EQ(ChangedSamples(folder, phrases)[k], row.looked == SampleCondition::PhraseChanged);
    if (!hasFile) {
        EXPECT_EQ(VoiceTargetLufs(folder), audio::DefaultTargetLufs);
    }
}

void MakeTake(const QString &folder, int sample, const QString &words)
{
    TakeOrigin origin;
    origin.phrase = words;
    ASSERT_TRUE(SaveTake(folder, sample, Tone(1.0, 0.3f), -16, nullptr, origin).ok());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SampleStateOf,
    testing::Values(
        SampleStateCase{"nothing_there", [](const QString &, int) {}, SampleCondition::Missing,
                        SampleCondition::Missing},
        SampleStateCase{"an_empty_file",
                        [](const QString &folder, int sample) {
                            WriteFile(SamplePath(folder, sample), QByteArray());
                        },
                        SampleCondition::Empty, SampleCondition::Empty},
        SampleStateCase{"an_empty_file_made_from_other_words",
                        [](const QString &folder, int sample) {
                            ASSERT_TRUE(RememberTakePhrase(folder, sample, "bear right").ok());
                            WriteFile(SamplePath(folder, sample), QByteArray());
                        },
                        SampleCondition::Empty, SampleCondition::Empty},
        SampleStateCase{"a_link_to_nothing",
                        [](const QString &folder, int sample) {
                            ASSERT_TRUE(QFile::link(QDir(folder).filePath("gone.ogg"),
                                                    SamplePath(folder, sample)));
                        },
                        SampleCondition::Missing, SampleCondition::Missing},
        SampleStateCase{"a_fifo",
                        [](const QString &folder, int sample) {
                            ASSERT_EQ(::mkfifo(QFile::encodeName(SamplePath(folder, sample)), 0600),
                                      0);
                        },
                        SampleCondition::NotOrdinary, SampleCondition::NotOrdinary},
        SampleStateCase{"a_folder",
                        [](const QString &folder, int sample) {
                            ASSERT_TRUE(QDir().mkpath(SamplePath(folder, sample)));
                        },
                        SampleCondition::NotOrdinary, SampleCondition::NotOrdinary},
        SampleStateCase{"bytes_that_are_no_sound",
                        [](const QString &folder, int sample) {
                            WriteFile(SamplePath(folder, sample), "not a sound at all\n");
                        },
                        SampleCondition::Present, SampleCondition::NotASound},
        SampleStateCase{"no_sound_made_from_other_words",
                        [](const QString &folder, int sample) {
                            ASSERT_TRUE(RememberTakePhrase(folder, sample, "bear right").ok());
                            WriteFile(SamplePath(folder, sample), "not a sound at all\n");
                        },
                        SampleCondition::PhraseChanged, SampleCondition::NotASound},
        SampleStateCase{
            "a_take_made_from_its_phrase",
            [](const QString &folder, int sample) { MakeTake(folder, sample, "turn right"); },
            SampleCondition::Present, SampleCondition::Present},
        SampleStateCase{
            "a_take_made_from_other_words",
            [](const QString &folder, int sample) { MakeTake(folder, sample, "bear right"); },
            SampleCondition::PhraseChanged, SampleCondition::PhraseChanged}),
    RowName());

TEST(TakePhrases, ATakeWithoutWordsGivenKeepsTheFoldersPhrase)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    VoicePhrases phrases = DefaultPhrases(QStringLiteral("de"));
    phrases[3] = QStringLiteral("einhundert");
    ASSERT_TRUE(WritePhrases(folder, phrases, QStringLiteral("de")).ok());
    ASSERT_TRUE(SaveTake(folder, 3, Tone(1.0, 0.3f), -16).ok());
    // A folder without a phrase file: its language's words ("de" is kept
    // in no file here, so English).
    const QString bare = dir.filePath(QStringLiteral("bare"));
    ASSERT_TRUE(SaveTake(bare, 0, Tone(1.0, 0.3f), -16).ok());
    TakePhrases kept;
    ASSERT_TRUE(ReadTakePhrases(folder, kept).ok());
    TakePhrases expected;
    expected[3] = QStringLiteral("einhundert");
    EXPECT_EQ(kept, expected);
    ASSERT_TRUE(ReadTakePhrases(bare, kept).ok());
    expected = {};
    expected[0] = QStringLiteral("after");
    EXPECT_EQ(kept, expected);
    // Each later take's words beside the earlier ones'.
    TakeOrigin origin;
    origin.phrase = QStringLiteral("Ziel\terreicht\n");
    ASSERT_TRUE(SaveTake(folder, 12, Tone(1.0, 0.3f), -16, nullptr, origin).ok());
    ASSERT_TRUE(ReadTakePhrases(folder, kept).ok());
    expected = {};
    expected[3] = QStringLiteral("einhundert");
    expected[12] = QStringLiteral("Ziel erreicht");
    EXPECT_EQ(kept, expected);
}

// A take and the words it was made from are written together: where the
// words cannot be kept, the earlier take stays as it was.
TEST(TakePhrases, WhereTheWordsCannotBeKeptTheEarlierTakeStays)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    ASSERT_TRUE(SaveTake(folder, 0, Tone(1.0, 0.3f), -16).ok());
    const QByteArray earlier = ReadFile(SamplePath(folder, 0));
    const QString takes = QDir(folder).filePath(QLatin1String(TakePhrasesFileName));
    ASSERT_TRUE(QFile::remove(takes));
    ASSERT_TRUE(QDir().mkdir(takes));
    const Outcome saved = SaveTake(folder, 0, Tone(1.5, 0.2f), -16);
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.text().contains(takes)) << saved.text().toStdString();
    EXPECT_EQ(ReadFile(SamplePath(folder, 0)), earlier);
    EXPECT_EQ(FolderEntries(folder),
              (QStringList{QStringLiteral("After.ogg"), QLatin1String(TakePhrasesFileName)}));
}

// Takes written together (as a spoken voice writes those that are ready at
// once): every file and the words of each, or, where the words cannot be
// kept, none of them.
TEST(TakePhrases, TakesCommittedTogetherAreAllKeptOrNone)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    const auto takesOf = [&](const QByteArray &first, const QByteArray &second) {
        std::vector<TakeToCommit> takes;
        for (const auto &[sample, bytes] : {std::pair{3, first}, std::pair{40, second}}) {
            auto file = std::make_unique<AtomicOutput>(SamplePath(folder, sample));
            EXPECT_TRUE(file->open().ok());
            EXPECT_TRUE(file->write(bytes).ok());
            takes.push_back({sample, QStringLiteral("words of %1").arg(sample), std::move(file),
                             TakeDigest(bytes)});
        }
        return takes;
    };
    ASSERT_TRUE(CommitTakesWithPhrases(folder, takesOf("first", "second")).ok());
    EXPECT_EQ(ReadFile(SamplePath(folder, 3)), QByteArray("first"));
    EXPECT_EQ(ReadFile(SamplePath(folder, 40)), QByteArray("second"));
    TakePhrases kept;
    ASSERT_TRUE(ReadTakePhrases(folder, kept).ok());
    EXPECT_EQ(kept[3], QStringLiteral("words of 3"));
    EXPECT_EQ(kept[40], QStringLiteral("words of 40"));

    const QString takes = QDir(folder).filePath(QLatin1String(TakePhrasesFileName));
    ASSERT_TRUE(QFile::remove(takes));
    ASSERT_TRUE(QDir().mkdir(takes));
    EXPECT_FALSE(CommitTakesWithPhrases(folder, takesOf("later", "later")).ok());
    EXPECT_EQ(ReadFile(SamplePath(folder, 3)), QByteArray("first"));
    EXPECT_EQ(ReadFile(SamplePath(folder, 40)), QByteArray("second"));
}

// takes.tsv is read only where it is an ordinary file of a sensible size: a
// fifo never blocks, and nothing is taken for changed.
struct UnreadableCase {
    std::string name;
    std::function<void(const QString &path)> make;
};

class UnreadableTakes : public testing::TestWithParam<UnreadableCase> { };

TEST_P(UnreadableTakes, AreNotReadAndMarkNothing)
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    ASSERT_TRUE(SaveTake(folder, 0, Tone(1.0, 0.3f), -16).ok());
    VoicePhrases phrases = DefaultPhrases(QStringLiteral("en"));
    phrases[0] = QStringLiteral("afterwards");
    const QString path = QDir(folder).filePath(QLatin1String(TakePhrasesFileName));
    ASSERT_TRUE(QFile::remove(path));
    GetParam().make(path);
    TakePhrases kept;
    const Outcome read = ReadTakePhrases(folder, kept);
    EXPECT_EQ(read.kind(), Outcome::Kind::Failed);
    EXPECT_TRUE(read.text().contains(path)) << read.text().toStdString();
    EXPECT_EQ(kept, TakePhrases{});
    EXPECT_EQ(ChangedSamples(folder, phrases), (std::array<bool, VoiceSampleCount>{}));
}

INSTANTIATE_TEST_SUITE_P(
    Takes, UnreadableTakes,
    testing::Values(
        UnreadableCase{"fifo",
                       [](const QString &path) {
                           ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                       }},
        UnreadableCase{"folder", [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); }},
        UnreadableCase{"larger_than_a_takes_file_can_be",
                       [](const QString &path) {
                           WriteFile(path, "After\tafter\n" + QByteArray(MaxTakePhrasesBytes, '#'));
                       }}),
    RowName());

// Speech that says a tone for every phrase, and notes what it was asked to say.
QStringList Said;
audio::SpeechResult SayATone(const QString &text, const audio::SpeechSettings &)
{
    Said.append(text);
    return {Tone(0.8, 0.3f), {}};
}

TEST(SpeakVoice, SpeaksTheSamplesNamedOrThoseWhosePhraseChanged)
{
    QTemporaryDir dir;
    RecordingUi ui;
    SpeakInputs inputs;
    inputs.folder = dir.filePath(QStringLiteral("voice"));
    inputs.speech.language = QStringLiteral("en");
    Said.clear();
    ASSERT_TRUE(SpeakVoice(inputs, &SayATone, ui).ok());
    ASSERT_EQ(Said.size(), VoiceSampleCount);
    EXPECT_EQ(ChangedSamples(inputs.folder, DefaultPhrases(QStringLiteral("en"))),
              (std::array<bool, VoiceSampleCount>{}));

    // Two phrases edited: --changed speaks those two, and leaves the rest.
    const int left = SampleNamed("TurnLeft");
    const int arrive = SampleNamed("Arrive");
    VoicePhrases phrases = DefaultPhrases(QStringLiteral("en"));
    phrases[static_cast<size_t>(left)] = QStringLiteral("go left");
    phrases[static_cast<size_t>(arrive)] = QStringLiteral("here we are");
    ASSERT_TRUE(WritePhrases(inputs.folder, phrases).ok());
    std::array<bool, VoiceSampleCount> changed{};
    changed[static_cast<size_t>(left)] = changed[static_cast<size_t>(arrive)] = true;
    EXPECT_EQ(ChangedSamples(inputs.folder, phrases), changed);
    const QByteArray other = ReadFile(SamplePath(inputs.folder, 0));
    Said.clear();
    ui.statuses.clear();
    SpeakInputs again = inputs;
    again.speech.language.clear();
    again.changed = true;
    const Outcome spoken = SpeakVoice(again, &SayATone, ui);
    ASSERT_TRUE(spoken.ok()) << spoken.text().toStdString();
    EXPECT_EQ(spoken.result(), QStringLiteral("Done - 2 samples spoken, 57 kept."));
    EXPECT_EQ(Said, (QStringList{QStringLiteral("here we are"), QStringLiteral("go left")}));
    EXPECT_EQ(ChangedSamples(inputs.folder, phrases), (std::array<bool, VoiceSampleCount>{}));
    EXPECT_EQ(ReadFile(SamplePath(inputs.folder, 0)), other);

    // Named samples that exist: refused without overwrite, nothing spoken.
    SpeakInputs named = again;
    named.changed = false;
    named.samples = {SampleNamed("Meters"), 0};
    Said.clear();
    const Outcome refused = SpeakVoice(named, &SayATone, ui);
    EXPECT_EQ(refused.kind(), Outcome::Kind::Refused);
    EXPECT_TRUE(refused.text().startsWith(
        SamplePath(inputs.folder, SampleNamed("Meters"))
        + QStringLiteral(" exists already; nothing was spoken; give --overwrite to replace it")))
        << refused.text().toStdString();
    EXPECT_TRUE(Said.isEmpty());
    named.overwrite = true;
    ui.statuses.clear();
    ASSERT_TRUE(SpeakVoice(named, &SayATone, ui).ok());
    EXPECT_EQ(Said, (QStringList{QStringLiteral("metres"), QStringLiteral("after")}));
    EXPECT_EQ(ui.statuses.first(), QStringLiteral("Speaking 1 of 2 - Meters"));
}

// --- the voice as sentences ------------------------------------------------

// The route joined from a folder or from a voice file: each sample a tone of
// its own pitch and length, so that the sound shows which samples came in
// which order, with the gaps between words and sentences.
struct RouteCase {
    std::string name;
    bool voiceFile;
    std::vector<const char *> missing; // samples the folder lacks
};

class JoinedRouteOf : public testing::TestWithParam<RouteCase> { };

TEST_P(JoinedRouteOf, PlaysTheSamplesInTheRoutesOrderWithItsPauses)
{
    const RouteCase &row = GetParam();
    constexpr int Rate = 22050;
    const VoiceRoute route = DemoRoute();
    // Sample k: a tone of 300 + 40 k Hz lasting 0.15 + 0.01 k s.
    const auto frequency = [](int sample) { return 300.0 + 40.0 * sample; };
    const auto frames
        = [](int sample) { return qint64(std::lround((0.15 + 0.01 * sample) * Rate)); };
    std::vector<QByteArray> modules;
    QTemporaryDir dir;
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        audio::Pcm tone;
        tone.sampleRate = Rate;
        tone.channels = 1;
        for (qint64 k = 0; k < frames(sample); ++k)
            tone.samples.push_back(
                0.5f * float(std::sin(2 * M_PI * frequency(sample) * double(k) / Rate)));
        audio::ConvertOptions keep;
        keep.trim = false;
        keep.targetLufs = std::nullopt;
        const audio::Conversion ogg = audio::ConvertToOggVorbis(tone, audio::NoSizeLimit, keep);
        ASSERT_TRUE(ogg.ok()) << ogg.error.toStdString();
        modules.push_back(ogg.ogg);
        WriteFile(SamplePath(dir.path(), sample), ogg.ogg);
    }
    std::vector<int> missing;
    for (const char *name : row.missing) {
        missing.push_back(SampleNamed(name));
        ASSERT_TRUE(QFile::remove(SamplePath(dir.path(), missing.back())));
    }
    audio::Pcm joined;
    if (row.voiceFile) {
        modules.insert(modules.begin(), {Pattern(40, 1), Pattern(12, 2)});
        const QString voice = dir.filePath(QStringLiteral("voice.chk"));
        WriteFile(voice, MakeContainer(modules));
        JoinedRoute read = JoinRouteFromVoice(voice, route);
        ASSERT_TRUE(read.outcome.ok()) << read.outcome.text().toStdString();
        joined = std::move(read.pcm);
    } else {
        joined = JoinRouteFromFolder(dir.path(), route);
    }
    ASSERT_EQ(joined.sampleRate, Rate);
    ASSERT_EQ(joined.channels, 1);

    // Walk the route as it should sound: each tone at its place, silence between.
    qint64 at = 0;
    const auto silentFor = [&](double seconds) {
        const auto gap = qint64(std::lround(seconds * Rate));
        for (qint64 k = at; k < at + gap && k < qint64(joined.samples.size()); ++k)
            ASSERT_EQ(joined.samples[size_t(k)], 0.0f) << "at " << k;
        at += gap;
    };
    for (const std::vector<int> &sentence : route) {
        bool spoken = false;
        for (const int sample : sentence) {
            if (std::find(missing.begin(), missing.end(), sample) != missing.end())
                continue;
            if (spoken)
                silentFor(RouteWordGap);
            // The pitch from its zero crossings.
            ASSERT_LE(at + frames(sample), qint64(joined.samples.size()));
            int crossings = 0;
            for (qint64 k = at + 1; k < at + frames(sample); ++k)
                crossings += (joined.samples[size_t(k - 1)] < 0) != (joined.samples[size_t(k)] < 0);
            const double heard = crossings / 2.0 / (double(frames(sample)) / Rate);
            EXPECT_NEAR(heard, frequency(sample), 10.0) << "sample " << sample;
            at += frames(sample);
            spoken = true;
        }
        if (spoken)
            silentFor(RouteSentenceGap);
    }
    EXPECT_EQ(at, qint64(joined.samples.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Route, JoinedRouteOf,
    testing::Values(RouteCase{"from_a_folder", false, {}},
                    RouteCase{"from_a_folder_lacking_then_and_arrive", false, {"Then", "Arrive"}},
                    RouteCase{"from_a_voice_file", true, {}}),
    RowName());

TEST(JoinedRoute, AFileThatIsNoVoiceIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.chk"));
    WriteFile(path, MakeContainer({Pattern(40, 1), Pattern(40, 2)}));
    const JoinedRoute joined = JoinRouteFromVoice(path, DemoRoute());
    EXPECT_EQ(joined.outcome.kind(), Outcome::Kind::Refused);
    EXPECT_TRUE(joined.outcome.text().startsWith(path + QStringLiteral(" is not a voice")))
        << joined.outcome.text().toStdString();
    EXPECT_TRUE(joined.pcm.samples.empty());
}

} // namespace

// A voice taken apart into the folder replaces its samples whole: none of
// them reads "phrase changed" from the words an earlier take was made from.
TEST(TakePhrases, ForgottenWhenAVoiceIsTakenApartIntoTheFolder)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    const int sample = SampleNamed("TurnRight");
    TakeOrigin origin;
    origin.phrase = QStringLiteral("turn right");
    VoicePhrases phrases = DefaultPhrases(QStringLiteral("en"));
    phrases[static_cast<size_t>(sample)] = origin.phrase;
    ASSERT_TRUE(WritePhrases(folder, phrases, QStringLiteral("en")).ok());
    ASSERT_TRUE(SaveTake(folder, sample, Tone(1.0, 0.3f), -16, nullptr, origin).ok());
    phrases[static_cast<size_t>(sample)] = QStringLiteral("go right");
    ASSERT_TRUE(WritePhrases(folder, phrases).ok());
    ASSERT_TRUE(ChangedSamples(folder, phrases)[static_cast<size_t>(sample)]);

    // A voice of 59 samples, each the take.
    const std::vector<QByteArray> samples(VoiceSampleCount, ReadFile(SamplePath(folder, sample)));
    const QString voice = dir.filePath(QStringLiteral("myvoice.chk"));
    WriteFile(voice, MakeContainer(samples));
    RecordingUi ui;
    ASSERT_TRUE(Shown(ExtractVoice(voice, ui, folder), ui))
        << (ui.messages.empty() ? ui.statuses.join(' ') : ui.messages.back().text).toStdString();
    EXPECT_EQ(ChangedSamples(folder, phrases), (std::array<bool, VoiceSampleCount>{}));
}

// --- what a spoken voice says when it ends -----------------------------------

// Speech whose engine cannot start: it fails alike for every text.
audio::SpeechResult NoEngine(const QString &, const audio::SpeechSettings &)
{
    audio::SpeechResult result;
    result.error = QStringLiteral("speech synthesis is not available: no data");
    result.noEngine = true;
    return result;
}

struct EndingCase {
    const char *name;
    const char *language;
    std::vector<int> samples; // empty: every sample missing
    SpeechFunction speak;
    int keepLiveCalls; // calls to keepLive before the stop; 0: no stop
    Outcome::Kind kind;
    const char *said; // the result, or the message
    bool written; // anything in the folder afterwards
};

void PrintTo(const EndingCase &row, std::ostream *out)
{
    *out << row.name;
}

class SpeakingEnds : public testing::TestWithParam<EndingCase> { };

// The text names what happened: a language without a voice by its name (not
// as the first sample that could not be spoken), an engine that cannot speak
// as such, and one sample as "1 sample".
TEST_P(SpeakingEnds, WithTheReasonThatHolds)
{
    const EndingCase &row = GetParam();
    QTemporaryDir dir;
    RecordingUi ui;
    if (row.keepLiveCalls > 0)
        ui.onKeepLive = [&row](int call) { return call <= row.keepLiveCalls; };
    SpeakInputs inputs;
    inputs.folder = dir.filePath(QStringLiteral("voice"));
    inputs.speech.language = QLatin1String(row.language);
    inputs.samples = row.samples;
    // No list of the engine's voices: the language is known to be without
    // one only when the engine is asked to speak it.

    const Outcome spoken = SpeakVoice(inputs, row.speak, ui);

    EXPECT_EQ(spoken.kind(), row.kind);
    EXPECT_EQ(spoken.message(), QString::fromUtf8(row.said));
    EXPECT_EQ(QFileInfo::exists(inputs.folder), row.written);
}

INSTANTIATE_TEST_SUITE_P(
    SpeakVoice, SpeakingEnds,
    testing::Values(EndingCase{"language_without_a_voice",
                               "tlh",
                               {},
                               &audio::Synthesize,
                               0,
                               Outcome::Kind::Refused,
                               "There is no voice for the language tlh; nothing was written.",
                               false},
                    EndingCase{"engine_that_cannot_speak",
                               "en",
                               {},
                               &NoEngine,
                               0,
                               Outcome::Kind::Refused,
                               "Nothing was spoken: speech synthesis is not available: no data.",
                               false},
                    EndingCase{"one_sample_spoken",
                               "en",
                               {3},
                               &SayATone,
                               0,
                               Outcome::Kind::Done,
                               "Done - 1 sample spoken, 58 kept.",
                               true},
                    EndingCase{"two_samples_spoken",
                               "en",
                               {3, 4},
                               &SayATone,
                               0,
                               Outcome::Kind::Done,
                               "Done - 2 samples spoken, 57 kept.",
                               true},
                    EndingCase{"stopped_after_one_sample",
                               "en",
                               {},
                               &SayATone,
                               1,
                               Outcome::Kind::Cancelled,
                               "Stopped - the 1 sample spoken before the stop is kept.",
                               true},
                    EndingCase{"stopped_after_two_samples",
                               "en",
                               {},
                               &SayATone,
                               2,
                               Outcome::Kind::Cancelled,
                               "Stopped - the 2 samples spoken before the stop are kept.",
                               true}),
    RowName());

// Speech that says nothing for "eighty" and a tone for every other phrase.
audio::SpeechResult SilentForEighty(const QString &text, const audio::SpeechSettings &)
{
    audio::Pcm pcm = Tone(0.8, 0.3f);
    if (text == QStringLiteral("eighty"))
        std::fill(pcm.samples.begin(), pcm.samples.end(), 0.0f);
    return {pcm, {}};
}

// A take that cannot be kept ends the job with its reason; the takes spoken
// with it, written together with it, are kept all the same.
TEST(SpeakVoice, ATakeThatCannotBeKeptEndsTheJobAndTheOthersAreKept)
{
    QTemporaryDir dir;
    RecordingUi ui;
    SpeakInputs inputs;
    inputs.folder = dir.filePath(QStringLiteral("voice"));
    inputs.speech.language = QStringLiteral("en");
    inputs.samples = {0, 1, 2, 3, 4}; // After, 50, 80, 100, 200
    const Outcome spoken = SpeakVoice(inputs, &SilentForEighty, ui);
    EXPECT_EQ(spoken.kind(), Outcome::Kind::Refused);
    EXPECT_EQ(
        spoken.message(),
        QStringLiteral("The take of 80 cannot be kept: the take is silence: nothing was heard"));
    EXPECT_FALSE(QFileInfo::exists(SamplePath(inputs.folder, 2)));
    for (const int sample : {0, 1})
        EXPECT_TRUE(QFileInfo::exists(SamplePath(inputs.folder, sample))) << sample;
}
