#include "contents_window.h"

#include "accessible_widgets.h"
#include "browse_for_file.h"
#include "icons.h"
#include "job_io.h"
#include "job_runner.h"
#include "qt_ui_services.h"
#include "save_dialogs.h"
#include "sound_intake.h"
#include "sound_player.h"
#include "take_phrases.h"
#include "voice_studio_window.h"
#include "waveform_delegate.h"
#include "window_layout.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

namespace tollmere {

namespace {

// The path of the one local file that a drag carries; empty for anything else.
QString droppedFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1
        || !mime->urls().first().isLocalFile())
        return {};
    return mime->urls().first().toLocalFile();
}

} // namespace

ContentsWindow *ContentsWindow::open(const QString &path, DeviceType device, UiServices &ui,
                                     QWidget *parent)
{
    auto *window = new ContentsWindow(device, parent);
    if (!window->load(path, ui)) {
        delete window;
        return nullptr;
    }
    window->show();
    // On a small screen the window shrinks to fit, its buttons in view.
    FitInsideAvailableArea(window);
    return window;
}

ContentsWindow::ContentsWindow(DeviceType device, QWidget *parent) :
    QWidget(parent, Qt::Window), m_device(device), m_services(new QtUiServices(this)),
    m_table(new QTableView(this)), m_delegate(new WaveformDelegate(this)),
    m_play(new QPushButton(tr("&Play", "a sound"), this)),
    m_export(new QPushButton(tr("&Export..."), this)),
    m_replace(new QPushButton(tr("&Replace sample..."), this)),
    m_undo(new QPushButton(tr("&Undo replacement"), this)),
    m_save(new QPushButton(tr("Sa&ve as new voice..."), this)),
    m_close(new QPushButton(tr("Close"), this)),
    m_replaceAction(new QAction(tr("Replace sample..."), this)),
    m_undoAction(new QAction(tr("Undo replacement"), this)),
    m_saveAction(new QAction(tr("Save as new voice..."), this)),
    m_studioAction(new QAction(tr("Open in voice studio..."), this)),
    m_status(new StatusLine(this)), m_player(new SoundPlayer(this))
{
    InstallAccessibleWidgets();
    setObjectName(QStringLiteral("ContentsWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setWindowIcon(MainWindowIcon());
    resize(960, 520);

    m_table->setObjectName(QStringLiteral("contentsTable"));
    m_table->setAccessibleName(tr("Modules"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->setItemDelegateForColumn(ContentsModel::Wave, m_delegate);
    m_table->installEventFilter(this);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &ContentsWindow::playSelected);

    // A button's accessible name is the text it shows (what a user who
    // sees it says to speech control); what it acts on is its description.
    m_play->setObjectName(QStringLiteral("cmdPlay"));
    showPlayButton(false);
    m_export->setObjectName(QStringLiteral("cmdExport"));
    m_export->setAccessibleDescription(tr("Export the selected sounds, or all"));
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_status->setObjectName(QStringLiteral("lblContentsStatus"));
    // A long text is elided in the middle, and never widens the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Play becomes Stop while a sound plays.
    connect(m_play, &QPushButton::clicked, this, [this] {
        if (m_player->isPlaying())
            m_player->stop();
        else
            playSelected();
    });
    connect(m_export, &QPushButton::clicked, this, &ContentsWindow::exportSounds);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    // A voice's samples: the buttons, and the same as actions of the table's
    // context menu and keys.
    m_replace->setObjectName(QStringLiteral("cmdReplaceSample"));
    m_replace->setAccessibleDescription(tr("Replace the selected sample"));
    m_undo->setObjectName(QStringLiteral("cmdUndoReplacement"));
    m_undo->setAccessibleDescription(tr("Undo the selected sample's replacement"));
    m_save->setObjectName(QStringLiteral("cmdSaveVoice"));
    m_replaceAction->setObjectName(QStringLiteral("actReplaceSample"));
    m_replaceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    m_undoAction->setObjectName(QStringLiteral("actUndoReplacement"));
    m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_saveAction->setObjectName(QStringLiteral("actSaveVoice"));
    m_saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_studioAction->setObjectName(QStringLiteral("actOpenInStudio"));
    m_studioAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    for (QAction *action : {m_replaceAction, m_undoAction, m_saveAction, m_studioAction}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_table->addAction(action);
    }
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_replace, &QPushButton::clicked, this, &ContentsWindow::replaceSample);
    connect(m_replaceAction, &QAction::triggered, this, &ContentsWindow::replaceSample);
    connect(m_undo, &QPushButton::clicked, this, &ContentsWindow::undoReplacement);
    connect(m_undoAction, &QAction::triggered, this, &ContentsWindow::undoReplacement);
    connect(m_save, &QPushButton::clicked, this, &ContentsWindow::saveAsNewVoice);
    connect(m_saveAction, &QAction::triggered, this, &ContentsWindow::saveAsNewVoice);
    connect(m_studioAction, &QAction::triggered, this, &ContentsWindow::openInVoiceStudio);
    connect(m_services, &QtUiServices::statusChanged, this, &ContentsWindow::setStatus);
    connect(m_services, &QtUiServices::filesWritten, m_status, &StatusLine::showWritten);
    m_jobs = new JobRunner(*m_services, this);
    connect(m_jobs, &JobRunner::finished, this, [this] {
        updateButtons();
        emit jobFinished();
    });
    connect(m_jobs, &JobRunner::readyToClose, this, &QWidget::close);
    connect(m_player, &SoundPlayer::finished, this, &ContentsWindow::playingEnded);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_play);
    buttons->addWidget(m_export);
    buttons->addWidget(m_replace);
    buttons->addWidget(m_undo);
    buttons->addWidget(m_save);
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    setTabOrder(m_table, m_play);
    setTabOrder(m_play, m_export);
    setTabOrder(m_export, m_replace);
    setTabOrder(m_replace, m_undo);
    setTabOrder(m_undo, m_save);
    setTabOrder(m_save, m_close);
}

ContentsWindow::~ContentsWindow()
{
    // A job still running stops, and leaves nothing of its output.
    delete m_jobs;
    m_jobs = nullptr;
    // Qt's PulseAudio sink runs the event loop while it closes: it goes while
    // the window is still whole.
    m_player->stop();
    // The view lets go of the model before the model goes.
    m_table->setModel(nullptr);
}

bool ContentsWindow::load(const QString &path, UiServices &ui)
{
    ChkContainer container;
    QuietServices quiet(&ui);
    const Outcome opened = OpenContainer(path, quiet, container);
    if (!opened.ok()) {
        if (opened.isError())
            ui.showMessage(UiServices::Box::Error, opened.title(), opened.text());
        return false;
    }
    const ContentsModel::Layout layout = ContentsModel::LayoutOf(container);
    m_player->stop();
    if (m_jobs->running())
        return false; // the job's voice stays shown while it is written
    auto model = std::make_unique<ContentsModel>(path, container, layout, m_device, *m_jobs);
    m_table->setModel(model.get());
    m_model = std::move(model);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ContentsWindow::updateButtons);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ContentsWindow::updateButtons);
    connect(m_model.get(), &ContentsModel::rowAnalysed, this, &ContentsWindow::updateButtons);
    connect(m_model.get(), &ContentsModel::replacementsChanged, this,
            &ContentsWindow::updateButtons);
    m_unsaved = false;
    connect(m_model.get(), &ContentsModel::replacementsChanged, this, [this] { m_unsaved = true; });
    connect(m_model.get(), &ContentsModel::replacementAnalysed, this, [this](int row) {
        // A bad choice is seen at once.
        const Replacement *replaced = m_model->replacement(row);
        if (!replaced || m_table->currentIndex().row() != row)
            return;
        //: %1 is a voice's sample name, %2 what its replacing file was found to be
        setStatus(tr("%1: %2").arg(m_model->moduleName(row), DescribeProbe(replaced->probe)));
    });

    // Widths from sample texts, not from the rows: measuring every row of a
    // file of many modules, again as each fills in, would hold the window up.
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    const QFontMetrics metrics = m_table->fontMetrics();
    const auto widthOf = [&metrics](const char *sample) {
        return metrics.horizontalAdvance(QString::fromLatin1(sample)) + 16;
    };
    header->resizeSection(ContentsModel::Number, widthOf("number_"));
    header->resizeSection(ContentsModel::Offset, widthOf("2147483647"));
    header->resizeSection(ContentsModel::Length, widthOf("2147483647"));
    header->resizeSection(ContentsModel::Kind, widthOf("wrapped sound, damaged"));
    header->resizeSection(ContentsModel::Name, widthOf("AhExitRight.ogg"));
    header->resizeSection(ContentsModel::Duration, widthOf("duration_"));
    header->resizeSection(ContentsModel::Channels, widthOf("channels"));
    header->resizeSection(ContentsModel::Rate, widthOf("48000 Hz"));
    header->setSectionResizeMode(ContentsModel::Wave, QHeaderView::Stretch);
    fitColumns();
    //: %1 is the container's file name
    setWindowTitle(tr("Contents of %1").arg(QFileInfo(path).fileName()));
    //: %1 is how many modules the container has
    setStatus(tr("%1 modules").arg(container.moduleCount));
    if (m_model->rowCount() > 0)
        m_table->selectionModel()->setCurrentIndex(m_model->index(0, 0),
                                                   QItemSelectionModel::NoUpdate);
    updateButtons();
    emit containerLoaded();
    return true;
}

