// The last step of an achievement claimed end to end against the local back end over loopback: on the own
// profile's achievements tab the player presses redeem (twice: the second press is ignored); the back end,
// answering only after the entry's animation is over, keeps the player behind a spinner until it does; the
// step's pack opens and is redeemed once, the reward popup follows and the rebuilt list shows the achievement
// finalized. A repeated redeem changes nothing.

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
    // The matches-won achievement at its last target (500) and past it.
    void StoreLastStepReached() {
        auto store = server->GetStore().Begin();
        const Json record = {{"Achievements", Json::array({{{"UID", "wins"},
                                                            {"Type", "WinMatches"},
                                                            {"SubType", ""},
                                                            {"Stadium", ""},
                                                            {"PrevValue", 0},
                                                            {"RequestedValue", 500},
                                                            {"Value", 510},
                                                            {"Finalized", false}}})},
                             {"CardPacks", Json::array()}};
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "Achievements", record.dump());
        ASSERT_TRUE(store.Commit());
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
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_NO_FATAL_FAILURE(CompleteTutorial());
    ASSERT_NO_FATAL_FAILURE(StoreLastStepReached());
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    const int32_t gems = account->GetVirtualCurrencyBalance("GM");

    Menus().PushMenu(&Profile());
    ASSERT_TRUE(FramesUntil([] { return Opened(&Profile()); }));
    ASSERT_NO_FATAL_FAILURE(Press(Profile().buttonAchievements));
    PanelAchievementEntry* entry = Entry();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->buttonRedeem && entry->buttonRedeem->Owner().ActiveInHierarchy());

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

}  // namespace
}  // namespace e2e
