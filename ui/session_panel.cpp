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

QLabel *plainLabel(QWidget *parent, const char *objectName, const QString &accessible = {})
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    if (!accessible.isEmpty())
        label->setAccessibleName(accessible);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

SessionPanel::SessionPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("sessionPanel"));
    setAccessibleName(tr("Recording session"));
    setFrameShape(QFrame::StyledPanel);
    // The session's keys are the panel's own.
    setFocusPolicy(Qt::StrongFocus);

    //: The label that names the sample being made
    m_name = plainLabel(this, "lblSessionSample", tr("Sample"));
    //: The label that shows the words to say
    m_phrase = plainLabel(this, "lblSessionPhrase", tr("Say"));
    QFont large = m_phrase->font();
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    m_phrase->setFont(large);
    //: The label that shows the sentence the words are heard in
    m_sentence = plainLabel(this, "lblSessionSentence", tr("As in"));
    m_step = plainLabel(this, "lblSessionStep");
    QFont bold = m_step->font();
    bold.setBold(true);
    m_step->setFont(bold);
    m_keys = plainLabel(this, "lblSessionKeys", tr("Keys of the session"));
    //: R and N are the keys themselves and stay as they are
    m_keys->setText(tr("Space or Enter: record, or keep the take now. R: record the "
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
    m_primary = button(tr("Record"), "cmdSessionPrimary", &SessionPanel::primary);
    m_again = button(tr("Again"), "cmdSessionAgain", &SessionPanel::again);
    m_skip = button(tr("Skip"), "cmdSessionSkip", &SessionPanel::skip);
    m_pause = button(tr("Pause"), "cmdSessionPause", &SessionPanel::pause);
    // Each button's name says its key (the letters are the keys themselves).
    for (const auto &[made, key] :
         {std::pair{m_again, QStringLiteral("R")}, std::pair{m_skip, QStringLiteral("N")},
          std::pair{m_pause, tr("Escape", "the key")}}) {
        made->setToolTip(key);
        //: A button's accessible name: %1 is its text, %2 its key
        made->setAccessibleName(tr("%1 (%2)").arg(made->text(), key));
    }
    //: The keys of the session's first button
    m_primary->setToolTip(tr("Space or Enter"));
    m_primary->setAccessibleName(tr("Record (Space or Enter)"));
    m_playBack = new QCheckBox(tr("Play each take bac&k"), this);
    m_playBack->setObjectName(QStringLiteral("chkPlayBack"));
    m_playBack->setAccessibleName(tr("Play each take back"));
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
    //: %1 is the sample's name, %2 where it is in the session
    m_name->setText(tr("%1 (%2)", "sample and place").arg(name, place));
    m_phrase->setText(phrase);
    //: %1 is the sentence the words are heard in
    m_sentence->setText(tr("As in: %1").arg(sentence));
    //: %1 is the sample and its place, %2 the words to say, %3 "As in: ..." with its sentence
    setAccessibleDescription(tr("%1. Say: %2. %3").arg(m_name->text(), phrase, m_sentence->text()));
}

void SessionPanel::showStep(const QString &text, const QString &primary)
{
    m_step->setText(text);
    m_primary->setText(primary);
    //: %1 is the text of the session's first button
    m_primary->setAccessibleName(tr("%1 (Space or Enter)").arg(primary));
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