void ContentsWindow::fitColumns()
{
    QHeaderView *header = m_table->horizontalHeader();
    const QFontMetrics labels = header->fontMetrics();
    int wanted = 0;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (column == ContentsModel::Wave)
            continue;
        const QString label
            = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const int labelWidth = labels.horizontalAdvance(label) + 24; // and the sort arrow's room
        if (header->sectionSize(column) < labelWidth)
            header->resizeSection(column, labelWidth);
        wanted += header->sectionSize(column);
    }
    // A waveform, the table's frame and its scroll bar.
    wanted += 20 * m_table->fontMetrics().averageCharWidth() + 2 * m_table->frameWidth()
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins margins = layout()->contentsMargins();
    const int width = wanted + margins.left() + margins.right();
    if (width > this->width())
        resize(width, height());
    if (isVisible())
        FitInsideAvailableArea(this);
}

void ContentsWindow::updateButtons()
{
    const bool idle = !m_jobs->running();
    m_export->setEnabled(idle && m_model && m_model->rowCount() > 0);
    m_play->setEnabled(m_model && m_table->currentIndex().isValid());
    const bool voice = m_model && m_model->isVoice();
    const int row = m_table->currentIndex().isValid() ? m_table->currentIndex().row() : -1;
    const bool sample = voice && m_model->sampleIndex(row) >= 0;
    const bool replaced = sample && m_model->replacement(row);
    const bool anyReplaced = voice && m_model->replacedCount() > 0;
    for (QWidget *button : {static_cast<QWidget *>(m_replace), static_cast<QWidget *>(m_undo),
                            static_cast<QWidget *>(m_save)})
        button->setVisible(voice);
    for (QAction *action : {m_replaceAction, m_undoAction, m_saveAction, m_studioAction})
        action->setVisible(voice);
    m_replace->setEnabled(idle && sample);
    m_replaceAction->setEnabled(idle && sample);
    m_undo->setEnabled(idle && replaced);
    m_undoAction->setEnabled(idle && replaced);
    m_save->setEnabled(idle && anyReplaced);
    m_saveAction->setEnabled(idle && anyReplaced);
    // The studio takes the voice's own samples: replacements are saved first.
    m_studioAction->setEnabled(idle && voice && !anyReplaced);
}

