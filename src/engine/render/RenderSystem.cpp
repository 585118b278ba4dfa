#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StableSort.h"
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
// Four floats (or their bits) handled side by side: each operation on them is the same IEEE operation on
// each of the four, so a lane holds, bit for bit, what the one-at-a-time arithmetic gives.
using Floats4 = float __attribute__((vector_size(16)));
using Bits4 = uint32_t __attribute__((vector_size(16)));
using Masks4 = int32_t __attribute__((vector_size(16)));

// The six planes of a camera's view volume, normals pointing inwards, one set of lanes per part of the
// planes, so that a box is tested against four planes at a time. Two more planes hold every box: a zero
// normal with a zero distance reaches 0 at any corner, or nothing (NaN) at an infinite one, and neither is
// below 0.
struct Frustum {
    struct Four {
        Floats4 normalX, normalY, normalZ, distance;
        // Per axis, the sign bit that turns a half size towards the normal: set where the normal's
        // component is not at least 0. Flipping the sign bit is exactly what negating a float does.
        Bits4 flipX, flipY, flipZ;
    };
    std::array<Four, 2> planes;
};

uint32_t SignBitUnlessAtLeastZero(float component) {
    return component >= 0 ? 0u : 0x80000000u;
}

Frustum FrustumOf(const Matrix4x4& clip) {
    const Vector4 x = clip.GetRow(0), y = clip.GetRow(1), z = clip.GetRow(2), w = clip.GetRow(3);
    const Vector4 rows[8] = {
        w + x, w - x, w + y, w - y, w + z, w - z, Vector4(0, 0, 0, 0), Vector4(0, 0, 0, 0)};
    Frustum frustum{};
    for (size_t i = 0; i < 8; ++i) {
        Frustum::Four& four = frustum.planes[i / 4];
        const size_t lane = i % 4;
        four.normalX[lane] = rows[i].x;
        four.normalY[lane] = rows[i].y;
        four.normalZ[lane] = rows[i].z;
        four.distance[lane] = rows[i].w;
        four.flipX[lane] = SignBitUnlessAtLeastZero(rows[i].x);
        four.flipY[lane] = SignBitUnlessAtLeastZero(rows[i].y);
        four.flipZ[lane] = SignBitUnlessAtLeastZero(rows[i].z);
    }
    return frustum;
}

// Whether the box reaches the inner side of every plane: its corner furthest along the normal (each half
// size as it is where the normal's component is at least 0, negated where not) lies on the plane or
// inside, worked out as center + half size, then the normal's dot product with it, then the distance.
bool Intersects(const Frustum& frustum, const Bounds& bounds) {
    const Floats4 centerX = {bounds.center.x, bounds.center.x, bounds.center.x, bounds.center.x};
    const Floats4 centerY = {bounds.center.y, bounds.center.y, bounds.center.y, bounds.center.y};
    const Floats4 centerZ = {bounds.center.z, bounds.center.z, bounds.center.z, bounds.center.z};
    const auto extentX = std::bit_cast<uint32_t>(bounds.extents.x);
    const auto extentY = std::bit_cast<uint32_t>(bounds.extents.y);
    const auto extentZ = std::bit_cast<uint32_t>(bounds.extents.z);
    const Bits4 extentsX = {extentX, extentX, extentX, extentX};
    const Bits4 extentsY = {extentY, extentY, extentY, extentY};
    const Bits4 extentsZ = {extentZ, extentZ, extentZ, extentZ};
    Masks4 outside = {0, 0, 0, 0};
    for (const Frustum::Four& four : frustum.planes) {
        const Floats4 cornerX = centerX + std::bit_cast<Floats4>(extentsX ^ four.flipX);
        const Floats4 cornerY = centerY + std::bit_cast<Floats4>(extentsY ^ four.flipY);
        const Floats4 cornerZ = centerZ + std::bit_cast<Floats4>(extentsZ ^ four.flipZ);
        const Floats4 reach =
            four.normalX * cornerX + four.normalY * cornerY + four.normalZ * cornerZ + four.distance;
        outside |= reach < 0;
    }
    return (outside[0] | outside[1] | outside[2] | outside[3]) == 0;
}

