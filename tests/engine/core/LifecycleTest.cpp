/*
 * Checks when a component's hooks run, how objects are destroyed and how lookups find them, by
 * driving a real engine frame by frame. The ordering tests share one pattern: objects are made,
 * Recorder fills the journal, harness.Step() runs a frame, and the journal is compared as a whole,
 * so a missing, extra or misplaced hook fails alike. Small component classes serve where order is
 * not the point: they count steps, remember a value or give the lookups something to find.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Listed.h"
#include "engine/core/Template.h"
#include "kit/EngineHarness.h"

using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Lifecycle : public testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    testkit::EngineHarness harness;

    // The new object is active, so Awake and OnEnable are already in the journal when this
    // returns. Tests that care about later hooks clear the journal first.
    Recorder& Make(const std::string& name) {
        return SceneObject::Create(name).AddComponent<Recorder>(journal);
    }
};

// Awake and OnEnable belong to AddComponent, so A has both before B exists. The frame hooks go the
// other way: one phase runs through A and B before the next phase begins.
TEST_F(Lifecycle, HooksRunPhaseByPhaseInCreationOrder) {
    Make("A");
    Make("B");
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    journal.clear();

    harness.Step();
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                                     "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

// Start ran in the first frame, so enabling again brings OnEnable but no second Start. The frame
// spent disabled leaves nothing between OnDisable and OnEnable.
TEST_F(Lifecycle, DisabledComponentSkipsFrameHooksAndStartsOnlyOnce) {
    Recorder& a = Make("A");
    harness.Step();
    journal.clear();

    a.SetEnabled(false);
    harness.Step();
    a.SetEnabled(true);
    harness.Step();
    EXPECT_THAT(journal,
                ElementsAre("A.OnDisable", "A.OnEnable", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    Recorder& a = Make("A");
    a.SetEnabled(false);
    // Start is still owed after this frame: it waits for the first frame in which the component is
    // enabled, where it comes before FixedUpdate.
    harness.Step();
    journal.clear();
    a.SetEnabled(true);
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("Child");
    // Parented before the recorder is added: on an active root object AddComponent would wake it
    // at once.
    child.GetTransform().SetParent(&parent.GetTransform());
    child.AddComponent<Recorder>(journal);
    harness.Step();
    EXPECT_THAT(journal, IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Child.Awake", "Child.OnEnable"));
    parent.SetActive(false);
    EXPECT_THAT(journal, ElementsAre("Child.Awake", "Child.OnEnable", "Child.OnDisable"));
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
}

// B is marked during A.Update, yet still gets its Update and LateUpdate of that frame. OnDisable
// and OnDestroy follow once the frame's hooks are through.
TEST_F(Lifecycle, DestroyDuringAFrameWaitsForTheEndOfTheFrame) {
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    harness.Step();
    journal.clear();

    engine::Ref<Recorder> bRef(b);
    a.onUpdate = [&] { engine::Destroy(b.Owner()); };
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate",
                                     "B.LateUpdate", "B.OnDisable", "B.OnDestroy"));
    EXPECT_FALSE(bRef);
}

// Here the teardown happens inside A.Update: B.OnDisable and B.OnDestroy are written before the
// callback returns, and the B.Update and B.LateUpdate still to come are dropped.
TEST_F(Lifecycle, DestroyImmediateDuringAFrameStopsTheRestOfItsHooks) {
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    harness.Step();
    journal.clear();

    a.onUpdate = [&] { engine::DestroyImmediate(b.Owner()); };
    harness.Step();
    EXPECT_THAT(journal, ElementsAre("A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.OnDisable",
                                     "B.OnDestroy", "A.LateUpdate"));
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildren) {
    Recorder& parent = Make("Parent");
    Recorder& child = Make("Child");
    child.GetTransform().SetParent(&parent.GetTransform());
    engine::Ref<SceneObject> childObject(child.Owner());
    journal.clear();

    engine::Destroy(parent.Owner());
    EXPECT_TRUE(childObject) << "nothing is destroyed before the end of the frame";
    harness.Step();
    EXPECT_FALSE(childObject);
    EXPECT_EQ(harness.Engine().LiveObjectCount(), 0u);
}

// Remembers what value was when Awake ran. -1 means Awake has not run, 0 that it ran before value
// was set.
class Configured : public engine::Component {
public:
    int value = 0;
    int valueSeenAtAwake = -1;
    void Awake() override { valueSeenAtAwake = value; }
};

// AddComponent on an active object wakes the component before it returns, so a value assigned
// afterwards would come too late and Awake would see 0. Seeing 7 and 9 shows that waking waits for
// the builder's assignments.
TEST_F(Lifecycle, TemplateCopiesWakeAfterTheirValuesAreSet) {
    engine::Templates::Register("Configured", [](SceneObject& root) {
        root.AddComponent<Configured>().value = 7;
        SceneObject& child = SceneObject::Create("Inner");
        child.GetTransform().SetParent(&root.GetTransform());
        child.AddComponent<Configured>().value = 9;
    });
    SceneObject& copy = engine::Instantiate(*engine::Templates::Find("Configured"));
    EXPECT_EQ(copy.Name(), "Configured(Clone)");
    EXPECT_EQ(copy.GetComponent<Configured>()->valueSeenAtAwake, 7);
    EXPECT_EQ(copy.GetComponentInChildren<Configured>(), copy.GetComponent<Configured>());
    EXPECT_EQ(copy.GetTransform().Find("Inner")->Owner().GetComponent<Configured>()->valueSeenAtAwake, 9);
}

// The harness's default frame is as long as a fixed step, 1/60 s. At scale 1, 60 frames give 60
// steps; at 0.5 they cover half a second of scaled time and give 30; at 0 none run.
TEST_F(Lifecycle, PhysicsStepsFollowTheTimeScale) {
    int steps = 0;
    struct Counter : engine::Component {
        int* steps;
        explicit Counter(int* s) : steps(s) {}
        void FixedUpdate() override { ++*steps; }
    };
    SceneObject::Create("Physics").AddComponent<Counter>(&steps);

    harness.StepFrames(60);
    EXPECT_EQ(steps, 60);

    steps = 0;
    engine::Time::SetTimeScale(0.5f);
    harness.StepFrames(60);
    EXPECT_EQ(steps, 30);

    steps = 0;
    engine::Time::SetTimeScale(0);
    harness.StepFrames(60);
    EXPECT_EQ(steps, 0);

    steps = 0;
    engine::Time::SetTimeScale(1);
    // 0.1 s divided into steps of 1/60 s makes 6, all within this one frame.
    harness.Step(0.1f);
    EXPECT_EQ(steps, 6) << "a long frame catches up with several steps";
}

// DeltaTime depends on who asks: 1/60 s inside FixedUpdate, the frame's own length outside it. The
// 0.05 s frame is longer than a fixed step, so the two answers cannot be mistaken for each other.
TEST_F(Lifecycle, TimeInsidePhysicsStepsIsTheFixedStep) {
    float seen = 0;
    bool inStep = false;
    struct Probe : engine::Component {
        float* seen;
        bool* inStep;
        Probe(float* s, bool* i) : seen(s), inStep(i) {}
        void FixedUpdate() override {
            *seen = engine::Time::DeltaTime();
            *inStep = engine::Time::InFixedTimeStep();
        }
    };
    SceneObject::Create("Probe").AddComponent<Probe>(&seen, &inStep);
    harness.Step(0.05f);
    EXPECT_FLOAT_EQ(seen, 1.0f / 60.0f);
    EXPECT_TRUE(inStep);
    EXPECT_FALSE(engine::Time::InFixedTimeStep());
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.05f);
}

// The notifications go straight to the component with no frame in between. NotifyQuit is called
// twice and heard once.
TEST_F(Lifecycle, ApplicationNotificationsReachComponents) {
    Make("A");
    journal.clear();
    harness.Engine().NotifyPause(true);
    harness.Engine().NotifyFocus(false);
    harness.Engine().NotifyQuit();
    harness.Engine().NotifyQuit();
    EXPECT_THAT(journal, ElementsAre("A.Pause", "A.Blur", "A.Quit"));
}

TEST_F(Lifecycle, FindsByTypeAndNameSkipInactiveUnlessAsked) {
    Recorder& a = Make("A");
    Recorder& b = Make("B");
    b.Owner().SetActive(false);
    EXPECT_EQ(harness.Engine().FindObjectOfType<Recorder>(), &a);
    EXPECT_EQ(harness.Engine().FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(harness.Engine().FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(SceneObject::Find("A"), &a.Owner());
    EXPECT_EQ(SceneObject::Find("B"), nullptr);

    b.GetTransform().SetParent(&a.GetTransform());
    EXPECT_EQ(a.Owner().GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(a.Owner().GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The upward search starts at B's own object, so it answers b and not A's recorder.
    EXPECT_EQ(b.Owner().GetComponentInParent<Recorder>(true), &b);
}

class Watched : public engine::Component, public engine::Listed<Watched> {};

// The list answers what the walk over every component answers, through activation, deferred and immediate
// destruction, and after the memory of the destroyed has gone (ASan sees a stale entry).
TEST_F(Lifecycle, ListedClassFindsWhatTheWalkFinds) {
    // Both ways of looking must give the expected component, so a difference between the list and
    // the walk shows up with the stage named in when.
    const auto found = [&](Watched* expected, const char* when) {
        EXPECT_EQ(Watched::FirstActive(), expected) << when;
        EXPECT_EQ(harness.Engine().FindObjectOfType<Watched>(), expected) << when;
    };
    found(nullptr, "before any");
    SceneObject& parent = SceneObject::Create("Parent");
    Watched& a = SceneObject::Create("A").AddComponent<Watched>();
    a.GetTransform().SetParent(&parent.GetTransform());
    Watched& b = SceneObject::Create("B").AddComponent<Watched>();
    found(&a, "the first made");

    parent.SetActive(false);
    found(&b, "the first one's parent inactive");

    engine::Destroy(b.Owner());
    found(&b, "destroyed at the end of the frame");
    harness.Step();
    found(nullptr, "the second one gone, the first inactive");

    parent.SetActive(true);
    found(&a, "active again");
    engine::DestroyImmediate(a);
    found(nullptr, "destroyed at once");
    // Ends a frame between the last destruction and the making of c, so that an entry left over
    // from a or b would now lead to memory already released.
    harness.Step();
    Watched& c = SceneObject::Create("C").AddComponent<Watched>();
    found(&c, "made after the others' memory went");
}

TEST_F(Lifecycle, GetOrAddComponentAddsOnlyOnce) {
    SceneObject& object = SceneObject::Create("Object");
    Configured& first = object.GetOrAddComponent<Configured>();
    EXPECT_EQ(&object.GetOrAddComponent<Configured>(), &first);
    EXPECT_EQ(object.GetComponents<Configured>().size(), 1u);
}

// Lookups by a final class answer from the component's own class; by a base class they still find every
// class derived from it. Both skip what was destroyed and keep the order the components were added in.
struct Shape : engine::Component {};
struct Round final : Shape {};
struct Square final : Shape {};

// Square is added first, then two Rounds, so a lookup by Shape answers the Square as the earliest
// match. The subtree lookup lists the object's own Rounds before the child's.
TEST_F(Lifecycle, ComponentsAreFoundByTheirOwnClassOrABase) {
    SceneObject& object = SceneObject::Create("Object");
    Square& square = object.AddComponent<Square>();
    Round& first = object.AddComponent<Round>();
    Round& second = object.AddComponent<Round>();
    SceneObject& child = SceneObject::Create("Child");
    child.GetTransform().SetParent(&object.GetTransform());
    Round& inChild = child.AddComponent<Round>();

    EXPECT_EQ(object.GetComponent<Round>(), &first);
    EXPECT_EQ(object.GetComponent<Square>(), &square);
    EXPECT_EQ(object.GetComponent<Shape>(), &square);
    EXPECT_EQ(object.GetComponents<Round>(), (std::vector<Round*>{&first, &second}));
    EXPECT_EQ(object.GetComponents<Shape>().size(), 3u);
    EXPECT_EQ(child.GetComponent<Square>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Square>(), &square);
    EXPECT_EQ(object.GetComponentsInChildren<Round>(), (std::vector<Round*>{&first, &second, &inChild}));

    engine::DestroyImmediate(first);
    EXPECT_EQ(object.GetComponent<Round>(), &second) << "the destroyed one is skipped";
    engine::DestroyImmediate(square);
    EXPECT_EQ(object.GetComponent<Square>(), nullptr);
    EXPECT_EQ(object.GetComponent<Shape>(), &second);
}

// A lookup by a class that lies inside the component past its start (a second base) answers where it lies,
// however often it is asked, and nothing for a component without it.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
// Component comes first, so the Listener part lies further in and a pointer to it differs from the
// pointer to the whole.
struct Loud final : engine::Component, Listener {};
struct Quiet final : engine::Component {};

TEST_F(Lifecycle, ALookupByASecondBaseAnswersWhereThatBaseLies) {
    SceneObject& object = SceneObject::Create("Object");
    Quiet& quiet = object.AddComponent<Quiet>();
    Loud& loud = object.AddComponent<Loud>();
    Listener* const listener = &loud;
    // If the two addresses were equal, an answer that forgot to adjust the pointer would pass
    // unnoticed, so the test stops here instead of going on.
    ASSERT_NE(static_cast<void*>(listener), static_cast<void*>(&loud));
    SceneObject& silent = SceneObject::Create("Silent");
    silent.AddComponent<Quiet>();
    for (int asked = 0; asked < 3; ++asked) {
        SCOPED_TRACE(asked);
        EXPECT_EQ(object.GetComponent<Listener>(), listener);
        EXPECT_EQ(object.GetComponent<Quiet>(), &quiet);
        EXPECT_EQ(silent.GetComponent<Listener>(), nullptr);
        EXPECT_EQ(silent.GetComponent<Loud>(), nullptr);
    }
}

// More classes than a lookup keeps answers for at once, asked the same questions in turn: each answers for
// itself, however the classes share the room.
template <int N>
struct Numbered final : Shape {};

// Expands to one object per number, each with a component of its own class: Numbered of 0 and
// Numbered of 1 share a body but are separate types. The braces fix the order of evaluation from
// left to right, so the result holds the objects from 0 upward.
template <int... N>
std::vector<engine::Component*> AddNumbered(std::integer_sequence<int, N...> /*numbers*/) {
    return {&SceneObject::Create("Numbered " + std::to_string(N)).AddComponent<Numbered<N>>()...};
}

TEST_F(Lifecycle, ManyClassesLookedUpByOneBaseEachAnswerForThemselves) {
    const std::vector<engine::Component*> added = AddNumbered(std::make_integer_sequence<int, 80>{});
    // The second round returns to each class after 79 others have been asked about, so an answer
    // pushed out or overwritten in the meantime has to be found again correctly.
    for (int round = 0; round < 2; ++round) {
        for (engine::Component* component : added) {
            SCOPED_TRACE(component->Owner().Name());
            EXPECT_EQ(component->Owner().GetComponent<Shape>(), component);
            EXPECT_EQ(component->Owner().GetComponent<Round>(), nullptr);
            EXPECT_EQ(component->Owner().GetComponent<Listener>(), nullptr);
        }
    }
}

}  // namespace
