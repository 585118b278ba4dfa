/*
 * Checks loading, holding, stacking and unloading of scenes, lookup of resources by name, and the
 * wall clock. A scene is a builder function registered under a name; a load is asked for first and
 * carried out as frames are stepped, so the tests call Step between the request and the result.
 * Objects named after their scene, such as FirstObject, show which scenes are present.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

using engine::SceneManager;
using engine::SceneObject;

namespace {

class Scenes : public testing::Test {
protected:
    void SetUp() override {
        SceneManager::Register("First", [](engine::Scene&) { SceneObject::Create("FirstObject"); });
        SceneManager::Register("Second", [](engine::Scene&) { SceneObject::Create("SecondObject"); });
    }
    testkit::EngineHarness harness;
};

// While activation is held back the load waits at 0.9 and FirstObject does not exist yet; once
// allowed, a single frame builds the scene.
TEST_F(Scenes, HeldLoadStopsAtNinetyPercentUntilActivated) {
    auto load = SceneManager::LoadSceneAsync("First");
    load->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    harness.StepFrames(5);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(SceneObject::Find("FirstObject"), nullptr);

    load->SetAllowSceneActivation(true);
    harness.Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");
    EXPECT_NE(SceneObject::Find("FirstObject"), nullptr);
}

TEST_F(Scenes, ASingleLoadReplacesTheScenesButKeepsPersistentObjects) {
    SceneObject& kept = SceneObject::Create("Kept");
    SceneObject& child = SceneObject::Create("KeptChild");
    child.GetTransform().SetParent(&kept.GetTransform());
    // Asked for the child, yet the root Kept goes along with it into the persistent scene: the
    // family is kept together.
    engine::DontDestroyOnLoad(child);
    engine::Ref<SceneObject> dropped(SceneObject::Create("Dropped"));

    std::vector<std::string> loaded;
    SceneManager::SceneLoaded().Subscribe(
        [&](engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.Name()); });
    SceneManager::LoadScene("First");
    harness.Step();
    SceneManager::LoadScene("Second");
    harness.Step();

    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
    EXPECT_FALSE(dropped);
    EXPECT_EQ(SceneObject::Find("FirstObject"), nullptr);
    EXPECT_NE(SceneObject::Find("SecondObject"), nullptr);
    EXPECT_EQ(SceneObject::Find("Kept"), &kept);
    EXPECT_EQ(kept.GetScene()->Name(), "DontDestroyOnLoad");
    // The persistent scene is not counted.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(Scenes, AdditiveLoadsBuildIntoTheirOwnScene) {
    SceneManager::LoadScene("First");
    harness.Step();
    SceneManager::LoadScene("Second", engine::LoadSceneMode::Additive);
    harness.Step();
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");
    // First is still the active scene, so the object was placed by the load that built it and not
    // by whichever scene is active.
    EXPECT_EQ(SceneObject::Find("SecondObject")->GetScene()->Name(), "Second");
    EXPECT_TRUE(SceneManager::UnloadScene("Second"));
    EXPECT_EQ(SceneObject::Find("SecondObject"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsAnErrorNotALoad) {
    testkit::LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Nowhere'"));
}

TEST_F(Scenes, TimeSinceLevelLoadRestartsWithEachSingleLoad) {
    harness.StepFrames(30);
    SceneManager::LoadScene("First");
    // The first of the 31 frames carries out the load, leaving 30 frames of 1/60 s, which is 0.5
    // s. The 30 frames before the load do not count.
    harness.StepFrames(31);
    EXPECT_NEAR(engine::Time::TimeSinceLevelLoad(), 0.5f, 1e-4f);
}

TEST(Resources, LoadsTemplatesAndDataByNameAndRefusesPathsOutOfTheFolder) {
    testkit::EngineHarness harness;
    const auto folder = std::filesystem::temp_directory_path() / "courtrover-resources-test";
    std::filesystem::create_directories(folder / "resources");
    // The stream is a temporary, closed at the end of the statement, so the text is written out
    // before it is loaded.
    std::ofstream(folder / "resources" / "Settings.json") << R"({"a":1})";
    // Really exists one level above resources, so a refusal of ../secret cannot be put down to a
    // missing file.
    std::ofstream(folder / "secret.json") << "outside";
    const auto previous = engine::Resources::DataDirectory();
    engine::Resources::SetDataDirectory(folder);
    engine::Templates::Register("Thing", [](SceneObject&) {});

    EXPECT_EQ(engine::Resources::Load("Settings").text, R"({"a":1})");
    EXPECT_NE(engine::Resources::Load("Thing").asTemplate, nullptr);
    EXPECT_FALSE(engine::Resources::Load("Missing"));
    for (const char* unsafe : {"../secret", "/etc/passwd", "a//b", "./Settings", ""}) {
        EXPECT_FALSE(engine::Resources::LoadText(unsafe)) << unsafe;
    }
    engine::Resources::SetDataDirectory(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {
TEST(WallClock, ReadsTheEngineClock) {
    testkit::EngineHarness harness;
    harness.Clock().SetUtcTicks(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc).Ticks());
    // 12:00:00 and 90 s make 12:01:30.
    harness.Advance(90.0f, 1.0f);
    const engine::DateTime now = engine::Time::UtcNow();
    EXPECT_EQ(now.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(now.Hour(), 12);
    EXPECT_EQ(now.Minute(), 1);
    EXPECT_EQ(now.Second(), 30);
}
}  // namespace
