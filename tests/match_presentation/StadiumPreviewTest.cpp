// The stadium preview and the camera step after every frame: the preview puts the match's pieces away and
// shows its stadium, its cameras show the scene in spectate mode and during the tutorial's preview, the
// slam-dunk camera keeps the dunker in view, the advert service hears which camera shows the match, and
// automated play leaves the preview through the pause button.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "competition/StadiumManager.h"
#include "debug/Autoplay.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/Ball.h"
#include "match/CourtFixture.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/Stick.h"
#include "match_presentation/CameraWatch.h"
#include "match_presentation/Cameras.h"
#include "match_presentation/HUD.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/StadiumPreview.h"
#include "services/GameEngineAdsFrameplay.h"

namespace courtrover {
namespace {

// The atmosphere's switches as the preview leaves them.
class SwitchedAtmosphere : public AtmosphereView {
public:
    // These start as true, so a false after the preview's preparation proves that the switch was
    // called.
    bool spectators = true, flashlights = true, flags = true, fires = true;

    void SetupIntroAtmosphere(bool) override {}
    void OnScoreChanged() override {}
    void OnFoulsChanged() override {}
    void OnClockChanged() override {}
    void OnTeamFlagLoaded() override {}
    void EnableSpectators(bool enable) override { spectators = enable; }
    void EnableFlashlights(bool enable) override { flashlights = enable; }
    void EnableFlags(bool enable) override { flags = enable; }
    void EnableFires(bool enable) override { fires = enable; }
    void SetFlagsOffscreenUpdating(bool) override {}
    void SetPerimetersPaused(bool) override {}
    void SwitchOffSmallScreen() override {}
};

// Counts presses in place of the HUD's own pause handling, so a test can see a press without the
// game reacting to it.
class PausePressingHud : public HUD {
public:
    int pauses = 0;
    void OnPauseClicked() override { ++pauses; }
};

// The preview with three cameras: the first shown, the second enabled on an inactive object, the third
// switched off; its timeline; the HUD and the atmosphere of the scene.
class StadiumPreview : public testing::CourtFixture {
protected:
    void SetUp() override {
        // The court comes first: the lines below write into the game and the global object that it
        // provides.
        CourtFixture::SetUp();
        hud.BuildLayout();
        // The global object and the game each hold their own pointer to the HUD, so both are set.
        court.global->hud = &hud;
        game().hud = &hud;
        court.global->atmosphereManager = &atmosphere;
        engine::SceneObject& follow = engine::SceneObject::Create("MainCamera");
        game().mainCamera = &follow.AddComponent<engine::Camera>();
        engine::SceneObject& object = engine::SceneObject::Create("StadiumSpectate");
        // The preview starts inactive. Its cameras therefore don't count until a test activates
        // the object or Prepare shows it.
        object.SetActive(false);
        preview = &object.AddComponent<StadiumSpectate>();
        first = &Camera(object, "First", true);
        hidden = &Camera(object, "Hidden", true);
        // The camera component stays enabled while its object is off. This is the case that a
        // check of the enabled flag alone would get wrong.
        hidden->Owner().SetActive(false);
        off = &Camera(object, "Off", false);
        preview->labelStadium =
            &engine::SceneObject::CreateWithRect("LabelStadium").AddComponent<engine::Text>();
        auto& timeline = object.AddComponent<engine::PlayableDirector>();
        timeline.SetPlayableAsset("Intro");
        preview->timeline = &timeline;
        // A number above a thousand, so that the label's grouping comma shows.
        preview->fans = 12345;
        // Collected after the three cameras are attached, or the array would miss them. Their
        // order of creation matters too, as the last usable one is chosen.
        preview->SetCamerasArray();
        game().stadiumSpectate = preview;
        auto stadium = std::make_shared<StadiumDefinition>();
        stadium->stadiumConfiguration = StadiumConfiguration{};
        stadium->stadiumConfiguration->Name = "The Block";
        StadiumManager::Instance()->selectedStadium = stadium;
        harness.Step();
    }
    void TearDown() override {
        // The manager is reached through a shared instance that outlives the test's own pointer,
        // so the selection is cleared before the court goes.
        StadiumManager::Instance()->selectedStadium.reset();
        CourtFixture::TearDown();
    }
    // Makes a camera on a child object of its own, so that a test can switch the object and the
    // component separately.
    static engine::Camera& Camera(engine::SceneObject& parent, const char* name, bool enabled) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetEnabled(enabled);
        return camera;
    }

