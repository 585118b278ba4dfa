// The last step of an achievement claimed end to end against the local back end over loopback: on the own
// profile's achievements tab the player presses redeem (twice: the second press is ignored); the back end,
// answering only after the entry's animation is over, keeps the player behind a spinner until it does; the
// step's pack opens and is redeemed once, the reward popup follows and the rebuilt list shows the achievement
// finalized. A repeated redeem changes nothing. A middle step answered before the animation ends finishes
// without a spinner and without the reward popup; a refused redeem leaves the button to press again.

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "backend/Misbehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAutoplayBase.h"
#include "main_screens/AchievementsManager.h"
#include "main_screens/screens/PanelAchievementEntry.h"
#include "main_screens/screens/PopupProfile.h"
#include "main_screens/screens/PopupRewardAchievement.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::AchievementsManager;
using courtrover::MenuManager;
using courtrover::PanelAchievementEntry;
using engine::Json;

class AchievementRedeemRoad : public GameAgainstBackend {
protected:
    // The device clicks through the pack opening and taps the reward popup away.
    AchievementRedeemRoad() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}) {}
    void SetUp() override {
        GameAgainstBackend::SetUp();
        for (const char* function : {"RedeemAchievement", "CardPackRedeem"}) {
            const auto handler = server->Functions().Find(function)->handler;
            server->Functions().Register(function, [this, handler](backend::FunctionCall& call) {
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    ++received[call.functionName];
                }
                return handler(call);
            });
        }
    }
    int Received(const std::string& function) {
        const std::lock_guard<std::mutex> lock(mutex);
        return received[function];
    }
    // The matches-won achievement at a target and a value.
    void StoreWins(int32_t requested, int32_t value) {
        auto store = server->GetStore().Begin();
        const Json record = {{"Achievements", Json::array({{{"UID", "wins"},
                                                            {"Type", "WinMatches"},
                                                            {"SubType", ""},
                                                            {"Stadium", ""},
                                                            {"PrevValue", 0},
                                                            {"RequestedValue", requested},
                                                            {"Value", value},
                                                            {"Finalized", false}}})},
                             {"CardPacks", Json::array()}};
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "Achievements", record.dump());
        ASSERT_TRUE(store.Commit());
    }
    // On the own profile's achievements tab with the achievement's redeem button shown.
    void OnTheAchievementsTab(int32_t requested, int32_t value) {
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        ASSERT_NO_FATAL_FAILURE(CompleteTutorial());
        ASSERT_NO_FATAL_FAILURE(StoreWins(requested, value));
        ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
        Menus().PushMenu(&Profile());
        ASSERT_TRUE(FramesUntil([] { return Opened(&Profile()); }));
        ASSERT_NO_FATAL_FAILURE(Press(Profile().buttonAchievements));
        ASSERT_NE(Entry(), nullptr);
        ASSERT_TRUE(Entry()->buttonRedeem && Entry()->buttonRedeem->Owner().ActiveInHierarchy());
    }
    static MenuManager& Menus() { return *MenuManager::Current(); }
    static courtrover::PopupProfile& Profile() { return *Menus().PopupProfile; }
    static PanelAchievementEntry* Entry() {
        auto* list = Profile().AchievementList();
        if (!list) return nullptr;
        for (PanelAchievementEntry* entry : list->Entries())
            if (entry->achievement.UID == "wins") return entry;
        return nullptr;
    }

    std::mutex mutex;
    std::map<std::string, int> received;
};

TEST_F(AchievementRedeemRoad, ALateReplyKeepsASpinnerThenThePackOpensOnceAndTheRewardPopupFollows) {
    ASSERT_NO_FATAL_FAILURE(OnTheAchievementsTab(500, 510));
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    const int32_t gems = account->GetVirtualCurrencyBalance("GM");
    PanelAchievementEntry* entry = Entry();

    backend::Misbehaviour late;
    late.delayMilliseconds = 4000;
    late.delayTimes = 1;
    server->Misbehave("RedeemAchievement", late);
    const engine::Ref<PanelAchievementEntry> pressed(entry);
    ASSERT_NO_FATAL_FAILURE(Press(entry->buttonRedeem));
    EXPECT_EQ(entry->labelDescriptionFinalized->GetText(), "WIN 500 MATCHES")
        << "the last step's text at once";
    // A second press while the redeem runs does nothing; the button is off by then.
    EXPECT_FALSE(entry->buttonRedeem->Interactable());
    entry->OnRedeemClicked();

    // The animation ends before the late reply: the spinner holds the player until the reply comes.
    ASSERT_TRUE(FramesUntil([&] { return pressed && !pressed->isAnimationActive; }));
    EXPECT_TRUE(Profile().isRedeemingAchievement);
    EXPECT_TRUE(Profile().IsSpinnerActive());
    ASSERT_TRUE(FramesUntil([] { return !Profile().isRedeemingAchievement; }));
    EXPECT_EQ(Received("RedeemAchievement"), 1);

    // The step's pack opens and is redeemed once; the reward popup of the last step follows.
    ASSERT_TRUE(FramesUntil([] { return Menus().PopupPackOpen->IsOpen(); }));
    EXPECT_FALSE(Profile().IsSpinnerActive());
    ASSERT_TRUE(FramesUntil([&] { return Received("CardPackRedeem") == 1; }));
    ASSERT_TRUE(FramesUntil([] { return Menus().PopupRewardAchievement->IsOpen(); }, 60));
    ASSERT_TRUE(FramesUntil([] { return !Menus().PopupRewardAchievement->IsOpen(); }, 60))
        << "automated play taps it away";
    ASSERT_TRUE(FramesUntil([] { return Opened(&Profile()); }));

    // Stored once: the achievement finalized, its pack gone, the epic step's 60 gems paid.
    const Json stored = ReadOnly("Achievements");
    EXPECT_EQ(stored["Achievements"][0]["Finalized"], true);
    EXPECT_EQ(stored["CardPacks"], Json::array());
    ASSERT_TRUE(FramesUntil([&] { return account->GetVirtualCurrencyBalance("GM") == gems + 60; }));
    EXPECT_FALSE(AchievementsManager::Instance()->HasCardPacks());
    PanelAchievementEntry* rebuilt = Entry();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(rebuilt->panelAchievementFinalized->ActiveInHierarchy());
    EXPECT_TRUE(Profile().buttonBack->Interactable()) << "the buttons are on again";

    // A repeat of the redeem is refused and changes nothing.
    bool told = false, success = true;
    AchievementsManager::Instance()->RedeemAchievement(rebuilt->achievement, [&](bool ok) {
        told = true;
        success = ok;
    });
    ASSERT_TRUE(FramesUntil([&] { return told; }));
    EXPECT_FALSE(success);
    EXPECT_EQ(ReadOnly("Achievements"), stored);
    EXPECT_EQ(account->GetVirtualCurrencyBalance("GM"), gems + 60);
    EXPECT_EQ(Received("CardPackRedeem"), 1);
}

