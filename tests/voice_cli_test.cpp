// A voice of one's own from tollmere-cli: speak makes every sample by speech
// synthesis and builds the voice; record takes one sample from the default
// sound input. Each sample must be what the device plays well: an Ogg Vorbis
// sound at -16 LUFS, its true peak at most -1 dBTP, without silence at its ends.
//
// The Record tests run under sound_server.sh (its default input a 440 Hz
// sine, its other a 1000 Hz one), RecordServerGone under a server of its
// own that it ends, RecordWithoutServer where no sound server can be reached.

#include "chk_builder.h"
#include "cli_run.h"
#include "measured_run.h"
#include "numbers.h"
#include "sound_files.h"
#include "test_files.h"

#include "audio.h"
#include "folder_lock.h"
#include "job_io.h"
#include "shaping.h"
#include "take_phrases.h"
#include "voice_phrases.h"
#include "voice_samples.h"
#include "voice_takes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace tollmere;

namespace {

// Tests tollmere-cli end to end: each test runs the program on folders inside a temporary
// directory and checks its exit status, the exact words it prints and which files it wrote or left
// alone. Plain runs go through RunCli. Runs that must be interrupted while they record go through
// QProcess, and runs whose hangs and memory are watched go through RunMeasured. Samples are named
// by their index in VoiceSampleNames, which the helpers at the top turn into file names and back;
// written samples are decoded and measured for format, loudness, true peak, silent ends and tone
// frequency. The Record and RecordInput tests change the sound server's default input and mute
// state through pactl and set the sine back at their end, as later tests expect it. The global
// HeldByTheTest is taken by one hostile-folder row's make step and released by its check step.
QString SampleFile(int sample)
{
    // Indexes VoiceSampleNames directly, so the index must lie in 0 to VoiceSampleCount - 1; the
    // names there carry their ".ogg" ending, which Sample's comparison relies on.
    return QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]);
}

// Finds a sample's index from its bare name by scanning every entry: "Then" matches the entry
// "Then.ogg".
int Sample(const char *name)
{
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        if (SampleFile(sample) == QLatin1String(name) + QStringLiteral(".ogg"))
            return sample;
    }
    // An unknown name records a failure but lets the test go on with index 0, so later checks run
    // against the first sample instead of indexing out of range.
    ADD_FAILURE() << "no sample " << name;
    return 0;
}

// Seconds of silence (below -50 dBFS) before the first and after the last
// sound of a mono decoding.
struct Ends {
    double leading = 0;
    double trailing = 0;
};
// Scans inward from both ends for the first and last sample whose magnitude reaches the threshold;
// the count skipped at each end, divided by the rate, gives its seconds.
Ends SilentEnds(const audio::Pcm &pcm)
{
    // The linear amplitude of -50 dBFS: 20 times log10 of 0.00316 is about -50.
    constexpr float threshold = 0.00316f;
    const std::vector<float> &samples = pcm.samples;
    size_t first = 0;
    while (first < samples.size() && std::abs(samples[first]) < threshold)
        ++first;
    // The backward scan stops at first, so the two never cross: a decoding silent throughout gives
    // its whole length as leading and 0 as trailing, and an empty one gives 0 and 0.
    size_t last = samples.size();
    while (last > first && std::abs(samples[last - 1]) < threshold)
        --last;
    // Example: at 22050 Hz, 441 quiet samples in front give 441 / 22050 = 0.02 s leading.
    return {static_cast<double>(first) / pcm.sampleRate,
            static_cast<double>(samples.size() - last) / pcm.sampleRate};
}

// The loudness of a sound, also of one too short for the 400 ms blocks of
// an integrated measurement: that is measured over the sound said again and
// again for two seconds, which has the same loudness.
audio::Loudness LoudnessOf(const audio::Pcm &pcm)
{
    // A sound long enough for the blocks is returned as measured.
    const audio::Loudness direct = audio::MeasureLoudness(pcm);
    // The zero-frame check keeps the loop below from running for ever, since appending an empty
    // sound never lengthens it.
    if (direct.measured() || pcm.frames() == 0)
        return direct;
    // Appends whole copies until at least two seconds: a 0.3 s sound grows 0.6, 0.9 and so on up
    // to 2.1 s, seven copies in all.
    audio::Pcm looped = pcm;
    while (looped.seconds() < 2.0)
        looped.samples.insert(looped.samples.end(), pcm.samples.begin(), pcm.samples.end());
    audio::Loudness loudness = audio::MeasureLoudness(looped);
    // Only the integrated loudness comes from the looped sound; the true peak kept is the one
    // measured on the sound as it stands.
    loudness.truePeakDbtp = direct.truePeakDbtp;
    return loudness;
}

// What every sample of a voice made here must be.
void ExpectShapedSample(const QString &path)
{
    // Prefixes every failure below with the path, as this runs once for each of many samples.
    SCOPED_TRACE(path.toStdString());
    // NoSizeLimit lets the probe look at a file of any size; Ready, Vorbis and one channel are
    // what a shaped sample must show.
    const audio::SoundProbe probe = audio::ProbeSound(path, audio::NoSizeLimit);
    EXPECT_EQ(probe.verdict, audio::Verdict::Ready) << probe.reason.toStdString();
    EXPECT_EQ(probe.codec, QStringLiteral("Vorbis"));
    EXPECT_EQ(probe.channels, 1);
    const audio::DecodeResult decoded = audio::DecodeSound(path);
    // ASSERT, not EXPECT: without a decoding there is nothing to measure, so the function returns
    // here.
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    const audio::Loudness loudness = LoudnessOf(decoded.pcm);
    // Within 1 LU of the default target; LoudnessOf lets a sample of a single short word be
    // measured as well.
    EXPECT_NEAR(loudness.integratedLufs, audio::DefaultTargetLufs, 1.0);
    EXPECT_LE(loudness.truePeakDbtp, audio::MaxTruePeakDbtp);
    const Ends ends = SilentEnds(decoded.pcm);
    // Each end may keep under 0.1 s below -50 dBFS, which shows the silence was trimmed.
    EXPECT_LT(ends.leading, 0.1);
    EXPECT_LT(ends.trailing, 0.1);
}

// --- the command line -------------------------------------------------------

struct UsageCase {
    // Becomes the test's name through the name generator at the end of the instantiation, so it
    // must be a valid identifier.
    std::string name;
    // The arguments after the program's name; the word FOLDER in any of them stands for a path
    // inside the test's temporary directory.
    QStringList arguments;
    // The message alone; the test adds the program's prefix in front and the help hint after it.
    QString error;
};

class VoiceCommandLine : public testing::TestWithParam<UsageCase> { };

// Every usage error must exit with status 2, print nothing on standard output, give exactly one
// message line and the help hint on standard error, and leave the temporary directory empty.
TEST_P(VoiceCommandLine, IsRefusedWithStatus2AndNothingWritten)
{
    QTemporaryDir dir;
    QStringList arguments = GetParam().arguments;
    // replaceInStrings swaps the substring inside each argument; the folder "voice" is never made
    // beforehand, which the emptiness check at the end relies on.
    arguments.replaceInStrings(QStringLiteral("FOLDER"), dir.filePath(QStringLiteral("voice")));
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err,
              QStringLiteral("tollmere-cli: ") + GetParam().error
                  + QStringLiteral("\nTry 'tollmere-cli --help' for more information.\n"));
    // Checks the parent directory, so that a folder made by mistake fails the row, not only files
    // written into it.
    EXPECT_TRUE(FolderEntries(dir.path()).isEmpty());
}

// One row per refused combination of command and options; rows such as list_inputs_with_a_folder
// use a literal name instead of FOLDER, and the empty-directory check still holds for them.
INSTANTIATE_TEST_SUITE_P(
    Errors, VoiceCommandLine,
    testing::Values(
        UsageCase{"level_too_quiet",
                  {"speak", "FOLDER", "--level", "-41"},
                  "--level takes a number from -40 to -5, not '-41'"},
        UsageCase{"level_too_loud",
                  {"record", "FOLDER", "TurnLeft", "--level=-4.5"},
                  "--level takes a number from -40 to -5, not '-4.5'"},
        UsageCase{"level_without_value",
                  {"record", "FOLDER", "TurnLeft", "--level"},
                  "option '--level' needs a value"},
        UsageCase{"from_on_speak",
                  {"speak", "FOLDER", "--from", "take.wav"},
                  "option '--from' belongs to the record command"},
        UsageCase{"speak_without_folder", {"speak", "--language", "en"}, "speak needs a FOLDER"},
        UsageCase{"rate_too_slow",
                  {"speak", "FOLDER", "--language", "en", "--rate", "20"},
                  "--rate takes a number from 80 to 450, not '20'"},
        UsageCase{"pitch_not_a_number",
                  {"speak", "FOLDER", "--language", "en", "--pitch", "high"},
                  "--pitch takes a number from 0 to 100, not 'high'"},
        UsageCase{"language_twice",
                  {"speak", "FOLDER", "--language", "en", "--language", "de"},
                  "--language is given 2 times; give it once"},
        UsageCase{"seconds_on_speak",
                  {"speak", "FOLDER", "--language", "en", "--seconds", "3"},
                  "option '--seconds' belongs to the record command"},
        UsageCase{"build_on_record",
                  {"record", "FOLDER", "TurnLeft", "--build"},
                  "option '--build' belongs to the speak command"},
        UsageCase{"record_without_name", {"record", "FOLDER"}, "record needs a FOLDER and a NAME"},
        UsageCase{"record_of_no_sample",
                  {"record", "FOLDER", "TurnAround"},
                  "'TurnAround' is not the name of a voice sample"},
        UsageCase{"speak_of_no_sample",
                  {"speak", "FOLDER", "TurnAround"},
                  "'TurnAround' is not the name of a voice sample"},
        UsageCase{"speak_names_and_changed",
                  {"speak", "FOLDER", "TurnLeft", "--changed"},
                  "give the samples' NAMEs or --changed, not both"},
        UsageCase{"changed_on_record",
                  {"record", "FOLDER", "TurnLeft", "--changed"},
                  "option '--changed' belongs to the speak command"},
        UsageCase{"sentences_of_a_slot",
                  {"play", "FOLDER", "--sentences", "--slot", "0", "--device", "go"},
                  "play --sentences plays a voice, not a slot's sound; give one of them"},
        UsageCase{"no_noise_reduction_on_speak",
                  {"speak", "FOLDER", "--no-noise-reduction"},
                  "option '--no-noise-reduction' belongs to the record command"},
        UsageCase{"seconds_zero",
                  {"record", "FOLDER", "TurnLeft", "--seconds", "0"},
                  "--seconds takes a number from 0.5 to 600, not '0'"},
        UsageCase{"input_and_from",
                  {"record", "FOLDER", "TurnLeft", "--input", "sine", "--from", "take.wav"},
                  "--input and --from cannot be given together: the take is recorded or made "
                  "from a file"},
        UsageCase{"input_without_value",
                  {"record", "FOLDER", "TurnLeft", "--input"},
                  "option '--input' needs a value"},
        UsageCase{"list_inputs_with_a_folder",
                  {"record", "voice", "--list-inputs"},
                  "record --list-inputs takes no FOLDER or NAME; 'voice' is one too many"},
        UsageCase{"input_on_speak",
                  {"speak", "FOLDER", "--input", "sine"},
                  "option '--input' belongs to the record command"}),
    [](const testing::TestParamInfo<UsageCase> &row) { return row.param.name; });

