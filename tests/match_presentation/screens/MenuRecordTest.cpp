// The replay viewer's pace: recorded frames stepped per displayed frame, with the lag of a long frame made
// up, half pace in slow motion, and the clock labels of the recording's ends; the viewer as a small player
// with its controls, its slider and the screen recording; the instant replay's overlay.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineInput.h"
#include "framework/GameEngineRecord.h"
#include "kit/EngineHarness.h"
#include "match/CameraMove.h"
#include "match/Recorder.h"
#include "match_presentation/Cameras.h"
#include "match_presentation/screens/DrawnGraphics.h"
#include "match_presentation/screens/MatchScreensFixture.h"
#include "match_presentation/screens/MenuRecord.h"

namespace courtrover {
namespace {

// Fills a recorder with known frames and plays them back through the replay viewer, first as a
// bare component and then inside the match scene's screens. The recorder holds the playback
// position, which the viewer advances, the slider seeks and the tests read. In the scene-based
// tests a marker whose x equals its frame number shows which frame is applied. The HUD and the
// game both open and close the viewer, so the later tests check that playback mode, the live pose,
// the buttons and the cameras are put back on closing.
class ReplayViewer : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = &engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
        recorder->AddObject(engine::SceneObject::Create("Ball").GetTransform(), RecordObject::RecordDefaults);
        for (int i = 0; i < 100; ++i) {
            // The match clock runs in sixtieths of a second, so frame i is stamped i seconds,
            // while the frames themselves last 1/60 s.
            recorder->Record(static_cast<float>(i * 60), 1.0f / 60);
            recorder->RecordNextFrame();
        }
        viewer = &engine::SceneObject::Create("MenuRecord").AddComponent<MenuRecord>();
        viewer->recorder = recorder;
        // Recording leaves off at the newest end, so the position is set back to frame 0 for the
        // tests to count from.
        recorder->PlaybackRewind();
    }

    testkit::EngineHarness harness;
    Recorder* recorder = nullptr;
    MenuRecord* viewer = nullptr;
};

TEST_F(ReplayViewer, ADisplayedFrameStepsOneRecordedFrameAndALongOneMakesUpItsLag) {
    for (int frame = 1; frame <= 5; ++frame) {
        // At 8.3 ms a displayed frame is shorter than a recorded one of 16.7 ms, yet it still
        // steps a whole frame; time is not gathered at normal speed.
        viewer->AdvancePlayback(1.0f / 120);
        EXPECT_EQ(recorder->PlaybackPosition(), frame) << "at 120 fps the replay runs faster than recorded";
    }
    // 45 ms hold two whole recorded frames of 16.7 ms (33.3 ms) but not three (50 ms), so the
    // position goes from 5 to 7.
    viewer->AdvancePlayback(0.045f);
    EXPECT_EQ(recorder->PlaybackPosition(), 7) << "a 45 ms frame steps two recorded frames";
}

TEST_F(ReplayViewer, SlowMotionGathersTimeAtHalfPaceAndShowsHalfWayFrames) {
    recorder->slowMo = 1;
    // At half pace 20 ms count as 10 ms, less than a recorded frame, so the position stays at 0
    // and a frame between two recorded ones is shown. The second call brings the sum to 20 ms,
    // past 16.7 ms, and the position moves to 1.
    viewer->AdvancePlayback(0.02f);
    EXPECT_TRUE(recorder->lastFrameInterpolated);
    EXPECT_EQ(recorder->PlaybackPosition(), 0);
    viewer->AdvancePlayback(0.02f);
    EXPECT_EQ(recorder->PlaybackPosition(), 1);
}

TEST_F(ReplayViewer, TheEndOfTheRecordingEndsAutomaticPlayback) {
    recorder->PlaybackSeek(98);
    // The step from 98 to 99 reaches the newest frame but does not report the end yet; the next
    // call finds nothing to step to, returns true and leaves the position at 99.
    EXPECT_FALSE(viewer->AdvancePlayback(1.0f / 60));
    EXPECT_TRUE(viewer->AdvancePlayback(1.0f / 60));
    EXPECT_EQ(recorder->PlaybackPosition(), 99);
}

TEST_F(ReplayViewer, TheClockLabelsShowMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(MenuRecord::ClockText(0), "0:00");
    // 3600 units make a minute and 60 a second; the remaining 59.9 is cut off, not rounded up to
    // 5:08.
    EXPECT_EQ(MenuRecord::ClockText(5 * 3600 + 7 * 60 + 59.9f), "5:07");
    EXPECT_EQ(MenuRecord::ClockText(24 * 3600), "24:00");
}

