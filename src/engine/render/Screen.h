#pragma once

#include "engine/core/Event.h"
#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

// Values for Screen::SetSleepTimeout.
struct SleepTimeout {
    // The screen never dims while the game runs.
    static constexpr int NeverSleep = -1;
    // The device's own setting.
    static constexpr int SystemSetting = -2;
};

// The screen of the running engine, as the device reports it (device facts, a window, a test) and as the
// game sets it. Headless it starts as a 1920 × 1080 landscape screen at 60 Hz that reports no density.
class Screen {
public:
    // The size the game draws at, in pixels.
    static int Width();
    static int Height();
    // Dots per inch; 0 when the device does not say.
    static float Dpi();
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // The part of the screen clear of notches and rounded corners, in pixels from the bottom left; the
    // whole screen unless the device reports less.
    static Rect SafeArea();
    // The display's own mode.
    static Resolution CurrentResolution();
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    // The size the game draws at from now on; a refresh rate of 0 keeps the display's.
    static void SetResolution(int width, int height, bool fullScreen, int preferredRefreshRate = 0);
    // Seconds of inactivity before the screen dims, or a SleepTimeout value.
    static int GetSleepTimeout();
    static void SetSleepTimeout(int timeout);

    // What the device reports: its display mode, which is also the size the game draws at until it sets
    // another, and its density.
    static void SetDisplay(int width, int height, float dpi, int refreshRate);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);

    // Raised after the size, orientation, safe area or density changed.
    static Event<Screen>& Changed();
};

}  // namespace engine
