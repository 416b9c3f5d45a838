#include "form1.h"

#include "accessible_widgets.h"
#include "browse_for_file.h"
#include "contents_window.h"
#include "form2.h"
#include "icons.h"
#include "job_runner.h"
#include "qt_ui_services.h"
#include "sounds_ahead.h"
#include "window_layout.h"

#include "atomic_output.h"
#include "save_dialogs.h"
#include "sound_intake.h"
#include "sound_player.h"
#include "voice_studio_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace tollmere {

namespace {

const char *const ChkFilter
    = QT_TRANSLATE_NOOP("Form1", "chk files (*.chk)|*.chk|All files (*.*)|*.*");
const char *const OggFilter
    = QT_TRANSLATE_NOOP("Form1", "ogg sound files (*.ogg)|*.ogg|All files (*.*)|*.*");

constexpr quint32 EmptySlotColour = 0x000000FF; // red
constexpr quint32 ChosenSlotColour = 0x0000FFFF; // yellow
// Label4's long line fits its width in Liberation Sans at this size.
constexpr qreal FootnotePointSize = 7.5;

QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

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

// A small mark at the right end of a slot's box, inside its frame: the state
// of the chosen sound as a shape, not as a colour (the label's red and yellow
// stay as they are). Its tooltip and accessible name say the state in words.
class SlotMark : public QWidget {
public:
    enum class State { None, Ready, Converted, Empty, NotASound };

