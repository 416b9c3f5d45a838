#pragma once

// The Devices window (Ctrl+D): the devices mounted now, each with its data
// files and voices, found in the background so that a slow card never holds
// the window up, and found again whenever a volume is mounted or unmounted.
// Put on device... puts a file of the computer's in place of the chosen
// device file, after keeping a checked backup; Back up now keeps one; the
// backups kept are listed below, and Restore writes the chosen one back where
// it came from. Every change to a device is one job at a time, on the one
// job runner, with its status line.

#include "device.h"
#include "outcome.h"
#include "ui_services.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QSocketNotifier;
class QTimer;
class QTreeWidget;

namespace tollmere {

class JobRunner;
class QtUiServices;
class StatusLine;

class DeviceWindow : public QWidget {
    Q_OBJECT

public:
    explicit DeviceWindow(QWidget *parent = nullptr);
    ~DeviceWindow() override;

    // The file that Put on device... puts on the device, instead of asking
    // for one; empty: it asks.
    void offerFile(const QString &path);
    QString offeredFile() const { return m_offered; }

    // Looks for the devices again, in the background.
    void refresh();
    // The devices found by the last look.
    const std::vector<FoundDevice> &devices() const { return m_devices; }
    bool looking() const { return m_looking; }
    bool jobRunning() const;
    QString statusText() const;

    QTreeWidget *deviceList() const { return m_deviceList; }
    QTreeWidget *backupList() const { return m_backupList; }

    // The device file chosen in the list; empty when a device or nothing is.
    QString chosenDeviceFile() const;
    void putOnDevice();
    void backUpNow();
    void restoreChosen();

signals:
    // The look for devices has ended and the list shows what it found.
    void devicesShown();
    // A job of the window has ended.
    void jobFinished();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showDevices(std::vector<FoundDevice> devices);
    void showBackups();
    void updateButtons();
    void runJob(std::function<Outcome(UiServices &)> job);

    QtUiServices *m_services = nullptr;
    JobRunner *m_jobs = nullptr;
    QLabel *m_devicesHeading = nullptr;
    QTreeWidget *m_deviceList = nullptr;
    QPushButton *m_put = nullptr;
    QPushButton *m_backUp = nullptr;
    QPushButton *m_refresh = nullptr;
    QLabel *m_backupsHeading = nullptr;
    QTreeWidget *m_backupList = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_close = nullptr;
    StatusLine *m_status = nullptr;
    QSocketNotifier *m_mounts = nullptr;
    QTimer *m_mountsSettle = nullptr;
    int m_mountTable = -1;
    std::vector<FoundDevice> m_devices;
    QString m_offered;
    bool m_looking = false;
    bool m_lookAgain = false;
    bool m_firstLook = true;
};

} // namespace tollmere
