// The match cameras as numbers: the presets, which camera shows which situation, the sideways shift, the
// follow camera's easing over frames and its scroll limit, the free-throw camera's flight, the field of
// view kept for wide screens, and the preview camera's drag.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/GameEngineCamera.h"
#include "kit/CaseNames.h"
#include "match/CameraMove.h"
#include "match/CourtFixture.h"
#include "match_presentation/CameraWatch.h"
#include "match_presentation/Cameras.h"

namespace courtrover {
namespace {

using Preset = Game::CameraValues;

// The follow camera is one object carrying both the engine camera and its CameraMove, while the
// fixed cameras are separate objects, each at its own place, so a test can tell by name which
// camera is on.
class MatchCameras : public testing::CourtFixture {
protected:
    // The court comes first because game() is used right after it. The camera references are
    // filled before InitCameras runs, and the main camera is enabled after it, so each test begins
    // with MainCamera on, whatever InitCameras did to it. The closing step gives the new objects
    // one frame before a test touches them.
    void SetUp() override {
        CourtFixture::SetUp();
        engine::SceneObject& follow = engine::SceneObject::Create("MainCamera");
        game().mainCamera = &follow.AddComponent<engine::Camera>();
        move = &follow.AddComponent<CameraMove>();
        game().cameraMove = move;
        cameras = &engine::SceneObject::Create("Cameras").AddComponent<Cameras>();
        cameras->cameraCloseUp = &Fixed("CloseUp", {0, 5, -20});
        cameras->cameraCenter = &Fixed("Center", {0, 20, -40});
        cameras->cameraFoul = &Fixed("Foul", {0, 6, -20});
        cameras->cameraPenaltyLeft = &Fixed("PenaltyLeft", {-20, 4, 0});
        cameras->cameraPenaltyRight = &Fixed("PenaltyRight", {20, 4, 0});
        cameras->cameraSlamDunk = &Fixed("SlamDunk", {0, 3, 10});
        game().cameras = cameras;
        cameras->InitCameras();
        game().mainCamera->SetEnabled(true);
        harness.Step();
    }
    engine::Camera& Fixed(const char* name, engine::Vector3 at) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<CameraSetting>();
        return object.AddComponent<engine::Camera>();
    }
    // The enabled cameras' names, in the enabling order.
    std::string Enabled() {
        std::string names;
        // The order of this list fixes the order of the names in the result, and the expected
        // strings in the cases rely on it: Foul stands before PenaltyRight, and MainCamera comes
        // last.
        for (const auto* camera :
             {cameras->cameraCloseUp.Get(), cameras->cameraCenter.Get(), cameras->cameraFoul.Get(),
              cameras->cameraPenaltyLeft.Get(), cameras->cameraPenaltyRight.Get(),
              cameras->cameraSlamDunk.Get(), game().mainCamera.Get()}) {
            // The separator is added only once a name is already there, so one camera gives "Foul"
            // and two give "Foul PenaltyRight", with no blank at either end. Camera names must
            // therefore hold no spaces.
            if (camera->Enabled()) names += (names.empty() ? "" : " ") + camera->Owner().Name();
        }
        return names;
    }

