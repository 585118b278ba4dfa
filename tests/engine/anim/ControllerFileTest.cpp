#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace {

struct BadFile {
    const char* text;
    const char* problem;  // a part of the reason given
};

class MalformedController : public testing::TestWithParam<BadFile> {};

TEST_P(MalformedController, IsRefusedWithTheReasonAndPlace) {
    std::string error;
    EXPECT_EQ(engine::AnimatorControllers::Parse(GetParam().text, "bad", error), nullptr);
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

constexpr const char* kDeep =
    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
    "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]";

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedController,
    testing::Values(
        BadFile{"{\"layers\": [", "not valid JSON"}, BadFile{kDeep, "not valid JSON"},
        BadFile{"[]", "must be an object"}, BadFile{"{}", "layers: missing"},
        BadFile{R"({"layers": []})", "needs at least one layer"},
        BadFile{R"({"layers": [{"name": "L", "states": []}]})", "layers[0].states: needs at least one state"},
        BadFile{R"({"layers": [{"name": "L", "states": [{"length": 1}]}]})",
                "layers[0].states[0].name: missing"},
        BadFile{R"({"layers": [{"name": "L", "states": [{"name": "A", "length": -1}]}]})",
                "layers[0].states[0].length: must be a positive number"},
        BadFile{R"({"layers": [{"name": "L", "states": [{"name": "A", "loop": "yes"}]}]})",
                "must be true or false"},
        BadFile{R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})", "declared twice"},
        BadFile{R"({"layers": [{"name": "L", "defaultState": "B", "states": [{"name": "A"}]}]})",
                "no state \"B\""},
        BadFile{
            R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "Nowhere", "exitTime": 1}]}]}]})",
            "transitions[0].to: no state \"Nowhere\""},
        BadFile{R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
                "needs conditions or an exit time"},
        BadFile{R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A",
                   "conditions": [{"parameter": "Ghost", "mode": "If"}]}]}]}]})",
                "no parameter \"Ghost\""},
        BadFile{
            R"({"parameters": [{"name": "F", "type": "Float"}], "layers": [{"name": "L", "states": [{"name": "A",
                   "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "If"}]}]}]}]})",
            "cannot test parameter \"F\""},
        BadFile{R"({"parameters": [{"name": "F", "type": "Number"}], "layers": []})",
                "must be Float, Int, Bool or Trigger"},
        BadFile{R"({"parameters": [{"name": "F", "type": "Int", "default": 5000000000}], "layers": []})",
                "out of range"},
        BadFile{
            R"({"layers": [{"name": "L", "states": [{"name": "A", "events": [{"time": 1.5, "function": "X"}]}]}]})",
            "events[0].time: must lie within 0..1"},
        BadFile{R"({"layers": [{"name": "L", "states": [{"name": "A", "speedParameter": "Nope"}]}]})",
                "no Float parameter \"Nope\""}),
    testkit::CaseIndex());

// Controller files on disk, in a data folder of the test's own.
class ControllerFiles : public testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Resources::DataDirectory();
        folder_ = std::filesystem::temp_directory_path() / ("courtrover-anim-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "animators");
        engine::Resources::SetDataDirectory(folder_);
    }
    void TearDown() override {
        engine::Resources::SetDataDirectory(previous_);
        std::filesystem::remove_all(folder_);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / "animators" / (name + ".json")) << text;
    }

    testkit::LogCapture log;
    testkit::EngineHarness harness;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

TEST_F(ControllerFiles, ABadFileIsLoggedOnceAndLeavesTheAnimatorHarmlesslyUnbound) {
    Write("broken", R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 0}]}]})");
    engine::Animator& animator = engine::SceneObject::Create("Screen").AddComponent<engine::Animator>();
    animator.SetController("broken");
    EXPECT_FALSE(animator.IsInitialized());
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "AnimatorControllers: cannot load animator controller \"broken\": "
                             "layers[0].states[0].length"));

    animator.SetBool("IsOpen", true);
    animator.Play("Open");
    harness.StepFrames(3);
    EXPECT_FALSE(animator.GetBool("IsOpen"));
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsValid());
    EXPECT_FALSE(animator.IsInTransition(0));

    engine::SceneObject::Create("Other").AddComponent<engine::Animator>().SetController("broken");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "a bad file is reported once per run";
}

TEST_F(ControllerFiles, MissingFilesAndUnsafeNamesLoadNothing) {
    Write("good", R"({"layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})");
    EXPECT_NE(engine::AnimatorControllers::Load("good"), nullptr);
    EXPECT_EQ(engine::AnimatorControllers::Load("absent"), nullptr);
    EXPECT_EQ(engine::AnimatorControllers::Load("../animators/good"), nullptr);
    EXPECT_EQ(engine::AnimatorControllers::Load("/etc/passwd"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("\"absent\": no file"));
    EXPECT_TRUE(log.Contains("\"../animators/good\": not a valid data name"));
}

TEST(ControllerRegistry, ARegisteredControllerIsFoundByNameForThisRunOnly) {
    testkit::LogCapture log;
    std::string error;
    auto controller = engine::AnimatorControllers::Parse(
        R"({"layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})", "inline", error);
    {
        testkit::EngineHarness run;
        engine::AnimatorControllers::Register("inline", controller);
        EXPECT_EQ(engine::AnimatorControllers::Load("inline"), controller);
    }
    testkit::EngineHarness nextRun;
    EXPECT_EQ(engine::AnimatorControllers::Load("inline"), nullptr);
}

}  // namespace
