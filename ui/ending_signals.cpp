#include "ending_signals.h"

#include "platform.h"

#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace tollmere {

namespace {

// The handler only writes the signal's number into a pipe; the window's
// event loop reads it.
int signalPipe[2] = {-1, -1};

extern "C" void onEndingSignal(int signal)
{
    const unsigned char number = static_cast<unsigned char>(signal);
    const ssize_t written = ::write(signalPipe[1], &number, 1);
    (void)written;
}

} // namespace

EndingSignals::EndingSignals(QObject *parent) : QObject(parent)
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndingSignals::readSignal);
    for (int signal : platform::EndingSignals) {
        struct sigaction action = {};
        action.sa_handler = onEndingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

EndingSignals::~EndingSignals()
{
    for (int signal : platform::EndingSignals)
        ::signal(signal, SIG_DFL);
    delete m_notifier;
    if (signalPipe[0] >= 0) {
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
}

void EndingSignals::readSignal()
{
    unsigned char number = 0;
    while (::read(signalPipe[0], &number, 1) == 1)
        emit received(number);
}

} // namespace tollmere
