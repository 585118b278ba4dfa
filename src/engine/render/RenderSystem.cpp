#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

namespace {
struct Plane {
    Vector3 normal;
    float distance;
    // Per axis, the sign bit that turns a half size towards the normal: set where the normal's component
    // is not at least 0. Flipping the sign bit is exactly what negating a float does.
    std::array<uint32_t, 3> towardNormal;
};

uint32_t SignBitUnlessAtLeastZero(float component) {
    return component >= 0 ? 0u : 0x80000000u;
}

// The six planes of a camera's view volume, normals pointing inwards, from its clip-space matrix.
std::array<Plane, 6> FrustumPlanes(const Matrix4x4& clip) {
    const Vector4 x = clip.GetRow(0), y = clip.GetRow(1), z = clip.GetRow(2), w = clip.GetRow(3);
    const Vector4 rows[6] = {w + x, w - x, w + y, w - y, w + z, w - z};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vector3 normal(rows[i].x, rows[i].y, rows[i].z);
        planes[static_cast<size_t>(i)] = {
            normal,
            rows[i].w,
            {SignBitUnlessAtLeastZero(normal.x), SignBitUnlessAtLeastZero(normal.y),
             SignBitUnlessAtLeastZero(normal.z)}};
    }
    return planes;
}

float WithSignFlipped(float value, uint32_t signBit) {
    return std::bit_cast<float>(std::bit_cast<uint32_t>(value) ^ signBit);
}

bool Intersects(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    for (const Plane& plane : planes) {
        // The corner of the box furthest along the plane's normal: each half size as it is where the
        // normal's component is at least 0, negated where not (the signs are the camera's, found once).
        const Vector3 corner =
            bounds.center + Vector3(WithSignFlipped(bounds.extents.x, plane.towardNormal[0]),
                                    WithSignFlipped(bounds.extents.y, plane.towardNormal[1]),
                                    WithSignFlipped(bounds.extents.z, plane.towardNormal[2]));
        if (Vector3::Dot(plane.normal, corner) + plane.distance < 0) return false;
    }
    return true;
}

int QueueOf(const Renderer& renderer) {
    const auto material = renderer.SharedMaterial();
    return material ? material->RenderQueue() : Shader::kGeometryQueue;
}

// Render queue, then sorting order; renderers equal in both keep the order they joined in. Each renderer's
// keys are read once, not at every comparison.
void SortForDrawing(std::vector<const Renderer*>& renderers) {
    struct Keyed {
        int queue;
        int sortingOrder;
        const Renderer* renderer;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(renderers.size());
    for (const Renderer* renderer : renderers)
        keyed.push_back({QueueOf(*renderer), renderer->SortingOrder(), renderer});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.sortingOrder < b.sortingOrder;
    });
    for (size_t i = 0; i < keyed.size(); ++i)
        renderers[i] = keyed[i].renderer;
}

template <class T>
void Erase(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}
}  // namespace

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {
    Engine::Current().DrawPhase().Subscribe(this, [this] { DrawFrame(); });
}

RenderSystem::~RenderSystem() {
    if (Engine::HasCurrent()) Engine::Current().DrawPhase().UnsubscribeAll(this);
}

RenderSystem& RenderSystem::Current() {
    return Engine::Current().Service<RenderSystem>();
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::Remove(Camera& camera) {
    Erase(cameras_, camera);
}
void RenderSystem::Remove(Renderer& renderer) {
    Erase(renderers_, renderer);
}
void RenderSystem::Remove(Light& light) {
    Erase(lights_, light);
}
void RenderSystem::Remove(ParticleSystem& system) {
    Erase(particleSystems_, system);
}
void RenderSystem::Remove(TrailRenderer& trail) {
    Erase(trails_, trail);
}

void RenderSystem::DrawFrame() {
    AdvanceEffects();
    const int frame = Time::FrameCount();
    backend_->BeginFrame({frame, Screen::Width(), Screen::Height(), renderScale});
    // A camera may switch others (or itself) off while it draws: work on a copy, skip the ones gone.
    std::vector<Camera*> cameras = cameras_;
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    // Every camera of the frame sees the renderers where they stand now: their bounds are taken once. A
    // backend that moves or adds renderers while drawing shows that from the next frame on.
    // A frame no camera draws needs none.
    std::vector<Bounds> bounds;
    bool measured = false;
    for (Camera* camera : cameras) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (!measured) {
            bounds = RendererBounds();
            measured = true;
        }
        DrawCamera(*camera, bounds);
    }
    backend_->EndFrame();
    lastDrawFrame_ = frame;
    FreeUnusedTemporaries();
}

