/*
 * Shows the mounted devices with their files, and the backups kept on this computer, and runs Put,
 * Back up and Restore as jobs of one JobRunner. refresh looks for devices as a background task of
 * that runner, folding requests made during a look into one more look; showDevices rebuilds the
 * list from each result and keeps the chosen file chosen. Every finished job reloads the backups
 * and looks again. A change in the system's mount table starts a look after a short settling
 * delay. updateButtons ties the buttons to the current items and to whether a job runs, and
 * closing waits on the runner's consent.
 */
#include "device_window.h"

#include "accessible_widgets.h"
#include "browse_for_file.h"
#include "device_backups.h"
#include "device_install.h"
#include "icons.h"
#include "job_io.h"
#include "job_runner.h"
#include "numbers.h"
#include "qt_ui_services.h"
#include "window_layout.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <fcntl.h>
#include <unistd.h>

namespace tollmere {

namespace {

// Where an item of the device list keeps the whole path of its file.
constexpr int PathRole = Qt::UserRole;
// Where an item of the backup list keeps the backup's id.
constexpr int BackupRole = Qt::UserRole;
// A mount or unmount comes as a few changes of the table in a row.
constexpr int MountsSettle = 300; // ms

} // namespace

DeviceWindow::DeviceWindow(QWidget *parent) :
    QWidget(parent, Qt::Window), m_services(new QtUiServices(this)),
    m_devicesHeading(new QLabel(tr("&Devices:"), this)), m_deviceList(new QTreeWidget(this)),
    m_put(new QPushButton(tr("&Put on device..."), this)),
    m_backUp(new QPushButton(tr("&Back up now"), this)),
    m_refresh(new QPushButton(tr("Look a&gain"), this)),
    m_backupsHeading(new QLabel(tr("Bac&kups on this computer:"), this)),
    m_backupList(new QTreeWidget(this)), m_restore(new QPushButton(tr("&Restore"), this)),
    m_close(new QPushButton(tr("Close"), this)), m_status(new StatusLine(this)),
    m_mountsSettle(new QTimer(this))
{
    InstallAccessibleWidgets();
    setObjectName(QStringLiteral("DeviceWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Devices"));
    setWindowIcon(MainWindowIcon());
    resize(760, 480);

    m_deviceList->setObjectName(QStringLiteral("deviceList"));
    m_deviceList->setAccessibleName(tr("Devices"));
    m_deviceList->setHeaderLabels({tr("Device or file"), tr("Kind"), tr("Modules"), tr("Size")});
    m_deviceList->setRootIsDecorated(true);
    m_deviceList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_deviceList->header()->setStretchLastSection(false);
    // The buddy makes the label's & shortcut move focus to the list.
    m_devicesHeading->setBuddy(m_deviceList);
    m_backupList->setObjectName(QStringLiteral("backupList"));
    m_backupList->setAccessibleName(tr("Backups"));
    m_backupList->setHeaderLabels({tr("Id"), tr("Date"), tr("Device"), tr("File"), tr("Size")});
    m_backupList->setRootIsDecorated(false);
    m_backupsHeading->setBuddy(m_backupList);
    m_put->setObjectName(QStringLiteral("cmdPutOnDevice"));
    m_put->setAccessibleDescription(tr("Put a file in place of the chosen device file"));
    m_backUp->setObjectName(QStringLiteral("cmdBackUpNow"));
    m_backUp->setAccessibleDescription(tr("Keep a backup of the chosen device file"));
    m_refresh->setObjectName(QStringLiteral("cmdLookAgain"));
    m_restore->setObjectName(QStringLiteral("cmdRestore"));
    m_restore->setAccessibleDescription(tr("Write the chosen backup back onto its device"));
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_status->setObjectName(QStringLiteral("lblDeviceStatus"));
    // An Ignored width keeps a long status text from widening the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    connect(m_put, &QPushButton::clicked, this, &DeviceWindow::putOnDevice);
    connect(m_backUp, &QPushButton::clicked, this, &DeviceWindow::backUpNow);
    connect(m_refresh, &QPushButton::clicked, this, &DeviceWindow::refresh);
    connect(m_restore, &QPushButton::clicked, this, &DeviceWindow::restoreChosen);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_deviceList, &QTreeWidget::currentItemChanged, this, &DeviceWindow::updateButtons);
    connect(m_backupList, &QTreeWidget::currentItemChanged, this, &DeviceWindow::updateButtons);
    connect(m_services, &QtUiServices::statusChanged, m_status, &StatusLine::showText);
    // Put, back-up and restore each change the backups and what the device holds, so both lists
    // are read again after any job.
    m_jobs = new JobRunner(*m_services, this);
    connect(m_jobs, &JobRunner::finished, this, [this] {
        showBackups();
        refresh();
        emit jobFinished();
    });
    // A close refused in closeEvent while a job runs is tried again when the runner says it may go
    // on.
    connect(m_jobs, &JobRunner::readyToClose, this, &QWidget::close);

