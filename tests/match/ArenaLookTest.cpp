/*
 * Builds the default arena and compares what is drawn with what the physics uses, so that a player
 * sees the shapes the ball hits. The test walks the box and ring colliders and matches each with
 * the mesh on the same object, then looks at the floor with its painted lines, and last at the
 * lighting. The harness must exist before the arena is built, since the scene objects live in it.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/TorusCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "kit/EngineHarness.h"
#include "match/ArenaBuilder.h"
#include "match/GameStadium.h"

namespace courtrover {
namespace {

// Gives the mesh only if the object has both a filter and a renderer, since a mesh without a
// renderer is not drawn; otherwise null. The pointer is borrowed from the filter's shared mesh and
// is not to be kept or freed.
const engine::Mesh* MeshOf(const engine::SceneObject& object) {
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    return filter && object.GetComponent<engine::MeshRenderer>() ? filter->SharedMesh().get() : nullptr;
}

TEST(ArenaLook, EverySolidPartIsShownInItsMaterialsColourUnderTheArenasLight) {
    testkit::EngineHarness harness;
    GameStadium* stadium = ArenaBuilder::Build("default");
    ASSERT_NE(stadium, nullptr);
    engine::SceneObject& arena = stadium->Owner();

    int boxes = 0;
    for (auto* box : arena.GetComponentsInChildren<engine::BoxCollider>(true)) {
        const engine::Mesh* mesh = MeshOf(box->Owner());
        // A trigger only senses the ball passing, so it must have nothing to show; it is also left
        // out of the count of solid boxes.
        if (box->IsTrigger()) {
            EXPECT_EQ(mesh, nullptr) << box->Owner().Name();
            continue;
        }
        ASSERT_NE(mesh, nullptr) << box->Owner().Name();
        // The drawn box must have the collider's size, or the ball would bounce off thin air or
        // sink into the picture.
        EXPECT_EQ(mesh->bounds.Size(), box->Size()) << box->Owner().Name();
        ++boxes;
    }
    // Four fences, two bands, two boards.
    EXPECT_EQ(boxes, 8);
    for (auto* ring : arena.GetComponentsInChildren<engine::TorusCollider>(true)) {
        const engine::Mesh* mesh = MeshOf(ring->Owner());
        ASSERT_NE(mesh, nullptr);
        // The major radius runs to the middle of the tube and the minor one is the tube's own, so
        // the outer width is twice their sum.
        EXPECT_NEAR(mesh->bounds.Size().x, 2 * (ring->MajorRadius() + ring->MinorRadius()), 1e-4f);
        const auto material = ring->Owner().GetComponent<engine::MeshRenderer>()->SharedMaterial();
        EXPECT_EQ(material->GetColor(), (engine::Color{0.95f, 0.40f, 0.10f, 1}));
    }

    const engine::SceneObject* floor = nullptr;
    // The floor is found by its name among the arena's direct children, so renaming it or moving
    // it deeper makes the assertion below fail.
    for (engine::Transform* child : arena.GetTransform().Children()) {
        if (child->Owner().Name() == "Floor") floor = &child->Owner();
    }
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(MeshOf(*floor), nullptr);
    EXPECT_EQ(MeshOf(*floor)->bounds.Size(), (engine::Vector3{60, 0, 33}));
    // The lines are a mesh of their own on the floor's single child; a second child would end the
    // test here.
    ASSERT_EQ(floor->GetTransform().ChildCount(), 1);
    const engine::Mesh* lines = MeshOf(floor->GetTransform().GetChild(0)->Owner());
    ASSERT_NE(lines, nullptr);
    // Fifteen straight lines of four corners; the arcs on top.
    EXPECT_GT(lines->vertices.size(), 15u * 4);
    EXPECT_NEAR(lines->bounds.Size().x, 52.08f, 1e-3f);

    ASSERT_TRUE(stadium->realtimeLight);
    EXPECT_EQ(stadium->realtimeLight->Type(), engine::LightType::Directional);
    EXPECT_FLOAT_EQ(stadium->realtimeLight->Intensity(), 0.8f);
    // The ambient colour belongs to the current render system and not to the stadium, so building
    // an arena changes it for the whole scene.
    EXPECT_EQ(engine::RenderSystem::Current().ambientLight, (engine::Color{0.45f, 0.45f, 0.5f, 1}));
}

}  // namespace
}  // namespace courtrover