void RenderSystem::AdvanceEffects() {
    // Stop actions may switch systems off or destroy them, which changes the lists: work on copies. A
    // component destroyed during this phase is still in memory until the frame ends.
    const std::vector<ParticleSystem*> systems = particleSystems_;
    for (ParticleSystem* system : systems) {
        if (system->IsActiveAndEnabled()) system->AdvanceFrame();
    }
    const std::vector<TrailRenderer*> trails = trails_;
    for (TrailRenderer* trail : trails) {
        if (trail->IsActiveAndEnabled()) trail->Advance();
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    DrawCamera(camera, RendererBounds());
}

std::vector<Bounds> RenderSystem::RendererBounds() const {
    std::vector<Bounds> bounds;
    bounds.reserve(renderers_.size());
    for (const Renderer* renderer : renderers_)
        bounds.push_back(renderer->GetBounds());
    return bounds;
}

void RenderSystem::DrawCamera(Camera& camera, const std::vector<Bounds>& bounds) {
    if (camera.targetTexture_ && !camera.targetTexture_->IsCreated()) camera.targetTexture_->Create();
    const int frame = Time::FrameCount();
    const auto planes = FrustumPlanes(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
    std::vector<const Renderer*> visible;
    // One allocation per camera rather than one per doubling: a camera often sees most renderers.
    visible.reserve(renderers_.size());
    for (size_t i = 0; i < renderers_.size() && i < bounds.size(); ++i) {
        Renderer* renderer = renderers_[i];
        if (!camera.SeesLayer(renderer->Owner().Layer()) || !Intersects(planes, bounds[i])) continue;
        renderer->visibleFrame_ = frame;
        visible.push_back(renderer);
    }
    if (backend_->NeedsDrawOrder()) SortForDrawing(visible);
    ++camera.renderCount_;
    camera.lastRenderFrame_ = frame;
    Camera* previous = currentCamera_;
    currentCamera_ = &camera;
    backend_->DrawCamera(camera, visible);
    currentCamera_ = previous;
}

std::shared_ptr<RenderTexture> RenderSystem::GetTemporary(const RenderTextureDescriptor& descriptor) {
    // Compare with the description as a texture would normalise it (anti-aliasing steps).
    const RenderTextureDescriptor wanted = RenderTexture(descriptor).Descriptor();
    for (Temporary& temporary : temporaries_) {
        if (!temporary.inUse && temporary.texture->Descriptor() == wanted) {
            temporary.inUse = true;
            temporary.texture->Create();
            return temporary.texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(descriptor);
    texture->name = "TempBuffer " + std::to_string(temporaries_.size());
    texture->Create();
    temporaries_.push_back({texture, true, 0});
    return texture;
}

void RenderSystem::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    for (Temporary& temporary : temporaries_) {
        if (temporary.texture == texture) {
            temporary.inUse = false;
            temporary.releasedFrame = Time::FrameCount();
            return;
        }
    }
    if (texture) Log::Warning("RenderSystem: '" + texture->name + "' is not a temporary render texture");
}

void RenderSystem::FreeUnusedTemporaries() {
    const int frame = Time::FrameCount();
    std::erase_if(temporaries_, [frame](Temporary& temporary) {
        if (temporary.inUse || frame - temporary.releasedFrame <= kTemporaryFramesKept) return false;
        temporary.texture->Release();
        return true;
    });
}

}  // namespace engine
