/*
 * Works out a camera's view and projection and converts points between world, viewport (0 to 1
 * across the view) and screen pixels. PixelRect is the base: it fits the normalised rectangle to
 * the target texture or the screen, and Aspect and the screen conversions derive from it. The
 * point conversions compute directly from the transform and the lens instead of using the
 * matrices, and carry the distance along the view direction in z. Enabling and disabling add the
 * camera to and remove it from the RenderSystem, whose list Main and AllCameras read.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

void Camera::SetFieldOfView(float degrees) {
    // At 0 degrees the view would have no height to divide by, and towards 180 the tangent of the
    // half angle grows without bound.
    fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f);
}

bool Camera::SeesLayer(int layer) const {
    // The range is tested first because shifting a 32-bit value by 32 or more, or by a negative
    // count, is undefined. A mask of 5 sees layers 0 and 2.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(cullingMask_) >> layer & 1u) != 0;
}

Vector2 Camera::TargetSize() const {
    if (targetTexture_) {
        return {static_cast<float>(targetTexture_->Width()), static_cast<float>(targetTexture_->Height())};
    }
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PixelRect() const {
    const Vector2 size = TargetSize();
    // The normalised rectangle is cut to the target first, as a viewport cannot reach outside it.
    const float xMin = Mathf::Clamp01(rect_.XMin()), xMax = Mathf::Clamp01(rect_.XMax());
    const float yMin = Mathf::Clamp01(rect_.YMin()), yMax = Mathf::Clamp01(rect_.YMax());
    // A rectangle from 0.5 to 1.5 across an 800 pixel wide target is cut to 0.5 to 1 and covers
    // pixels 400 to 800.
    return Rect::MinMaxRect(xMin * size.x, yMin * size.y, xMax * size.x, yMax * size.y);
}

int Camera::PixelWidth() const {
    return Mathf::RoundToInt(PixelRect().width);
}

int Camera::PixelHeight() const {
    return Mathf::RoundToInt(PixelRect().height);
}

float Camera::Aspect() const {
    if (aspectOverride_ > 0) return aspectOverride_;
    const Rect pixels = PixelRect();
    // A view without height counts as square, which avoids dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    const Matrix4x4 placement = Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One());
    // The transform looks along +z but OpenGL's view space along -z, hence the flip. The placement
    // uses a scale of one, so scaling the camera's object does not distort the view.
    return Matrix4x4::Scale({1, 1, -1}) * placement.Inverse();
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    return WorldToCameraMatrix().Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (!orthographic_) return Matrix4x4::Perspective(fieldOfView_, Aspect(), nearClipPlane_, farClipPlane_);
    // The orthographic size is half the view's height, not all of it.
    const float halfWidth = orthographicSize_ * Aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, nearClipPlane_,
                            farClipPlane_);
}

// Unlike WorldToCameraMatrix this keeps +z pointing forward, so z is the distance in front of the
// camera.
Vector3 Camera::WorldToLocal(Vector3 position) const {
    const Transform& transform = GetTransform();
    return transform.Rotation().Inverse() * (position - transform.Position());
}

Vector3 Camera::LocalToWorld(Vector3 local) const {
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 local = WorldToLocal(position);
    const float aspect = Aspect();
    // Half the view's height at distance 1 (perspective) or at any distance (orthographic).
    const float halfHeight =
        orthographic_ ? orthographicSize_ : Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * local.z;
    // With a 90 degree field, aspect 1 and a local point (5, 0, 10), half the height is 10 and x
    // becomes 0.5 + 0.5 * 5 / 10 = 0.75. A negative z marks a point behind the camera.
    return {0.5f + 0.5f * local.x / (halfHeight * aspect), 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const float distance = position.z;
    const float halfHeight =
        orthographic_ ? orthographicSize_ : Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * distance;
    const float halfWidth = halfHeight * Aspect();
    // Undoes WorldToViewportPoint: x 0.75 at distance 10 in the same view gives (1.5 - 1) * 10 =
    // 5.
    return LocalToWorld({(2 * position.x - 1) * halfWidth, (2 * position.y - 1) * halfHeight, distance});
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    const Rect pixels = PixelRect();
    return {pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const Rect pixels = PixelRect();
    const float x = pixels.width != 0 ? (position.x - pixels.x) / pixels.width : 0.0f;
    const float y = pixels.height != 0 ? (position.y - pixels.y) / pixels.height : 0.0f;
    return {x, y, position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 position) const {
    const Vector3 onNearPlane = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
    // Perspective rays fan out from the camera's position through the point; orthographic ones all
    // run parallel to its forward direction.
    const Vector3 direction =
        orthographic_ ? GetTransform().Forward() : onNearPlane - GetTransform().Position();
    return {onNearPlane, direction};
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::Render() {
    RenderSystem::Current().RenderCamera(*this);
}

Camera* Camera::Main() {
    for (Camera* camera : RenderSystem::Current().Cameras()) {
        // The first match in the list wins, and a disabled camera is not found because OnDisable
        // has removed it.
        if (camera->Owner().CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

Camera* Camera::Current() {
    return RenderSystem::Current().CurrentCamera();
}

std::vector<Camera*> Camera::AllCameras() {
    return RenderSystem::Current().Cameras();
}

int Camera::AllCamerasCount() {
    return static_cast<int>(RenderSystem::Current().Cameras().size());
}

void Camera::OnEnable() {
    RenderSystem::Current().Add(*this);
}

void Camera::OnDisable() {
    RenderSystem::Current().Remove(*this);
}

}  // namespace engine
