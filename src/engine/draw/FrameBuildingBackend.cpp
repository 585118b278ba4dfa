/*
 * Turns the scene and the interface into one flat DrawFrame that Submit receives. BeginFrame
 * empties the frame, each DrawCamera adds a pass covering a run of items, and EndFrame adds the
 * interface and submits. The Add methods share a pattern: note the current vertex and index
 * counts, append geometry, then call AddItem, which takes everything appended since as one draw
 * call. A camera drawn outside BeginFrame and EndFrame gets a frame of its own, submitted at once.
 * Scratch members such as points_ and particles_ are overwritten by each use.
 */
#include "engine/draw/FrameBuildingBackend.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextSprites.h"

namespace engine {

namespace {

// Queues above this one hold what is drawn over the opaque scene, blended.
constexpr int kLastOpaqueQueue = 2500;

// The first active directional light in the system's list wins; further ones have no effect on a
// pass. Gives nullptr when there is none.
const Light* DirectionalLight() {
    for (const Light* light : RenderSystem::Current().Lights()) {
        if (light->Type() == LightType::Directional && light->IsActiveAndEnabled()) return light;
    }
    return nullptr;
}

// A material's main colour, white when neither it nor its shader has one (a material without a colour
// draws its texture as it is).
Color MainColor(const Material& material) {
    // The shader names its own main colour property; without a shader the conventional "_Color" is
    // tried.
    const std::string_view name = material.GetShader() ? material.GetShader()->MainColorName() : "_Color";
    return material.HasProperty(name) ? material.GetColor() : Color::White();
}

// Goes by the shader's name, case-sensitively. A missing material or shader counts as not unlit,
// so such a mesh is shaded whenever it has normals.
bool IsUnlit(const Material* material) {
    return material && material->GetShader() &&
           material->GetShader()->Name().find("Unlit") != std::string::npos;
}

Color32 ToBytes(Color color) {
    return Texture::ToColor32(color);
}

}  // namespace

void FrameBuildingBackend::BeginFrame(const RenderFrameInfo& frame) {
    frame_.Clear();
    frame_.screenWidth = frame.screenWidth;
    frame_.screenHeight = frame.screenHeight;
    inFrame_ = true;
}

// Adds one pass for the camera, with the given renderers first and the particle systems after
// them, so that particles come later in the pass's item order.
void FrameBuildingBackend::DrawCamera(const Camera& camera, const std::vector<const Renderer*>& visible) {
    // Outside a frame the shared buffers still hold the last one, so they are emptied and the pass
    // is submitted alone. Clear also resets present, which stays false here because only EndFrame
    // sets it.
    const bool onRequest = !inFrame_;
    if (onRequest) {
        frame_.Clear();
        frame_.screenWidth = Screen::Width();
        frame_.screenHeight = Screen::Height();
    }
    DrawPass pass;
    pass.target = camera.TargetTexture();
    pass.viewport = camera.PixelRect();
    const CameraClearFlags flags = camera.ClearFlags();
    // A skybox camera clears to its background colour here, as a solid colour camera does. Depth
    // is cleared for each setting but Nothing, so a depth-only camera draws over the colours
    // already there.
    pass.clearColor = flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor;
    pass.clearDepth = flags != CameraClearFlags::Nothing;
    pass.background = camera.BackgroundColor();
    pass.view = camera.WorldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix();
    pass.ambient = RenderSystem::Current().ambientLight;
    // With no light the pass keeps its default black light colour, and lit items get the ambient
    // light alone.
    if (const Light* light = DirectionalLight()) {
        pass.lightDirection = light->GetTransform().Forward();
        const Color color = light->GetColor();
        const float intensity = light->Intensity();
        pass.lightColor = {color.r * intensity, color.g * intensity, color.b * intensity, 1};
    }
    // The pass owns the items from here up to the count taken after the particles. If 10 items
    // exist and this camera adds 4, firstItem is 10 and itemCount is 4. Nothing else may append to
    // the items in between.
    pass.firstItem = static_cast<uint32_t>(frame_.items.size());
    for (const Renderer* renderer : visible)
        AddRenderer(*renderer, camera);
    for (const ParticleSystem* system : RenderSystem::Current().ParticleSystems()) {
        if (system->IsActiveAndEnabled() && camera.SeesLayer(system->Owner().Layer()))
            AddParticles(*system, camera);
    }
    pass.itemCount = static_cast<uint32_t>(frame_.items.size()) - pass.firstItem;
    frame_.passes.push_back(std::move(pass));
    if (onRequest) Submit(frame_);
}

// Ends what BeginFrame started. The interface goes in last, after all cameras, and inFrame_ is
// reset so that a later DrawCamera is treated as a request of its own.
void FrameBuildingBackend::EndFrame() {
    AddInterface();
    frame_.present = true;
    inFrame_ = false;
    Submit(frame_);
}

// Call this after the geometry's indices are appended: the count is whatever lies between
// firstIndex and the present end, so 6 indices added from 30 give 30 and 6. Without a material the
// item stays white, untextured and opaque. The returned reference holds only until the next item
// is added to the same list.
DrawItem& FrameBuildingBackend::AddItem(std::vector<DrawItem>& items, uint32_t firstIndex,
                                        const Material* material) {
    DrawItem& item = items.emplace_back();
    item.firstIndex = firstIndex;
    item.indexCount = static_cast<uint32_t>(frame_.indices.size()) - firstIndex;
    if (material) {
        item.color = MainColor(*material);
        item.texture = material->MainTexture();
        item.textureScale = material->MainTextureScale();
        item.textureOffset = material->MainTextureOffset();
        item.blended = material->RenderQueue() > kLastOpaqueQueue;
    }
    return item;
}

// Expects four vertices in order around the quad, starting at first, and splits it along the
// diagonal from the first to the third: for first = 8 the triangles are 8, 9, 10 and 8, 10, 11.
void FrameBuildingBackend::AddQuadIndices(uint32_t first) {
    frame_.indices.insert(frame_.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Picks the geometry by the renderer's dynamic type; a type not listed here adds nothing.
void FrameBuildingBackend::AddRenderer(const Renderer& renderer, const Camera& camera) {
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        AddSkinnedMesh(*skinned);
    } else if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) {
        AddMesh(*mesh);
    } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        AddSprite(*sprite);
    } else if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
        points_ = line->GetPositions();
        // Strips are built in world space and their item keeps the identity model matrix, so local
        // points have to be converted first. Trail positions below are taken as world points
        // already.
        if (!line->UseWorldSpace()) {
            const Matrix4x4 world = line->GetTransform().LocalToWorldMatrix();
            for (Vector3& point : points_)
                point = world.MultiplyPoint3x4(point);
        }
        AddStrip(*line, points_, line->Loop(), camera);
    } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(&renderer)) {
        points_ = trail->GetPositions();
        AddStrip(*trail, points_, false, camera);
    }
}

