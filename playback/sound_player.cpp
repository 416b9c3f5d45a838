#include "sound_player.h"

#include "later_destruction.h"
#include "pcm_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

#include <algorithm>
#include <limits>

namespace tollmere {

namespace {

// How often the player looks whether the output has played the last samples.
constexpr int DrainPollMs = 10;
// How long the output may play nothing before the player gives up on it.
constexpr qint64 StallLimitMs = 3000;

// What a player without a sound output says.
const char NoOutputSource[] = QT_TRANSLATE_NOOP("Playback", "No sound output is available.");

} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent)
{
    m_drainTimer.setInterval(DrainPollMs);
    connect(&m_drainTimer, &QTimer::timeout, this, &SoundPlayer::checkDrained);
}

SoundPlayer::~SoundPlayer()
{
    if (m_playing)
        m_playing->sink->disconnect(this);
}

SoundPlayer::Playing::~Playing()
{
    if (sink) {
        sink->stop();
        DestroyLater(std::move(sink));
    }
}

bool SoundPlayer::playFile(const QString &path, QString *error)
{
    const audio::DecodeResult decoded = audio::DecodeSound(path);
    if (!decoded.ok()) {
        if (error)
            *error = decoded.error;
        return false;
    }
    return play(decoded.pcm, error);
}

bool SoundPlayer::playBytes(const QByteArray &bytes, QString *error)
{
    const audio::DecodeResult decoded = audio::DecodeSound(bytes);
    if (!decoded.ok()) {
        if (error)
            *error = decoded.error;
        return false;
    }
    return play(decoded.pcm, error);
}

bool SoundPlayer::play(const audio::Pcm &pcm, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (pcm.frames() <= 0 || pcm.channels <= 0 || pcm.sampleRate <= 0)
        return fail(QCoreApplication::translate("Playback", "The sound is empty."));

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return fail(QCoreApplication::translate("Playback", NoOutputSource));
    // A rate far outside what outputs play (a sound of 1 Hz, say) goes to the
    // output's own rate: Qt's sink is never handed one it cannot time.
    QAudioFormat format = NativeFormat(pcm);
    const bool playableRate = pcm.sampleRate >= audio::LowestDeviceRate
        && pcm.sampleRate <= 2 * audio::HighestDeviceRate;
    if (!playableRate || !device.isFormatSupported(format))
        format = device.preferredFormat();
    if (format.sampleRate() < audio::LowestDeviceRate
        || format.sampleRate() > 4 * audio::HighestDeviceRate)
        format.setSampleRate(audio::HighestDeviceRate);
    QByteArray bytes = ToOutputBytes(pcm, format);
    if (bytes.isEmpty())
        return fail(QCoreApplication::translate(
            "Playback", "The sound output takes no format this sound can be played in."));

    // The sound playing now stops only once the new one has started.
    auto playing = std::make_unique<Playing>();
    playing->sink = std::make_unique<QAudioSink>(device, format);
    playing->buffer = new QBuffer(playing->sink.get());
    playing->buffer->setData(bytes);
    playing->buffer->open(QIODevice::ReadOnly);
    playing->sink->start(playing->buffer);
    if (playing->sink->error() != QAudio::NoError || playing->sink->state() == QAudio::StoppedState)
        return fail(QCoreApplication::translate("Playback", NoOutputSource));

    stop();
    m_playing = std::move(playing);
    m_format = format;
    m_durationUSecs = format.durationForBytes(
        static_cast<qint32>(std::min<qsizetype>(bytes.size(), std::numeric_limits<qint32>::max())));
    m_processedUSecs = 0;
    m_sinceProgress.start();
    connect(m_playing->sink.get(), &QAudioSink::stateChanged, this, &SoundPlayer::sinkStateChanged);
    m_drainTimer.start();
    return true;
}

// Looked at once the sink has finished emitting: ending deletes it.
void SoundPlayer::sinkStateChanged()
{
    QMetaObject::invokeMethod(this, &SoundPlayer::checkDrained, Qt::QueuedConnection);
}

// The sound has been heard when the sink has taken every byte (it is idle) and
// has played as long as the sound lasts, its buffer included.
void SoundPlayer::checkDrained()
{
    if (!m_playing)
        return;
    const QAudioSink &sink = *m_playing->sink;
    if (sink.state() == QAudio::StoppedState && sink.error() != QAudio::NoError) {
        end(); // the output went away while it played
        return;
    }
    const bool allTaken = m_playing->buffer->atEnd()
        && (sink.state() == QAudio::IdleState || sink.state() == QAudio::StoppedState);
    const qint64 processed = sink.processedUSecs();
    if (processed != m_processedUSecs) {
        m_processedUSecs = processed;
        m_sinceProgress.start();
    }
    // A busy output may pause and then go on; one that plays nothing for
    // long will not finish the sound.
    const bool stalled = m_sinceProgress.elapsed() > StallLimitMs;
    if ((allTaken && processed >= m_durationUSecs) || stalled)
        end();
}

void SoundPlayer::stop()
{
    if (m_playing)
        end();
}

void SoundPlayer::end()
{
    m_drainTimer.stop();
    const std::unique_ptr<Playing> ended = std::move(m_playing);
    ended->sink->disconnect(this);
    ended->sink->stop();
    emit finished();
}

bool SoundPlayer::isPlaying() const
{
    return m_playing != nullptr;
}

} // namespace tollmere
