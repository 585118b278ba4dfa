/*
 * Checks how coroutines attached to a component are started, resumed, stopped and waited on, and
 * how calls by name are delayed and repeated. Host supplies coroutines and the journal they write
 * to; a test starts one with StartRoutine, steps the harness and compares what was written or on
 * which frame. Starting runs the body up to its first wait, before any Step. The frame counts rest
 * on the harness's default frame of 1/60 s.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

using engine::Routine;
using engine::SceneObject;
using testing::ElementsAre;

namespace {

class Host : public engine::Component {
public:
    std::vector<std::string> journal;
    int resumedOnFrame = -1;

    Routine WaitThenNote(float seconds, bool real) {
        if (real) {
            co_await engine::WaitRealSeconds(seconds);
        } else {
            co_await engine::WaitSeconds(seconds);
        }
        resumedOnFrame = engine::Time::FrameCount();
    }

    Routine Steps() {
        journal.push_back("begin");
        co_await engine::NextFrame();
        journal.push_back("frame " + std::to_string(engine::Time::FrameCount()));
        co_await engine::EndOfFrame();
        journal.push_back("end of frame " + std::to_string(engine::Time::FrameCount()));
    }

    Routine Inner() {
        journal.push_back("inner begin");
        co_await engine::NextFrame();
        journal.push_back("inner end");
    }

    Routine Outer() {
        journal.push_back("outer begin");
        co_await Inner();
        journal.push_back("outer end");
    }

    // Ticks before it waits, so starting it writes one tick and each later frame one more.
    Routine Forever() {
        for (;;) {
            journal.push_back("tick");
            co_await engine::NextFrame();
        }
    }

    // Waits a frame first, so that the exception comes out during Step and not inside
    // StartRoutine.
    Routine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("broken");
    }

    void LateUpdate() override { journal.push_back("LateUpdate"); }
};

class Routines : public testing::Test {
protected:
    testkit::EngineHarness harness;
    // Has to follow harness: members are initialised in order of declaration, and creating an
    // object needs the engine.
    Host& host = SceneObject::Create("Host").AddComponent<Host>();
};

struct WaitCase {
    float timeScale;
    bool realTime;
    int expectedFrames;  // frames after the start; -1: never within 1000
};

class RoutineWaits : public Routines, public testing::WithParamInterface<WaitCase> {};

// A wait of 1.5 s is 90 frames at scale 1. At 0.5 it takes 180 and at 2 it takes 45, while a
// real-time wait stays at 90 whatever the scale. At scale 0 the scaled wait does not end, and the
// limit of 1000 frames stops the loop with resumedOnFrame still -1.
TEST_P(RoutineWaits, ResumeOnTheRightFrame) {
    const WaitCase c = GetParam();
    engine::Time::SetTimeScale(c.timeScale);
    harness.StepFrames(3);
    const int startFrame = engine::Time::FrameCount();
    host.StartRoutine(host.WaitThenNote(1.5f, c.realTime));
    for (int i = 0; i < 1000 && host.resumedOnFrame < 0; ++i)
        harness.Step();
    if (c.expectedFrames < 0) {
        EXPECT_EQ(host.resumedOnFrame, -1);
    } else {
        EXPECT_EQ(host.resumedOnFrame - startFrame, c.expectedFrames);
    }
}

INSTANTIATE_TEST_SUITE_P(ScaledAndReal, RoutineWaits,
                         testing::Values(WaitCase{1.0f, false, 90}, WaitCase{0.5f, false, 180},
                                         WaitCase{0.0f, false, -1}, WaitCase{0.0f, true, 90},
                                         WaitCase{2.0f, true, 90}, WaitCase{2.0f, false, 45}),
                         testkit::CaseIndex());

// One frame has gone by, so the next is number 2. NextFrame resumes ahead of LateUpdate,
// EndOfFrame after it, both within the same Step.
TEST_F(Routines, RunAtOnceToTheFirstWaitThenFrameByFrame) {
    harness.Step();
    host.journal.clear();
    host.StartRoutine(host.Steps());
    EXPECT_THAT(host.journal, ElementsAre("begin"));
    harness.Step();
    EXPECT_THAT(host.journal, ElementsAre("begin", "frame 2", "LateUpdate", "end of frame 2"));
}

// Inner needs no StartRoutine and costs no extra frame: it runs at once up to its wait, and when
// it ends Outer goes on within the same frame.
TEST_F(Routines, AwaitedRoutineRunsInPlace) {
    harness.Step();
    host.journal.clear();
    host.StartRoutine(host.Outer());
    EXPECT_THAT(host.journal, ElementsAre("outer begin", "inner begin"));
    harness.Step();
    EXPECT_THAT(host.journal,
                ElementsAre("outer begin", "inner begin", "inner end", "outer end", "LateUpdate"));
}

TEST_F(Routines, StopByHandleAndWithTheirObject) {
    harness.Step();
    host.journal.clear();
    const engine::RoutineHandle handle = host.StartRoutine(host.Forever());
    harness.Step();
    EXPECT_TRUE(handle.IsRunning());
    host.StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());

    const engine::RoutineHandle second = host.StartRoutine(host.Forever());
    host.Owner().SetActive(false);
    EXPECT_FALSE(second.IsRunning()) << "deactivating the object stops its routines";
    host.Owner().SetActive(true);
    harness.Step();

    const engine::RoutineHandle third = host.StartRoutine(host.Forever());
    engine::Destroy(host.Owner());
    harness.Step();
    EXPECT_FALSE(third.IsRunning());
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutinesRunning) {
    const engine::RoutineHandle handle = host.StartRoutine(host.Forever());
    host.SetEnabled(false);
    harness.StepFrames(2);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(std::count(host.journal.begin(), host.journal.end(), "tick"), 3);
}

// The handle returned tests false, and the empty journal shows that none of the body ran, not even
// up to the first wait.
TEST_F(Routines, CannotStartOnAnInactiveObject) {
    testkit::LogCapture log;
    host.Owner().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(host.Forever()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inactive object 'Host'"));
    EXPECT_TRUE(host.journal.empty());
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithALogLine) {
    testkit::LogCapture log;
    const engine::RoutineHandle handle = host.StartRoutine(host.Throws());
    harness.Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken"));
}

TEST_F(Routines, AwaitConditionsOperationsAndOtherRoutines) {
    bool open = false;
    std::vector<std::string> seen;
    // The captures live in the closure, not in the coroutine, so waiter must stay in scope for as
    // long as the routine runs.
    auto waiter = [&]() -> Routine {
        co_await engine::WaitUntil([&] { return open; });
        seen.push_back("condition");
        auto load = engine::SceneManager::LoadSceneAsync("RoutineScene");
        co_await load;
        seen.push_back("scene " + engine::SceneManager::ActiveScene().Name());
    };
    engine::SceneManager::Register("RoutineScene", [](engine::Scene&) {});
    // Loading a scene in the default mode destroys the objects of the old one, and the routine
    // would stop with its host.
    engine::DontDestroyOnLoad(host.Owner());
    host.StartRoutine(waiter());
    harness.StepFrames(3);
    EXPECT_TRUE(seen.empty());
    open = true;
    // The routine sees the condition in this frame and asks for the scene; the load is finished in
    // the frame after.
    harness.Step();
    EXPECT_THAT(seen, ElementsAre("condition"));
    harness.Step();
    EXPECT_THAT(seen, ElementsAre("condition", "scene RoutineScene"));
}

// What a wait holds goes as soon as the wait ends: the routine, going on at once, finds it gone.
TEST_F(Routines, AWaitLetsGoOfWhatItHoldsWhenItEnds) {
    struct Operation {
        bool done = false;
        bool IsDone() const { return done; }
    };
    bool open = false;
    auto held = std::make_shared<int>(7);
    auto operation = std::make_shared<Operation>();
    // Weak pointers watch without owning, so they expire as soon as the routine's last copy goes.
    const std::weak_ptr<int> heldWatch = held;
    const std::weak_ptr<Operation> operationWatch = operation;
    std::vector<std::string> seen;
    auto waiter = [&](std::shared_ptr<int> captured, std::shared_ptr<Operation> awaited) -> Routine {
        // Built in a statement of its own: GCC 12 destroys a lambda written inside a co_await twice.
        engine::Wait opened =
            engine::WaitUntil([&open, captured = std::move(captured)] { return open && *captured == 7; });
        // opened stays in scope until the routine ends, so the condition is moved out of it; a
        // copy left there would keep captured alive.
        co_await std::move(opened);
        seen.push_back(heldWatch.expired() ? "condition gone" : "condition held");
        co_await std::move(awaited);
        seen.push_back(operationWatch.expired() ? "operation gone" : "operation held");
    };
    host.StartRoutine(waiter(std::move(held), std::move(operation)));
    harness.Step();
    EXPECT_FALSE(heldWatch.expired()) << "held while the wait lasts";
    open = true;
    harness.Step();
    ASSERT_THAT(seen, ElementsAre("condition gone"));
    EXPECT_FALSE(operationWatch.expired()) << "held while the wait lasts";
    // lock makes an owner for this statement alone, so the test itself does not keep the operation
    // alive.
    operationWatch.lock()->done = true;
    harness.Step();
    EXPECT_THAT(seen, ElementsAre("condition gone", "operation gone"));
}

TEST_F(Routines, ARoutineCanAwaitAnotherStartedOne) {
    SceneObject& persistent = SceneObject::Create("Persistent");
    Host& other = persistent.AddComponent<Host>();
    std::vector<std::string> seen;
    auto finite = [&]() -> Routine { co_await engine::WaitSeconds(0.1f); };
    engine::RoutineHandle awaited = host.StartRoutine(finite());
    auto waiter = [&, awaited]() -> Routine {
        co_await awaited;
        seen.push_back("done");
    };
    other.StartRoutine(waiter());
    harness.StepUntil([&] { return !seen.empty(); }, 30);
    EXPECT_THAT(seen, ElementsAre("done"));
}

// ---- timed calls ----

class TimedCalls : public Routines {
protected:
    int calls = 0;
    void SetUp() override {
        host.BindInvoke("Count", [this] { ++calls; });
    }
};

// 0.5 s is 30 frames: nothing after 29, the call on the 30th.
TEST_F(TimedCalls, DelayRepeatAndCancel) {
    host.Invoke("Count", 0.5f);
    EXPECT_TRUE(host.IsInvoking("Count"));
    harness.StepFrames(29);
    EXPECT_EQ(calls, 0);
    harness.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.IsInvoking());

    calls = 0;
    // The first call comes after 0.1 s and the rest 0.25 s apart; the fifth would be due at 1.1 s,
    // past the second that is advanced.
    host.InvokeRepeating("Count", 0.1f, 0.25f);
    harness.Advance(1.0f);
    EXPECT_EQ(calls, 4) << "at 0.1, 0.35, 0.6 and 0.85 s";
    host.CancelInvoke("Count");
    harness.Advance(1.0f);
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(host.IsInvoking("Count"));
}

TEST_F(TimedCalls, FollowScaledTimeAndEndWithTheirOwner) {
    engine::Time::SetTimeScale(0);
    host.Invoke("Count", 0.1f);
    harness.StepFrames(100);
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1);
    // The call is still pending here. The 100 frames that follow are well over its 0.1 s, so a
    // count of 0 comes from the destroyed owner and not from too short a wait.
    engine::Destroy(host.Owner());
    harness.StepFrames(100);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimedCalls, UnboundNameIsReported) {
    testkit::LogCapture log;
    host.Invoke("Missing", 0);
    harness.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no call named 'Missing'"));
}

}  // namespace
