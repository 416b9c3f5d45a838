#include "sound_recorder.h"

#include "later_destruction.h"
#include "sound_inputs.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMetaType>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace tollmere {

namespace {

// The input's sound is looked at in blocks of this length: its level, and
// whether it is speech or silence.
constexpr double BlockSeconds = 0.05;
// The level is reported about this often.
constexpr double LevelSeconds = 0.1;
// The noise floor is the quietest block of the recording's first moments.
constexpr double FloorSeconds = 0.3;
// A block is speech when its RMS level is this far above the noise floor,
// and at least SpeechLevelDb.
constexpr double SpeechAboveFloorDb = 12.0;
constexpr double SpeechLevelDb = -35.0;
// After speech, this much silence ends the recording.
constexpr double TrailingSilenceSeconds = 1.0;
// When nothing as loud as speech comes in this long, the recording ends: the
// input is muted, turned down or gives silence, and waiting longer would only
// cost the user time.
constexpr double NothingHeardSeconds = 3.0;
// The input's buffer: how much it may deliver at once.
constexpr qint64 BufferMicroseconds = 100000;
// An input that delivers nothing still ends this long after the recording's length.
constexpr int StallMarginMs = 2000;

double decibels(double rms)
{
    return rms > 0 ? 20.0 * std::log10(rms) : -std::numeric_limits<double>::infinity();
}

// The mono samples of the bytes an input delivered in its format: the
// channels averaged.
void appendMono(const QByteArray &bytes, const QAudioFormat &format, std::vector<float> &mono)
{
    const int channels = std::max(1, format.channelCount());
    const int bytesPerSample = format.bytesPerSample();
    if (bytesPerSample <= 0)
        return;
    const qsizetype frameBytes = qsizetype{bytesPerSample} * channels;
    const qsizetype frames = bytes.size() / frameBytes;
    const char *data = bytes.constData();
    mono.reserve(mono.size() + static_cast<size_t>(frames));
    for (qsizetype frame = 0; frame < frames; ++frame) {
        double sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
            const char *at = data + frame * frameBytes + qsizetype{channel} * bytesPerSample;
            switch (format.sampleFormat()) {
            case QAudioFormat::UInt8:
                sum += (static_cast<double>(static_cast<unsigned char>(*at)) - 128.0) / 128.0;
                break;
            case QAudioFormat::Int16: {
                qint16 value = 0;
                std::memcpy(&value, at, sizeof value);
                sum += value / 32768.0;
                break;
            }
            case QAudioFormat::Int32: {
                qint32 value = 0;
                std::memcpy(&value, at, sizeof value);
                sum += value / 2147483648.0;
                break;
            }
            case QAudioFormat::Float: {
                float value = 0;
                std::memcpy(&value, at, sizeof value);
                sum += static_cast<double>(value);
                break;
            }
            case QAudioFormat::Unknown:
            case QAudioFormat::NSampleFormats:
                break;
            }
        }
        mono.push_back(static_cast<float>(std::clamp(sum / channels, -1.0, 1.0)));
    }
}

} // namespace

namespace {
const char NoInputSource[] = QT_TRANSLATE_NOOP("Recording", "No sound input is available.");
const char InputLostSource[]
    = QT_TRANSLATE_NOOP("Recording", "The sound input went away while it recorded.");
} // namespace

QString SoundRecorder::noInputText()
{
    return QCoreApplication::translate("Recording", NoInputSource);
}

QString SoundRecorder::inputLostText()
{
    return QCoreApplication::translate("Recording", InputLostSource);
}

// One recording on its way: the source, the device it delivers to, the
// samples so far, and what the blocks have shown of speech and silence.
struct SoundRecorder::Recording {
    std::unique_ptr<QAudioSource> source;
    // The source's own device, gone with it when the input goes away.
    QPointer<QIODevice> input;
    QAudioFormat format;
    QByteArray partial; // bytes of an incomplete frame
    std::vector<float> samples;
    qint64 maxFrames = 0;
    QTimer stallTimer;

