// The local player's user data handed to the game's managers, in their order, as every login and every
// reply that carries it hands it over; another player's data reaches none of them.

#include <gtest/gtest.h>

#include <string>

#include "account/DeleteAccountManager.h"
#include "account/PlayerAccount.h"
#include "collection/AdsPacksManager.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PromotionManager.h"
#include "competition/MultiplierEventsManager.h"
#include "competition/RankManager.h"
#include "competition/SeasonsManager.h"
#include "game/GameRegistration.h"
#include "game/GameUserData.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/MissionsManager.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "match_presentation/TutorialManager.h"
#include "shop/HoopPackManager.h"
#include "shop/ShopPurchasesManager.h"

namespace courtrover {
namespace {

using Texts = PlayerAccount::UserDataTexts;

// Hands user data to the account and looks in the managers to see where it arrived. RegisterGame
// has to run first, since the tests rely on the game's receivers being in place. The tests then
// call the account's OnUserDataReceived with a map from key to JSON text, and each manager is
// asked for what it made of its own key. Later deliveries in the same run show what a manager does
// when its key is absent, empty or unreadable.
class UserDataFanOut : public testing::Test {
protected:
    void SetUp() override { game::RegisterGame(); }

    // One delivery of the keys every manager reads.
    static Texts AllKeys() {
        // An empty object is enough where a test only asks whether a manager has a configuration.
        // The other keys carry a value that can be recognised again, such as the pack "P1" or the
        // multiplier 2.
        return {
            {"Tutorial", R"({"StepsCompleted":["GameTutorial"]})"},
            {"Clothes", R"({"Clothes":[{"ItemID":"ClothShirtRed"}]})"},
            {"HoopPack", R"({"CardPacks":[]})"},
            {"Promotions", R"({})"},
            {"Season", R"({})"},
            {"Missions", R"({})"},
            {"Purchases",
             R"({"CardPacks":[{"UID":"P1","Content":[{"Type":"Currency","Currency":"CN","Amount":3}]}]})"},
            {"CommunityChallenges", R"({})"},
            {"PiggyBank", R"({})"},
            {"AdsPacks", R"({})"},
            {"AccountDeletion", R"({"MarkedForDeletion":true,"DeletionRequests":1})"},
            {"MultiplierEvent", R"({"SeasonPassPointsMultiplier":2})"},
            {"RankUp",
             R"({"LastRankHandled":3,"CardPacks":[{"UID":"R3","PlayerRank":3,"StillAvailable":true}]})"}};
    }

