/*
 * Keeps the running engine's screen values in one state object, fetched from the engine as a
 * service, so each static method here works on whichever engine is current. Changes of size,
 * orientation, safe area or density are stored first and raised last, which lets a listener read
 * the new values from inside its handler.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 0;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    Resolution display{1920, 1080, 60};
    bool fullScreen = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    // Without a reported safe area it follows the screen's size.
    bool safeAreaSet = false;
    Rect safeArea;
    Event<Screen> changed;
};

ScreenState& State() {
    return Engine::Current().Service<ScreenState>();
}

// Whether the size changed.
bool SetSize(ScreenState& state, int width, int height) {
    if (state.width == width && state.height == height) return false;
    state.width = width;
    state.height = height;
    return true;
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}

ScreenOrientation Screen::Orientation() {
    return State().orientation;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    ScreenState& state = State();
    if (state.orientation == orientation) return;
    state.orientation = orientation;
    state.changed.Raise();
}

// Until an area is set, the answer is built from the size on each call: 1280 × 720 gives {0, 0,
// 1280, 720}.
Rect Screen::SafeArea() {
    const ScreenState& state = State();
    if (state.safeAreaSet) return state.safeArea;
    return {0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

Resolution Screen::CurrentResolution() {
    return State().display;
}

bool Screen::FullScreen() {
    return State().fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
    State().fullScreen = fullScreen;
}

// A width or height below 1 drops the whole call, the full-screen flag included. The display mode
// keeps its size: SetResolution(1280, 720, false) on the starting state makes Width() 1280 while
// CurrentResolution() stays 1920 × 1080 at 60.
void Screen::SetResolution(int width, int height, bool fullScreen, int preferredRefreshRate) {
    ScreenState& state = State();
    if (width < 1 || height < 1) return;
    state.fullScreen = fullScreen;
    if (preferredRefreshRate > 0) state.display.refreshRate = preferredRefreshRate;
    if (SetSize(state, width, height)) state.changed.Raise();
}

int Screen::GetSleepTimeout() {
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

void Screen::SetDisplay(int width, int height, float dpi, int refreshRate) {
    ScreenState& state = State();
    if (width < 1 || height < 1) return;
    state.display = {width, height, refreshRate};
    // Both comparisons must run before their values are overwritten. A new size and density
    // together raise one event; a new refresh rate alone raises none.
    const bool dpiChanged = state.dpi != dpi;
    state.dpi = dpi;
    const bool sizeChanged = state.width != width || state.height != height;
    state.width = width;
    state.height = height;
    if (sizeChanged || dpiChanged) state.changed.Raise();
}

void Screen::SetDpi(float dpi) {
    ScreenState& state = State();
    if (state.dpi == dpi) return;
    state.dpi = dpi;
    state.changed.Raise();
}

void Screen::SetSafeArea(Rect area) {
    ScreenState& state = State();
    // The flag is part of the test, so the first area set counts as a change whatever its value.
    if (state.safeAreaSet && state.safeArea == area) return;
    state.safeAreaSet = true;
    state.safeArea = area;
    state.changed.Raise();
}

Event<Screen>& Screen::Changed() {
    return State().changed;
}

}  // namespace engine
