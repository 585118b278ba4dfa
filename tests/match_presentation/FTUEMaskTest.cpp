// The first-time hint's mask: while any is active the back key of the screen under it does nothing; a
// closed mask goes after its time; the pointing hand moves along its curve toward its target.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "match_presentation/FTUEMask.h"
#include "ui/GameEngineKeys.h"
#include "ui/MenuFixture.h"

namespace courtrover {
namespace {

// Drives FTUEMask objects through activation, closing and frame steps, and watches the manager's
// count of active masks, a screen's back key and the position of a hand. MakeMask hands out masks
// that are still inactive, so each test decides when one starts to count. BackKeyActs needs
// ShowScreenWithBackKey first, since the presses it compares are counted by that screen's key.
class FtueMasks : public uitest::MenuFixture {
protected:
    FTUEMask& MakeMask(const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::CreateWithRect(name);
        // Switched off before the component is added, so the mask does not become active until the
        // test calls SetActive(true).
        object.SetActive(false);
        FTUEMask& mask = object.AddComponent<FTUEMask>();
        return mask;
    }
    // The screen's back key pressed once; whether it acted.
    bool BackKeyActs() {
        const int before = backPresses;
        // Press and release each get a frame of their own, so the key is up again when the helper
        // returns and the next call makes a fresh press.
        engine::Input::ReportKey(engine::KeyCode::Escape, true);
        harness.Step();
        engine::Input::ReportKey(engine::KeyCode::Escape, false);
        harness.Step();
        return backPresses > before;
    }
    void ShowScreenWithBackKey() {
        auto& screen = Screen("A");
        auto& key = engine::SceneObject::CreateWithRect("BackKey");
        key.GetTransform().SetParent(&screen.GetTransform(), false);
        key.AddComponent<GameEngineBackKey>().onKeyDown.Subscribe([this] { ++backPresses; });
        manager->ShowMenu(&screen);
        Settle();
    }
    int backPresses = 0;
};

TEST_F(FtueMasks, TheBackKeyWorksAgainOnlyOnceEveryMaskIsGone) {
    ShowScreenWithBackKey();
    // Proves that the key works without a mask; otherwise the refusals below could have another
    // cause.
    ASSERT_TRUE(BackKeyActs());
    FTUEMask& first = MakeMask("MaskA");
    FTUEMask& second = MakeMask("MaskB");
    first.Owner().SetActive(true);
    second.Owner().SetActive(true);
    EXPECT_EQ(manager->FtueActive(), 2);
    EXPECT_FALSE(BackKeyActs());
    first.Owner().SetActive(false);
    // Two masks count as 2, and closing one leaves 1, which still blocks the key. A plain on/off
    // flag would free it here.
    EXPECT_EQ(manager->FtueActive(), 1);
    EXPECT_FALSE(BackKeyActs());
    second.Owner().SetActive(false);
    EXPECT_EQ(manager->FtueActive(), 0);
    EXPECT_TRUE(BackKeyActs());
}

TEST_F(FtueMasks, AClosedMaskGoesAfterItsTime) {
    FTUEMask& mask = MakeMask("Mask");
    mask.Owner().SetActive(true);
    mask.Close(0.5f);
    // 29 frames are 0.483 s, short of the 0.5 s; the two more below make 0.517 s. Frame 30 itself
    // is left out, where rounding could tip the result either way.
    harness.StepFrames(29);
    EXPECT_TRUE(mask.Owner().ActiveSelf());
    EXPECT_EQ(manager->FtueActive(), 1);
    harness.StepFrames(2);
    EXPECT_FALSE(mask.Owner().ActiveSelf());
    EXPECT_EQ(manager->FtueActive(), 0);
}

TEST_F(FtueMasks, TheHandFollowsItsCurveTowardTheTargetAndAZeroTargetKeepsItStill) {
    FTUEMask& mask = MakeMask("Mask");
    engine::SceneObject& hand = engine::SceneObject::Create("Hand");
    hand.GetTransform().SetPosition({10, 0, 0});
    mask.imageHand = &hand.GetTransform();
    // A straight line from 0 at time 0 to 1 at time 1, so the share of the way covered equals the
    // seconds passed.
    mask.imageHandMoveCurve = engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    mask.imageHandTarget = {20, 10, 0};
    mask.Owner().SetActive(true);
    // 30 frames are 0.5 s, so x = 10 + 0.5 · (20 - 10) = 15 and y = 0.5 · 10 = 5.
    harness.StepFrames(30);
    const engine::Vector3 half = hand.GetTransform().Position();
    EXPECT_NEAR(half.x, 15, 0.2f) << "half way along a straight curve after half its length";
    EXPECT_NEAR(half.y, 5, 0.1f);
    // Frame 59 stands at 59/60 of the way, x = 19.83, still before the curve's end. Frame 61 below
    // lies past it and is back near x = 10.
    harness.StepFrames(29);
    EXPECT_NEAR(hand.GetTransform().Position().x, 20, 0.2f);
    harness.StepFrames(2);
    EXPECT_NEAR(hand.GetTransform().Position().x, 10, 0.2f) << "past the curve's end it starts over";

    // A zero target means no movement, not a move to the origin: the hand stays where the test
    // puts it for 20 frames.
    mask.imageHandTarget = engine::Vector3::Zero();
    hand.GetTransform().SetPosition({3, 4, 0});
    harness.StepFrames(20);
    EXPECT_EQ(hand.GetTransform().Position(), (engine::Vector3{3, 4, 0}));
}

}  // namespace
}  // namespace courtrover