// --- speak ------------------------------------------------------------------

// One whole voice (slow under the sanitizers): spoken, built, taken apart
// again; then spoken again where two samples are missing and a phrase was
// changed.
TEST(Speak, AWholeVoiceIsSpokenBuiltAndKeptWhereItStands)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("my voice"));
    // --build compiles the voice right after speaking, which is why the result line reports both
    // steps.
    CliRun run = RunCli({"speak", folder, "--language", "en", "--build"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The result, then each file written: every file of the new folder.
    QStringList printed = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(printed.isEmpty());
    // The test expects the built file inside the folder, named myvoice.chk for the folder "my
    // voice".
    const QFileInfo built(QDir(folder).filePath(QStringLiteral("myvoice.chk")));
    // The size is written out through audio::SizeText, the program's own wording, so the line can
    // match in full.
    EXPECT_EQ(printed.takeFirst(),
              QStringLiteral("Done - 59 samples spoken, 0 kept. Done - 59 compiled. Written to ")
                  + QDir::toNativeSeparators(built.absoluteFilePath()) + QStringLiteral(" (")
                  + audio::SizeText(built.size()) + QStringLiteral(")."));
    // After the result line come the written paths in the program's order; sorting them and
    // listing the folder by name compares the two as sets, and QDir::Hidden makes a hidden file
    // written count too.
    printed.sort();
    QStringList files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        files.append(QDir(folder).filePath(name));
    EXPECT_EQ(printed, files);
    // Progress goes to standard error, numbered from 1 in table order: After is the first sample
    // and TurnLeft the 57th of 59.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Speaking 1 of 59 - After\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Speaking 57 of 59 - TurnLeft\n")));

    // The phrase file holds the words that were spoken.
    VoicePhrases phrases;
    // With no phrase file before and --language en given, the file written holds the English
    // defaults.
    ASSERT_TRUE(ReadPhrases(folder, phrases).ok());
    EXPECT_EQ(phrases, DefaultPhrases(QStringLiteral("en")));

    // The voice: 59 modules, each a sample as the folder holds it.
    const QByteArray voice = ReadFile(QDir(folder).filePath(QStringLiteral("myvoice.chk")));
    ASSERT_GE(voice.size(), 4);
    // BigEndian(59) is four bytes, compared with the container's first four.
    EXPECT_EQ(voice.left(4), BigEndian(59)); // the module count, big-endian
    const QString apart = dir.filePath(QStringLiteral("apart"));
    ASSERT_TRUE(QDir().mkpath(apart));
    // The copy sits in a folder of its own so that extract writes its samples there and never over
    // the voice folder's.
    ASSERT_TRUE(QFile::copy(QDir(folder).filePath(QStringLiteral("myvoice.chk")),
                            QDir(apart).filePath(QStringLiteral("voice.chk"))));
    run = RunCli({"extract", QDir(apart).filePath(QStringLiteral("voice.chk"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // before keeps each sample's bytes for the comparison after the second speak.
    std::map<int, QByteArray> before;
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const QString extracted = QDir(apart).filePath(SampleFile(sample));
        before[sample] = ReadFile(QDir(folder).filePath(SampleFile(sample)));
        EXPECT_EQ(ReadFile(extracted), before[sample]) << SampleFile(sample).toStdString();
        // The extracted bytes equal the folder's, so this checks the folder's samples as well for
        // format, loudness and silent ends.
        ExpectShapedSample(extracted);
    }

    // Spoken again: only what is missing, with the words of the phrase file.
    const int then = Sample("Then");
    const int uTurn = Sample("UTurn");
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(SampleFile(then))));
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(SampleFile(uTurn))));
    const QString phraseFile = QDir(folder).filePath(QLatin1String(PhraseFileName));
    QByteArray edited = ReadFile(phraseFile);
    // Replaces the whole line for Then, tab and newline included, so only that phrase changes, to
    // words that take much longer to say.
    edited.replace("Then\tthen\n", "Then\tand after that, keep going for a while\n");
    WriteFile(phraseFile, edited);
    // No --language now: the folder's phrase file gives it.
    run = RunCli({"speak", folder, "--language", "en"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    printed = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.takeFirst(), QStringLiteral("Done - 2 samples spoken, 57 kept."));
    printed.sort();
    // Only the two missing samples and the take-phrases file are written; the phrase file is not,
    // and keeps the edit byte for byte.
    EXPECT_EQ(printed,
              QStringList({QDir(folder).filePath(SampleFile(then)),
                           QDir(folder).filePath(SampleFile(uTurn)),
                           QDir(folder).filePath(QLatin1String(TakePhrasesFileName))}));
    EXPECT_EQ(run.err, QStringLiteral("Speaking 1 of 2 - Then\nSpeaking 2 of 2 - UTurn\n"));
    EXPECT_EQ(ReadFile(phraseFile), edited);
    // Every other sample must be byte-identical to before: kept, not spoken again.
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        if (sample == then || sample == uTurn)
            continue;
        EXPECT_EQ(ReadFile(QDir(folder).filePath(SampleFile(sample))), before[sample])
            << SampleFile(sample).toStdString();
    }
    ExpectShapedSample(QDir(folder).filePath(SampleFile(then)));
    ExpectShapedSample(QDir(folder).filePath(SampleFile(uTurn)));
    // The new words take longer to say than "then".
    EXPECT_GT(
        audio::ProbeSound(QDir(folder).filePath(SampleFile(then)), audio::NoSizeLimit).seconds(),
        audio::ProbeSound(QDir(apart).filePath(SampleFile(then)), audio::NoSizeLimit).seconds()
            + 0.5);
}

// A language given, or kept by the folder, that no voice speaks: refused
// before the folder is made or its phrase file touched, with the languages
// to choose from.
TEST(Speak, ALanguageWithoutAVoiceIsRefusedBeforeAnythingIsWritten)
{
    struct Case {
        const char *name;
        QByteArray phraseFile; // empty: none
        QStringList options;
    };
    // Row one gives the code on the command line; in row two the folder's phrase file names it and
    // no option is given.
    const Case cases[] = {
        {"given", {}, {"--language", "tlh"}},
        {"kept by the folder", "# language: tlh\nThen\tqaStaHvIS\n", {}},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("voice"));
        const QString phrasePath = QDir(folder).filePath(QLatin1String(PhraseFileName));
        // Only the second row makes the folder, so the first can check that not even the folder
        // appears.
        if (!row.phraseFile.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(folder));
            WriteFile(phrasePath, row.phraseFile);
        }
        const CliRun run = RunCli(QStringList{"speak", folder} + row.options);
        EXPECT_EQ(run.exitCode, 1);
        // Matched by its start, as the list of languages that follows depends on the voices
        // installed; the loop below looks for four of them.
        EXPECT_TRUE(run.err.startsWith(QStringLiteral(
            "tollmere-cli: There is no voice for the language tlh; nothing was written. The "
            "languages to choose from are: ")))
            << run.err.toStdString();
        // Each code is looked for with a space in front and a comma after, so " en," does not
        // match a longer code such as en-GB.
        for (const char *language : {" de,", " en,", " fr,", " nl,"})
            EXPECT_TRUE(run.err.contains(QLatin1String(language))) << language;
        // Row one leaves the temporary directory empty; row two leaves the folder holding just its
        // phrase file, unchanged.
        if (row.phraseFile.isEmpty()) {
            EXPECT_TRUE(FolderEntries(dir.path()).isEmpty());
        } else {
            EXPECT_EQ(FolderEntries(folder), QStringList{QLatin1String(PhraseFileName)});
            EXPECT_EQ(ReadFile(phrasePath), row.phraseFile);
        }
    }
}

// A file in place of every sample but two: speak makes those two only.
void FillAllSamplesBut(const QString &folder, const QList<int> &leftOut)
{
    // mkpath succeeds as well when the folder exists already.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        // The bytes "made before" are no sound, yet speak counts such a file as present and keeps
        // it, as every caller here expects.
        if (!leftOut.contains(sample))
            WriteFile(QDir(folder).filePath(SampleFile(sample)), "made before");
    }
}

