#include <gtest/gtest.h>

#include <memory>

#include "WindowFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "match/Ball.h"
#include "match/GameStadium.h"
#include "match/MatchCourt.h"
#include "match/MatchTemplates.h"

namespace {

using engine::Color;
using engine::Vector3;
using platformtest::Lit;
using platformtest::NearColor;

class ArenaFrameTest : public platformtest::WindowFixture {
protected:
    static constexpr Color kClear{0.1f, 0.2f, 0.3f, 1};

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
};

// The match's court as it builds itself: the default arena and the match's ball.
TEST_F(ArenaFrameTest, FloorBallAndClearColourLandWhereTheCameraMathsPutsThem) {
    courtrover::RegisterMatchTemplates();
    const auto court = courtrover::MatchCourt::Build();
    ASSERT_TRUE(court);
    const courtrover::GameStadium& stadium = *court->stadium;
    ASSERT_TRUE(stadium.realtimeLight);
    const engine::Camera& camera = FixedCamera();
    court->ball->Reset(-6, 1.5f, 4);
    Frame();
    Keep("arena");

    const Color floor = engine::Color(0.80f, 0.56f, 0.33f);
    // Off the halfway line and inside the centre circle: bare floor.
    const Vector3 nearCentre = camera.WorldToScreenPoint({0.9f, 0, 0.9f});
    EXPECT_TRUE(NearColor(PixelAt(nearCentre), Lit(floor, Vector3::Up(), *stadium.realtimeLight)));
    // The middle of the ball as the camera sees it faces the camera.
    const Vector3 ballAt = court->ball->GetTransform().Position();
    const Vector3 towardCamera = (camera.GetTransform().Position() - ballAt).Normalized();
    EXPECT_TRUE(NearColor(PixelAt(camera.WorldToScreenPoint(ballAt)),
                          Lit(court->ball->ballMaterial->GetColor(), towardCamera, *stadium.realtimeLight),
                          6));
    // Beyond the far fence, still in view.
    const Vector3 beyond = camera.WorldToScreenPoint({0, 0, 40});
    ASSERT_GT(beyond.y, 0);
    ASSERT_LT(beyond.y, kHeight);
    EXPECT_TRUE(NearColor(PixelAt(beyond), kClear));
}

}  // namespace
