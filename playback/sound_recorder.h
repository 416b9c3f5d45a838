#pragma once

// Recording one take from an audio input (the sound server's default unless
// another is chosen) with Qt Multimedia's QAudioSource, on the thread the
// recorder lives in, without blocking it.

#include "audio.h"

#include <QObject>
#include <QString>

#include <memory>

namespace tollmere {

class SoundRecorder : public QObject {
    Q_OBJECT
public:
    explicit SoundRecorder(QObject *parent = nullptr);
    ~SoundRecorder() override;

    // The input to record from by its name (QAudioDevice::id(), or its
    // description): FindSoundInput. Empty, as at first, is the sound server's
    // default input.
    void setInput(const QString &name) { m_input = name; }
    QString input() const { return m_input; }

    // Starts recording from the input, mono. False, with a short
    // reason in *error ("No sound input is available."), when there is no
    // input; nothing else changes then. The recording stops by itself after
    // maxSeconds, after a second of silence that follows speech, or when
    // nothing as loud as speech has come in its first 3 s (heardNothing()).
    bool start(double maxSeconds, QString *error);
    // Stops it; finished() follows.
    void stop();
    bool isRecording() const;
    // The last recording ended because nothing as loud as speech came from
    // the input in its first 3 s: it is muted, turned down, or gives silence.
    bool heardNothing() const { return m_heardNothing; }
    // The last recording ended because its input went away (it was
    // unplugged, or the sound server ended): the take is what came before.
    bool inputLost() const { return m_inputLost; }
    // "The sound input went away while it recorded.", in the user's language.
    static QString inputLostText();
    // "No sound input is available.", in the user's language.
    static QString noInputText();

signals:
    // A few times a second while recording: the peak of the latest block, 0 to 1.
    void levelChanged(float peak);
    // Recording has stopped, by stop(), on silence after speech or at its
    // length; the take as recorded (untrimmed).
    void finished(const tollmere::audio::Pcm &take);

private:
    struct Recording;
    std::unique_ptr<Recording> m_recording;
    QString m_input;
    bool m_heardNothing = false;
    bool m_inputLost = false;
};

} // namespace tollmere
