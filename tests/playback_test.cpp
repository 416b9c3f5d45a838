// SoundPlayer against a real sound server: sound_server.sh starts one with a
// null sink named "test"; what the player plays is recorded from the sink's
// monitor with parec and compared with what was played. noOutput runs with
// no server to reach.

#include "pcm_output.h"
#include "sound_files.h"
#include "sound_player.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace tollmere;

namespace {

// Quieter than this counts as silence when the recording is trimmed.
constexpr float SilenceLevel = 0.02f;

struct Heard {
    double seconds = 0; // from the first to the last sample above the silence level
    float peak = 0;
};

Heard measure(const audio::Pcm &pcm)
{
    Heard heard;
    const auto channels = static_cast<size_t>(std::max(pcm.channels, 1));
    size_t first = pcm.samples.size();
    size_t last = 0;
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        const float level = std::fabs(pcm.samples[i]);
        heard.peak = std::max(heard.peak, level);
        if (level > SilenceLevel) {
            first = std::min(first, i / channels);
            last = i / channels;
        }
    }
    if (first <= last && pcm.sampleRate > 0)
        heard.seconds = static_cast<double>(last - first + 1) / pcm.sampleRate;
    return heard;
}

audio::Pcm tone(int rate, int channels, double seconds)
{
    audio::Pcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = channels;
    pcm.samples = MakeSignal(Signal::Tone, rate, channels, seconds);
    return pcm;
}

} // namespace

class PlaybackTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void outputConversion_data();
    void outputConversion();
    void heardToTheEnd_data();
    void heardToTheEnd();
    void secondPlayStopsTheFirst();
    void stopEndsAtOnce();
    void ratesNoOutputTakes_data();
    void ratesNoOutputTakes();
    void undecodableSound();
    void noOutput();

private:
    // Starts recording the test sink's monitor into a WAV file.
    bool startRecording(QProcess &parec, const QString &path);
    void stopRecording(QProcess &parec);

    std::unique_ptr<QTemporaryDir> dir;
};

void PlaybackTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

bool PlaybackTest::startRecording(QProcess &parec, const QString &path)
{
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("-d"), QStringLiteral("test.monitor"),
                 QStringLiteral("--file-format=wav"), QStringLiteral("--latency-msec=20"), path});
    if (!parec.waitForStarted())
        return false;
    // Until the recording stream runs, what is played would not be heard.
    QTest::qWait(300);
    return parec.state() == QProcess::Running;
}

void PlaybackTest::stopRecording(QProcess &parec)
{
    // parec ends the WAV file properly on SIGTERM.
    parec.terminate();
    QVERIFY(parec.waitForFinished(5000));
}

void PlaybackTest::heardToTheEnd_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("mono Ogg Vorbis file at 44100 Hz, 1 s") << 44100 << 1 << 1.0 << true;
    QTest::newRow("stereo at 48000 Hz, 1.5 s") << 48000 << 2 << 1.5 << false;
    QTest::newRow("mono at 22050 Hz, 0.4 s") << 22050 << 1 << 0.4 << false;
    QTest::newRow("mono at 11025 Hz, 0.7 s") << 11025 << 1 << 0.7 << false;
}

// Where the output does not take the sound's own format, the sound goes to it
// in the output's: its channels, rate and sample format.
void PlaybackTest::outputConversion_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("outChannels");
    QTest::addColumn<int>("outRate");
    QTest::addColumn<int>("sampleFormat");
    QTest::newRow("as it is: mono 16-bit at 22050 Hz")
        << 1 << 1 << 22050 << int(QAudioFormat::Int16);
    QTest::newRow("mono spread to stereo") << 1 << 2 << 22050 << int(QAudioFormat::Int16);
    QTest::newRow("stereo mixed to mono") << 2 << 1 << 22050 << int(QAudioFormat::Int16);
    QTest::newRow("up to 48000 Hz, float") << 1 << 2 << 48000 << int(QAudioFormat::Float);
    QTest::newRow("down to 8000 Hz, 32-bit") << 2 << 2 << 8000 << int(QAudioFormat::Int32);
    QTest::newRow("8-bit unsigned") << 1 << 1 << 22050 << int(QAudioFormat::UInt8);
}

