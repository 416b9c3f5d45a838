// The main window's jobs: Generate new file, Extract Voice and Build Voice
// on the job runner, and the status line that shows what they say.

#include "form1.h"

#include "accessible_widgets.h"
#include "browse_for_file.h"
#include "job_runner.h"
#include "qt_ui_services.h"
#include "sounds_ahead.h"
#include "window_layout.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace tollmere {

namespace {

const char *const OggFilter
    = QT_TRANSLATE_NOOP("Form1", "ogg sound files (*.ogg)|*.ogg|All files (*.*)|*.*");

} // namespace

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
    const QString sample
        = BrowseForFile(QCoreApplication::translate("Form1", OggFilter), QStringLiteral("ogg"),
                        QString(), {}, nullptr, tr("Choose one of the voice's OGG files"));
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
