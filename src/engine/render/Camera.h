#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Bits of the depth textures a camera makes for its shaders.
enum class DepthTextureMode : int { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

// A view of the scene. It looks along its object's forward axis (left-handed, y up), vertically over its
// field of view, or straight over twice its orthographic size. Enabled cameras on active objects draw at
// every draw phase in depth order; any camera (even one on an inactive object) draws once more on Render().
//
// Points: screen points are pixels from the bottom left of the camera's pixel rectangle, viewport points
// run 0..1 across it; the z of both is the distance in front of the camera along its forward axis.
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float FieldOfView() const { return fieldOfView_; }
    // Degrees, kept within 0.00001..179.
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    // Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }

    // Width over height: of the pixel rectangle (the target texture's, else the screen's), unless set.
    float Aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    // Back to following the screen or the target.
    void ResetAspect() { aspectOverride_ = 0; }

    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    // One bit per layer; a camera draws the renderers whose object's layer bit is set.
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const;
    // Cameras draw in increasing depth.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Nothing: the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    DepthTextureMode GetDepthTextureMode() const { return depthTextureMode_; }
    void SetDepthTextureMode(DepthTextureMode mode) { depthTextureMode_ = mode; }

    // The part of the target the camera draws to, 0..1 across it; and the same in pixels.
    Rect GetRect() const { return rect_; }
    void SetRect(Rect rect) { rect_ = rect; }
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;

    // World to camera space (camera space looks down -z, as drawing backends expect), its inverse, and the
    // projection to clip space (x, y and z in -1..1).
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    // From the near plane through the point (z is ignored).
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;

    // Draws the camera once now.
    void Render();
    // Draws so far (at draw phases and on request), and the frame of the latest.
    int RenderCount() const { return renderCount_; }
    int LastRenderFrame() const { return lastRenderFrame_; }

    // The first enabled camera tagged "MainCamera" on an active object, or nothing.
    static Camera* Main();
    // The camera being drawn, or nothing.
    static Camera* Current();
    // The enabled cameras on active objects.
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;

    // Camera-local coordinates: x right, y up, z forward.
    Vector3 WorldToLocal(Vector3 position) const;
    Vector3 LocalToWorld(Vector3 local) const;
    Vector2 TargetSize() const;

    float fieldOfView_ = 60;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float aspectOverride_ = 0;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.192156866f, 0.301960796f, 0.474509805f, 0};
    int cullingMask_ = -1;
    float depth_ = 0;
    std::shared_ptr<RenderTexture> targetTexture_;
    DepthTextureMode depthTextureMode_ = DepthTextureMode::None;
    Rect rect_{0, 0, 1, 1};
    int renderCount_ = 0;
    int lastRenderFrame_ = -1;
};

}  // namespace engine
