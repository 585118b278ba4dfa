/*
 * Turns the scaling settings and the current screen into one factor and writes it to the root
 * canvas on the same object. Each setter stores its value and then calls Refresh, which also runs
 * on enable and on every update. While enabled, the scaler is listed in the shared UiState,
 * through which screen changes reach it.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/UiState.h"

namespace engine {

namespace {
// Keeps the reference resolution above zero, since ComputeScaleFactor divides by both components.
constexpr float kMinimumResolution = 0.00001f;
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    Refresh();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = {std::max(resolution.x, kMinimumResolution),
                            std::max(resolution.y, kMinimumResolution)};
    Refresh();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    Refresh();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    Refresh();
}

void CanvasScaler::SetScaleFactor(float factor) {
    scaleFactor_ = std::max(0.01f, factor);
    Refresh();
}

void CanvasScaler::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    referencePixelsPerUnit_ = pixelsPerUnit;
    Refresh();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, float dpi) const {
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize: {
            // A screen that reports no positive DPI uses the fallback. With 192 DPI and sprites at
            // 96 the factor is 2.
            const float screenDpi = dpi > 0 ? dpi : fallbackScreenDpi;
            return defaultSpriteDpi > 0 ? screenDpi / defaultSpriteDpi : 1;
        }
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    const float widthRatio = screenSize.x / referenceResolution_.x;
    const float heightRatio = screenSize.y / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps the factor symmetric: doubling one side and halving the other at match
    // 0.5 leaves it at 1.
    const double logWidth = std::log2(static_cast<double>(widthRatio));
    const double logHeight = std::log2(static_cast<double>(heightRatio));
    // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1, their logs 1 and 0.
    // Match 0.5 blends these to 0.5, and 2^0.5 gives about 1.41.
    return static_cast<float>(std::exp2(logWidth + (logHeight - logWidth) * static_cast<double>(match_)));
}

void CanvasScaler::Refresh() {
    if (!IsActive()) return;
    Canvas* canvas = GetComponent<Canvas>();
    // A nested canvas is left alone; only a root canvas takes the factor.
    if (!canvas || !canvas->IsRootCanvas()) return;
    canvas->SetScaleFactor(ComputeScaleFactor(CanvasScreen::Size(), CanvasScreen::Dpi()));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

void CanvasScaler::OnEnable() {
    detail::AddOnce(detail::UiState::Get().scalers, this);
    Refresh();
}

void CanvasScaler::OnDisable() {
    detail::RemoveItem(detail::UiState::Get().scalers, this);
    // Undoes the scaling, so the canvas does not keep the last computed factor.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1);
}

void CanvasScaler::Update() {
    // The two DPI fields are public and have no setter, so a change to them is picked up here.
    Refresh();
}

}  // namespace engine
