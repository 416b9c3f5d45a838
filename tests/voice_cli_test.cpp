// A voice of one's own from tollmere-cli: speak makes every sample by speech
// synthesis and builds the voice; record takes one sample from the default
// sound input. Each sample must be what the device plays well: an Ogg Vorbis
// sound at -16 LUFS, its true peak at most -1 dBTP, without silence at its ends.
//
// The Record tests run under sound_server.sh (its default input a 440 Hz
// sine), RecordWithoutServer where no sound server can be reached.

#include "cli_run.h"
#include "test_files.h"

#include "audio.h"
#include "shaping.h"
#include "voice_phrases.h"
#include "voice_samples.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>

using namespace tollmere;

namespace {

QString SampleFile(int sample)
{
    return QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]);
}

int Sample(const char *name)
{
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        if (SampleFile(sample) == QLatin1String(name) + QStringLiteral(".ogg"))
            return sample;
    }
    ADD_FAILURE() << "no sample " << name;
    return 0;
}

// Seconds of silence (below -50 dBFS) before the first and after the last
// sound of a mono decoding.
struct Ends {
    double leading = 0;
    double trailing = 0;
};
Ends SilentEnds(const audio::Pcm &pcm)
{
    constexpr float threshold = 0.00316f;
    const std::vector<float> &samples = pcm.samples;
    size_t first = 0;
    while (first < samples.size() && std::abs(samples[first]) < threshold)
        ++first;
    size_t last = samples.size();
    while (last > first && std::abs(samples[last - 1]) < threshold)
        --last;
    return {static_cast<double>(first) / pcm.sampleRate,
            static_cast<double>(samples.size() - last) / pcm.sampleRate};
}

// The loudness of a sound, also of one too short for the 400 ms blocks of
// an integrated measurement: that is measured over the sound said again and
// again for two seconds, which has the same loudness.
audio::Loudness LoudnessOf(const audio::Pcm &pcm)
{
    const audio::Loudness direct = audio::MeasureLoudness(pcm);
    if (direct.measured() || pcm.frames() == 0)
        return direct;
    audio::Pcm looped = pcm;
    while (looped.seconds() < 2.0)
        looped.samples.insert(looped.samples.end(), pcm.samples.begin(), pcm.samples.end());
    audio::Loudness loudness = audio::MeasureLoudness(looped);
    loudness.truePeakDbtp = direct.truePeakDbtp;
    return loudness;
}

// What every sample of a voice made here must be.
void ExpectShapedSample(const QString &path)
{
    SCOPED_TRACE(path.toStdString());
    const audio::SoundProbe probe = audio::ProbeSound(path, audio::NoSizeLimit);
    EXPECT_EQ(probe.verdict, audio::Verdict::Ready) << probe.reason.toStdString();
    EXPECT_EQ(probe.codec, QStringLiteral("Vorbis"));
    EXPECT_EQ(probe.channels, 1);
    const audio::DecodeResult decoded = audio::DecodeSound(path);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    const audio::Loudness loudness = LoudnessOf(decoded.pcm);
    EXPECT_NEAR(loudness.integratedLufs, audio::DefaultTargetLufs, 1.0);
    EXPECT_LE(loudness.truePeakDbtp, audio::MaxTruePeakDbtp);
    const Ends ends = SilentEnds(decoded.pcm);
    EXPECT_LT(ends.leading, 0.1);
    EXPECT_LT(ends.trailing, 0.1);
}

// --- the command line -------------------------------------------------------

struct UsageCase {
    std::string name;
    QStringList arguments;
    QString error;
};

class VoiceCommandLine : public testing::TestWithParam<UsageCase> { };

