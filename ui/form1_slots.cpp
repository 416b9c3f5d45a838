// The main window's sound slots: what each chosen sound is and becomes,
// its mark, colour and words for a screen reader, and the slot's context
// menu (play, export the device's own, level like the other sounds).

#include "form1.h"

#include "accessible_widgets.h"
#include "browse_for_file.h"
#include "file_watch.h"
#include "job_runner.h"
#include "qt_ui_services.h"
#include "slot_mark.h"
#include "sounds_ahead.h"
#include "window_layout.h"

#include "atomic_output.h"
#include "save_dialogs.h"
#include "sound_intake.h"
#include "sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace tollmere {

namespace {

constexpr quint32 EmptySlotColour = 0x000000FF; // red
constexpr quint32 ChosenSlotColour = 0x0000FFFF; // yellow

// A slot's colour, with black text on it whatever the theme's text colour.
void setBackground(QLabel *label, quint32 bgr)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, BgrColour(bgr));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

// What becomes of a slot's sound that Generate converts: converted, or
// levelled like the other sounds (the chosen one, or the device's own); with
// what it becomes once it has been converted ahead, or why it cannot be.
enum class Becomes { Converted, Levelled, DeviceSoundLevelled };

QString becomes(Becomes how, const std::optional<audio::Conversion> &conversion)
{
    if (!conversion) {
        switch (how) {
        case Becomes::Converted:
            return QCoreApplication::translate("Form1", "will be converted to Ogg Vorbis, mono");
        case Becomes::Levelled:
            return QCoreApplication::translate("Form1", "will be levelled like the other sounds");
        case Becomes::DeviceSoundLevelled:
            return QCoreApplication::translate(
                "Form1", "the device's own sound will be levelled like the other sounds");
        }
    }
    if (!conversion->ok()) {
        switch (how) {
        case Becomes::Converted:
            return QCoreApplication::translate(
                       "Form1", "will be converted to Ogg Vorbis, mono, but cannot be: %1")
                .arg(conversion->error);
        case Becomes::Levelled:
            return QCoreApplication::translate(
                       "Form1", "will be levelled like the other sounds, but cannot be: %1")
                .arg(conversion->error);
        case Becomes::DeviceSoundLevelled:
            return QCoreApplication::translate(
                       "Form1",
                       "the device's own sound will be levelled like the other sounds, but "
                       "cannot be: %1")
                .arg(conversion->error);
        }
    }
    const QString figures = audio::DescribeConversion(*conversion);
    switch (how) {
    case Becomes::Converted:
        //: %1: what the sound becomes, e.g. "60.0 s → 58.7 s, 16 kHz, quality −1, 118 KB"
        return QCoreApplication::translate("Form1",
                                           "will be converted to Ogg Vorbis, mono, and becomes %1")
            .arg(figures);
    case Becomes::Levelled:
        return QCoreApplication::translate("Form1",
                                           "will be levelled like the other sounds, and becomes %1")
            .arg(figures);
    case Becomes::DeviceSoundLevelled:
        return QCoreApplication::translate(
                   "Form1",
                   "the device's own sound will be levelled like the other sounds, and "
                   "becomes %1")
            .arg(figures);
    }
    return {};
}

} // namespace

void Form1::Form_Load()
{
    for (QLabel *label : lblSound) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setAutoFillBackground(true);
        setBackground(label, EmptySlotColour);
    }
}

