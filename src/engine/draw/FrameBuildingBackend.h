#pragma once

#include <vector>

#include "engine/draw/DrawFrame.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/TextSprites.h"

namespace engine {

class LineRenderer;
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
class StrokeRenderer;
class TrailRenderer;
struct CanvasDraw;
struct GuiElement;

// The part of a drawing backend that needs no graphics device: it turns what each camera sees into a
// DrawFrame and hands the frame to Submit, which a device-specific backend implements.
//
// Per camera: its viewport (the pixel rectangle of its target), its clear flags (a skybox clears to the
// background colour, as there are no skyboxes), its view and projection, and the first enabled directional
// light with the ambient light. Then the renderers it sees in the engine's order: mesh renderers (their mesh
// filter's mesh), skinned meshes (skinned on the CPU), sprites, line and trail strips facing the camera,
// and finally the particle systems on layers it sees, as camera-facing quads (or quads stretched along the
// particles' flight) in the system's material. Materials give the main colour, texture, its scale and
// offset; queues above 2500 and everything but meshes draw blended. Meshes are lit unless their shader's
// name says "Unlit". After the cameras, the screen-space interface, then the immediate-mode pass's elements.
class FrameBuildingBackend : public RenderBackend {
public:
    void BeginFrame(const RenderFrameInfo& frame) override;
    void DrawCamera(const Camera& camera, const std::vector<const Renderer*>& visible) override;
    void EndFrame() override;

    // The frame being built, or the last one submitted.
    const DrawFrame& Frame() const { return frame_; }

protected:
    virtual void Submit(const DrawFrame& frame) = 0;

private:
    void AddRenderer(const Renderer& renderer, const Camera& camera);
    void AddMesh(const MeshRenderer& renderer);
    void AddSkinnedMesh(const SkinnedMeshRenderer& renderer);
    void AddSprite(const SpriteRenderer& renderer);
    void AddStrip(const StrokeRenderer& renderer, const std::vector<Vector3>& points, bool loop,
                  const Camera& camera);
    void AddParticles(const ParticleSystem& system, const Camera& camera);
    void AddInterface();
    void AddGraphic(const CanvasDraw& draw);
    void AddGuiElement(const GuiElement& element);
    static DrawTextSprite DrawnSprite(const InlineSprite& inlineSprite);
    // The item for the vertices and indices added since first, drawn with the material (or plainly).
    DrawItem& AddItem(std::vector<DrawItem>& items, uint32_t firstIndex, const Material* material);
    void AddQuadIndices(uint32_t first);

    DrawFrame frame_;
    bool inFrame_ = false;
    // Reused from frame to frame.
    std::vector<Vector3> positions_, normals_;
    std::vector<Vector3> points_;
    std::vector<ParticleSystem::Particle> particles_;
    std::vector<InlineSprite> inlineSprites_;
};

}  // namespace engine