QString ContentsWindow::statusText() const
{
    return m_status->fullText();
}

void ContentsWindow::setStatus(const QString &text)
{
    m_status->showText(text);
}

void ContentsWindow::showMessage(const QString &title, const QString &text)
{
    m_services->showMessage(UiServices::Box::Error, title, text);
}

void ContentsWindow::playSelected()
{
    if (!m_model)
        return;
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    const QString title = tr("Play", "a sound");
    if (const Replacement *replaced = m_model->replacement(row)) {
        QString error;
        if (!m_player->playFile(replaced->path, &error)) {
            showMessage(
                title,
                //: %1 is a sound file's path, %2 the reason
                tr("%1 cannot be played: %2").arg(QDir::toNativeSeparators(replaced->path), error));
            return;
        }
        showPlaying(row,
                    //: %1 is the module's number, %2 its sample name, %3 the replacing file's name
                    tr("Playing module %1, %2, replaced by %3")
                        .arg(row + 1)
                        .arg(m_model->moduleName(row), QFileInfo(replaced->path).fileName()));
        return;
    }
    QFile file;
    if (const Outcome opened = OpenInput(file, m_model->path()); !opened.ok()) {
        ShowOutcome(opened, *m_services);
        return;
    }
    const ModuleReading reading
        = ReadModuleContents(file, m_model->moduleOffset(row), m_model->moduleLength(row));
    if (!reading.outcome.ok()) {
        ShowOutcome(reading.outcome, *m_services);
        return;
    }
    if (!reading.contents.isSound()) {
        showMessage(
            title,
            //: %1 is the module's number, %2 what it holds
            tr("Module %1 is not a sound: %2.").arg(row + 1).arg(Describe(reading.contents)));
        return;
    }
    const SoundReading bytes = ReadModuleSound(file, reading.contents);
    if (!bytes.outcome.ok()) {
        ShowOutcome(bytes.outcome, *m_services);
        return;
    }
    QString error;
    if (!m_player->playBytes(bytes.bytes, &error)) {
        showMessage(title,
                    //: %1 is the module's number, %2 the reason
                    tr("Module %1 cannot be played: %2").arg(row + 1).arg(error));
        return;
    }
    const QString name = m_model->moduleName(row);
    if (name.isEmpty()) {
        //: %1 is the module's number
        showPlaying(row, tr("Playing module %1").arg(row + 1));
        return;
    }
    //: %1 is the module's number, %2 its slot or sample name
    showPlaying(row, tr("Playing module %1, %2").arg(row + 1).arg(name));
}

