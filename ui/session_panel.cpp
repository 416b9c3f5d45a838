#include "session_panel.h"

#include "settings.h"

#include <QAccessible>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace tollmere {

namespace {

const QString PlayBackKey = QStringLiteral("voiceStudio/playEachTakeBack");

QLabel *plainLabel(QWidget *parent, const char *objectName, const char *accessible)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    if (*accessible)
        label->setAccessibleName(QLatin1String(accessible));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

SessionPanel::SessionPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("sessionPanel"));
    setAccessibleName(QStringLiteral("Recording session"));
    setFrameShape(QFrame::StyledPanel);
    // The session's keys are the panel's own.
    setFocusPolicy(Qt::StrongFocus);

    m_name = plainLabel(this, "lblSessionSample", "Sample");
    m_phrase = plainLabel(this, "lblSessionPhrase", "Say");
    QFont large = m_phrase->font();
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    m_phrase->setFont(large);
    m_sentence = plainLabel(this, "lblSessionSentence", "As in");
    m_step = plainLabel(this, "lblSessionStep", "");
    QFont bold = m_step->font();
    bold.setBold(true);
    m_step->setFont(bold);
    m_keys = plainLabel(this, "lblSessionKeys", "Keys of the session");
    m_keys->setText(QStringLiteral("Space or Enter: record, or keep the take now. R: record the "
                                   "last sample again. N: skip. Escape: pause; Escape again "
                                   "leaves the session."));

    // The buttons do what the keys do; the keys stay with the panel.
    const auto button
        = [this](const QString &text, const char *objectName, void (SessionPanel::*signal)()) {
              auto *made = new QPushButton(text, this);
              made->setObjectName(QLatin1String(objectName));
              made->setFocusPolicy(Qt::NoFocus);
              connect(made, &QPushButton::clicked, this, signal);
              return made;
          };
    m_primary = button(QStringLiteral("Record"), "cmdSessionPrimary", &SessionPanel::primary);
    m_again = button(QStringLiteral("Again"), "cmdSessionAgain", &SessionPanel::again);
    m_skip = button(QStringLiteral("Skip"), "cmdSessionSkip", &SessionPanel::skip);
    m_pause = button(QStringLiteral("Pause"), "cmdSessionPause", &SessionPanel::pause);
    // Each button's name says its key.
    for (const auto &[made, key] :
         {std::pair{m_again, "R"}, std::pair{m_skip, "N"}, std::pair{m_pause, "Escape"}}) {
        made->setToolTip(QLatin1String(key));
        made->setAccessibleName(QStringLiteral("%1 (%2)").arg(made->text(), QLatin1String(key)));
    }
    m_primary->setToolTip(QStringLiteral("Space or Enter"));
    m_primary->setAccessibleName(QStringLiteral("Record (Space or Enter)"));
    m_playBack = new QCheckBox(QStringLiteral("Play each take bac&k"), this);
    m_playBack->setObjectName(QStringLiteral("chkPlayBack"));
    m_playBack->setAccessibleName(QStringLiteral("Play each take back"));
    m_playBack->setFocusPolicy(Qt::NoFocus);
    m_playBack->setChecked(TollmereSettings().value(PlayBackKey, true).toBool());
    connect(m_playBack, &QCheckBox::toggled, this,
            [](bool on) { TollmereSettings().setValue(PlayBackKey, on); });

    auto *buttons = new QHBoxLayout;
    for (QWidget *widget : {static_cast<QWidget *>(m_primary), static_cast<QWidget *>(m_again),
                            static_cast<QWidget *>(m_skip), static_cast<QWidget *>(m_pause)})
        buttons->addWidget(widget);
    buttons->addWidget(m_playBack);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addWidget(m_phrase);
    layout->addWidget(m_sentence);
    layout->addWidget(m_step);
    layout->addLayout(buttons);
    layout->addWidget(m_keys);
}

void SessionPanel::showSample(const QString &name, const QString &phrase, const QString &sentence,
                              const QString &place)
{
    m_name->setText(QStringLiteral("%1 (%2)").arg(name, place));
    m_phrase->setText(phrase);
    m_sentence->setText(QStringLiteral("As in: %1").arg(sentence));
    setAccessibleDescription(
        QStringLiteral("%1. Say: %2. %3").arg(m_name->text(), phrase, m_sentence->text()));
}

void SessionPanel::showStep(const QString &text, const QString &primary)
{
    m_step->setText(text);
    m_primary->setText(primary);
    m_primary->setAccessibleName(QStringLiteral("%1 (Space or Enter)").arg(primary));
    m_primary->setVisible(!primary.isEmpty());
    // A screen reader hears what happens now as it happens.
    QAccessibleEvent changed(m_step, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString SessionPanel::stepText() const
{
    return m_step->text();
}

bool SessionPanel::playBack() const
{
    return m_playBack->isChecked();
}

void SessionPanel::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit primary();
        break;
    case Qt::Key_R:
        emit again();
        break;
    case Qt::Key_N:
        emit skip();
        break;
    case Qt::Key_Escape:
        emit pause();
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace tollmere
