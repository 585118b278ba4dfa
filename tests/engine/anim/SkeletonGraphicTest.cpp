// The 2D skeleton: its file, its setup pose through the bone hierarchy, the animation on track 0 as the
// frames advance it (looping or holding at its end), and the bars the canvas draws for its bones.

#include "engine/anim/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VertexHelper.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

namespace {

// An arm turned up from its shoulder 10 to the right of the root, a hand at the arm's tip; "wave" turns the
// arm a further 90 degrees over a second, "reach" moves the hand out along the arm.
constexpr const char* kArm = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "rotation": 90, "length": 20, "width": 4, "color": "#FF0000"},
    {"name": "hand", "parent": "arm", "x": 20, "length": 10, "width": 2, "color": "#00FF0080"}
  ],
  "animations": [
    {"name": "wave", "duration": 1, "bones": {"arm": [[0, 0, 0, 0], [1, 90, 0, 0]]}},
    {"name": "reach", "duration": 2, "bones": {"hand": [[0.5, 0, 0, 0], [1.5, 0, 6, 0]]}}
  ]})";

// Parses the text afresh on every call. A failure is reported with EXPECT because GoogleTest's
// ASSERT macros need a function that returns void, so a null skeleton is still handed back to the
// caller.
std::shared_ptr<const engine::SkeletonData> Arm() {
    std::string error;
    auto skeleton = engine::SkeletonData::Parse(kArm, "arm", error);
    EXPECT_NE(skeleton, nullptr) << error;
    return skeleton;
}

// Joins the canvas helpers of the UI fixture with a harness whose Advance moves the clock. A test
// calls Make first: until then graphic is null, and ExpectBone reads through it.
class Skeleton : public uitest::UiFixture {
protected:
    // Puts the graphic on a 200 by 100 rectangle and gives it the arm skeleton without playing
    // anything, so the pose on return is the setup pose. The fixture keeps only a pointer to the
    // component.
    engine::SkeletonGraphic& Make() {
        engine::Canvas& canvas = MakeCanvas();
        graphic = &MakeRect(canvas, "Pig", {0, 0, 200, 100}).Owner().AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonData(Arm());
        return *graphic;
    }
    // The bone's joint and turn now.
    void ExpectBone(const char* bone, float x, float y, float rotation, const char* why = "") const {
        const int index = graphic->GetSkeletonData()->FindBone(bone);
        SCOPED_TRACE(why);
        // This has to come before the cast below: a negative index turned into size_t would read
        // far past the end of the poses. A failure leaves only this helper, and the calling test
        // goes on.
        ASSERT_GE(index, 0);
        const engine::SkeletonBoneWorld& pose = graphic->BonePoses()[static_cast<size_t>(index)];
        EXPECT_NEAR(pose.position.x, x, 1e-3) << bone;
        EXPECT_NEAR(pose.position.y, y, 1e-3) << bone;
        EXPECT_NEAR(pose.rotation, rotation, 1e-3) << bone;
    }

    testkit::EngineHarness harness;
    engine::SkeletonGraphic* graphic = nullptr;
};

// The arm's x of 10 is measured in the unturned root, giving (10, 0). The hand's x of 20 is
// measured in the arm's space, which is turned by 90, so it goes upwards to (10, 20). The hand has
// no rotation of its own and shows the arm's 90.
TEST_F(Skeleton, TheSetupPosePlacesEachBoneInItsParentsTurnedSpace) {
    Make();
    ExpectBone("root", 0, 0, 0);
    ExpectBone("arm", 10, 0, 90);
    ExpectBone("hand", 10, 20, 90, "20 along the upturned arm");
    EXPECT_EQ(graphic->GetCurrent(0), nullptr);
}