void PlaybackTest::outputConversion()
{
    QFETCH(int, channels);
    QFETCH(int, outChannels);
    QFETCH(int, outRate);
    QFETCH(int, sampleFormat);
    // A 440 Hz tone at half scale, 0.5 s at 22050 Hz.
    const audio::Pcm pcm = tone(22050, channels, 0.5);
    QAudioFormat format;
    format.setChannelCount(outChannels);
    format.setSampleRate(outRate);
    format.setSampleFormat(static_cast<QAudioFormat::SampleFormat>(sampleFormat));
    const QByteArray bytes = ToOutputBytes(pcm, format);

    // As long as the sound, to the frame.
    QCOMPARE(bytes.size() % format.bytesPerFrame(), 0);
    QCOMPARE(bytes.size() / format.bytesPerFrame(), qsizetype(outRate / 2));
    // The samples back as floats: every channel carries the tone at half
    // scale, and it crosses zero 880 times a second.
    std::vector<float> samples;
    for (qsizetype at = 0; at < bytes.size(); at += format.bytesPerSample()) {
        const char *p = bytes.constData() + at;
        switch (format.sampleFormat()) {
        case QAudioFormat::UInt8:
            samples.push_back((static_cast<float>(static_cast<quint8>(*p)) - 128.0f) / 127.0f);
            break;
        case QAudioFormat::Int16: {
            qint16 v;
            std::memcpy(&v, p, sizeof v);
            samples.push_back(static_cast<float>(v) / 32767.0f);
            break;
        }
        case QAudioFormat::Int32: {
            qint32 v;
            std::memcpy(&v, p, sizeof v);
            samples.push_back(static_cast<float>(static_cast<double>(v) / 2147483647.0));
            break;
        }
        default: {
            float v;
            std::memcpy(&v, p, sizeof v);
            samples.push_back(v);
        }
        }
    }
    const auto outCh = static_cast<size_t>(outChannels);
    for (size_t c = 0; c < outCh; ++c) {
        float peak = 0;
        int crossings = 0;
        for (size_t f = 0; f < samples.size() / outCh; ++f) {
            peak = std::max(peak, std::fabs(samples[f * outCh + c]));
            if (f > 0 && (samples[(f - 1) * outCh + c] < 0) != (samples[f * outCh + c] < 0))
                ++crossings;
        }
        QVERIFY2(std::fabs(peak - 0.5f) < 0.03f,
                 qPrintable(QString::number(static_cast<double>(peak))));
        QVERIFY2(std::abs(crossings - 440) <= 3, qPrintable(QString::number(crossings)));
    }
    QVERIFY(ToOutputBytes(audio::Pcm{}, format).isEmpty());
}

// Everything played is heard, and finished() comes only once it has been:
// the recording stopped right after finished() holds the whole sound, and
// finished() comes no later than 0.3 s after the sound's end.
void PlaybackTest::heardToTheEnd()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(double, seconds);
    QFETCH(bool, fromFile);

    const QString recording = dir->filePath(QStringLiteral("heard.wav"));
    QProcess parec;
    QVERIFY2(startRecording(parec, recording), "parec did not start");

    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QString error;
    QElapsedTimer clock;
    if (fromFile) {
        const QString sound = dir->filePath(QStringLiteral("tone.ogg"));
        WriteSound(sound, {SF_FORMAT_OGG | SF_FORMAT_VORBIS, rate, channels, seconds});
        clock.start();
        QVERIFY2(player.playFile(sound, &error), qPrintable(error));
    } else {
        clock.start();
        QVERIFY2(player.play(tone(rate, channels, seconds), &error), qPrintable(error));
    }
    QVERIFY(player.isPlaying());
    QVERIFY(finished.wait(static_cast<int>(seconds * 1000) + 5000));
    const double untilFinished = static_cast<double>(clock.elapsed()) / 1000;
    QCOMPARE(finished.count(), 1);
    QVERIFY(!player.isPlaying());
    // parec's own buffer, so that what the sink played reaches the file.
    QTest::qWait(100);
    stopRecording(parec);

    const audio::DecodeResult decoded = audio::DecodeSound(recording);
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    const Heard heard = measure(decoded.pcm);
    qInfo("played %.3f s, heard %.3f s (peak %.2f), finished after %.3f s in %s", seconds,
          heard.seconds, static_cast<double>(heard.peak), untilFinished,
          qPrintable(QStringLiteral("%1 Hz, %2 channels")
                         .arg(player.outputFormat().sampleRate())
                         .arg(player.outputFormat().channelCount())));
    QVERIFY2(heard.peak > 0.3f, "the recording is silence");
    QVERIFY2(std::fabs(heard.seconds - seconds) < 0.1, "the recording is not the sound's length");
    QVERIFY(untilFinished >= seconds);
    QVERIFY2(untilFinished <= seconds + 0.3, "finished() came late after the sound's end");
}