    PausePressingHud& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<PausePressingHud>();
    SwitchedAtmosphere& atmosphere =
        engine::SceneObject::Create("Atmosphere").AddComponent<SwitchedAtmosphere>();
    StadiumSpectate* preview = nullptr;
    engine::Camera* first = nullptr;
    engine::Camera* hidden = nullptr;
    engine::Camera* off = nullptr;
};

TEST_F(StadiumPreview, PreparingPutsTheMatchAwayAndShowsTheStadiumThroughThePreviewsCameras) {
    game().spectateMode = true;
    preview->Prepare(game(), *court.global);
    harness.Step();
    EXPECT_FALSE(game().ball) << "no ball in the preview";
    EXPECT_FALSE(game().mainCamera->Owner().ActiveSelf());
    EXPECT_TRUE(game().canSkipSequence);
    const Joypad& joypad = *game().joypad;
    EXPECT_TRUE(joypad.showButton1);
    EXPECT_FALSE(joypad.showJoyLeft || joypad.showButtons2and3) << "only the first button";
    EXPECT_FALSE(hud.buttonPause->Owner().ActiveSelf());
    EXPECT_FALSE(hud.playerInfoLeft->Owner().ActiveSelf());
    EXPECT_FALSE(hud.hudPenalties->ActiveSelf());
    EXPECT_TRUE(hud.panelTopBar->ActiveSelf());
    EXPECT_FALSE(atmosphere.spectators || atmosphere.flashlights || atmosphere.flags || atmosphere.fires);
    EXPECT_EQ(preview->labelStadium->GetText(), "The Block - MAX 12,345 FANS");
    EXPECT_TRUE(preview->timeline->IsPlaying());
    EXPECT_EQ(preview->cameras.size(), 3u) << "inactive ones included";

    // The camera step is called by hand, so its choice can be read straight after each change. Of
    // the three, First is usable, Hidden sits on an inactive object and Off is disabled.
    game().LateUpdate();
    EXPECT_EQ(game().cameraMain.Get(), first) << "the last enabled camera on an active object";
    EXPECT_EQ(GameEngineAdsFrameplay::Instance()->activeCamera.Get(), first);
    // First is still enabled, so the change to Off shows that the later camera wins and not the
    // one already in use.
    off->SetEnabled(true);
    game().LateUpdate();
    EXPECT_EQ(game().cameraMain.Get(), off);
    for (engine::Camera* camera : {first, off})
        camera->SetEnabled(false);
    // Hidden is still enabled here, but on its inactive object it does not count, so nothing is
    // left to return.
    EXPECT_EQ(preview->GetCameraMain(), nullptr);
}

TEST_F(StadiumPreview, TheTutorialShowsThePreviewsCameraOnlyWhileThePreviewIsActive) {
    game().isTutor = true;
    // Set by hand so that the next check can tell that an inactive preview leaves the current
    // camera alone.
    game().cameraMain = game().mainCamera;
    game().LateUpdate();
    EXPECT_EQ(game().cameraMain.Get(), game().mainCamera.Get());
    preview->Owner().SetActive(true);
    game().LateUpdate();
    EXPECT_EQ(game().cameraMain.Get(), first);
    EXPECT_EQ(GameEngineAdsFrameplay::Instance()->activeCamera.Get(), first);
}

TEST_F(StadiumPreview, TheSlamDunkCameraLooksHalfWayBetweenTheDunkerAndTheBasketHeight) {
    // The characters must exist before At(0) can give the dunker.
    CreateCharacters();
    auto& cameras = engine::SceneObject::Create("Cameras").AddComponent<Cameras>();
    engine::SceneObject& object = engine::SceneObject::Create("SlamDunk");
    object.GetTransform().SetPosition({0, 3, 12});
    cameras.cameraSlamDunk = &object.AddComponent<engine::Camera>();
    game().cameras = &cameras;
    game().isSlamDunk = true;
    game().LateUpdate();
    // Without a target the camera keeps its starting direction and must not turn towards some
    // default point.
    EXPECT_EQ(object.GetTransform().Forward(), engine::Vector3::Forward()) << "nothing to look at yet";
    Stick& dunker = At(0);
    Place(dunker, {3, 0, 4});
    game().SetSlamDunkLookAtTarget(&dunker);
    game().LateUpdate();
    // Both sides are unit vectors, as just the direction counts. The difference is (15, 0.1, -10)
    // with a length of about 18.03, which gives roughly (0.832, 0.006, -0.555).
    const engine::Vector3 expected = (engine::Vector3{15, 3.1f, 2} - engine::Vector3{0, 3, 12}).Normalized();
    const engine::Vector3 forward = object.GetTransform().Forward();
    EXPECT_NEAR(forward.x, expected.x, 1e-4f);
    EXPECT_NEAR(forward.y, expected.y, 1e-4f);
    EXPECT_NEAR(forward.z, expected.z, 1e-4f);
}

TEST_F(StadiumPreview, AutomatedPlayPressesThePauseButtonOnceTheSceneHasRunASecond) {
    // The press comes from this component on a preview camera, so the preview has to be activated
    // for it to run.
    first->Owner().AddComponent<CameraSpectate>();
    preview->Owner().SetActive(true);
    Autoplay::Instance()->IsAutoplayActive = true;
    // This passes the one-second wait while isGameReady is still false, so readiness is the one
    // condition left to hold the press back.
    harness.Advance(1.2f);
    EXPECT_EQ(hud.pauses, 0) << "not before the driver is ready";
    game().isGameReady = true;
    harness.Step();
    EXPECT_EQ(hud.pauses, 1);
    // Switched off before the next step, so that step shows that no press comes without automated
    // play.
    Autoplay::Instance()->IsAutoplayActive = false;
    harness.Step();
    EXPECT_EQ(hud.pauses, 1) << "not without automated play";
}

TEST_F(StadiumPreview, AutomatedPlayWaitsASecondAfterTheSceneLoadBeforePressing) {
    first->Owner().AddComponent<CameraSpectate>();
    preview->Owner().SetActive(true);
    // The reverse of the test above: readiness and automated play hold from the start, which
    // leaves the time since the scene load as the condition under test.
    game().isGameReady = true;
    Autoplay::Instance()->IsAutoplayActive = true;
    // A precondition: if the setup had already used up the second, the press would come at once
    // and the wait would go untested.
    ASSERT_LT(engine::Time::TimeSinceLevelLoad(), 0.5f);
    // The limit of 200 steps ends the loop even if no press comes. At 1/60 s a step that is about
    // 3.3 seconds, well past the expected moment.
    harness.StepUntil([&] { return hud.pauses > 0; }, 200);
    Autoplay::Instance()->IsAutoplayActive = false;
    EXPECT_GT(engine::Time::TimeSinceLevelLoad(), 1.0f);
    EXPECT_LT(engine::Time::TimeSinceLevelLoad(), 1.1f) << "the first frame past the second";
}

}  // namespace
}  // namespace courtrover