TEST_F(Skeleton, AOneShotAnimationPosesBetweenItsKeysAndHoldsItsEnd) {
    Make();
    // Key values are added to the setup pose, so the arm's keys of 0 and 90 mean 90 and 180 here.
    // The entry is read again after the clock has moved, so the pointer must stay good while its
    // animation is on the track.
    const engine::SkeletonTrackEntry* entry = graphic->SetAnimation(0, "wave", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->Length(), 1);
    ExpectBone("arm", 10, 0, 90, "posed at once at its first key");
    harness.Advance(0.5f);
    const float half = 10 * std::sqrt(2.0f);  // the hand's joint at 135 degrees, 20 from the shoulder
    // Half of the second gives half of the turn, 90 + 45 = 135. The shoulder stays where it was
    // because the keys' x and y are 0, while the hand swings round it.
    ExpectBone("arm", 10, 0, 135);
    ExpectBone("hand", 10 - half, half, 135);
    EXPECT_FALSE(entry->IsComplete());
    // The clock reaches 1.25 s, past the length of 1. The arm stays at 90 + 90 = 180 and the entry
    // remains on the track, marked complete, rather than being cleared.
    harness.Advance(0.75f);
    ExpectBone("arm", 10, 0, 180, "held at its last key");
    EXPECT_TRUE(graphic->GetCurrent(0)->IsComplete());
}

TEST_F(Skeleton, ALoopingAnimationStartsOverAtItsLengthAndNeverCompletes) {
    Make();
    graphic->SetAnimation(0, "wave", true);
    harness.Advance(1.25f);
    // 1.25 s is one whole pass and 0.25 s of the next, so the arm has turned a quarter of 90: 90 +
    // 22.5 = 112.5.
    ExpectBone("arm", 10, 0, 112.5f);
    EXPECT_FALSE(graphic->GetCurrent(0)->IsComplete());
    EXPECT_NEAR(graphic->GetCurrent(0)->AnimationTime(), 0.25f, 1e-3);
    graphic->timeScale = 0;
    harness.Advance(0.5f);
    ExpectBone("arm", 10, 0, 112.5f, "a stopped clock holds the pose");
}

TEST_F(Skeleton, KeysHoldBeforeTheFirstAndBonesWithoutKeysKeepTheirSetup) {
    Make();
    graphic->SetAnimation(0, "reach", false);
    harness.Advance(0.25f);
    ExpectBone("hand", 10, 20, 90, "before its first key");
    // This makes 1.0 s, midway between the keys at 0.5 and 1.5, so the hand's x offset is 3 of its
    // 6. Added to the setup x of 20 it gives 23 along the arm, which points up.
    harness.Advance(0.75f);
    ExpectBone("hand", 10, 23, 90, "half-way out: 3 more along the arm");
    ExpectBone("arm", 10, 0, 90, "not keyed");
}

TEST_F(Skeleton, TheSetupPoseComesBackAndANewAnimationStartsFromItsBeginning) {
    Make();
    graphic->SetAnimation(0, "wave", false);
    harness.Advance(0.5f);
    graphic->SetToSetupPose();
    ExpectBone("arm", 10, 0, 90);
    // The same name is set again on purpose: it must restart at 0 and not carry on from 0.5 s. A
    // quarter of a second later the arm is at 112.5; had the old time been kept it would be at
    // 157.5.
    graphic->SetAnimation(0, "wave", false);
    EXPECT_FLOAT_EQ(graphic->GetCurrent(0)->trackTime, 0);
    harness.Advance(0.25f);
    ExpectBone("arm", 10, 0, 112.5f);
}

TEST_F(Skeleton, AnUnknownAnimationOrAnotherTrackIsRefusedAndTheTrackKeepsPlaying) {
    Make();
    graphic->SetAnimation(0, "wave", false);
    // Capturing starts after the valid call, so the warning looked for below can come only from
    // the refused ones.
    testkit::LogCapture log;
    EXPECT_EQ(graphic->SetAnimation(0, "dance", false), nullptr);
    EXPECT_EQ(graphic->SetAnimation(1, "wave", false), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no animation \"dance\" on track 0"));
    ASSERT_NE(graphic->GetCurrent(0), nullptr);
    EXPECT_EQ(graphic->GetCurrent(0)->animation->name, "wave");
}

