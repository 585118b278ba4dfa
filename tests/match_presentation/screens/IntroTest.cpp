// The match intro over frames: the timeline's speed while the line-up comes and goes, the skip that the
// line-up allows, the wait for the timeline's end, and the slam-dunk game's intro that ends at once.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "match/CameraMove.h"
#include "match/Joypad.h"
#include "match_presentation/Cameras.h"
#include "match_presentation/screens/MatchScreensFixture.h"
#include "match_presentation/screens/MenuLineUp.h"

namespace courtrover {
namespace {

// The fixture starts no match: it wires the few parts DoIntro uses, sets the step by hand and
// calls DoIntro itself once a frame. Tests enter at any step by writing game().intro.
class MatchIntro : public testing::MatchScreensFixture {
protected:
    void SetUp() override {
        MatchScreensFixture::SetUp();
        CreateCharacters();
        auto asset = std::make_shared<engine::TimelineAsset>();
        asset->name = "IntroUnderTest";
        asset->duration = 6;
        engine::SceneObject& object = engine::SceneObject::Create("Intro");
        timeline = &object.AddComponent<engine::PlayableDirector>();
        timeline->SetPlayableAsset(asset);
        // Under wrap mode None the director stops at the asset's 6 s, and that stop is what the
        // last step waits for.
        timeline->SetExtrapolationMode(engine::DirectorWrapMode::None);
        court.global->playableDirectorIntro = timeline;
        engine::SceneObject& follow = engine::SceneObject::Create("MainCamera");
        game().mainCamera = &follow.AddComponent<engine::Camera>();
        game().cameraMove = &follow.AddComponent<CameraMove>();
        auto& cameras = engine::SceneObject::Create("Cameras").AddComponent<Cameras>();
        engine::SceneObject& introObject = engine::SceneObject::Create("CameraIntro");
        cameras.cameraIntro = &introObject.AddComponent<engine::Camera>();
        introCamera = &introObject.AddComponent<CameraIntro>();
        game().cameras = &cameras;
        // Runs only after cameraIntro is assigned.
        cameras.InitCameras();
        game().intro = 1;
        harness.Step();
    }
    // One frame of the intro, with the state timer the driver advances.
    void Frame() {
        // The engine steps before DoIntro, so the intro sees the timeline already advanced, and a
        // speed it writes first counts in the next frame.
        harness.Step();
        game().timer += engine::Time::DeltaTime();
        game().DoIntro();
    }
    LineUpMenuView& LineUp() { return *hud.menuLineUp; }
    float Speed() const { return static_cast<float>(timeline->Speed()); }

