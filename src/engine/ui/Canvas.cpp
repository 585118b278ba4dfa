/*
 * Finds how canvases nest and fits a root overlay canvas to the screen. Nesting is not cached:
 * each query walks up the parents and sees only enabled canvases, so enabling or disabling one
 * changes the answers for those below it at once. Changes of mode or scale factor and enabling all
 * end in DriveScreenRect, which itself decides whether the canvas qualifies.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/UiState.h"

namespace engine {

namespace {
// The nearest enabled canvas strictly above the object.
const Canvas* EnabledCanvasOn(const SceneObject& object) {
    // Looks at every canvas on the object, so a disabled one does not hide an enabled one beside
    // it.
    for (const Canvas* canvas : object.GetComponents<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) return canvas;
    }
    return nullptr;
}

// Starts at the parent, so a canvas never finds itself; FindNearest starts at the object instead.
const Canvas* CanvasAbove(const SceneObject& object) {
    for (const Transform* up = object.GetTransform().Parent(); up; up = up->Parent()) {
        if (const Canvas* canvas = EnabledCanvasOn(up->Owner())) return canvas;
    }
    return nullptr;
}

bool Differs(Vector3 a, Vector3 b) {
    return a.x != b.x || a.y != b.y || a.z != b.z;
}
}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    // On leaving overlay mode this does nothing, and the rect keeps its last driven values.
    DriveScreenRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    return &root == this ? scaleFactor_ : root.scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    if (!IsRootCanvas() || std::fabs(factor - scaleFactor_) <= 0.0001f) return;
    scaleFactor_ = factor;
    DriveScreenRect();
}

float Canvas::ReferencePixelsPerUnit() const {
    const Canvas& root = RootCanvas();
    return &root == this ? referencePixelsPerUnit_ : root.referencePixelsPerUnit_;
}

bool Canvas::IsRootCanvas() const {
    return CanvasAbove(Owner()) == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = CanvasAbove(root->Owner()))
        root = above;
    return *root;
}

Canvas& Canvas::RootCanvas() {
    return const_cast<Canvas&>(static_cast<const Canvas*>(this)->RootCanvas());
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* canvas = this;
    // Climbs until a canvas overrides sorting or has none above it, so an override in the middle
    // of a nest also serves the canvases below it.
    while (!canvas->overrideSorting_) {
        const Canvas* above = CanvasAbove(canvas->Owner());
        if (!above) break;
        canvas = above;
    }
    return *canvas;
}

Canvas* Canvas::FindNearest(const SceneObject& object) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        if (const Canvas* canvas = EnabledCanvasOn(at->Owner())) return const_cast<Canvas*>(canvas);
    }
    return nullptr;
}

void Canvas::ForceUpdateCanvases() {
    detail::UiState::Get().PerformUpdate();
}

void Canvas::DriveScreenRect() {
    if (!IsActive() || renderMode_ != RenderMode::ScreenSpaceOverlay || !IsRootCanvas()) return;
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const Vector2 screen = CanvasScreen::Size();
    // A zero or negative factor counts as 1, which keeps the division below valid.
    const float scale = scaleFactor_ > 0 ? scaleFactor_ : 1;
    const Vector2 size = screen / scale;
    // Each value is written only when it differs, so a repeated call with nothing changed touches
    // nothing. A 1920 by 1080 screen at scale 2 gives a size of 960 by 540 centred at (960, 540).
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
    if (rect->Pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
    const Vector3 center{screen.x * 0.5f, screen.y * 0.5f, 0};
    if (Differs(rect->Position(), center)) rect->SetPosition(center);
    if (rect->Rotation() != Quaternion::Identity()) rect->SetRotation(Quaternion::Identity());
    // The scale is the world scale: a plain parent's scale is divided out.
    const Transform* parent = rect->Parent();
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    // With scale 2 under a parent scaled by 4 the local scale is 0.5. A parent axis of zero cannot
    // be divided out, so the value stays as it is.
    const auto divide = [](float value, float by) { return by == 0 ? value : value / by; };
    const Vector3 local{divide(scale, parentScale.x), divide(scale, parentScale.y), divide(1, parentScale.z)};
    if (Differs(rect->LocalScale(), local)) rect->SetLocalScale(local);
}

void Canvas::OnEnable() {
    detail::AddOnce(detail::UiState::Get().canvases, this);
    DriveScreenRect();
}

void Canvas::OnDisable() {
    // Only the registration is undone; the rect stays where it was last placed.
    detail::RemoveItem(detail::UiState::Get().canvases, this);
}

}  // namespace engine