    qint64 blockFrames = 0;
    qint64 levelFrames = 0;
    qint64 examined = 0; // frames looked at in whole blocks
    qint64 levelFrom = 0; // first frame of the level not yet reported
    double floorDb = std::numeric_limits<double>::infinity();
    bool heardSpeech = false;
    bool heardLoud = false; // a block at least SpeechLevelDb
    bool heardNothing = false; // ended without such a block in NothingHeardSeconds
    bool inputLost = false; // the input went away (the sound server ended, say)
    qint64 silentFrames = 0;

    ~Recording()
    {
        if (source) {
            source->stop();
            DestroyLater(std::move(source));
        }
    }
    // Takes in what the input has delivered; the peak of each level span
    // completed into peaks. True when the recording is to end: at its
    // length, or after a second of silence that follows speech.
    bool readAvailable(std::vector<float> &peaks);
};

SoundRecorder::SoundRecorder(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<tollmere::audio::Pcm>();
}

SoundRecorder::~SoundRecorder()
{
    if (m_recording && m_recording->source)
        m_recording->source->disconnect(this);
}

bool SoundRecorder::start(double maxSeconds, QString *error)
{
    m_heardNothing = false;
    m_inputLost = false;
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QAudioDevice device = FindSoundInput(m_input);
    if (device.isNull())
        return fail(m_input.isEmpty() ? QCoreApplication::translate("Recording", NoInputSource)
                                      : QCoreApplication::translate(
                                            "Recording", "There is no sound input named %1.")
                                            .arg(m_input));
    QAudioFormat format;
    format.setChannelCount(1);
    format.setSampleRate(48000);
    format.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format)) {
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            format = device.preferredFormat();
    }
    if (format.sampleRate() <= 0 || format.bytesPerFrame() <= 0)
        return fail(noInputText());

    auto recording = std::make_unique<Recording>();
    recording->format = format;
    recording->source = std::make_unique<QAudioSource>(device, format);
    // Small blocks, so that the level moves and a stop keeps what came just before it.
    recording->source->setBufferSize(format.bytesForDuration(BufferMicroseconds));
    recording->input = recording->source->start();
    if (!recording->input || recording->source->error() != QAudio::NoError
        || recording->source->state() == QAudio::StoppedState)
        return fail(noInputText());

    stop(); // a recording on its way ends once the new one has started
    const double rate = format.sampleRate();
    recording->maxFrames = static_cast<qint64>(std::max(0.0, maxSeconds) * rate);
    recording->blockFrames = std::max<qint64>(1, static_cast<qint64>(BlockSeconds * rate));
    recording->levelFrames = std::max<qint64>(1, static_cast<qint64>(LevelSeconds * rate));
    recording->samples.reserve(static_cast<size_t>(recording->maxFrames));
    m_recording = std::move(recording);

    connect(m_recording->input, &QIODevice::readyRead, this, [this] {
        if (!m_recording)
            return;
        std::vector<float> peaks;
        const bool ended = m_recording->readAvailable(peaks);
        for (float peak : peaks)
            emit levelChanged(peak);
        if (ended)
            stop();
    });
    connect(m_recording->source.get(), &QAudioSource::stateChanged, this, [this] {
        // The input went away while it recorded: what came so far is the take.
        if (m_recording && m_recording->source->state() == QAudio::StoppedState
            && m_recording->source->error() != QAudio::NoError) {
            m_recording->inputLost = true;
            QMetaObject::invokeMethod(this, &SoundRecorder::stop, Qt::QueuedConnection);
        }
    });
    m_recording->stallTimer.setSingleShot(true);
    connect(&m_recording->stallTimer, &QTimer::timeout, this, &SoundRecorder::stop);
    m_recording->stallTimer.start(
        static_cast<int>(std::min(std::max(0.0, maxSeconds) * 1000.0 + StallMarginMs,
                                  double(std::numeric_limits<int>::max()))));
    return true;
}

