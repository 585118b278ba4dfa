/*
 * Checks how renderers hand out materials, report world bounds and list lights. One fixture keeps
 * an engine harness alive and gives the mesh renderers it makes one common material, so a test can
 * tell a private copy from the common one. The later part drives a table: a row names a renderer
 * of a fixed scene, one change to make, and the box and transform the answer must come from
 * afterwards. The test asks for the bounds before the change, so that an earlier answer exists,
 * and then compares with a value worked out directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

class Renderers : public testing::Test {
protected:
    // The material already exists when this body runs, since member initialisers go first. White
    // is the value the tests look for to show that painting a copy left the original alone.
    Renderers() {
        shared->name = "Ball";
        shared->SetColor("_BaseColor", Color::White());
    }

    // The material goes in as the shared one, so a renderer from here has made no copy yet; its
    // first GetMaterial() does that.
    MeshRenderer& MakeRenderer(const char* name) {
        auto& renderer = SceneObject::Create(name).AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(shared);
        return renderer;
    }

    // Declared before the material and so destroyed after it: the fixture gives up its material
    // while the harness still stands.
    testkit::EngineHarness harness;
    std::shared_ptr<Material> shared = std::make_shared<Material>();
};

// Two renderers start with the same material, so the test sees both sides of the copy: the one
// that asked owns a new material, the other still points at the common one.
TEST_F(Renderers, TheFirstAccessToTheMaterialMakesTheRenderersOwnCopy) {
    MeshRenderer& renderer = MakeRenderer("Ball");
    MeshRenderer& other = MakeRenderer("Other");
    auto own = renderer.GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name, "Ball (Instance)");
    EXPECT_EQ(renderer.GetMaterial(), own) << "later accesses return the same copy";
    EXPECT_EQ(renderer.SharedMaterial(), own) << "the copy takes the shared material's place";

    own->SetColor("_BaseColor", Color::Red());
    EXPECT_EQ(shared->GetColor("_BaseColor"), Color::White());
    EXPECT_EQ(other.SharedMaterial(), shared);
    // This copy is made after the first one was painted red. White proves that it was taken from
    // the common material and not from the other renderer's copy.
    EXPECT_EQ(other.GetMaterial()->GetColor("_BaseColor"), Color::White());
}

TEST_F(Renderers, ASharedMaterialEndsTheCopyAndAnOwnMaterialIsTakenAsItIs) {
    MeshRenderer& renderer = MakeRenderer("Ball");
    auto first = renderer.GetMaterial();
    // Setting the shared material again drops the copy, so the next access makes a new one. The
    // test still holds the old copy in `first`, so its address cannot be reused and the comparison
    // below is meaningful.
    renderer.SetSharedMaterial(shared);
    auto second = renderer.GetMaterial();
    EXPECT_NE(second, first);
    EXPECT_NE(second, shared);

    // A material handed over through SetMaterial() counts as the renderer's own from the start:
    // the same pointer comes back, with no further copy and no renaming step in between.
    auto custom = std::make_shared<Material>(*shared);
    renderer.SetMaterial(custom);
    EXPECT_EQ(renderer.GetMaterial(), custom);
    EXPECT_EQ(renderer.SharedMaterial(), custom);
}

// The object is called "Court" and the first copy "Ball (Instance)", so the suffix is added to the
// material's name, not the object's. A null slot stays null and keeps its place, which leaves the
// indices of the slots unchanged.
TEST_F(Renderers, MaterialsCopiesEverySlot) {
    MeshRenderer& renderer = MakeRenderer("Court");
    auto lines = std::make_shared<Material>();
    lines->name = "Lines";
    renderer.SetSharedMaterials({shared, lines, nullptr});
    const auto& own = renderer.GetMaterials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->name, "Ball (Instance)");
    EXPECT_EQ(own[1]->name, "Lines (Instance)");
    EXPECT_EQ(own[2], nullptr);
    EXPECT_EQ(renderer.GetMaterials()[1], own[1]);
}

// With no slot filled the single form answers null and the list form an empty list; neither
// invents a default material.
TEST_F(Renderers, WithoutAMaterialThereIsNoCopy) {
    auto& renderer = SceneObject::Create("Bare").AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.GetMaterial(), nullptr);
    EXPECT_TRUE(renderer.GetMaterials().empty());
}

TEST_F(Renderers, BoundsFollowTheObjectOrTheRootBone) {
    // No mesh filter is attached here, so the box is the renderer's own default one: scale (2, 4,
    // 2) giving size (2, 4, 2) means a unit cube around the object's position.
    MeshRenderer& renderer = MakeRenderer("Box");
    renderer.GetTransform().SetPosition({1, 2, 3});
    renderer.GetTransform().SetLocalScale({2, 4, 2});
    const engine::Bounds bounds = renderer.GetBounds();
    EXPECT_EQ(bounds.center, Vector3(1, 2, 3));
    EXPECT_EQ(bounds.Size(), Vector3(2, 4, 2));

    auto& skinned = SceneObject::Create("Body").AddComponent<engine::SkinnedMeshRenderer>();
    SceneObject& pelvis = SceneObject::Create("Pelvis");
    pelvis.GetTransform().SetPosition({5, 1, 0});
    skinned.SetRootBone(&pelvis.GetTransform());
    skinned.SetBones({&pelvis.GetTransform()});
    EXPECT_EQ(skinned.GetBounds().center, Vector3(5, 1, 0));
    // DestroyImmediate takes effect before the next line, which the two checks below need. Without
    // its root bone the body falls back to its own transform, which was never moved from the
    // origin.
    engine::DestroyImmediate(pelvis);
    EXPECT_FALSE(skinned.Bones().front()) << "a destroyed bone reads empty";
    EXPECT_EQ(skinned.GetBounds().center, Vector3(0, 0, 0));
}

// Indices past the position count are harmless both ways: writing point 5 of 3 is ignored and
// reading point 7 gives zero. Point 1 is never set and reads zero as well.
TEST_F(Renderers, LinesHoldTheirPointsAndBoundTheStrip) {
    auto& line = SceneObject::Create("Line").AddComponent<engine::LineRenderer>();
    line.SetPositionCount(3);
    line.SetPosition(0, {0, 0, 0});
    line.SetPosition(2, {4, 0, 2});
    line.SetPosition(5, {9, 9, 9});
    EXPECT_EQ(line.GetPosition(1), Vector3(0, 0, 0));
    EXPECT_EQ(line.GetPosition(2), Vector3(4, 0, 2));
    EXPECT_EQ(line.GetPosition(7), Vector3(0, 0, 0));
    line.SetStartWidth(0.5f);
    line.SetEndWidth(1.5f);
    line.SetWidthMultiplier(2);
    // Half way along, the width is the mean of 0.5 and 1.5, times the multiplier 2: 1 * 2 = 2.
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 2);
    const engine::Bounds bounds = line.GetBounds();
    // The points span (0, 0, 0) to (4, 0, 2). The widest end is 1.5 * 2 = 3 across, so the box
    // grows by half of that, 1.5, on each side.
    EXPECT_EQ(bounds.Min(), Vector3(-1.5f, -1.5f, -1.5f));
    EXPECT_EQ(bounds.Max(), Vector3(5.5f, 1.5f, 3.5f));
    line.SetUseWorldSpace(false);
    // In local space the strip's centre (2, 0, 1) is carried by the object's position (10, 0, 0)
    // to (12, 0, 1).
    line.GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(line.GetBounds().center, Vector3(12, 0, 1)) << "local points move with the object";
}

// World bounds are kept from one call to the next while nothing they come from has changed. Each row changes
// one thing they come from after a first call and names the box and the transform the bounds must now be
// carried from; a kept answer that missed the change fails the row.
struct StaleBounds {
    // Printed with a failed check, to tell which row it was.
    const char* change;
    // Which renderer the row reads: the mesh renderer, the sprite or the skinned body.
    enum Which { Mesh, Sprite, Skinned } which;
    // BoundsScene is defined further down. Writing `struct` here declares it in the enclosing
    // namespace, which lets the next two members use the bare name.
    std::function<void(struct BoundsScene&)> apply;
    // The box and its anchor the answer must be carried from after the change.
    std::function<engine::Bounds(BoundsScene&)> box;
    // Gives back a reference, so a lambda stored here has to spell out `-> const Transform&`; a
    // deduced return type would yield a temporary copy.
    std::function<const Transform&(BoundsScene&)> anchor;
};

// Root > Parent > Child (a mesh renderer with a mesh filter, and a sprite) and Parent > Pelvis, the root bone
// of a skinned body that stands elsewhere.
struct BoundsScene {
    // After the body has run, the parent stands at (1, 2, 0), the child at (1, 2, 3) and the
    // pelvis at (5, 2, 0). The objects are linked while they are still unmoved, and the local
    // positions set afterwards add up from the root.
    BoundsScene() {
        mesh->vertices = {{-1, -1, -1}, {1, 2, 3}};
        mesh->RecalculateBounds();
        other->vertices = {{0, 0, 0}, {5, 1, 1}};
        other->RecalculateBounds();
        parent.GetTransform().SetParent(&root.GetTransform());
        child.GetTransform().SetParent(&parent.GetTransform());
        pelvis.GetTransform().SetParent(&parent.GetTransform());
        root.GetTransform().SetPosition({1, 0, 0});
        parent.GetTransform().SetLocalPosition({0, 2, 0});
        child.GetTransform().SetLocalPosition({0, 0, 3});
        pelvis.GetTransform().SetLocalPosition({4, 0, 0});
        filter = &child.AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(mesh);
        meshRenderer = &child.AddComponent<MeshRenderer>();
        // Differs from the boxes of both meshes, so the rows that take the mesh away can tell this
        // fallback from a remembered mesh box.
        meshRenderer->SetLocalBounds({{0, 0, 0}, {7, 7, 7}});
        sprite = &sprited.AddComponent<engine::SpriteRenderer>();
        sprited.GetTransform().SetParent(&child.GetTransform(), false);
        sprite->SetLocalBounds({{0, 1, 0}, {2, 2, 0}});
        skinned = &body.AddComponent<engine::SkinnedMeshRenderer>();
        skinned->SetLocalBounds({{0, 0, 0}, {1, 2, 1}});
        skinned->SetRootBone(&pelvis.GetTransform());
    }

    // Any value other than Mesh and Sprite ends up at the skinned body, so a new enumerator needs
    // its own line here.
    engine::Renderer& Read(StaleBounds::Which which) const {
        if (which == StaleBounds::Mesh) return *meshRenderer;
        if (which == StaleBounds::Sprite) return *sprite;
        return *skinned;
    }

    // References to objects made through the engine, not owned by the scene struct. They are
    // initialised in the order written and before the constructor's body, which already uses them.
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child");
    SceneObject& sprited = SceneObject::Create("Sprite");
    SceneObject& pelvis = SceneObject::Create("Pelvis");
    SceneObject& body = SceneObject::Create("Body");
    std::shared_ptr<engine::Mesh> mesh = std::make_shared<engine::Mesh>();
    std::shared_ptr<engine::Mesh> other = std::make_shared<engine::Mesh>();
    engine::MeshFilter* filter = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::SkinnedMeshRenderer* skinned = nullptr;
};

const Transform& ChildOf(BoundsScene& scene) {
    return scene.child.GetTransform();
}
const Transform& PelvisOf(BoundsScene& scene) {
    return scene.pelvis.GetTransform();
}
const Transform& SpriteOf(BoundsScene& scene) {
    return scene.sprited.GetTransform();
}
// These helpers look up the box when called, after the row's change, so a row that alters the mesh
// itself can still name this one. The bounds are a plain field, and one row writes to it without
// calling any method of the mesh.
engine::Bounds MeshBox(BoundsScene& scene) {
    return scene.mesh->bounds;
}
// Expected once the filter has no mesh or is gone.
engine::Bounds MeshRendererBox(BoundsScene& scene) {
    return scene.meshRenderer->LocalBounds();
}
engine::Bounds SpriteBox(BoundsScene& scene) {
    return scene.sprite->LocalBounds();
}
// The bone rows leave this box alone and move what carries it: the pelvis, the child put in its
// place, or the body's own transform once the bone is destroyed.
engine::Bounds SkinnedBox(BoundsScene& scene) {
    return scene.skinned->LocalBounds();
}

// The lambdas capture nothing and run inside the test, so building this table before main()
// touches no engine state.
const StaleBounds kStaleBounds[] = {
    {"the object moves", StaleBounds::Mesh,
     [](BoundsScene& s) {
         s.child.GetTransform().SetPosition({9, 9, 9});
     },
     MeshBox, ChildOf},
    {"the object turns", StaleBounds::Mesh,
     [](BoundsScene& s) { s.child.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0)); }, MeshBox,
     ChildOf},
    {"the object is scaled", StaleBounds::Mesh,
     [](BoundsScene& s) {
         // The mesh spans -1 to 1 in x and the child stands at x = 1, so the world box goes from
         // 0..2 to -1..3.
         s.child.GetTransform().SetLocalScale({2, 1, 1});
     },
     MeshBox, ChildOf},
    {"the parent moves", StaleBounds::Mesh,
     [](BoundsScene& s) {
         s.parent.GetTransform().SetLocalPosition({0, 5, 0});
     },
     MeshBox, ChildOf},
    {"the root turns", StaleBounds::Mesh,
     [](BoundsScene& s) { s.root.GetTransform().SetRotation(Quaternion::Euler(0, 0, 45)); }, MeshBox,
     ChildOf},
    {"the object takes another parent", StaleBounds::Mesh,
     [](BoundsScene& s) { s.child.GetTransform().SetParent(&s.pelvis.GetTransform(), false); }, MeshBox,
     ChildOf},
    {"the filter gets another mesh", StaleBounds::Mesh,
     [](BoundsScene& s) { s.filter->SetSharedMesh(s.other); }, [](BoundsScene& s) { return s.other->bounds; },
     ChildOf},
    {"the mesh's vertices move", StaleBounds::Mesh,
     [](BoundsScene& s) {
         // Raises the top of the mesh from y = 2 to y = 10. The stored bounds follow after the
         // explicit recalculation.
         s.mesh->vertices.push_back({0, 10, 0});
         s.mesh->RecalculateBounds();
     },
     MeshBox, ChildOf},
    {"the mesh's bounds are set", StaleBounds::Mesh, [](BoundsScene& s) { s.mesh->bounds.extents.y = 0.25f; },
     MeshBox, ChildOf},
    {"the filter loses its mesh", StaleBounds::Mesh, [](BoundsScene& s) { s.filter->SetSharedMesh(nullptr); },
     MeshRendererBox, ChildOf},
    {"the filter is destroyed", StaleBounds::Mesh,
     [](BoundsScene& s) { engine::DestroyImmediate(*s.filter); }, MeshRendererBox, ChildOf},
    {"the filter is destroyed and another one follows it", StaleBounds::Mesh,
     [](BoundsScene& s) {
         // The second filter is added while the first is still there, so destroying the first
         // leaves a filter behind. The answer must then come from the second one's mesh and not
         // from the renderer's local box.
         s.child.AddComponent<engine::MeshFilter>().SetSharedMesh(s.other);
         engine::DestroyImmediate(*s.filter);
     },
     [](BoundsScene& s) { return s.other->bounds; }, ChildOf},
    {"the sprite's local bounds are set", StaleBounds::Sprite,
     [](BoundsScene& s) {
         s.sprite->SetLocalBounds({{0, 0, 0}, {1, 1, 1}});
     },
     SpriteBox, SpriteOf},
    {"the sprite's grandparent moves", StaleBounds::Sprite,
     [](BoundsScene& s) {
         // The changed transform is two levels above the sprite, so watching the sprite's own or
         // its parent's local values would miss it.
         s.parent.GetTransform().SetLocalPosition({0, 0, -4});
     },
     SpriteBox, SpriteOf},
    {"the root bone moves", StaleBounds::Skinned,
     [](BoundsScene& s) {
         // The pelvis goes from (5, 2, 0) to (1, 3, 0) while the body itself stays where it is.
         s.pelvis.GetTransform().SetLocalPosition({0, 1, 0});
     },
     SkinnedBox, PelvisOf},
    {"the root bone's parent turns", StaleBounds::Skinned,
     [](BoundsScene& s) { s.parent.GetTransform().SetLocalRotation(Quaternion::Euler(30, 0, 0)); },
     SkinnedBox, PelvisOf},
    {"the root bone is replaced", StaleBounds::Skinned,
     [](BoundsScene& s) { s.skinned->SetRootBone(&s.child.GetTransform()); }, SkinnedBox, ChildOf},
    {"the root bone is destroyed", StaleBounds::Skinned,
     [](BoundsScene& s) { engine::DestroyImmediate(s.pelvis); }, SkinnedBox,
     [](BoundsScene& s) -> const Transform& { return s.body.GetTransform(); }},
    {"the skinned body's local bounds are set", StaleBounds::Skinned,
     [](BoundsScene& s) {
         s.skinned->SetLocalBounds({{0, 1, 0}, {1, 3, 1}});
     },
     SkinnedBox, PelvisOf},
};

class RendererBoundsGoStale : public testing::TestWithParam<StaleBounds> {
protected:
    testkit::EngineHarness harness;
};

TEST_P(RendererBoundsGoStale, AKeptAnswerFollowsEveryChangeOfWhatItCameFrom) {
    const StaleBounds& row = GetParam();
    BoundsScene scene;
    const engine::Renderer& renderer = scene.Read(row.which);
    // This first call is what gives the renderer an answer to keep; without it the row could not
    // catch a stale one.
    const engine::Bounds before = renderer.GetBounds();
    EXPECT_EQ(renderer.GetBounds(), before) << "nothing changed yet";
    row.apply(scene);
    // Worked out after the change from the box and the matrix alone, without asking the renderer.
    const engine::Bounds expected = row.box(scene).Transformed(row.anchor(scene).LocalToWorldMatrix());
    ASSERT_NE(expected, before) << row.change << " must change the bounds for the row to tell";
    EXPECT_EQ(renderer.GetBounds(), expected) << row.change;
    // The second question checks the answer kept after the change, not just the one freshly
    // computed.
    EXPECT_EQ(renderer.GetBounds(), expected) << row.change << ", asked again";
}

INSTANTIATE_TEST_SUITE_P(Table, RendererBoundsGoStale, testing::ValuesIn(kStaleBounds), testkit::CaseIndex());

TEST_F(Renderers, LightsAreFoundByTypeAndLayerWhileSwitchedOn) {
    auto& sun = SceneObject::Create("Sun").AddComponent<engine::Light>();
    sun.SetType(engine::LightType::Directional);
    auto& spot = SceneObject::Create("Spot").AddComponent<engine::Light>();
    spot.SetType(engine::LightType::Spot);
    // Bit 8 alone is set, so this light reaches layer 8 and is not listed for layer 0. The sun
    // keeps its default mask, which includes layer 0.
    spot.SetCullingMask(1 << 8);
    spot.SetSpotAngle(500);
    EXPECT_FLOAT_EQ(spot.SpotAngle(), 179);
    EXPECT_THAT(engine::Light::GetLights(engine::LightType::Directional, 0), testing::ElementsAre(&sun));
    EXPECT_TRUE(engine::Light::GetLights(engine::LightType::Spot, 0).empty());
    EXPECT_THAT(engine::Light::GetLights(engine::LightType::Spot, 8), testing::ElementsAre(&spot));
    // A light that is switched off leaves the list although the component still exists.
    sun.SetEnabled(false);
    EXPECT_TRUE(engine::Light::GetLights(engine::LightType::Directional, 0).empty());
}

}  // namespace