TEST_P(VoiceCommandLine, IsRefusedWithStatus2AndNothingWritten)
{
    QTemporaryDir dir;
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(QStringLiteral("FOLDER"), dir.filePath(QStringLiteral("voice")));
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err,
              QStringLiteral("tollmere-cli: ") + GetParam().error
                  + QStringLiteral("\nTry 'tollmere-cli --help' for more information.\n"));
    EXPECT_TRUE(FolderEntries(dir.path()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, VoiceCommandLine,
    testing::Values(
        UsageCase{"speak_without_language",
                  {"speak", "FOLDER"},
                  "speak needs --language LANG (en, de, fr, nl, ...)"},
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
        UsageCase{"seconds_zero",
                  {"record", "FOLDER", "TurnLeft", "--seconds", "0"},
                  "--seconds takes a number from 0.5 to 600, not '0'"}),
    [](const testing::TestParamInfo<UsageCase> &row) { return row.param.name; });

// --- speak ------------------------------------------------------------------

// One whole voice (slow under the sanitizers): spoken, built, taken apart
// again; then spoken again where two samples are missing and a phrase was
// changed.
TEST(Speak, AWholeVoiceIsSpokenBuiltAndKeptWhereItStands)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("my voice"));
    CliRun run = RunCli({"speak", folder, "--language", "en", "--build"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The result, then each file written: every file of the new folder.
    QStringList printed = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.takeFirst(),
              QStringLiteral("Done - 59 samples spoken, 0 kept. Done - 59 compiled."));
    printed.sort();
    QStringList files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        files.append(QDir(folder).filePath(name));
    EXPECT_EQ(printed, files);
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("Speaking 1 of 59 - After\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Speaking 57 of 59 - TurnLeft\n")));

    // The phrase file holds the words that were spoken.
    VoicePhrases phrases;
    ASSERT_TRUE(ReadPhrases(folder, phrases).ok());
    EXPECT_EQ(phrases, DefaultPhrases(QStringLiteral("en")));

    // The voice: 59 modules, each a sample as the folder holds it.
    const QByteArray voice = ReadFile(QDir(folder).filePath(QStringLiteral("myvoice.chk")));
    ASSERT_GE(voice.size(), 4);
    EXPECT_EQ(voice.left(4), BigEndian(59)); // the module count, big-endian
    const QString apart = dir.filePath(QStringLiteral("apart"));
    ASSERT_TRUE(QDir().mkpath(apart));
    ASSERT_TRUE(QFile::copy(QDir(folder).filePath(QStringLiteral("myvoice.chk")),
                            QDir(apart).filePath(QStringLiteral("voice.chk"))));
    run = RunCli({"extract", QDir(apart).filePath(QStringLiteral("voice.chk"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    std::map<int, QByteArray> before;
    for (int sample = 0; sample < VoiceSampleCount; ++sample) {
        const QString extracted = QDir(apart).filePath(SampleFile(sample));
        before[sample] = ReadFile(QDir(folder).filePath(SampleFile(sample)));
        EXPECT_EQ(ReadFile(extracted), before[sample]) << SampleFile(sample).toStdString();
        ExpectShapedSample(extracted);
    }

    // Spoken again: only what is missing, with the words of the phrase file.
    const int then = Sample("Then");
    const int uTurn = Sample("UTurn");
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(SampleFile(then))));
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(SampleFile(uTurn))));
    const QString phraseFile = QDir(folder).filePath(QLatin1String(PhraseFileName));
    QByteArray edited = ReadFile(phraseFile);
    edited.replace("Then\tthen\n", "Then\tand after that, keep going for a while\n");
    WriteFile(phraseFile, edited);
    run = RunCli({"speak", folder, "--language", "en"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    printed = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.takeFirst(), QStringLiteral("Done - 2 samples spoken, 57 kept."));
    printed.sort();
    EXPECT_EQ(printed,
              QStringList({QDir(folder).filePath(SampleFile(then)),
                           QDir(folder).filePath(SampleFile(uTurn))}));
    EXPECT_EQ(run.err, QStringLiteral("Speaking 1 of 2 - Then\nSpeaking 2 of 2 - UTurn\n"));
    EXPECT_EQ(ReadFile(phraseFile), edited);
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

TEST(Speak, ALanguageWithoutAVoiceIsRefusedBeforeAnySampleIsWritten)
{
    QTemporaryDir dir;
    const CliRun run = RunCli({"speak", dir.path(), "--language", "tlh"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("tlh"))) << run.err.toStdString();
    for (const QString &entry : FolderEntries(dir.path()))
        EXPECT_FALSE(entry.endsWith(QStringLiteral(".ogg"))) << entry.toStdString();
}

// --- record -----------------------------------------------------------------

// The frequency of a tone, from its zero crossings.
double ToneFrequency(const audio::Pcm &pcm)
{
    qint64 crossings = 0;
    for (size_t k = 1; k < pcm.samples.size(); ++k)
        crossings += (pcm.samples[k - 1] < 0) != (pcm.samples[k] < 0);
    return static_cast<double>(crossings) / 2.0 / pcm.seconds();
}

TEST(Record, TheSineOfTheInputBecomesALevelledSample)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("voice"));
    const QString path = QDir(folder).filePath(QStringLiteral("TurnLeft.ogg"));
    CliRun run = RunCli({"record", folder, "TurnLeft", "--seconds", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Done - TurnLeft.ogg recorded: ")))
        << run.out.toStdString();

    const audio::DecodeResult decoded = audio::DecodeSound(path);
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.pcm.channels, 1);
    // The sine never falls silent: the take lasts its length, less what the
    // trim takes off its ends.
    EXPECT_GT(decoded.pcm.seconds(), 1.7);
    EXPECT_LE(decoded.pcm.seconds(), 2.05);
    EXPECT_NEAR(ToneFrequency(decoded.pcm), 440.0, 5.0);
    const audio::Loudness loudness = audio::MeasureLoudness(decoded.pcm);
    EXPECT_NEAR(loudness.integratedLufs, audio::DefaultTargetLufs, 1.0);
    EXPECT_LE(loudness.truePeakDbtp, audio::MaxTruePeakDbtp);

    // A sample that exists is replaced only with --overwrite.
    const QByteArray first = ReadFile(path);
    run = RunCli({"record", folder, "turnleft.ogg", "--seconds", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QStringLiteral("tollmere-cli: %1 exists already; nothing was recorded; "
                             "give --overwrite to replace it\n")
                  .arg(path));
    EXPECT_EQ(ReadFile(path), first);
    run = RunCli({"record", folder, "TurnLeft", "--seconds", "1", "--overwrite"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_LT(audio::ProbeSound(path, audio::NoSizeLimit).seconds(), 1.05);
    EXPECT_EQ(FolderEntries(folder), QStringList{QStringLiteral("TurnLeft.ogg")});
}

TEST(Record, CtrlCEndsTheRecordingAndKeepsTheTake)
{
    QTemporaryDir dir;
    QProcess process;
    process.start(QStringLiteral(TOLLMERE_CLI),
                  {"record", dir.path(), "Straight", "--seconds", "60"});
    ASSERT_TRUE(process.waitForStarted());
    process.setReadChannel(QProcess::StandardError);
    // Once it records, a second of the sine, then Ctrl+C.
    while (!process.readAllStandardError().contains("Recording Straight"))
        ASSERT_TRUE(process.waitForReadyRead(10000)) << "it never started recording";
    process.waitForFinished(1500);
    ASSERT_EQ(process.state(), QProcess::Running);
    kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const audio::SoundProbe probe
        = audio::ProbeSound(dir.filePath(QStringLiteral("Straight.ogg")), audio::NoSizeLimit);
    EXPECT_EQ(probe.verdict, audio::Verdict::Ready);
    EXPECT_GT(probe.seconds(), 0.5);
    EXPECT_LT(probe.seconds(), 30.0);
}

// Speech (the sine, once unmuted) followed by a second of silence (muted
// again) ends the recording long before its length. The sine source makes
// its sound in blocks of two seconds, so each state lasts longer than that.
TEST(Record, ASecondOfSilenceAfterSpeechEndsIt)
{
    const auto mute = [](bool muted) {
        return QProcess::execute(QStringLiteral("pactl"),
                                 {QStringLiteral("set-source-mute"), QStringLiteral("sine"),
                                  muted ? QStringLiteral("1") : QStringLiteral("0")});
    };
    ASSERT_EQ(mute(true), 0);
    QTemporaryDir dir;
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(TOLLMERE_CLI), {"record", dir.path(), "Then", "--seconds", "60"});
    ASSERT_TRUE(process.waitForStarted());
    while (!process.readAllStandardError().contains("Recording Then"))
        ASSERT_TRUE(process.waitForReadyRead(10000)) << "it never started recording";
    process.waitForFinished(2500); // the quiet the noise floor is measured on
    ASSERT_EQ(mute(false), 0);
    process.waitForFinished(4500);
    ASSERT_EQ(process.state(), QProcess::Running) << "it ended before the speech ended";
    ASSERT_EQ(mute(true), 0);
    const bool ended = process.waitForFinished(20000);
    mute(false);
    ASSERT_TRUE(ended) << "silence after speech did not end the recording";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The take is the speech: the silence around it is trimmed off.
    const audio::DecodeResult decoded
        = audio::DecodeSound(dir.filePath(QStringLiteral("Then.ogg")));
    ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
    EXPECT_GT(decoded.pcm.seconds(), 1.0);
    EXPECT_LT(decoded.pcm.seconds(), 8.0);
}

TEST(RecordWithoutServer, SaysThereIsNoInputAndWritesNothing)
{
    QTemporaryDir dir;
    const CliRun run = RunCli({"record", dir.path(), "TurnLeft", "--seconds", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QString());
    // (Qt Multimedia may say first that it found no sound server.)
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("\ntollmere-cli: No sound input is available.\n"))
                || run.err == QStringLiteral("tollmere-cli: No sound input is available.\n"))
        << run.err.toStdString();
    EXPECT_TRUE(FolderEntries(dir.path()).isEmpty());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
