// Every text of both windows fits inside its control, and the windows open
// inside the screen, at the scale factor the test runs at (QT_SCALE_FACTOR;
// CTest runs it at 1, 1.5 and 2), and every text stands out from its
// background by at least 4.5:1, measured on the rendered pixels, in a light
// and in a dark palette; under LANG=de_DE.UTF-8, fr_FR or nl_NL, in that
// language. Saves a picture of each window as
// main-window@<factor>x.png, about-window@<factor>x.png and, in a dark
// theme, main-window-dark@<factor>x.png in the working folder, to look at
// ("main-window-de@1.5x.png" in German).

#include "browse_for_file.h"
#include "form1.h"
#include "qt_ui_services.h"
#include "settings.h"
#include "settings_apart.h"
#include "translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>

#include <functional>
#include <memory>
#include <optional>

using namespace tollmere;

namespace {

// The rectangle that a label lays its text out in, as QLabel does: inside
// its frame and margin, less the indent that a framed label keeps on the side
// its text is aligned to.
QRect labelTextRect(const QLabel *label)
{
    const int margin = label->margin();
    QRect rect = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + indent);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - indent);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + indent);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - indent);
    }
    return rect;
}

struct TextPlace {
    QRectF room; // where the control may draw its text
    QRectF needed; // where the text goes, to the fraction of a pixel
};

std::optional<TextPlace> textPlace(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QRect room = labelTextRect(label);
        const int flags = static_cast<int>(label->alignment())
            | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QFontMetricsF metrics(label->font(), label);
        QRectF needed = metrics.boundingRect(room, flags, label->text());
        // The leading under the last line is blank: the text ends at its descent.
        needed.setBottom(needed.bottom() - metrics.leading());
        return TextPlace{room, needed};
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room
            = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return TextPlace{
            room,
            QFontMetricsF(button->font(), button)
                .boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, button->text())};
    }
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return TextPlace{room,
                         QFontMetricsF(box->font(), box)
                             .boundingRect(room,
                                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                           box->text())};
    }
    if (auto *box = qobject_cast<QLineEdit *>(widget)) {
        // As QLineEdit paints: its text's line centred in the contents, and
        // clipped to them; a long text scrolls sideways.
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->hasFrame()
            ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box)
            : 0;
        const QRect room = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
        const QFontMetricsF metrics(box->font(), box);
        const qreal top = room.y() + (room.height() - metrics.height() + 1) / 2;
        // Whole pixels: QLineEdit places the line at a whole pixel.
        return TextPlace{room, QRectF(room.x(), std::floor(top), 1, std::ceil(metrics.height()))};
    }
    return std::nullopt;
}

// A dark theme, as Adwaita-Dark's colours.
QPalette darkPalette(QPalette palette)
{
    palette.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Base, QColor(0x1B, 0x1B, 0x1B));
    palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Button, QColor(0x33, 0x33, 0x33));
    palette.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return palette;
}

// The WCAG's contrast ratio of two colours.
double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
            + 0.0722 * linear(qBlue(colour));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString scaleName()
{
    const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
    return factor.isEmpty() ? QStringLiteral("1") : factor;
}

// The translation the test runs in, "de", "fr" or "nl" from LANG; empty for
// English.
QString translatedLanguage()
{
    const QString language = qEnvironmentVariable("LANG").left(2);
    return QStringList({"de", "fr", "nl"}).contains(language) ? language : QString();
}

// "@1.5x", or "-de@1.5x" for the windows in German.
QString pictureSuffix()
{
    const QString language = translatedLanguage();
    return (language.isEmpty() ? QString() : QLatin1Char('-') + language) + QLatin1Char('@')
        + scaleName() + QLatin1Char('x');
}

} // namespace

class WindowTextFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void textFits_data();
    void textFits();
    void textFitsEveryDesktopFont_data();
    void textFitsEveryDesktopFont();
    void textContrast_data();
    void textContrast();
    void slotMarkFitsBesideTheText_data();
    void slotMarkFitsBesideTheText();
    void windowsOpenInsideTheScreen();
    void questionsFitTheScreen();
    void stopQuestionSaysWhatItDoes();
    void stopQuestionIconsAgree();
    void everyStopOfAQuestionIsNamed_data();
    void everyStopOfAQuestionIsNamed();
    void chooserFiltersInTheLanguage();
    void savePictures();

