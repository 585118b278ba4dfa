// The player's card on the main menu against the local back end: its experience buttons, shown while the
// rank switch is on, ask the back end for the next rank; a test account ranks up and the level-up popup
// celebrates over the main menu (or waits with the rank service while the main menu is not open); any
// other account is refused, and its spinner goes with nothing stored. In a window the card shows the
// signed-in guest.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "WindowAgainstBackend.h"
#include "backend/Statistics.h"
#include "competition/RankManager.h"
#include "competition/RankStatus.h"
#include "competition/XPBar.h"
#include "competition/screens/PopUpLevelUp.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "kit/BackendContentFolder.h"
#include "main_screens/screens/MenuMain.h"
#include "main_screens/screens/PanelUser.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::MenuManager;
using courtrover::PanelUser;

// The card at the main menu's top left, as the hub's header holds it.
const courtrover::layout::Node& CardLayout() {
    static const courtrover::layout::Node layout = PanelUser::Layout(
        "PanelUser", courtrover::layout::At(courtrover::layout::Anchor::TopLeft, {30, -30}, {640, 140}));
    return layout;
}

// A least level-up popup in the menu scene, so that a rank-up has somewhere to be celebrated.
const courtrover::layout::Node& LevelUpLayout() {
    static const courtrover::layout::Node layout =
        courtrover::layout::ScreenNode<courtrover::PopUpLevelUp>("PopUpLevelUp").Inactive();
    return layout;
}

template <class Base>
class UserPanelOnTheMainMenu : public Base {
protected:
    void SetUp() override {
        // A new player's promotion would pop up on the hub as its league calls answer, over the level-up
        // the tests look for: the content has none.
        content.DisablePromotions();
        this->backendDataDirectory = content.DataDirectory();
        Base::SetUp();
    }
    testkit::BackendContentFolder content;

    // A guest who finished the tutorial, on the main menu, with the card on it and the switch on.
    void OnTheMainMenu() {
        this->NewGuestPastPolicy();
        this->CompleteTutorial();
        this->LoginToMainMenu();
        manager = MenuManager::Current();
        main = manager->MenuMain.Get();
        engine::SceneObject& levelUp =
            courtrover::LayoutBuilder::Build(LevelUpLayout(), main->Owner().GetTransform().Parent());
        manager->PopupLevelUp = levelUp.GetComponent<courtrover::PopUpLevelUp>();
        courtrover::GameProfile::Instance()->debugRank.setValue(true);
        panel = &*courtrover::LayoutBuilder::Build(CardLayout(), &main->Owner().GetTransform())
                      .template GetComponent<PanelUser>();
    }
    void MakeTestUser() {
        auto store = this->server->GetStore().Begin();
        ASSERT_TRUE(store.SetTestUser(this->PlayerID(), true));
        ASSERT_TRUE(store.Commit());
    }
    // The player's "XP" as the back end stores it; -1 before it has one.
    int32_t StoredXp() {
        auto store = this->server->GetStore().BeginRead();
        const auto now =
            courtrover::backend::CurrentStatistic(store, this->server->GetStatisticSettings(), "XP");
        return now.version ? store.Statistic(this->PlayerID(), "XP", *now.version).value_or(-1) : -1;
    }
    // Presses the add button, sees the spinner over the main menu while the call runs, and waits for the
    // answer.
    void AddXpByButton() {
        this->Press(panel->buttonDebugAddXP);
        EXPECT_TRUE(main->IsSpinnerActive()) << "the spinner shows while the back end answers";
        ASSERT_TRUE(this->FramesUntil([&] { return !main->IsSpinnerActive(); }));
        this->harness.StepFrames(3);
    }
    bool LevelUpOnTop() const {
        return manager->CurrentMenu.Get() == manager->PopupLevelUp.Get() &&
               manager->PopupLevelUp->rankEvaluation();
    }

    MenuManager* manager = nullptr;
    courtrover::MenuMain* main = nullptr;
    PanelUser* panel = nullptr;
};

using UserPanelAgainstBackend = UserPanelOnTheMainMenu<GameAgainstBackend>;

