/*
 * Plays short timelines through a director and checks which signals fire, in what order, and where
 * the time ends up. Time moves in two ways: the harness steps frames of a sixtieth of a second,
 * and Advance on the director moves it directly by a chosen amount. Signals reach the tests either
 * through handlers added by name, which fill a shared list, or through receiver components on
 * scene objects. The last test covers texts and names that give no timeline.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

using engine::AnimationEvent;
using engine::DirectorWrapMode;
using engine::PlayableDirector;
using engine::SceneObject;
using testing::ElementsAre;

namespace {

// Two seconds with signals at its start, inside and at its end.
std::shared_ptr<const engine::TimelineAsset> Intro() {
    // The signals are listed out of time order, with the end first, so the tests also show that
    // firing follows the times and not the order in the file.
    std::string error;
    auto timeline = engine::TimelineAssets::Parse(R"({"duration": 2, "signals": [
        {"time": 2, "name": "End"}, {"time": 0, "name": "Start"},
        {"time": 0.5, "name": "A"}, {"time": 1.5, "name": "B", "string": "run"}]})",
                                                  "intro", error);
    EXPECT_NE(timeline, nullptr) << error;
    return timeline;
}

class Timeline : public testing::Test {
protected:
    void SetUp() override {
        director.SetPlayableAsset(Intro());
        // Handlers are added by signal name, and each appends that name to fired, which therefore
        // records the order across the four of them. They capture this, so they write into the
        // running test's own members.
        for (const char* name : {"Start", "A", "B", "End"})
            director.AddSignalHandler(
                name, [this](const AnimationEvent& event) { fired.push_back(event.functionName); });
        director.stopped().Subscribe([this](PlayableDirector&) { ++stops; });
    }

    testkit::LogCapture log;
    testkit::EngineHarness harness;
    // Members are initialised in the order they are declared, so the harness already exists when
    // the scene object is created. Moving this line above it would change that.
    PlayableDirector& director = SceneObject::Create("Intro").AddComponent<PlayableDirector>();
    std::vector<std::string> fired;
    int stops = 0;
};

TEST_F(Timeline, PlaysToItsEndFiringEachSignalOnceThenStops) {
    director.Play();
    // 119 frames of 1/60 s come to about 1.983 s, just short of the end; the next step makes 2 s.
    // That one step must fire End, stop the director and rewind it.
    harness.StepFrames(119);
    EXPECT_THAT(fired, ElementsAre("Start", "A", "B"));
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_EQ(stops, 0);
    harness.Step();
    EXPECT_THAT(fired, ElementsAre("Start", "A", "B", "End"));
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_EQ(stops, 1);
    EXPECT_DOUBLE_EQ(director.Time(), 0) << "a stopped timeline rewinds";
    harness.StepFrames(10);
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_EQ(stops, 1);
}

TEST_F(Timeline, HoldStaysAtTheEndAndKeepsPlaying) {
    director.SetExtrapolationMode(DirectorWrapMode::Hold);
    director.Play();
    // This goes a second past the end. The time is clamped to 2, End fires once and not again on
    // the frames that follow, and stopped is not raised.
    harness.Advance(3);
    EXPECT_THAT(fired, ElementsAre("Start", "A", "B", "End"));
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_DOUBLE_EQ(director.Time(), 2);
    EXPECT_EQ(stops, 0);
}

TEST_F(Timeline, LoopPassesEverySignalOnEveryPassEvenWithinOneStep) {
    director.SetExtrapolationMode(DirectorWrapMode::Loop);
    director.Play();
    // Five seconds in one call are two full passes of 2 s and 1 s of a third. The third pass
    // reaches Start at 0 and A at 0.5, but not B at 1.5, and End of one pass comes before Start of
    // the next.
    director.Advance(5.0);
    EXPECT_THAT(fired, ElementsAre("Start", "A", "B", "End", "Start", "A", "B", "End", "Start", "A"));
    EXPECT_NEAR(director.Time(), 1.0, 1e-9);
}

TEST_F(Timeline, AJumpSkipsTheSignalsItPassesOver) {
    director.Play();
    director.Advance(0.1);
    // Setting the time fires nothing by itself. The next advance covers 1.5 to 1.6 and includes
    // its starting point, which is why B fires while A at 0.5 is left out.
    director.SetTime(1.5);
    director.Advance(0.1);
    EXPECT_THAT(fired, ElementsAre("Start", "B")) << "A lay between; B at the new time still fires";
}

TEST_F(Timeline, PauseHoldsTheTimeAndStopRewinds) {
    director.Play();
    harness.StepFrames(30);
    director.Pause();
    harness.StepFrames(30);
    EXPECT_NEAR(director.Time(), 0.5, 1e-6);
    director.Resume();
    director.SetSpeed(2);
    // 15 frames are 0.25 s, doubled by the speed to 0.5 s, on top of the 0.5 s held through the
    // pause.
    harness.StepFrames(15);
    EXPECT_NEAR(director.Time(), 1.0, 1e-6);
    director.Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_DOUBLE_EQ(director.Time(), 0);
    director.Stop();
    EXPECT_EQ(stops, 1) << "stopping a stopped timeline says nothing";
}

TEST_F(Timeline, GameTimeFollowsTheTimeScaleAndUnscaledTimeDoesNot) {
    PlayableDirector& audio = SceneObject::Create("IntroAudio").AddComponent<PlayableDirector>();
    audio.SetPlayableAsset(Intro());
    audio.SetTimeUpdateMode(engine::DirectorUpdateMode::UnscaledGameTime);
    director.Play();
    audio.Play();
    // With the scale at 0 the game clock stands still, so the first director stays at 0, while the
    // other one still gets 30/60 = 0.5 s.
    engine::Time::SetTimeScale(0);
    harness.StepFrames(30);
    EXPECT_DOUBLE_EQ(director.Time(), 0);
    EXPECT_NEAR(audio.Time(), 0.5, 1e-6);
}

// Records what reaches the scene object it sits on as name:string. Events not marked as coming
// from a timeline are dropped, so an entry in heard also proves that the mark was set.
class SignalReceiver : public engine::Component, public engine::IAnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const AnimationEvent& event) override {
        if (event.isFiredByTimeline) heard.push_back(event.functionName + ":" + event.stringParameter);
    }
};

TEST(TimelineSignals, GoToTheObjectBoundToTheirTrack) {
    testkit::LogCapture log;
    testkit::EngineHarness harness;
    std::string error;
    auto timeline = engine::TimelineAssets::Parse(R"({"duration": 1, "signals": [
        {"time": 0.5, "name": "EventPlayersRunToPosition", "track": "Camera"},
        {"time": 0.6, "name": "OnOwn", "string": "x"}]})",
                                                  "cameras", error);
    ASSERT_NE(timeline, nullptr) << error;
    SceneObject& directorObject = SceneObject::Create("Director");
    SignalReceiver& own = directorObject.AddComponent<SignalReceiver>();
    PlayableDirector& director = directorObject.AddComponent<PlayableDirector>();
    SceneObject& camera = SceneObject::Create("CameraIntro");
    SignalReceiver& cameraReceiver = camera.AddComponent<SignalReceiver>();
    // The name must match the signal's "track" text and is bound before playing. A signal with no
    // track goes to the object that carries the director.
    director.SetGenericBinding("Camera", &camera);
    director.Play(timeline);
    director.Advance(1.0);
    // Nothing follows the colon because this signal gives no string, which arrives as an empty
    // one.
    EXPECT_THAT(cameraReceiver.heard, ElementsAre("EventPlayersRunToPosition:"));
    EXPECT_THAT(own.heard, ElementsAre("OnOwn:x"));
}

TEST(TimelineFiles, AreRefusedWithTheirReason) {
    std::string error;
    EXPECT_EQ(engine::TimelineAssets::Parse(R"({"signals": []})", "t", error), nullptr);
    EXPECT_NE(error.find("duration"), std::string::npos) << error;
    EXPECT_EQ(engine::TimelineAssets::Parse(R"({"duration": 1, "signals": [{"time": 2, "name": "Late"}]})",
                                            "t", error),
              nullptr);
    // The error gives the path to the offending value; 2 is past the duration of 1.
    EXPECT_NE(error.find("signals[0].time"), std::string::npos) << error;

    testkit::LogCapture log;
    testkit::EngineHarness harness;
    PlayableDirector& director = SceneObject::Create("Director").AddComponent<PlayableDirector>();
    // Setting or playing a name that cannot be loaded does not throw: the error goes to the log
    // and the director is left not playing.
    director.SetPlayableAsset("no-such-timeline");
    director.Play();
    harness.Step();
    EXPECT_FALSE(director.IsPlaying());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "TimelineAssets: cannot load timeline \"no-such-timeline\""));
}

}  // namespace
