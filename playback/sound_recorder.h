#pragma once

// Recording one take from the default audio input with Qt Multimedia's
// QAudioSource, on the thread the recorder lives in, without blocking it.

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

    // Starts recording from the default input, mono. False, with a short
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

    static const QString NoInputText; // "No sound input is available."

signals:
    // A few times a second while recording: the peak of the latest block, 0 to 1.
    void levelChanged(float peak);
    // Recording has stopped, by stop(), on silence after speech or at its
    // length; the take as recorded (untrimmed).
    void finished(const tollmere::audio::Pcm &take);

private:
    struct Recording;
    std::unique_ptr<Recording> m_recording;
    bool m_heardNothing = false;
};

} // namespace tollmere