// Camera::SeesLayer for a culling mask kept after its camera.
bool MaskHasLayer(int mask, int layer) {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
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
    auto cameras = camerasDrawn_.Copy(cameras_);
    StableSort(cameras.begin(), cameras.end(),
               [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    // Every camera of the frame sees the renderers where they stand now: their bounds are taken once. A
    // backend that moves or adds renderers while drawing shows that from the next frame on.
    // A frame no camera draws needs none.
    auto bounds = bounds_.Borrow();
    bool measured = false;
    for (Camera* camera : cameras) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (!backend_->TakesVisibleRenderers()) {
            HandOverUnlisted(*camera);
            continue;
        }
        if (!measured) {
            RendererBounds(*bounds);
            measured = true;
        }
        DrawCamera(*camera, *bounds);
    }
    backend_->EndFrame();
    lastDrawFrame_ = frame;
    FreeUnusedTemporaries();
}

void RenderSystem::AdvanceEffects() {
    // Stop actions may switch systems off or destroy them, which changes the lists: work on copies. A
    // component destroyed during this phase is still in memory until the frame ends.
    for (ParticleSystem* system : systemsAdvanced_.Copy(particleSystems_)) {
        if (system->IsActiveAndEnabled()) system->AdvanceFrame();
    }
    for (TrailRenderer* trail : trailsAdvanced_.Copy(trails_)) {
        if (trail->IsActiveAndEnabled()) trail->Advance();
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (!backend_->TakesVisibleRenderers()) return HandOverUnlisted(camera);
    auto bounds = bounds_.Borrow();
    RendererBounds(*bounds);
    DrawCamera(camera, *bounds);
}

void RenderSystem::RendererBounds(std::vector<Bounds>& bounds) const {
    bounds.reserve(renderers_.size());
    for (const Renderer* renderer : renderers_)
        bounds.push_back(renderer->GetBounds());
}

void RenderSystem::DrawCamera(Camera& camera, const std::vector<Bounds>& bounds) {
    const int frame = Time::FrameCount();
    const Frustum frustum = FrustumOf(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
    auto visible = visible_.Borrow();
    // Room for every renderer at once rather than growth by doubling: a camera often sees most of them.
    visible->reserve(renderers_.size());
    for (size_t i = 0; i < renderers_.size() && i < bounds.size(); ++i) {
        Renderer* renderer = renderers_[i];
        if (!camera.SeesLayer(renderer->Owner().Layer()) || !Intersects(frustum, bounds[i])) continue;
        renderer->visibleFrame_ = frame;
        visible->push_back(renderer);
    }
    if (backend_->NeedsDrawOrder()) SortForDrawing(*visible);
    HandOver(camera, *visible);
}

void RenderSystem::HandOverUnlisted(Camera& camera) {
    const int frame = Time::FrameCount();
    // Only views of the last draw phase and of this frame still answer for a renderer's visibility.
    std::erase_if(unlistedViews_, [this, frame](const UnlistedView& view) {
        return view.frame != frame && view.frame != lastDrawFrame_;
    });
    unlistedViews_.push_back(
        {frame, camera.ProjectionMatrix() * camera.WorldToCameraMatrix(), camera.CullingMask()});
    static const std::vector<const Renderer*> kNone;
    HandOver(camera, kNone);
}

void RenderSystem::HandOver(Camera& camera, const std::vector<const Renderer*>& visible) {
    if (camera.targetTexture_ && !camera.targetTexture_->IsCreated()) camera.targetTexture_->Create();
    ++camera.renderCount_;
    camera.lastRenderFrame_ = Time::FrameCount();
    Camera* previous = currentCamera_;
    currentCamera_ = &camera;
    backend_->DrawCamera(camera, visible);
    currentCamera_ = previous;
}

bool RenderSystem::InAViewDrawnUnlisted(const Renderer& renderer) const {
    const int frame = Time::FrameCount();
    const int layer = renderer.Owner().Layer();
    bool measured = false;
    Bounds bounds;
    for (const UnlistedView& view : unlistedViews_) {
        if (view.frame != frame && view.frame != lastDrawFrame_) continue;
        if (!MaskHasLayer(view.cullingMask, layer)) continue;
        if (!measured) {
            bounds = renderer.GetBounds();
            measured = true;
        }
        if (Intersects(FrustumOf(view.clip), bounds)) return true;
    }
    return false;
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