// The language kept in the phrase file is spoken without --language, and a
// regional one takes its language's words; the file comes out whole, in
// that language, and keeps it.
TEST(Speak, TheFolderKeepsItsLanguage)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("stimme"));
    const int turnLeft = Sample("TurnLeft");
    const int then = Sample("Then");
    // Only TurnLeft and Then are left for speak to make.
    FillAllSamplesBut(folder, {turnLeft, then});
    const QString phrasePath = QDir(folder).filePath(QLatin1String(PhraseFileName));
    // de-AT is a regional language; only Then has a phrase of its own in the file.
    WriteFile(phrasePath, "# language: de-AT\nThen\tund danach\n");

    // No --language; -16 is also the default target, so ExpectShapedSample applies to the two
    // samples made.
    CliRun run = RunCli({"speak", folder, "--level", "-16"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Then comes before TurnLeft, the order of the table, whatever order the file gave.
    EXPECT_EQ(run.err, QStringLiteral("Speaking 1 of 2 - Then\nSpeaking 2 of 2 - TurnLeft\n"));
    ExpectShapedSample(SamplePath(folder, turnLeft));
    ExpectShapedSample(SamplePath(folder, then));

    // The expected phrases: the defaults of de, the language without its region, with the folder's
    // own Then kept.
    VoicePhrases expected = DefaultPhrases(QStringLiteral("de"));
    expected[static_cast<size_t>(then)] = QStringLiteral("und danach");
    VoicePhrases read;
    PhraseFileFacts facts;
    ASSERT_TRUE(ReadPhrases(folder, read, &facts).ok());
    EXPECT_EQ(read, expected);
    // samplesNamed equal to the count shows every sample has a line now, not only Then.
    EXPECT_EQ(facts.samplesNamed, VoiceSampleCount);
    EXPECT_EQ(FolderLanguage(folder), QStringLiteral("de-AT"));
    // The language line keeps the region, and the first sample's line, After, carries the German
    // default word.
    EXPECT_TRUE(ReadFile(phrasePath).startsWith("# language: de-AT\nAfter\tnach\n"));

    run = RunCli({"info", folder});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // info reads the same regional language back from the folder.
    EXPECT_TRUE(run.out.contains(QStringLiteral("\nLanguage: de-AT\n"))) << run.out.toStdString();
}

// The frequency of a tone, from its zero crossings.
double ToneFrequency(const audio::Pcm &pcm)
{
    // Counts sign changes between neighbours; a sine changes sign twice a period, so 440 Hz over 2
    // s gives about 1760 changes, and 1760 / 2 / 2 s = 440.
    qint64 crossings = 0;
    for (size_t k = 1; k < pcm.samples.size(); ++k)
        crossings += (pcm.samples[k - 1] < 0) != (pcm.samples[k] < 0);
    return static_cast<double>(crossings) / 2.0 / pcm.seconds();
}

// --- a voice half made: info and build -------------------------------------

// A mono tone of the length.
audio::Pcm Tone(double seconds, int rate = 44100)
{
    audio::Pcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = 1;
    // One channel from MakeSignal at the given rate, 44100 Hz unless another is passed.
    pcm.samples = MakeSignal(Signal::Tone, rate, 1, seconds);
    return pcm;
}

// The first ten samples made (1.5 s tones at -20 LUFS), Then.ogg a text,
// the rest missing.
struct HalfMadeVoice {
    QString folder; // ends in '/', as the jobs print it
    QStringList missing; // names, in table order
};
HalfMadeVoice MakeHalfMadeVoice(const QTemporaryDir &dir)
{
    // The trailing slash is part of the folder string, so messages that print folder and file
    // joined can be built by plain concatenation.
    HalfMadeVoice voice{dir.filePath(QStringLiteral("half")) + QLatin1Char('/'), {}};
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        // The folder is not made beforehand, so the first SaveTake makes it; each 1.5 s tone is
        // levelled to -20 LUFS.
        if (sample < 10)
            EXPECT_TRUE(SaveTake(voice.folder, sample, Tone(1.5), -20.0).ok());
        else if (sample == Sample("Then"))
            WriteFile(SamplePath(voice.folder, sample), "not a sound at all\n");
        else
            voice.missing.append(SampleFile(sample));
    }
    return voice;
}

TEST(Info, AVoiceFolderSaysWhatIsMadeAndWhatIsStillToMake)
{
    QTemporaryDir dir;
    const HalfMadeVoice voice = MakeHalfMadeVoice(dir);
    const CliRun run = RunCli({"info", voice.folder});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Split without SkipEmptyParts: the final newline leaves an empty last element.
    QStringList lines = run.out.split(QLatin1Char('\n'));
    // Header, language line, one line per sample, the still-to-make line and that empty tail.
    ASSERT_EQ(lines.size(), 2 + VoiceSampleCount + 2) << run.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Voice folder ") + voice.folder);
    // With no phrase file, info says no language is kept and that speak takes en.
    EXPECT_EQ(lines[1], QStringLiteral("Language: none kept (speak takes en)"));
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const QString line = lines[2 + sample];
        SCOPED_TRACE(line.toStdString());
        // Two spaces, the name padded to 16 and one more space: 19 characters, so the state starts
        // at position 19.
        EXPECT_EQ(line.left(19), QStringLiteral("  %1 ").arg(SampleFile(sample), -16));
        const QString state = line.mid(19);
        const QRegularExpressionMatch present
            = QRegularExpression(QStringLiteral("^1\\.5 s, (-[0-9]+\\.[0-9]) LUFS$")).match(state);
        if (sample < 10)
            EXPECT_TRUE(present.hasMatch()
                        && std::abs(present.captured(1).toDouble() + 20.0) <= 1.0);
        else if (sample == Sample("Then"))
            EXPECT_TRUE(state.startsWith(QStringLiteral("not a sound: ")));
        else
            EXPECT_EQ(state, QStringLiteral("missing"));
    }
    QStringList toMake = voice.missing;
    // Still to make is the missing samples plus Then, which is present but no sound; in table
    // order Then follows TakeFerry, and 48 missing plus Then give the 49 of 59.
    toMake.insert(toMake.indexOf(QStringLiteral("TakeFerry.ogg")) + 1, QStringLiteral("Then.ogg"));
    EXPECT_EQ(lines[2 + VoiceSampleCount],
              QStringLiteral("Still to make: 49 of 59: ") + toMake.join(QStringLiteral(", ")));
    // The output ends in a newline and nothing goes to standard error.
    EXPECT_EQ(lines.last(), QString());
    EXPECT_EQ(run.err, QString());
}

// info --json: English keys, codes and numbers, the same under a German
// locale as under C, for a voice folder, a sound and a container.
TEST(Info, JsonIsTheSameInEveryLanguage)
{
    QTemporaryDir dir;
    const HalfMadeVoice voice = MakeHalfMadeVoice(dir);
    const QString sound = dir.filePath(QStringLiteral("tone.wav"));
    // A default ToneRecipe, which the checks below read as one second of mono sound at 44100 Hz
    // that still needs conversion.
    WriteSound(sound, ToneRecipe{});
    const QString container = dir.filePath(QStringLiteral("data.chk"));
    // Two modules: the first sample's bytes, an Ogg sound, and the ten bytes "other data".
    WriteFile(container, MakeContainer({ReadFile(SamplePath(voice.folder, 0)), "other data"}));
    // Sets LC_ALL only around the one run and puts the earlier value back, so later runs see it as
    // before.
    const auto runIn = [](const char *locale, const QString &path) {
        const QByteArray before = qgetenv("LC_ALL");
        qputenv("LC_ALL", locale);
        const CliRun run = RunCli({"info", "--json", path});
        qputenv("LC_ALL", before);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out;
    };
    for (const QString &path : {voice.folder, sound, container}) {
        SCOPED_TRACE(path.toStdString());
        const QString english = runIn("C", path);
        // The German-locale output must equal the C-locale one byte for byte, decimal separators
        // and words alike.
        EXPECT_EQ(runIn("de_DE.UTF-8", path), english);
        QJsonParseError error;
        const QJsonObject info = QJsonDocument::fromJson(english.toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << english.toStdString();
        // The path is echoed as given, the voice folder's trailing slash included.
        EXPECT_EQ(info.value("path").toString(), path);
        if (path == voice.folder) {
            EXPECT_EQ(info.value("kind").toString(), "voice_folder");
            EXPECT_TRUE(info.value("phrases_usable").toBool());
            const QJsonArray samples = info.value("samples").toArray();
            ASSERT_EQ(samples.size(), VoiceSampleCount);
            const QJsonObject first = samples[0].toObject();
            EXPECT_EQ(first.value("file").toString(), SampleFile(0));
            EXPECT_EQ(first.value("state").toString(), "present");
            // JSON gives the numbers unrounded, hence tolerances, not the one-decimal text info
            // prints.
            EXPECT_NEAR(first.value("seconds").toDouble(), 1.5, 0.05);
            EXPECT_NEAR(first.value("loudness_lufs").toDouble(), -20.0, 1.0);
            EXPECT_EQ(samples[Sample("Then")].toObject().value("state").toString(), "not_a_sound");
            // Index 20 is past the first ten and is not Then, so it is missing.
            EXPECT_EQ(samples[20].toObject().value("state").toString(), "missing");
            // 49, as in the text form: 48 missing and Then.
            EXPECT_EQ(info.value("to_make").toArray().size(), 49);
        } else if (path == sound) {
            EXPECT_EQ(info.value("kind").toString(), "sound");
            EXPECT_EQ(info.value("verdict").toString(), "needs_conversion");
            EXPECT_EQ(info.value("sample_rate").toInt(), 44100);
            EXPECT_EQ(info.value("channels").toInt(), 1);
            EXPECT_EQ(info.value("frames").toInteger(), 44100);
            EXPECT_NEAR(info.value("seconds").toDouble(), 1.0, 0.01);
        } else {
            EXPECT_EQ(info.value("kind").toString(), "container");
            EXPECT_EQ(info.value("module_count").toInt(), 2);
            // bytes is the whole container's file size.
            EXPECT_EQ(info.value("bytes").toInteger(), QFileInfo(container).size());
            const QJsonArray modules = info.value("modules").toArray();
            ASSERT_EQ(modules.size(), 2);
            EXPECT_EQ(modules[0].toObject().value("contents").toString(), "ogg_sound");
            EXPECT_EQ(modules[1].toObject().value("contents").toString(), "other_data");
            EXPECT_EQ(modules[1].toObject().value("length").toInteger(), 10);
            // end_offset is where the last module ends: its offset plus its length of 10.
            EXPECT_EQ(modules[1].toObject().value("offset").toInteger()
                          + modules[1].toObject().value("length").toInteger(),
                      info.value("end_offset").toInteger());
        }
    }
}

// An empty sample file is no sample: info says so and lists it as still to
// make, as speak makes it and the studio shows it missing; it is not a
// sound of no length that counts as made.
TEST(Info, AnEmptySampleIsStillToMake)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    // Sample 0 a real sound; SaveTake also makes the folder.
    ASSERT_TRUE(SaveTake(folder, 0, Tone(1.5), -20.0).ok());
    // Sample 1 a file of no bytes.
    WriteFile(SamplePath(folder, 1), QByteArray());
    const CliRun run = RunCli({"info", folder});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2 + VoiceSampleCount + 2) << run.out.toStdString();
    // After the padded name the state is the single word empty.
    EXPECT_EQ(lines[2 + 1], QStringLiteral("  %1 empty").arg(SampleFile(1), -16));
    QStringList toMake;
    // Every sample from index 1 on is still to make: the empty one and the 57 missing after it, 58
    // in all.
    for (int sample = 1; sample < VoiceSampleCount; ++sample)
        toMake.append(SampleFile(sample));
    EXPECT_EQ(lines[2 + VoiceSampleCount],
              QStringLiteral("Still to make: 58 of 59: ") + toMake.join(QStringLiteral(", ")));
}