void PlaybackTest::secondPlayStopsTheFirst()
{
    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QString error;
    QVERIFY2(player.play(tone(44100, 1, 5.0), &error), qPrintable(error));
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(player.play(tone(44100, 1, 0.3), &error), qPrintable(error));
    // The first sound ended when the second started, the second once heard.
    QCOMPARE(finished.count(), 1);
    QVERIFY(player.isPlaying());
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.count(), 2);
    QVERIFY(clock.elapsed() < 3000);
}

void PlaybackTest::stopEndsAtOnce()
{
    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QString error;
    QVERIFY2(player.play(tone(44100, 2, 5.0), &error), qPrintable(error));
    QTest::qWait(100);
    player.stop();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!player.isPlaying());
    player.stop(); // nothing left to stop
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
}

// Rates no output takes as they are (a sound of 1 Hz, one of 400 kHz) are
// played at the output's own rate, to their end, without a crash.
void PlaybackTest::ratesNoOutputTakes_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<double>("seconds");
    QTest::newRow("1 Hz") << 1 << 2.0;
    QTest::newRow("10 Hz") << 10 << 0.5;
    QTest::newRow("400 kHz") << 400000 << 0.3;
}

void PlaybackTest::ratesNoOutputTakes()
{
    QFETCH(int, rate);
    QFETCH(double, seconds);
    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QString error;
    QVERIFY2(player.play(tone(rate, 1, seconds), &error), qPrintable(error));
    QVERIFY(player.outputFormat().sampleRate() >= audio::LowestDeviceRate);
    QVERIFY(player.outputFormat().sampleRate() <= 4 * audio::HighestDeviceRate);
    QVERIFY(finished.wait(static_cast<int>(seconds * 1000) + 10000));
}

// A sound that cannot be decoded is refused with the decoder's reason, and
// the sound playing goes on.
void PlaybackTest::undecodableSound()
{
    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QString error;
    QVERIFY2(player.play(tone(44100, 1, 5.0), &error), qPrintable(error));
    QVERIFY(!player.playBytes(QByteArray("OggS but not really a sound"), &error));
    QCOMPARE(error, audio::DecodeSound(QByteArray("OggS but not really a sound")).error);
    QVERIFY(!player.play(audio::Pcm{}, &error));
    QCOMPARE(error, QStringLiteral("The sound is empty."));
    QVERIFY(player.isPlaying());
    QCOMPARE(finished.count(), 0);
    player.stop();
}

// Run with PULSE_SERVER naming a socket where no server listens.
void PlaybackTest::noOutput()
{
    if (!QMediaDevices::defaultAudioOutput().isNull())
        QSKIP("a sound output is there");
    SoundPlayer player;
    QSignalSpy finished(&player, &SoundPlayer::finished);
    QString error;
    QVERIFY(!player.play(tone(44100, 1, 0.5), &error));
    QCOMPARE(error, QStringLiteral("No sound output is available."));
    QVERIFY(!player.isPlaying());
    player.stop();
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);
}

QTEST_GUILESS_MAIN(PlaybackTest)
#include "playback_test.moc"