TEST_F(Skeleton, EachBoneWithABarIsDrawnFromItsJointToItsTipInItsColourTimesTheGraphics) {
    Make();
    // The half alpha shows up in both bars below, multiplied with the alpha of the bone's own
    // colour.
    graphic->SetColor({1, 1, 1, 0.5f});
    engine::Canvas::ForceUpdateCanvases();
    const std::vector<engine::UIVertex>& vertices = graphic->Mesh().Vertices();
    ASSERT_EQ(vertices.size(), 8u) << "the root has no bar";
    // Two bars of four corners and two triangles each: 2 x 6 = 12 indices. The arm's corners are 0
    // to 3 and the hand's 4 to 7, in bone order.
    EXPECT_EQ(graphic->Mesh().CurrentIndexCount(), 12);
    const engine::Rect rect = graphic->GetPixelAdjustedRect();
    const float cx = rect.x + rect.width / 2;
    const float cy = rect.y + rect.height / 2;
    // The arm: 4 wide across x, 20 long up from (10, 0).
    EXPECT_NEAR(vertices[0].position.x, cx + 12, 1e-3);
    // Positions are relative to the middle of the rectangle, where the root sits. Corner 0 is at
    // the joint, half the width to one side (10 + 2); corner 2 is at the tip on the other side (10
    // - 2).
    EXPECT_NEAR(vertices[0].position.y, cy, 1e-3);
    EXPECT_NEAR(vertices[2].position.x, cx + 8, 1e-3);
    EXPECT_NEAR(vertices[2].position.y, cy + 20, 1e-3);
    EXPECT_EQ(vertices[0].color.r, 255);
    EXPECT_EQ(vertices[0].color.g, 0);
    EXPECT_EQ(vertices[0].color.a, 128);
    // The hand: from (10, 20) up to (10, 30), green at a quarter.
    EXPECT_NEAR(vertices[6].position.y, cy + 30, 1e-3);
    EXPECT_EQ(vertices[4].color.g, 255);
    // The bone's alpha 0x80 is 128, halved by the graphic to 64; the tolerance of 1 leaves room
    // for rounding.
    EXPECT_NEAR(vertices[4].color.a, 64, 1);

    graphic->SetAnimation(0, "wave", false);
    harness.Advance(1.1f);
    engine::Canvas::ForceUpdateCanvases();
    // After 1.1 s the arm is held at 180 degrees, so its tip lies 20 to the left of the shoulder.
    // The half width now falls on y and does not appear in this x.
    EXPECT_NEAR(graphic->Mesh().Vertices()[2].position.x, cx + 10 - 20, 1e-2) << "redrawn as posed";
}

// Each text breaks one rule: parents come before their children, bone names are unique, durations
// are above 0, and keys have four numbers, run in time order and stay within the animation.
TEST(SkeletonFile, AFileThatCannotBePosedIsRefusedNamingItsFirstProblem) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {R"({})", "bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "no earlier bone \"b\""},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "a second bone \"a\""},
        {R"({"bones": [{"name": "a", "color": "pinkish"}]})", "not a colour"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 0}]})", "more than 0 s"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1, "bones": {"b": [[0,0,0,0]]}}]})",
         "animations[0].bones.b"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1,
             "bones": {"a": [[0.5,0,0,0], [0.2,0,0,0]]}}]})",
         "out of time order"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1, "bones": {"a": [[2,0,0,0]]}}]})",
         "outside the animation"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "duration": 1, "bones": {"a": [[0,0]]}}]})",
         "[seconds, rotation, x, y]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_EQ(engine::SkeletonData::Parse(c.text, "bad", error), nullptr);
        // Only a part of the message is matched, so its wording may grow as long as it still names
        // the problem.
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

}  // namespace
