#include "ending_signals.h"
#include "form1.h"
#include "platform.h"
#include "translations.h"

#include <QApplication>
#include <QHashSeed>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Qt hashes strings with a random seed; on processors with VAES its seeded
    // hash runs 256-bit AES code that returns without clearing the upper
    // halves of the vector registers, and every SSE instruction after it,
    // libvorbis's and libsndfile's included, then runs many times slower (the
    // Vorbis encoder starts in 40 ms instead of 3). Without a seed Qt hashes
    // with plain integer code. The program's hash tables hold option names
    // and a few dozen names from its files, so flooding them is no concern.
    // First, before anything hashes.
    QHashSeed::setDeterministicGlobalSeed();
    tollmere::platform::WriteFailsAtSizeLimit();
    QApplication app(argc, argv);
    tollmere::InstallTranslations(app);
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
        window.endBySignal();
    });

    window.show();
    const int status = QApplication::exec();
    if (endedBy != 0) {
        tollmere::platform::EndBySignal(endedBy);
        return 128 + endedBy;
    }
    return status;
}