    engine::PlayableDirector* timeline = nullptr;
    CameraIntro* introCamera = nullptr;
};

TEST_F(MatchIntro, TheTimelineSlowsForTheLineUpAndSpeedsUpAfterIt) {
    Frame();
    ASSERT_EQ(game().intro, 3) << "steps 1 and 2 run on in the first frame";
    EXPECT_TRUE(timeline->IsPlaying());
    EXPECT_EQ(game().cameraMain.Get(), game().cameras->cameraIntro.Get());
    // The margin keeps float rounding near 1 from costing an extra frame, which would leave the
    // delay about 1/60 lower.
    while (game().introWaitDelay > 1 + 1e-4f)
        Frame();
    EXPECT_NEAR(game().introWaitDelay, 1, 1.0f / 60);
    // The delay falls from 2 to 0 and the speed follows from 1 to 0.05. At a delay of 1 that gives
    // 0.05 + 0.95 / 2 = 0.525.
    EXPECT_NEAR(Speed(), 0.05f + 0.95f * game().introWaitDelay / 2, 1e-5f);
    // One frame above 1, so the next frame lands on the middle of the ramp.
    game().introWaitDelay = 1 + 1.0f / 60;
    Frame();
    EXPECT_NEAR(Speed(), 0.525f, 1e-4f) << "half way down the ramp";
    while (game().intro == 3)
        Frame();
    EXPECT_EQ(game().intro, 4);
    EXPECT_FLOAT_EQ(Speed(), 0.05f);
    EXPECT_EQ(menus().CurrentMenu.Get(), &LineUp()) << "the line-up opens";

    // The user skips the line-up: the timeline picks up speed and skipping is allowed.
    LineUp().shouldSkip = true;
    Frame();
    EXPECT_TRUE(game().canSkipSequence);
    // The way back up takes 0.5 s. After one frame the speed is 0.05 + 0.95 / 30, about 0.0817.
    EXPECT_NEAR(Speed(), 0.05f + 0.95f * (1 - (0.5f - 1.0f / 60) / 0.5f), 1e-4f);
    LineUp().done = true;
    Frame();
    EXPECT_EQ(game().intro, 5);
    EXPECT_FALSE(menus().CurrentMenu) << "the line-up closes";
    float before = Speed();
    while (game().intro == 5) {
        Frame();
        // Speed may hold between frames but must not drop while step 5 lasts.
        EXPECT_GE(Speed(), before);
        before = Speed();
    }
    EXPECT_FLOAT_EQ(Speed(), 1);
    EXPECT_EQ(game().intro, 6);
}

TEST_F(MatchIntro, StepSevenWaitsForTheTimelinesEndAndTwoSeconds) {
    game().intro = 2;
    Frame();
    // Jumps over the line-up's steps. The frame before it started the timeline from step 2.
    game().intro = 6;
    Frame();
    EXPECT_EQ(game().intro, 6) << "waiting for the players' run";
    introCamera->EventPlayersRunToPosition();
    Frame();
    ASSERT_EQ(game().intro, 7);
    // Step 3 lowers the speed, so full speed is restored to let the timeline run out at its own
    // rate.
    timeline->SetSpeed(1);
    int frames = 0;
    // The 6 s timeline and the 2 s wait take at most about 480 frames at 60 a second. The cap of
    // 1000 stops a hang.
    while (game().intro != 0 && frames < 1000) {
        Frame();
        ++frames;
        if (game().intro != 0) {
            // Step 7 may last only while one of its two conditions is unmet, so the intro has to
            // end in the first frame that meets both.
            ASSERT_TRUE(timeline->IsPlaying() || game().timer <= 2) << frames;
        }
    }
    EXPECT_EQ(game().intro, 0);
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_EQ(game().cameraMain.Get(), game().mainCamera.Get());
    EXPECT_TRUE(game().mainCamera->Enabled());
    EXPECT_FALSE(game().cameras->cameraIntro->Enabled());
}

TEST_F(MatchIntro, SkipIsRefusedUntilTheLineUpAllowsItThenEndsTheIntroThatFrame) {
    Frame();
    while (game().intro == 3)
        Frame();
    // Pressed in step 4, with the line-up open and canSkipSequence not yet granted.
    game().joypad->button1 = 1;
    Frame();
    EXPECT_EQ(game().intro, 4) << "the line-up has not allowed skipping";
    LineUp().shouldSkip = true;
    Frame();
    ASSERT_TRUE(game().canSkipSequence);
    game().joypad->button1 = 1;
    Frame();
    EXPECT_EQ(game().intro, 0) << "the skip ends the intro in its frame";
    EXPECT_FALSE(timeline->IsPlaying());
    EXPECT_EQ(game().kickoff, 1) << "the tip-off is prepared";
    Settle();
    EXPECT_FALSE(LineUp().IsOpen());
}

TEST_F(MatchIntro, TheSlamDunkGamesIntroEndsInItsFirstFrame) {
    // Set before the first DoIntro, so the timeline must not be left playing.
    game().skipIntro = true;
    Frame();
    EXPECT_EQ(game().intro, 0);
    EXPECT_FALSE(timeline->IsPlaying());
}

}  // namespace
}  // namespace courtrover
