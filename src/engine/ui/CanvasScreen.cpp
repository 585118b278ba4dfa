/*
 * Keeps the screen size and DPI in the shared UiState and passes every set on to the scalers and
 * root canvases before returning.
 */
#include "engine/ui/CanvasScreen.h"

#include <algorithm>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiState.h"

namespace engine {

namespace {
void ScreenChanged(detail::UiState& state) {
    // Iterates over a copy, so a scaler that registers or unregisters during a refresh does not
    // invalidate the loop.
    for (CanvasScaler* scaler : std::vector<CanvasScaler*>(state.scalers))
        scaler->Refresh();
    // Comes after the scalers, so the canvases already carry their new factors.
    state.DriveRootCanvases();
}
}  // namespace

int CanvasScreen::Width() {
    return static_cast<int>(detail::UiState::Get().screenSize.x);
}

int CanvasScreen::Height() {
    return static_cast<int>(detail::UiState::Get().screenSize.y);
}

Vector2 CanvasScreen::Size() {
    return detail::UiState::Get().screenSize;
}

void CanvasScreen::SetSize(int width, int height) {
    detail::UiState& state = detail::UiState::Get();
    // A zero side would give the scalers a ratio of 0, which has no finite logarithm.
    state.screenSize = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    ScreenChanged(state);
}

float CanvasScreen::Dpi() {
    return detail::UiState::Get().dpi;
}

void CanvasScreen::SetDpi(float dpi) {
    detail::UiState& state = detail::UiState::Get();
    state.dpi = dpi;
    ScreenChanged(state);
}

}  // namespace engine
