#pragma once

// Plays decoded sounds through the default audio output with QAudioSink, on
// the thread the player lives in, without blocking it.

#include "audio.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QAudioSink;

namespace tollmere {

class SoundPlayer : public QObject {
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent = nullptr);
    ~SoundPlayer() override;

    // Plays the sound through the default audio output, from this (the
    // window's) thread, without blocking it. A second play stops the first.
    // False, with a short reason in *error, when there is no audio output or
    // the sound cannot be played; nothing else changes then.
    bool play(const audio::Pcm &pcm, QString *error);
    // Decodes a file or bytes with audio::DecodeSound and plays it: the
    // decode error as the reason when it fails.
    bool playFile(const QString &path, QString *error);
    bool playBytes(const QByteArray &bytes, QString *error);
    void stop();
    bool isPlaying() const;

    // The format the latest sound went to the output in.
    QAudioFormat outputFormat() const { return m_format; }

signals:
    // Once the whole sound has been heard, its last moments included (the
    // sink has drained), or after stop().
    void finished();

private:
    void sinkStateChanged();
    void checkDrained();
    void end();

    // One sound on its way to the output: the sink, and the device it pulls
    // the bytes from (the sink's own child, so that it lasts as long as the
    // sink, which is destroyed later: see DestroyLater).
    struct Playing {
        std::unique_ptr<QAudioSink> sink;
        QBuffer *buffer = nullptr;
        ~Playing();
    };
    std::unique_ptr<Playing> m_playing;
    QAudioFormat m_format;
    qint64 m_durationUSecs = 0;
    // The sound played so far, and since when the output has played nothing
    // more: a sink that stops playing still ends.
    qint64 m_processedUSecs = 0;
    QElapsedTimer m_sinceProgress;
    QTimer m_drainTimer;
};

} // namespace tollmere
