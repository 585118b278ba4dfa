#pragma once

namespace engine {

// How often the game wants to draw, for the running engine. The window runner paces its frames by it; the
// headless runner drives the clock itself and ignores it.
class FrameRate {
public:
    // No target of the game's own: the platform decides.
    static constexpr int kPlatformDefault = -1;

    static int Target();
    static void SetTarget(int framesPerSecond);
    // Seconds from one frame to the next that a window runner aims at: with vertical sync a whole number
    // of display refreshes, else one over the target; 0 when nothing paces the frames.
    static double FrameInterval();
};

}  // namespace engine
