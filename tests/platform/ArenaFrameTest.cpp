#include <gtest/gtest.h>

#include <memory>

#include "WindowFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "match/ArenaBuilder.h"
#include "match/GameStadium.h"

namespace {

using engine::Color;
using engine::Vector3;
using platformtest::NearColor;

class ArenaFrameTest : public platformtest::WindowFixture {
protected:
    static constexpr Color kClear{0.1f, 0.2f, 0.3f, 1};
    static constexpr Color kBall{0.95f, 0.45f, 0.1f, 1};

    engine::Camera& FixedCamera() {
        engine::SceneObject& object = engine::SceneObject::Create("Camera");
        object.GetTransform().SetPosition({0, 30, -30});
        object.GetTransform().SetEulerAngles({45, 0, 0});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetFieldOfView(50);
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(kClear);
        return camera;
    }

    // A stand-in for the match's ball: an unlit sphere, so its colour on the screen is its own.
    static void Ball(Vector3 position) {
        engine::SceneObject& object = engine::SceneObject::Create("Ball");
        object.GetTransform().SetPosition(position);
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(
            std::make_shared<engine::Mesh>(engine::MeshShapes::Sphere(0.4f)));
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
        material->SetColor(kBall);
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
    }

    // What a lit surface facing up shows: its colour times the ambient light plus the directional light
    // as far as it faces it.
    static Color LitFacingUp(Color color, const engine::Light& light) {
        const Color ambient = engine::RenderSystem::Current().ambientLight;
        const float facing = std::max(0.0f, Vector3::Dot(Vector3::Up(), -light.GetTransform().Forward()));
        const Color shine = light.GetColor() * (light.Intensity() * facing);
        return {color.r * (ambient.r + shine.r), color.g * (ambient.g + shine.g),
                color.b * (ambient.b + shine.b), 1};
    }
};

TEST_F(ArenaFrameTest, FloorBallAndClearColourLandWhereTheCameraMathsPutsThem) {
    courtrover::GameStadium* stadium = courtrover::ArenaBuilder::Build("default");
    ASSERT_NE(stadium, nullptr);
    ASSERT_TRUE(stadium->realtimeLight);
    const engine::Camera& camera = FixedCamera();
    const Vector3 ballAt{-6, 1.5f, 4};
    Ball(ballAt);
    Frame();
    Keep("arena");

    const Color floor = engine::Color(0.80f, 0.56f, 0.33f);
    // Off the halfway line and inside the centre circle: bare floor.
    const Vector3 nearCentre = camera.WorldToScreenPoint({0.9f, 0, 0.9f});
    EXPECT_TRUE(NearColor(PixelAt(nearCentre), LitFacingUp(floor, *stadium->realtimeLight)));
    EXPECT_TRUE(NearColor(PixelAt(camera.WorldToScreenPoint(ballAt)), kBall));
    // Beyond the far fence, still in view.
    const Vector3 beyond = camera.WorldToScreenPoint({0, 0, 40});
    ASSERT_GT(beyond.y, 0);
    ASSERT_LT(beyond.y, kHeight);
    EXPECT_TRUE(NearColor(PixelAt(beyond), kClear));
}

}  // namespace
