/*
 * Checks the frames that FrameBuildingBackend makes out of a scene, without drawing anything. The
 * fixture gives the render system a backend that copies each submitted DrawFrame into a vector; a
 * test sets up cameras, renderers or a canvas, calls harness.Step() or Camera::Render(), and
 * examines the copies. In a frame, passes stand for cameras, items for scene geometry and overlay
 * for the interface. An item holds no geometry itself: its firstIndex and indexCount mark a
 * stretch of the frame's shared indices, which in turn select from the shared vertices.
 */
#include "engine/draw/FrameBuildingBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/PlaceRect.h"

namespace {

using engine::Color;
using engine::Vector3;

// Keeps a copy of every frame submitted.
class KeepingBackend final : public engine::FrameBuildingBackend {
public:
    // The render system owns the backend, so the frames go into a vector that belongs to the test
    // and can be read there. That vector must be alive whenever a frame is submitted.
    explicit KeepingBackend(std::vector<engine::DrawFrame>& frames) : frames_(frames) {}

protected:
    // The copy is needed because the argument is only a reference; the stored frame stays readable
    // while later ones are built.
    void Submit(const engine::DrawFrame& frame) override { frames_.push_back(frame); }

private:
    std::vector<engine::DrawFrame>& frames_;
};

class FrameBuildingTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the harness already exists and Current()
    // is the render system of its run.
    FrameBuildingTest() {
        engine::RenderSystem::Current().SetBackend(std::make_unique<KeepingBackend>(frames));
    }

    // A system at (0, 3, 0) that emits only when told, along its forward axis at the speed.
    static engine::ParticleSystem& Particles(const std::string& name, float speed, float size) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition({0, 3, 0});
        auto& particles = object.AddComponent<engine::ParticleSystem>();
        particles.Main().startSpeed = speed;
        particles.Main().startSize = size;
        particles.Emission().rateOverTime = 0;
        // Without a shape the particles start at the system's own position and leave along its
        // forward axis, which lets a test predict where each quad lies.
        particles.Shape().enabled = false;
        return particles;
    }
    // The default place looks at the origin: an unrotated camera faces +z, so from z = -10 the
    // scene lies ahead of it.
    static engine::Camera& MakeCamera(const std::string& name, Vector3 position = {0, 0, -10}) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<engine::Camera>();
    }

    // Makes a box with sides of one unit. The material is shared, not copied, so passing one
    // pointer to several cubes gives them the same material.
    static engine::MeshRenderer& Cube(const std::string& name, std::shared_ptr<engine::Material> material,
                                      Vector3 position = {}) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(
            std::make_shared<engine::Mesh>(engine::MeshShapes::Box(Vector3::One())));
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    static std::shared_ptr<engine::Material> Painted(Color color, const char* shader = "Standard",
                                                     int queue = -1) {
        auto material = std::make_shared<engine::Material>(engine::Shader::Find(shader));
        material->SetColor(color);
        material->SetRenderQueue(queue);
        return material;
    }

    // Needs a submitted frame: back() on an empty vector is undefined, so a step or a Render()
    // must come first.
    const engine::DrawFrame& Last() const { return frames.back(); }

    testkit::EngineHarness harness;
    std::vector<engine::DrawFrame> frames;
};

// One clear flag with the two clears that its pass must ask for.
struct ClearCase {
    engine::CameraClearFlags flags;
    bool color;
    bool depth;
};

// Joins the scene fixture with the parameter, so each case runs in a new harness with an empty
// frame list.
class ClearFlagsTest : public FrameBuildingTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearFlagsTest, APassClearsAsItsCameraSays) {
    MakeCamera("Camera").SetClearFlags(GetParam().flags);
    harness.Step();
    ASSERT_EQ(Last().passes.size(), 1u);
    EXPECT_EQ(Last().passes[0].clearColor, GetParam().color);
    EXPECT_EQ(Last().passes[0].clearDepth, GetParam().depth);
}

