/*
 * Runs small scene components, the event system and the application events inside a live engine
 * harness and reads their effects back from public state. Components act either while they are
 * being added or on the first harness step, so where a check stands relative to Step() is part of
 * what it proves. A component that needs data or a sibling before it wakes is built under a
 * ConstructionScope, which holds the waking back until the scope closes. Input and application
 * notices are reported by hand, and time moves only through Step() and Advance().
 */
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/ApplicationEvents.h"
#include "framework/FrameworkTemplates.h"
#include "framework/SceneComponents.h"
#include "framework/SceneObjectExtensions.h"
#include "framework/TransformExtensions.h"
#include "kit/EngineHarness.h"

using engine::SceneObject;

namespace courtrover {
namespace {

// googletest builds a new fixture object for each test, so every test here starts with its own
// harness and an empty set of scene objects.
class SceneComponents : public testing::Test {
protected:
    testkit::EngineHarness harness;

    // The scope closes as the function returns, so the caller receives an enabler that has already
    // made its choice. The amounts therefore have to be set here; changing them on the returned
    // reference comes too late.
    RandomObjectEnabler& MakeEnabler(int objects, int minAmount, int maxAmount) {
        engine::Engine::ConstructionScope building;  // the enabler acts when created, once its list is set
        auto& enabler = SceneObject::Create("Enabler").AddComponent<RandomObjectEnabler>();
        for (int i = 0; i < objects; ++i)
            enabler.gameObjects.emplace_back(SceneObject::Create("Item"));
        enabler.minAmount = minAmount;
        enabler.maxAmount = maxAmount;
        return enabler;
    }