void Form1::showSlotMenu(int slot, QWidget *widget, const QPoint &pos)
{
    if (m_menu && m_menu->isVisible())
        return;
    const auto index = static_cast<size_t>(slot);
    // The slot's own actions first; a box keeps its edit actions after them.
    auto *box = qobject_cast<QLineEdit *>(widget);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("slotMenu"));
    const bool haveSource = !txtDatachk->text().isEmpty();
    QAction *playChosen
        = menu->addAction(tr("Play chosen sound"), this, [this, slot] { playChosenSound(slot); });
    playChosen->setEnabled(!txtSound[index]->text().isEmpty());
    QAction *playDevice = menu->addAction(tr("Play the device's sound"), this,
                                          [this, slot] { playDeviceSound(slot); });
    playDevice->setEnabled(haveSource);
    QAction *stop = menu->addAction(tr("Stop playing"), this, &Form1::stopPlaying);
    stop->setEnabled(m_player->isPlaying());
    QAction *exportDevice = menu->addAction(tr("Export the device's sound..."), this,
                                            [this, slot] { exportDeviceSound(slot); });
    exportDevice->setEnabled(haveSource);
    QAction *level = menu->addAction(tr("Level like the other sounds"), this,
                                     [this, slot](bool checked) { levelSlotSound(slot, checked); });
    level->setCheckable(true);
    level->setChecked(m_level[index]);
    level->setEnabled(haveSource || !txtSound[index]->text().isEmpty());
    if (box) {
        QMenu *edit = box->createStandardContextMenu();
        menu->addSeparator();
        for (QAction *action : edit->actions()) {
            action->setParent(menu); // they live as long as the menu that shows them
            menu->addAction(action);
        }
        delete edit;
    }
    popUp(menu, widget, pos);
}

void Form1::levelSlotSound(int slot, bool level)
{
    const auto index = static_cast<size_t>(slot);
    m_level[index] = level;
    m_converted[index].reset();
    prepareSlot(index);
    showSlotState(index);
    describeSlot(index);
    if (!level) {
        setStatus(tr("%1 keeps its level").arg(lblSound[index]->text()));
        return;
    }
    // Said now, and shown again with the figures before anything is written.
    setStatus((txtSound[index]->text().isEmpty()
                   ? tr("%1: the device's own sound will be converted to the loudness of the "
                        "device's other sounds")
                   : tr("%1: the chosen sound will be converted to the loudness of the "
                        "device's other sounds"))
                  .arg(lblSound[index]->text()));
}

void Form1::playChosenSound(int slot)
{
    const auto index = static_cast<size_t>(slot);
    const QString path = txtSound[index]->text();
    if (path.isEmpty())
        return;
    QString error;
    if (!m_player->playFile(path, &error)) {
        showError(lblSound[index]->text(),
                  tr("%1 cannot be played: %2").arg(QFileInfo(path).fileName(), error));
        return;
    }
    showPlaying(tr("Playing %1").arg(QFileInfo(path).fileName()));
}

// While a sound plays, the status line names it (unless a job's texts are
// there), until the sound has ended or been stopped.
void Form1::showPlaying(const QString &text)
{
    m_playingText.clear();
    if (m_jobs->running())
        return;
    m_playingText = text;
    setStatus(m_playingText);
}

void Form1::playingEnded()
{
    if (!m_playingText.isEmpty() && m_statusText == m_playingText && !m_jobs->running())
        setStatus(QString());
    m_playingText.clear();
}

void Form1::stopPlaying()
{
    m_player->stop();
}

// The sound the slot holds in the source file today; nothing, after a
// message box that says why, when there is none.
std::optional<QByteArray> Form1::readDeviceSound(int slot)
{
    const QString slotName = lblSound[static_cast<size_t>(slot)]->text();
    const QString sourcePath = txtDatachk->text();
    if (sourcePath.isEmpty()) {
        showError(slotName,
                  tr("Choose the source .chk file first: the device's sounds are in it."));
        return std::nullopt;
    }
    SlotSound sound = ReadSlotSound(sourcePath, slot, deviceType(), *m_services);
    if (!sound.outcome.ok()) {
        ShowOutcome(sound.outcome, *m_services);
        return std::nullopt;
    }
    if (!sound.present) {
        showError(slotName, sound.absence);
        return std::nullopt;
    }
    return std::move(sound.bytes);
}

void Form1::playDeviceSound(int slot)
{
    const std::optional<QByteArray> sound = readDeviceSound(slot);
    if (!sound)
        return;
    QString error;
    if (!m_player->playBytes(*sound, &error)) {
        showError(lblSound[static_cast<size_t>(slot)]->text(),
                  tr("The device's sound cannot be played: %1").arg(error));
        return;
    }
    showPlaying(tr("Playing the device's %1").arg(lblSound[static_cast<size_t>(slot)]->text()));
}