// Skybox clears just as SolidColor does. Depth keeps the colour already there and clears depth
// alone, which lets one camera draw on top of another, and Nothing leaves both as the earlier pass
// left them.
INSTANTIATE_TEST_SUITE_P(Flags, ClearFlagsTest,
                         ::testing::Values(ClearCase{engine::CameraClearFlags::Skybox, true, true},
                                           ClearCase{engine::CameraClearFlags::SolidColor, true, true},
                                           ClearCase{engine::CameraClearFlags::Depth, false, true},
                                           ClearCase{engine::CameraClearFlags::Nothing, false, false}),
                         testkit::CaseIndex());

TEST_F(FrameBuildingTest, EachCameraIsAPassInDepthOrderWithItsViewportTargetViewAndLight) {
    // Created first but given the higher depth, so that creation order alone would put the passes
    // the wrong way round.
    engine::Camera& late = MakeCamera("Late");
    late.SetDepth(5);
    late.SetRect({0.5f, 0, 0.5f, 1});
    engine::Camera& early = MakeCamera("Early", {1, 2, -3});
    early.SetDepth(-1);
    auto target = std::make_shared<engine::RenderTexture>(64, 32);
    early.SetTargetTexture(target);
    engine::SceneObject& sun = engine::SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({90, 0, 0});
    auto& light = sun.AddComponent<engine::Light>();
    light.SetType(engine::LightType::Directional);
    light.SetColor({1, 0.5f, 0.25f});
    light.SetIntensity(2);
    harness.Step();

    const engine::DrawFrame& frame = Last();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_TRUE(frame.present);
    EXPECT_EQ(frame.passes[0].target, target);
    // With a target the viewport is measured in the texture's pixels, 64 by 32, and not in those
    // of the screen.
    EXPECT_EQ(frame.passes[0].viewport, (engine::Rect{0, 0, 64, 32}));
    EXPECT_EQ(frame.passes[0].view, early.WorldToCameraMatrix());
    EXPECT_EQ(frame.passes[0].projection, early.ProjectionMatrix());
    EXPECT_EQ(frame.passes[1].target, nullptr);
    // The camera's rect is in fractions of the screen, here 1920 by 1080: x and width are both 0.5
    // * 1920 = 960, and the height is 1 * 1080.
    EXPECT_EQ(frame.passes[1].viewport, (engine::Rect{960, 0, 960, 1080}));
    // Straight down, at twice its colour.
    EXPECT_NEAR(frame.passes[1].lightDirection.y, -1, 1e-5f);
    // The intensity is already multiplied in: 0.5 * 2 = 1 for green and 0.25 * 2 = 0.5 for blue.
    EXPECT_FLOAT_EQ(frame.passes[1].lightColor.g, 1);
    EXPECT_FLOAT_EQ(frame.passes[1].lightColor.b, 0.5f);
}

TEST_F(FrameBuildingTest, ItemsFollowTheEnginesOrderWithTheirMaterialsColourTextureAndShading) {
    MakeCamera("Camera");
    auto glass = Painted({0, 0, 1, 0.5f}, "Standard", 3000);
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    auto wood = Painted({0.8f, 0.5f, 0.3f});
    wood->SetMainTexture(texture);
    wood->SetMainTextureScale({2, 3});
    // Created first, yet expected last: its render queue of 3000 has to outweigh the order of
    // creation.
    Cube("Glass", glass);
    Cube("Wood", wood, {1, 0, 0});
    Cube("Flat", Painted(Color::Red(), "Unlit/Color"));
    // No colour of its own or of its shader: drawn white.
    Cube("Plain", std::make_shared<engine::Material>());
    harness.Step();

    const engine::DrawFrame& frame = Last();
    ASSERT_EQ(frame.items.size(), 4u);
    // Queue 3000 after the geometry queue, and blended.
    const engine::DrawItem& last = frame.items[3];
    EXPECT_TRUE(last.blended);
    EXPECT_EQ(last.color.b, 1);
    // The three opaque cubes come out here in the order they were created: Wood, Flat, Plain.
    const engine::DrawItem& woodItem = frame.items[0];
    EXPECT_EQ(woodItem.texture, texture);
    EXPECT_EQ(woodItem.textureScale, (engine::Vector2{2, 3}));
    EXPECT_TRUE(woodItem.lit);
    EXPECT_FALSE(woodItem.blended);
    EXPECT_EQ(woodItem.model.GetPosition(), (Vector3{1, 0, 0}));
    // A box has 6 faces of 2 triangles with 3 indices each, which makes 36.
    EXPECT_EQ(woodItem.indexCount, 36u);
    // Shading follows the shader: "Unlit/Color" turns lighting off, while the "Standard" wood
    // above is lit.
    EXPECT_FALSE(frame.items[1].lit);
    EXPECT_EQ(frame.items[1].color, Color::Red());
    EXPECT_EQ(frame.items[2].color, Color::White());
}

