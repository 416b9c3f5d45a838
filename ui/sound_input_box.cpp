#include "sound_input_box.h"

#include "settings.h"
#include "sound_inputs.h"

#include <QMediaDevices>
#include <QSettings>
#include <QSignalBlocker>

namespace tollmere {

const QString SoundInputBox::SettingsKey = QStringLiteral("voiceStudio/input");

namespace {

QSettings settings()
{
    return TollmereSettings();
}

} // namespace

SoundInputBox::SoundInputBox(QWidget *parent) :
    QComboBox(parent), m_devices(new QMediaDevices(this))
{
    // An input's description can be long: it never widens the window.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    m_chosen = settings().value(SettingsKey).toString();
    fill();
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        m_chosen = currentData().toString();
        settings().setValue(SettingsKey, m_chosen);
        emit inputChosen(m_chosen);
    });
    connect(m_devices, &QMediaDevices::audioInputsChanged, this, &SoundInputBox::fill);
}

QString SoundInputBox::chosenInput() const
{
    return currentData().toString();
}

void SoundInputBox::fill()
{
    const QSignalBlocker quiet(this);
    clear();
    const QAudioDevice serverDefault = DefaultSoundInput();
    //: %1 is the name of the sound server's default input
    const QString named = tr("Default: %1").arg(serverDefault.description());
    addItem(serverDefault.isNull() ? tr("Default", "the sound server's default input") : named,
            QString());
    for (const QAudioDevice &input : SoundInputs())
        addItem(input.description(), QString::fromUtf8(input.id()));
    const int kept = findData(m_chosen);
    setCurrentIndex(kept >= 0 ? kept : 0);
    if (currentData().toString() != m_chosen) {
        // The input chosen is not there (now): the default records meanwhile.
        emit inputChosen(currentData().toString());
    }
}

} // namespace tollmere