void Form1::exportDeviceSound(int slot)
{
    const auto index = static_cast<size_t>(slot);
    const QString sourcePath = txtDatachk->text();
    const std::optional<QByteArray> sound = readDeviceSound(slot);
    if (!sound)
        return;
    const QString suggested = QFileInfo(sourcePath)
                                  .absoluteDir()
                                  .filePath(lblSound[index]->text() + QStringLiteral(".ogg"));
    const QString target
        = ChooseSaveFile(this, tr("Export the device's sound"), suggested,
                         tr("ogg sound files (*.ogg);;All files (*)"), QStringLiteral("ogg"));
    if (target.isEmpty())
        return;
    Outcome written = CheckNotSource(target, sourcePath);
    if (written.ok())
        written = WriteFileAtomically(target, *sound);
    if (!written.ok()) {
        ShowOutcome(written, *m_services);
        return;
    }
    if (!m_jobs->running())
        setStatus(tr("%1: the device's sound saved as %2")
                      .arg(lblSound[index]->text(), QDir::toNativeSeparators(target)));
}

void Form1::lblSound_Click(int index)
{
    const QString chosen = BrowseForFile(
        SoundFileFilter(), QStringLiteral("ogg"), QString(), {}, nullptr,
        tr("Choose the sound for %1").arg(lblSound[static_cast<size_t>(index)]->text()));
    if (!chosen.isEmpty())
        txtSound[static_cast<size_t>(index)]->setText(chosen);
}

void Form1::txtSound_Change(int index)
{
    const auto slot = static_cast<size_t>(index);
    setBackground(lblSound[slot],
                  txtSound[slot]->text().isEmpty() ? EmptySlotColour : ChosenSlotColour);
    forgetResult();
    watchFiles();
    probeSlot(slot);
    describeSlot(slot);
}

void Form1::probeSlot(size_t slot, bool tell)
{
    const QString path = txtSound[slot]->text();
    const quint64 number = ++m_probeNumber[slot];
    m_probes[slot].reset();
    m_converted[slot].reset();
    m_missing[slot] = !path.isEmpty() && !QFileInfo::exists(path);
    prepareSlot(slot);
    const QString missing = showSlotState(slot);
    if (m_missing[slot])
        emit slotProbed(static_cast<int>(slot), missing);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    m_jobs->runTask<audio::SoundProbe>(
        this,
        [path](std::stop_token stop) {
            return audio::ProbeSound(path, audio::SlotSizeLimit, stop);
        },
        [this, slot, number, tell](const audio::SoundProbe &probe) {
            if (number != m_probeNumber[slot])
                return; // the slot has changed since
            m_probes[slot] = probe;
            prepareSlot(slot);
            const QString text = showSlotState(slot);
            describeSlot(slot);
            if (tell && !m_jobs->running())
                setStatus(QStringLiteral("%1: %2").arg(lblSound[slot]->text(), text));
            emit slotProbed(static_cast<int>(slot), text);
        });
}

void Form1::watchFiles()
{
    QStringList files = {txtDatachk->text()};
    for (const QLineEdit *box : txtSound)
        files.append(box->text());
    m_watch->setFiles(files);
}

// What the window shows of the file follows it: a chosen sound is probed
// again (what was converted ahead of its old bytes goes with the old
// probe); the source's level and own sounds are measured again. The status
// line is left to what the user does.
void Form1::watchedFileChanged(const QString &path)
{
    for (size_t slot = 0; slot < SoundSlotCount; ++slot) {
        if (FileWatch::watchedName(txtSound[slot]->text()) != path)
            continue;
        probeSlot(slot, false);
        describeSlot(slot);
    }
    if (FileWatch::watchedName(txtDatachk->text()) != path)
        return;
    m_ahead->sourceChanged();
    for (size_t slot = 0; slot < SoundSlotCount; ++slot) {
        if (!txtSound[slot]->text().isEmpty() || !m_level[slot])
            continue;
        m_converted[slot].reset();
        showSlotState(slot);
        describeSlot(slot);
    }
}