// The row that plays, and its text on the status line until the sound ends.
void ContentsWindow::showPlaying(int row, const QString &text)
{
    m_playingRow = row;
    m_playingText = text;
    setStatus(text);
    showPlayButton(true);
}

void ContentsWindow::showPlayButton(bool playing)
{
    m_play->setText(playing ? tr("&Stop", "the sound that plays") : tr("&Play", "a sound"));
    m_play->setAccessibleDescription(playing ? tr("Stop the sound that plays")
                                             : tr("Play the selected sound"));
}

void ContentsWindow::playingEnded()
{
    showPlayButton(false);
    if (!m_playingText.isEmpty() && statusText() == m_playingText)
        setStatus(QString());
    m_playingRow = -1;
    m_playingText.clear();
}

// Space plays the current row's sound, or stops it when that row is playing.
void ContentsWindow::playOrStop()
{
    if (m_player->isPlaying() && m_playingRow >= 0
        && m_table->currentIndex().row() == m_playingRow) {
        m_player->stop();
        return;
    }
    playSelected();
}

// The rows to export: the selected ones, or all when none is selected.
std::vector<int> ContentsWindow::rowsToExport() const
{
    std::vector<int> rows;
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    for (const QModelIndex &index : selected)
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    if (rows.empty()) {
        for (int row = 0; row < m_model->rowCount(); ++row)
            rows.push_back(row);
    }
    return rows;
}