TEST_F(FrameBuildingTest, StripsAndParticlesTurnToTheCamera) {
    MakeCamera("Camera");
    auto& line = engine::SceneObject::Create("Line").AddComponent<engine::LineRenderer>();
    line.SetPositions({{-1, 0, 0}, {1, 0, 0}});
    line.SetStartWidth(0.4f);
    line.SetEndWidth(0.4f);
    Particles("Sparks", 0, 0.5f).Emit(3);
    harness.Step();

    const engine::DrawFrame& frame = Last();
    ASSERT_EQ(frame.items.size(), 2u);
    // Seen from -z, a strip along x spreads along y by half its width.
    const engine::DrawItem& strip = frame.items[0];
    // Two points make one segment, drawn as a quad of two triangles, so 6 indices.
    ASSERT_EQ(strip.indexCount, 6u);
    const engine::DrawVertex& first = frame.vertices[frame.indices[strip.firstIndex]];
    // The width of 0.4 is split evenly over both sides of the line. The absolute value is taken
    // because the first corner may lie on either side.
    EXPECT_NEAR(std::abs(first.position.y), 0.2f, 1e-5f);
    EXPECT_NEAR(first.position.z, 0, 1e-5f);
    // Three quads of half a unit, square to the view.
    const engine::DrawItem& quads = frame.items[1];
    // Three particles at 6 indices each share a single item.
    EXPECT_EQ(quads.indexCount, 18u);
    EXPECT_TRUE(quads.blended);
    const engine::DrawVertex& a = frame.vertices[frame.indices[quads.firstIndex]];
    // The first and third indices of a quad name opposite corners. Their difference therefore
    // gives its full width and height, and their mean gives its centre, which stays at the
    // system's height of 3 because the start speed is 0.
    const engine::DrawVertex& c = frame.vertices[frame.indices[quads.firstIndex + 2]];
    EXPECT_NEAR(std::abs(c.position.x - a.position.x), 0.5f, 1e-4f);
    EXPECT_NEAR(std::abs(c.position.y - a.position.y), 0.5f, 1e-4f);
    EXPECT_NEAR(a.position.z, c.position.z, 1e-5f);
    EXPECT_NEAR((a.position.y + c.position.y) / 2, 3, 1e-4f);
}

