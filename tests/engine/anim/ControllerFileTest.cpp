/*
 * Tests how animator controllers are read from JSON text, from files in a data folder and from a
 * registry of names. The table tests feed text straight to Parse and check two results: a null
 * controller with a reason in the error string, or a controller whose curves give the expected
 * values. The file tests write JSON into a temporary data folder, then load it by name and count
 * the errors logged. The registry test shows that a registered controller lasts only as long as
 * its harness. Refusal reasons are compared as text, so rewording a parser message means changing
 * the tables here too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include <unistd.h>

#include "engine/anim/AnimatedProperty.h"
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

// The error string starts empty, so a parser that returned null without giving a reason would
// still fail the second check. On a mismatch the whole reason is printed.
TEST_P(MalformedController, IsRefusedWithTheReasonAndPlace) {
    std::string error;
    EXPECT_EQ(engine::AnimatorControllers::Parse(GetParam().text, "bad", error), nullptr);
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// A deeply nested array. The table expects "not valid JSON" for it, while a plain [] gives "must
// be an object", so the nesting has to be refused while the text is being read, before the kind of
// the root value is looked at.
constexpr const char* kDeep =
    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
    "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]";

// Some rows also fix the order of the checks. The two parameter rows have an empty "layers" array,
// which alone would give "needs at least one layer", so parameters must be checked before layers.
// The transition rows that go from A to A have a target that exists, which leaves the conditions
// as the only fault. The default 5000000000 is above 2147483647, the largest 32-bit int, and the
// event time 1.5 is past the end of the 0..1 range.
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

// A curve of the state "Open" (0.25 s) that the loader refuses: every reason names the place, the state and
// the curve.
struct BadCurve {
    const char* curves;   // the state's "curves" array
    const char* place;    // where the problem is
    const char* problem;  // a part of the reason given
    const char* curve;    // how the curve is named
};

class MalformedCurve : public testing::TestWithParam<BadCurve> {};

// The full reason has the form place, colon, problem, then the state and curve in brackets. For
// the key at 0.5 s it starts with "layers[0].states[1].curves[0].keys[1]: " and holds (state
// "Open", curve CanvasGroup.alpha). The three parts are checked separately, so a failure shows
// which one changed.
TEST_P(MalformedCurve, IsRefusedNamingTheStateAndTheCurve) {
    const BadCurve& c = GetParam();
    // "Idle" comes first so that the state under test has index 1, which shows that the place
    // really counts states. The length 0.25 is what puts a key at 0.5 s outside the clip.
    const std::string text = std::string(R"({"layers": [{"name": "L", "states": [{"name": "Idle"},
        {"name": "Open", "length": 0.25, "curves": )") +
                             c.curves + "}]}]}";
    std::string error;
    EXPECT_EQ(engine::AnimatorControllers::Parse(text, "bad", error), nullptr);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check: the place must open the message, not just occur in it.
    EXPECT_EQ(error.rfind(std::string("layers[0].states[1].") + c.place + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    EXPECT_NE(error.find(std::string("(state \"Open\", curve ") + c.curve + ")"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedCurve,
    testing::Values(
        BadCurve{R"([{"component": "Canvas", "property": "alpha", "keys": [[0, 1]]}])", "curves[0].component",
                 "no curve sets a \"Canvas\"; they set CanvasGroup, Graphic, Transform, RectTransform",
                 "Canvas.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alfa", "keys": [[0, 1]]}])",
                 "curves[0].property", "CanvasGroup has no animated property \"alfa\"; it has alpha",
                 "CanvasGroup.alfa"},
        BadCurve{R"([{"component": "Transform", "property": "localScale.w", "keys": [[0, 1]]}])",
                 "curves[0].property", "localScale.x, localScale.y, localScale.z, localPosition.x",
                 "Transform.localScale.w"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha"}])", "curves[0].keys",
                 "must be an array of one key or more", "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "keys": []}])", "curves[0].keys",
                 "must be an array of one key or more", "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.25]]}])",
                 "curves[0].keys[1]", "must be [seconds, value] or [seconds, value, in tangent, out tangent]",
                 "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0, 1]]}])",
                 "curves[0].keys[0]", "must be [seconds, value]", "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "keys": [0, 1]}])",
                 "curves[0].keys[0]", "must be [seconds, value]", "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "keys": [[0, "1"]]}])",
                 "curves[0].keys[0]", "must hold finite numbers", "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "keys": [[0, 1e300]]}])",
                 "curves[0].keys[0]", "must hold finite numbers", "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}])",
                 "curves[0].keys[1]", "time 0.5 lies outside the clip's length", "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "keys": [[-0.1, 0]]}])",
                 "curves[0].keys[0]", "time -0.1 lies outside", "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "keys": [[0.2, 0], [0.1, 1]]}])",
                 "curves[0].keys[1]", "time 0.1 must come after the key before", "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "keys": [[0.1, 0], [0.1, 1]]}])",
                 "curves[0].keys[1]", "must come after the key before", "CanvasGroup.alpha"},
        BadCurve{R"([{"path": "Content//Header", "component": "Graphic", "property": "color.a",
                      "keys": [[0, 1]]}])",
                 "curves[0].path", "must be child names joined by \"/\", not \"Content//Header\"",
                 "Graphic.color.a"},
        BadCurve{R"([{"path": "/Content", "component": "Graphic", "property": "color.a", "keys": [[0, 1]]}])",
                 "curves[0].path", "must be child names", "Graphic.color.a"},
        BadCurve{R"([{"component": "CanvasGroup", "property": "alpha", "interpolation": "cubic",
                      "keys": [[0, 1]]}])",
                 "curves[0].interpolation", "must be linear, smooth or stepped, not \"cubic\"",
                 "CanvasGroup.alpha"},
        BadCurve{R"([{"component": "Graphic", "property": "color.a", "keys": [[0, 1]]},
                     {"component": "Graphic", "property": "color.a", "keys": [[0, 0]]}])",
                 "curves[1]", "sets what curves[0] sets", "Graphic.color.a"}),
    testkit::CaseIndex());

// These reasons are compared whole, unlike those in the table above, so they must not carry the
// closing note with the state and curve. That holds even for the row with a numeric path, although
// its component and property are both given.
TEST(ControllerCurves, MissingNamesAndWrongTypesAreRefusedAtTheirPlace) {
    for (const auto& [curves, problem] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"component": "CanvasGroup"})", "curves: must be an array"},
             {R"([7])", "curves[0]: must be an object"},
             {R"([{"property": "alpha", "keys": [[0, 1]]}])", "curves[0].component: missing"},
             {R"([{"component": "CanvasGroup", "keys": [[0, 1]]}])", "curves[0].property: missing"},
             {R"([{"path": 3, "component": "CanvasGroup", "property": "alpha", "keys": [[0, 1]]}])",
              "curves[0].path: must be a string"}}) {
        std::string error;
        const std::string text =
            std::string(R"({"layers": [{"name": "L", "states": [{"name": "Open", "curves": )") + curves +
            "}]}]}";
        EXPECT_EQ(engine::AnimatorControllers::Parse(text, "bad", error), nullptr);
        // The row for [7] must give exactly "layers[0].states[0].curves[0]: must be an object".
        EXPECT_EQ(error, std::string("layers[0].states[0].") + problem) << curves;
    }
}

// A two-key curve from 0 to 1 over one second, a quarter of the way in: straight, eased (flat ends), or with
// the tangents its keys give.
struct InterpolationCase {
    // One curve as a JSON object; the test puts the array brackets around it.
    const char* curve;
    float atAQuarter;
};

class CurveInterpolation : public testing::TestWithParam<InterpolationCase> {};

// The state gives no length, yet its last key at 1 s must be accepted, so these cases also need a
// default clip length of at least one second.
TEST_P(CurveInterpolation, ShapesTheValuesBetweenKeys) {
    std::string error;
    const auto controller = engine::AnimatorControllers::Parse(
        std::string(R"({"layers": [{"name": "L", "states": [{"name": "A", "curves": [)") + GetParam().curve +
            "]}]}]}",
        "curves", error);
    // Fatal, because the next lines read through the pointer.
    ASSERT_NE(controller, nullptr) << error;
    // The reference points into the controller, which the local variable above keeps until the
    // test ends. If the curve had been dropped, at(0) would throw instead of reading past the end.
    const engine::AnimationCurveBinding& binding = controller->layers[0].states[0].clip.curves.at(0);
    // Comparing with the result of Find shows that the names in the JSON were already resolved to
    // the property during parsing.
    EXPECT_EQ(binding.property, engine::AnimatedProperty::Find("CanvasGroup", "alpha"));
    EXPECT_NEAR(binding.curve.Evaluate(0.25f), GetParam().atAQuarter, 1e-6f);
    // Compared exactly, because every case ends on a key of value 1 and the curve must hit that
    // key without rounding, whatever its shape.
    EXPECT_EQ(binding.curve.Evaluate(1), 1);
}

// Smooth gives 3·0.0625 - 2·0.015625 = 0.15625. With tangents, the out tangent 2 of the first key
// adds 0.140625·2 = 0.28125 to that, which makes 0.4375. The first key's in tangent and the last
// key's out tangent lie outside the segment and have no part in the result.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveInterpolation,
    testing::Values(
        InterpolationCase{R"({"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [1, 1]]})",
                          0.25f},
        InterpolationCase{R"({"component": "CanvasGroup", "property": "alpha", "interpolation": "linear",
                              "keys": [[0, 0], [1, 1]]})",
                          0.25f},
        // 3s² - 2s³ at s = 0.25.
        InterpolationCase{R"({"component": "CanvasGroup", "property": "alpha", "interpolation": "smooth",
                              "keys": [[0, 0], [1, 1]]})",
                          0.15625f},
        // Tangents 2 and 0: (s³ - 2s² + s)·2 + 3s² - 2s³ at s = 0.25.
        InterpolationCase{R"({"component": "CanvasGroup", "property": "alpha",
                              "keys": [[0, 0, 0, 2], [1, 1, 0, 0]]})",
                          0.4375f}),
    testkit::CaseIndex());

// Controller files on disk, in a data folder of the test's own.
class ControllerFiles : public testing::Test {
protected:
    // The old data folder is saved before it is replaced so that TearDown can put it back. The
    // process id keeps test processes that run at the same time out of each other's folders.
    void SetUp() override {
        previous_ = engine::Resources::DataDirectory();
        folder_ = std::filesystem::temp_directory_path() / ("courtrover-anim-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "animators");
        engine::Resources::SetDataDirectory(folder_);
    }
    // Runs before the members are destroyed, so the harness shuts down with the previous data
    // folder in place. The setting is restored before the folder is deleted, so it does not point
    // at a folder that is gone.
    void TearDown() override {
        engine::Resources::SetDataDirectory(previous_);
        std::filesystem::remove_all(folder_);
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // a Load right after it sees the whole text. A stream does not create folders, so this relies
    // on the "animators" folder made in SetUp.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / "animators" / (name + ".json")) << text;
    }

    // Declared before the harness, so it is built first and destroyed last and is there for the
    // harness's whole life.
    testkit::LogCapture log;
    testkit::EngineHarness harness;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// The file is valid JSON whose only fault is the length 0, which is not a positive number.
TEST_F(ControllerFiles, ABadFileIsLoggedOnceAndLeavesTheAnimatorHarmlesslyUnbound) {
    Write("broken", R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 0}]}]})");
    engine::Animator& animator = engine::SceneObject::Create("Screen").AddComponent<engine::Animator>();
    animator.SetController("broken");
    EXPECT_FALSE(animator.IsInitialized());
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "AnimatorControllers: cannot load animator controller \"broken\": "
                             "layers[0].states[0].length"));

    // Without a controller there is no parameter to set and no state to play. The calls must do
    // nothing, and three frames of updates must pass without a bound state; the getters then
    // return false or an invalid state.
    animator.SetBool("IsOpen", true);
    animator.Play("Open");
    harness.StepFrames(3);
    EXPECT_FALSE(animator.GetBool("IsOpen"));
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsValid());
    EXPECT_FALSE(animator.IsInTransition(0));

    // A second animator asks for the same name. The count staying at 1 shows that the failure is
    // remembered by name and not by animator.
    engine::SceneObject::Create("Other").AddComponent<engine::Animator>().SetController("broken");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "a bad file is reported once per run";
}

// The valid file is loaded first, which proves that the folder and the name lookup work, so the
// null results that follow come from the names.
TEST_F(ControllerFiles, MissingFilesAndUnsafeNamesLoadNothing) {
    Write("good", R"({"layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})");
    EXPECT_NE(engine::AnimatorControllers::Load("good"), nullptr);
    EXPECT_EQ(engine::AnimatorControllers::Load("absent"), nullptr);
    // This path leads back to the file that has just loaded, so null here means the name itself
    // was refused, not that the file was missing.
    EXPECT_EQ(engine::AnimatorControllers::Load("../animators/good"), nullptr);
    EXPECT_EQ(engine::AnimatorControllers::Load("/etc/passwd"), nullptr);
    // One error for each of the three refused names and none for "good".
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("\"absent\": no file"));
    EXPECT_TRUE(log.Contains("\"../animators/good\": not a valid data name"));
}

// The same controller stays in a local variable through both runs, so the second lookup fails
// because the registration ended, not because the controller was destroyed.
TEST(ControllerRegistry, ARegisteredControllerIsFoundByNameForThisRunOnly) {
    testkit::LogCapture log;
    std::string error;
    auto controller = engine::AnimatorControllers::Parse(
        R"({"layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})", "inline", error);
    {
        // Its life is the inner block. Destroying it at the closing brace is what ends the
        // registration.
        testkit::EngineHarness run;
        engine::AnimatorControllers::Register("inline", controller);
        // Compares pointers: Load must hand back the registered controller itself, without a file
        // of that name.
        EXPECT_EQ(engine::AnimatorControllers::Load("inline"), controller);
    }
    // A new harness starts the second run, where the name must be unknown again.
    testkit::EngineHarness nextRun;
    EXPECT_EQ(engine::AnimatorControllers::Load("inline"), nullptr);
}

}  // namespace