class InstantReplayViewer : public testing::MatchScreensFixture {};

TEST_F(InstantReplayViewer, ARunPlaysTheLastSecondsInTheViewerOnceByItself) {
    auto& recorder = engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
    recorder.AddObject(engine::SceneObject::Create("Ball").GetTransform(), RecordObject::RecordDefaults);
    for (int i = 0; i < 400; ++i) {
        // 1/64 s is exact in binary floating point, so 256 frames add up to exactly 4 s and the
        // expected start position has no rounding in it.
        recorder.Record(static_cast<float>(i), 1.0f / 64);
        recorder.RecordNextFrame();
    }
    auto& viewer = static_cast<MenuRecord&>(*hud.menuRecord);
    viewer.recorder = &recorder;
    hud.StartRecordMenuWithoutControls();
    Settle();
    EXPECT_EQ(menus().CurrentMenu.Get(), &viewer);
    EXPECT_EQ(viewer.previousMenu.Get(), nullptr) << "not linked into the screens' chain";
    game().RestartReplay();
    EXPECT_TRUE(viewer.autoplayBack);
    EXPECT_EQ(game().replayCount, 1);
    // The newest frame is taken to be kRecordFrames - 2, and 4 s at 64 frames a second go back 256
    // from there.
    EXPECT_EQ(recorder.PlaybackPosition(), Recorder::kRecordFrames - 2 - 256)
        << "4 s before the newest frame";
    // Called while autoplayBack is still set, so the count must stay at 1.
    game().RestartReplay();
    EXPECT_EQ(game().replayCount, 1) << "no new run while the viewer plays";
    hud.CloseRecordMenu();
    Settle();
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
}

// The match scene's viewer over 100 recorded frames of a marker moving along x, frame i at x = i and match
// clock i seconds; the live marker stands elsewhere.
class ViewerControls : public testing::MatchScreensFixture {
protected:
    void SetUp() override {
        // The base builds the HUD and the game first; the recorder is then handed to both the game
        // and the viewer, which must share one.
        MatchScreensFixture::SetUp();
        recorder = &engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
        marker = &engine::SceneObject::Create("Marker").GetTransform();
        recorder->AddObject(*marker, RecordObject::RecordDefaults);
        cheer = engine::AudioClip::Create("Cheer", 1, 1, 44100);
        for (int i = 0; i < 100; ++i) {
            marker->SetPosition({static_cast<float>(i), 0, 0});
            // The clip is added before this frame is recorded and the recorder moves on, so it
            // belongs to frame 50.
            if (i == kCheerFrame) recorder->RecordAudioClip(cheer, 1, 0);
            recorder->Record(static_cast<float>(i * 60), 1.0f / 60);
            recorder->RecordNextFrame();
        }
        // Moved off the recorded path, so the live pose cannot be mistaken for that of a recorded
        // frame when it is put back.
        marker->SetPosition(kLive);
        game().recorder = recorder;
        viewer().recorder = recorder;
    }
    void TearDown() override {
        // Tests that never woke the screen recorder skip this; for the others the simulated flags
        // are cleared so that no recording or pause carries over.
        if (GameEngineRecord::IsAwake()) {
            GameEngineRecord& screen = *GameEngineRecord::Instance();
            screen.developmentEnvironment = screen.simulateEditor = false;
            screen.simulateIsRecording = screen.simulateIsPause = false;
        }
        MatchScreensFixture::TearDown();
    }
    MenuRecord& viewer() { return static_cast<MenuRecord&>(*hud.menuRecord); }
    // Screen recording as the development environment simulates it.
    static GameEngineRecord& ScreenRecorder(bool supported) {
        GameEngineRecord& screen = *GameEngineRecord::Instance();
        screen.developmentEnvironment = screen.simulateEditor = supported;
        return screen;
    }
    static bool Interactable(const engine::Ref<engine::Button>& button) { return button->Interactable(); }
    // Returns the shared pointer itself, so comparisons ask whether it is the very same sprite,
    // not one that looks alike.
    static const std::shared_ptr<engine::Sprite>& Picture(const engine::Ref<engine::Button>& button) {
        return button->GetComponent<engine::Image>()->GetSprite();
    }
    float MarkerX() const { return marker->Position().x; }

    static constexpr int kCheerFrame = 50;
    static constexpr engine::Vector3 kLive{-7, 2, 3};
    Recorder* recorder = nullptr;
    engine::Transform* marker = nullptr;
    std::shared_ptr<engine::AudioClip> cheer;
};

