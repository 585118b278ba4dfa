/*
 * Covers how GameEngineSingleton finds or makes its one instance: the cached one, one already in
 * the scene, an object of the right name, a registered template, or a bare new object. The small
 * manager classes differ in their template and scene-load attributes, and the suite registers
 * templates that work or throw. Further tests follow an instance through scene loads, through the
 * engine's quit and into a new run.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "framework/GameEngineSingleton.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

using engine::SceneObject;

namespace courtrover {

class PlainManager : public GameEngineSingleton<PlainManager> {
public:
    int awakeCalls = 0;
    bool sawItselfAsInstance = false;
    void Awake() override {
        ++awakeCalls;
        // Asks for the instance from inside Awake. If the manager were not registered by then,
        // this call would start looking for or making another one.
        sawItselfAsInstance = Instance() == this;
    }
};

// Used by one test alone, which leaves two of them in a scene.
class PlacedManager : public GameEngineSingleton<PlacedManager> {};

class TemplatedManager : public GameEngineSingleton<TemplatedManager> {
public:
    // With no name given, the template is looked up under the class's own name.
    static constexpr TemplateAttribute templateAttribute{};
    int editorValue = 0;
};

class MissingTemplateManager : public GameEngineSingleton<MissingTemplateManager> {
public:
    // Names a template that is not registered, to reach the fallback to a bare object.
    static constexpr TemplateAttribute templateAttribute{"NoSuchTemplate"};
};

class BrokenTemplateManager : public GameEngineSingleton<BrokenTemplateManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

class OddlyBrokenTemplateManager : public GameEngineSingleton<OddlyBrokenTemplateManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};

class SceneBoundManager : public GameEngineSingleton<SceneBoundManager> {
public:
    // Its presence opts the class out of the move to the DontDestroyOnLoad scene, so the manager
    // ends with the scene it was made in.
    static constexpr SceneLoadShouldDestroyInstance sceneLoadShouldDestroyInstance{};
};

// A template on a generic base applies to the classes derived from it.
template <class T>
class GenericBase : public GameEngineSingleton<T> {
public:
    static constexpr TemplateAttribute templateAttribute{};
};
class DerivedFromGeneric : public GenericBase<DerivedFromGeneric> {
public:
    int editorValue = 0;
};

namespace {

class Singletons : public testing::Test {
protected:
    // Runs once, before the first test's harness exists. The templates and the scene registered
    // here serve all tests of the suite.
    static void SetUpTestSuite() {
        engine::Templates::Register("TemplatedManager", [](SceneObject& root) {
            root.AddComponent<TemplatedManager>().editorValue = 42;
        });
        engine::Templates::Register("DerivedFromGeneric", [](SceneObject& root) {
            root.AddComponent<DerivedFromGeneric>().editorValue = 7;
        });
        engine::Templates::Register("BrokenTemplateManager", [](SceneObject& root) {
            // The component is added before the throw, so a half-built object exists that the
            // singleton has to remove before it makes its replacement.
            root.AddComponent<BrokenTemplateManager>();
            throw std::runtime_error("broken template");
        });
        // Throws an int, which a handler for std::exception does not catch; the singleton needs a
        // catch-all handler for it.
        engine::Templates::Register("OddlyBrokenTemplateManager", [](SceneObject&) { throw 7; });
        engine::SceneManager::Register("SingletonOther", [](engine::Scene&) {});
    }

    testkit::EngineHarness harness;
};

TEST_F(Singletons, MadeOnceAsABareObjectNamedAfterTheClass) {
    // Asking whether it is awake must not create the manager, so this comes before the first
    // Instance() call.
    EXPECT_FALSE(PlainManager::IsAwake());
    PlainManager* first = PlainManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "PlainManager");
    EXPECT_EQ(PlainManager::Instance(), first);
    EXPECT_TRUE(PlainManager::Instantiated());
    EXPECT_EQ(first->awakeCalls, 1);
    EXPECT_TRUE(first->sawItselfAsInstance) << "Awake runs once the manager is already the instance";
}

TEST_F(Singletons, TemplateGivesTheEditorValues) {
    EXPECT_EQ(TemplatedManager::Instance()->editorValue, 42);
    // The "(Clone)" suffix shows that the object was copied from the template and not made bare.
    EXPECT_EQ(TemplatedManager::Instance()->Owner().Name(), "TemplatedManager(Clone)");
    // The attribute sits on GenericBase, yet the template found is the one named after the derived
    // class.
    EXPECT_EQ(DerivedFromGeneric::Instance()->editorValue, 7);
}

TEST_F(Singletons, MissingOrBrokenTemplateStillGivesAnInstance) {
    testkit::LogCapture log;
    MissingTemplateManager* missing = MissingTemplateManager::Instance();
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Owner().Name(), "MissingTemplateManager");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "a missing template is no failure";

    BrokenTemplateManager* broken = BrokenTemplateManager::Instance();
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->Owner().Name(), "BrokenTemplateManager");
    // Counts the live components: one for the replacement, none left over from the template that
    // threw.
    EXPECT_EQ(harness.Engine().FindObjectsOfType<BrokenTemplateManager>().size(), 1u)
        << "the half-built copy is gone";
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "GameEngineSingleton: the template BrokenTemplateManager failed (broken template); "
                     "BrokenTemplateManager is made without it"));
    ASSERT_NE(OddlyBrokenTemplateManager::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "GameEngineSingleton: the template OddlyBrokenTemplateManager failed (an exception "
                     "that is not a std::exception)"));
}

TEST_F(Singletons, FindsTheOneInTheSceneAndKeepsItAcrossLoads) {
    PlainManager& placed = SceneObject::Create("Placed").AddComponent<PlainManager>();
    // The placed object is adopted under its own name, so an instance is searched for by type
    // before one is made.
    EXPECT_EQ(PlainManager::Instance(), &placed);
    engine::SceneManager::LoadScene("SingletonOther");
    harness.Step();
    EXPECT_EQ(PlainManager::Instance(), &placed);
    // Adopting the object also moves it to the scene that survives loads, which is why it outlives
    // the change of scene above.
    EXPECT_EQ(placed.Owner().GetScene()->Name(), "DontDestroyOnLoad");
}

TEST_F(Singletons, TwoInTheSceneRaiseTheErrorAndKeepTheFirst) {
    testkit::LogCapture log;
    PlacedManager& first = SceneObject::Create("One").AddComponent<PlacedManager>();
    SceneObject::Create("Two").AddComponent<PlacedManager>();
    // The message is part of what is checked, so the exception is caught here; FAIL covers the
    // case where nothing is thrown.
    try {
        PlacedManager::Instance();
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Too many (2) prefab singletons of type: PlacedManager");
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Singleton: there are 2 of PlacedManager"));
    // The first one was cached although the call threw, so a caller that tries again gets an
    // instance.
    EXPECT_EQ(PlacedManager::Instance(), &first) << "later calls return the cached one without a new check";
}

TEST_F(Singletons, NamedObjectWithoutTheComponentGetsOne) {
    // Has the name a template copy would have but lacks the component. The singleton adds the
    // component to this object and makes no second one.
    SceneObject& clone = SceneObject::Create("PlainManager(Clone)");
    PlainManager* instance = PlainManager::Instance();
    EXPECT_EQ(&instance->Owner(), &clone);
}

TEST_F(Singletons, SceneBoundManagerGoesWithItsScene) {
    SceneBoundManager* instance = SceneBoundManager::Instance();
    EXPECT_NE(instance->Owner().GetScene()->Name(), "DontDestroyOnLoad");
    // The Ref turns false once its object is destroyed, whereas the raw pointer would dangle and
    // could not be tested.
    engine::Ref<SceneBoundManager> held(instance);
    engine::SceneManager::LoadScene("SingletonOther");
    // The load takes effect in the next frame, so the old scene and its manager are gone only
    // after this step.
    harness.Step();
    EXPECT_FALSE(held);
    EXPECT_NE(SceneBoundManager::Instance(), nullptr) << "a destroyed instance is made again";
}

TEST_F(Singletons, AfterQuitOnlyExistingInstancesAreAnswered) {
    testkit::LogCapture log;
    PlainManager* existing = PlainManager::Instance();
    harness.Engine().NotifyQuit();
    EXPECT_EQ(PlainManager::Instance(), existing);

    // Not requested before the quit, so there is nothing cached: the answer is null with a
    // warning, and callers at shutdown have to expect it.
    EXPECT_EQ(MissingTemplateManager::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "GameEngineSingleton: requested Instance while terminating MissingTemplateManager"));
    engine::DestroyImmediate(existing->Owner());
    EXPECT_EQ(PlainManager::Instance(), nullptr) << "nor is a destroyed one made again";
}

}  // namespace
}  // namespace courtrover

namespace {
TEST(SingletonRuns, ANewRunMakesManagersAgainAfterTheLastOneQuit) {
    {
        // The inner scope ends the first run before the second starts. The refusal to make
        // managers after a quit must not carry over to a new engine in the same process.
        testkit::EngineHarness first;
        courtrover::PlainManager::Instance();
    }
    testkit::EngineHarness second;
    EXPECT_NE(courtrover::PlainManager::Instance(), nullptr);
}
}  // namespace