private:
    QWidget *window(const QString &name) const
    {
        return name == QLatin1String("Form1") ? m_form.get() : m_about.data();
    }

    std::unique_ptr<Form1> m_form;
    QPointer<QWidget> m_about;
};

void WindowTextFitTest::initTestCase()
{
    // Where the main window was left is kept apart from the user's own; it
    // opens centred.
    KeepSettingsApart();
    TollmereSettings().remove(QStringLiteral("MainWindow"));
    // Under LANG=de_DE.UTF-8 (or fr, nl) the windows speak that language:
    // its texts must fit the same boxes.
    const QString shown = InstallTranslations(*qApp);
    if (const QString asked = translatedLanguage(); !asked.isEmpty())
        QCOMPARE(shown, asked);
    m_form = std::make_unique<Form1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTest::mouseClick(m_form->findChild<QWidget *>(QStringLiteral("Command1")), Qt::LeftButton);
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("Form2"))
            m_about = top;
    QVERIFY(m_about);
    QVERIFY(QTest::qWaitForWindowExposed(m_about));
    // Every slot in its chosen state too: the colour changes, the text must not move.
    m_form->findChild<QLineEdit *>(QStringLiteral("txtSound(0)"))->setText(QStringLiteral("a.ogg"));
    // A long status with its progress, as while a sound from the device is included.
    auto *services = m_form->findChild<QtUiServices *>();
    QVERIFY(services);
    services->setStatus(QStringLiteral("Including /media/anna/TOMTOM/sounds/cow.ogg for Polite 3"));
    services->setProgress(1, 1);
    QTRY_VERIFY(m_form->findChild<QLabel *>(QStringLiteral("lblLog"))
                    ->text()
                    .endsWith(QLatin1String(" - 100%")));
}

void WindowTextFitTest::cleanupTestCase()
{
    delete m_about;
    m_form.reset();
}

void WindowTextFitTest::textFits_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    for (const char *name : {"Form1", "Form2"}) {
        QWidget *top = window(QLatin1String(name));
        QVERIFY(top);
        for (QWidget *child : top->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && textPlace(child))
                QTest::addRow("%s %s", name, qPrintable(child->objectName()))
                    << QString::fromLatin1(name) << child->objectName();
        }
    }
}

void WindowTextFitTest::textFits()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QWidget *top = this->window(window);
    QWidget *widget = top->findChild<QWidget *>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    const std::optional<TextPlace> place = textPlace(widget);
    QVERIFY(place);
    const auto describe = [&](const QRectF &rect) {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
    };
    QVERIFY2(place->room.contains(place->needed),
             qPrintable(QStringLiteral("text at %1 runs out of %2 (font %3 at scale %4)")
                            .arg(describe(place->needed), describe(place->room),
                                 widget->fontInfo().family(), scaleName())));
    // Nor past the window's edge.
    const QRectF inWindow = place->needed.translated(widget->mapTo(top, QPoint(0, 0)));
    QVERIFY2(QRectF(top->rect()).contains(inWindow), qPrintable(describe(inWindow)));
}

// Where the designed face is missing, the windows' font falls to another:
// Debian's common desktop fonts clip no text either. Each row gives every
// control of the window that family, in the size it has.
void WindowTextFitTest::textFitsEveryDesktopFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    for (const char *family : {"DejaVu Sans", "Liberation Sans", "Cantarell", "Noto Sans"}) {
        for (const char *name : {"Form1", "Form2"}) {
            QWidget *top = window(QLatin1String(name));
            QVERIFY(top);
            for (QWidget *child :
                 top->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (child->isVisible() && textPlace(child))
                    QTest::addRow("%s %s %s", family, name, qPrintable(child->objectName()))
                        << QString::fromLatin1(family) << QString::fromLatin1(name)
                        << child->objectName();
            }
        }
    }
}