namespace {
// Appends the mesh's triangles whose indices are in range, offset by the first vertex.
void AppendTriangles(std::vector<uint32_t>& indices, const std::vector<int>& triangles, uint32_t first,
                     size_t vertexCount) {
    // The bound drops an incomplete triangle at the end: of 7 indices the first 6 are used. A
    // triangle with an index out of range is skipped as a whole, since a shifted index could
    // otherwise hit another mesh's vertices or run past the buffer. With first = 100, triangle 0,
    // 1, 2 becomes 100, 101, 102.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const auto count = static_cast<int>(vertexCount);
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        indices.insert(indices.end(), {first + static_cast<uint32_t>(a), first + static_cast<uint32_t>(b),
                                       first + static_cast<uint32_t>(c)});
    }
}
}  // namespace

// Vertices are copied in model space and the item carries the object's matrix. A renderer without
// a filter, a mesh or vertices adds no item.
void FrameBuildingBackend::AddMesh(const MeshRenderer& renderer) {
    const auto* filter = renderer.Owner().GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh() || filter->SharedMesh()->vertices.empty()) return;
    const Mesh& mesh = *filter->SharedMesh();
    const auto first = static_cast<uint32_t>(frame_.vertices.size());
    const uint32_t firstIndex = static_cast<uint32_t>(frame_.indices.size());
    // Normals and texture coordinates count only if there is one per vertex; otherwise an upward
    // normal and a zero coordinate stand in. This also keeps the loop from reading past a shorter
    // array.
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    const bool hasUv = mesh.uv.size() == mesh.vertices.size();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        frame_.vertices.push_back({mesh.vertices[i], hasNormals ? mesh.normals[i] : Vector3::Up(),
                                   hasUv ? mesh.uv[i] : Vector2::Zero()});
    }
    AppendTriangles(frame_.indices, mesh.triangles, first, mesh.vertices.size());
    const Material* material = renderer.SharedMaterial().get();
    DrawItem& item = AddItem(frame_.items, firstIndex, material);
    item.model = renderer.GetTransform().LocalToWorldMatrix();
    item.lit = hasNormals && !IsUnlit(material);
}