// Two samples recorded from a file; one phrase edited afterwards: info marks
// that sample, speak --changed makes it again and nothing else, and
// speak NAME replaces a sample only with --overwrite.
TEST(Speak, OnlyTheSamplesNamedOrThoseWhosePhraseChanged)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    const QString source = dir.filePath(QStringLiteral("take.wav"));
    // One second of 16-bit mono WAV at 22050 Hz, recorded into both samples.
    WriteSound(source, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 1.0});
    for (const char *name : {"TurnLeft", "TurnRight"})
        ASSERT_EQ(RunCli({"record", folder, name, "--from", source}).exitCode, 0);
    const QString left = SamplePath(folder, Sample("TurnLeft"));
    const QString right = SamplePath(folder, Sample("TurnRight"));
    // Kept to show that --changed leaves TurnRight as it is.
    const QByteArray rightBefore = ReadFile(right);

    // Runs info afresh at each call, so each call sees the folder as it is then.
    const auto infoLines = [&] {
        const CliRun run = RunCli({"info", folder});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out.split(QLatin1Char('\n'));
    };
    // Gives the first line with that start, or an empty string, so a line that is not there
    // compares equal to QString().
    const auto lineOf = [](const QStringList &lines, const QString &start) {
        for (const QString &line : lines)
            if (line.startsWith(start))
                return line;
        return QString();
    };
    // Right after recording, neither sample is marked and there is no summary line.
    QStringList lines = infoLines();
    EXPECT_FALSE(
        lineOf(lines, QStringLiteral("  TurnLeft.ogg")).contains(QStringLiteral("phrase")));
    EXPECT_EQ(lineOf(lines, QStringLiteral("Phrase changed")), QString());

    VoicePhrases phrases;
    ASSERT_TRUE(ReadPhrases(folder, phrases).ok());
    // Only TurnLeft's phrase changes; WritePhrases writes the whole set back.
    phrases[static_cast<size_t>(Sample("TurnLeft"))] = QStringLiteral("now turn left");
    ASSERT_TRUE(WritePhrases(folder, phrases).ok());
    lines = infoLines();
    // The mark follows the loudness on that sample's line.
    EXPECT_TRUE(lineOf(lines, QStringLiteral("  TurnLeft.ogg"))
                    .endsWith(QStringLiteral(" LUFS; phrase changed")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(
        lineOf(lines, QStringLiteral("  TurnRight.ogg")).contains(QStringLiteral("phrase")));
    EXPECT_EQ(lineOf(lines, QStringLiteral("Phrase changed")),
              QStringLiteral("Phrase changed since made: 1 (speak --changed makes them again): "
                             "TurnLeft.ogg"));

    // --changed speaks only the sample whose phrase changed: 1 spoken, and the 58 others, the
    // missing ones among them, counted as kept.
    CliRun run = RunCli({"speak", folder, "--changed"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Done - 1 sample spoken, 58 kept.\n")))
        << run.out.toStdString();
    EXPECT_EQ(ReadFile(right), rightBefore);
    // After was missing and stays missing: --changed does not fill gaps.
    EXPECT_EQ(SamplesPresent(folder)[static_cast<size_t>(Sample("After"))], false);
    EXPECT_EQ(lineOf(infoLines(), QStringLiteral("Phrase changed")), QString());

    // A sample named that exists: refused without --overwrite.
    run = RunCli({"speak", folder, "TurnRight"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(right + QStringLiteral(" exists already; nothing was spoken")))
        << run.err.toStdString();
    EXPECT_EQ(ReadFile(right), rightBefore);
    const QByteArray leftBefore = ReadFile(left);
    // The name is taken regardless of case and with .ogg; with --overwrite that sample alone is
    // spoken, replacing the recorded one, while TurnLeft stays as it is.
    run = RunCli({"speak", folder, "turnright.ogg", "--overwrite"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Done - 1 sample spoken, 58 kept.\n")))
        << run.out.toStdString();
    EXPECT_NE(ReadFile(right), rightBefore);
    EXPECT_EQ(ReadFile(left), leftBefore);
    EXPECT_EQ(SamplesPresent(folder)[static_cast<size_t>(Sample("After"))], false);
}

// play --sentences says why there is nothing to play, before it asks for
// the sound devices (none are needed here).
TEST(PlaySentences, NothingToPlayIsSaid)
{
    struct Case {
        const char *name;
        std::function<QString(const QTemporaryDir &)> make; // gives the path to play
        QString error; // %1: the path
    };
    // Row one: a folder whose one file, TurnAround.ogg, is no sample name. Row two: a container of
    // two 40-byte patterns, which the refusal says are not the last 59 modules being Ogg sounds.
    const Case cases[] = {
        {"a folder with none of the route's samples",
         [](const QTemporaryDir &dir) {
             const QString folder = dir.filePath(QStringLiteral("voice"));
             EXPECT_TRUE(QDir().mkpath(folder));
             WriteFile(QDir(folder).filePath(QStringLiteral("TurnAround.ogg")), "no");
             return folder;
         },
         QStringLiteral("tollmere-cli: %1 has none of the samples the sentences are made of\n")},
        {"a data file that is no voice",
         [](const QTemporaryDir &dir) {
             const QString path = dir.filePath(QStringLiteral("data.chk"));
             WriteFile(path, MakeContainer({Pattern(40, 1), Pattern(40, 2)}));
             return path;
         },
         QStringLiteral("tollmere-cli: %1 is not a voice: its last 59 modules are not all Ogg "
                        "sounds.\n")},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString path = row.make(dir);
        // No --device: the refusals come from the path alone.
        const CliRun run = RunCli({"play", path, "--sentences"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        // Matched by its start, with %1 in the row replaced by the path.
        EXPECT_TRUE(run.err.startsWith(row.error.arg(path))) << run.err.toStdString();
    }
}

TEST(Build, ARefusalNamesEveryMissingSample)
{
    QTemporaryDir dir;
    const HalfMadeVoice voice = MakeHalfMadeVoice(dir);
    // The entries before, to show build writes nothing at all, no voice file either.
    const QStringList before = FolderEntries(voice.folder);
    const CliRun run = RunCli({"build", voice.folder});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    // Guards the first message line, which names the first missing sample in table order, 800.ogg.
    ASSERT_EQ(voice.missing.first(), QStringLiteral("800.ogg"));
    // 48 missing, not 49: Then.ogg exists, though it is no sound, so it is not among the missing
    // here.
    EXPECT_EQ(run.err,
              QStringLiteral("tollmere-cli: File ") + voice.folder
                  + QStringLiteral("800.ogg is missing!\n48 of the 59 samples are "
                                   "missing: ")
                  + voice.missing.join(QStringLiteral(", ")) + QStringLiteral("\n\nAborting\n"));
    EXPECT_EQ(FolderEntries(voice.folder), before);
}

// --- record --from ------------------------------------------------------------

// A sound file becomes the sample through the chain a recorded take goes
// through, at a rate the device plays and the loudness asked for, without
// the sound devices; a folder without a phrase file gets one.
TEST(RecordFrom, ASoundFileBecomesALevelledSample)
{
    struct Case {
        const char *name;
        ToneRecipe recipe;
        QStringList options;
        double lufs;
    };
    // Three sources, each two seconds: 24-bit WAV at 96 kHz, stereo 16-bit WAV, and FLAC at 22050
    // Hz, each with the level it should come out at.
    const Case cases[] = {
        {"96 kHz at the default level",
         {SF_FORMAT_WAV | SF_FORMAT_PCM_24, 96000, 1, 2.0},
         {},
         audio::DefaultTargetLufs},
        {"stereo at -20",
         {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 2.0},
         {"--level", "-20"},
         -20.0},
        {"FLAC at -30", {SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 1, 2.0}, {"--level=-30"}, -30.0},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("take.snd"));
        WriteSound(source, row.recipe);
        const QString folder = dir.filePath(QStringLiteral("voice"));
        // No sound server: the devices are never asked for.
        const CliRun run
            = RunCli(QStringList{"record", folder, "BearLeft", "--from", source} + row.options);
        // Status 0 though no sound server runs here, which shows --from asks for no device.
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The result line gives the length to one decimal, 2.0 s.
        EXPECT_TRUE(run.out.startsWith(QStringLiteral("Done - BearLeft.ogg recorded: 2.0 s, ")))
            << run.out.toStdString();
        const QString path = QDir(folder).filePath(QStringLiteral("BearLeft.ogg"));
        // The written sample's path, as every command prints what it wrote.
        EXPECT_TRUE(run.out.split(QLatin1Char('\n')).contains(path)) << run.out.toStdString();
        const audio::SoundProbe probe = audio::ProbeSound(path, audio::NoSizeLimit);
        EXPECT_EQ(probe.verdict, audio::Verdict::Ready) << probe.reason.toStdString();
        EXPECT_EQ(probe.channels, 1);
        // The rate must lie within the device's range whatever rate the source had.
        EXPECT_GE(probe.sampleRate, audio::LowestDeviceRate);
        EXPECT_LE(probe.sampleRate, audio::HighestDeviceRate);
        EXPECT_NEAR(probe.seconds(), 2.0, 0.05);
        const audio::DecodeResult decoded = audio::DecodeSound(path);
        ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
        // Measured directly: two seconds is long enough for an integrated measurement.
        EXPECT_NEAR(audio::MeasureLoudness(decoded.pcm).integratedLufs, row.lufs, 1.0);
        // The tone must come through resampling and downmixing still at 440 Hz.
        EXPECT_NEAR(ToneFrequency(decoded.pcm), 440.0, 5.0);
        VoicePhrases phrases;
        ASSERT_TRUE(ReadPhrases(folder, phrases).ok());
        // A new folder gets the English defaults and the language en.
        EXPECT_EQ(phrases, DefaultPhrases(QStringLiteral("en")));
        EXPECT_EQ(FolderLanguage(folder), QStringLiteral("en"));
        // Exactly three entries: the sample, the phrase file and the take-phrases file.
        EXPECT_EQ(FolderEntries(folder),
                  (QStringList{QStringLiteral("BearLeft.ogg"), QLatin1String(PhraseFileName),
                               QLatin1String(TakePhrasesFileName)}));
    }
}

// Words recorded beside a fan: the take's floor between the words is far
// lower than with --no-noise-reduction, which still filters out the hum, and
// both are at the level asked for.
TEST(RecordFrom, TheNoiseBetweenWordsIsReducedUnlessSwitchedOff)
{
    constexpr int Rate = 48000;
    // said carries the samples and where the words lie, which MeasureSpeechAndFloor uses to tell
    // the words from the floor between them.
    const NoisySpeech said = SpeechBesideAFan(Rate);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("fan.wav"));
    WriteSamples(source, SF_FORMAT_WAV | SF_FORMAT_PCM_16, Rate, 1, said.samples);
    // Records the same source into a folder of its own for each set of options and returns the
    // words' and the floor's levels.
    const auto take = [&](const QString &voice, const QStringList &options) {
        const QString folder = dir.filePath(voice);
        const CliRun run
            = RunCli(QStringList{"record", folder, "TurnLeft", "--from", source} + options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        const audio::DecodeResult decoded
            = audio::DecodeSound(SamplePath(folder, Sample("TurnLeft")));
        EXPECT_TRUE(decoded.ok()) << decoded.error.toStdString();
        // Both takes end at the default target, so the levels below compare like with like.
        EXPECT_NEAR(audio::MeasureLoudness(decoded.pcm).integratedLufs, audio::DefaultTargetLufs,
                    1.0);
        return MeasureSpeechAndFloor(decoded.pcm.samples, decoded.pcm.sampleRate, said);
    };
    const SpeechAndFloor cleaned = take(QStringLiteral("cleaned"), {});
    const SpeechAndFloor noisy = take(QStringLiteral("noisy"), {"--no-noise-reduction"});
    // Noise reduction must bring the floor at least 10 dB lower, while the words stay within 1.5
    // dB.
    EXPECT_LE(cleaned.floorDbfs, noisy.floorDbfs - 10);
    EXPECT_NEAR(cleaned.wordsDbfs, noisy.wordsDbfs, 1.5);
}

TEST(RecordFrom, AFileThatIsNoSoundWritesNothing)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("notes.txt"));
    WriteFile(source, "turn left here\n");
    const QString folder = dir.filePath(QStringLiteral("voice"));
    const CliRun run = RunCli({"record", folder, "TurnLeft", "--from", source});
    EXPECT_EQ(run.exitCode, 1);
    // The message names the source, then says why it cannot be used.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("tollmere-cli: %1 cannot be used: ").arg(source)))
        << run.err.toStdString();
    // Not even the folder is made.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// --- record -----------------------------------------------------------------

TEST(Record, TheSineOfTheInputBecomesALevelledSample)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    const QString path = QDir(folder).filePath(QStringLiteral("TurnLeft.ogg"));
    // Two seconds from the server's default input, the 440 Hz sine under sound_server.sh.
    CliRun run = RunCli({"record", folder, "TurnLeft", "--seconds", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Done - TurnLeft.ogg recorded: ")))
        << run.out.toStdString();
    // The words to say come first; the folder had no phrase file, and has one now.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Say: turn left\n"))) << run.err.toStdString();
    VoicePhrases phrases;
    ASSERT_TRUE(ReadPhrases(folder, phrases).ok());
    EXPECT_EQ(phrases, DefaultPhrases(QStringLiteral("en")));

    const audio::DecodeResult decoded = audio::DecodeSound(path);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.pcm.channels, 1);
    // The sine never falls silent: the take lasts its length, less what the
    // trim takes off its ends.
    EXPECT_GT(decoded.pcm.seconds(), 1.7);
    // 2.05 allows a little over the two seconds asked; 1.7 allows for the trim.
    EXPECT_LE(decoded.pcm.seconds(), 2.05);
    EXPECT_NEAR(ToneFrequency(decoded.pcm), 440.0, 5.0);
    const audio::Loudness loudness = audio::MeasureLoudness(decoded.pcm);
    EXPECT_NEAR(loudness.integratedLufs, audio::DefaultTargetLufs, 1.0);
    EXPECT_LE(loudness.truePeakDbtp, audio::MaxTruePeakDbtp);

    // A sample that exists is replaced only with --overwrite.
    const QByteArray first = ReadFile(path);
    // A lower-case name with .ogg names the same sample; the refusal is matched in full.
    run = RunCli({"record", folder, "turnleft.ogg", "--seconds", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QStringLiteral("tollmere-cli: %1 exists already; nothing was recorded; "
                             "give --overwrite to replace it\n")
                  .arg(path));
    EXPECT_EQ(ReadFile(path), first);
    // With --overwrite a one-second take replaces the two-second one.
    run = RunCli({"record", folder, "TurnLeft", "--seconds", "1", "--overwrite"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_LT(audio::ProbeSound(path, audio::NoSizeLimit).seconds(), 1.05);
    // Still three entries: replacing the sample leaves no extra file behind.
    EXPECT_EQ(FolderEntries(folder),
              (QStringList{QStringLiteral("TurnLeft.ogg"), QLatin1String(PhraseFileName),
                           QLatin1String(TakePhrasesFileName)}));
}

// Starts record on Straight, and returns once it records.
void StartRecording(QProcess &process, const QString &folder, const QStringList &more = {})
{
    // Progress goes to standard error, so waitForReadyRead below must wait on it.
    process.setReadChannel(QProcess::StandardError);
    // Sixty seconds, far beyond the tests' waits, so only the test ends the recording.
    process.start(QStringLiteral(TOLLMERE_CLI),
                  QStringList{"record", folder, "Straight", "--seconds", "60"} + more);
    ASSERT_TRUE(process.waitForStarted());
    QByteArray err;
    // Collects standard error until the line that says recording began, waiting up to ten seconds
    // for each piece.
    while (!err.contains("Recording Straight")) {
        ASSERT_TRUE(process.waitForReadyRead(10000)) << "it never started recording";
        err += process.readAllStandardError();
    }
}

// Enter ends the recording and keeps the take, as silence after speech and
// --seconds do.
TEST(Record, EnterEndsTheRecordingAndKeepsTheTake)
{
    QTemporaryDir dir;
    QProcess process;
    StartRecording(process, dir.path());
    // Once it records, a second of the sine, then Enter.
    process.waitForFinished(1000);
    ASSERT_EQ(process.state(), QProcess::Running);
    // A newline on standard input is Enter.
    process.write("\n");
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("Done - Straight.ogg recorded: "));
    const audio::SoundProbe probe
        = audio::ProbeSound(dir.filePath(QStringLiteral("Straight.ogg")), audio::NoSizeLimit);
    EXPECT_EQ(probe.verdict, audio::Verdict::Ready);
    // Over 0.5 s for the second of sine, and far below the 60 s asked, which shows Enter ended it.
    EXPECT_GT(probe.seconds(), 0.5);
    EXPECT_LT(probe.seconds(), 30.0);
}

// Ctrl+C cancels the take, and so does any other signal that ends the
// program: the earlier sample stays as it was, nothing else is written, and
// the program ends by the signal.
class RecordSignal : public testing::TestWithParam<int> { };

TEST_P(RecordSignal, CancelsTheTakeAndKeepsTheEarlierSample)
{
    const int signal = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Straight.ogg"));
    // An earlier Straight.ogg, 0.8 s of Vorbis, which the take with --overwrite would replace.
    WriteSound(path, {SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, 0.8});
    const QByteArray earlier = ReadFile(path);
    ASSERT_FALSE(earlier.isEmpty());
    QProcess process;
    StartRecording(process, dir.path(), {"--overwrite"});
    process.waitForFinished(1000);
    ASSERT_EQ(process.state(), QProcess::Running);
    // The signal goes straight to the child's process id.
    kill(static_cast<pid_t>(process.processId()), signal);
    ASSERT_TRUE(process.waitForFinished(5000)) << "it did not end within 5 s of the signal";
    // The program must end by the signal itself, which QProcess reports as a crash exit whose exit
    // code, as the test expects, is the signal number.
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(process.exitCode(), signal);
    // The earlier sample is byte-identical and the folder's only entry: no partial take or phrase
    // file is left.
    EXPECT_EQ(ReadFile(path), earlier);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("Straight.ogg")});
    if (signal != SIGPIPE) { // a closed pipe would take the message with it
        EXPECT_TRUE(process.readAllStandardError().contains(
            QStringLiteral("tollmere-cli: recording cancelled; the earlier %1 is kept\n")
                .arg(path)
                .toLocal8Bit()));
    }
}

// sigabbrev_np gives a signal's short name, such as INT for SIGINT, which names each row.
INSTANTIATE_TEST_SUITE_P(Signals, RecordSignal, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGPIPE),
                         [](const testing::TestParamInfo<int> &row) {
                             return std::string(sigabbrev_np(row.param));
                         });

// Speech (the sine, once unmuted) followed by a second of silence (muted
// again) ends the recording long before its length. The sine source makes
// its sound in blocks of two seconds: the first block is the quiet the noise
// floor is measured on, and the sine comes with the second, well before the
// 3 s in which an input that gives only silence is given up on.
TEST(Record, ASecondOfSilenceAfterSpeechEndsIt)
{
    // Mutes or unmutes the source named sine through pactl and gives pactl's exit status, 0 when
    // it worked.
    const auto mute = [](bool muted) {
        return QProcess::execute(QStringLiteral("pactl"),
                                 {QStringLiteral("set-source-mute"), QStringLiteral("sine"),
                                  muted ? QStringLiteral("1") : QStringLiteral("0")});
    };
    // Starts muted, so the first block is quiet for the noise floor.
    ASSERT_EQ(mute(true), 0);
    QTemporaryDir dir;
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(TOLLMERE_CLI), {"record", dir.path(), "Then", "--seconds", "60"});
    ASSERT_TRUE(process.waitForStarted());
    // Reads standard error until the recording line comes, waiting up to ten seconds each time.
    while (!process.readAllStandardError().contains("Recording Then"))
        ASSERT_TRUE(process.waitForReadyRead(10000)) << "it never started recording";
    // waitForFinished serves as a one-second pause inside the quiet block.
    process.waitForFinished(1000); // within the first block, the quiet
    // Unmuting brings the sine in with the next block, where it counts as speech.
    ASSERT_EQ(mute(false), 0);
    process.waitForFinished(4500);
    // After 4.5 s of sine the program must still be recording.
    ASSERT_EQ(process.state(), QProcess::Running) << "it ended before the speech ended";
    // Muting again makes the silence after speech; the program must end within 20 s, far before
    // its 60.
    ASSERT_EQ(mute(true), 0);
    const bool ended = process.waitForFinished(20000);
    // Unmuted before the result is checked, so a failure does not leave later tests with a silent
    // input.
    mute(false);
    ASSERT_TRUE(ended) << "silence after speech did not end the recording";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The take is the speech: the silence around it is trimmed off.
    const audio::DecodeResult decoded
        = audio::DecodeSound(dir.filePath(QStringLiteral("Then.ogg")));
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    // Between 1 and 8 s: the speech, with the silence around it trimmed off.
    EXPECT_GT(decoded.pcm.seconds(), 1.0);
    EXPECT_LT(decoded.pcm.seconds(), 8.0);
}

// --- the input ----------------------------------------------------------------

// Sets the sound server's default input; true when it took it.
bool SetDefaultInput(const QString &name)
{
    // pactl set-default-source exits with 0 when the server took the name.
    return QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), name})
        == 0;
}

// The frequency of the sample recorded into the folder.
double RecordedFrequency(const QString &folder, const char *sample)
{
    const audio::DecodeResult decoded
        = audio::DecodeSound(QDir(folder).filePath(QLatin1String(sample) + QStringLiteral(".ogg")));
    EXPECT_TRUE(decoded.ok()) << decoded.error.toStdString();
    // On a failed decoding it gives 0, so the caller's frequency check fails as well.
    return decoded.ok() ? ToneFrequency(decoded.pcm) : 0.0;
}

// The server's inputs are listed, its default marked, whichever it is (Qt
// itself lists "sine" first, and marks none).
TEST(RecordInput, ListShowsEveryInputAndMarksTheServersDefault)
{
    // Runs once with each input as the server's default.
    for (const QString &chosen : {QStringLiteral("high"), QStringLiteral("sine")}) {
        SCOPED_TRACE(chosen.toStdString());
        ASSERT_TRUE(SetDefaultInput(chosen));
        const CliRun run = RunCli({"record", "--list-inputs"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The heading and one line per input: two under sound_server.sh.
        ASSERT_EQ(lines.size(), 3) << run.out.toStdString();
        EXPECT_EQ(lines.takeFirst(),
                  QStringLiteral("Sound inputs (--input takes the name; * is the default):"));
        // A line is the mark (* or a space), a space, the name padded to 24, a space and the
        // description.
        const auto line = [](bool isDefault, const char *name, const char *description) {
            return QStringLiteral("%1 %2 %3")
                .arg(isDefault ? QLatin1Char('*') : QLatin1Char(' '))
                .arg(QLatin1String(name), -24)
                .arg(QLatin1String(description));
        };
        const QString sine = line(chosen == QLatin1String("sine"), "sine", "Sine source at 440 Hz");
        const QString high
            = line(chosen == QLatin1String("high"), "high", "Sine source at 1000 Hz");
        // The default first.
        const QStringList expected
            = chosen == QLatin1String("sine") ? QStringList{sine, high} : QStringList{high, sine};
        EXPECT_EQ(lines, expected);
    }
    // Back to sine, the default the other Record tests rely on.
    ASSERT_TRUE(SetDefaultInput(QStringLiteral("sine")));
}

// Without --input the take comes from the server's default input, with it
// from the input named (by its name or its description).
TEST(RecordInput, TheTakeComesFromTheInputChosenOrTheServersDefault)
{
    struct Row {
        const char *name;
        QString serverDefault;
        QStringList input;
        double frequency;
    };
    // Both defaults without --input, --input naming the input that is not the default, and one
    // named by its description.
    const Row rows[] = {
        {"default sine", QStringLiteral("sine"), {}, 440.0},
        {"default high", QStringLiteral("high"), {}, 1000.0},
        {"--input high", QStringLiteral("sine"), {"--input", "high"}, 1000.0},
        {"--input sine", QStringLiteral("high"), {"--input", "sine"}, 440.0},
        {"--input by description",
         QStringLiteral("sine"),
         {"--input", "Sine source at 1000 Hz"},
         1000.0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(SetDefaultInput(row.serverDefault));
        QTemporaryDir dir;
        const CliRun run
            = RunCli(QStringList{"record", dir.path(), "TurnLeft", "--seconds", "1"} + row.input);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Within 10 Hz, which tells the 440 Hz source from the 1000 Hz one.
        EXPECT_NEAR(RecordedFrequency(dir.path(), "TurnLeft"), row.frequency, 10.0);
    }
    // Back to sine for the tests after this one.
    ASSERT_TRUE(SetDefaultInput(QStringLiteral("sine")));
}

// An input that is not there is refused with the list of those that are,
// before anything is written.
TEST(RecordInput, AnUnknownInputIsRefusedWithTheListAndNothingWritten)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    const CliRun run = RunCli({"record", folder, "TurnLeft", "--input", "microphone"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    // The refusal lists every input with the default marked and the names padded to 24.
    EXPECT_EQ(run.err,
              QStringLiteral("tollmere-cli: there is no sound input named 'microphone'; nothing "
                             "was recorded. The inputs (* is the default):\n"
                             "  * %1 Sine source at 440 Hz\n"
                             "    %2 Sine source at 1000 Hz\n")
                  .arg(QStringLiteral("sine"), -24)
                  .arg(QStringLiteral("high"), -24));
    // Not even the folder is made.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// The sound server ends while record records: what came before is kept as
// the take, the message says why the recording ended, and the program fails.
// (Run on its own: the server is gone afterwards.)
TEST(RecordServerGone, KeepsWhatCameBeforeAndFails)
{
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or no number, hence the
    // check below.
    const pid_t server
        = static_cast<pid_t>(qEnvironmentVariableIntValue("TOLLMERE_SOUND_SERVER_PID"));
    ASSERT_GT(server, 0) << "run under sound_server.sh";
    QTemporaryDir dir;
    QProcess process;
    StartRecording(process, dir.path());
    // The sine source gives its sound in blocks of two seconds: one has come by then.
    process.waitForFinished(3000);
    ASSERT_EQ(process.state(), QProcess::Running);
    // SIGKILL ends the server at once, without a word to its clients.
    ASSERT_EQ(kill(server, SIGKILL), 0);
    ASSERT_TRUE(process.waitForFinished(5000)) << "it did not end within 5 s of the server";
    const QString path = dir.filePath(QStringLiteral("Straight.ogg"));
    const QByteArray err = process.readAllStandardError();
    // The program exits by itself with status 1, not by a signal.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    // The message names the path that keeps the take.
    EXPECT_TRUE(err.contains("tollmere-cli: the sound input went away while it recorded; "
                             + path.toLocal8Bit() + " keeps the "))
        << err.toStdString();
    const audio::DecodeResult decoded = audio::DecodeSound(path);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    // The take holds at least some of the sine: over 0.5 s, near 440 Hz.
    EXPECT_GT(decoded.pcm.seconds(), 0.5);
    EXPECT_LT(decoded.pcm.seconds(), 8.0);
    EXPECT_NEAR(ToneFrequency(decoded.pcm), 440.0, 10.0);
}

TEST(RecordWithoutServer, SaysThereIsNoInputAndWritesNothing)
{
    QTemporaryDir dir;
    const CliRun run = RunCli({"record", dir.path(), "TurnLeft", "--seconds", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    // The program's own words, and no line of the sound server's library
    // ("PulseAudioService: pa_context_connect() failed").
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("\ntollmere-cli: No sound input is available.\n"))
                || run.err == QStringLiteral("tollmere-cli: No sound input is available.\n"))
        << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QLatin1String("PulseAudioService"))) << run.err.toStdString();
    // Nothing written in the directory.
    EXPECT_TRUE(FolderEntries(dir.path()).isEmpty());
}

TEST(RecordWithoutServer, ListsNoInput)
{
    // --list-inputs needs no folder; without a server it fails with status 1 and nothing on
    // standard output.
    const CliRun run = RunCli({"record", "--list-inputs"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("tollmere-cli: No sound input is available.\n")))
        << run.err.toStdString();
}

// --- hostile folders ---------------------------------------------------------

// A voice folder made to hurt, through speak, record --from and info: each
// run ends (a hang is killed by a generous guard and fails the row), never
// by a signal, within bounded memory, with its exit status and a message
// that names the file.
struct HostileFolderCase {
    // The row's test name, given by RowName.
    std::string name;
    // Fills the folder (made, empty) beside the scratch folder outside it.
    std::function<void(const QString &folder, const QString &outside)> make;
    QStringList arguments; // after the program's name; %1 stands for the folder, %2 for outside
    // The status the run must end with.
    int exitCode;
    QString said; // in what it says; %1 stands for the folder
    // What must hold afterwards, beside the run's end.
    std::function<void(const QString &folder, const QString &outside)> check = {};
};

// Lets gtest print a row by its name instead of its raw bytes.
void PrintTo(const HostileFolderCase &row, std::ostream *out)
{
    *out << row.name;
}

class HostileFolder : public testing::TestWithParam<HostileFolderCase> { };

// A hang is killed after this long: a guard, not a speed bound (the programs
// run under sanitizers; a hang would be for ever).
constexpr int HangGuardMs = 60000;
// 256 × 1024 KiB, that is 256 MiB above the baseline run's peak.
constexpr qint64 MaxAboveBaselineKib = 256 * 1024;

// Joins a name onto a folder path.
QString In(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

void MakeFifo(const QString &path)
{
    // Mode 0644, less the umask; a path that exists already fails the row.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
}

void MakeLink(const QString &target, const QString &path)
{
    // The target need not exist for the link to be made.
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
              0)
        << path.toStdString();
}

// A file of 3 GB that takes no room: a hole after a few bytes.
void MakeSparseGiant(const QString &path, const QByteArray &head)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(head), head.size());
    // 3 << 30 is 3221225472 bytes; resize extends the file past its head, which on a filesystem
    // with sparse files takes no blocks.
    ASSERT_TRUE(file.resize(qint64(3) << 30));
}

// Every sample present (bytes that are no sound) but those left out; a
// phrase file with the line given for TurnLeft.
void SamplesAndPhrase(const QString &folder, const QList<int> &leftOut, const QByteArray &phrase)
{
    FillAllSamplesBut(folder, leftOut);
    // A null QByteArray, as {} gives, means no phrase file at all; an empty but non-null one still
    // writes the file.
    if (!phrase.isNull())
        WriteFile(In(folder, QLatin1String(PhraseFileName)),
                  "# language: en\nTurnLeft\t" + phrase + "\n");
}

// A lock on a voice folder that the test holds while the program runs.
std::unique_ptr<FolderLock> HeldByTheTest;

QByteArray LittleEndian32(quint32 value)
{
    // Least significant byte first, as a WAV header stores it: 16 becomes 0x10, 0, 0, 0.
    QByteArray bytes(4, '\0');
    for (int k = 0; k < 4; ++k)
        bytes[k] = static_cast<char>((value >> (8 * k)) & 0xff);
    return bytes;
}

// A real sound to record from.
void MakeTake(const QString &outside)
{
    // One second of tone as take.wav in the outside folder, a source record --from can use.
    ToneRecipe tone;
    tone.seconds = 1.0;
    tone.signal = Signal::Tone;
    WriteSound(In(outside, QStringLiteral("take.wav")), tone);
}

TEST_P(HostileFolder, EndsWithAMessageNamingTheFile)
{
    const HostileFolderCase &row = GetParam();
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(outside));
    // The baseline runs info on the empty outside folder the same measured way, giving the peak
    // memory of a run that does almost nothing.
    const MeasuredRun baseline
        = RunMeasured(QStringLiteral(TOLLMERE_CLI), {"info", outside}, dir.path());
    ASSERT_EQ(baseline.exitCode, 0) << baseline.err.toStdString();
    // The row fills the folders only after the baseline, so the baseline never meets its files.
    row.make(folder, outside);
    QStringList arguments;
    // Replaces %1 and %2 in a copy of each argument, leaving the row itself as it is.
    for (const QString &argument : row.arguments)
        arguments.append(QString(argument).replace("%1", folder).replace("%2", outside));

    MeasuredOptions options;
    options.killAfterMs = HangGuardMs;
    const MeasuredRun run
        = RunMeasured(QStringLiteral(TOLLMERE_CLI), arguments, dir.path(), options);

    // A killed run is a hang; ASSERT stops here, as nothing else about it means anything.
    ASSERT_FALSE(run.killed) << "it hung";
    // Signal 0: it ended by exiting, not by a signal.
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err.toStdString() << run.out.toStdString();
    const QString said = QString(row.said).replace("%1", folder);
    // The words may come on either stream.
    EXPECT_TRUE(run.err.contains(said) || run.out.contains(said))
        << "wanted: " << said.toStdString() << "\nsaid: " << run.err.toStdString()
        << run.out.toStdString();
    // Peak memory above the baseline must stay under 256 MiB, even with 3 GB files in the folder.
    EXPECT_LT(run.peakKib - baseline.peakKib, MaxAboveBaselineKib)
        << run.peakKib << " KiB against " << baseline.peakKib << " KiB";
    // check is empty for rows that need nothing more.
    if (row.check)
        row.check(folder, outside);
}

// TurnLeft's index counted from zero: the whole-voice test sees TurnLeft spoken 57th of 59.
const int TurnLeftSample = 56;

// Rows by command: speak, build, record and info against fifos, links to /dev/zero, sparse 3 GB
// files, long or broken phrases, a path as a name and a held lock; most end with status 1, some
// with 0 where the bad file is only kept or reported.
INSTANTIATE_TEST_SUITE_P(
    Cli, HostileFolder,
    testing::Values(
        HostileFolderCase{"speak_phrase_file_a_fifo",
                          [](const QString &folder, const QString &) {
                              // Opening a fifo for reading would wait for a writer; it must be
                              // refused as no ordinary file.
                              MakeFifo(In(folder, QLatin1String(PhraseFileName)));
                          },
                          {"speak", "%1"},
                          1,
                          "%1/phrases.tsv\ncannot be read: it is not an ordinary file",
                          [](const QString &folder, const QString &) {
                              // The folder still holds just the fifo.
                              EXPECT_EQ(FolderEntries(folder),
                                        QStringList{QLatin1String(PhraseFileName)});
                          }},
        HostileFolderCase{"speak_phrase_file_a_link_to_dev_zero",
                          [](const QString &folder, const QString &) {
                              // A link to /dev/zero, which never ends, is refused with the same
                              // words as the fifo.
                              MakeLink("/dev/zero", In(folder, QLatin1String(PhraseFileName)));
                          },
                          {"speak", "%1"},
                          1,
                          "%1/phrases.tsv\ncannot be read: it is not an ordinary file"},
        HostileFolderCase{"speak_phrase_file_a_sparse_giant",
                          [](const QString &folder, const QString &) {
                              // A 3 GB phrase file with a real line at its head is refused by its
                              // size against the 524288-byte limit.
                              MakeSparseGiant(In(folder, QLatin1String(PhraseFileName)),
                                              "TurnLeft\tturn left\n");
                          },
                          {"speak", "%1"},
                          1,
                          "%1/phrases.tsv\ncannot be read: it is larger than the 524288 bytes"},
        HostileFolderCase{"speak_phrase_of_10000_characters",
                          [](const QString &folder, const QString &) {
                              // TurnLeft missing, with a phrase of 10000 characters: refused
                              // before speaking.
                              SamplesAndPhrase(folder, {TurnLeftSample}, QByteArray(10000, 'a'));
                          },
                          {"speak", "%1"},
                          1,
                          "the phrase for TurnLeft.ogg is 10000 characters long",
                          [](const QString &folder, const QString &) {
                              // No TurnLeft.ogg appears.
                              EXPECT_FALSE(QFileInfo::exists(In(folder, "TurnLeft.ogg")));
                          }},
        HostileFolderCase{"speak_phrase_of_a_line_of_a_megabyte_without_a_tab",
                          [](const QString &folder, const QString &) {
                              // 1 << 20 is 1048576 bytes, over the 524288-byte limit, so the size
                              // refusal comes before any line is looked at.
                              WriteFile(In(folder, QLatin1String(PhraseFileName)),
                                        QByteArray(1 << 20, 'x'));
                          },
                          {"speak", "%1"},
                          1,
                          "%1/phrases.tsv\ncannot be read: it is larger"},
        HostileFolderCase{"speak_phrase_not_utf8",
                          [](const QString &folder, const QString &) {
                              // 0xff and 0xfe never occur in UTF-8, and 0xc3 here has no
                              // continuation byte.
                              SamplesAndPhrase(folder, {TurnLeftSample}, "turn \xff\xfe\xc3 left");
                          },
                          {"speak", "%1"},
                          1,
                          "the phrase for TurnLeft.ogg is not UTF-8 text"},
        HostileFolderCase{
            "speak_phrase_with_control_characters_spoken_without_them",
            [](const QString &folder, const QString &) {
                // The phrase holds an escape sequence, a bell, a 0x01 byte and a closing carriage
                // return.
                SamplesAndPhrase(folder, {TurnLeftSample}, "turn\x1b[31m left\x07\x01 now\r");
            },
            {"speak", "%1"},
            0,
            "Done - 1 sample spoken, 58 kept.",
            [](const QString &folder, const QString &) {
                VoicePhrases phrases;
                ASSERT_TRUE(ReadPhrases(folder, phrases).ok());
                // Read back, each of the escape, bell and 0x01 is a space and the carriage return
                // is gone: "left", three spaces, "now".
                EXPECT_EQ(phrases[TurnLeftSample], "turn [31m left   now");
                // The cleaned phrase is spoken into a Ready sample.
                EXPECT_EQ(audio::ProbeSound(In(folder, "TurnLeft.ogg"), audio::NoSizeLimit).verdict,
                          audio::Verdict::Ready);
            }},
        HostileFolderCase{"speak_sample_a_fifo",
                          [](const QString &folder, const QString &) {
                              // No phrase file here, as the phrase is null.
                              SamplesAndPhrase(folder, {TurnLeftSample}, {});
                              MakeFifo(In(folder, "TurnLeft.ogg"));
                          },
                          {"speak", "%1"},
                          1,
                          "%1/TurnLeft.ogg\nis not an ordinary file",
                          [](const QString &folder, const QString &) {
                              // The refusal comes before the phrase file would be written.
                              EXPECT_FALSE(
                                  QFileInfo::exists(In(folder, QLatin1String(PhraseFileName))));
                          }},
        HostileFolderCase{"speak_kept_sample_a_link_to_dev_zero",
                          [](const QString &folder, const QString &) {
                              SamplesAndPhrase(folder, {TurnLeftSample}, {});
                              QFile::remove(In(folder, "After.ogg"));
                              // After.ogg, a kept sample, is made a link to /dev/zero, and speak
                              // refuses it.
                              MakeLink("/dev/zero", In(folder, "After.ogg"));
                          },
                          {"speak", "%1"},
                          1,
                          "%1/After.ogg\nis not an ordinary file"},
        HostileFolderCase{"speak_kept_sample_a_sparse_giant",
                          [](const QString &folder, const QString &) {
                              SamplesAndPhrase(folder, {TurnLeftSample}, {});
                              // A 3 GB hole behind "RIFF" as After.ogg: speak still ends with 0
                              // and names the files it keeps that are no sound.
                              MakeSparseGiant(In(folder, "After.ogg"), "RIFF");
                          },
                          {"speak", "%1"},
                          0,
                          "Not sounds, kept as they are: After.ogg, 50.ogg"},
        HostileFolderCase{"speak_sample_a_link_out_of_the_folder_is_replaced_not_followed",
                          [](const QString &folder, const QString &outside) {
                              // Every sample present, TurnLeft a link to a file outside; with
                              // --overwrite all 59 are spoken, the linked one among them.
                              SamplesAndPhrase(folder, {}, {});
                              WriteFile(In(outside, "mine.ogg"), "someone's own file");
                              QFile::remove(In(folder, "TurnLeft.ogg"));
                              MakeLink(In(outside, "mine.ogg"), In(folder, "TurnLeft.ogg"));
                              // Every other sample a sound already: only TurnLeft is spoken.
                          },
                          {"speak", "%1", "--overwrite"},
                          0,
                          "Done - 59 samples spoken, 0 kept.",
                          [](const QString &folder, const QString &outside) {
                              // The outside file keeps its bytes: the link is replaced by a file
                              // of its own, not written through.
                              EXPECT_EQ(ReadFile(In(outside, "mine.ogg")), "someone's own file");
                              EXPECT_FALSE(QFileInfo(In(folder, "TurnLeft.ogg")).isSymLink());
                          }},
        HostileFolderCase{
            "speak_empty_sample_is_spoken_not_kept",
            [](const QString &folder, const QString &) {
                SamplesAndPhrase(folder, {}, {});
                // Yards.ogg of no bytes counts as missing, so it alone is spoken.
                WriteFile(In(folder, "Yards.ogg"), {});
            },
            {"speak", "%1"},
            0,
            "Done - 1 sample spoken, 58 kept.",
            [](const QString &folder, const QString &) {
                // The new Yards.ogg is a Ready sound.
                EXPECT_EQ(audio::ProbeSound(In(folder, "Yards.ogg"), audio::NoSizeLimit).verdict,
                          audio::Verdict::Ready);
            }},
        HostileFolderCase{"build_empty_sample_names_the_mend_before_as_is",
                          [](const QString &folder, const QString &outside) {
                              ToneRecipe tone;
                              tone.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
                              // A 0.3 s Vorbis tone is copied into every sample, then Yards.ogg is
                              // cut to zero bytes.
                              tone.seconds = 0.3;
                              WriteSound(In(outside, "tone.ogg"), tone);
                              for (int sample = 0; sample < VoiceSampleCount; ++sample)
                                  ASSERT_TRUE(QFile::copy(In(outside, "tone.ogg"),
                                                          In(folder, SampleFile(sample))));
                              ASSERT_TRUE(QFile::resize(In(folder, "Yards.ogg"), 0));
                          },
                          {"build", "%1"},
                          1,
                          "%1/Yards.ogg\n    empty: the device says nothing where it speaks "
                          "this\n\nTo mend them, record each anew",
                          [](const QString &folder, const QString &) {
                              // build fails and writes no voice file.
                              EXPECT_FALSE(QFileInfo::exists(In(folder, "myvoice.chk")));
                          }},
        HostileFolderCase{"record_phrase_file_a_fifo",
                          [](const QString &folder, const QString &outside) {
                              MakeFifo(In(folder, QLatin1String(PhraseFileName)));
                              // record meets a fifo phrase file as speak does.
                              MakeTake(outside);
                          },
                          {"record", "%1", "TurnLeft", "--from", "%2/take.wav"},
                          1,
                          "%1/phrases.tsv\ncannot be read: it is not an ordinary file"},
        HostileFolderCase{"record_phrase_of_10000_characters",
                          [](const QString &folder, const QString &outside) {
                              // A 10000-character phrase refuses record as it refuses speak.
                              SamplesAndPhrase(folder, {TurnLeftSample}, QByteArray(10000, 'a'));
                              MakeTake(outside);
                          },
                          {"record", "%1", "TurnLeft", "--from", "%2/take.wav"},
                          1,
                          "the phrase for TurnLeft.ogg is 10000 characters long"},
        HostileFolderCase{
            "record_from_a_fifo",
            [](const QString &, const QString &outside) { MakeFifo(In(outside, "take.wav")); },
            {"record", "%1", "TurnLeft", "--from", "%2/take.wav"},
            1,
            "take.wav cannot be used: it is not an ordinary file"},
        HostileFolderCase{"record_from_dev_zero",
                          [](const QString &, const QString &) {},
                          {"record", "%1", "TurnLeft", "--from", "/dev/zero"},
                          1,
                          "/dev/zero cannot be used: it is not an ordinary file"},
        HostileFolderCase{"record_from_a_wav_of_two_hours",
                          [](const QString &, const QString &outside) {
                              // 48000 Hz, 2 channels, 16 bits: two hours, all of it a hole.
                              const quint32 data = 2u * 3600u * 48000u * 4u;
                              // The RIFF size is the file length less 8, 36 + data for a 44-byte
                              // header; data is 2 × 3600 × 48000 × 4 = 1382400000 bytes, two hours
                              // of 4-byte frames.
                              QByteArray header = "RIFF" + LittleEndian32(36 + data) + "WAVEfmt "
                                  + LittleEndian32(16) + QByteArray("\x01\x00\x02\x00", 4)
                                  + LittleEndian32(48000) + LittleEndian32(48000 * 4)
                                  + QByteArray("\x04\x00\x10\x00", 4) + "data"
                                  + LittleEndian32(data);
                              QFile file(In(outside, "take.wav"));
                              ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                              // The header is 44 bytes.
                              ASSERT_EQ(file.write(header), 44);
                              // The rest is a hole: the file claims two hours and takes no room,
                              // and is refused by its length, 7200 s against the 600 s limit.
                              ASSERT_TRUE(file.resize(44 + qint64(data)));
                          },
                          {"record", "%1", "TurnLeft", "--from", "%2/take.wav"},
                          1,
                          "take.wav cannot be used: it lasts 7200.0 s, longer than the 600 s"},
        HostileFolderCase{"record_beside_kept_samples_a_fifo_and_a_giant",
                          [](const QString &folder, const QString &outside) {
                              MakeFifo(In(folder, "After.ogg"));
                              MakeSparseGiant(In(folder, "Arrive.ogg"), "OggS");
                              // Bad files beside the sample to record: record writes TurnLeft with
                              // status 0 anyway.
                              MakeTake(outside);
                          },
                          {"record", "%1", "TurnLeft", "--from", "%2/take.wav"},
                          0,
                          "Done - TurnLeft.ogg recorded"},
        HostileFolderCase{"record_a_name_that_is_a_path",
                          [](const QString &, const QString &outside) { MakeTake(outside); },
                          {"record", "%1", "../outside/TurnLeft", "--from", "%2/take.wav"},
                          2,
                          "../outside/TurnLeft",
                          [](const QString &folder, const QString &outside) {
                              // A name that is a path is a usage error, status 2, with nothing
                              // written on either side.
                              EXPECT_TRUE(FolderEntries(folder).isEmpty());
                              EXPECT_EQ(FolderEntries(outside), QStringList{"take.wav"});
                          }},
        HostileFolderCase{"info_on_a_folder_of_fifos_and_giants",
                          [](const QString &folder, const QString &) {
                              MakeFifo(In(folder, QLatin1String(PhraseFileName)));
                              MakeFifo(In(folder, "After.ogg"));
                              MakeLink("/dev/zero", In(folder, "Arrive.ogg"));
                              // info reports each bad file on its line and still ends with 0.
                              MakeSparseGiant(In(folder, "TurnLeft.ogg"), "OggS");
                          },
                          {"info", "%1"},
                          0,
                          "After.ogg        not a sound: not an ordinary file"},
        HostileFolderCase{"info_names_a_phrase_file_it_cannot_use",
                          [](const QString &folder, const QString &) {
                              // The check runs info again for its language line.
                              MakeLink("/dev/zero", In(folder, QLatin1String(PhraseFileName)));
                          },
                          {"info", "%1"},
                          0,
                          "%1/phrases.tsv\ncannot be read: it is not an ordinary file",
                          [](const QString &folder, const QString &) {
                              // And so its language is not known, as speak would say.
                              EXPECT_TRUE(RunCli({"info", folder})
                                              .out.contains("Language: not known; " + folder
                                                            + "/phrases.tsv cannot be used"));
                          }},
        HostileFolderCase{"info_names_a_junk_language_line_and_quotes_it_short",
                          [](const QString &folder, const QString &) {
                              // A language line of 400000 x's is quoted as 39 x's and an ellipsis;
                              // the check finds no run of 41 anywhere in what it says.
                              WriteFile(In(folder, QLatin1String(PhraseFileName)),
                                        "# language: " + QByteArray(400000, 'x')
                                            + "\nTurnLeft\tturn left\n");
                          },
                          {"info", "%1"},
                          0,
                          "%1/phrases.tsv\ncannot be used: line 1 names no language: \""
                              + QString(39, 'x') + QChar(0x2026) + "\".",
                          [](const QString &folder, const QString &) {
                              const CliRun run = RunCli({"info", folder});
                              EXPECT_FALSE((run.out + run.err).contains(QString(41, 'x')));
                              EXPECT_TRUE(run.out.contains("Language: not known; "));
                          }},
        HostileFolderCase{"speak_refuses_a_junk_language_line",
                          [](const QString &folder, const QString &) {
                              WriteFile(In(folder, QLatin1String(PhraseFileName)),
                                        "\n# language: de; rm -rf /\nTurnLeft\tturn left\n");
                          },
                          {"speak", "%1"},
                          1,
                          "%1/phrases.tsv\ncannot be used: line 2 names no language: \"de; rm "
                          "-rf /\"."},
        HostileFolderCase{"speak_refuses_a_language_espeak_ng_does_not_have",
                          [](const QString &, const QString &) {},
                          {"speak", "%1", "--language", "no-such-language"},
                          1,
                          "There is no voice for the language no-such-language; nothing was "
                          "written. The languages to choose from are: ",
                          [](const QString &folder, const QString &) {
                              // The folder, made by the test, stays empty.
                              EXPECT_EQ(FolderEntries(folder), QStringList());
                          }},
        HostileFolderCase{"build_while_another_job_holds_the_folder",
                          [](const QString &folder, const QString &) {
                              // Held in the global so the lock outlives the make step; the program
                              // finds the folder in use and names the holder, this test program
                              // and its process.
                              HeldByTheTest = std::make_unique<FolderLock>();
                              ASSERT_TRUE(HeldByTheTest->take(folder).ok());
                          },
                          {"build", "%1"},
                          1,
                          "The voice folder %1 is in use by another job (voice_cli_test, process ",
                          [](const QString &folder, const QString &) {
                              // Releasing the lock here; afterwards the folder lists no entries.
                              HeldByTheTest.reset();
                              EXPECT_EQ(FolderEntries(folder), QStringList());
                          }}),
    RowName());

} // namespace

int main(int argc, char **argv)
{
    // A Qt application object exists before any test runs, for the Qt classes the tests use.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
