// The main window's layout: its sections top to bottom, at the places in
// twips that the layout gives them, the tab order and the controls' names.

#include "form1.h"

#include "accessible_widgets.h"
#include "settings.h"
#include "slot_mark.h"
#include "window_layout.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <vector>

namespace tollmere {

namespace {

// Where the window was left, and whether it was maximised.
const char *const PlaceKey = "MainWindow/place";
const char *const MaximizedKey = "MainWindow/maximized";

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

} // namespace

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

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // On a screen too small for the designed size, steps 1 to 3 scroll.
    m_fit->fit();
    placeOnScreen();
}

void Form1::placeOnScreen()
{
    const QSettings settings = TollmereSettings();
    const QRect kept = settings.value(QLatin1String(PlaceKey)).toRect();
    QScreen *screen = kept.isValid() ? QGuiApplication::screenAt(kept.center()) : nullptr;
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins margins = FrameMargins(this);
    if (kept.isValid())
        resize(kept.size().expandedTo(minimumSize()).boundedTo(available.size().shrunkBy(margins)));
    // The window's own area is placed inside the frame's place (see
    // FitInsideAvailableArea): the window manager has not framed it yet.
    QRect frame(QPoint(0, 0), size().grownBy(margins));
    if (kept.isValid())
        frame.moveTopLeft(kept.topLeft() - QPoint(margins.left(), margins.top()));
    else
        frame.moveCenter(available.center());
    const QPoint inside = PlaceInside(frame, available);
    setGeometry(QRect(inside + QPoint(margins.left(), margins.top()), size()));
    if (settings.value(QLatin1String(MaximizedKey)).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void Form1::keepPlace()
{
    if (!m_placed)
        return;
    QSettings settings = TollmereSettings();
    const bool maximized = isMaximized();
    settings.setValue(QLatin1String(PlaceKey), maximized ? normalGeometry() : geometry());
    settings.setValue(QLatin1String(MaximizedKey), maximized);
}

} // namespace tollmere