TEST_F(FrameBuildingTest, StretchedParticlesRunAlongTheirFlightInTheirMaterial) {
    MakeCamera("Camera");
    engine::ParticleSystem& particles = Particles("Drops", 10, 0.1f);
    // Its forward axis turned down: the drops fall.
    particles.GetTransform().SetEulerAngles({90, 0, 0});
    auto material = std::make_shared<engine::Material>();
    material->SetColor({0.5f, 0.6f, 1, 0.4f});
    material->SetMainTexture(std::make_shared<engine::Texture2D>(4, 4));
    engine::ParticleSystem::RendererModule& look = particles.Renderer();
    look.material = material;
    look.renderMode = engine::ParticleSystemRenderMode::Stretch;
    // A stretched quad's length is size * lengthScale + speed * velocityScale, here 0.1 * 3 + 10 *
    // 0.02 = 0.5, while its width stays at the size, 0.1.
    look.lengthScale = 3;
    look.velocityScale = 0.02f;
    particles.Emit(2);
    harness.Step();

    const engine::DrawFrame& frame = Last();
    ASSERT_EQ(frame.items.size(), 1u);
    const engine::DrawItem& quads = frame.items[0];
    // Two particles at 6 indices each; stretching changes a quad's corners but not their number.
    EXPECT_EQ(quads.indexCount, 12u);
    EXPECT_TRUE(quads.blended);
    EXPECT_EQ(quads.color, (Color{0.5f, 0.6f, 1, 0.4f}));
    EXPECT_EQ(quads.texture, material->MainTexture());
    const engine::DrawVertex& a = frame.vertices[frame.indices[quads.firstIndex]];
    const engine::DrawVertex& b = frame.vertices[frame.indices[quads.firstIndex + 1]];
    // These checks depend on the order of a quad's indices: from 0 to 1 runs along the flight, and
    // 5 is the corner next to 0 across it. A change to that order would swap length and width
    // here.
    const engine::DrawVertex& d = frame.vertices[frame.indices[quads.firstIndex + 5]];
    // Three sizes and a fiftieth of the speed long, straight down; a size wide, across the view.
    EXPECT_NEAR((b.position - a.position).Magnitude(), 0.1f * 3 + 10 * 0.02f, 1e-4f);
    EXPECT_NEAR(std::abs((b.position - a.position).Normalized().y), 1, 1e-4f);
    EXPECT_NEAR(std::abs(d.position.x - a.position.x), 0.1f, 1e-4f);
    EXPECT_NEAR(d.position.z, a.position.z, 1e-5f);
}

TEST_F(FrameBuildingTest, TheInterfaceComesLastInScreenPixelsWithClipsAndLabels) {
    engine::SceneObject& canvasObject = engine::SceneObject::CreateWithRect("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    const auto place = [](engine::Component& parent, const char* name,
                          engine::Rect rect) -> engine::SceneObject& {
        return testkit::PlaceRect(parent.GetTransform(), name, rect).Owner();
    };
    auto& canvas = *canvasObject.GetComponent<engine::Canvas>();
    engine::SceneObject& mask = place(canvas, "Mask", {100, 100, 50, 50});
    mask.AddComponent<engine::RectMask2D>();
    // The image is 200 wide inside a mask of 50, so part of it must not show. The item carries the
    // mask's rect as its clip for that.
    place(*mask.GetTransform().Owner().GetComponent<engine::RectMask2D>(), "Inside", {0, 0, 200, 20})
        .AddComponent<engine::Image>();
    auto& label = place(canvas, "Label", {10, 20, 300, 40}).AddComponent<engine::Text>();
    // The colour tag is markup: it must not reach the text handed on, which reads "Home 12".
    label.SetText("<color=#ff0000>Home</color> 12");
    label.SetFontSize(30);
    label.SetColor({1, 1, 0, 1});
    engine::SceneObject& hidden = place(canvas, "Hidden", {0, 0, 10, 10});
    // An alpha of 0 on the group hides what lies below it, so "Gone" adds no item at all.
    hidden.AddComponent<engine::CanvasGroup>().SetAlpha(0);
    place(*hidden.GetComponent<engine::CanvasGroup>(), "Gone", {0, 0, 10, 10}).AddComponent<engine::Image>();
    harness.Step();

    const engine::DrawFrame& frame = Last();
    // Three elements were placed, and the hidden one is left out.
    ASSERT_EQ(frame.overlay.size(), 2u);
    const engine::DrawItem& image = frame.overlay[0];
    EXPECT_FALSE(image.depthTest);
    ASSERT_TRUE(image.clip);
    EXPECT_EQ(*image.clip, (engine::Rect{100, 100, 50, 50}));
    // Vertices are relative to the item and the model matrix moves them into place, so the two are
    // added: the mask's left edge at 100 plus the image's own offset of 0.
    EXPECT_EQ(frame.vertices[frame.indices[image.firstIndex]].position.x + image.model.GetPosition().x, 100);
    const engine::DrawItem& text = frame.overlay[1];
    // This is an index into frame.texts, so 0 means the first entry and not the absence of text.
    ASSERT_EQ(text.text, 0);
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_EQ(frame.texts[0].text, "Home 12");
    EXPECT_EQ(frame.texts[0].fontSize, 30);
    EXPECT_EQ(frame.texts[0].rect, (engine::Rect{10, 20, 300, 40}));
    EXPECT_EQ(frame.texts[0].color, (Color{1, 1, 0, 1}));
}