// The sounds of the rows, read before anything is asked or written; the rows
// that hold no sound are passed over, and the damaged ones counted.
ContentsWindow::ExportSounds ContentsWindow::readSounds(const std::vector<int> &rows) const
{
    ExportSounds sounds;
    QFile file;
    if (const Outcome opened = OpenInput(file, m_model->path()); !opened.ok()) {
        sounds.outcome = opened;
        return sounds;
    }
    for (const int row : rows) {
        const ModuleReading reading
            = ReadModuleContents(file, m_model->moduleOffset(row), m_model->moduleLength(row));
        if (!reading.outcome.ok()) {
            sounds.outcome = reading.outcome;
            return sounds;
        }
        if (!reading.contents.isSound()) {
            sounds.damaged += reading.contents.kind == ModuleKind::Damaged ? 1 : 0;
            continue;
        }
        SoundReading bytes = ReadModuleSound(file, reading.contents);
        if (!bytes.outcome.ok()) {
            sounds.outcome = bytes.outcome;
            return sounds;
        }
        sounds.files.push_back({m_model->exportName(row), std::move(bytes.bytes), QString()});
    }
    return sounds;
}

// Writes the files, named after their rows, into the folder together: all or
// nothing, a failure part-way leaves every earlier file as it was. False, after
// saying why, when they were not written.
bool ContentsWindow::writeInto(const QString &folder, std::vector<FileToWrite> &files)
{
    for (FileToWrite &file : files)
        file.path = QDir(folder).filePath(file.path);
    const Outcome written = WriteFilesTogether(files, {m_model->path()}, *m_services);
    if (written.isError())
        ShowOutcome(written, *m_services);
    else if (!written.ok())
        setStatus(JobRunner::CancelledStatus(written, false));
    return written.ok();
}

void ContentsWindow::exportSounds()
{
    if (!m_model)
        return;
    const QString title = tr("Export");
    const std::vector<int> rows = rowsToExport();
    ExportSounds sounds = readSounds(rows);
    if (!sounds.outcome.ok()) {
        ShowOutcome(sounds.outcome, *m_services);
        return;
    }
    if (sounds.files.empty()) {
        showMessage(title,
                    rows.size() == 1 ? tr("The selected module is not a sound.")
                                     : tr("There are no sounds to export."));
        return;
    }

    const QString folder
        = ChooseFolder(this, tr("Export sounds to"), QFileInfo(m_model->path()).absolutePath());
    if (folder.isEmpty())
        return;
    if (!writeInto(folder, sounds.files))
        return;
    const QString folderShown = QDir::toNativeSeparators(folder);
    //: %1 is the folder
    const QString written
        = Counted("tollmere::ContentsWindow",
                  QT_TRANSLATE_N_NOOP("tollmere::ContentsWindow", "Exported %n sounds to %1"),
                  "Exported %n sound to %1", std::ssize(sounds.files))
              .arg(folderShown);
    if (sounds.damaged > 0) {
        //: %1 is "Exported 5 sounds to FOLDER"
        setStatus(Counted("tollmere::ContentsWindow",
                          QT_TRANSLATE_N_NOOP("tollmere::ContentsWindow",
                                              "%1; %n damaged modules left out"),
                          "%1; %n damaged module left out", sounds.damaged)
                      .arg(written));
    } else {
        setStatus(written);
    }
    emit exported();
}

