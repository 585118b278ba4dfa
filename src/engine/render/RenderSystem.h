#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "engine/core/ScratchVector.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;
class Renderer;
class Light;
class Material;
class ParticleSystem;
class TrailRenderer;

// The drawing state of one run (an engine service): the enabled cameras, renderers, lights, particle
// systems and trails, the backend, the active render target and the pool of temporary render textures.
//
// At the engine's draw phase it advances particle systems and trails, then draws every enabled camera
// through the backend in depth order.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The running engine's.
    static RenderSystem& Current();

    RenderBackend& Backend() { return *backend_; }
    // Nothing puts the null backend back.
    void SetBackend(std::unique_ptr<RenderBackend> backend);

    // Components join while enabled on an active object, in the order they became so.
    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera);
    void Add(Renderer& renderer) { renderers_.push_back(&renderer); }
    void Remove(Renderer& renderer);
    void Add(Light& light) { lights_.push_back(&light); }
    void Remove(Light& light);
    void Add(ParticleSystem& system) { particleSystems_.push_back(&system); }
    void Remove(ParticleSystem& system);
    void Add(TrailRenderer& trail) { trails_.push_back(&trail); }
    void Remove(TrailRenderer& trail);
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const std::vector<Renderer*>& Renderers() const { return renderers_; }
    const std::vector<Light*>& Lights() const { return lights_; }
    const std::vector<ParticleSystem*>& ParticleSystems() const { return particleSystems_; }

    // Draws one camera now: marks what it sees as visible and hands it to the backend. A camera whose target
    // texture is not created yet creates it.
    void RenderCamera(Camera& camera);
    // The camera being drawn, or nothing.
    Camera* CurrentCamera() const { return currentCamera_; }
    // The frame of the last draw phase; -1 before the first.
    int LastDrawFrame() const { return lastDrawFrame_; }
    // Whether a camera drawn through a backend that takes no list of renderers, in the last draw phase or
    // on request in this frame, has the renderer in its view and on its layers, as the renderer stands now.
    bool InAViewDrawnUnlisted(const Renderer& renderer) const;

    std::shared_ptr<RenderTexture> ActiveRenderTexture() const { return activeTarget_.lock(); }
    void SetActiveRenderTexture(std::shared_ptr<RenderTexture> texture) { activeTarget_ = texture; }
    std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDescriptor& descriptor);
    void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporaries in the pool, handed out or waiting.
    int TemporaryCount() const { return static_cast<int>(temporaries_.size()); }
    // A released temporary is freed when no one took it again within this many frames.
    static constexpr int kTemporaryFramesKept = 15;

    // The rectangle that texture draws map onto the active target (GL's matrix), and its saved copies.
    struct DrawingSpace {
        float left = 0;
        float right = 1;
        float bottom = 0;
        float top = 1;
    };
    DrawingSpace drawingSpace;
    std::vector<DrawingSpace> savedDrawingSpaces;

    float renderScale = 1;
    int globalMaximumLOD = INT_MAX;
    // The light that reaches every lit surface from all sides, added to the directional light's.
    Color ambientLight{0.4f, 0.4f, 0.4f, 1};
    // The scene's sky; the backends clear to a camera's background colour and do not draw it.
    std::shared_ptr<Material> skybox;

private:
    struct Temporary {
        std::shared_ptr<RenderTexture> texture;
        bool inUse = true;
        int releasedFrame = 0;
    };

    void DrawFrame();
    void AdvanceEffects();
    void RendererBounds(std::vector<Bounds>& bounds) const;
    void DrawCamera(Camera& camera, const std::vector<Bounds>& bounds);
    void HandOverUnlisted(Camera& camera);
    void HandOver(Camera& camera, const std::vector<const Renderer*>& visible);
    void FreeUnusedTemporaries();

    std::unique_ptr<RenderBackend> backend_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<TrailRenderer*> trails_;
    Camera* currentCamera_ = nullptr;
    int lastDrawFrame_ = -1;
    std::weak_ptr<RenderTexture> activeTarget_;
    std::vector<Temporary> temporaries_;
    // What the cameras drawn without a list of renderers saw: their views, kept for the frames whose
    // visibility a renderer still answers for.
    struct UnlistedView {
        int frame;
        Matrix4x4 clip;
        int cullingMask;
    };
    std::vector<UnlistedView> unlistedViews_;
    // The frame's working lists, kept from frame to frame.
    ScratchVector<Camera*> camerasDrawn_;
    ScratchVector<Bounds> bounds_;
    ScratchVector<const Renderer*> visible_;
    ScratchVector<ParticleSystem*> systemsAdvanced_;
    ScratchVector<TrailRenderer*> trailsAdvanced_;
};

}  // namespace engine