TEST_F(ViewerControls, OpeningEntersPlaybackAndShowsTheRecordingsEndsAndClosingPutsTheLiveSceneBackOnce) {
    hud.ShowRecordMenu();
    EXPECT_TRUE(game().playbackModeActive) << "the viewer enters playback as the HUD opens it";
    EXPECT_FLOAT_EQ(MarkerX(), 0) << "rewound to the first frame";
    Settle();
    EXPECT_EQ(viewer().labelTimeStart->GetText(), "0:00");
    // Frame 99 is stamped 99 * 60 = 5940, which is 99 s or 1:39.
    EXPECT_EQ(viewer().labelTimeEnd->GetText(), "1:39") << "frame 99, the newest";
    EXPECT_FLOAT_EQ(viewer().sliderPosition->MaxValue(), 99);
    EXPECT_TRUE(viewer().controls->ActiveSelf());
    EXPECT_EQ(GameEngineInput::selectedObject(), &viewer().buttonPlayPause->Owner());
    EXPECT_FALSE(hud.buttonPause->Owner().ActiveSelf()) << "no pause while the replay shows";

    // Frame 40 has the marker at x = 40, so its position proves that the seek reached the scene.
    viewer().sliderPosition->SetValue(40);
    harness.Step();
    EXPECT_FLOAT_EQ(MarkerX(), 40) << "the slider seeks";

    viewer().buttonClose->Press();
    Settle();
    EXPECT_FALSE(game().playbackModeActive);
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
    EXPECT_EQ(marker->Position(), kLive) << "the live scene is put back";
    EXPECT_TRUE(hud.buttonPause->Owner().ActiveSelf());
    // A new live position: if the second close restored the saved pose again, the marker would
    // jump back to kLive.
    marker->SetPosition({1, 1, 1});
    hud.CloseRecordMenu();
    EXPECT_EQ(marker->Position(), engine::Vector3(1, 1, 1)) << "a second close restores nothing stale";
}