TEST_F(UserPanelAgainstBackend, ATestAccountRanksUpAndTheLevelUpPopupCelebratesOverTheMainMenu) {
    ASSERT_NO_FATAL_FAILURE(OnTheMainMenu());
    ASSERT_NO_FATAL_FAILURE(MakeTestUser());
    ASSERT_TRUE(panel->buttonDebugAddXP->Owner().ActiveInHierarchy()) << "the switch shows the buttons";

    // To the table's first level: shown as rank 1 before and after, so nothing to celebrate.
    ASSERT_NO_FATAL_FAILURE(AddXpByButton());
    EXPECT_EQ(StoredXp(), 100);
    EXPECT_FALSE(LevelUpOnTop());
    EXPECT_EQ(panel->rankStatus->labelRank->GetText(), "1");

    ASSERT_NO_FATAL_FAILURE(AddXpByButton());
    EXPECT_EQ(StoredXp(), 240);
    ASSERT_TRUE(LevelUpOnTop());
    EXPECT_EQ(manager->PopupLevelUp->rankEvaluation()->RankBefore, 1);
    EXPECT_EQ(manager->PopupLevelUp->rankEvaluation()->RankAfter, 2);
    EXPECT_EQ(panel->rankStatus->labelRank->GetText(), "2") << "the card follows the account's update";
    EXPECT_TRUE(courtrover::RankManager::Instance()->rankEvaluationsToHandle.empty());
}

TEST_F(UserPanelAgainstBackend, AwayFromTheMainMenuTheRankUpWaitsWithTheRankService) {
    ASSERT_NO_FATAL_FAILURE(OnTheMainMenu());
    ASSERT_NO_FATAL_FAILURE(MakeTestUser());
    ASSERT_NO_FATAL_FAILURE(AddXpByButton());
    main->SetIsOpen(false);
    panel->OnDebugAddXP();
    ASSERT_TRUE(FramesUntil([&] { return StoredXp() == 240 && !main->IsSpinnerActive(); }));
    harness.StepFrames(3);
    EXPECT_FALSE(LevelUpOnTop());
    const auto& waiting = courtrover::RankManager::Instance()->rankEvaluationsToHandle;
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting.front().RankAfter, 2);
}

TEST_F(UserPanelAgainstBackend, AnotherAccountIsRefusedItsSpinnerGoesAndNothingIsStored) {
    ASSERT_NO_FATAL_FAILURE(OnTheMainMenu());
    ASSERT_NO_FATAL_FAILURE(AddXpByButton());
    EXPECT_EQ(StoredXp(), -1);
    EXPECT_FALSE(LevelUpOnTop());
    EXPECT_TRUE(main->IsInteractable()) << "the main menu takes input again";

    Press(panel->buttonDebugResetXP);
    EXPECT_TRUE(main->IsSpinnerActive());
    ASSERT_TRUE(FramesUntil([&] { return !main->IsSpinnerActive(); }));
    EXPECT_EQ(StoredXp(), -1);
}

using UserPanelInAWindow = UserPanelOnTheMainMenu<WindowAgainstBackend>;

TEST_F(UserPanelInAWindow, TheCardShowsTheSignedInGuestsNameRankAndExperience) {
    ASSERT_NO_FATAL_FAILURE(OnTheMainMenu());
    ASSERT_NO_FATAL_FAILURE(MakeTestUser());
    ASSERT_NO_FATAL_FAILURE(AddXpByButton());
    Frames(3);
    Keep("user-panel");
    const std::string name = panel->labelUserName->GetText();
    EXPECT_TRUE(name.starts_with("GUEST_")) << name;
    EXPECT_TRUE(Shows(name, panel->labelUserName->Owner()));
    EXPECT_TRUE(Shows("1", panel->rankStatus->Owner()));
    EXPECT_TRUE(Shows("0 / 140", panel->xpBar->Owner()));
    EXPECT_TRUE(Shows("RESET XP", panel->buttonDebugResetXP->Owner()));
}

}  // namespace
}  // namespace e2e