TEST_F(FrameBuildingTest, ACameraRenderedOnRequestIsAFrameOfItsOwnNotPresented) {
    engine::Camera& camera = MakeCamera("Portrait");
    // A disabled camera takes no part in the step's frame, but Render() still draws it.
    camera.SetEnabled(false);
    camera.SetTargetTexture(std::make_shared<engine::RenderTexture>(16, 16));
    // Submits at once, without waiting for a step, which is why one frame is already there.
    camera.Render();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_FALSE(frames[0].present);
    EXPECT_EQ(frames[0].passes.size(), 1u);
    harness.Step();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[1].present);
    // A step submits a frame to present even when no enabled camera gives it a pass.
    EXPECT_TRUE(frames[1].passes.empty());
}

// The smallest rect around the points.
engine::Rect Around(const std::vector<engine::Vector2>& points) {
    // Starts from the first point, since starting from zero would pull the rect to the origin:
    // corners from (200, 100) to (264, 148) would give a rect beginning at (0, 0). An empty list
    // makes at() throw.
    engine::Vector2 low = points.at(0), high = points.at(0);
    for (const engine::Vector2 point : points) {
        low = engine::Vector2::Min(low, point);
        high = engine::Vector2::Max(high, point);
    }
    return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// A portrait camera draws into its texture on request, between frames; the frame's interface then samples
// that very texture where the raw image lies, over the raw image's rect.
TEST_F(FrameBuildingTest, ARawImageShowsWhatACameraDrewIntoItsRenderTexture) {
    engine::Camera& camera = MakeCamera("Portrait");
    camera.SetEnabled(false);
    auto portrait = std::make_shared<engine::RenderTexture>(32, 32, 16);
    camera.SetTargetTexture(portrait);
    Cube("Model", Painted(Color::Red(), "Unlit/Color"));
    engine::SceneObject& canvasObject = engine::SceneObject::CreateWithRect("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& image = testkit::PlaceRect(canvasObject.GetTransform(), "Portrait", {200, 100, 64, 48})
                      .Owner()
                      .AddComponent<engine::RawImage>();
    // Image and camera hold the same texture object, so the interface needs no copy of the pixels
    // and shows whatever was drawn last.
    image.SetTexture(portrait);

    // Must come before the step: the frame that fills the texture has to be submitted ahead of the
    // one that samples it.
    camera.Render();
    harness.Step();

    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(frames[0].passes.size(), 1u);
    EXPECT_EQ(frames[0].passes[0].target, portrait);
    EXPECT_EQ(frames[0].items.size(), 1u) << "the camera draws the model into the texture";
    const engine::DrawFrame& frame = frames[1];
    ASSERT_EQ(frame.overlay.size(), 1u);
    const engine::DrawItem& shown = frame.overlay[0];
    EXPECT_EQ(shown.texture, portrait);
    ASSERT_EQ(shown.indexCount, 6u);
    std::vector<engine::Vector2> corners, uvs;
    // The six indices visit the quad's four corners, two of them twice; the repeats do not change
    // the rect around them.
    for (uint32_t i = 0; i < shown.indexCount; ++i) {
        const engine::DrawVertex& vertex = frame.vertices[frame.indices[shown.firstIndex + i]];
        // The model matrix takes the corner to screen pixels, while the texture coordinate is used
        // unchanged.
        const Vector3 screen = shown.model.MultiplyPoint3x4(vertex.position);
        corners.emplace_back(screen.x, screen.y);
        uvs.push_back(vertex.uv);
    }
    EXPECT_EQ(Around(corners), (engine::Rect{200, 100, 64, 48}));
    EXPECT_EQ(Around(uvs), (engine::Rect{0, 0, 1, 1})) << "the whole texture, the right way up";
}

}  // namespace
