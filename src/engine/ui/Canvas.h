#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class SceneObject;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of interface elements. A root canvas in overlay mode covers the screen: its rect is the
// screen size divided by the scale factor, scaled back up by it, so that world coordinates under it are
// screen pixels. Canvases in the other modes are placed by the game; headless, their world x and y are taken
// as screen coordinates for pointer hits too, while points the pointer is projected to on their plane go
// through the canvas's camera (RectTransformUtility).
//
// Drawing order: overlay canvases above the others, then by sorting order (higher on top), then by the
// hierarchy (later siblings and children on top). A nested canvas draws with the order of the canvas above
// it unless it overrides sorting. A disabled canvas hides (and takes no pointer hits for) everything under
// it.
class Canvas final : public UIBehaviour {
public:
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    std::string sortingLayerName = "Default";
    bool pixelPerfect = false;
    float planeDistance = 100;
    // The camera that sees a canvas not in overlay mode; overlay canvases ignore it.
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);

    // The scale factor of the root canvas (a nested canvas reads its root's); set by a canvas scaler.
    float ScaleFactor() const;
    // Only a root canvas takes a scale factor; at most 0.0001 apart, it is ignored.
    void SetScaleFactor(float factor);
    float ReferencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float pixelsPerUnit) { referencePixelsPerUnit_ = pixelsPerUnit; }

    // No enabled canvas above this one.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    // The canvas whose sorting order this one draws with: itself when it is a root or overrides sorting,
    // otherwise the sorting canvas above it.
    const Canvas& SortingCanvas() const;
    // The sorting order this canvas draws with.
    int RenderSortingOrder() const { return SortingCanvas().SortingOrder(); }

    // The nearest enabled canvas on the object or above it, or nothing.
    static Canvas* FindNearest(const SceneObject& object);
    // Runs the per-frame interface update now: root canvases, pending layouts and meshes.
    static void ForceUpdateCanvases();

    // A root overlay canvas places its rect over the screen (done on enable, each frame and when the screen
    // or the scale factor changes).
    void DriveScreenRect();

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    Ref<Camera> worldCamera_;
};

}  // namespace engine
