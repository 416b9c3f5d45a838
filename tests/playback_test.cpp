// SoundPlayer against a real sound server: sound_server.sh starts one with a
// null sink named "test"; what the player plays is recorded from the sink's
// monitor with parec and compared with what was played. noOutput runs with
// no server to reach.

#include "sound_files.h"
#include "sound_player.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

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
    void heardToTheEnd_data();
    void heardToTheEnd();
    void secondPlayStopsTheFirst();
    void stopEndsAtOnce();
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
    parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("test.monitor"),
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

// Everything played is heard, and finished() comes only once it has been:
// the recording stopped right after finished() holds the whole sound.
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
