// The voice studio's window as built: its commands, controls and their
// layout, and the languages it offers.

#include "voice_studio_window.h"

#include "accessible_widgets.h"
#include "job_io.h"
#include "job_runner.h"
#include "level_meter.h"
#include "qt_ui_services.h"
#include "session_panel.h"
#include "settings.h"
#include "sound_input_box.h"
#include "sound_player.h"
#include "sound_recorder.h"
#include "translations.h"
#include "voice_layout.h"
#include "voice_phrases.h"
#include "voice_studio_model.h"
#include "waveform_delegate.h"
#include "window_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tollmere {

namespace {

const QString ReduceNoiseKey = QStringLiteral("voiceStudio/reduceNoise");

// The phrase's editor, named for a screen reader after the sample it is for.
class PhraseDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base delegate makes the editor and this only names it. The text is translated in the
    // window's context, so it sits with the window's other strings. The row picks the sample: row
    // 3 gives "Words of " followed by VoiceSampleName(3).
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The base may make no editor. Nothing is named then, and the null goes back as it came.
        if (editor) {
            editor->setObjectName(QStringLiteral("edtPhrase"));
            //: The phrase's editor; %1 is the sample's name
            editor->setAccessibleName(
                QCoreApplication::translate("tollmere::VoiceStudioWindow", "Words of %1")
                    .arg(VoiceSampleName(index.row())));
        }
        return editor;
    }
};

} // namespace

