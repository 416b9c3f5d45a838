#pragma once

// The Contents window: every module of a container in a table (ContentsModel),
// with its sounds' lengths and waveforms filled in as they are decoded. Space
// or a double-click plays the selected sound; Export... writes the selected
// sounds (all when none is selected) to a folder as Ogg files. A container
// dropped on the window takes the place of the one shown. Escape closes it.

#include "contents_model.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace tollmere {

class QtUiServices;
class SoundPlayer;
class WaveformDelegate;

class ContentsWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the container at path and shows its window. A container that
    // cannot be read is refused in a message box through ui, the same as the
    // jobs refuse it, and there is no window: nullptr.
    static ContentsWindow *open(const QString &path, DeviceType device, UiServices &ui,
                                QWidget *parent = nullptr);
    ~ContentsWindow() override;

    ContentsModel *model() const { return m_model.get(); }
    QTableView *table() const { return m_table; }
    SoundPlayer *player() const { return m_player; }
    QString statusText() const;

    // Plays the current row's sound.
    void playSelected();
    // Asks for a folder and writes the selected sounds (all, when none is
    // selected) into it, each under its slot's or sample's name.
    void exportSounds();

signals:
    // A new container is shown: the model has been replaced.
    void containerLoaded();
    void exported();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    ContentsWindow(DeviceType device, QWidget *parent);
    // Shows the container at path in place of the one shown; a box says
    // through ui why not, and nothing changes then.
    bool load(const QString &path, UiServices &ui);
    void showMessage(const QString &title, const QString &text);
    void setStatus(const QString &text);
    void updateButtons();

    DeviceType m_device;
    QtUiServices *m_services;
    std::unique_ptr<ContentsModel> m_model;
    QTableView *m_table;
    WaveformDelegate *m_delegate;
    QPushButton *m_play;
    QPushButton *m_export;
    QPushButton *m_close;
    QLabel *m_status;
    SoundPlayer *m_player;
};

} // namespace tollmere
