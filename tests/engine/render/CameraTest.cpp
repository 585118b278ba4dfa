/*
 * Runs cameras inside a live engine harness and compares what they compute with figures worked out
 * by hand. One part asks a camera directly for projections, rays, aspect and the main camera; the
 * other advances a frame or renders on request, then reads what was drawn and which renderers
 * count as visible. The tests that check draw calls swap in a backend that writes them to a list
 * of strings, so order and culling become plain text comparisons. Visibility reflects the latest
 * drawing, so a change to a scene shows up after the next step or render. Expected screen numbers
 * rest on the resolution that the fixtures set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "RecordingRenderBackend.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"

using engine::Camera;
using engine::SceneObject;
using engine::Vector3;
using testing::ElementsAre;

namespace {

// The tolerance is absolute and applies to each axis separately. EXPECT rather than ASSERT lets
// one failure report all the axes that are off.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what = "") {
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

class Cameras : public testing::Test {
protected:
    // The harness member is built before this body runs, so the resolution is set on a running
    // engine. Tests that don't change it rely on an aspect of 2 and a screen centre of (500, 250).
    Cameras() { engine::Screen::SetResolution(1000, 500, true); }

    // The camera starts enabled and untagged. The scene object owns it, so the reference holds
    // until that object is destroyed.
    Camera& MakeCamera(const char* name, Vector3 position = {}, Vector3 angles = {}) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(angles);
        return object.AddComponent<Camera>();
    }

    testkit::EngineHarness harness;
};

TEST_F(Cameras, ProjectsByTheLeftHandedYUpConvention) {
    // 90 degrees of vertical view and a square screen: at distance 1 the view spans -1..1 both ways.
    engine::Screen::SetResolution(1000, 1000, true);
    Camera& camera = MakeCamera("Camera");
    camera.SetFieldOfView(90);
    // A point on the view axis lands in the centre at any distance; the third component carries
    // its depth, here 2.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 2}), {500, 500, 2});
    // Half the view's width at depth 1 is tan(45°) = 1, so x = 1 is the right edge: (1 + 1) / 2 *
    // 1000 = 1000.
    ExpectNear(camera.WorldToScreenPoint({1, 0, 1}), {1000, 500, 1}, "+x is to the right");
    // Viewport coordinates run from 0 to 1: a height of 0.5 in a view reaching from -1 to 1 gives
    // (0.5 + 1) / 2 = 0.75.
    ExpectNear(camera.WorldToViewportPoint({0, 0.5f, 1}), {0.5f, 0.75f, 1}, "+y is up");
    // A positive yaw turns the view from +z towards +x.
    camera.GetTransform().SetEulerAngles({0, 90, 0});
    // After the turn this point lies five units straight ahead, hence the centre at depth 5.
    ExpectNear(camera.WorldToScreenPoint({5, 0, 0}), {500, 500, 5});
}

TEST_F(Cameras, ScreenAndWorldPointsMakeARoundTrip) {
    struct Case {
        bool orthographic;
        Vector3 world;
    };
    // All four points lie in front of the camera. The moved and tilted camera makes a mistake in
    // the view transform show, which one at the origin could hide.
    const Case cases[] = {
        {false, {3, 4, 12}}, {false, {-6, 1.5f, 30}}, {true, {2, -1, 8}}, {true, {-4, 3, 2}}};
    Camera& camera = MakeCamera("Camera", {1, 2, -3}, {10, 25, 0});
    camera.SetFieldOfView(50);
    camera.SetOrthographicSize(6);
    for (const Case& c : cases) {
        camera.SetOrthographic(c.orthographic);
        const Vector3 screen = camera.WorldToScreenPoint(c.world);
        // The way back works because the screen point keeps its depth; x and y alone would fix
        // just a line of possible world points.
        ExpectNear(camera.ScreenToWorldPoint(screen), c.world);
        ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(c.world)), c.world);
        ExpectNear(camera.ViewportToScreenPoint(camera.ScreenToViewportPoint(screen)), screen);
    }
}

TEST_F(Cameras, TheRayThroughTheCentreRunsAlongTheViewFromTheNearPlane) {
    Camera& camera = MakeCamera("Camera", {0, 5, -10}, {20, -30, 0});
    camera.SetNearClipPlane(0.5f);
    const engine::Transform& transform = camera.GetTransform();
    // Through the centre both projections must give the same ray: perspective rays spread from the
    // camera and orthographic ones run parallel, but the middle one follows the axis in either
    // case.
    for (bool orthographic : {false, true}) {
        camera.SetOrthographic(orthographic);
        const engine::Ray ray = camera.ScreenPointToRay({500, 250, 0});
        ExpectNear(ray.direction, transform.Forward());
        // The origin lies on the near plane, 0.5 in front of the camera, not at the camera's own
        // position.
        ExpectNear(ray.origin, transform.Position() + transform.Forward() * 0.5f);
    }
}

TEST_F(Cameras, AScreenPointsRayPassesThroughTheWorldPointSeenThere) {
    Camera& camera = MakeCamera("Camera", {2, 3, -8}, {15, 10, 0});
    const Vector3 target{-1, 0.5f, 6};
    const engine::Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(target));
    // With a direction of unit length the dot product is the distance along the ray to the point
    // nearest the target. That point equals the target just when the ray runs through it.
    const float along = Vector3::Dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target);
}

TEST_F(Cameras, AspectFollowsTheTargetOrTheScreenUnlessSet) {
    Camera& camera = MakeCamera("Camera");
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    camera.SetRect({0, 0, 0.5f, 1});
    // Half of 1000 by the full 500 makes 500:500.
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f) << "half the screen's width";
    camera.SetTargetTexture(std::make_shared<engine::RenderTexture>(300, 100, 16));
    // The full rect comes back first, so that the texture alone decides: 300 / 100 = 3. With the
    // half rect it would be 1.5.
    camera.SetRect({0, 0, 1, 1});
    EXPECT_FLOAT_EQ(camera.Aspect(), 3.0f);
    camera.SetAspect(1);
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    // Dropping the explicit value returns to the texture's 3, not to the screen's 2.
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 3.0f);
}

TEST_F(Cameras, MainIsTheFirstEnabledCameraTaggedMain) {
    MakeCamera("Other");
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    // Three enabled cameras exist, yet without the tag none of them is the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
    first.Owner().SetTag(Camera::kMainCameraTag);
    second.Owner().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Disabled and inactive cameras drop out of the count, which leaves the untagged "Other".
    EXPECT_EQ(Camera::AllCamerasCount(), 1);
}

// A renderer that counts how often its world bounds are measured.
struct CountedRenderer : engine::Renderer {
    // Mutable because the bounds are asked for through a const method.
    mutable int measured = 0;
    engine::Bounds GetBounds() const override {
        ++measured;
        // Passing on the base result keeps culling as it would be without the counter.
        return Renderer::GetBounds();
    }
};

// Behind the backend that draws nothing (headless runs) a camera hands over no renderers, so no bounds are
// measured while the frame draws; whether a renderer is visible is worked out when someone asks, against
// the views of the last draw phase and of cameras rendered on request since.
TEST_F(Cameras, BehindABackendThatDrawsNothingVisibilityIsWorkedOutOnlyWhenAsked) {
    Camera& camera = MakeCamera("Camera");
    camera.SetCullingMask(1 << 0);
    // The explicit return type matters: a plain auto return would hand back a copy, and the counts
    // would be read from an object the engine doesn't know.
    const auto make = [](const char* name, Vector3 position, int layer) -> CountedRenderer& {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<CountedRenderer>();
    };
    CountedRenderer& ahead = make("Ahead", {0, 0, 10}, 0);
    CountedRenderer& behind = make("Behind", {0, 0, -10}, 0);
    CountedRenderer& otherLayer = make("OtherLayer", {0, 0, 10}, 4);
    harness.Step();
    harness.Step();
    // Counts can't fall below zero, so a zero sum means that each one is zero.
    EXPECT_EQ(ahead.measured + behind.measured + otherLayer.measured, 0);
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    EXPECT_FALSE(otherLayer.IsVisible());
    EXPECT_EQ(otherLayer.measured, 0) << "a renderer on a layer no view sees is not measured";

    // The step after this draws with no enabled camera, which replaces the views of the earlier
    // frames with none.
    camera.SetEnabled(false);
    harness.Step();
    EXPECT_FALSE(ahead.IsVisible()) << "no camera drew in the last draw phase";
    camera.Render();
    EXPECT_TRUE(ahead.IsVisible()) << "seen by a camera rendered on request in this frame";
    // A new draw phase also discards the view added by the request, and the camera is still
    // disabled.
    harness.Step();
    EXPECT_FALSE(ahead.IsVisible());
}

class CameraDrawing : public Cameras {
protected:
    // The base fixture and the list are both complete before this body runs, so the backend can be
    // given the list at once.
    CameraDrawing() {
        engine::RenderSystem::Current().SetBackend(
            std::make_unique<rendertest::RecordingRenderBackend>(calls));
    }

    engine::MeshRenderer& MakeRenderer(const char* name, Vector3 position, int layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<engine::MeshRenderer>();
    }

    // Shared with the backend and growing over steps until a test clears it. A drawn camera adds
    // its name, a colon and the renderers it was handed, between the frame's "begin" and "end".
    std::vector<std::string> calls;
};

TEST_F(CameraDrawing, EnabledCamerasDrawEachFrameInDepthOrder) {
    // Created in the reverse of the depth order, so that creation order alone can't satisfy the
    // check.
    MakeCamera("Late").SetDepth(5);
    MakeCamera("Early").SetDepth(-1);
    MakeCamera("Off").SetEnabled(false);
    harness.Step();
    EXPECT_THAT(calls, ElementsAre("begin", "Early:", "Late:", "end"));
}

TEST_F(CameraDrawing, ACameraSeesWhatIsInItsViewAndOnItsLayers) {
    Camera& camera = MakeCamera("Camera");
    // Bits 0 and 3 let layers 0 and 3 through; layer 4 stays out although its object stands right
    // ahead.
    camera.SetCullingMask(1 << 0 | 1 << 3);
    auto& ahead = MakeRenderer("Ahead", {0, 0, 10});
    auto& behind = MakeRenderer("Behind", {0, 0, -10});
    auto& farSide = MakeRenderer("FarSide", {100, 0, 10});
    auto& otherLayer = MakeRenderer("OtherLayer", {0, 0, 10}, 4);
    auto& layerThree = MakeRenderer("LayerThree", {0, 1, 12}, 3);
    harness.Step();
    EXPECT_THAT(calls, ElementsAre("begin", "Camera: Ahead LayerThree", "end"));
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    EXPECT_FALSE(farSide.IsVisible());
    EXPECT_FALSE(otherLayer.IsVisible());
    ahead.GetTransform().SetPosition({0, 0, -20});
    harness.Step();
    EXPECT_FALSE(ahead.IsVisible()) << "visibility is that of the last draw";
    EXPECT_TRUE(layerThree.IsVisible());
}

// A box is seen when any part of it reaches into the view: each row's box lies outside the view but for its
// size along one axis, and the same size along another axis leaves it out. The camera stands at the origin
// looking along +z on a 2:1 screen (at a depth of 10 the view reaches about 11.5 to each side, 5.8 up and
// down).
struct BoxReach {
    const char* what;
    Vector3 center;
    // Full lengths, not half: a size of 20 around x = 20 spans 10 to 30.
    Vector3 size;
    bool seen;
};

// In the first row the near side at x = 10 is inside the reach of 11.5; turned upright, the box
// starts at 19.5 and misses. From above, 12 - 8 = 4 is under 5.8, while a height of 1 gives 11.5.
// From behind, -10 + 15 = 5 lies ahead of the camera. The deep far box begins at 950, before the
// far plane.
const BoxReach kBoxReach[] = {
    {"wide, from the right", {20, 0, 10}, {20, 1, 1}, true},
    {"as tall as that is wide, from the right", {20, 0, 10}, {1, 20, 1}, false},
    {"wide, from the left", {-20, 0, 10}, {20, 1, 1}, true},
    {"tall, from above", {0, 12, 10}, {1, 16, 1}, true},
    {"as wide as that is tall, from above", {0, 12, 10}, {16, 1, 1}, false},
    {"tall, from below", {0, -12, 10}, {1, 16, 1}, true},
    {"deep, from behind", {0, 0, -10}, {1, 1, 30}, true},
    {"as wide as that is deep, from behind", {0, 0, -10}, {30, 1, 1}, false},
    {"deep, from beyond the far plane", {0, 0, 1100}, {1, 1, 300}, true},
    {"as tall as that is deep, beyond the far plane", {0, 0, 1100}, {1, 300, 1}, false},
    {"without end, from behind", {0, 0, -10}, Vector3::One() * std::numeric_limits<float>::infinity(), true},
};

class BoxesReachingIntoTheView : public testing::TestWithParam<BoxReach> {
protected:
    BoxesReachingIntoTheView() { engine::Screen::SetResolution(1000, 500, true); }
    testkit::EngineHarness harness;
};

TEST_P(BoxesReachingIntoTheView, ABoxIsSeenWhenAnyPartOfItIsInView) {
    const BoxReach& row = GetParam();
    SceneObject::Create("Camera").AddComponent<Camera>();
    auto& renderer = SceneObject::Create("Box").AddComponent<engine::MeshRenderer>();
    // The box object is left where it was created, so these local bounds serve as world bounds.
    renderer.SetLocalBounds({row.center, row.size});
    harness.Step();
    EXPECT_EQ(renderer.IsVisible(), row.seen) << row.what;
}

// Each row runs as a test of its own with a fresh harness, so no camera or box carries over to the
// next.
INSTANTIATE_TEST_SUITE_P(Table, BoxesReachingIntoTheView, testing::ValuesIn(kBoxReach), testkit::CaseIndex());

// Draw order: render queue, then sorting order, then the order the renderers joined. A backend that draws
// nothing sees the same renderers, unsorted, and they are marked visible all the same.
TEST_F(CameraDrawing, RenderersReachTheBackendInDrawOrderWhenItDraws) {
    MakeCamera("Camera");
    const auto queued = [](int queue) {
        auto material = std::make_shared<engine::Material>();
        material->SetRenderQueue(queue);
        return material;
    };
    // Queue outranks sorting order: "Transparent" keeps order 0 and still comes after "LateOpaque"
    // with 2. The three without a material fall between queues 1000 and 3000, and "Opaque"
    // precedes "AlsoOpaque" because it joined first.
    MakeRenderer("Transparent", {0, 0, 10}).SetSharedMaterial(queued(3000));
    MakeRenderer("LateOpaque", {0, 0, 10}).SetSortingOrder(2);
    MakeRenderer("Opaque", {0, 0, 10});
    MakeRenderer("Background", {0, 0, 10}).SetSharedMaterial(queued(1000));
    auto& alsoOpaque = MakeRenderer("AlsoOpaque", {0, 0, 10});
    harness.Step();
    EXPECT_THAT(calls,
                ElementsAre("begin", "Camera: Background Opaque AlsoOpaque LateOpaque Transparent", "end"));

    // The false marks the new backend as one that draws nothing. It writes to the same list, hence
    // the clearing before the next step.
    engine::RenderSystem::Current().SetBackend(
        std::make_unique<rendertest::RecordingRenderBackend>(calls, false));
    calls.clear();
    alsoOpaque.GetTransform().SetPosition({0, 0, -10});
    harness.Step();
    // This is the order of creation, without the renderer that was moved behind the camera:
    // culling still happens, sorting doesn't.
    EXPECT_THAT(calls, ElementsAre("begin", "Camera: Transparent LateOpaque Opaque Background", "end"));
    EXPECT_FALSE(alsoOpaque.IsVisible());
    EXPECT_TRUE(engine::SceneObject::Find("Background")->GetComponent<engine::MeshRenderer>()->IsVisible());
}

TEST_F(CameraDrawing, RenderOnRequestDrawsEvenOnAnInactiveObjectAndCreatesTheTarget) {
    Camera& preview = MakeCamera("Preview");
    preview.Owner().SetActive(false);
    auto target = std::make_shared<engine::RenderTexture>(64, 64, 16);
    preview.SetTargetTexture(target);
    harness.Step();
    EXPECT_EQ(preview.RenderCount(), 0) << "an inactive camera does not draw by itself";
    preview.Render();
    preview.Render();
    EXPECT_EQ(preview.RenderCount(), 2);
    // No step lies between the requests and this check, so the frame number is still the same.
    EXPECT_EQ(preview.LastRenderFrame(), engine::Time::FrameCount());
    EXPECT_TRUE(target->IsCreated());
    // The pair "begin" and "end" comes from the step, which drew no camera. Requested renders add
    // their lines outside such a pair.
    EXPECT_THAT(calls, ElementsAre("begin", "end", "Preview:", "Preview:"));
}

TEST_F(CameraDrawing, CurrentIsTheCameraBeingDrawn) {
    struct Probe final : engine::RenderBackend {
        std::vector<Camera*> seen;
        void BeginFrame(const engine::RenderFrameInfo&) override {}
        void DrawCamera(const Camera&, const std::vector<const engine::Renderer*>&) override {
            // The current camera is read during the draw itself, since it is null again once the
            // request returns.
            seen.push_back(Camera::Current());
        }
        void EndFrame() override {}
    };
    auto probe = std::make_unique<Probe>();
    // Taken before the move empties the pointer; it stays valid while the render system keeps this
    // backend.
    Probe& recorded = *probe;
    engine::RenderSystem::Current().SetBackend(std::move(probe));
    Camera& camera = MakeCamera("Camera");
    camera.Render();
    EXPECT_THAT(recorded.seen, ElementsAre(&camera));
    EXPECT_EQ(Camera::Current(), nullptr);
}

}  // namespace