bool SoundRecorder::Recording::readAvailable(std::vector<float> &peaks)
{
    Recording &recording = *this;
    if (recording.input)
        recording.partial += recording.input->readAll();
    const qsizetype frameBytes = recording.format.bytesPerFrame();
    const qsizetype whole = recording.partial.size() / frameBytes * frameBytes;
    appendMono(recording.partial.left(whole), recording.format, recording.samples);
    recording.partial.remove(0, whole);

    const qint64 frames = static_cast<qint64>(recording.samples.size());
    const double rate = recording.format.sampleRate();
    bool ended = frames >= recording.maxFrames;
    if (ended)
        recording.samples.resize(static_cast<size_t>(recording.maxFrames));

    // Speech and silence, block by block.
    while (!ended && recording.examined + recording.blockFrames <= frames) {
        double sum = 0;
        for (qint64 k = recording.examined; k < recording.examined + recording.blockFrames; ++k) {
            const double value = recording.samples[static_cast<size_t>(k)];
            sum += value * value;
        }
        const double level = decibels(std::sqrt(sum / static_cast<double>(recording.blockFrames)));
        recording.examined += recording.blockFrames;
        recording.heardLoud = recording.heardLoud || level >= SpeechLevelDb;
        if (!recording.heardLoud
            && static_cast<double>(recording.examined) >= NothingHeardSeconds * rate) {
            recording.heardNothing = true;
            ended = true;
            break;
        }
        if (static_cast<double>(recording.examined) <= FloorSeconds * rate) {
            recording.floorDb = std::min(recording.floorDb, level);
            continue;
        }
        const bool speech = level > std::max(SpeechLevelDb, recording.floorDb + SpeechAboveFloorDb);
        if (speech) {
            recording.heardSpeech = true;
            recording.silentFrames = 0;
        } else if (recording.heardSpeech) {
            recording.silentFrames += recording.blockFrames;
            ended = static_cast<double>(recording.silentFrames) >= TrailingSilenceSeconds * rate;
        }
    }

    // The level, a few times a second.
    const qint64 available = static_cast<qint64>(recording.samples.size());
    while (recording.levelFrom + recording.levelFrames <= available) {
        const auto begin = recording.samples.begin() + recording.levelFrom;
        float peak = 0;
        for (auto at = begin; at != begin + recording.levelFrames; ++at)
            peak = std::max(peak, std::abs(*at));
        recording.levelFrom += recording.levelFrames;
        peaks.push_back(peak);
    }
    return ended;
}

void SoundRecorder::stop()
{
    if (!m_recording)
        return;
    // What the input holds by now belongs to the take, if the input is still there.
    if (m_recording->source->state() == QAudio::StoppedState
        && m_recording->source->error() != QAudio::NoError)
        m_recording->inputLost = true;
    std::vector<float> peaks;
    if (m_recording->input && !m_recording->inputLost)
        m_recording->readAvailable(peaks);
    const std::unique_ptr<Recording> ended = std::move(m_recording);
    ended->stallTimer.stop();
    ended->source->disconnect(this);
    if (ended->input)
        ended->input->disconnect(this);
    ended->source->stop();
    m_heardNothing = ended->heardNothing;
    m_inputLost = ended->inputLost;
    audio::Pcm take;
    take.sampleRate = ended->format.sampleRate();
    take.channels = 1;
    take.samples = std::move(ended->samples);
    if (ended->maxFrames >= 0 && static_cast<qint64>(take.samples.size()) > ended->maxFrames)
        take.samples.resize(static_cast<size_t>(ended->maxFrames));
    emit finished(take);
}

bool SoundRecorder::isRecording() const
{
    return m_recording != nullptr;
}

} // namespace tollmere
