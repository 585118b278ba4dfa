#pragma once

// SIGINT (Ctrl-C) and SIGTERM as requests to stop: held back from every thread and taken by the program's
// main loop when it is ready, so that it stops its own way (saves, stops its servers) and no thread is cut
// off in the middle of its work.

#include <optional>

namespace courtrover::cli {

class StopSignals {
public:
    // Holds the two signals back in this thread and in every thread it starts from now on: make it first
    // in main, before any thread starts.
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that came, without waiting; nothing when none did. Once one has come, a second one ends the
    // program at once, should stopping hang.
    std::optional<int> Take();
    // Waits until one comes.
    int Wait();

    // "SIGINT", "SIGTERM".
    static const char* Name(int signal);

private:
    void LetTheNextOneThrough();
};

}  // namespace courtrover::cli