TEST_F(AchievementRedeemRoad, AnEarlyReplyOfAMiddleStepFinishesWithoutASpinnerOrTheRewardPopup) {
    ASSERT_NO_FATAL_FAILURE(OnTheAchievementsTab(10, 12));
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    const int32_t coins = account->GetVirtualCurrencyBalance("CN");
    const engine::Ref<PanelAchievementEntry> pressed(Entry());
    // The entry's animation crawls until the reply is in, so that the reply surely comes first.
    courtrover::GameEngineAutoplayBase* autoplay = courtrover::GameEngineAutoplayBase::Running();
    ASSERT_NE(autoplay, nullptr);
    const float timeScale = autoplay->timeScaleMenu;
    autoplay->timeScaleMenu = 0.01f;
    beforeFrame = [&] {
        if (!Profile().isRedeemingAchievement) autoplay->timeScaleMenu = timeScale;
    };
    ASSERT_NO_FATAL_FAILURE(Press(pressed->buttonRedeem));
    EXPECT_FALSE(pressed->panelAchievementFinalized->ActiveInHierarchy()) << "a middle step is not the last";

    // Frame by frame until the pack opens: the reply comes before the animation's end, so no spinner ever
    // shows, and the reward popup of a last step never opens.
    bool repliedWhileAnimating = false, spinnerShown = false, rewardOpened = false;
    ASSERT_TRUE(FramesUntil([&] {
        repliedWhileAnimating |= pressed && pressed->isAnimationActive && !Profile().isRedeemingAchievement;
        spinnerShown |= Profile().IsSpinnerActive();
        rewardOpened |= Menus().PopupRewardAchievement->IsOpen();
        return Menus().PopupPackOpen->IsOpen();
    }));
    EXPECT_TRUE(repliedWhileAnimating);
    EXPECT_FALSE(spinnerShown);
    beforeFrame = {};
    ASSERT_TRUE(FramesUntil([&] {
        rewardOpened |= Menus().PopupRewardAchievement->IsOpen();
        return Received("CardPackRedeem") == 1 && Opened(&Profile()) && !Menus().PopupPackOpen->IsOpen();
    }));
    harness.StepFrames(30);
    rewardOpened |= Menus().PopupRewardAchievement->IsOpen();
    EXPECT_FALSE(rewardOpened);

    // The rebuilt entry asks for the next target, its button gone until it is reached; the first step's
    // 100 coins paid.
    PanelAchievementEntry* rebuilt = Entry();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->labelProgress->GetText(), "12/50");
    EXPECT_FALSE(rebuilt->buttonRedeem->Owner().ActiveInHierarchy());
    ASSERT_TRUE(FramesUntil([&] { return account->GetVirtualCurrencyBalance("CN") == coins + 100; }));
    EXPECT_EQ(ReadOnly("Achievements")["Achievements"][0]["RequestedValue"], 50);
}

TEST_F(AchievementRedeemRoad, ARefusedRedeemShowsTheButtonAgainAndChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(OnTheAchievementsTab(10, 12));
    const Json before = ReadOnly("Achievements");
    backend::Misbehaviour failing;
    failing.failStatus = 400;
    failing.failTimes = -1;
    server->Misbehave("RedeemAchievement", failing);
    ASSERT_NO_FATAL_FAILURE(Press(Entry()->buttonRedeem));
    ASSERT_TRUE(
        FramesUntil([] { return !Profile().isRedeemingAchievement && !Profile().isAnimatingAchievement; }));
    harness.StepFrames(10);

    // Told to nobody: no pack, no spinner left, the entry as it was with its button to press again.
    EXPECT_FALSE(Menus().PopupPackOpen->IsOpen());
    EXPECT_FALSE(Profile().IsSpinnerActive());
    PanelAchievementEntry* rebuilt = Entry();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->labelProgress->GetText(), "12/10");
    ASSERT_TRUE(rebuilt->buttonRedeem->Owner().ActiveInHierarchy());
    EXPECT_TRUE(rebuilt->buttonRedeem->Interactable());
    EXPECT_TRUE(Profile().buttonBack->Interactable());
    EXPECT_EQ(ReadOnly("Achievements"), before);
    EXPECT_EQ(Received("CardPackRedeem"), 0);
}

}  // namespace
}  // namespace e2e
