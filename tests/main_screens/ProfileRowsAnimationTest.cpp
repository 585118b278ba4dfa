// The profile's statistic rows grow in on the engine clock, frame by frame, one after the other from the
// opening, once a showing: the tab shown again in the same showing leaves them be, the next showing plays
// them again.

#include <gtest/gtest.h>

#include "HubFixture.h"
#include "RowsGrowingIn.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "main_screens/screens/PopupProfile.h"
#include "ui/PanelAnimation.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::PopupProfile;

class ProfileRowsAnimation : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        if (HasFatalFailure()) return;
        popup = manager->PopupProfile.Get();
        ASSERT_NE(popup, nullptr);
    }
    // Up to the frame the rows are built.
    void Open() {
        manager->PushMenu(popup);
        ASSERT_TRUE(harness.StepUntil([this] { return popup->panelStats->ChildCount() > 0; }));
    }

    PopupProfile* popup = nullptr;
};

TEST_F(ProfileRowsAnimation, TheStatisticRowsGrowInOneAfterTheOtherFromTheOpeningOnceAShowing) {
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto frames = rowstest::FramesUntil(harness, *popup->panelStats,
                                              [this] { return !popup->panelAnimationStats->isPlaying; });
    ASSERT_NO_FATAL_FAILURE(rowstest::ExpectGrowingInTurn(frames, 6));
    EXPECT_TRUE(rowstest::AllGrown(rowstest::Scales(*popup->panelStats)));

    // The achievements tab and back: the statistic rows stay as they are.
    ASSERT_TRUE(engine::EventSystem::Click(popup->buttonAchievements->Owner()));
    harness.StepFrames(2);
    ASSERT_TRUE(engine::EventSystem::Click(popup->buttonStats->Owner()));
    harness.Step();
    EXPECT_FALSE(popup->panelAnimationStats->isPlaying);
    EXPECT_TRUE(rowstest::AllGrown(rowstest::Scales(*popup->panelStats)));

    // The next showing plays them again.
    popup->PopMenu();
    ASSERT_TRUE(harness.StepUntil([this] { return popup->menuState == GameEngineMenu::MenuState::Closed; }));
    manager->PushMenu(popup);
    ASSERT_TRUE(harness.StepUntil([this] { return popup->panelAnimationStats->isPlaying; }));
    EXPECT_LT(rowstest::Scales(*popup->panelStats).back(), 1);
}

}  // namespace