void ContentsWindow::openInVoiceStudio()
{
    if (!m_model || !m_model->isVoice() || m_jobs->running() || m_model->replacedCount() > 0)
        return;
    const QString title = tr("Open in voice studio");
    std::vector<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->sampleIndex(row) >= 0)
            rows.push_back(row);
    }
    ExportSounds samples = readSounds(rows);
    if (!samples.outcome.ok()) {
        ShowOutcome(samples.outcome, *m_services);
        return;
    }
    const QString folder = ChooseFolder(this, tr("Choose a folder for the voice's samples"),
                                        QFileInfo(m_model->path()).absolutePath());
    if (folder.isEmpty())
        return;
    if (const Outcome made = MakeOutputFolder(folder); !made.ok()) {
        ShowOutcome(made, *m_services);
        return;
    }
    if (!writeInto(folder, samples.files))
        return;
    // The samples there now were made from no words the folder keeps.
    if (const Outcome forgotten = ForgetTakePhrases(folder); !forgotten.ok()) {
        ShowOutcome(forgotten, *m_services);
        return;
    }
    //: %1 is the folder
    setStatus(Counted("tollmere::ContentsWindow",
                      QT_TRANSLATE_N_NOOP("tollmere::ContentsWindow", "%n samples written to %1"),
                      "%n sample written to %1", std::ssize(samples.files))
                  .arg(QDir::toNativeSeparators(folder)));
    if (VoiceStudioWindow *studio = VoiceStudioWindow::open(folder, nullptr)) {
        studio->setAttribute(Qt::WA_DeleteOnClose);
        studio->raise();
        studio->activateWindow();
        emit studioOpened(studio);
    }
}

void ContentsWindow::replaceSample()
{
    if (!m_model || m_jobs->running())
        return;
    const int row = m_table->currentIndex().row();
    if (m_model->sampleIndex(row) < 0)
        return;
    const QString file
        = BrowseForFile(SoundFileFilter(), QStringLiteral("ogg"), QString(), {}, this,
                        //: The file dialog's title; %1 is the sample's name
                        tr("Replace %1").arg(m_model->moduleName(row)));
    if (!file.isEmpty())
        replaceRow(row, file);
}

void ContentsWindow::replaceRow(int row, const QString &file)
{
    if (m_jobs->running() || !m_model->replaceSample(row, file))
        return;
    m_player->stop();
    //: %1 is the sample's name, %2 the file that replaces it
    setStatus(
        tr("%1 replaced by %2").arg(m_model->moduleName(row), QDir::toNativeSeparators(file)));
}

void ContentsWindow::undoReplacement()
{
    if (!m_model || m_jobs->running())
        return;
    const int row = m_table->currentIndex().row();
    if (!m_model->undoReplacement(row))
        return;
    m_player->stop();
    //: %1 is the sample's name
    setStatus(tr("%1: the voice's own sample again").arg(m_model->moduleName(row)));
}

void ContentsWindow::saveAsNewVoice()
{
    if (!m_model || m_jobs->running() || m_model->replacedCount() == 0)
        return;
    const QString source = m_model->path();
    const QString output
        = ChooseSaveFile(this, tr("Save as new voice"),
                         QFileInfo(source).absoluteDir().filePath(QLatin1String(VoiceFileName)),
                         QStringLiteral("%1 (*.chk);;%2 (*)").arg(tr("chk files"), tr("All files")),
                         QStringLiteral("chk"));
    if (output.isEmpty())
        return;
    // The job refuses it too; this says so before anything starts.
    const Outcome notSource = CheckNotSource(output, source);
    if (!notSource.ok()) {
        ShowOutcome(notSource, *m_services);
        return;
    }

    // The job takes its inputs now: later changes in the window do not reach it.
    const VoiceEdit edit{source, m_model->replacements(), output};
    m_player->stop();
    m_jobs->run([edit](UiServices &ui) { return EditVoice(edit, ui); },
                [this](const Outcome &outcome) { savedAsNewVoice(outcome); });
    updateButtons();
}