// Like AddMesh, but SkinWorld delivers positions already in world space, so the item's model
// matrix must stay the identity; setting the object's matrix would apply the transform twice.
void FrameBuildingBackend::AddSkinnedMesh(const SkinnedMeshRenderer& renderer) {
    if (!renderer.SharedMesh() || renderer.SharedMesh()->vertices.empty()) return;
    const Mesh& mesh = *renderer.SharedMesh();
    renderer.SkinWorld(positions_, normals_);
    const auto first = static_cast<uint32_t>(frame_.vertices.size());
    const uint32_t firstIndex = static_cast<uint32_t>(frame_.indices.size());
    const bool hasNormals = normals_.size() == positions_.size();
    // Compared with the skinned positions, because the loop runs over those and not over the
    // mesh's own vertices.
    const bool hasUv = mesh.uv.size() == positions_.size();
    for (size_t i = 0; i < positions_.size(); ++i)
        frame_.vertices.push_back(
            {positions_[i], hasNormals ? normals_[i] : Vector3::Up(), hasUv ? mesh.uv[i] : Vector2::Zero()});
    AppendTriangles(frame_.indices, mesh.triangles, first, positions_.size());
    const Material* material = renderer.SharedMaterial().get();
    AddItem(frame_.items, firstIndex, material).lit = hasNormals && !IsUnlit(material);
}

void FrameBuildingBackend::AddSprite(const SpriteRenderer& renderer) {
    const auto& texture = renderer.SpriteTexture();
    // A sprite is its texture's size at 100 pixels a unit, centred on its object.
    const float width = texture ? static_cast<float>(texture->Width()) / 100 : 1;
    // A texture of 200 by 100 pixels gives a quad of 2 by 1 units; without a texture it is 1 by 1.
    const float height = texture ? static_cast<float>(texture->Height()) / 100 : 1;
    // Flipping swaps the texture coordinates and leaves the corners in place: with FlipX the left
    // edge reads u = 1 and the right edge 1 - 1 = 0.
    const float left = renderer.FlipX() ? 1.0f : 0.0f, bottom = renderer.FlipY() ? 1.0f : 0.0f;
    const auto first = static_cast<uint32_t>(frame_.vertices.size());
    const uint32_t firstIndex = static_cast<uint32_t>(frame_.indices.size());
    const Color32 color = ToBytes(renderer.GetColor());
    const Vector3 back = Vector3::Back();
    frame_.vertices.push_back({{-width / 2, -height / 2, 0}, back, {left, bottom}, color});
    frame_.vertices.push_back({{-width / 2, height / 2, 0}, back, {left, 1 - bottom}, color});
    frame_.vertices.push_back({{width / 2, height / 2, 0}, back, {1 - left, 1 - bottom}, color});
    frame_.vertices.push_back({{width / 2, -height / 2, 0}, back, {1 - left, bottom}, color});
    AddQuadIndices(first);
    DrawItem& item = AddItem(frame_.items, firstIndex, renderer.SharedMaterial().get());
    // The sprite's own texture replaces the material's, while the material's colour still
    // multiplies the vertex colour. Blending is forced below whatever the material's queue.
    if (texture) item.texture = texture;
    item.model = renderer.GetTransform().LocalToWorldMatrix();
    item.blended = true;
}

