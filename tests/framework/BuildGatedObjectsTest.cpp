/*
 * Checks components that remove or disable objects depending on the build, the quality level or
 * elapsed time. Each test configures a gate inside a construction scope, lets the engine act and
 * then looks at what is left. Weak handles stand in for objects that may be destroyed, since a
 * plain reference could not be tested afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameEngineStorageTestFolders.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "framework/GameEngineDestroy.h"
#include "framework/GameEngineDestroyOnQuality.h"
#include "framework/GameEngineDestroyTimed.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace courtrover {
namespace {

using testing_folders::ScopedBuildData;
using testing_folders::TemporaryFolder;

TEST(BuildGatedObjects, GoInTheBuildsTheyName) {
    TemporaryFolder folder;
    ScopedBuildData data(folder.Path() / "data");
    struct Case {
        const char* build;
        bool gone;
    };
    for (const Case c : {Case{"Development", true}, Case{"Staging", false}, Case{"Production", true}}) {
        SCOPED_TRACE(c.build);
        // Written before this case's engine and gate exist, so the gate finds the right build
        // name. The name is the only setting that differs between cases.
        data.WriteSettings(c.build, "Test", "1.0.0");
        testkit::EngineHarness run;
        engine::SceneObject& object = engine::SceneObject::Create("Gated");
        engine::Ref<engine::SceneObject> handle = &object;
        {
            // AddComponent comes before the fields are set, so the scope holds the component back
            // until it closes. Without it the gate could act on its default values.
            engine::Engine::ConstructionScope building;
            auto& gate = object.AddComponent<GameEngineDestroy>();
            gate.ifDevelopment = true;
            gate.ifProduction = true;
        }
        // Removal is checked after a frame. The gate names Development and Production, so the
        // object survives only in Staging.
        run.Step();
        EXPECT_EQ(!handle, c.gone);
    }
}

TEST(QualityGatedObjects, RangeMediumToHighGoesAtLow) {
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE(level);
        testkit::EngineHarness run;
        // The level must be set before the gate wakes, because the result is read straight after
        // the scope with no step in between.
        engine::QualitySettings::SetQualityLevel(level);
        engine::SceneObject& object = engine::SceneObject::Create("Gated");
        {
            engine::Engine::ConstructionScope building;
            auto& gate = object.AddComponent<GameEngineDestroyObjectOnQuality>();
            gate.minimumQualityLevel = QualityLevel::Medium;
            // Disabling keeps the object alive, so ActiveSelf can still be read. Level 0 is below
            // Medium and goes inactive; levels 1 and 2 stay active.
            gate.justDisable = true;
        }
        EXPECT_EQ(object.ActiveSelf(), level != 0);
    }
}

TEST(QualityGatedComponents, JustDisableSwitchesLightsOffAndKeepsOthersWithAnError) {
    testkit::EngineHarness run;
    testkit::LogCapture log;
    engine::QualitySettings::SetQualityLevel(0);
    engine::SceneObject& object = engine::SceneObject::Create("Lamp");
    auto& light = object.AddComponent<engine::Light>();
    auto& other = object.AddComponent<GameEngineDestroyTimed>();
    // Long enough that this component's own timer plays no part. It is here as a kind of component
    // the gate does not switch off: it stays enabled and one error is logged.
    other.timeOut = 100.0f;
    {
        engine::Engine::ConstructionScope building;
        auto& gate = object.AddComponent<GameEngineDestroyComponentsOnQuality>();
        gate.minimumQualityLevel = QualityLevel::High;
        gate.justDisable = true;
        gate.components = {&light, &other};
    }
    EXPECT_FALSE(light.Enabled());
    EXPECT_TRUE(other.Enabled());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST(TimedObjects, ResetStartsTheWaitAgain) {
    testkit::EngineHarness run;
    engine::SceneObject& object = engine::SceneObject::Create("Timed");
    engine::SceneObject& child = engine::SceneObject::Create("Child");
    child.GetTransform().SetParent(&object.GetTransform());
    engine::Ref<engine::SceneObject> handle = &object;
    engine::Ref<engine::SceneObject> childHandle = &child;
    GameEngineDestroyTimed* timed = nullptr;
    {
        engine::Engine::ConstructionScope building;
        timed = &object.AddComponent<GameEngineDestroyTimed>();
        // Children are normally destroyed with their parent, so the child outlives it only if it
        // is detached first.
        timed->detachChildren = true;
    }
    run.Advance(0.9f);
    // The wait restarts at 0.9 s. After another 0.9 s the object is still there, and 0.2 s later,
    // 1.1 s after the reset, it is gone. Without the restart it would already be missing at 1.8 s.
    timed->Reset();
    run.Advance(0.9f);
    EXPECT_TRUE(handle) << "1.8 s after creation";
    run.Advance(0.2f);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(childHandle) << "children were let go first";
}

}  // namespace
}  // namespace courtrover