void ContentsWindow::savedAsNewVoice(const Outcome &outcome)
{
    if (outcome.ok())
        m_unsaved = false;
    // Saved on the way out: the window goes now; otherwise it stays with
    // its replacements.
    if (std::exchange(m_closeWhenSaved, false) && outcome.ok())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool ContentsWindow::hasUnsavedReplacements() const
{
    return m_model && m_model->replacedCount() > 0 && m_unsaved;
}

// Save, Discard or Cancel (the default, as are Escape and the close box).
ContentsWindow::SaveAnswer ContentsWindow::askToSaveReplacements()
{
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("unsavedReplacements"));
    box.setWindowTitle(tr("Replacements not saved"));
    box.setTextFormat(Qt::PlainText);
    box.setText(Counted("tollmere::ContentsWindow",
                        QT_TRANSLATE_N_NOOP("tollmere::ContentsWindow",
                                            "%n samples of this voice are replaced and not "
                                            "saved as a new voice.\n\nSave them as a new "
                                            "voice before closing?"),
                        "%n sample of this voice is replaced and not saved as a new voice.\n\n"
                        "Save it as a new voice before closing?",
                        m_model->replacedCount()));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Save))
        return SaveAnswer::Save;
    if (box.clickedButton() == box.button(QMessageBox::Discard))
        return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
}

bool ContentsWindow::jobRunning() const
{
    return m_jobs->running();
}

void ContentsWindow::closeEvent(QCloseEvent *event)
{
    // Replacements not saved are not thrown away without a word. (A close
    // while the new voice is written stops that job, as before.)
    if (!m_jobs->running() && !m_jobs->closing() && !m_dropReplacements
        && hasUnsavedReplacements()) {
        switch (askToSaveReplacements()) {
        case SaveAnswer::Save:
            saveAsNewVoice();
            m_closeWhenSaved = m_jobs->running();
            event->ignore();
            return;
        case SaveAnswer::Cancel:
            event->ignore();
            return;
        case SaveAnswer::Discard:
            break;
        }
    }
    if (!m_jobs->closeWhenStopped()) {
        // The job stops at its next block and leaves no output; the window
        // goes once it has.
        hide();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool ContentsWindow::closeDroppingReplacements()
{
    const bool unsaved = hasUnsavedReplacements();
    m_dropReplacements = true;
    close();
    return unsaved;
}

bool ContentsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            playOrStop();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ContentsWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape stops a sound that plays first; only then does it close the
    // window (or ask about what is not saved).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_player->isPlaying())
            m_player->stop();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ContentsWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ContentsWindow::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty() || m_jobs->running())
        return;
    event->acceptProposedAction();
    // A file other than a container, dropped on a voice's sample, replaces it.
    const QPoint at = m_table->viewport()->mapFrom(this, event->position().toPoint());
    const QModelIndex index
        = m_table->viewport()->rect().contains(at) ? m_table->indexAt(at) : QModelIndex();
    if (m_model && index.isValid() && m_model->sampleIndex(index.row()) >= 0
        && QFileInfo(file).suffix().compare(QLatin1String("chk"), Qt::CaseInsensitive) != 0) {
        m_table->setCurrentIndex(index);
        replaceRow(index.row(), file);
        return;
    }
    // Another container in place of a voice with samples replaced and not
    // saved: only once the user says so.
    if (m_model && m_model->replacedCount() > 0
        && m_services->showMessage(
               UiServices::Box::OkCancelDefaultCancel, tr("Replacements not saved"),
               //: %1 is the container dropped on the window
               Counted("tollmere::ContentsWindow",
                       QT_TRANSLATE_N_NOOP("tollmere::ContentsWindow",
                                           "%n samples of this voice are replaced and not "
                                           "saved as a new voice.\n\nShow %1 and drop the "
                                           "replacements?"),
                       "%n sample of this voice is replaced and not saved as a new voice.\n\n"
                       "Show %1 and drop the replacement?",
                       m_model->replacedCount())
                   .arg(file))
            != UiServices::Answer::Ok)
        return;
    load(file, *m_services);
}

} // namespace tollmere
