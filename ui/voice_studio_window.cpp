#include "voice_studio_window.h"

#include "device_offer.h"
#include "device_window.h"

#include "accessible_widgets.h"
#include "browse_for_file.h"
#include "job_io.h"
#include "job_runner.h"
#include "jobs.h"
#include "level_meter.h"
#include "qt_ui_services.h"
#include "save_dialogs.h"
#include "session_panel.h"
#include "settings.h"
#include "sound_input_box.h"
#include "sound_player.h"
#include "sound_recorder.h"
#include "translations.h"
#include "voice_layout.h"
#include "voice_phrases.h"
#include "voice_route.h"
#include "voice_studio_model.h"
#include "voice_takes.h"
#include "waveform_delegate.h"
#include "window_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tollmere {

namespace {

// The files a sample can be taken from: the descriptions are translated, the
// patterns never.
QString soundFilter()
{
    return QStringLiteral("%1|*.ogg;*.oga;*.wav;*.flac;*.mp3;*.opus|%2 (*.*)|*.*")
        .arg(QCoreApplication::translate("tollmere::VoiceStudioWindow", "Sound files"),
             QCoreApplication::translate("tollmere::VoiceStudioWindow", "All files"));
}

// The title of the window's message boxes.
QString studioTitle()
{
    return QCoreApplication::translate("tollmere::VoiceStudioWindow", "Voice studio");
}

const QString ReduceNoiseKey = QStringLiteral("voiceStudio/reduceNoise");

// A take is cut off after this long.
constexpr double MaxTakeSeconds = 30;
QString sampleName(int sample)
{
    return QFileInfo(QString::fromLatin1(VoiceSampleNames[static_cast<size_t>(sample)]))
        .completeBaseName();
}

// The voice folders shown lately, the latest first.
const QString RecentFoldersKey = QStringLiteral("voiceStudio/recentFolders");
constexpr int RecentFolderCount = 8;

QStringList recentFolders()
{
    QStringList kept;
    for (const QString &folder : TollmereSettings().value(RecentFoldersKey).toStringList())
        if (QFileInfo(folder).isDir() && !kept.contains(folder))
            kept.append(folder);
    return kept.mid(0, RecentFolderCount);
}

void rememberFolder(const QString &folder)
{
    QStringList folders = recentFolders();
    folders.removeAll(folder);
    folders.prepend(folder);
    TollmereSettings().setValue(RecentFoldersKey, folders.mid(0, RecentFolderCount));
}

// Where the folder dialog starts: in the folder used last, else at home.
QString lastFolder()
{
    const QStringList folders = recentFolders();
    return folders.isEmpty() ? QDir::homePath() : folders.first();
}

// The phrase's editor, named for a screen reader after the sample it is for.
class PhraseDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) {
            editor->setObjectName(QStringLiteral("edtPhrase"));
            //: The phrase's editor; %1 is the sample's name
            editor->setAccessibleName(
                QCoreApplication::translate("tollmere::VoiceStudioWindow", "Words of %1")
                    .arg(sampleName(index.row())));
        }
        return editor;
    }
};

} // namespace

VoiceStudioWindow *VoiceStudioWindow::open(const QString &folder, QWidget *parent)
{
    if (const Outcome made = MakeOutputFolder(folder); !made.ok()) {
        QtUiServices services(parent);
        ShowOutcome(made, services);
        return nullptr;
    }
    auto *window = new VoiceStudioWindow(parent);
    window->setFolder(QFileInfo(folder).absoluteFilePath());
    window->show();
    FitInsideAvailableArea(window);
    window->m_table->setFocus();
    return window;
}

VoiceStudioWindow *VoiceStudioWindow::chooseAndOpen(QWidget *parent)
{
    const QString folder = ChooseFolder(parent, tr("Choose a folder for the voice"), lastFolder());
    return folder.isEmpty() ? nullptr : open(folder, parent);
}

