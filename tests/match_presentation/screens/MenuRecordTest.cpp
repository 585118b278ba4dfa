// The replay viewer's pace: recorded frames stepped per displayed frame, with the lag of a long frame made
// up, half pace in slow motion, and the clock labels of the recording's ends.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "kit/EngineHarness.h"
#include "match/Recorder.h"
#include "match_presentation/screens/MatchScreensFixture.h"
#include "match_presentation/screens/MenuRecord.h"

namespace courtrover {
namespace {

class ReplayViewer : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = &engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
        recorder->AddObject(engine::SceneObject::Create("Ball").GetTransform(), RecordObject::RecordDefaults);
        for (int i = 0; i < 100; ++i) {
            recorder->Record(static_cast<float>(i * 60), 1.0f / 60);
            recorder->RecordNextFrame();
        }
        viewer = &engine::SceneObject::Create("MenuRecord").AddComponent<MenuRecord>();
        viewer->recorder = recorder;
        recorder->PlaybackRewind();
    }

    testkit::EngineHarness harness;
    Recorder* recorder = nullptr;
    MenuRecord* viewer = nullptr;
};

TEST_F(ReplayViewer, ADisplayedFrameStepsOneRecordedFrameAndALongOneMakesUpItsLag) {
    for (int frame = 1; frame <= 5; ++frame) {
        viewer->AdvancePlayback(1.0f / 120);
        EXPECT_EQ(recorder->PlaybackPosition(), frame) << "at 120 fps the replay runs faster than recorded";
    }
    viewer->AdvancePlayback(0.045f);
    EXPECT_EQ(recorder->PlaybackPosition(), 7) << "a 45 ms frame steps two recorded frames";
}

TEST_F(ReplayViewer, SlowMotionGathersTimeAtHalfPaceAndShowsHalfWayFrames) {
    recorder->slowMo = 1;
    viewer->AdvancePlayback(0.02f);
    EXPECT_TRUE(recorder->lastFrameInterpolated);
    EXPECT_EQ(recorder->PlaybackPosition(), 0);
    viewer->AdvancePlayback(0.02f);
    EXPECT_EQ(recorder->PlaybackPosition(), 1);
}

TEST_F(ReplayViewer, TheEndOfTheRecordingEndsAutomaticPlayback) {
    recorder->PlaybackSeek(98);
    EXPECT_FALSE(viewer->AdvancePlayback(1.0f / 60));
    EXPECT_TRUE(viewer->AdvancePlayback(1.0f / 60));
    EXPECT_EQ(recorder->PlaybackPosition(), 99);
}

TEST_F(ReplayViewer, TheClockLabelsShowMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(MenuRecord::ClockText(0), "0:00");
    EXPECT_EQ(MenuRecord::ClockText(5 * 3600 + 7 * 60 + 59.9f), "5:07");
    EXPECT_EQ(MenuRecord::ClockText(24 * 3600), "24:00");
}

class InstantReplayViewer : public testing::MatchScreensFixture {};

TEST_F(InstantReplayViewer, ARunPlaysTheLastSecondsInTheViewerOnceByItself) {
    auto& recorder = engine::SceneObject::Create("Recorder").AddComponent<Recorder>();
    recorder.AddObject(engine::SceneObject::Create("Ball").GetTransform(), RecordObject::RecordDefaults);
    for (int i = 0; i < 400; ++i) {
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
    EXPECT_EQ(recorder.PlaybackPosition(), Recorder::kRecordFrames - 2 - 256)
        << "4 s before the newest frame";
    game().RestartReplay();
    EXPECT_EQ(game().replayCount, 1) << "no new run while the viewer plays";
    hud.CloseRecordMenu();
    Settle();
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
}

}  // namespace
}  // namespace courtrover