    // Declared before the harness, so the capture starts before the engine run and ends after it.
    testkit::LogCapture log;
    testkit::EngineHarness harness;
};

TEST_F(UserDataFanOut, EveryManagerThatKeepsItsKeyGetsIt) {
    // Pins the number of receivers: whoever adds or removes one has to change it here. It is
    // larger than the 13 keys of AllKeys, so the checks below do not look at every receiver.
    EXPECT_EQ(game::GameUserDataReceivers().size(), 24u);
    PlayerAccount* account = PlayerAccount::Instance();
    // The clothes are read only once the catalog came.
    account->didReceiveCatalog = true;
    // The account's own profile marks the data as the local player's; the texts go in the last
    // argument.
    account->OnUserDataReceived(account->userProfile, std::optional<Texts>(),
                                std::optional<Texts>(AllKeys()));
    EXPECT_TRUE(TutorialManager::Instance()->DidCompleteStep("GameTutorial"));
    // An ASSERT, because the next line follows the pointer; at(0) would throw on an empty list.
    ASSERT_TRUE(ClothManager::Instance()->ClothesConfiguration);
    EXPECT_EQ(ClothManager::Instance()->ClothesConfiguration->Clothes.at(0).ItemID, "ClothShirtRed");
    EXPECT_TRUE(HoopPackManager::Instance()->userConfiguration);
    EXPECT_TRUE(PromotionManager::Instance()->promotions);
    // A season the title data does not hold is not joined.
    EXPECT_FALSE(SeasonsManager::Instance()->joinedSeason);
    EXPECT_TRUE(MissionsManager::Instance()->userConfiguration);
    // The size is asserted first, as the next line uses the first pack without a check.
    ASSERT_EQ(ShopPurchasesManager::Instance()->GetCardPacks().size(), 1u);
    EXPECT_EQ(ShopPurchasesManager::Instance()->GetFirstCardPack()->UID, "P1");
    EXPECT_TRUE(CommunityChallengesManager::Instance()->userConfiguration);
    EXPECT_TRUE(PiggyBankManager::Instance()->userConfiguration);
    EXPECT_TRUE(AdsPacksManager::Instance()->UserConfiguration);
    EXPECT_TRUE(AccountDeletion::DeleteAccountManager::Instance()->PlayerData()->MarkedForDeletion);
    ASSERT_TRUE(MultiplierEventsManager::Instance()->_userData);
    EXPECT_EQ(MultiplierEventsManager::Instance()->_userData->SeasonPassPointsMultiplier, 2);
    ASSERT_EQ(RankManager::Instance()->GetCountRankUpCardPacks(), 1);
    // The pack is found by its UID, "R3", and its rank read back, so the entry's content arrived
    // and not only the right number of packs.
    EXPECT_EQ(RankManager::Instance()->GetRankUpCardPackWithUID("R3")->PlayerRank, 3);

    // A delivery without the key keeps the rank-up packs; one with it replaces them.
    account->OnUserDataReceived(account->userProfile, std::optional<Texts>(),
                                std::optional<Texts>(Texts{{"Promotions", "{}"}}));
    EXPECT_EQ(RankManager::Instance()->GetCountRankUpCardPacks(), 1);
    // The key is present with an empty list, which counts as data and clears the packs. The
    // delivery before had no such key and left the one pack in place.
    account->OnUserDataReceived(account->userProfile, std::optional<Texts>(),
                                std::optional<Texts>(Texts{{"RankUp", R"({"CardPacks":[]})"}}));
    EXPECT_FALSE(RankManager::Instance()->HasCardPacks());
}

TEST_F(UserDataFanOut, AnotherPlayersDataReachesNoManager) {
    PlayerAccount* account = PlayerAccount::Instance();
    PlayerAccountProfile other(false);
    // The same full set of keys as in the first test, under a profile that is not the account's
    // own.
    account->OnUserDataReceived(other, std::optional<Texts>(), std::optional<Texts>(AllKeys()));
    // Two managers stand for the rest here.
    EXPECT_FALSE(TutorialManager::Instance()->DidCompleteStep("GameTutorial"));
    EXPECT_FALSE(ClothManager::Instance()->ClothesConfiguration);
}

TEST_F(UserDataFanOut, TheDeletionStateOutlivesALoginWithoutItAndTheAccountReset) {
    PlayerAccount* account = PlayerAccount::Instance();
    account->didReceiveCatalog = true;
    account->OnUserDataReceived(account->userProfile, std::nullopt, std::optional<Texts>(AllKeys()));
    // The reset comes between a delivery with the deletion record and one without, so a mark still
    // found afterwards can only have been kept from the first.
    account->OnResetPlayerAccount();
    // "{}" is a readable record without clothes, so it takes the place of the red shirt from the
    // first delivery.
    account->OnUserDataReceived(account->userProfile, std::nullopt,
                                std::optional<Texts>(Texts{{"Clothes", "{}"}}));
    EXPECT_TRUE(AccountDeletion::DeleteAccountManager::Instance()->PlayerData()->MarkedForDeletion);
    // A broken record keeps what the manager had.
    account->OnUserDataReceived(account->userProfile, std::nullopt,
                                std::optional<Texts>(Texts{{"Clothes", "{broken"}}));
    // What is kept is the empty record of the delivery before, not the shirt of the first one. The
    // pointer is checked as well, since an empty wardrobe and a lost configuration are different
    // results.
    ASSERT_TRUE(ClothManager::Instance()->ClothesConfiguration);
    EXPECT_TRUE(ClothManager::Instance()->ClothesConfiguration->Clothes.empty()) << "the last good one";
}

}  // namespace
}  // namespace courtrover
