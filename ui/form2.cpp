#include "form2.h"

#include "accessible_widgets.h"
#include "icons.h"
#include "window_layout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tollmere {

Form2::Form2(QWidget *parent) : QWidget(parent)
{
    InstallAccessibleWidgets();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("App Info"));
    setWindowIcon(AboutWindowIcon());
    // Title bar with its menu and close box, no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WindowFont());
    setFixedSize(364, 251);

    const auto centred = Qt::AlignHCenter | Qt::AlignTop;
    const auto left = Qt::AlignLeft | Qt::AlignTop;
    lblver = MakeLabel(this, QStringLiteral("lblver"), tr("Tollmere V"), Twips(0, 240, 5535, 255),
                       centred);
    Label2 = MakeLabel(this, QStringLiteral("Label2"),
                       tr("Written by the Tollmere developers, alias Kestrelwick and Quillon"),
                       Twips(0, 720, 5535, 255), centred);
    Label3 = MakeLabel(this, QStringLiteral("Label3"),
                       tr("Based on code that Orla Fenmarch posted on the Wayside Tinkerers "
                          "message board"),
                       Twips(240, 1200, 5055, 375), left);
    Label5 = MakeLabel(this, QStringLiteral("Label5"),
                       tr("This version has been tested on the TomTom Go Classic ONLY, its "
                          "use is entirely at your own risk."),
                       Twips(360, 1800, 4695, 495), left);
    colourWarning();
    Label6 = MakeLabel(this, QStringLiteral("Label6"), tr("ALWAYS BACKUP YOUR FILES FIRST"),
                       Twips(960, 2640, 3255, 255), centred);

    Command1
        = MakeButton(this, QStringLiteral("Command1"), tr("&Ok"), Twips(4080, 3240, 1215, 375));
    // Not a default button, but Enter presses it while it has the focus.
    Command1->setAutoDefault(true);
    Command1->setAccessibleName(PlainCaption(Command1->text()));
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    Command1->setFocus();

    Form_Load();
    KeepTextInside(this);
}

void Form2::Form_Load()
{
    // Major, minor and revision: the file version's first, second and fourth numbers.
    //: %1 is the program's version, e.g. 0.3.12
    lblver->setText(tr("Tollmere V%1").arg(QStringLiteral(TOLLMERE_VERSION_TEXT)));
}

// The warning is red: the designed dark red on a light window, a light red on
// a dark one; the window's own text colour where neither reads well enough.
void Form2::colourWarning()
{
    const QColor window = palette().color(QPalette::Window);
    QColor red = window.lightnessF() < 0.5 ? QColor(0xFF, 0x8A, 0x80) : BgrColour(0x000000C0);
    if (ContrastRatio(red, window) < MinimumTextContrast)
        red = palette().color(QPalette::WindowText);
    QPalette warning = Label5->palette();
    warning.setColor(QPalette::WindowText, red);
    Label5->setPalette(warning);
}

void Form2::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && Label5)
        colourWarning();
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form2::Command1_Click()
{
    hide();
}

} // namespace tollmere
