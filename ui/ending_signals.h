#pragma once

// The signals that end the program from outside (the terminal closed, Ctrl+C,
// a broken pipe, the session ending) turned into a Qt signal on the window's
// thread, so that a job in progress is stopped as Quit stops it: temporary
// files removed, earlier outputs kept.

#include <QObject>

class QSocketNotifier;

namespace tollmere {

class EndingSignals : public QObject {
    Q_OBJECT

public:
    // Catches SIGHUP, SIGINT, SIGPIPE and SIGTERM (one such object at a time).
    explicit EndingSignals(QObject *parent = nullptr);
    ~EndingSignals() override;

signals:
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace tollmere
