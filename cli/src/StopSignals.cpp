/*
 * Takes SIGINT and SIGTERM at points the program chooses, without a signal handler. The
 * constructor blocks both in the calling thread; threads started afterwards inherit that, so it
 * belongs before them. Take polls and Wait sleeps, and either one unblocks the signals in its own
 * thread once it has received one.
 */
#include "cli/StopSignals.h"

#include <pthread.h>
#include <signal.h>

#include <ctime>

namespace courtrover::cli {

namespace {
sigset_t StopSet() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}
}  // namespace

StopSignals::StopSignals() {
    const sigset_t signals = StopSet();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

std::optional<int> StopSignals::Take() {
    const sigset_t signals = StopSet();
    const timespec now{0, 0};
    // With a zero timeout this returns at once, with -1 when neither signal is pending.
    const int received = sigtimedwait(&signals, nullptr, &now);
    if (received <= 0) return std::nullopt;
    LetTheNextOneThrough();
    return received;
}

int StopSignals::Wait() {
    const sigset_t signals = StopSet();
    int received = 0;
    while (sigwait(&signals, &received) != 0) {
    }
    LetTheNextOneThrough();
    return received;
}

// Only this thread takes the signals again, with their default action: the program ends.
void StopSignals::LetTheNextOneThrough() {
    const sigset_t signals = StopSet();
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

const char* StopSignals::Name(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

}  // namespace courtrover::cli
