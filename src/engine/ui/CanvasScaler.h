#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sets the scale factor of the root canvas on its object from the screen size (CanvasScreen).
//
// ScaleWithScreenSize and MatchWidthOrHeight blend the width and height ratios of screen to reference
// resolution in log space (match 0: width only, 1: height only, 0.5: the geometric mean); Expand takes the
// smaller ratio (the whole reference fits), Shrink the larger. ConstantPhysicalSize scales by the screen's
// DPI over the sprites' DPI.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode UiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    // Components below 0.00001 are raised to it.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);
    // The factor used with ConstantPixelSize.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit);
    float fallbackScreenDpi = 96;
    float defaultSpriteDpi = 96;

    // The factor the settings give for a screen of that size and DPI.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
    // Applies the factor to the canvas now (done on enable, each frame and when the screen changes).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution_{800, 600};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
