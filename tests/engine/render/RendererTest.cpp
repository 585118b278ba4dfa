#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "kit/EngineHarness.h"

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vector3;

namespace {

class Renderers : public testing::Test {
protected:
    Renderers() {
        shared->name = "Ball";
        shared->SetColor("_BaseColor", Color::White());
    }

    MeshRenderer& MakeRenderer(const char* name) {
        auto& renderer = SceneObject::Create(name).AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(shared);
        return renderer;
    }

    testkit::EngineHarness harness;
    std::shared_ptr<Material> shared = std::make_shared<Material>();
};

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
    EXPECT_EQ(other.GetMaterial()->GetColor("_BaseColor"), Color::White());
}

TEST_F(Renderers, ASharedMaterialEndsTheCopyAndAnOwnMaterialIsTakenAsItIs) {
    MeshRenderer& renderer = MakeRenderer("Ball");
    auto first = renderer.GetMaterial();
    renderer.SetSharedMaterial(shared);
    auto second = renderer.GetMaterial();
    EXPECT_NE(second, first);
    EXPECT_NE(second, shared);

    auto custom = std::make_shared<Material>(*shared);
    renderer.SetMaterial(custom);
    EXPECT_EQ(renderer.GetMaterial(), custom);
    EXPECT_EQ(renderer.SharedMaterial(), custom);
}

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

TEST_F(Renderers, WithoutAMaterialThereIsNoCopy) {
    auto& renderer = SceneObject::Create("Bare").AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer.GetMaterial(), nullptr);
    EXPECT_TRUE(renderer.GetMaterials().empty());
}

TEST_F(Renderers, BoundsFollowTheObjectOrTheRootBone) {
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
    engine::DestroyImmediate(pelvis);
    EXPECT_FALSE(skinned.Bones().front()) << "a destroyed bone reads empty";
    EXPECT_EQ(skinned.GetBounds().center, Vector3(0, 0, 0));
}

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
    EXPECT_FLOAT_EQ(line.WidthAt(0.5f), 2);
    const engine::Bounds bounds = line.GetBounds();
    EXPECT_EQ(bounds.Min(), Vector3(-1.5f, -1.5f, -1.5f));
    EXPECT_EQ(bounds.Max(), Vector3(5.5f, 1.5f, 3.5f));
    line.SetUseWorldSpace(false);
    line.GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(line.GetBounds().center, Vector3(12, 0, 1)) << "local points move with the object";
}

TEST_F(Renderers, LightsAreFoundByTypeAndLayerWhileSwitchedOn) {
    auto& sun = SceneObject::Create("Sun").AddComponent<engine::Light>();
    sun.SetType(engine::LightType::Directional);
    auto& spot = SceneObject::Create("Spot").AddComponent<engine::Light>();
    spot.SetType(engine::LightType::Spot);
    spot.SetCullingMask(1 << 8);
    spot.SetSpotAngle(500);
    EXPECT_FLOAT_EQ(spot.SpotAngle(), 179);
    EXPECT_THAT(engine::Light::GetLights(engine::LightType::Directional, 0), testing::ElementsAre(&sun));
    EXPECT_TRUE(engine::Light::GetLights(engine::LightType::Spot, 0).empty());
    EXPECT_THAT(engine::Light::GetLights(engine::LightType::Spot, 8), testing::ElementsAre(&spot));
    sun.SetEnabled(false);
    EXPECT_TRUE(engine::Light::GetLights(engine::LightType::Directional, 0).empty());
}

}  // namespace