    static int ActiveCount(const RandomObjectEnabler& enabler) {
        int active = 0;
        for (const auto& object : enabler.gameObjects)
            active += object->ActiveSelf() ? 1 : 0;
        return active;
    }
};

TEST_F(SceneComponents, RandomObjectEnablerActivatesBetweenMinAndMax) {
    // New objects start active, so a count of 0 shows that the enabler switches off what it does
    // not choose.
    EXPECT_EQ(ActiveCount(MakeEnabler(4, 0, 0)), 0);
    // Both bounds exceed the three items, so the count is capped at the length of the list.
    EXPECT_EQ(ActiveCount(MakeEnabler(3, 5, 7)), 3) << "fewer when the list is shorter";
    // The amount is random, hence 50 rounds with a new enabler and new items. Both bounds are
    // inclusive; the loop does not demand that each amount from 2 to 4 turns up.
    for (int i = 0; i < 50; ++i) {
        const int active = ActiveCount(MakeEnabler(6, 2, 4));
        EXPECT_GE(active, 2);
        EXPECT_LE(active, 4);
    }
}

TEST_F(SceneComponents, RandomObjectEnablerChoosesEveryObjectSometimes) {
    std::vector<int> chosen(5, 0);
    for (int i = 0; i < 200; ++i) {
        // With both amounts at 1, one of the five is active per round. An even choice gives each
        // slot about 200 / 5 = 40 hits, so the limit of 15 leaves wide room for chance yet catches
        // a slot that is hardly picked.
        RandomObjectEnabler& enabler = MakeEnabler(5, 1, 1);
        for (size_t k = 0; k < 5; ++k)
            chosen[k] += enabler.gameObjects[k]->ActiveSelf() ? 1 : 0;
    }
    for (int count : chosen)
        EXPECT_GT(count, 15);
}

TEST_F(SceneComponents, DeactivatorsActAtAwakeOrAtStart) {
    SceneObject& atAwake = SceneObject::Create("AtAwake");
    // Outside a ConstructionScope the component wakes inside AddComponent, so the object is
    // already off without a step.
    atAwake.AddComponent<SetDeactiveOnAwake>();
    EXPECT_FALSE(atAwake.ActiveSelf());

    SceneObject& atStart = SceneObject::Create("AtStart");
    atStart.AddComponent<SetDeactiveOnStart>();
    // Start waits for the first step, so the object is still active here.
    EXPECT_TRUE(atStart.ActiveSelf());
    harness.Step();
    EXPECT_FALSE(atStart.ActiveSelf());

    SceneObject& mesh = SceneObject::Create("Mesh");
    {
        // Holds both components back until the pair is complete, so the deactivator finds the
        // renderer when it wakes.
        engine::Engine::ConstructionScope building;
        mesh.AddComponent<engine::MeshRenderer>();
        mesh.AddComponent<SetMeshDeactiveOnAwake>();
    }
    EXPECT_FALSE(mesh.GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_TRUE(mesh.ActiveSelf());
}

TEST_F(SceneComponents, SaveTransformOnStartRecordsTheWorldPose) {
    SceneObject& camera = SceneObject::Create("Camera");
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.GetTransform().SetEulerAngles({10, -90, 0});
    auto& saver = camera.AddComponent<SaveTransformOnStart>();
    harness.Step();
    // Moves the camera after the pose was recorded: the saved y must stay 2, which shows that the
    // saver holds a copy and does not follow the transform.
    camera.GetTransform().SetPosition({9, 9, 9});
    EXPECT_FLOAT_EQ(saver.position.y, 2);
    EXPECT_NEAR(saver.rotation.x, 10, 1e-3);
    // The angle went in as -90 and reads back as 360 - 90 = 270.
    EXPECT_NEAR(saver.rotation.y, 270, 1e-3) << "angles are kept in 0..360";
}

// Makes the event system's work visible: the count grows with each Process() call and stands still
// while the module is disabled.
class CountingModule : public engine::BaseInputModule {
public:
    int processed = 0;
    void Process() override { ++processed; }
};

TEST_F(SceneComponents, EventSystemHandlerPausesInterfaceInputAfterARelease) {
    SceneObject& root = SceneObject::Create("EventSystem");
    CountingModule& module = root.AddComponent<CountingModule>();
    root.AddComponent<engine::EventSystem>();
    root.AddComponent<EventSystemHandler>().inputDelay = 0.5f;
    harness.Step();
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());

    // Press and release are reported in separate frames, so that the handler sees the button go
    // down before it comes up.
    engine::Input::ReportMouseButton(0, true);
    harness.Step();
    engine::Input::ReportMouseButton(0, false);
    harness.Step();
    EXPECT_FALSE(module.Enabled()) << "the release switches the module off";
    const int before = module.processed;
    engine::Input::ReportMouseButton(0, true);  // a second touch within the delay
    // 0.3 s is still inside the 0.5 s delay.
    harness.Advance(0.3f);
    EXPECT_EQ(module.processed, before) << "it reaches no interface element";

    // Now 0.6 s have passed since the release, more than the delay. The second touch is still held
    // down, so no new release has started another pause.
    harness.Advance(0.3f);
    EXPECT_TRUE(module.Enabled());
    harness.Step();
    EXPECT_GT(module.processed, before);
}

TEST_F(SceneComponents, ShaderManagerComesFromItsTemplate) {
    // Must come before Instance(), which makes the manager by cloning its registered template; the
    // "(Clone)" suffix checked below shows that origin.
    RegisterFrameworkTemplates();
    ShaderManager* manager = ShaderManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->shaderCheerleaders, nullptr);
    EXPECT_EQ(manager->Owner().Name(), "ShaderManager(Clone)");
    ASSERT_NE(GameEngineLightmapBuildSettings::Settings(), nullptr);
    EXPECT_EQ(GameEngineLightmapBuildSettings::Settings()->lightmapPostBuildSize, 512);
}

TEST_F(SceneComponents, SmallExtensions) {
    SceneObject& object = SceneObject::Create("Scaled");
    object.GetTransform().SetLocalScale({2, 3, 4});
    Tallpine::Core::TransformExtensions::SetLocalScaleX(object.GetTransform(), 5);
    Tallpine::Core::TransformExtensions::SetLocalScaleY(object.GetTransform(), 6);
    // Each setter replaces one axis and keeps the others, so z is still 4.
    EXPECT_EQ(object.GetTransform().LocalScale(), (engine::Vector3{5, 6, 4}));
    auto& added = SceneObjectExtensions::GetOrAddComponent<SaveTransformOnStart>(object);
    // The first call adds the component, the second must find it; equal addresses rule out a
    // duplicate.
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<SaveTransformOnStart>(object), &added);
}

TEST_F(SceneComponents, ApplicationEventsRelayTheApplication) {
    auto* events = Tallpine::Core::ApplicationEvents::Instance();
    EXPECT_EQ(Tallpine::Core::ApplicationEvents::Instance(), events);
    std::vector<std::string> heard;
    events->Focused.Subscribe([&](bool f) { heard.push_back(f ? "focus" : "blur"); });
    events->Paused.Subscribe([&](bool p) { heard.push_back(p ? "pause" : "resume"); });
    events->Quitting.Subscribe([&] { heard.push_back("quit"); });
    // Losing focus is relayed as false and heard as "blur"; the pause is relayed as true. The
    // final comparison also fixes the order of the three notices.
    harness.Engine().NotifyFocus(false);
    harness.Engine().NotifyPause(true);
    EXPECT_FALSE(Tallpine::Core::ApplicationEvents::IsQuitting());
    harness.Engine().NotifyQuit();
    EXPECT_TRUE(Tallpine::Core::ApplicationEvents::IsQuitting());
    EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "quit"}));
}

}  // namespace
}  // namespace courtrover
