// Named values of game components keyed by animator curves: a float and an integer of a component, set on
// its object each frame before the component's own Update reads them, linear or stepped, and a name the
// component never registered refused when the controller loads.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AnimTestKit.h"
#include "engine/anim/AnimatedValues.h"
#include "engine/anim/AnimatorControllers.h"

using animtest::AnimatorFixture;

namespace {

// Notes the values it finds in its own Update, as a screen reading its animated values does.
class Reader : public engine::Component {
public:
    float level = 1;
    int32_t frameIndex = -1;
    std::vector<std::pair<float, int32_t>> seen;
    void Update() override { seen.emplace_back(level, frameIndex); }
};

const bool kRegistered = [] {
    engine::AnimatedValues::Register<Reader, &Reader::level>("Reader", "level");
    engine::AnimatedValues::Register<Reader, &Reader::frameIndex>("Reader", "frameIndex");
    return true;
}();

class AnimatedValues : public AnimatorFixture {
protected:
    Reader& reader = object.AddComponent<Reader>();
};

TEST_F(AnimatedValues, ACurveSetsTheComponentsValuesBeforeItsUpdateReadsThem) {
    ASSERT_TRUE(kRegistered);
    // One second at 60 frames: the level falls linearly from 1 to 0 over the first half; the index steps
    // 0, 3, 7 at 0, 0.25 and 0.5 s and holds between the keys, where a linear curve would count on.
    Bind(R"({"layers": [{"name": "Base", "states": [{"name": "Play", "length": 1, "curves": [
        {"component": "Reader", "property": "level", "keys": [[0, 1], [0.5, 0]]},
        {"component": "Reader", "property": "frameIndex", "interpolation": "stepped",
         "keys": [[0, 0], [0.25, 3], [0.5, 7]]}]}]}]})");
    for (int frame = 0; frame < 40; ++frame)
        harness.Step();
    ASSERT_EQ(reader.seen.size(), 40u);
    for (int frame = 1; frame <= 40; ++frame) {
        const float seconds = frame / 60.0f;
        const auto [level, index] = reader.seen[static_cast<size_t>(frame - 1)];
        EXPECT_NEAR(level, std::max(0.0f, 1 - 2 * seconds), 1e-4f) << "frame " << frame;
        const int32_t expected = seconds + 1e-4f >= 0.5f ? 7 : seconds + 1e-4f >= 0.25f ? 3 : 0;
        EXPECT_EQ(index, expected) << "frame " << frame;
    }
}

TEST_F(AnimatedValues, AnIntegerOnALinearCurvePassesEveryWholeNumberRoundedDown) {
    Bind(R"({"layers": [{"name": "Base", "states": [{"name": "Play", "length": 0.1, "curves": [
        {"component": "Reader", "property": "frameIndex", "keys": [[0, 0], [0.1, 6]]}]}]}]})");
    std::vector<int32_t> indexes;
    for (int frame = 0; frame < 7; ++frame) {
        harness.Step();
        indexes.push_back(reader.frameIndex);
    }
    // 6 over 0.1 s is one a frame.
    EXPECT_EQ(indexes.front(), 1);
    EXPECT_EQ(indexes.back(), 6);
    for (size_t i = 1; i < indexes.size(); ++i) {
        EXPECT_GE(indexes[i], indexes[i - 1]);
        EXPECT_LE(indexes[i], indexes[i - 1] + 1) << "no whole number skipped";
    }
}

TEST(AnimatedValueNames, AValueTheComponentNeverRegisteredIsRefusedNamingTheOnesItHas) {
    ASSERT_TRUE(kRegistered);
    std::string error;
    const auto controller = engine::AnimatorControllers::Parse(
        R"({"layers": [{"name": "Base", "states": [{"name": "Play", "curves": [
            {"component": "Reader", "property": "brightness", "keys": [[0, 1]]}]}]}]})",
        "test", error);
    EXPECT_EQ(controller, nullptr);
    EXPECT_NE(error.find("level, frameIndex"), std::string::npos) << error;
    // Registering the same names again keeps the first entry.
    const engine::AnimatedProperty& again =
        engine::AnimatedValues::Register<Reader, &Reader::level>("Reader", "level");
    EXPECT_EQ(&again, engine::AnimatedValues::Find("Reader", "level"));
}

}  // namespace
