#include "voice_studio_window.h"

#include "device_offer.h"
#include "device_window.h"

#include "accessible_widgets.h"
#include "browse_for_file.h"
#include "job_io.h"
#include "job_runner.h"
#include "jobs.h"
#include "level_meter.h"
#include "numbers.h"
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

// A take is cut off after this long.
constexpr double MaxTakeSeconds = 30;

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
            .arg(VoiceSampleName(row), m_model->phrase(row), ExampleSentence(row, language())));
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
                  .arg(VoiceSampleName(row), m_model->phrase(row))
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
                      .arg(VoiceSampleName(row)));
        updateControls();
        sessionRecorded(false);
        return;
    }
    if (m_recorder->inputLost() && pcm.frames() == 0) {
        //: %1 is the sample's name, %2 says that the sound input went away
        setStatus(tr("%1: %2 Nothing was saved.")
                      .arg(VoiceSampleName(row), SoundRecorder::inputLostText()));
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
                      .arg(VoiceSampleName(row), SampleStateText(m_takeState))
                      .arg(audio::DecimalText(saved.seconds, 2)));
    } else {
        m_takeTimer.invalidate();
        m_model->takeDropped(row);
        if (!saved.error.isEmpty())
            showError(studioTitle(), saved.error);
        else
            ShowOutcome(saved.outcome, *m_services);
        //: %1 is the sample's name
        setStatus(tr("%1: nothing saved").arg(VoiceSampleName(row)));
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
        setStatus(tr("%1 cannot be played: %2").arg(VoiceSampleName(row), error));
        return;
    }
    //: %1 is the sample's name
    setStatus(tr("Playing %1").arg(VoiceSampleName(row)));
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
    setStatus(tr("Speaking %1").arg(VoiceSampleName(row)));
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
    setStatus(tr("Taking %1 from %2").arg(VoiceSampleName(row), QDir::toNativeSeparators(path)));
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
    stepTake(true);
}

void VoiceStudioWindow::redoTake()
{
    stepTake(false);
}

// Back to the take before the selected sample's latest, or forward to the
// take undone.
void VoiceStudioWindow::stepTake(bool back)
{
    const int row = currentSample();
    if (!m_model || busy() || recording()
        || !(back ? m_model->canUndo(row) : m_model->canRedo(row)))
        return;
    m_player->stop();
    const Outcome stepped = back ? m_model->undoTake(row) : m_model->redoTake(row);
    if (!stepped.ok()) {
        ShowOutcome(stepped, *m_services);
        return;
    }
    if (back)
        //: %1 is the sample's name
        setStatus(tr("%1: back to the previous take").arg(VoiceSampleName(row)));
    else
        //: %1 is the sample's name
        setStatus(tr("%1: the take undone is back").arg(VoiceSampleName(row)));
    updateControls();
    if (back)
        emit undone(row);
    else
        emit redone(row);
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
