#include "form1.h"

#include "accessible_widgets.h"
#include "browse_for_file.h"
#include "contents_window.h"
#include "file_watch.h"
#include "form2.h"
#include "icons.h"
#include "job_runner.h"
#include "qt_ui_services.h"
#include "sounds_ahead.h"
#include "window_layout.h"

#include "sound_player.h"
#include "voice_studio_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>

#include <cstdio>

namespace tollmere {

namespace {

const char *const ChkFilter
    = QT_TRANSLATE_NOOP("Form1", "chk files (*.chk)|*.chk|All files (*.*)|*.*");

} // namespace

Form1::Form1(QWidget *parent) :
    QWidget(parent), m_services(new QtUiServices(this)), m_player(new SoundPlayer(this))
{
    m_jobs = new JobRunner(*m_services, this);
    m_ahead = new SoundsAhead(*m_jobs, this);
    m_watch = new FileWatch(this);
    InstallAccessibleWidgets();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tollmere"));
    setWindowIcon(MainWindowIcon());
    // A title bar with the caption and a maximise button: no menu, no close
    // box. Quit (or Ctrl+Q) ends the program.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMaximizeButtonHint);
    setFont(WindowFont());
    // The designed size; step 4 and the status line below it stay in view in
    // a smaller window, where only steps 1 to 3 scroll.
    resize(DesignedSize);
    m_fit = new DesignedLayoutFit(this, DesignedSize, JobsTop);

    createSourceSection();
    createDeviceSection();
    createSoundsSection();
    createJobsSection();
    createStatusSection();
    chainTabOrder();
    nameControls();
    connectControls();
    createContextMenus();

    txtDatachk_Change();
    txtDatachk->setFocus();
    Form_Load();
    // Where the layout's face is missing, no text is clipped in the one that stands in.
    KeepTextInside(this);
}

void Form1::connectControls()
{
    connect(cmdBrowse, &QPushButton::clicked, this, &Form1::cmdBrowse_Click);
    connect(txtDatachk, &QLineEdit::textChanged, this, &Form1::txtDatachk_Change);
    for (int i = 0; i < SoundSlotCount; ++i) {
        connect(lblSound[static_cast<size_t>(i)], &ClickableLabel::clicked, this,
                [this, i] { lblSound_Click(i); });
        connect(txtSound[static_cast<size_t>(i)], &QLineEdit::textChanged, this,
                [this, i] { txtSound_Change(i); });
    }
    connect(cmdGenerate, &QPushButton::clicked, this, &Form1::cmdGenerate_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(cmdBuild, &QPushButton::clicked, this, &Form1::cmdBuild_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(m_services, &QtUiServices::statusChanged, this, &Form1::setStatus);
    connect(m_services, &QtUiServices::progressChanged, this, &Form1::showProgress);
    connect(m_services, &QtUiServices::filesWritten, lblLog, &StatusLine::showWritten);
    // The progress leaves the status line with its job.
    connect(m_jobs, &JobRunner::ending, this, [this] { lblLog->showText(m_statusText); });
    // What the job said at its end stands until something replaces it, or
    // until what it was about changes.
    connect(m_jobs, &JobRunner::finished, this, [this] { m_showingResult = true; });
    connect(m_jobs, &JobRunner::finished, this, &Form1::jobFinished);
    connect(m_jobs, &JobRunner::readyToClose, this, &QWidget::close);
    connect(m_player, &SoundPlayer::finished, this, &Form1::playingEnded);
    // A change of device is a change of the sounds that set the level.
    connect(chkTTG, &QCheckBox::toggled, this,
            [this] { m_ahead->setSource(txtDatachk->text(), deviceType()); });
    connect(m_ahead, &SoundsAhead::slotConverted, this, &Form1::showConversion);
    connect(m_watch, &FileWatch::changed, this, &Form1::watchedFileChanged);
}

bool Form1::jobRunning() const
{
    return m_jobs->running();
}

Form1::~Form1()
{
    // The sound stops while the window is still whole (its sink is destroyed
    // later, from the event loop).
    m_player->stop();
    // A job still running stops, and leaves nothing of its output.
    delete m_jobs;
    delete m_about;
    delete m_contents;
    delete m_studio;
}

// The path of the one local file that a drag carries; empty for anything else.
QString Form1::droppedFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1
        || !mime->urls().first().isLocalFile())
        return {};
    return mime->urls().first().toLocalFile();
}

// The path box that a file dropped on the widget fills: the source box, or a
// sound slot's box for the slot's label or box.
QLineEdit *Form1::dropTarget(QObject *watched) const
{
    if (watched == txtDatachk)
        return txtDatachk;
    for (size_t slot = 0; slot < SoundSlotCount; ++slot) {
        if (watched == lblSound[slot] || watched == txtSound[slot])
            return txtSound[slot];
    }
    return nullptr;
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (takeDrop(watched, event))
        return true;
    if (event->type() == QEvent::KeyPress
        && takeKey(watched, *static_cast<const QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// A file dropped on a path box, or on a sound's name, fills that box as if it
// had been chosen in the dialog.
bool Form1::takeDrop(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove
        && event->type() != QEvent::Drop)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    QLineEdit *box = dropTarget(watched);
    const QString file = droppedFile(drop->mimeData());
    if (!box || file.isEmpty())
        return false;
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        box->setText(file);
    return true;
}

// The keys of the boxes: the Menu key and Shift+F10 open a context menu,
// Ctrl+I in the source box shows its contents, and Ctrl+O in a path box opens
// its dialog, as its button or label does.
bool Form1::takeKey(QObject *watched, const QKeyEvent &key)
{
    const auto modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    auto *widget = qobject_cast<QWidget *>(watched);
    if (menuKey && widget && widget->contextMenuPolicy() == Qt::CustomContextMenu) {
        emit widget->customContextMenuRequested(keyboardMenuPosition(widget));
        return true;
    }
    if (watched == txtDatachk && key.key() == Qt::Key_I && modifiers == Qt::ControlModifier) {
        showContents();
        return true;
    }
    if (!key.matches(QKeySequence::Open))
        return false;
    if (watched == txtDatachk) {
        cmdBrowse_Click();
        return true;
    }
    for (int i = 0; i < SoundSlotCount; ++i) {
        if (watched == txtSound[static_cast<size_t>(i)]) {
            lblSound_Click(i);
            return true;
        }
    }
    return false;
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    // Enter presses the button that has the focus, and the default button
    // Browse wherever else the focus is. No button answers Escape; while a
    // job runs, Escape asks whether to stop it.
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && modifiers == Qt::NoModifier) {
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        (focused ? focused : cmdBrowse)->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && m_jobs->running()) {
        m_jobs->askToStop();
        return;
    }
    // With no job to stop, Escape stops the sound that plays.
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier && m_player->isPlaying()) {
        stopPlaying();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The Contents window may hold replacements not yet saved: Cancel in its
    // question keeps both windows open.
    if (m_contents && !m_jobs->closing() && !m_contents->close()) {
        event->ignore();
        return;
    }
    // The studio asks before it drops a recording: Cancel there keeps every
    // window as it was. (A studio whose job is stopping hides, and goes once
    // the job has stopped.)
    if (m_studio && !m_studio->close() && m_studio->isVisible()) {
        event->ignore();
        return;
    }
    if (m_about)
        m_about->close();
    const bool closeNow = m_jobs->closeWhenStopped();
    // The work ahead of a next job is of no use any more.
    m_ahead->stop();
    // Where the window is, for the next run: written once the job has been
    // told to stop, which comes first.
    if (isVisible())
        keepPlace();
    if (!closeNow) {
        // The window closes once the job has stopped.
        hide();
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();
}

QString Form1::endBySignal()
{
    QStringList dropped;
    if (m_contents && m_contents->closeDroppingReplacements())
        dropped << tr("the replacements not saved as a new voice were dropped");
    if (m_studio && m_studio->closeDroppingRecording())
        dropped << tr("the take being recorded was dropped");
    for (const QString &said : dropped)
        std::fprintf(stderr, "%s\n", qPrintable(tr("tollmere: %1").arg(said)));
    close();
    return dropped.join(QLatin1String("; "));
}

void Form1::createContextMenus()
{
    txtDatachk->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtDatachk, &QWidget::customContextMenuRequested, this, &Form1::showSourceMenu);
    cmdBuild->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdBuild, &QWidget::customContextMenuRequested, this, &Form1::showBuildMenu);
    auto *newVoice = new QShortcut(QKeySequence::New, this);
    connect(newVoice, &QShortcut::activated, this, &Form1::makeNewVoice);
    // Ctrl+Q is Quit, with the same question while a job runs.
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &Form1::Command2_Click);
    auto *devices = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(devices, &QShortcut::activated, this, [this] { showDevices(); });
    for (int i = 0; i < SoundSlotCount; ++i) {
        for (QWidget *widget : std::initializer_list<QWidget *>{lblSound[static_cast<size_t>(i)],
                                                                txtSound[static_cast<size_t>(i)]}) {
            widget->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(widget, &QWidget::customContextMenuRequested, this,
                    [this, i, widget](const QPoint &pos) { showSlotMenu(i, widget, pos); });
        }
    }
}