    explicit SlotMark(QLineEdit *box) : QWidget(box), m_box(box)
    {
        setObjectName(QStringLiteral("slotMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        box->installEventFilter(this);
        place();
        hide();
    }

    State state() const { return m_state; }
    void setState(State state, const QString &words)
    {
        m_state = state;
        setToolTip(words);
        setAccessibleName(words);
        setVisible(state != State::None);
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::Resize)
            place();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawn on a 16 by 16 grid, scaled to the mark's size.
        painter.scale(width() / 16.0, height() / 16.0);
        const QColor ink = m_box->palette().color(QPalette::Text);
        painter.setPen(QPen(ink, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        switch (m_state) {
        case State::None:
            return;
        case State::Ready: // a tick
            path.moveTo(3, 8.5);
            path.lineTo(6.5, 12);
            path.lineTo(13, 4);
            break;
        case State::Converted: // an arrow: it becomes something else
            path.moveTo(2.5, 8);
            path.lineTo(13, 8);
            path.moveTo(9, 4);
            path.lineTo(13, 8);
            path.lineTo(9, 12);
            break;
        case State::Empty: { // a speaker, crossed out: silence
            QPainterPath speaker;
            speaker.moveTo(1.5, 6);
            speaker.lineTo(4.5, 6);
            speaker.lineTo(8, 3);
            speaker.lineTo(8, 13);
            speaker.lineTo(4.5, 10);
            speaker.lineTo(1.5, 10);
            speaker.closeSubpath();
            painter.fillPath(speaker, ink);
            path.moveTo(10.5, 6);
            path.lineTo(14.5, 10);
            path.moveTo(14.5, 6);
            path.lineTo(10.5, 10);
            break;
        }
        case State::NotASound: // a cross
            path.moveTo(4, 4);
            path.lineTo(12, 12);
            path.moveTo(12, 4);
            path.lineTo(4, 12);
            break;
        }
        painter.drawPath(path);
    }

private:
    // Square, as high as the box's inside allows, at its right end; the
    // box's text keeps clear of it.
    void place()
    {
        const int frame = m_box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_box);
        const int side = std::max(8, m_box->height() - 2 * frame - 2);
        setGeometry(m_box->width() - frame - 1 - side, (m_box->height() - side) / 2, side, side);
        m_box->setTextMargins(0, 0, side + 2, 0);
    }

    QLineEdit *m_box;
    State m_state = State::None;
};

Form1::Form1(QWidget *parent) :
    QWidget(parent), m_services(new QtUiServices(this)), m_player(new SoundPlayer(this))
{
    m_jobs = new JobRunner(*m_services, this);
    m_ahead = new SoundsAhead(*m_jobs, this);
    InstallAccessibleWidgets();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tollmere"));
    setWindowIcon(MainWindowIcon());
    // A title bar with the caption alone: no menu, no buttons. Quit ends the program.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(WindowFont());
    setGeometry(371, 188, 576, 538);
    setFixedSize(576, 538);
    m_fit = new DesignedLayoutFit(this, QSize(576, 538));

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

void Form1::heading(int index, const QString &text, const QRect &geometry)
{
    QFont headingFont = font();
    headingFont.setPointSizeF(13.5);
    headingFont.setWeight(QFont::Normal);
    QLabel *label = MakeLabel(this, indexed("Label2", index), text, geometry);
    label->setFont(headingFont);
    Label2[static_cast<size_t>(index)] = label;
}

void Form1::separator(int index, const QRect &geometry)
{
    auto *frame = new QFrame(this);
    frame->setObjectName(indexed("Frame1", index));
    frame->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    frame->setGeometry(geometry);
    Frame1[static_cast<size_t>(index)] = frame;
}

// 1. The source file.
void Form1::createSourceSection()
{
    heading(0, tr("1. Select your original data.chk file name or voice file*"),
            Twips(0, 120, 9135, 375));
    Label1 = MakeLabel(this, QStringLiteral("Label1"), tr("Source .chk file"),
                       Twips(120, 720, 1335, 255));
    txtDatachk = makeTextBox(this, QStringLiteral("txtDatachk"), Twips(1680, 600, 4935, 375));
    txtDatachk->installEventFilter(this);
    cmdBrowse = MakeButton(this, QStringLiteral("cmdBrowse"), tr("&Browse"),
                           Twips(6720, 600, 975, 375), tr("Browse for a data file"));
    // Enter presses Browse wherever the focus is not on a button (see
    // keyPressEvent), yet Browse does not wear the default button's ring: only
    // the control that has the focus looks focused.
    Label4 = MakeLabel(this, QStringLiteral("Label4"),
                       tr("* only tested with V5.0 English voices -  I don't speak German, "
                          "French etc, so can't check if the voice extraction is correct."),
                       Twips(0, 1080, 8655, 255));
    // One line high: a footnote, a little smaller than the text it belongs to.
    Label4->setWordWrap(false);
    QFont footnote = font();
    footnote.setPointSizeF(FootnotePointSize);
    Label4->setFont(footnote);
    separator(0, Twips(0, 1320, 8655, 135));
}

// 2. The device.
void Form1::createDeviceSection()
{
    heading(4, tr("2. Is your device a TomTomGO?"), Twips(0, 1560, 9135, 375));
    chkTTG = new QCheckBox(tr("&YES, my device is a TomTom GO (Go/300/500 etc.) -"), this);
    chkTTG->setObjectName(QStringLiteral("chkTTG"));
    chkTTG->setGeometry(Twips(240, 2040, 4455, 375));
    chkTTG->setChecked(true);
    Label3 = MakeLabel(this, QStringLiteral("Label3"),
                       tr("If you use TomTom Mobile rather than a TomTom GO uncheck this box"),
                       Twips(5160, 2040, 3255, 495));
    separator(1, Twips(0, 2640, 8655, 135));
}

// 3. The sounds: slots 0 to 7 on the left, 8 to 14 on the right.
void Form1::createSoundsSection()
{
    heading(2, tr("3. Select your new sounds (click name)"), Twips(0, 2880, 9135, 375));
    for (int i = 0; i < SoundSlotCount; ++i) {
        const int column = i < 8 ? 0 : 4440;
        const int top = 3360 + 360 * (i < 8 ? i : i - 8);
        const auto slot = static_cast<size_t>(i);
        auto *label = new ClickableLabel(QString::fromLatin1(SoundSlotNames[slot]), this);
        label->setObjectName(indexed("lblSound", i));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // Centred in the height: a framed label's indent would push a
        // top-aligned name down past its frame.
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(Twips(120 + column, top, 1215, 255));
        label->setToolTip(tr("Click to browse"));
        label->installEventFilter(this);
        label->setAcceptDrops(true);
        lblSound[slot] = label;
        txtSound[slot]
            = makeTextBox(this, indexed("txtSound", i), Twips(1440 + column, top, 2655, 285));
        txtSound[slot]->installEventFilter(this);
        slotMark[slot] = new SlotMark(txtSound[slot]);
    }
    separator(2, Twips(0, 6240, 8655, 135));
}

// 4. The jobs.
void Form1::createJobsSection()
{
    heading(3, tr("4. Generate your new file"), Twips(0, 6480, 9015, 375));
    Command2 = MakeButton(this, QStringLiteral("Command2"), tr("&Quit"), Twips(120, 6960, 855, 495),
                          tr("Exit the application"));
    cmdGenerate = MakeButton(this, QStringLiteral("cmdGenerate"), tr("&Generate new file"),
                             Twips(1440, 6960, 2415, 495), tr("Generate patched data.chk"));
    Command3 = MakeButton(this, QStringLiteral("Command3"), tr("Extract Voice"),
                          Twips(4560, 6960, 1335, 495), tr("Break a voice into its parts"));
    cmdBuild = MakeButton(this, QStringLiteral("cmdBuild"), tr("Build Voice"),
                          Twips(6000, 6960, 1335, 495),
                          tr("Create a new voice from individual files\n"
                             "Make a new voice... (Ctrl+N, or the right button): "
                             "record or speak one in the voice studio"));
    Command1 = MakeButton(this, QStringLiteral("Command1"), tr("&Info"),
                          Twips(7440, 6960, 1095, 495), tr("About this application"));
    separator(3, Twips(0, 7440, 8655, 135));
}

// The status line.
void Form1::createStatusSection()
{
    lblStatus
        = MakeLabel(this, QStringLiteral("lblStatus"), tr("Status"), Twips(0, 7680, 615, 255));
    lblLog = new StatusLine(this);
    lblLog->setObjectName(QStringLiteral("lblLog"));
    lblLog->setWordWrap(true);
    lblLog->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLog->setGeometry(Twips(720, 7680, 7815, 375));
}

// Tab order; the hidden boxes are out of it.
void Form1::chainTabOrder()
{
    std::vector<QWidget *> tabOrder = {txtDatachk, cmdBrowse};
    tabOrder.insert(tabOrder.end(), txtSound.begin(), txtSound.begin() + SoundSlotCount);
    tabOrder.insert(tabOrder.end(), {cmdGenerate, Command1, Command2, chkTTG, Command3, cmdBuild});
    for (size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// What a screen reader says for each control: what it is; for a sound slot
// also its state, kept up to date by describeSlot.
void Form1::nameControls()
{
    txtDatachk->setAccessibleName(Label1->text());
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             cmdBrowse, chkTTG, Command2, cmdGenerate, Command3, cmdBuild, Command1})
        button->setAccessibleName(PlainCaption(button->text()));
    for (size_t slot = 0; slot < SoundSlotCount; ++slot) {
        txtSound[slot]->setAccessibleName(tr("%1 sound file").arg(lblSound[slot]->text()));
        describeSlot(slot);
    }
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

void Form1::Form_Load()
{
    for (QLabel *label : lblSound) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setAutoFillBackground(true);
        setBackground(label, EmptySlotColour);
    }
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

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On a screen too small for the designed size, the window scrolls.
    m_fit->fit();
    FitInsideAvailableArea(this);
}

void Form1::createContextMenus()
{
    txtDatachk->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtDatachk, &QWidget::customContextMenuRequested, this, &Form1::showSourceMenu);
    cmdBuild->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdBuild, &QWidget::customContextMenuRequested, this, &Form1::showBuildMenu);
    auto *newVoice = new QShortcut(QKeySequence::New, this);
    connect(newVoice, &QShortcut::activated, this, &Form1::makeNewVoice);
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
    const QString chosen = BrowseForFile(tr(ChkFilter), QStringLiteral("chk"), start, {}, nullptr,
                                         tr("Choose the source .chk file"));
    if (!chosen.isEmpty())
        txtDatachk->setText(chosen);
}

void Form1::lblSound_Click(int index)
{
    const QString chosen = BrowseForFile(
        SoundFileFilter(), QStringLiteral("ogg"), QString(), {}, nullptr,
        tr("Choose the sound for %1").arg(lblSound[static_cast<size_t>(index)]->text()));
    if (!chosen.isEmpty())
        txtSound[static_cast<size_t>(index)]->setText(chosen);
}

void Form1::txtDatachk_Change()
{
    const bool haveSource = !txtDatachk->text().isEmpty();
    cmdGenerate->setEnabled(haveSource);
    Command3->setEnabled(haveSource);
    forgetResult();
    m_ahead->setSource(txtDatachk->text(), deviceType());
}

void Form1::txtSound_Change(int index)
{
    const auto slot = static_cast<size_t>(index);
    setBackground(lblSound[slot],
                  txtSound[slot]->text().isEmpty() ? EmptySlotColour : ChosenSlotColour);
    forgetResult();
    probeSlot(slot);
    describeSlot(slot);
}

void Form1::probeSlot(size_t slot)
{
    const QString path = txtSound[slot]->text();
    const quint64 number = ++m_probeNumber[slot];
    m_probes[slot].reset();
    m_converted[slot].reset();
    prepareSlot(slot);
    showSlotState(slot);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    m_jobs->runTask<audio::SoundProbe>(
        this,
        [path](std::stop_token stop) {
            return audio::ProbeSound(path, audio::SlotSizeLimit, stop);
        },
        [this, slot, number](const audio::SoundProbe &probe) {
            if (number != m_probeNumber[slot])
                return; // the slot has changed since
            m_probes[slot] = probe;
            prepareSlot(slot);
            const QString text = showSlotState(slot);
            describeSlot(slot);
            if (!m_jobs->running())
                setStatus(QStringLiteral("%1: %2").arg(lblSound[slot]->text(), text));
            emit slotProbed(static_cast<int>(slot), text);
        });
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

void Form1::cmdGenerate_Click()
{
    GenerateInputs inputs;
    inputs.sourcePath = txtDatachk->text();
    inputs.device = chkTTG->isChecked() ? DeviceType::Go : DeviceType::Mobile;
    for (size_t slot = 0; slot < SoundSlotCount; ++slot) {
        inputs.soundPaths[slot] = txtSound[slot]->text();
        inputs.soundNames[slot] = lblSound[slot]->text();
    }
    inputs.level = m_level;
    inputs.prepared = m_ahead->prepared();
    m_jobs->run([inputs](UiServices &ui) { return GenerateNewFile(inputs, ui); },
                [this, inputs](const Outcome &outcome) {
                    if (outcome.ok())
                        offerToDevice(NewFilePath(inputs.sourcePath), inputs.sourcePath, false);
                });
}

void Form1::Command3_Click()
{
    if (m_jobs->running())
        return;
    m_services->showMessage(UiServices::Box::Ok, tr("Voice Extraction"),
                            tr("Voice files will be saved in the same folder\n"
                               "as the data file. They will be named with shortnames\n"
                               "of their content - eg: 100.ogg"));
    const QString sourcePath = txtDatachk->text();
    m_jobs->run([sourcePath](UiServices &ui) { return ExtractVoice(sourcePath, ui); });
}

void Form1::cmdBuild_Click()
{
    if (m_jobs->running()) {
        // While the job waits on a question, that question is the one to answer.
        if (!m_services->asking())
            tellJobRunning();
        return;
    }
    txtDatachk->setText(QString());
    m_services->showMessage(UiServices::Box::Ok, tr("Voice Builder"),
                            tr("Select one of the OGG files used to build a Voice.\n"
                               "Te resulting folder will be used to search for the\n"
                               "required OGG files."));
    const QString sample = BrowseForFile(tr(OggFilter), QStringLiteral("ogg"), QString(), {},
                                         nullptr, tr("Choose one of the voice's OGG files"));
    const auto clearSource = [this] { txtDatachk->setText(QString()); };
    const auto clearSourceAfter = [clearSource](const Outcome &) { clearSource(); };
    if (!sample.isEmpty() && m_jobs->running()) {
        // Another job started while the dialog was open: this one is not
        // started, and the window is left as that job needs it.
        tellJobRunning();
        return;
    }
    if (!sample.isEmpty()) {
        const QString folder = FolderOf(sample);
        const auto afterBuild = [this, folder, clearSourceAfter](const Outcome &outcome) {
            clearSourceAfter(outcome);
            if (outcome.ok())
                offerToDevice(folder + QLatin1String(VoiceFileName), folder, true);
        };
        if (m_jobs->run([folder](UiServices &ui) { return BuildVoice(folder, ui); }, afterBuild))
            return;
    }
    clearSource();
}

void Form1::tellJobRunning()
{
    m_services->showMessage(UiServices::Box::Ok, tr("Job running"),
                            tr("Another job is still running, so Build Voice was not started.\n"
                               "Wait until it has ended, or press Escape to stop it."));
}

void Form1::Command1_Click()
{
    if (!m_about)
        m_about = new Form2;
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void Form1::Command2_Click()
{
    close();
}

void Form1::setStatus(const QString &text)
{
    m_showingResult = false;
    m_statusText = text;
    lblLog->showText(text);
    emit statusChanged(text);
}

void Form1::forgetResult()
{
    if (m_showingResult && !m_jobs->running())
        setStatus(QString());
}

void Form1::showProgress(int percent)
{
    // "Writing CHK file " ends in its own blank: the figure follows it.
    //: a job's status text, then how far it has come in percent
    lblLog->showText((m_statusText.endsWith(QLatin1Char(' ')) ? tr("%1- %2%") : tr("%1 - %2%"))
                         .arg(m_statusText)
                         .arg(percent));
}

} // namespace tollmere
