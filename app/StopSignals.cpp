#include "app/StopSignals.h"

#include <signal.h>

namespace app {

namespace {

volatile sig_atomic_t stopSignal = 0;
struct sigaction previousInt;
struct sigaction previousTerm;

void Remember(int signal) { stopSignal = signal; }

}  // namespace

StopSignals::StopSignals() {
    stopSignal = 0;
    struct sigaction action {};
    action.sa_handler = Remember;
    sigemptyset(&action.sa_mask);
    // Back to the default after the first one: a second Ctrl-C is not ignored.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
}

int StopSignals::received() { return stopSignal; }

}  // namespace app