// One action per command of the current row: its text, its key on the table,
// its place in the table's context menu; the row's buttons are made from them.
void VoiceStudioWindow::makeActions()
{
    // Makes one command, owned by the window, with one key, a tooltip naming that key, and its
    // slot. Whether it is triggered by its key, by the table's context menu or by a button from
    // buttonFor, each path ends in the same slot.
    const auto command = [this](const QString &text, const char *objectName, QKeySequence key,
                                void (VoiceStudioWindow::*slot)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(objectName));
        action->setShortcut(key);
        // On the table itself: never from a spin box, nor while a phrase is
        // being edited (its editor is a child of the table).
        action->setShortcutContext(Qt::WidgetShortcut);
        // Names only the key given here, in the platform's form. A key added later by setShortcuts
        // is not in the tooltip, so redo shows "Redo take (Ctrl+Y)" on Windows.
        action->setToolTip(
            //: An action's tooltip: %1 is its text, %2 its key
            tr("%1 (%2)", "command and key").arg(text, key.toString(QKeySequence::NativeText)));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_recordAction = command(tr("Record"), "actRecord", QKeySequence(Qt::Key_R),
                             &VoiceStudioWindow::toggleRecording);
    m_playAction = command(tr("Play", "a sample"), "actPlay", QKeySequence(Qt::Key_Space),
                           &VoiceStudioWindow::togglePlaying);
    m_speakAction = command(tr("Speak"), "actSpeak", QKeySequence(Qt::Key_S),
                            &VoiceStudioWindow::speakCurrent);
    m_fileAction = command(tr("Use a file..."), "actUseFile", QKeySequence(Qt::CTRL | Qt::Key_O),
                           &VoiceStudioWindow::useFile);
    m_undoAction = command(tr("Undo take"), "actUndo", QKeySequence(Qt::CTRL | Qt::Key_Z),
                           &VoiceStudioWindow::undoTake);
    m_redoAction = command(tr("Redo take"), "actRedo", QKeySequence(Qt::CTRL | Qt::Key_Y),
                           &VoiceStudioWindow::redoTake);
    // setShortcuts replaces the whole list. Ctrl+Y comes first, so it stays the action's main key,
    // the one the tooltip already names.
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m_editAction = command(tr("Edit phrase"), "actEditPhrase", QKeySequence(Qt::Key_F2),
                           &VoiceStudioWindow::editPhrase);
    // Enter edits the words too, as F2 does.
    m_editAction->setShortcuts(
        {QKeySequence(Qt::Key_F2), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
}

// A button that triggers the action, and is enabled as it is.
QPushButton *VoiceStudioWindow::buttonFor(QAction *action, const QString &caption)
{
    // The button belongs to the window. Its tooltip is copied once, here, from the action.
    auto *button = new QPushButton(caption, this);
    button->setToolTip(action->toolTip());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // Enabling or disabling the action is enough. Each change of the action sets the button to
    // match, so the row's buttons follow whatever updates the actions.
    connect(action, &QAction::changed, button,
            [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

// Uses the actions makeActions made, for the buttons, the table's menu and the session panel, and
// also m_recorder. Both must exist before this runs.
void VoiceStudioWindow::makeControls()
{
    // The object name is for finding the widget. The accessible name is what a screen reader says,
    // and is often longer than the caption.
    const auto name = [](QWidget *widget, const char *objectName, const QString &accessible) {
        widget->setObjectName(QLatin1String(objectName));
        widget->setAccessibleName(accessible);
    };
    m_folderLabel = new QLabel(this);
    m_folderLabel->setObjectName(QStringLiteral("lblFolder"));
    m_folderLabel->setTextFormat(Qt::PlainText);
    m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse
                                           | Qt::TextSelectableByKeyboard);
    // A screen reader starts at the folder; a long path never widens the window.
    m_folderLabel->setFocusPolicy(Qt::TabFocus);
    // Ignored lets the label be narrower than its text. The row's stretch in layOut then gives it
    // whatever width is left.
    m_folderLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_folderButton = new QPushButton(tr("F&older..."), this);
    name(m_folderButton, "cmdFolder", tr("Choose another voice folder"));
    m_recentButton = new QPushButton(tr("R&ecent"), this);
    name(m_recentButton, "cmdRecent", tr("Recent voice folders"));
    // The menu belongs to the button. It is filled anew each time it is about to show, so it lists
    // the recent folders as they are then.
    m_recentMenu = new QMenu(m_recentButton);
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    m_recentButton->setMenu(m_recentMenu);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &VoiceStudioWindow::fillRecentMenu);

    m_table = new QTableView(this);
    m_delegate = new WaveformDelegate(this);
    name(m_table, "samplesTable", tr("Samples"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only a double click edits with the mouse. From the keyboard, F2 or Enter reach editPhrase
    // through the edit action.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked);
    // Tab leaves the table rather than walking its cells, so the order set in layOut holds.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // The waveform delegate draws the Wave column. The phrase delegate, owned by the table, makes
    // the Phrase column's editor.
    m_table->setItemDelegateForColumn(VoiceStudioModel::Wave, m_delegate);
    m_table->setItemDelegateForColumn(VoiceStudioModel::Phrase, new PhraseDelegate(m_table));
    // The context menu lists the table's actions in the order added here. They are the same
    // actions whose keys work on the table.
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_table->addActions({m_recordAction, m_playAction, m_speakAction, m_fileAction, m_undoAction,
                         m_redoAction, m_editAction});

    m_example = new QLabel(this);
    name(m_example, "lblExample", tr("Example sentence"));
    m_example->setTextFormat(Qt::PlainText);
    m_example->setWordWrap(true);
    // Tab focus lets the keyboard and a screen reader reach a label that would otherwise take no
    // focus.
    m_example->setFocusPolicy(Qt::TabFocus);
    //: The keys named here are those of the table; R and S stay as they are
    m_keys = new QLabel(tr("Keys on the table: R records, S speaks, Space plays or "
                           "stops, Ctrl+O takes a file, Ctrl+Z undoes a take and "
                           "Ctrl+Y brings it back, F2 or Enter edits the words, "
                           "Escape stops what plays."),
                        this);
    // The text names by hand the keys makeActions gives, so a key changed there must be changed
    // here too. Escape is not one of those actions.
    name(m_keys, "lblKeys", tr("Keys"));
    m_keys->setWordWrap(true);
    m_keys->setTextFormat(Qt::PlainText);

    // The captions carry mnemonics, which work as Alt with a letter from anywhere in the window.
    // The actions' bare keys work only on the table.
    m_record = buttonFor(m_recordAction, tr("&Record"));
    m_play = buttonFor(m_playAction, tr("&Play", "a sample"));
    m_speak = buttonFor(m_speakAction, tr("&Speak"));
    m_file = buttonFor(m_fileAction, tr("Use a &file..."));
    m_undo = buttonFor(m_undoAction, tr("&Undo"));
    name(m_record, "cmdRecord", tr("Record the selected sample"));
    name(m_play, "cmdPlay", tr("Play the selected sample"));
    name(m_speak, "cmdSpeak", tr("Speak the selected sample"));
    name(m_file, "cmdUseFile", tr("Use a sound file for the selected sample"));
    name(m_undo, "cmdUndo", tr("Undo the selected sample's latest take"));

    m_level = new LevelMeter(this);
    m_level->setMaximumWidth(300);
    // Keeping its size while hidden stops the input row from shifting when the meter appears.
    QSizePolicy keepPlace = m_level->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_level->setSizePolicy(keepPlace);
    m_level->hide();
    m_input = new SoundInputBox(this);
    name(m_input, "cboInput", tr("Sound input"));
    // The recorder starts with the box's current choice. Later choices reach it through
    // inputChosen, connected in connectSignals.
    m_recorder->setInput(m_input->chosenInput());
    m_reduceNoise = new QCheckBox(tr("Re&duce noise"), this);
    name(m_reduceNoise, "chkReduceNoise", tr("Reduce the noise of recordings"));
    m_reduceNoise->setToolTip(tr("Take the steady noise (a fan, a hum) out of "
                                 "recordings and files taken"));
    // With no stored value, noise is reduced.
    m_reduceNoise->setChecked(TollmereSettings().value(ReduceNoiseKey, true).toBool());

    m_language = new QComboBox(this);
    name(m_language, "cboLanguage", tr("Speech language"));
    // As wide as a usual name, not as the longest of the engine's.
    m_language->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With this policy the box is sized for 14 characters plus an icon, whatever the longest
    // language name.
    m_language->setMinimumContentsLength(14);
    // If this runs before connectSignals, filling the box and choosing its first language do not
    // reach changeLanguage.
    fillLanguages();
    m_rate = new QSpinBox(this);
    name(m_rate, "spnRate", tr("Speech rate in words per minute"));
    // Both boxes take their limits from audio's constants and start at a default-made
    // SpeechSettings' rate and pitch.
    m_rate->setRange(audio::SlowestWordsPerMinute, audio::FastestWordsPerMinute);
    m_rate->setValue(audio::SpeechSettings{}.wordsPerMinute);
    m_pitch = new QSpinBox(this);
    name(m_pitch, "spnPitch", tr("Speech pitch"));
    m_pitch->setRange(audio::LowestPitch, audio::HighestPitch);
    m_pitch->setValue(audio::SpeechSettings{}.pitch);

    m_speakMissing = new QPushButton(tr("Speak all &missing"), this);
    name(m_speakMissing, "cmdSpeakMissing", tr("Speak all missing samples"));
    m_playVoice = new QPushButton(tr("Play &voice"), this);
    name(m_playVoice, "cmdPlayVoice", tr("Play the voice as sentences"));
    m_build = new QPushButton(tr("&Build voice..."), this);
    name(m_build, "cmdBuildVoice", tr("Build voice"));
    m_close = new QPushButton(tr("Close"), this);
    name(m_close, "cmdClose", tr("Close"));
    // Once a voice is built: where it is.
    m_openFolder = new QPushButton(tr("Open the folder"), this);
    name(m_openFolder, "cmdOpenFolder", tr("Open the folder of the built voice"));
    m_openFolder->hide();
    m_recordMissing = new QPushButton(tr("Record &all missing"), this);
    name(m_recordMissing, "cmdRecordMissing", tr("Record all missing samples, one after another"));
    m_recordFromHere = new QPushButton(tr("Record from &here"), this);
    name(m_recordFromHere, "cmdRecordFromHere",
         tr("Record every sample from the selected one, one after another"));
    m_sessionPanel = new SessionPanel(this);
    m_sessionPanel->hide();
    // Ctrl+O and S work in the session too, on the sample it is at.
    m_sessionPanel->addActions({m_speakAction, m_fileAction});
    m_countInTimer = new QTimer(this);
    // Single-shot, so each start gives one timeout and one call to sessionBeat.
    m_countInTimer->setSingleShot(true);

    m_progress = new QLabel(this);
    name(m_progress, "lblProgress", tr("Progress"));
    m_status = new StatusLine(this);
    name(m_status, "lblStatus", tr("Status"));
    m_status->setTextFormat(Qt::PlainText);
    // A long text is elided, never widens the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// Joins the buttons, session panel, timer, recorder, player, services and runner to the window's
// slots. It uses every widget makeControls made, so makeControls must have run first.
void VoiceStudioWindow::connectSignals()
{
    connect(m_folderButton, &QPushButton::clicked, this, &VoiceStudioWindow::chooseFolder);
    connect(m_speakMissing, &QPushButton::clicked, this, &VoiceStudioWindow::speakMissing);
    connect(m_playVoice, &QPushButton::clicked, this, &VoiceStudioWindow::playVoice);
    connect(m_build, &QPushButton::clicked, this, &VoiceStudioWindow::buildVoice);
    // Close goes through QWidget::close, the same path the runner's readyToClose takes below.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_openFolder, &QPushButton::clicked, this, &VoiceStudioWindow::openFolder);
    connect(m_recordMissing, &QPushButton::clicked, this, &VoiceStudioWindow::recordMissing);
    connect(m_recordFromHere, &QPushButton::clicked, this, &VoiceStudioWindow::recordFromHere);
    connect(m_sessionPanel, &SessionPanel::primary, this, &VoiceStudioWindow::sessionPrimary);
    connect(m_sessionPanel, &SessionPanel::again, this, &VoiceStudioWindow::sessionAgain);
    connect(m_sessionPanel, &SessionPanel::skip, this, &VoiceStudioWindow::sessionSkip);
    connect(m_sessionPanel, &SessionPanel::pause, this, &VoiceStudioWindow::sessionPause);
    connect(m_countInTimer, &QTimer::timeout, this, &VoiceStudioWindow::sessionBeat);
    // The window's own takeFinished feeds sessionTaken, so each finished take also moves a session
    // on.
    connect(this, &VoiceStudioWindow::takeFinished, this, &VoiceStudioWindow::sessionTaken);
    // currentIndexChanged fires for changes made in code too, not only for the user's.
    connect(m_language, &QComboBox::currentIndexChanged, this, &VoiceStudioWindow::changeLanguage);
    connect(m_reduceNoise, &QCheckBox::toggled, this,
            [](bool on) { TollmereSettings().setValue(ReduceNoiseKey, on); });

    connect(m_recorder, &SoundRecorder::levelChanged, this,
            [this](float peak) { m_level->showPeak(peak); });
    connect(m_recorder, &SoundRecorder::finished, this, &VoiceStudioWindow::recorderFinished);
    // The choice goes from the box to the recorder directly, without passing through the window.
    connect(m_input, &SoundInputBox::inputChosen, m_recorder, &SoundRecorder::setInput);
    // Whatever ends what plays (its end, Space, Escape, another sound), the
    // voice's button plays again.
    connect(m_player, &SoundPlayer::finished, this, [this] {
        // The flag is reset and the text put back before sessionPlayedBack runs, so the voice
        // already counts as stopped there.
        m_playingVoice = false;
        m_playVoice->setText(tr("Play &voice"));
        sessionPlayedBack();
    });
    connect(m_services, &QtUiServices::statusChanged, this, &VoiceStudioWindow::setStatus);
    // Written files go straight to the status line, not through setStatus.
    connect(m_services, &QtUiServices::filesWritten, m_status, &StatusLine::showWritten);
    connect(m_runner, &JobRunner::finished, this, [this] {
        // Controls are brought up to date before jobFinished is emitted, so any listener finds
        // them already matching the finished job.
        updateControls();
        emit jobFinished();
    });
    connect(m_runner, &JobRunner::readyToClose, this, &QWidget::close);
}

// The folder; the table and the example; the row's actions; the voice's;
// progress and status.
void VoiceStudioWindow::layOut()
{
    // The folder row holds the caption, then the path with stretch 1 so it takes the spare width,
    // then the two buttons.
    auto *folderRow = new QHBoxLayout;
    auto *folderCaption = new QLabel(tr("Folder:"), this);
    folderCaption->setBuddy(m_folderButton);
    folderRow->addWidget(folderCaption);
    folderRow->addWidget(m_folderLabel, 1);
    folderRow->addWidget(m_folderButton);
    folderRow->addWidget(m_recentButton);

    auto *rowActions = new QHBoxLayout;
    // Each widget is cast to QWidget so the braced list has one element type.
    for (QWidget *widget : {static_cast<QWidget *>(m_record), static_cast<QWidget *>(m_play),
                            static_cast<QWidget *>(m_speak), static_cast<QWidget *>(m_file),
                            static_cast<QWidget *>(m_undo)})
        rowActions->addWidget(widget);
    rowActions->addStretch();
    // What is recorded from, and how it shows while it records.
    auto *inputRow = new QHBoxLayout;
    auto *inputCaption = new QLabel(tr("I&nput:"), this);
    inputCaption->setBuddy(m_input);
    inputRow->addWidget(inputCaption);
    inputRow->addWidget(m_input);
    inputRow->addWidget(m_reduceNoise);
    // The meter takes the spare width, up to the 300 pixels set in makeControls.
    inputRow->addWidget(m_level, 1);

    m_voiceBox = new QGroupBox(tr("The whole voice"), this);
    // The speech's settings, then what makes, plays and builds the whole voice.
    auto *voiceRows = new QVBoxLayout(m_voiceBox);
    auto *speechRow = new QHBoxLayout;
    // Each caption's mnemonic, such as Alt+L for the language, moves focus to the control given as
    // its buddy.
    const auto caption = [this, speechRow](const QString &text, QWidget *buddy) {
        auto *label = new QLabel(text, this);
        label->setBuddy(buddy);
        speechRow->addWidget(label);
        speechRow->addWidget(buddy);
    };
    caption(tr("&Language:"), m_language);
    //: The speech's rate, in words per minute
    caption(tr("Ra&te:"), m_rate);
    caption(tr("P&itch:"), m_pitch);
    speechRow->addStretch();
    auto *voiceRow = new QHBoxLayout;
    for (QWidget *widget :
         {static_cast<QWidget *>(m_recordMissing), static_cast<QWidget *>(m_recordFromHere),
          static_cast<QWidget *>(m_speakMissing), static_cast<QWidget *>(m_playVoice),
          static_cast<QWidget *>(m_build)})
        voiceRow->addWidget(widget);
    voiceRow->addStretch();
    voiceRows->addLayout(speechRow);
    voiceRows->addLayout(voiceRow);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_progress);
    bottom->addSpacing(12);
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_openFolder);
    bottom->addWidget(m_close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    // Only the table stretches, so any extra height goes to it.
    layout->addWidget(m_table, 1);
    layout->addWidget(m_sessionPanel);
    layout->addWidget(m_example);
    layout->addWidget(m_keys);
    layout->addLayout(rowActions);
    layout->addLayout(inputRow);
    layout->addWidget(m_voiceBox);
    layout->addLayout(bottom);

    // The keyboard's order runs top to bottom, as laid out. m_keys, m_progress, m_status and
    // m_openFolder are not in it.
    const std::vector<QWidget *> tabOrder = {
        m_folderLabel,  m_folderButton, m_recentButton, m_table, m_sessionPanel,  m_example,
        m_record,       m_play,         m_speak,        m_file,  m_undo,          m_input,
        m_reduceNoise,  m_language,     m_rate,         m_pitch, m_recordMissing, m_recordFromHere,
        m_speakMissing, m_playVoice,    m_build,        m_close};
    // Starting at 1 pairs each widget with the one before it. The 22 widgets give 21 calls, from
    // the folder label to Close.
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// The languages by name, "Deutsch — de": those with phrases of their own
// first, then every other the speech engine has, by name.
void VoiceStudioWindow::fillLanguages()
{
    // The languages with phrases of their own come from PhraseLanguages. The engine's languages
    // come from SpeechLanguages, and that list is a copy that gets trimmed.
    const QStringList withPhrases = PhraseLanguages();
    QStringList others = audio::SpeechLanguages();
    const auto shown = [](const QString &code) {
        const QString name = QLocale(code).nativeLanguageName();
        // A code QLocale cannot place gives the C locale or no name, and then the code alone is
        // shown.
        if (name.isEmpty() || QLocale(code).language() == QLocale::C)
            return code;
        // The first letter is raised because some languages name themselves in lower case: "fr"
        // gives "Français — fr".
        return QStringLiteral("%1 \u2014 %2").arg(name.left(1).toUpper() + name.mid(1), code);
    };
    for (const QString &code : withPhrases) {
        m_language->addItem(shown(code), code);
        // Removing the code from the others means no language is listed twice.
        others.removeAll(code);
    }
    // Sorted by the shown text in a locale-aware way, so names in other scripts fall where the
    // user's locale puts them. shown is worked out anew for each comparison.
    std::sort(others.begin(), others.end(), [&shown](const QString &a, const QString &b) {
        return QString::localeAwareCompare(shown(a), shown(b)) < 0;
    });
    // The separator goes between the groups only when both have items, so neither group stands
    // alone under a rule.
    if (!withPhrases.isEmpty() && !others.isEmpty())
        m_language->insertSeparator(m_language->count());
    for (const QString &code : others)
        m_language->addItem(shown(code), code);
    // The user's languages choose a phrase language. If no item has that code, findData gives -1
    // and the first item is chosen, which is a language with phrases when there is one.
    m_language->setCurrentIndex(
        std::max(0, m_language->findData(PhraseLanguageFor(UserLanguages()))));
}

} // namespace tollmere
