/*
 * Turns ending signals into the received Qt signal. The C handler writes each signal's number as
 * one byte into a pipe, and a socket notifier on the pipe's read end wakes readSignal on the event
 * loop, which emits received once per byte read.
 */
#include "ending_signals.h"

#include "platform.h"

#include <QSocketNotifier>

namespace tollmere {

namespace {

// The handler only writes the signal's number into a pipe; the window's
// event loop reads it.
int signalPipe[2] = {-1, -1};

extern "C" void onEndingSignal(int signal)
{
    platform::WriteSignalByte(signalPipe[1], static_cast<unsigned char>(signal));
}

} // namespace

EndingSignals::EndingSignals(QObject *parent) : QObject(parent)
{
    if (!platform::MakeSignalPipe(signalPipe))
        return;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndingSignals::readSignal);
    platform::CatchEndingSignals(onEndingSignal, true, false);
}

EndingSignals::~EndingSignals()
{
    platform::ResetEndingSignals();
    delete m_notifier;
    // Only a pipe that was made is closed, and its ends go back to -1 so that a later object
    // starts afresh.
    if (signalPipe[0] >= 0) {
        platform::CloseFile(signalPipe[0]);
        platform::CloseFile(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
}

void EndingSignals::readSignal()
{
    unsigned char number = 0;
    while (platform::ReadSignalByte(signalPipe[0], number))
        emit received(number);
}

} // namespace tollmere
