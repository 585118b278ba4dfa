#pragma once

namespace playfab {

// The client's HTTP layer's fault switch. Automated play writes it every frame: its own chance while it
// runs, 0 otherwise.
struct PlayFabHttp {
    // A percentage. While above 0, each call whose path names no sign-in fails unsent with this chance: the
    // caller hears the code PlayFabErrorCode::SimulatedFailure, so that every screen's failure path is
    // walked.
    static inline double simulateFailChance = 0;
};

}  // namespace playfab