void WindowTextFitTest::textFitsEveryDesktopFont()
{
    QFETCH(QString, family);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QWidget *top = this->window(window);
    std::vector<std::pair<QPointer<QWidget>, QFont>> fonts;
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *widget : widgets) {
        fonts.emplace_back(widget, widget->font());
        QFont font = widget->font();
        font.setFamilies({family});
        widget->setFont(font);
    }
    const auto restore = qScopeGuard([&] {
        for (auto &[widget, font] : fonts)
            if (widget)
                widget->setFont(font);
        QApplication::processEvents();
    });
    QApplication::processEvents();
    QWidget *widget = top->findChild<QWidget *>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    QCOMPARE(widget->fontInfo().family(), family); // its Debian package is installed
    const std::optional<TextPlace> place = textPlace(widget);
    QVERIFY(place);
    QVERIFY2(place->room.contains(place->needed),
             qPrintable(QStringLiteral("text %1 high at %2 runs out of %3 high at %4 (%5 px)")
                            .arg(place->needed.height())
                            .arg(place->needed.y())
                            .arg(place->room.height())
                            .arg(place->room.y())
                            .arg(widget->fontInfo().pixelSize())));
}

void WindowTextFitTest::textContrast_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    for (const bool dark : {false, true}) {
        for (const char *name : {"Form1", "Form2"}) {
            QWidget *top = window(QLatin1String(name));
            QVERIFY(top);
            // Disabled controls are meant to recede.
            for (QWidget *child :
                 top->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                auto *box = qobject_cast<QLineEdit *>(child);
                if (child->isVisible() && child->isEnabled() && textPlace(child)
                    && (!box || !box->text().isEmpty()))
                    QTest::addRow("%s %s %s", dark ? "dark" : "light", name,
                                  qPrintable(child->objectName()))
                        << dark << QString::fromLatin1(name) << child->objectName();
            }
        }
    }
}

// The text's colour is the pixel of its area furthest from the background,
// which is the area's commonest colour.
void WindowTextFitTest::textContrast()
{
    QFETCH(bool, dark);
    QFETCH(QString, window);
    QFETCH(QString, control);
    const QPalette theme = QApplication::palette();
    QApplication::setPalette(dark ? darkPalette(theme) : theme);
    const auto restore = qScopeGuard([&] { QApplication::setPalette(theme); });
    QApplication::processEvents();
    QWidget *widget = this->window(window)->findChild<QWidget *>(control);
    QVERIFY(widget);
    const std::optional<TextPlace> place = textPlace(widget);
    QVERIFY(place);
    const QRect area = qobject_cast<QLineEdit *>(widget)
        ? place->room.toAlignedRect()
        : place->needed.toAlignedRect() & place->room.toAlignedRect();
    const QPixmap picture = widget->grab();
    const QImage image = picture.toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QRect pixels = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio)
                             .toAlignedRect()
                             .intersected(image.rect());
    QVERIFY(!pixels.isEmpty());
    std::map<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    const QRgb background
        = std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
              return a.second < b.second;
          })->first;
    double best = 1;
    for (const auto &[colour, count] : counts)
        best = std::max(best, contrast(colour, background));
    QVERIFY2(best >= 4.5,
             qPrintable(QStringLiteral("%1:1 on #%2")
                            .arg(best, 0, 'f', 2)
                            .arg(background, 6, 16, QLatin1Char('0'))));
}

// Each slot's state mark lies inside its box, clear of the box's text and
// frame, at the scale the test runs at.
void WindowTextFitTest::slotMarkFitsBesideTheText_data()
{
    QTest::addColumn<int>("slot");
    for (int slot = 0; slot < 15; ++slot)
        QTest::addRow("txtSound(%d)", slot) << slot;
}