TEST_F(ViewerControls, TheButtonsFollowTheScreenRecordingAndThePlayback) {
    struct Case {
        bool supported, recording;
        bool stepsInteractable, recordInteractable, recordOn;
    };
    // Without support the recording button is disabled but the steps work; with it both work;
    // while recording, the steps are locked and the record button stays enabled, so the recording
    // can be stopped.
    const Case cases[] = {{false, false, true, false, false},
                          {true, false, true, true, false},
                          {true, true, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        GameEngineRecord& screen = ScreenRecorder(c.supported);
        hud.ShowRecordMenu();
        Settle();
        if (c.recording) screen.StartRecording();  // the viewer hears the start and refreshes
        for (const auto* button :
             {&viewer().buttonPlayPause, &viewer().buttonPrev, &viewer().buttonNext, &viewer().buttonRewind})
            EXPECT_EQ(Interactable(*button), c.stepsInteractable) << (*button)->Owner().Name();
        EXPECT_EQ(Interactable(viewer().buttonRecord), c.recordInteractable);
        EXPECT_EQ(Picture(viewer().buttonRecord),
                  c.recordOn ? viewer().imageRecordOn : viewer().imageRecordOff);
        if (c.recording) screen.StopRecording();
        // Runs in each case, but it tells most in the third, where the button was disabled a
        // moment before.
        EXPECT_TRUE(Interactable(viewer().buttonPrev)) << "the stop refreshes them too";
        hud.CloseRecordMenu();
        Settle();
    }
    hud.ShowRecordMenu();
    Settle();
    // Play toggles: the first call starts playback and shows the pause picture, the second stops
    // it and shows play again. No frame passes in between.
    viewer().Play();
    EXPECT_EQ(Picture(viewer().buttonPlayPause), viewer().imagePause);
    viewer().Play();
    EXPECT_EQ(Picture(viewer().buttonPlayPause), viewer().imagePlay);
}

TEST_F(ViewerControls, RecordingTheScreenPlaysFromTheStartPausesWithPlaybackAndEndsWithTheRecording) {
    GameEngineRecord& screen = ScreenRecorder(true);
    hud.ShowRecordMenu();
    Settle();
    // Puts playback on the newest frame, where there would be nothing left to record without going
    // back to 0.
    recorder->PlaybackSeek(99);
    viewer().Record();
    EXPECT_TRUE(screen.IsRecording());
    EXPECT_TRUE(viewer().autoplayBack);
    EXPECT_EQ(recorder->PlaybackPosition(), 0) << "from the start when standing at the end";

    // During a screen recording the same toggle pauses and resumes both the playback and the
    // recording, so they stay in step.
    viewer().Play();
    EXPECT_TRUE(screen.IsPaused());
    EXPECT_FALSE(viewer().autoplayBack);
    harness.StepFrames(5);
    EXPECT_EQ(recorder->PlaybackPosition(), 0) << "paused together";
    viewer().Play();
    EXPECT_FALSE(screen.IsPaused());
    EXPECT_TRUE(viewer().autoplayBack);

    // One recorded frame is stepped per displayed frame, so the 99 steps from 0 to the end fit
    // well within the limit of 200.
    ASSERT_TRUE(harness.StepUntil([&] { return !screen.IsRecording(); }, 200)) << "the end stops it";
    EXPECT_EQ(recorder->PlaybackPosition(), 99);
    EXPECT_FALSE(viewer().autoplayBack);
    EXPECT_TRUE(Interactable(viewer().buttonPrev));
}

TEST_F(ViewerControls, PlaybackMovesTheSliderWithoutSeekingSoTheFramesSoundPlaysOn) {
    hud.ShowRecordMenu();
    Settle();
    // One frame before the sound, so that a single step of playback lands on frame 50 and starts
    // the clip.
    viewer().sliderPosition->SetValue(kCheerFrame - 1);
    viewer().Play();
    harness.Step();
    ASSERT_EQ(recorder->PlaybackPosition(), kCheerFrame);
    // The slider has followed the playback to 50. Had that change been treated as a drag by the
    // user, it would have caused a seek.
    EXPECT_FLOAT_EQ(viewer().sliderPosition->Value(), kCheerFrame);
    ASSERT_EQ(recorder->audioSources.size(), 1u);
    EXPECT_TRUE(recorder->audioSources[0]->IsPlaying()) << "a seek would have stopped the frame's sound";
}

class InstantReplayOverlay : public ViewerControls {
protected:
    // What the HUD's effects layer (the period banners) draws now.
    std::vector<std::string> DrawnEffects() {
        return testing::DrawnUnder(hud.animatorEffects->GetTransform());
    }
};

TEST_F(InstantReplayOverlay, TheReplayShowsTheOverlayInsteadOfTheTopBarAndEndsWithTheReplayCamerasOff) {
    auto& cameras = engine::SceneObject::Create("Cameras").AddComponent<Cameras>();
    // Two replay cameras, so that the count below can tell exactly one enabled from all enabled.
    for (const char* name : {"Replay1", "Replay2"}) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.AddComponent<CameraSetting>();
        cameras.camerasReplay.push_back(&object.AddComponent<engine::Camera>());
    }
    game().cameras = &cameras;
    engine::SceneObject& follow = engine::SceneObject::Create("MainCamera");
    game().mainCamera = &follow.AddComponent<engine::Camera>();
    harness.Step();
    game().goal = Game::TeamSide::Team1;
    game().PrepareReplay();
    EXPECT_TRUE(hud.ferncastleTV->ActiveSelf());
    EXPECT_FALSE(hud.panelTopBar->ActiveSelf());
    // The whole effects object is off during the replay, not just without a banner.
    EXPECT_FALSE(hud.animatorEffects->Owner().ActiveSelf());
    EXPECT_TRUE(game().playbackModeActive);
    Settle();
    game().RestartReplay();
    EXPECT_FALSE(viewer().controls->ActiveSelf()) << "the instant replay has no controls";
    EXPECT_EQ(std::count_if(cameras.camerasReplay.begin(), cameras.camerasReplay.end(),
                            [](const auto& camera) { return camera->Enabled(); }),
              1);
    harness.StepFrames(10);
    game().EndReplay();
    // Checked before another frame is stepped, since switching the layer back on could otherwise
    // show a leftover banner for one frame.
    EXPECT_TRUE(DrawnEffects().empty()) << "not even for the frame the replay ends in";
    EXPECT_FALSE(hud.ferncastleTV->ActiveSelf());
    EXPECT_TRUE(hud.panelTopBar->ActiveSelf());
    EXPECT_FALSE(game().playbackModeActive);
    EXPECT_EQ(marker->Position(), kLive);
    for (const auto& camera : cameras.camerasReplay)
        EXPECT_FALSE(camera->Enabled());
    // The overlay, top bar and live pose are back at once, but the menu stack is checked after the
    // viewer's close has run its frames.
    Settle();
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
    EXPECT_TRUE(game().mainCamera->Enabled()) << "the viewer's close re-enables the match camera";
    EXPECT_TRUE(DrawnEffects().empty()) << "an idle effects layer covers nothing of the court";
    // The layer must be empty when idle and still usable: a banner started now has to be drawn,
    // which an object left inactive would fail.
    hud.PlaySecondHalfAnimation();
    harness.Step();
    EXPECT_FALSE(DrawnEffects().empty()) << "a period banner still shows after a replay";
}

}  // namespace
}  // namespace courtrover
