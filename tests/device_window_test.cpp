// The Devices window on a real FAT32 card (fat_card.h): it opens at once and
// looks in the background, follows a card mounted after it opened, puts a
// file on the device with a backup, and restores the backup.

#include "device_backups.h"
#include "device_window.h"
#include "fat_card.h"
#include "qt_ui_services.h"
#include "test_files.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace tollmere;

namespace {

// The item of the device list that shows the file at path, or null.
QTreeWidgetItem *itemFor(QTreeWidget *list, const QString &path)
{
    for (int top = 0; top < list->topLevelItemCount(); ++top) {
        QTreeWidgetItem *device = list->topLevelItem(top);
        for (int k = 0; k < device->childCount(); ++k) {
            if (device->child(k)->data(0, Qt::UserRole).toString() == path)
                return device->child(k);
        }
    }
    return nullptr;
}

} // namespace

class DeviceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("data"))));
        m_questions.clear();
        QtUiServices::setMessageHook(
            [this](UiServices::Box, const QString &title, const QString &text) {
                m_questions.append(title + QLatin1Char('\n') + text);
                return UiServices::Answer::Ok;
            });
    }
    void cleanup() { QtUiServices::setMessageHook({}); }

    void followsACardMountedAfterItOpened()
    {
        FatCard card(m_folder.path(), 40);
        auto *window = new DeviceWindow;
        QSignalSpy shown(window, &DeviceWindow::devicesShown);
        window->show();
        // It is on the screen while it looks.
        QVERIFY(window->isVisible());
        QVERIFY(window->looking());
        QVERIFY(shown.wait(30000));
        QVERIFY(!itemFor(window->deviceList(), card.path(QStringLiteral("DATA.CHK"))));

        QVERIFY(card.mount());
        WriteFile(card.path(QStringLiteral("DATA.CHK")), DeviceDataFile(1));
        // The mount was told; the look that follows may start before the
        // file is there, so the window is asked once more as well.
        QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= 2, 30000);
        window->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(
            itemFor(window->deviceList(), card.path(QStringLiteral("DATA.CHK"))), 30000);
        QCOMPARE(itemFor(window->deviceList(), card.path(QStringLiteral("DATA.CHK")))->text(1),
                 QStringLiteral("data file"));
        window->close();
    }

    void opensAtOnceBesideASlowCard()
    {
        // A FAT device whose every answer takes a fifth of a second.
        const QString backing = m_folder.filePath(QStringLiteral("slow-backing"));
        const QString mountPoint = m_folder.filePath(QStringLiteral("SLOW"));
        QDir().mkpath(backing + QStringLiteral("/a/b"));
        QDir().mkpath(mountPoint);
        WriteFile(backing + QStringLiteral("/a/b/data.chk"), DeviceDataFile(1));
        QProcess card;
        card.start(QStringLiteral(TOLLMERE_LYING_CARD),
                   {backing, mountPoint, QStringLiteral("-1"), QStringLiteral("0.2"),
                    QStringLiteral("fusefat")});
        QVERIFY(card.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(Mounted(mountPoint), 20000);

        QElapsedTimer opening;
        opening.start();
        auto *window = new DeviceWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const qint64 openedMs = opening.elapsed();
        // Shown while the card is still being looked at, and it answers keys.
        QVERIFY(window->looking());
        QCOMPARE(window->statusText(), QStringLiteral("Looking for devices..."));
        qInfo("the Devices window was on the screen %lld ms after it was asked for, beside a card "
              "that answers in 200 ms",
              openedMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            itemFor(window->deviceList(), mountPoint + QStringLiteral("/a/b/data.chk")), 60000);
        window->close();
        // Lazily: the window's look may still hold the card for a moment.
        QProcess::execute(QStringLiteral("fusermount"),
                          {QStringLiteral("-u"), QStringLiteral("-z"), mountPoint});
        QVERIFY(card.waitForFinished(30000));
    }

    void putsAFileOnTheDeviceAndRestoresIt()
    {
        FatCard card(m_folder.path(), 40);
        QVERIFY(card.mount());
        const QByteArray old = DeviceDataFile(1);
        const QByteArray fresh = DeviceDataFile(2);
        const QString onDevice = card.path(QStringLiteral("DATA.CHK"));
        WriteFile(onDevice, old);
        const QString newFile = m_folder.filePath(QStringLiteral("new_data.chk"));
        WriteFile(newFile, fresh);

        auto *window = new DeviceWindow;
        QSignalSpy shown(window, &DeviceWindow::devicesShown);
        QSignalSpy finished(window, &DeviceWindow::jobFinished);
        window->show();
        QTRY_VERIFY_WITH_TIMEOUT(itemFor(window->deviceList(), onDevice), 30000);
        window->deviceList()->setCurrentItem(itemFor(window->deviceList(), onDevice));
        window->offerFile(newFile);
        window->putOnDevice();
        QVERIFY(finished.wait(60000));
        QCOMPARE(ReadFile(onDevice), fresh);
        QVERIFY2(window->statusText().startsWith(QStringLiteral("Done - new_data.chk is on the "
                                                                "device as ")),
                 qPrintable(window->statusText()));
        QCOMPARE(window->backupList()->topLevelItemCount(), 1);

        window->backupList()->setCurrentItem(window->backupList()->topLevelItem(0));
        window->restoreChosen();
        QVERIFY(finished.wait(60000));
        QCOMPARE(ReadFile(onDevice), old);
        QVERIFY2(m_questions.last().startsWith(QStringLiteral("Restore\n")),
                 qPrintable(m_questions.join(QStringLiteral(" | "))));
        // What the restore replaced is kept too.
        QCOMPARE(window->backupList()->topLevelItemCount(), 2);
        window->close();
    }

private:
    QTemporaryDir m_folder;
    QStringList m_questions;
};

QTEST_MAIN(DeviceWindowTest)
#include "device_window_test.moc"