    CameraMove* move = nullptr;
    Cameras* cameras = nullptr;
};

TEST_F(MatchCameras, EachPresetSetsTheFollowCamerasBaseAndPitchOnceAsked) {
    // The settings are a flat array with four values to a preset, and the last of the four is the
    // pitch. It must be written before the preset is activated, as the values are read then.
    game().cameraSettings[static_cast<size_t>(Preset::IngameOffense) * 4 + 3] = 12;
    struct Case {
        Preset preset;
        float scroll, height, distance, pitch;
    };
    // Each row asks for another preset than the row before, since a repeated request would change
    // nothing. Only IngameOffense expects a tilt; the row after it expects 0 again, which shows
    // that the pitch is replaced and not carried over.
    for (const Case& c : {Case{Preset::Ingame, 6, 36, -57, 0}, Case{Preset::IngameOffense, 6, 39, -61, 12},
                          Case{Preset::ThrowinTop, 6, 40, -70, 0}, Case{Preset::ThrowinBottom, 6, 40, -65, 0},
                          Case{Preset::ThrowinSide, 6, 30, -60, 0}, Case{Preset::Kickoff, 6, 10, -40, 0},
                          Case{Preset::Dunk, 14, 12, -40, 0}}) {
        game().ActivateCameraSetting(c.preset);
        EXPECT_EQ(game().cameraSetting, c.preset);
        EXPECT_EQ(move->basePos, engine::Vector3(0, c.height, c.distance)) << static_cast<int>(c.preset);
        EXPECT_FLOAT_EQ(move->maxScrollX, c.scroll);
        EXPECT_NEAR(move->orgRotation.EulerAngles().x, c.pitch, 1e-3f);
    }
    // The loop ended with Dunk active, so this is a repeated request. The marker (1, 2, 3) would
    // turn into (0, 12, -40) if the preset were applied again.
    move->basePos = {1, 2, 3};
    game().ActivateCameraSetting(Preset::Dunk);
    EXPECT_EQ(move->basePos, engine::Vector3(1, 2, 3)) << "the active preset asked again changes nothing";
}

// One situation and the exact string that Enabled() must return for it. The ball's x matters for
// free throws, where its sign chooses the side.
struct FlagsCase {
    const char* situation;
    bool closeUp, foul, freeThrow;
    float ballX;
    const char* enabled;
};

class CameraFlags : public MatchCameras, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(CameraFlags, TheSituationEnablesItsCameraAndMakesItTheMainOne) {
    const FlagsCase& c = GetParam();
    CreateCharacters();
    ball().Reset(c.ballX, 1, 2);
    game().timer = 2.5f;
    // The situations are written straight into the game's fields instead of being played out, and
    // MoveCamera is then called once by hand, so the result depends on these flags and the ball's
    // place.
    if (c.closeUp) {
        game().goal = Game::TeamSide::Team1;
        game().lastShot = 2;
    }
    if (c.foul) {
        game().foul = Game::TeamSide::Team2;
        game().foulStick = 6;
        game().foulIsPenalty = true;
    }
    if (c.freeThrow) game().penaltyStep = 1;
    game().MoveCamera();
    EXPECT_EQ(Enabled(), c.enabled) << c.situation;
    const std::string enabled = c.enabled;
    // For "Foul PenaltyRight" the last blank is at 4, so the text from 5 on is "PenaltyRight".
    // With a single name rfind returns npos, and adding 1 wraps it to 0, which keeps the whole
    // name.
    EXPECT_EQ(game().cameraMain->Owner().Name(), enabled.substr(enabled.rfind(' ') + 1))
        << "the later one shows";
}

// A ball at exactly x 0 belongs to neither side, so no penalty camera comes on and the follow
// camera stays. In the last row both situations hold: the foul camera remains enabled, but the
// free-throw camera becomes the main one.
INSTANTIATE_TEST_SUITE_P(
    Situations, CameraFlags,
    ::testing::Values(FlagsCase{"open play", false, false, false, 3, "MainCamera"},
                      FlagsCase{"score", true, false, false, 3, "CloseUp"},
                      FlagsCase{"foul", false, true, false, 3, "Foul"},
                      FlagsCase{"free throw left", false, false, true, -3, "PenaltyLeft"},
                      FlagsCase{"free throw right", false, false, true, 3, "PenaltyRight"},
                      FlagsCase{"free throw at x 0", false, false, true, 0, "MainCamera"},
                      FlagsCase{"foul and free throw", false, true, true, 3, "Foul PenaltyRight"}),
    testkit::CaseIndex());

TEST_F(MatchCameras, ASideInboundKeepsItsShiftOfTwentySevenMetres) {
    CreateCharacters();
    game().throwin = Game::Out::Throwin1;
    game().throwinFromSide = true;
    // The shift has the opposite sign to the ball's x: a ball at -4 gives +27, one at 4 gives -27.
    // The same MoveCamera call also selects the preset and hands the shift on to the follow
    // camera.
    for (const float x : {-4.0f, 4.0f}) {
        ball().Reset(x, 1, Game::HALFZ);
        game().MoveCamera();
        EXPECT_FLOAT_EQ(game().cameraShiftX, x < 0 ? 27 : -27);
        EXPECT_EQ(game().cameraSetting, Preset::ThrowinSide);
        EXPECT_FLOAT_EQ(move->moveX, game().cameraShiftX);
    }
    // Only the side flag is cleared; the throw-in itself is still on and the ball still lies at x
    // 4, so the shift of 0 comes from this flag alone.
    game().throwinFromSide = false;
    game().MoveCamera();
    EXPECT_FLOAT_EQ(game().cameraShiftX, 0) << "from the baseline no shift";
}

TEST_F(MatchCameras, TheFollowCameraEasesTowardAFixedPointFrameByFrame) {
    game().ActivateCameraSetting(Preset::Ingame);
    // A limit of 30 lies far beyond the target's x of 3.6, so the scroll limit does not get mixed
    // up with the easing measured here.
    move->maxScrollX = 30;
    move->GetTransform().SetPosition({0, 30, -50});
    const engine::Vector3 point{4, 1, 2};
    move->Follow(point, 0, 0, 1.5f, 36, -57, 0);
    // Each frame at 60 fps closes a fixed share of the gap: a tenth along x (to 0.9 of the target), 1.5 %
    // along y and z; x eases toward 0.9 times the target.
    const engine::Vector3 target{0.9f * point.x, point.y + 36, point.z - 57 + 1.5f};
    // A gap that loses the same share each frame shrinks to (1 - share) to the power of the
    // frames. For x after one frame that is 3.6 - 3.6 * 0.9 = 0.36; for y, going from 30 to 37, it
    // is 37 - 7 * 0.985 = 30.105.
    const auto expected = [&](int frames, float start, float goal, float share) {
        return goal + (start - goal) * std::pow(1 - share, static_cast<float>(frames));
    };
    // The step supplies the frame's time and LateUpdateCamera then eases the camera once. Each
    // pair of calls has to count as exactly one frame, or the powers in expected() would not fit.
    harness.Step();
    move->LateUpdateCamera();
    engine::Vector3 at = move->GetTransform().Position();
    EXPECT_NEAR(at.x, expected(1, 0, target.x, 0.1f), 1e-4f);
    EXPECT_NEAR(at.y, expected(1, 30, target.y, 0.015f), 1e-4f);
    EXPECT_NEAR(at.z, expected(1, -50, target.z, 0.015f), 1e-4f);
    // Counting starts at 1 because one frame has already run above, which makes 60 in all. By then
    // x is nearly there at about 3.59, while y has only come to about 34.2.
    for (int frame = 1; frame < 60; ++frame) {
        harness.Step();
        move->LateUpdateCamera();
    }
    at = move->GetTransform().Position();
    EXPECT_NEAR(at.x, expected(60, 0, target.x, 0.1f), 1e-4f);
    EXPECT_NEAR(at.y, expected(60, 30, target.y, 0.015f), 1e-4f);
    EXPECT_NEAR(at.z, expected(60, -50, target.z, 0.015f), 1e-4f);
    // The camera slides sideways without turning toward the point.
    EXPECT_NEAR(move->GetTransform().EulerAngles().y, 0, 1e-3f);
}

TEST_F(MatchCameras, TheCamerasXStaysWithinTheEasedScrollLimit) {
    game().ActivateCameraSetting(Preset::Ingame);
    move->GetTransform().SetPosition({0, 30, -50});
    // Nine tenths of 25 is 22.5, far outside the Ingame limit of 6, so the camera keeps pressing
    // against the limit for the whole run.
    move->Follow({25, 1, 0}, 0, 0, 0, 36, -57, 0);
    for (int frame = 0; frame < 120; ++frame) {
        harness.Step();
        move->LateUpdateCamera();
        // The bound is the limit as eased so far, not its final value, so the rule has to hold in
        // every frame while the limit itself is still moving.
        ASSERT_LE(std::abs(move->GetTransform().Position().x), move->maxScrollXNow + 1e-5f);
    }
    EXPECT_FLOAT_EQ(move->maxScrollXNow, 6);
    EXPECT_FLOAT_EQ(move->GetTransform().Position().x, 6);
    // Switching to Dunk raises the goal of the limit from 6 to 14, but the limit in force climbs
    // there gradually, so the camera does not jump.
    game().ActivateCameraSetting(Preset::Dunk);
    harness.Step();
    move->LateUpdateCamera();
    EXPECT_NEAR(move->maxScrollXNow, 6.1f, 1e-5f) << "the limit eases by a tenth a frame";
    // From 6 to 14 at 0.1 a frame takes 80 frames, one of which is done. The other 79 fit into
    // these 100, and the spare ones show that the limit stops at 14 without overshooting.
    for (int frame = 0; frame < 100; ++frame) {
        harness.Step();
        move->LateUpdateCamera();
    }
    EXPECT_FLOAT_EQ(move->maxScrollXNow, 14);
}

TEST_F(MatchCameras, TheFreeThrowCameraFliesInFromTheFarBasketHeightInASecond) {
    for (const float ballX : {-5.0f, 5.0f}) {
        engine::Camera& camera = ballX < 0 ? *cameras->cameraPenaltyLeft : *cameras->cameraPenaltyRight;
        // The resting place is read before the flight begins, since SetPenaltyCamera moves the
        // camera at once.
        const engine::Vector3 stands = camera.GetTransform().Position();
        cameras->SetPenaltyCamera({ballX, 1, 0});
        // The flight starts on the opposite side and higher up: the left camera, resting at (-20,
        // 4, 0), is first put at (27, 10.2, 0).
        EXPECT_EQ(camera.GetTransform().Position(),
                  engine::Vector3(ballX < 0 ? 27 : -27, stands.y + 6.2f, 0));
        harness.Advance(0.5f);
        const engine::Vector3 halfway = camera.GetTransform().Position();
        EXPECT_NE(halfway, stands);
        // Together with the first half second this makes 1.05 s, a little over the flight's
        // length, and the camera must then stand exactly where it stood before.
        harness.Advance(0.55f);
        EXPECT_EQ(camera.GetTransform().Position(), stands);
    }
}

TEST(WideScreens, TheVerticalFieldOfViewKeepsTheDesignsHorizontalOne) {
    GameEngineCamera camera;
    // At 1136 by 640 the angle is the plain 60 degrees. 1920 by 1080 is slightly wider (1.778
    // against 1.775), so the height shrinks to 59.92; 1024 by 768 is narrower and opens to about
    // 75.
    EXPECT_NEAR(camera.VerticalFieldOfView(1136, 640), 60, 1e-3f);
    EXPECT_NEAR(camera.VerticalFieldOfView(1920, 1080), 59.92f, 5e-3f);
    EXPECT_GT(camera.VerticalFieldOfView(1024, 768), 60) << "a narrower screen sees more height";
}

TEST_F(MatchCameras, DraggingThePreviewCameraTurnsItWithinItsLimits) {
    auto& preview = engine::SceneObject::Create("Preview").AddComponent<CameraSpectate>();
    preview.ySpeed = 10;
    // The first call gives the drag its starting point, so the second one moves by 200 across and
    // 100 up. The screen of 1000 by 1000 turns these into shares of 0.2 and 0.1.
    preview.Drag({100, 100}, true, true, 1000, 1000);
    preview.Drag({300, 200}, false, true, 1000, 1000);
    // -90 degrees over the screen's height, and the drag's length times its rise times the speed.
    const float drag = std::sqrt(200.0f * 200 + 100 * 100) * 100 * 10 * -0.00001f;
    // The share of 0.1 gives -9 degrees, and the second term is about 223.6 * 100 * 10 * -0.00001
    // = -2.24, so the angle ends near -11.24.
    EXPECT_NEAR(preview.yAngle, -9 + drag, 1e-4f);
    // A fifth of the width turns the camera by 36 degrees, which is 180 degrees over the full
    // width.
    EXPECT_NEAR(preview.xAngle, 36, 1e-4f);
    // The pointer rises by another 700 with x unchanged, which would take the angle far below the
    // limit, so it has to stop exactly there.
    preview.Drag({300, 900}, false, true, 1000, 1000);
    EXPECT_FLOAT_EQ(preview.yAngle, preview.yMinLimit);
    // Going back by 300 turns the camera by -54 degrees: 36 - 54 = -18, which is stored as 342.
    preview.Drag({0, 100}, false, true, 1000, 1000);
    EXPECT_NEAR(preview.xAngle, 342, 1e-4f) << "turning left past 0 comes round to 360";
}

}  // namespace
}  // namespace courtrover