VoiceStudioWindow::VoiceStudioWindow(QWidget *parent) :
    QWidget(parent, Qt::Window), m_services(new QtUiServices(this)),
    m_runner(new JobRunner(*m_services, this)), m_player(new SoundPlayer(this)),
    m_recorder(new SoundRecorder(this))
{
    InstallAccessibleWidgets();
    setObjectName(QStringLiteral("VoiceStudioWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 640);
    makeActions();
    makeControls();
    connectSignals();
    layOut();
}

// One action per command of the current row: its text, its key on the table,
// its place in the table's context menu; the row's buttons are made from them.
void VoiceStudioWindow::makeActions()
{
    const auto command = [this](const QString &text, const char *objectName, QKeySequence key,
                                void (VoiceStudioWindow::*slot)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(QLatin1String(objectName));
        action->setShortcut(key);
        // On the table itself: never from a spin box, nor while a phrase is
        // being edited (its editor is a child of the table).
        action->setShortcutContext(Qt::WidgetShortcut);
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
    auto *button = new QPushButton(caption, this);
    button->setToolTip(action->toolTip());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button,
            [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

void VoiceStudioWindow::makeControls()
{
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
    m_folderLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_folderButton = new QPushButton(tr("F&older..."), this);
    name(m_folderButton, "cmdFolder", tr("Choose another voice folder"));
    m_recentButton = new QPushButton(tr("R&ecent"), this);
    name(m_recentButton, "cmdRecent", tr("Recent voice folders"));
    m_recentMenu = new QMenu(m_recentButton);
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    m_recentButton->setMenu(m_recentMenu);
    connect(m_recentMenu, &QMenu::aboutToShow, this, &VoiceStudioWindow::fillRecentMenu);

    m_table = new QTableView(this);
    m_delegate = new WaveformDelegate(this);
    name(m_table, "samplesTable", tr("Samples"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->setItemDelegateForColumn(VoiceStudioModel::Wave, m_delegate);
    m_table->setItemDelegateForColumn(VoiceStudioModel::Phrase, new PhraseDelegate(m_table));
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_table->addActions({m_recordAction, m_playAction, m_speakAction, m_fileAction, m_undoAction,
                         m_redoAction, m_editAction});

    m_example = new QLabel(this);
    name(m_example, "lblExample", tr("Example sentence"));
    m_example->setTextFormat(Qt::PlainText);
    m_example->setWordWrap(true);
    m_example->setFocusPolicy(Qt::TabFocus);
    //: The keys named here are those of the table; R and S stay as they are
    m_keys = new QLabel(tr("Keys on the table: R records, S speaks, Space plays or "
                           "stops, Ctrl+O takes a file, Ctrl+Z undoes a take and "
                           "Ctrl+Y brings it back, F2 or Enter edits the words, "
                           "Escape stops what plays."),
                        this);
    name(m_keys, "lblKeys", tr("Keys"));
    m_keys->setWordWrap(true);
    m_keys->setTextFormat(Qt::PlainText);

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
    QSizePolicy keepPlace = m_level->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_level->setSizePolicy(keepPlace);
    m_level->hide();
    m_input = new SoundInputBox(this);
    name(m_input, "cboInput", tr("Sound input"));
    m_recorder->setInput(m_input->chosenInput());
    m_reduceNoise = new QCheckBox(tr("Re&duce noise"), this);
    name(m_reduceNoise, "chkReduceNoise", tr("Reduce the noise of recordings"));
    m_reduceNoise->setToolTip(tr("Take the steady noise (a fan, a hum) out of "
                                 "recordings and files taken"));
    m_reduceNoise->setChecked(TollmereSettings().value(ReduceNoiseKey, true).toBool());

    m_language = new QComboBox(this);
    name(m_language, "cboLanguage", tr("Speech language"));
    // As wide as a usual name, not as the longest of the engine's.
    m_language->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_language->setMinimumContentsLength(14);
    fillLanguages();
    m_rate = new QSpinBox(this);
    name(m_rate, "spnRate", tr("Speech rate in words per minute"));
    m_rate->setRange(80, 450);
    m_rate->setValue(audio::SpeechSettings{}.wordsPerMinute);
    m_pitch = new QSpinBox(this);
    name(m_pitch, "spnPitch", tr("Speech pitch"));
    m_pitch->setRange(0, 100);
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
    m_countInTimer->setSingleShot(true);

    m_progress = new QLabel(this);
    name(m_progress, "lblProgress", tr("Progress"));
    m_status = new StatusLine(this);
    name(m_status, "lblStatus", tr("Status"));
    m_status->setTextFormat(Qt::PlainText);
    // A long text is elided, never widens the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void VoiceStudioWindow::connectSignals()
{
    connect(m_folderButton, &QPushButton::clicked, this, &VoiceStudioWindow::chooseFolder);
    connect(m_speakMissing, &QPushButton::clicked, this, &VoiceStudioWindow::speakMissing);
    connect(m_playVoice, &QPushButton::clicked, this, &VoiceStudioWindow::playVoice);
    connect(m_build, &QPushButton::clicked, this, &VoiceStudioWindow::buildVoice);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_openFolder, &QPushButton::clicked, this, &VoiceStudioWindow::openFolder);
    connect(m_recordMissing, &QPushButton::clicked, this, &VoiceStudioWindow::recordMissing);
    connect(m_recordFromHere, &QPushButton::clicked, this, &VoiceStudioWindow::recordFromHere);
    connect(m_sessionPanel, &SessionPanel::primary, this, &VoiceStudioWindow::sessionPrimary);
    connect(m_sessionPanel, &SessionPanel::again, this, &VoiceStudioWindow::sessionAgain);
    connect(m_sessionPanel, &SessionPanel::skip, this, &VoiceStudioWindow::sessionSkip);
    connect(m_sessionPanel, &SessionPanel::pause, this, &VoiceStudioWindow::sessionPause);
    connect(m_countInTimer, &QTimer::timeout, this, &VoiceStudioWindow::sessionBeat);
    connect(this, &VoiceStudioWindow::takeFinished, this, &VoiceStudioWindow::sessionTaken);
    connect(m_language, &QComboBox::currentIndexChanged, this, &VoiceStudioWindow::changeLanguage);
    connect(m_reduceNoise, &QCheckBox::toggled, this,
            [](bool on) { TollmereSettings().setValue(ReduceNoiseKey, on); });

    connect(m_recorder, &SoundRecorder::levelChanged, this,
            [this](float peak) { m_level->showPeak(peak); });
    connect(m_recorder, &SoundRecorder::finished, this, &VoiceStudioWindow::recorderFinished);
    connect(m_input, &SoundInputBox::inputChosen, m_recorder, &SoundRecorder::setInput);
    // Whatever ends what plays (its end, Space, Escape, another sound), the
    // voice's button plays again.
    connect(m_player, &SoundPlayer::finished, this, [this] {
        m_playingVoice = false;
        m_playVoice->setText(tr("Play &voice"));
        sessionPlayedBack();
    });
    connect(m_services, &QtUiServices::statusChanged, this, &VoiceStudioWindow::setStatus);
    connect(m_services, &QtUiServices::filesWritten, m_status, &StatusLine::showWritten);
    connect(m_runner, &JobRunner::finished, this, [this] {
        updateControls();
        emit jobFinished();
    });
    connect(m_runner, &JobRunner::readyToClose, this, &QWidget::close);
}

// The folder; the table and the example; the row's actions; the voice's;
// progress and status.
void VoiceStudioWindow::layOut()
{
    auto *folderRow = new QHBoxLayout;
    auto *folderCaption = new QLabel(tr("Folder:"), this);
    folderCaption->setBuddy(m_folderButton);
    folderRow->addWidget(folderCaption);
    folderRow->addWidget(m_folderLabel, 1);
    folderRow->addWidget(m_folderButton);
    folderRow->addWidget(m_recentButton);

    auto *rowActions = new QHBoxLayout;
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
    inputRow->addWidget(m_level, 1);

    m_voiceBox = new QGroupBox(tr("The whole voice"), this);
    // The speech's settings, then what makes, plays and builds the whole voice.
    auto *voiceRows = new QVBoxLayout(m_voiceBox);
    auto *speechRow = new QHBoxLayout;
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
    layout->addWidget(m_table, 1);
    layout->addWidget(m_sessionPanel);
    layout->addWidget(m_example);
    layout->addWidget(m_keys);
    layout->addLayout(rowActions);
    layout->addLayout(inputRow);
    layout->addWidget(m_voiceBox);
    layout->addLayout(bottom);

    const std::vector<QWidget *> tabOrder = {
        m_folderLabel,  m_folderButton, m_recentButton, m_table, m_sessionPanel,  m_example,
        m_record,       m_play,         m_speak,        m_file,  m_undo,          m_input,
        m_reduceNoise,  m_language,     m_rate,         m_pitch, m_recordMissing, m_recordFromHere,
        m_speakMissing, m_playVoice,    m_build,        m_close};
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// The languages by name, "Deutsch — de": those with phrases of their own
// first, then every other the speech engine has, by name.
void VoiceStudioWindow::fillLanguages()
{
    const QStringList withPhrases = PhraseLanguages();
    QStringList others = audio::SpeechLanguages();
    const auto shown = [](const QString &code) {
        const QString name = QLocale(code).nativeLanguageName();
        if (name.isEmpty() || QLocale(code).language() == QLocale::C)
            return code;
        return QStringLiteral("%1 \u2014 %2").arg(name.left(1).toUpper() + name.mid(1), code);
    };
    for (const QString &code : withPhrases) {
        m_language->addItem(shown(code), code);
        others.removeAll(code);
    }
    std::sort(others.begin(), others.end(), [&shown](const QString &a, const QString &b) {
        return QString::localeAwareCompare(shown(a), shown(b)) < 0;
    });
    if (!withPhrases.isEmpty() && !others.isEmpty())
        m_language->insertSeparator(m_language->count());
    for (const QString &code : others)
        m_language->addItem(shown(code), code);
    m_language->setCurrentIndex(
        std::max(0, m_language->findData(PhraseLanguageFor(UserLanguages()))));
}

// The phrases follow the language: those still the old language's words
// become the new one's, after a question when some were edited (those stay).
void VoiceStudioWindow::changeLanguage()
{
    if (!m_model) {
        updateExample();
        return;
    }
    const int own = m_model->phrasesOfTheLanguage();
    const int edited = VoiceSampleCount - own;
    bool replace = true;
    if (own > 0 && edited > 0)
        replace
            = m_services->showMessage(UiServices::Box::OkCancel, studioTitle(),
                                      //: %1 and %2 are counts of phrases, %3 the language chosen
                                      tr("%1 phrases are still the words of the language before, "
                                         "and %2 were edited.\nReplace the %1 with the words of "
                                         "%3? The edited ones are kept.")
                                          .arg(own)
                                          .arg(edited)
                                          .arg(m_language->currentText()))
            == UiServices::Answer::Ok;
    const LanguageChange change = m_model->setLanguage(language(), replace);
    //: %1 and %3 are counts of phrases, %2 the language chosen
    QString said = tr("%1 phrases now in %2; %3 edited phrases kept.")
                       .arg(change.replaced)
                       .arg(m_language->currentText())
                       .arg(change.kept);
    if (!PhraseLanguages().contains(language().section(QLatin1Char('-'), 0, 0)))
        //: %1 is the sentence that says how many phrases are now in the language
        said = tr("%1 This language has no phrases of its own: they are English "
                  "words until they are edited.")
                   .arg(said);
    setStatus(said);
    updateExample();
}

QString VoiceStudioWindow::language() const
{
    const QString code = m_language->currentData().toString();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

void VoiceStudioWindow::editPhrase()
{
    if (m_model && currentSample() >= 0 && !busy())
        m_table->edit(m_model->index(currentSample(), VoiceStudioModel::Phrase));
}

VoiceStudioWindow::~VoiceStudioWindow()
{
    // A take being saved is written whole before the window goes.
    m_runner->stopTasks();
    // What plays or records stops while the window is still whole (the
    // sink and the source are destroyed later, from the event loop); a take
    // still being recorded goes with the window, as when it is closed.
    m_player->stop();
    m_recorder->disconnect(this);
    m_recorder->stop();
    m_table->setModel(nullptr);
}

void VoiceStudioWindow::setFolder(const QString &folder)
{
    m_folder = folder;
    // The folder's own language, kept in its phrase file; a new folder
    // starts in the user's language where there are phrases for it.
    QString kept = FolderLanguage(folder);
    if (kept.isEmpty())
        kept = PhraseLanguageFor(UserLanguages());
    {
        const QSignalBlocker quiet(m_language);
        if (m_language->findData(kept) < 0)
            m_language->addItem(kept, kept);
        m_language->setCurrentIndex(m_language->findData(kept));
    }
    auto model = std::make_unique<VoiceStudioModel>(folder, language(), *m_runner);
    m_table->setModel(model.get());
    m_model = std::move(model);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        updateExample();
        updateControls();
    });
    connect(m_model.get(), &VoiceStudioModel::doneCountChanged, this,
            &VoiceStudioWindow::updateProgress);
    connect(m_model.get(), &VoiceStudioModel::phraseSaveFailed, this,
            [this](const Outcome &outcome) { ShowOutcome(outcome, *m_services); });
    connect(m_model.get(), &QAbstractItemModel::dataChanged, this,
            &VoiceStudioWindow::updateExample);

    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    const QFontMetrics metrics = m_table->fontMetrics();
    const auto widthOf
        = [&metrics](const QString &sample) { return metrics.horizontalAdvance(sample) + 20; };
    // The widest texts the columns show, in the language shown.
    const auto headerOf = [this](int column) {
        return m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    };
    header->resizeSection(VoiceStudioModel::Name, widthOf(QStringLiteral("AhRightTurn_")));
    header->resizeSection(VoiceStudioModel::Phrase,
                          widthOf(QStringLiteral("take the second exit on the right")));
    header->resizeSection(
        VoiceStudioModel::State,
        widthOf(QCoreApplication::translate("tollmere::VoiceStudioModel", "%1, damaged")
                    .arg(SampleStateText(SampleState::FromFile))));
    header->resizeSection(VoiceStudioModel::Length, widthOf(headerOf(VoiceStudioModel::Length)));
    header->resizeSection(VoiceStudioModel::Loudness,
                          widthOf(headerOf(VoiceStudioModel::Loudness)));
    header->setSectionResizeMode(VoiceStudioModel::Wave, QHeaderView::Stretch);

    rememberFolder(folder);
    m_folderLabel->setText(QDir::toNativeSeparators(folder));
    m_folderLabel->setToolTip(QDir::toNativeSeparators(folder));
    //: %1 is the voice folder's path
    m_folderLabel->setAccessibleName(tr("Voice folder %1").arg(QDir::toNativeSeparators(folder)));
    //: %1 is the voice folder's path
    setWindowTitle(tr("Voice studio - %1").arg(QDir::toNativeSeparators(folder)));
    m_table->setCurrentIndex(m_model->index(0, VoiceStudioModel::Name));
    if (!m_model->phrasesOutcome().ok())
        setStatus(m_model->phrasesOutcome().message());
    else
        setStatus(QString());
    updateProgress();
    updateExample();
    updateControls();
    emit folderShown();
}

void VoiceStudioWindow::chooseFolder()
{
    if (busy() || recording())
        return;
    const QString folder = ChooseFolder(this, tr("Choose a folder for the voice"), m_folder);
    focusTable();
    if (!folder.isEmpty())
        showFolder(folder);
}

void VoiceStudioWindow::showFolder(const QString &folder)
{
    if (busy() || recording() || inSession())
        return;
    if (const Outcome made = MakeOutputFolder(folder); !made.ok()) {
        ShowOutcome(made, *m_services);
        return;
    }
    m_player->stop();
    setFolder(QFileInfo(folder).absoluteFilePath());
}

// The recent folders, the one shown now left out.
void VoiceStudioWindow::fillRecentMenu()
{
    m_recentMenu->clear();
    for (const QString &folder : recentFolders()) {
        if (folder == m_folder)
            continue;
        QAction *action = m_recentMenu->addAction(QDir::toNativeSeparators(folder));
        connect(action, &QAction::triggered, this, [this, folder] { showFolder(folder); });
    }
    if (m_recentMenu->isEmpty())
        m_recentMenu->addAction(tr("No other folder yet"))->setEnabled(false);
}

QString VoiceStudioWindow::statusText() const
{
    return m_status->fullText();
}

QString VoiceStudioWindow::progressText() const
{
    return m_progress->text();
}

int VoiceStudioWindow::currentSample() const
{
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? current.row() : -1;
}

bool VoiceStudioWindow::recording() const
{
    return m_recordingRow >= 0;
}

bool VoiceStudioWindow::jobRunning() const
{
    return m_runner->running();
}

bool VoiceStudioWindow::busy() const
{
    return m_takeRow >= 0 || m_runner->running();
}

void VoiceStudioWindow::setStatus(const QString &text)
{
    m_status->showText(text);
}

void VoiceStudioWindow::showError(const QString &title, const QString &text)
{
    m_services->showMessage(UiServices::Box::Error, title, text);
    focusTable();
}

audio::SpeechSettings VoiceStudioWindow::speechSettings() const
{
    audio::SpeechSettings settings;
    settings.language = language();
    settings.wordsPerMinute = m_rate->value();
    settings.pitch = m_pitch->value();
    return settings;
}

void VoiceStudioWindow::updateProgress()
{
    const int done = m_model ? m_model->doneCount() : 0;
    //: %1 is how many samples are made, %2 how many a voice has
    m_progress->setText(tr("%1 of %2 done").arg(done).arg(VoiceSampleCount));
    m_progress->setAccessibleDescription(m_progress->text());
}

void VoiceStudioWindow::updateExample()
{
    const int row = currentSample();
    if (!m_model || row < 0) {
        m_example->clear();
        return;
    }
    m_example->setText(
        //: %1 is the sample's name, %2 its words, %3 a sentence they are heard in
        tr("%1 says \"%2\", as in: %3")
            .arg(sampleName(row), m_model->phrase(row), ExampleSentence(row, language())));
    // What a screen reader reads of it.
    m_example->setAccessibleDescription(m_example->text());
}

void VoiceStudioWindow::updateControls()
{
    const int row = currentSample();
    const bool isRecording = recording();
    // The session leaves the row's own commands to the moments it waits.
    const bool sessionWaits = m_session.step == SessionStep::Off
        || m_session.step == SessionStep::Prompt || m_session.step == SessionStep::Paused;
    const bool free = !busy() && !isRecording && row >= 0 && sessionWaits;
    m_record->setText(isRecording ? tr("Stop &recording") : tr("&Record"));
    m_recordAction->setText(isRecording ? tr("Stop recording") : tr("Record"));
    m_recordAction->setEnabled((isRecording && !inSession()) || (free && !inSession()));
    const bool present = m_model && m_model->present(row);
    m_playAction->setEnabled(!isRecording && present);
    m_speakAction->setEnabled(free);
    m_fileAction->setEnabled(free);
    m_editAction->setEnabled(free);
    m_undoAction->setEnabled(free && m_model->canUndo(row));
    m_redoAction->setEnabled(free && m_model->canRedo(row));
    m_table->setEditTriggers(free ? QAbstractItemView::DoubleClicked
                                  : QAbstractItemView::NoEditTriggers);
    const bool idle = !busy() && !isRecording && !inSession();
    for (QWidget *widget :
         {static_cast<QWidget *>(m_speakMissing), static_cast<QWidget *>(m_build),
          static_cast<QWidget *>(m_folderButton), static_cast<QWidget *>(m_recentButton),
          static_cast<QWidget *>(m_language), static_cast<QWidget *>(m_recordMissing),
          static_cast<QWidget *>(m_recordFromHere)})
        widget->setEnabled(idle);
    m_playVoice->setEnabled(!isRecording && !m_joiningRoute && !inSession());
    // The session's panel says the phrase and its sentence.
    m_example->setVisible(!inSession());
    m_keys->setVisible(!inSession());
    // Nothing of the whole voice's is for the session: its room is the panel's.
    m_voiceBox->setVisible(!inSession());
}

void VoiceStudioWindow::toggleRecording()
{
    if (inSession())
        return;
    if (recording()) {
        m_recorder->stop();
        return;
    }
    const int row = currentSample();
    if (busy() || row < 0)
        return;
    startRecording(row);
}

bool VoiceStudioWindow::startRecording(int row)
{
    m_player->stop();
    QString error;
    if (!m_recorder->start(MaxTakeSeconds, &error)) {
        setStatus(error);
        return false;
    }
    m_recordingRow = row;
    m_discardRecording = false;
    m_level->reset();
    m_level->show();
    //: %1 is the sample's name, %2 its words, %3 the longest take in seconds; R is the key
    setStatus(tr("Recording %1: say \"%2\" (R stops; it stops by itself after a "
                 "second of silence, and at %3 s)")
                  .arg(sampleName(row), m_model->phrase(row))
                  .arg(MaxTakeSeconds));
    updateControls();
    return true;
}

void VoiceStudioWindow::recorderFinished(const audio::Pcm &pcm)
{
    const int row = m_recordingRow;
    m_recordingRow = -1;
    m_level->hide();
    m_level->reset();
    if (row < 0 || m_discardRecording) {
        updateControls();
        sessionRecorded(false);
        return;
    }
    if (m_recorder->heardNothing()) {
        //: %1 is the sample's name
        setStatus(tr("%1: nothing was heard in 3 s; nothing saved. Is the input "
                     "muted or turned down?")
                      .arg(sampleName(row)));
        updateControls();
        sessionRecorded(false);
        return;
    }
    if (m_recorder->inputLost() && pcm.frames() == 0) {
        //: %1 is the sample's name, %2 says that the sound input went away
        setStatus(
            tr("%1: %2 Nothing was saved.").arg(sampleName(row), SoundRecorder::InputLostText));
        updateControls();
        sessionRecorded(false);
        return;
    }
    // An input that went away leaves the take it gave until then.
    m_takeTimer.start();
    sessionRecorded(true);
    startTake(row, SampleState::Recorded, [pcm] { return Made{pcm, {}}; });
}

void VoiceStudioWindow::startTake(int row, SampleState state, std::function<Made()> make)
{
    if (m_takeRow >= 0 || m_runner->running())
        return;
    QString error;
    if (!m_model->rememberBeforeTake(row, &error)) {
        showError(studioTitle(), error);
        updateControls();
        return;
    }
    m_player->stop();
    m_takeRow = row;
    m_takeState = state;
    const QString folder = m_folder;
    const std::optional<double> target = m_model->targetLufs();
    TakeOrigin origin;
    origin.shaping.recording = state == SampleState::Recorded || state == SampleState::FromFile;
    origin.shaping.reduceNoise = m_reduceNoise->isChecked();
    origin.phrase = m_model->phrase(row);
    // A take is saved whole even when the window goes meanwhile: it does not
    // look at the stop.
    m_runner->runTask<Saved>(
        this,
        [folder, row, target, origin, make = std::move(make)](std::stop_token) {
            Saved saved;
            const Made made = make();
            if (!made.error.isEmpty()) {
                saved.error = made.error;
                return saved;
            }
            audio::Take take;
            saved.outcome = SaveTake(folder, row, made.pcm,
                                     target ? *target : VoiceTargetLufs(folder), &take, origin);
            saved.seconds = take.secondsAfter;
            return saved;
        },
        [this](const Saved &saved) { takeSaved(saved); });
    updateControls();
}

void VoiceStudioWindow::takeSaved(const Saved &saved)
{
    const int row = m_takeRow;
    m_takeRow = -1;
    const bool ok = saved.error.isEmpty() && saved.outcome.ok();
    if (ok) {
        if (m_takeTimer.isValid() && m_takeState == SampleState::Recorded)
            m_takeMilliseconds = m_takeTimer.elapsed();
        m_takeTimer.invalidate();
        m_model->takeSaved(row, m_takeState);
        //: %1 is the sample's name, %2 its state ("recorded", "spoken"...), %3 its duration
        setStatus(tr("%1 %2: %3 s")
                      .arg(sampleName(row), SampleStateText(m_takeState))
                      .arg(saved.seconds, 0, 'f', 2));
    } else {
        m_takeTimer.invalidate();
        m_model->takeDropped(row);
        if (!saved.error.isEmpty())
            showError(studioTitle(), saved.error);
        else
            ShowOutcome(saved.outcome, *m_services);
        //: %1 is the sample's name
        setStatus(tr("%1: nothing saved").arg(sampleName(row)));
    }
    updateControls();
    emit takeFinished(row, ok);
}

void VoiceStudioWindow::playCurrent()
{
    const int row = currentSample();
    if (!m_model || recording() || !m_model->present(row))
        return;
    QString error;
    if (!m_player->playFile(SamplePath(m_folder, row), &error)) {
        //: %1 is the sample's name, %2 the reason
        setStatus(tr("%1 cannot be played: %2").arg(sampleName(row), error));
        return;
    }
    //: %1 is the sample's name
    setStatus(tr("Playing %1").arg(sampleName(row)));
}

void VoiceStudioWindow::togglePlaying()
{
    if (m_player->isPlaying()) {
        m_player->stop();
        setStatus(tr("Stopped playing"));
        return;
    }
    playCurrent();
}

void VoiceStudioWindow::speakCurrent()
{
    const int row = currentSample();
    if (!m_model || busy() || recording() || row < 0)
        return;
    const QString text = m_model->phrase(row);
    const audio::SpeechSettings settings = speechSettings();
    //: %1 is the sample's name
    setStatus(tr("Speaking %1").arg(sampleName(row)));
    startTake(row, SampleState::Spoken, [text, settings] {
        audio::SpeechResult spoken = audio::Synthesize(text, settings);
        return Made{std::move(spoken.pcm), spoken.error};
    });
}

void VoiceStudioWindow::useFile()
{
    const int row = currentSample();
    if (!m_model || busy() || recording() || row < 0)
        return;
    const QString path = BrowseForFile(soundFilter(), QString(), QString(), {}, this);
    focusTable();
    if (path.isEmpty() || busy() || recording())
        return;
    //: %1 is the sample's name, %2 the sound file it is taken from
    setStatus(tr("Taking %1 from %2").arg(sampleName(row), QDir::toNativeSeparators(path)));
    startTake(row, SampleState::FromFile, [path] {
        audio::DecodeResult decoded = audio::DecodeSound(path);
        return Made{
            std::move(decoded.pcm),
            decoded.ok()
                ? QString()
                //: %1 is a sound file's path, %2 the reason
                : tr("%1 cannot be used: %2").arg(QDir::toNativeSeparators(path), decoded.error)};
    });
}

void VoiceStudioWindow::undoTake()
{
    const int row = currentSample();
    if (!m_model || busy() || recording() || !m_model->canUndo(row))
        return;
    m_player->stop();
    const Outcome undone = m_model->undoTake(row);
    if (!undone.ok()) {
        ShowOutcome(undone, *m_services);
        return;
    }
    //: %1 is the sample's name
    setStatus(tr("%1: back to the previous take").arg(sampleName(row)));
    updateControls();
    emit this->undone(row);
}

void VoiceStudioWindow::redoTake()
{
    const int row = currentSample();
    if (!m_model || busy() || recording() || !m_model->canRedo(row))
        return;
    m_player->stop();
    const Outcome redone = m_model->redoTake(row);
    if (!redone.ok()) {
        ShowOutcome(redone, *m_services);
        return;
    }
    //: %1 is the sample's name
    setStatus(tr("%1: the take undone is back").arg(sampleName(row)));
    updateControls();
    emit this->redone(row);
}

void VoiceStudioWindow::speakMissing()
{
    if (busy() || recording())
        return;
    SpeakInputs inputs;
    inputs.folder = m_folder;
    inputs.speech = speechSettings();
    m_player->stop();
    // Each sample is written as soon as it is spoken.
    m_jobKeeps = tr("The samples spoken until then are kept; the one being spoken "
                    "is not written.");
    m_runner->run([inputs](UiServices &ui) { return SpeakVoice(inputs, ui); },
                  [this](const Outcome &) { jobEnded(SampleState::Spoken); });
    updateControls();
}

// Whether the file is a voice (a container whose last 59 modules are Ogg
// sounds); not when it cannot be read as a container.
static bool isVoiceFile(const QString &path)
{
    QuietServices quiet;
    ChkContainer container;
    return OpenContainer(path, quiet, container).ok() && IsVoice(container);
}

void VoiceStudioWindow::buildVoice()
{
    if (busy() || recording())
        return;
    const QString folder = m_folder + QLatin1Char('/');
    const QString target
        = QDir::toNativeSeparators(QDir(m_folder).filePath(QLatin1String(VoiceFileName)));
    // A voice in its place is this folder's, built before; anything else is
    // replaced only when the user says so.
    if (QFileInfo::exists(target) && !isVoiceFile(target)
        && m_services->showMessage(UiServices::Box::OkCancelDefaultCancel, studioTitle(),
                                   //: %1 is the path of the file the voice would replace
                                   tr("%1\nis not a voice. Replace it with this "
                                      "folder's voice?")
                                       .arg(target))
            != UiServices::Answer::Ok) {
        //: %1 is the path of the file that is not a voice
        setStatus(tr("Nothing was built; %1 stays as it was.").arg(target));
        focusTable();
        return;
    }
    m_player->stop();
    m_openFolder->hide();
    //: %1 is the path of the voice file being built
    setStatus(tr("Building the voice into %1").arg(target));
    m_jobKeeps.clear();
    m_runner->run([folder](UiServices &ui) { return BuildVoice(folder, ui, false, true); },
                  [this, target](const Outcome &outcome) {
                      if (!outcome.ok())
                          return;
                      //: %1 is what the build says it did, %2 the voice file's path
                      setStatus(tr("%1 The voice is %2").arg(outcome.result(), target));
                      m_openFolder->show();
                      OfferToDevice(this, *m_runner, *m_services, target, QString(),
                                    DeviceFileKind::Voice, [](const QString &file) {
                                        auto *devices = new DeviceWindow;
                                        devices->offerFile(file);
                                        devices->show();
                                    });
                  });
    updateControls();
}

void VoiceStudioWindow::openFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_folder));
}

void VoiceStudioWindow::jobEnded(SampleState appeared)
{
    if (m_model)
        m_model->samplesAppeared(appeared);
}

void VoiceStudioWindow::playVoice()
{
    if (recording() || m_joiningRoute)
        return;
    // The button stops the voice it plays.
    if (m_playingVoice) {
        m_player->stop();
        return;
    }
    m_player->stop();
    setStatus(tr("Joining the samples"));
    const QString folder = m_folder;
    m_joiningRoute = true;
    m_runner->runTask<audio::Pcm>(
        this, [folder](std::stop_token) { return JoinRouteFromFolder(folder, DemoRoute()); },
        [this](const audio::Pcm &pcm) {
            m_joiningRoute = false;
            updateControls();
            QString error;
            if (pcm.samples.empty())
                setStatus(tr("There are no samples to play yet."));
            else if (!m_player->play(pcm, &error))
                setStatus(error);
            else {
                m_playingVoice = true;
                m_playVoice->setText(tr("Stop &voice"));
                setStatus(tr("Playing the voice (Play voice or Escape stops it)"));
            }
        });
    updateControls();
}

bool VoiceStudioWindow::closeDroppingRecording()
{
    const bool dropped = recording();
    if (dropped) {
        m_discardRecording = true;
        m_recorder->stop();
    }
    close();
    return dropped;
}

void VoiceStudioWindow::closeEvent(QCloseEvent *event)
{
    if (recording() && !m_discardRecording) {
        if (m_services->showMessage(UiServices::Box::OkCancelDefaultCancel, studioTitle(),
                                    tr("Stop recording and close?"))
            != UiServices::Answer::Ok) {
            event->ignore();
            return;
        }
        m_discardRecording = true;
        m_recorder->stop();
    }
    if (!m_runner->closeWhenStopped()) {
        hide();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void VoiceStudioWindow::focusTable()
{
    activateWindow();
    if (inSession())
        m_sessionPanel->setFocus(Qt::OtherFocusReason);
    else
        m_table->setFocus(Qt::OtherFocusReason);
}

void VoiceStudioWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // What plays stops first; then a job is asked about; then the window closes.
        if (inSession()) {
            sessionPause();
        } else if (m_player->isPlaying()) {
            m_player->stop();
            setStatus(tr("Stopped playing"));
        } else if (m_runner->running()) {
            m_runner->askToStop(m_jobKeeps);
        } else {
            close();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tollmere