void Form1::prepareSlot(size_t slot)
{
    const QString path = txtSound[slot]->text();
    const std::optional<audio::SoundProbe> &probe = m_probes[slot];
    SoundsAhead::From from = SoundsAhead::From::Nothing;
    if (path.isEmpty()) {
        if (m_level[slot])
            from = SoundsAhead::From::DeviceSound;
    } else if (probe
               && (probe->verdict == audio::Verdict::NeedsConversion
                   || (probe->verdict == audio::Verdict::Ready && probe->bytes > 0
                       && m_level[slot]))) {
        from = SoundsAhead::From::File;
    }
    m_ahead->setSlot(static_cast<int>(slot), from, path);
}

void Form1::showConversion(int slot, const audio::Conversion &conversion)
{
    const auto index = static_cast<size_t>(slot);
    m_converted[index] = conversion;
    const QString text = showSlotState(index);
    describeSlot(index);
    emit slotConverted(slot, text);
}

// The slot's state as its mark, and in words in the box's tooltip: what the
// chosen sound is and, for the mark, what becomes of it. An empty file is
// not "ready" to the user: it silences the slot's warning; a ready sound to
// be levelled is converted like one that needs it.
QString Form1::showSlotState(size_t slot)
{
    SlotMark *mark = slotMark[slot];
    const std::optional<audio::SoundProbe> &probe = m_probes[slot];
    QString text;
    if (txtSound[slot]->text().isEmpty()) {
        // The device's own sound stays, levelled when asked.
        if (m_level[slot]) {
            text = becomes(Becomes::DeviceSoundLevelled, m_converted[slot]);
            mark->setState(SlotMark::State::Converted, text);
        } else {
            mark->setState(SlotMark::State::None, QString());
        }
    } else if (m_missing[slot]) {
        //: A chosen sound's state: there is no file by its name
        text = tr("missing");
        mark->setState(SlotMark::State::Missing, text);
    } else if (!probe) {
        mark->setState(SlotMark::State::None, QString());
    } else if (probe->bytes == 0 && probe->verdict != audio::Verdict::NotASound) {
        const QString words = tr("empty: silences this warning");
        mark->setState(SlotMark::State::Empty, words);
        text = tr("0 bytes: %1").arg(words);
    } else if (probe->verdict == audio::Verdict::Ready && m_level[slot]) {
        const QString words = becomes(Becomes::Levelled, m_converted[slot]);
        mark->setState(SlotMark::State::Converted, words);
        //: %1 is what the sound is, %2 what becomes of it
        text = tr("%1; it %2").arg(DescribeProbe(*probe), words);
    } else if (probe->verdict == audio::Verdict::Ready) {
        mark->setState(SlotMark::State::Ready, tr("ready"));
        text = DescribeProbe(*probe);
    } else if (probe->verdict == audio::Verdict::NeedsConversion) {
        const QString words = becomes(Becomes::Converted, m_converted[slot]);
        mark->setState(SlotMark::State::Converted, words);
        text = tr("%1; it %2").arg(DescribeProbe(*probe), words);
    } else {
        mark->setState(SlotMark::State::NotASound, tr("not a sound"));
        text = DescribeProbe(*probe);
    }
    txtSound[slot]->setToolTip(text);
    return text;
}

// The slot's state in words, for a screen reader: the colour says it to the
// eye. Once the chosen sound has been probed, its verdict (the box's tooltip)
// follows the state.
void Form1::describeSlot(size_t slot)
{
    const QString path = txtSound[slot]->text();
    const QString fileName = QFileInfo(path).fileName();
    QString state = path.isEmpty() ? tr("device's own sound")
                                   : tr("chosen: %1").arg(fileName.isEmpty() ? path : fileName);
    const QString verdict = txtSound[slot]->toolTip();
    if (!verdict.isEmpty())
        //: a slot's state, then what its sound is
        state = tr("%1; %2").arg(state, verdict);
    // Setting it tells assistive technology (DescriptionChanged).
    txtSound[slot]->setAccessibleDescription(state);
    lblSound[slot]->setAccessibleDescription(state);
}

} // namespace tollmere