    auto *deviceButtons = new QHBoxLayout;
    deviceButtons->addWidget(m_put);
    deviceButtons->addWidget(m_backUp);
    deviceButtons->addWidget(m_refresh);
    deviceButtons->addStretch(1);
    auto *backupButtons = new QHBoxLayout;
    backupButtons->addWidget(m_restore);
    backupButtons->addWidget(m_status, 1);
    backupButtons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_devicesHeading);
    layout->addWidget(m_deviceList, 3);
    layout->addLayout(deviceButtons);
    layout->addWidget(m_backupsHeading);
    layout->addWidget(m_backupList, 2);
    layout->addLayout(backupButtons);
    setTabOrder(m_deviceList, m_put);
    setTabOrder(m_put, m_backUp);
    setTabOrder(m_backUp, m_refresh);
    setTabOrder(m_refresh, m_backupList);
    setTabOrder(m_backupList, m_restore);
    setTabOrder(m_restore, m_close);

    // The system's table of mounts tells of a change by an exceptional
    // condition on its open file, as poll() sees it.
    m_mountsSettle->setSingleShot(true);
    m_mountsSettle->setInterval(MountsSettle);
    connect(m_mountsSettle, &QTimer::timeout, this, &DeviceWindow::refresh);
    // When the table cannot be opened there is no notifier, and the list changes only through Look
    // again and after jobs.
    m_mountTable = ::open(QFile::encodeName(MountTablePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (m_mountTable >= 0) {
        m_mounts = new QSocketNotifier(m_mountTable, QSocketNotifier::Exception, this);
        connect(m_mounts, &QSocketNotifier::activated, this, [this] {
            // Read to its end, so that the next change is told again.
            char buffer[4096];
            ::lseek(m_mountTable, 0, SEEK_SET);
            while (::read(m_mountTable, buffer, sizeof buffer) > 0) { }
            // Each change restarts the single-shot timer, so three changes 100 ms apart give one
            // look 300 ms after the last.
            m_mountsSettle->start();
        });
    }

    showBackups();
    updateButtons();
    refresh();
}

DeviceWindow::~DeviceWindow()
{
    // The runner goes before QWidget's teardown destroys the child widgets its callbacks touch;
    // the null makes jobRunning false from here on.
    delete m_jobs;
    m_jobs = nullptr;
    if (m_mountTable >= 0)
        ::close(m_mountTable);
}

void DeviceWindow::offerFile(const QString &path)
{
    // An empty path withdraws the offer; a non-empty one is put by putOnDevice without asking for
    // a file.
    m_offered = path;
    updateButtons();
    if (!path.isEmpty())
        m_status->showText(tr("Choose the device file that %1 is to replace, then Put on device.")
                               .arg(QFileInfo(path).fileName()));
}

bool DeviceWindow::jobRunning() const
{
    return m_jobs && m_jobs->running();
}

QString DeviceWindow::statusText() const
{
    return m_status->fullText();
}

void DeviceWindow::refresh()
{
    // At most one look runs at a time: a request during a look only sets m_lookAgain, so three
    // clicks during one look give just one more look, which still sees the newest mounts.
    if (m_looking) {
        m_lookAgain = true;
        return;
    }
    m_looking = true;
    m_lookAgain = false;
    // The looking text shows only while no device is listed, so a later look leaves the list's own
    // text in place.
    if (m_devices.empty())
        m_status->showText(tr("Looking for devices..."));
    m_jobs->runTask<std::vector<FoundDevice>>(
        this, [](std::stop_token stop) { return FindDevices(stop); },
        [this](std::vector<FoundDevice> found) {
            m_looking = false;
            showDevices(std::move(found));
            if (m_lookAgain)
                refresh();
        });
}

void DeviceWindow::showDevices(std::vector<FoundDevice> devices)
{
    // Read before clear(), which destroys the current item along with the rest.
    const QString chosen = chosenDeviceFile();
    m_devices = std::move(devices);
    m_deviceList->clear();
    QTreeWidgetItem *toChoose = nullptr;
    for (const FoundDevice &device : m_devices) {
        const DeviceVolume &volume = device.volume;
        auto *top = new QTreeWidgetItem(m_deviceList);
        top->setText(0,
                     volume.label.isEmpty() ? volume.mountPoint
                                            : tr("%1 at %2").arg(volume.label, volume.mountPoint));
        top->setText(
            1, volume.readOnly ? tr("%1, read-only").arg(volume.fileSystem) : volume.fileSystem);
        top->setText(3,
                     volume.freeBytes ? tr("%1 free").arg(audio::SizeText(*volume.freeBytes))
                                      : tr("free space unknown"));
        for (const DeviceFile &file : device.files) {
            auto *item = new QTreeWidgetItem(top);
            item->setText(0, file.pathInVolume);
            item->setText(1, DeviceFileKindName(file.kind));
            item->setText(2, QLocale().toString(file.moduleCount));
            item->setText(3, audio::SizeText(file.size));
            item->setData(0, PathRole, file.path);
            // The file chosen before is chosen again; with nothing chosen before, the first file
            // of the first device is taken, and a chosen file that has gone leaves nothing chosen.
            if (file.path == chosen || (!toChoose && chosen.isEmpty()))
                toChoose = item;
        }
        top->setExpanded(true);
    }
    if (toChoose)
        m_deviceList->setCurrentItem(toChoose);
    // Column 0 stretches to the width, so only the others fit their contents.
    for (int column = 1; column < m_deviceList->columnCount(); ++column)
        m_deviceList->resizeColumnToContents(column);
    // A job's result stays on the status line; the look's own words come on
    // the first look, and whenever there is no device.
    if (!jobRunning() && (m_firstLook || m_devices.empty())) {
        // With an offer pending, offerFile's prompt takes the place of the count of devices.
        if (m_devices.empty())
            m_status->showText(tr("No device found. Plug the device in (or put its card in), "
                                  "and it shows here."));
        else if (m_offered.isEmpty())
            m_status->showText(m_devices.size() == 1
                                   ? tr("1 device found.")
                                   : tr("%1 devices found.").arg(m_devices.size()));
        else
            offerFile(m_offered);
    }
    // After the first result, later looks keep a job's result on the status line unless no device
    // is left.
    m_firstLook = false;
    updateButtons();
    // Sent after every look's result, including one with no device.
    emit devicesShown();
}

void DeviceWindow::showBackups()
{
    m_backupList->clear();
    const QLocale locale;
    // The list is rebuilt from what ListBackups returns each time, so a backup removed elsewhere
    // disappears too.
    for (const DeviceBackup &backup : ListBackups()) {
        auto *item = new QTreeWidgetItem(m_backupList);
        item->setText(0, backup.id);
        item->setText(1, locale.toString(backup.date.toLocalTime(), QLocale::ShortFormat));
        item->setText(2, backup.deviceName);
        item->setText(3, backup.pathInVolume);
        item->setText(4, audio::SizeText(backup.size));
        // Whatever is kept under BackupRole is what restoreChosen hands to RestoreBackup.
        item->setData(0, BackupRole, backup.sha256);
        item->setToolTip(0, backup.filePath);
    }
    for (int column = 0; column < m_backupList->columnCount(); ++column)
        m_backupList->resizeColumnToContents(column);
    updateButtons();
}

QString DeviceWindow::chosenDeviceFile() const
{
    const QTreeWidgetItem *item = m_deviceList->currentItem();
    // Device rows carry no path, so choosing a device rather than a file gives an empty string and
    // Put and Back up stay disabled.
    return item ? item->data(0, PathRole).toString() : QString();
}

void DeviceWindow::updateButtons()
{
    const bool file = !chosenDeviceFile().isEmpty();
    m_put->setEnabled(file && !jobRunning());
    m_backUp->setEnabled(file && !jobRunning());
    m_restore->setEnabled(m_backupList->currentItem() && !jobRunning());
}

void DeviceWindow::runJob(std::function<Outcome(UiServices &)> job)
{
    // Buttons are updated only when run reports the job taken, so they turn off for as long as it
    // runs.
    if (m_jobs->run(std::move(job)))
        updateButtons();
}

void DeviceWindow::putOnDevice()
{
    const QString target = chosenDeviceFile();
    if (target.isEmpty() || jobRunning())
        return;
    // A file offered from a finished job is put without asking; otherwise the user picks one, and
    // cancelling puts nothing.
    QString file = m_offered;
    if (file.isEmpty())
        file = BrowseForFile(tr("chk files (*.chk)|*.chk|All files (*.*)|*.*"),
                             QStringLiteral("chk"), QString(), {}, this,
                             tr("Choose the file to put on the device"));
    if (file.isEmpty())
        return;
    // The offer is used once; the next Put asks for a file again.
    m_offered.clear();
    runJob([file, target](UiServices &ui) { return InstallOnDevice({file, target}, ui); });
}

void DeviceWindow::backUpNow()
{
    const QString target = chosenDeviceFile();
    if (target.isEmpty() || jobRunning())
        return;
    runJob([target](UiServices &ui) { return BackUpNow(target, ui); });
}

void DeviceWindow::restoreChosen()
{
    const QTreeWidgetItem *item = m_backupList->currentItem();
    if (!item || jobRunning())
        return;
    const QString id = item->data(0, BackupRole).toString();
    // Cancel is the default because a restore overwrites what the device holds.
    if (m_services->showMessage(
            UiServices::Box::OkCancelDefaultCancel, tr("Restore"),
            tr("Write the backup %1 back onto its device as %2?\n\nWhat the device holds there "
               "now is kept as a backup first.")
                .arg(item->text(0), item->text(3)))
        != UiServices::Answer::Ok)
        return;
    runJob([id](UiServices &ui) { return RestoreBackup(id, ui); });
}

void DeviceWindow::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape counts: during a job it asks the runner to stop, and a second press is
    // needed to close.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (jobRunning())
            m_jobs->askToStop();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DeviceWindow::closeEvent(QCloseEvent *event)
{
    // While a job cannot be left yet, the close is ignored; the runner's readyToClose brings it
    // back.
    if (!m_jobs->closeWhenStopped()) {
        event->ignore();
        return;
    }
    // Device looks still running are stopped here, since the window is deleted on close and their
    // results would have no window to reach.
    m_jobs->stopTasks();
    event->accept();
}

} // namespace tollmere