// Builds a ribbon with two vertices per point, one on each side of the line, and a quad between
// neighbouring pairs. Points must be in world space; fewer than two make no ribbon.
void FrameBuildingBackend::AddStrip(const StrokeRenderer& renderer, const std::vector<Vector3>& points,
                                    bool loop, const Camera& camera) {
    const size_t count = points.size();
    if (count < 2) return;
    const Vector3 eye = camera.GetTransform().Position();
    const Vector3 viewAxis = camera.GetTransform().Forward();
    // A loop visits its first point again to close the ribbon with t = 1. Four looped points give
    // five steps with t = 0, 0.25, 0.5, 0.75 and 1, the last of them back at point 0. At least two
    // points mean that steps - 1 is never zero.
    const size_t steps = loop ? count + 1 : count;
    const auto first = static_cast<uint32_t>(frame_.vertices.size());
    const uint32_t firstIndex = static_cast<uint32_t>(frame_.indices.size());
    for (size_t step = 0; step < steps; ++step) {
        const size_t i = step % count;
        const float t = static_cast<float>(step) / static_cast<float>(steps - 1);
        // The line's direction at a point runs from its previous to its next neighbour, which
        // smooths corners. A loop wraps around; at an open end the point itself replaces the
        // missing neighbour, so the direction is that of the end segment.
        const Vector3 before = points[loop ? (i + count - 1) % count : (i > 0 ? i - 1 : i)];
        const Vector3 after = points[loop ? (i + 1) % count : (i + 1 < count ? i + 1 : i)];
        // The strip turns its face to the camera: across the line and across the view.
        const Vector3 toEye = camera.Orthographic() ? -viewAxis : eye - points[i];
        // Half the width goes to either side, so a total width of 0.2 moves each vertex 0.1 off
        // the line.
        const Vector3 side = Vector3::Cross(after - before, toEye).Normalized() *
                             (renderer.WidthAt(t) * renderer.WidthMultiplier() * 0.5f);
        const Color32 color = ToBytes(renderer.ColorAt(t));
        frame_.vertices.push_back({points[i] - side, toEye.Normalized(), {t, 0}, color});
        frame_.vertices.push_back({points[i] + side, toEye.Normalized(), {t, 1}, color});
    }
    for (uint32_t segment = 0; segment + 1 < steps; ++segment) {
        // Each step added two vertices, so segment 3 starts at first + 6; at and at + 1 are the
        // near pair, at + 2 and at + 3 the far one.
        const uint32_t at = first + 2 * segment;
        frame_.indices.insert(frame_.indices.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
    }
    AddItem(frame_.items, firstIndex, renderer.SharedMaterial().get()).blended = true;
}

// Draws all living particles of a system as quads in a single item. The corners are worked out in
// world space, so the item needs no model matrix.
void FrameBuildingBackend::AddParticles(const ParticleSystem& system, const Camera& camera) {
    if (system.GetParticles(particles_) == 0) return;
    const bool local = system.Main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 world = system.GetTransform().LocalToWorldMatrix();
    const ParticleSystem::RendererModule& look = system.Renderer();
    const bool stretched = look.renderMode == ParticleSystemRenderMode::Stretch;
    const Vector3 eye = camera.GetTransform().Position();
    const Vector3 right = camera.GetTransform().Right(), up = camera.GetTransform().Up();
    const Vector3 facing = -camera.GetTransform().Forward();
    const uint32_t firstIndex = static_cast<uint32_t>(frame_.indices.size());
    for (const ParticleSystem::Particle& particle : particles_) {
        // Positions take the full transform, but a velocity is a direction and must not pick up
        // the object's translation.
        const Vector3 center = local ? world.MultiplyPoint3x4(particle.position) : particle.position;
        const Vector3 velocity = local ? world.MultiplyVector(particle.velocity) : particle.velocity;
        const float size = system.CurrentSize(particle);
        Vector3 across, along;
        // A particle at rest has no heading to stretch along and is drawn as an ordinary quad
        // facing the camera.
        if (stretched && velocity.SqrMagnitude() > 0) {
            // Along the flight, and across it as the camera sees it.
            const Vector3 heading = velocity.Normalized();
            const Vector3 toEye = camera.Orthographic() ? facing : eye - center;
            across = Vector3::Cross(heading, toEye).Normalized() * (size * 0.5f);
            // Length grows with size and speed: size 0.5, length scale 2, speed 4 and velocity
            // scale 0.1 give (1 + 0.4) * 0.5 = 0.7 on either side of the centre.
            along = heading * ((size * look.lengthScale + velocity.Magnitude() * look.velocityScale) * 0.5f);
        } else {
            const float turn = particle.rotation * Mathf::Deg2Rad;
            // Rotates the camera's right and up axes within the view plane, keeping the quad
            // facing the camera. At 90 degrees across points up and along points left.
            across = (right * Mathf::Cos(turn) + up * Mathf::Sin(turn)) * (size * 0.5f);
            along = (up * Mathf::Cos(turn) - right * Mathf::Sin(turn)) * (size * 0.5f);
        }
        const Color32 color = ToBytes(system.CurrentColor(particle));
        const auto at = static_cast<uint32_t>(frame_.vertices.size());
        frame_.vertices.push_back({center - across - along, facing, {0, 0}, color});
        frame_.vertices.push_back({center - across + along, facing, {0, 1}, color});
        frame_.vertices.push_back({center + across + along, facing, {1, 1}, color});
        frame_.vertices.push_back({center + across - along, facing, {1, 0}, color});
        AddQuadIndices(at);
    }
    AddItem(frame_.items, firstIndex, look.material.get()).blended = true;
}

// Converts a picture inside a text into texture and normalised rectangle. The inline sprite must
// have its sprite set, as it is dereferenced unchecked.
DrawTextSprite FrameBuildingBackend::DrawnSprite(const InlineSprite& inlineSprite) {
    DrawTextSprite drawn;
    drawn.aspect = inlineSprite.Aspect();
    drawn.color = inlineSprite.color;
    const Sprite& sprite = *inlineSprite.sprite;
    // The size test prevents a division by zero; failing it leaves a plain picture in the sprite's
    // colour. In a 256 by 128 texture, a rectangle at 64, 32 sized 64 by 32 becomes 0.25 in all
    // four values.
    if (sprite.texture && sprite.texture->Width() > 0 && sprite.texture->Height() > 0) {
        const auto width = static_cast<float>(sprite.texture->Width());
        const auto height = static_cast<float>(sprite.texture->Height());
        drawn.texture = sprite.texture;
        drawn.uv = {sprite.rect.x / width, sprite.rect.y / height, sprite.rect.width / width,
                    sprite.rect.height / height};
    }
    return drawn;
}

void FrameBuildingBackend::AddInterface() {
    for (const CanvasDraw& draw : CanvasDrawList::Collect())
        AddGraphic(draw);
    // The immediate-mode pass draws over the canvases.
    for (const GuiElement& element : Gui::Current().Elements())
        AddGuiElement(element);
}

namespace {

// Controls and windows are boxes behind their text; labels are text alone.
Color GuiBoxColor(GuiElement::Kind kind) {
    switch (kind) {
        case GuiElement::Kind::Window:
            return {0.1f, 0.1f, 0.1f, 0.75f};
        case GuiElement::Kind::Button:
        case GuiElement::Kind::Toggle:
            return {0.3f, 0.3f, 0.3f, 0.9f};
        case GuiElement::Kind::Label:
            break;
    }
    // AddGuiElement draws no box for a label, so this transparent colour only completes the
    // function.
    return Color::Clear();
}

}  // namespace

// Adds up to two overlay items, the box first and its text second, since the overlay is drawn
// bottom first.
void FrameBuildingBackend::AddGuiElement(const GuiElement& element) {
    // The pass lays out from the top left, the frame from the bottom left.
    const float height = static_cast<float>(frame_.screenHeight);
    // On a screen 720 high, an element at y = 10 with height 30 gets its bottom edge at 720 - 10 -
    // 30 = 680 and its top at 710.
    const Rect rect{element.rect.x, height - element.rect.y - element.rect.height, element.rect.width,
                    element.rect.height};
    if (element.kind != GuiElement::Kind::Label) {
        const auto first = static_cast<uint32_t>(frame_.vertices.size());
        const uint32_t firstIndex = static_cast<uint32_t>(frame_.indices.size());
        for (const Vector2 corner : {Vector2{rect.XMin(), rect.YMin()}, Vector2{rect.XMin(), rect.YMax()},
                                     Vector2{rect.XMax(), rect.YMax()}, Vector2{rect.XMax(), rect.YMin()}})
            frame_.vertices.push_back({{corner.x, corner.y, 0}, {0, 0, -1}, {}, {255, 255, 255, 255}});
        AddQuadIndices(first);
        DrawItem& box = AddItem(frame_.overlay, firstIndex, nullptr);
        box.color = GuiBoxColor(element.kind);
        box.blended = true;
        box.depthTest = false;
    }
    // A control without text has had its box added by now and needs no text item.
    if (element.text.empty()) return;
    DrawText text;
    // A toggle's mark stands before its caption.
    text.text = element.kind == GuiElement::Kind::Toggle ? (element.on ? "[x] " : "[ ] ") + element.text
                                                         : element.text;
    text.fontSize = static_cast<float>(element.fontSize);
    text.color = element.textColor;
    text.rect = rect;
    // The alignment counts row by row through a three by three grid: 5 gives 5 % 3 = 2, right, and
    // 5 / 3 = 1, middle. This relies on the order of the enum's values.
    const int anchor = static_cast<int>(element.alignment);
    text.horizontalAlignment = anchor % 3;
    text.verticalAlignment = anchor / 3;
    text.wordWrapping = element.kind == GuiElement::Kind::Label;
    DrawItem& item = frame_.overlay.emplace_back();
    // The index is taken before the text is pushed, so it is the place the text is about to get;
    // the push below must follow without another text between.
    item.text = static_cast<int>(frame_.texts.size());
    item.blended = true;
    item.depthTest = false;
    frame_.texts.push_back(std::move(text));
}

// A text becomes a label for the backend to lay out; other graphics contribute their generated
// mesh.
void FrameBuildingBackend::AddGraphic(const CanvasDraw& draw) {
    const Graphic& graphic = *draw.graphic;
    if (const auto* label = dynamic_cast<const Text*>(&graphic)) {
        const Rect local = label->GetPixelAdjustedRect();
        const Vector3 low = draw.toScreen.MultiplyPoint3x4({local.XMin(), local.YMin(), 0});
        const Vector3 high = draw.toScreen.MultiplyPoint3x4({local.XMax(), local.YMax(), 0});
        // The length of the matrix's first column is the scale along x, and a rotation does not
        // change it. A canvas scale of 2 turns font size 18 into 36.
        const float scale = Vector3(draw.toScreen.m00, draw.toScreen.m10, draw.toScreen.m20).Magnitude();
        DrawText text;
        // Also fills inlineSprites_ and the colour runs, so it has to run before the sprites are
        // copied below. A text with nothing to show adds no item.
        text.text = ShownText(*label, inlineSprites_, &text.colors);
        if (text.text.empty()) return;
        for (const InlineSprite& inline_ : inlineSprites_)
            text.sprites.push_back(DrawnSprite(inline_));
        text.fontSize = label->FontSizeUsed() * scale;
        text.color = label->GetColor() * draw.color;
        // A mirrored canvas can swap the two transformed corners, so the smaller and larger
        // coordinates are picked anew to keep the rectangle's size from going negative.
        text.rect = Rect::MinMaxRect(std::min(low.x, high.x), std::min(low.y, high.y),
                                     std::max(low.x, high.x), std::max(low.y, high.y));
        const auto horizontal = label->HorizontalAlignment();
        // Values other than those named fall back to 0, left here and top below.
        text.horizontalAlignment = horizontal == HorizontalAlignmentOptions::Center  ? 1
                                   : horizontal == HorizontalAlignmentOptions::Right ? 2
                                                                                     : 0;
        const auto vertical = label->VerticalAlignment();
        text.verticalAlignment = vertical == VerticalAlignmentOptions::Middle   ? 1
                                 : vertical == VerticalAlignmentOptions::Bottom ? 2
                                                                                : 0;
        text.wordWrapping = label->WordWrapping();
        DrawItem& item = frame_.overlay.emplace_back();
        item.text = static_cast<int>(frame_.texts.size());
        item.clip = draw.clip;
        item.blended = true;
        item.depthTest = false;
        frame_.texts.push_back(std::move(text));
        return;
    }
    // The mesh stays in the graphic's own space and toScreen places it. Vertex colours carry the
    // graphic's colour, while the item's colour adds the tint that comes with the canvas draw.
    const VertexHelper& mesh = graphic.Mesh();
    if (mesh.CurrentIndexCount() == 0) return;
    const auto first = static_cast<uint32_t>(frame_.vertices.size());
    const uint32_t firstIndex = static_cast<uint32_t>(frame_.indices.size());
    for (const UIVertex& vertex : mesh.Vertices())
        frame_.vertices.push_back(
            {vertex.position, vertex.normal, {vertex.uv0.x, vertex.uv0.y}, vertex.color});
    AppendTriangles(frame_.indices, mesh.Indices(), first, mesh.Vertices().size());
    DrawItem& item = AddItem(frame_.overlay, firstIndex, nullptr);
    item.model = draw.toScreen;
    item.texture = graphic.MainTexture();
    item.color = draw.color;
    item.blended = true;
    item.depthTest = false;
    item.clip = draw.clip;
}

}  // namespace engine
