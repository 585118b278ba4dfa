// Redeeming achievements as the game does it: the achievements service's call against the local back end
// over loopback, the reply's update merged before the caller hears of it.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "SignedInAgainstBackend.h"
#include "account/ExecuteResult.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "kit/EngineHarness.h"
#include "kit/StoredReadOnly.h"
#include "main_screens/AchievementsManager.h"

namespace backend = courtrover::backend;
using courtrover::Achievement;
using courtrover::AchievementsConfiguration;
using courtrover::AchievementsManager;
using courtrover::PlayerAccount;
using engine::Json;

namespace {

class AchievementsAgainstBackend : public e2e::SignedInAgainstBackend {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SignedInAgainstBackend::SetUp());
        // The first login gives the new account its achievements.
        bool loggedIn = false;
        account->Execute(
            "PlayerLogin", Json::object(), [&](const Json&) { loggedIn = true; },
            [&](const auto& failure) { ADD_FAILURE() << failure.errorMessage; });
        ASSERT_TRUE(FramesUntil([&] { return loggedIn; }));
        manager = AchievementsManager::Instance();
    }

    Json Stored() { return testkit::StoredReadOnly(server->GetStore(), PlayerId(), "Achievements"); }
    // The matches-won achievement given that progress in the store, and the whole record handed to the
    // service as a login hands it.
    void StoreAndHand(int value) {
        Json record = Stored();
        record["Achievements"][0]["Value"] = value;
        ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), PlayerId(), "Achievements", record.dump()));
        const auto configuration = engine::FromJsonText<AchievementsConfiguration>(record.dump());
        ASSERT_TRUE(configuration);
        manager->UpdateAchievements(*configuration, true);
    }
    // The service's redeem of the matches-won achievement; what it told, and the packs it held by then.
    std::pair<bool, size_t> Redeem() {
        const Achievement* wins = manager->GetAchievementByType("WinMatches", "", "");
        EXPECT_NE(wins, nullptr);
        std::optional<std::pair<bool, size_t>> told;
        manager->RedeemAchievement(
            *wins, [&](bool success) { told.emplace(success, manager->GetCardPacks().size()); });
        EXPECT_TRUE(FramesUntil([&] { return told.has_value(); }));
        return told.value_or(std::pair<bool, size_t>{false, 99});
    }

    AchievementsManager* manager = nullptr;
};

TEST_F(AchievementsAgainstBackend, ARedeemedStepHoldsItsPackAndTheNextTargetBeforeTheCallerHears) {
    ASSERT_NO_FATAL_FAILURE(StoreAndHand(10));
    EXPECT_EQ(manager->CountRedeemableAndUnseenAchievements(), 1);
    EXPECT_EQ(Redeem(), std::make_pair(true, size_t{1}));
    const Achievement* redeemed = manager->GetAchievementByType("WinMatches", "", "");
    ASSERT_NE(redeemed, nullptr);
    EXPECT_EQ(redeemed->RequestedValue, 50);
    EXPECT_EQ(manager->CountRedeemableAchievements(), 0);
    EXPECT_EQ(manager->GetFirstCardPack()->StepIndex, 1);
    EXPECT_EQ(manager->GetFirstCardPack()->Content.at(0).Amount, 100);
    EXPECT_EQ(Stored()["CardPacks"].size(), 1u);
    EXPECT_EQ(Stored()["CardPacks"][0]["UID"], manager->GetFirstCardPack()->UID);
}

TEST_F(AchievementsAgainstBackend, AnUnreadyStepIsRefusedAndNothingChangesOnEitherSide) {
    ASSERT_NO_FATAL_FAILURE(StoreAndHand(9));
    const Json before = Stored();
    EXPECT_EQ(Redeem(), std::make_pair(false, size_t{0}));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(manager->GetAchievementByType("WinMatches", "", "")->RequestedValue, 10);
}

}  // namespace