QPoint Form1::keyboardMenuPosition(QWidget *widget)
{
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    return widget->rect().center();
}

// One menu at a time: a request while one is open (the Menu key's press and
// the window system's own request for it) does nothing more.
void Form1::popUp(QMenu *menu, QWidget *widget, const QPoint &pos)
{
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu = menu;
    menu->popup(widget->mapToGlobal(pos));
}

void Form1::showSourceMenu(const QPoint &pos)
{
    if (m_menu && m_menu->isVisible())
        return;
    QMenu *menu = txtDatachk->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("sourceMenu"));
    menu->addSeparator();
    QAction *contents = menu->addAction(tr("Show contents..."), this, &Form1::showContents);
    contents->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    contents->setEnabled(!txtDatachk->text().isEmpty());
    QAction *devices = menu->addAction(tr("Devices..."), this, [this] { showDevices(); });
    devices->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    popUp(menu, txtDatachk, pos);
}

void Form1::showBuildMenu(const QPoint &pos)
{
    if (m_menu && m_menu->isVisible())
        return;
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("buildMenu"));
    QAction *newVoice = menu->addAction(tr("Make a new voice..."), this, &Form1::makeNewVoice);
    newVoice->setShortcut(QKeySequence::New);
    popUp(menu, cmdBuild, pos);
}

