#pragma once

// The choice of the sound input to record from: first the sound server's
// default ("Default: Built-in Audio Analog Stereo"), which follows the
// server when its default changes, then each input by what it is. The
// choice is kept between runs; one that is no longer there is the default.

#include <QComboBox>
#include <QString>

class QMediaDevices;

namespace tollmere {

class SoundInputBox : public QComboBox {
    Q_OBJECT

public:
    explicit SoundInputBox(QWidget *parent = nullptr);

    // The chosen input's name (QAudioDevice::id()); empty for the server's default.
    QString chosenInput() const;

    // Where the choice is kept (QSettings, organisation and application "Tollmere").
    static const QString SettingsKey; // "voiceStudio/input"

signals:
    // Another input was chosen (empty: the server's default).
    void inputChosen(const QString &name);

private:
    // The inputs there are now, the choice kept where it still is.
    void fill();

    QMediaDevices *m_devices;
    QString m_chosen;
};

} // namespace tollmere