void WindowTextFitTest::slotMarkFitsBesideTheText()
{
    QFETCH(int, slot);
    auto *box = m_form->findChild<QLineEdit *>(QStringLiteral("txtSound(%1)").arg(slot));
    QVERIFY(box);
    auto *mark = box->findChild<QWidget *>(QStringLiteral("slotMark"));
    QVERIFY(mark);
    const std::optional<TextPlace> place = textPlace(box);
    QVERIFY(place);
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QRect inside = box->rect().adjusted(frame, frame, -frame, -frame);
    const QRect at = mark->geometry();
    QVERIFY2(inside.contains(at),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(at.width())
                            .arg(at.height())
                            .arg(box->width())
                            .arg(box->height())));
    QVERIFY2(
        place->room.right() <= at.left(),
        qPrintable(
            QStringLiteral("text to %1, mark from %2").arg(place->room.right()).arg(at.left())));
    // Large enough to tell its shape: at least 8 pixels a side at scale 1.
    QVERIFY(at.width() >= 8 && at.height() >= 8);
}

void WindowTextFitTest::windowsOpenInsideTheScreen()
{
    const QRect available = m_form->screen()->availableGeometry();
    QVERIFY2(available.contains(m_form->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                            .arg(m_form->frameGeometry().x())
                            .arg(m_form->frameGeometry().y())
                            .arg(m_form->frameGeometry().width())
                            .arg(m_form->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    // The fonts the layout is made for: the designed face or Debian's Liberation Sans.
    QVERIFY2(
        QStringList({"MS Sans Serif", "Liberation Sans"}).contains(m_form->fontInfo().family()),
        qPrintable(m_form->fontInfo().family()));
}

// Runs check on the question once it is open, from inside its event loop;
// a question that the check leaves open (a failed one) is then cancelled.
static void whenAsked(const std::function<void(QWidget *)> &check)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        QWidget *open = QApplication::activeModalWidget();
        if (!open || !open->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        check(open);
        if (auto *dialog = qobject_cast<QDialog *>(open); dialog && dialog->isVisible())
            dialog->reject();
    });
    poll->start(10);
}

// A question that lists 15 sounds fits the screen whole: the list scrolls in
// a box of its own, the buttons are on the screen, and OK answers it.
void WindowTextFitTest::questionsFitTheScreen()
{
    QStringList lines;
    for (int k = 1; k <= 15; ++k)
        lines.append(QStringLiteral("Beep %1: /home/driver/Music/warning sounds for the "
                                    "car/beep %1.wav\n    a WAV file, stereo at 44100 Hz\n"
                                    "    becomes Ogg Vorbis, mono at 22050 Hz, 31 KB")
                         .arg(k));
    const QString text
        = QStringLiteral("These sounds must be converted to Ogg Vorbis for the device:\n\n%1"
                         "\n\nOK converts them; Cancel writes nothing.")
              .arg(lines.join(QLatin1Char('\n')));
    QtUiServices services(m_form.get());
    bool checked = false;
    whenAsked([&](QWidget *question) {
        checked = true;
        const QRect available = question->screen()->availableGeometry();
        QVERIFY2(available.contains(question->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                                .arg(question->frameGeometry().width())
                                .arg(question->frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        const auto *list = question->findChild<QPlainTextEdit *>(QStringLiteral("questionList"));
        QVERIFY(list);
        QVERIFY(list->toPlainText().contains(QStringLiteral("beep 15.wav")));
        // Whole, or it scrolls while the buttons stay.
        QVERIFY(list->verticalScrollBar()->maximum() > 0 || list->document()->lineCount() >= 45);
        QPushButton *ok = nullptr;
        for (QPushButton *button : question->findChildren<QPushButton *>())
            if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
                ok = button;
        QVERIFY(ok && ok->isVisible());
        QVERIFY(QRect(QPoint(0, 0), question->size())
                    .contains(QRect(ok->mapTo(question, QPoint(0, 0)), ok->size())));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(
        services.showMessage(UiServices::Box::OkCancel, QStringLiteral("Convert sounds"), text),
        UiServices::Answer::Ok);
    QVERIFY(checked);
}

// The stop question's buttons say what they do, going on is the default, and
// a job that ends under the question closes it and is said.
void WindowTextFitTest::stopQuestionSaysWhatItDoes()
{
    QtUiServices services(m_form.get());
    QStringList statuses;
    connect(&services, &QtUiServices::statusChanged, this,
            [&statuses](const QString &text) { statuses.append(text); });
    services.beginJob();
    services.setStatus(QStringLiteral("Writing CHK file"));
    bool checked = false;
    whenAsked([&](QWidget *question) {
        checked = true;
        auto *box = qobject_cast<QMessageBox *>(question);
        QVERIFY(box);
        QStringList names;
        for (QAbstractButton *button : box->buttons())
            names.append(button->text().remove(QLatin1Char('&')));
        names.sort();
        // In the language the windows are shown in.
        const QString goOn = QtUiServices::tr("&Go on").remove(QLatin1Char('&'));
        QStringList expected({goOn, QtUiServices::tr("&Stop", "the running job")});
        expected.replaceInStrings(QStringLiteral("&"), QString());
        expected.sort();
        QCOMPARE(names, expected);
        QCOMPARE(box->defaultButton()->text().remove(QLatin1Char('&')), goOn);
        services.endJob(); // the job ends meanwhile
    });
    QCOMPARE(services.askToStop(), UiServices::Answer::Cancel);
    QVERIFY(checked);
    const QString ended
        = QtUiServices::tr("%1 (The job ended while you were asked; nothing was stopped.)")
              .arg(QStringLiteral("Writing CHK file"));
    QVERIFY2(statuses.last().startsWith(ended), qPrintable(statuses.join(QLatin1Char('|'))));
}

namespace {

// A style that puts icons on the dialogs' standard buttons, as the desktops'
// themes do (a tick on OK, a cross on Cancel).
class IconsOnButtonsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

// Where the style puts icons on buttons, the stop question's "Stop" (which
// stands on OK) and "Go on" (on Cancel) carry none that says the opposite:
// no tick on Stop, no cross on Go on. A plain question keeps its icons.
void WindowTextFitTest::stopQuestionIconsAgree()
{
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new IconsOnButtonsStyle(QStyleFactory::create(styleName)));
    const auto restore = qScopeGuard([&] { QApplication::setStyle(styleName); });
    QtUiServices services(m_form.get());
    QList<QPushButton *> plain;
    QStringList iconsOnPlain;
    whenAsked([&](QWidget *question) {
        for (QPushButton *button : question->findChildren<QPushButton *>())
            if (!button->icon().isNull())
                iconsOnPlain.append(button->text());
    });
    services.showMessage(UiServices::Box::OkCancel, QStringLiteral("Tollmere"),
                         QStringLiteral("Go on?"));
    // The style does put icons on OK and Cancel: the check below means something.
    QCOMPARE(iconsOnPlain.size(), 2);

    services.beginJob();
    bool checked = false;
    whenAsked([&](QWidget *question) {
        checked = true;
        QStringList withIcons;
        for (QPushButton *button : question->findChildren<QPushButton *>())
            if (!button->icon().isNull())
                withIcons.append(button->text());
        QCOMPARE(withIcons, QStringList());
    });
    QCOMPARE(services.askToStop(), UiServices::Answer::Cancel);
    services.endJob();
    QVERIFY(checked);
}

void WindowTextFitTest::everyStopOfAQuestionIsNamed_data()
{
    QTest::addColumn<int>("lines"); // of the list the question names
    QTest::newRow("a short list, in a message box") << 3;
    QTest::newRow("a long list, in a box of its own") << 15;
}

// Tab reaches only what a screen reader can name, in a question with a list
// of files ("Empty sounds") as in any other.
void WindowTextFitTest::everyStopOfAQuestionIsNamed()
{
    QFETCH(int, lines);
    QStringList files;
    for (int k = 1; k <= lines; ++k)
        files.append(QStringLiteral("Beep %1: /home/driver/sounds/beep %1.ogg").arg(k));
    const QString text
        = QStringLiteral("These files are empty:\n\n%1\n\nOK puts them in as they are; Cancel "
                         "writes nothing.")
              .arg(files.join(QLatin1Char('\n')));
    QtUiServices services(m_form.get());
    QStringList stops;
    whenAsked([&](QWidget *question) {
        // Each stop in turn has the focus: every part of the question that
        // then says it has the focus (as the screen reader hears it) is named.
        QList<QWidget *> chain;
        QWidget *widget = question->focusWidget();
        QVERIFY(widget);
        do {
            if (widget->isVisible() && widget->isEnabled() && widget->window() == question
                && (widget->focusPolicy() & Qt::TabFocus))
                chain.append(widget);
            widget = widget->nextInFocusChain();
        } while (widget && widget != question->focusWidget());
        QList<QWidget *> parts = question->findChildren<QWidget *>();
        parts.prepend(question);
        for (QWidget *stop : chain) {
            stop->setFocus();
            QApplication::processEvents();
            for (QWidget *part : parts) {
                QAccessibleInterface *node = QAccessible::queryAccessibleInterface(part);
                if (!node || !node->state().focused)
                    continue;
                QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(QStringLiteral("%1 (%2), with %3 focused, has no name")
                                        .arg(part->objectName(),
                                             QLatin1String(part->metaObject()->className()),
                                             QLatin1String(stop->metaObject()->className()))));
                stops.append(node->text(QAccessible::Name));
            }
        }
    });
    services.showMessage(UiServices::Box::OkCancel, QStringLiteral("Empty sounds"), text);
    QVERIFY2(stops.size() >= 2, qPrintable(stops.join(QLatin1Char('|'))));
}

// Both choosers' filters are in the user's language, the patterns as they
// are; the sound chooser's first filter takes every sound the program converts.
void WindowTextFitTest::chooserFiltersInTheLanguage()
{
    QStringList filters;
    SetBrowseForFileHook([&filters](const QString &filter, const QString &) {
        filters.append(filter);
        return QString();
    });
    const auto unhook = qScopeGuard([] { SetBrowseForFileHook(nullptr); });
    QTest::mouseClick(m_form->findChild<QWidget *>(QStringLiteral("cmdBrowse")), Qt::LeftButton);
    QTest::mouseClick(m_form->findChild<QWidget *>(QStringLiteral("lblSound(4)")), Qt::LeftButton);
    QCOMPARE(filters.size(), 2);
    const QStringList english
        = {QStringLiteral("chk files (*.chk)|*.chk|All files (*.*)|*.*"),
           QStringLiteral("Sound files (Ogg, WAV, MP3, FLAC, Opus, AIFF, AU, CAF, Wave64, "
                          "RF64)|*.ogg;")};
    for (int chooser = 0; chooser < 2; ++chooser) {
        const QStringList parts = filters[chooser].split(QLatin1Char('|'));
        const QStringList source = english[chooser].split(QLatin1Char('|'));
        QVERIFY(parts.size() >= 4 && parts.size() % 2 == 0);
        // Where a language is asked, no description reads as the English one.
        if (!translatedLanguage().isEmpty())
            for (int i = 0; i < parts.size(); i += 2)
                QVERIFY2(!source.contains(parts[i]), qPrintable(parts[i]));
        for (int i = 1; i < parts.size(); i += 2)
            QVERIFY2(parts[i].startsWith(QLatin1String("*.")), qPrintable(parts[i]));
    }
    for (const char *pattern : {"*.ogg", "*.wav", "*.mp3", "*.flac", "*.opus", "*.aiff", "*.MP3"})
        QVERIFY2(filters[1]
                     .section(QLatin1Char('|'), 1, 1)
                     .split(QLatin1Char(';'))
                     .contains(QLatin1String(pattern)),
                 pattern);
}

void WindowTextFitTest::savePictures()
{
    for (const char *name : {"Form1", "Form2"}) {
        const char *picture = qstrcmp(name, "Form1") == 0 ? "main-window" : "about-window";
        const QString file
            = QStringLiteral("%1%2.png").arg(QLatin1String(picture), pictureSuffix());
        QVERIFY2(window(QLatin1String(name))->grab().save(file), qPrintable(file));
    }
    // And in a dark theme.
    const QPalette theme = QApplication::palette();
    QApplication::setPalette(darkPalette(theme));
    QApplication::processEvents();
    const QString file = QStringLiteral("main-window-dark%1.png").arg(pictureSuffix());
    const bool saved = m_form->grab().save(file);
    QApplication::setPalette(theme);
    QVERIFY2(saved, qPrintable(file));
}

QTEST_MAIN(WindowTextFitTest)
#include "window_text_fit_test.moc"