// The voice studio, on a folder the user chooses; one at a time.
void Form1::makeNewVoice()
{
    if (m_studio) {
        m_studio->raise();
        m_studio->activateWindow();
        return;
    }
    m_studio = VoiceStudioWindow::chooseAndOpen(nullptr);
    if (m_studio) {
        m_studio->setAttribute(Qt::WA_DeleteOnClose);
        m_studio->raise();
        m_studio->activateWindow();
    }
}

VoiceStudioWindow *Form1::voiceStudio() const
{
    return m_studio;
}

ContentsWindow *Form1::contentsWindow() const
{
    return m_contents;
}

DeviceType Form1::deviceType() const
{
    return chkTTG->isChecked() ? DeviceType::Go : DeviceType::Mobile;
}

void Form1::showError(const QString &title, const QString &text)
{
    m_services->showMessage(UiServices::Box::Error, title, text);
}

void Form1::showContents()
{
    const QString path = txtDatachk->text();
    if (path.isEmpty())
        return;
    if (m_contents && !m_contents->close())
        return; // its replacements are kept
    m_contents = ContentsWindow::open(path, deviceType(), *m_services, nullptr);
    if (m_contents) {
        m_contents->raise();
        m_contents->activateWindow();
    }
}

// A cancelled dialog leaves the box as it was. The dialog starts in the
// folder of the source the box names, when that folder is there.
void Form1::cmdBrowse_Click()
{
    const QString start = sourceBrowseStart();
    const QString chosen
        = BrowseForFile(QCoreApplication::translate("Form1", ChkFilter), QStringLiteral("chk"),
                        start, {}, nullptr, tr("Choose the source .chk file"));
    if (!chosen.isEmpty())
        txtDatachk->setText(chosen);
}

void Form1::txtDatachk_Change()
{
    const bool haveSource = !txtDatachk->text().isEmpty();
    cmdGenerate->setEnabled(haveSource);
    Command3->setEnabled(haveSource);
    forgetResult();
    watchFiles();
    m_ahead->setSource(txtDatachk->text(), deviceType());
}

void Form1::Command1_Click()
{
    if (!m_about) {
        m_about = new Form2;
        CentreOver(m_about, this);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void Form1::Command2_Click()
{
    close();
}

} // namespace tollmere
