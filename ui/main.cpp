#include "ending_signals.h"
#include "form1.h"
#include "platform.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    tollmere::platform::UsePlainStringHashes();
    tollmere::platform::WriteFailsAtSizeLimit();
    QApplication app(argc, argv);
    tollmere::Form1 window;

    // A signal that ends the program ends it as Quit does; the program then
    // ends by that signal, so that whoever started it sees what stopped it.
    tollmere::EndingSignals endingSignals;
    int endedBy = 0;
    QObject::connect(&endingSignals, &tollmere::EndingSignals::received, &window, [&](int signal) {
        if (endedBy != 0)
            return;
        endedBy = signal;
        std::fprintf(stderr, "tollmere: ended by signal %d; no file was left half-written\n",
                     signal);
        window.close();
    });

    window.show();
    const int status = QApplication::exec();
    if (endedBy != 0) {
        tollmere::platform::EndBySignal(endedBy);
        return 128 + endedBy;
    }
    return status;
}
