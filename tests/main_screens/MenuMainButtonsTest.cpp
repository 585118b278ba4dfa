// The main menu's feature buttons along the first-time road, the hint mask each point of it opens, the count
// badges, the line-up player in the preview with its stored index, and what the buttons open.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collection/CharacterManager.h"
#include "collection/ClothManager.h"
#include "collection/PiggyBankManager.h"
#include "collection/PlayerManager.h"
#include "collection/RenderVolumePig.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "goals/MissionsManager.h"
#include "kit/CaseNames.h"
#include "main_screens/HubFixture.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "shop/HoopPackManager.h"
#include "shop/VictoryPackManager.h"

namespace hubtest {
namespace {

using courtrover::PlayerManager;
using courtrover::TutorialManager;

// Fixture for the button tests. It installs card operations that are driven by the list in cards,
// so a test decides card by card what counts as upgradable or new. A test arranges cards, tutorial
// steps and packs first and opens the hub afterwards; what changes while the hub is open is
// followed by a direct call such as UpdateCloth or by opening it again.
class HubButtons : public HubFixture {
public:
    void SetUp() override {
        // The base fixture is set up first, so the operations installed below are the ones in
        // force when the test body starts.
        HubFixture::SetUp();
        cards = std::make_shared<std::vector<std::shared_ptr<courtrover::Player>>>();
        // A card counts as upgradable while the test lists it.
        PlayerManager::CardOperations operations;
        // The lambda owns a share of the list, so it sees cards added later and the list stays
        // alive as long as the operations do. Cards are compared by address: another Player built
        // from the same definition is not upgradable.
        operations.canUpgrade = [list = cards](const courtrover::Player& card) {
            for (const auto& listed : *list)
                if (listed.get() == &card) return true;
            return false;
        };
        // The new mark is the card's own flag, so a test can set it in AddCard and read it back to
        // see whether the game cleared it.
        operations.isNew = [](const courtrover::Player& card) { return card.isNewPlayer; };
        operations.markNotNew = [](courtrover::Player& card) { card.isNewPlayer = false; };
        PlayerManager::SetCardOperations(operations);
    }
    // The operations from SetUp are set statically on PlayerManager and are not tied to this
    // object, so the game is registered again after each test.
    void TearDown() override { courtrover::game::RegisterGame(); }

    // Puts a card into the player's collection under its item ID, replacing one already held under
    // that ID. The map, the list of upgradable cards and the caller share one object, so flags
    // changed by the game show in the returned pointer.
    std::shared_ptr<courtrover::Player> AddCard(const std::string& itemID, bool upgradable, bool isNew) {
        auto card = std::make_shared<courtrover::Player>(
            courtrover::CharacterManager::Instance()->GetCharacterDefinition(itemID));
        card->isNewPlayer = isNew;
        PlayerManager::Instance()->players.insert_or_assign(itemID, card);
        if (upgradable) cards->push_back(card);
        return card;
    }
    // The reset makes the list the complete set of finished steps, not an addition to those the
    // fixture had. Steps({"GameTutorial", "FirstMatch"}) therefore leaves "OpenFirstVictoryPack"
    // open.
    static void Steps(std::initializer_list<const char*> steps) {
        TutorialManager::Instance()->Reset();
        for (const char* step : steps)
            TutorialManager::Instance()->MarkStepComplete(step);
    }
    // Replaces the whole pack list, so the free pack is at index 0 and is the sole one.
    static void FreeFirstVictoryPack() {
        courtrover::VictoryCardPack pack;
        pack.UID = "victory-1";
        pack.IsFree = true;
        courtrover::VictoryPackManager::Instance()->userConfiguration.CardPacks = {pack};
    }
    // The button must have a Badge somewhere below it, since the lookup's result is used without a
    // check. An empty text means that the badge has nothing to count.
    static std::string BadgeOf(const engine::Ref<engine::Button>& button) {
        return button->Owner().GetComponentInChildren<courtrover::Badge>(true)->Shown();
    }

    // Shared with the canUpgrade operation: pushing a card here makes it upgradable from then on.
    std::shared_ptr<std::vector<std::shared_ptr<courtrover::Player>>> cards;
};

// One point of the road: arrange runs before the hub opens, and the other members are what must
// show afterwards. The cloth button has no column because it is expected hidden in every row.
struct RoadCase {
    const char* name;
    std::function<void(HubButtons&)> arrange;
    bool team, missions, leaders;
    // The one mask shown, or none.
    engine::Ref<courtrover::FTUEMask> MenuMain::*mask;
};

// The rows follow the order of the tutorial steps, and the expected mask belongs to the step still
// missing. With "TeamManagerEnter" done and "SecondMatch" open, for instance, it is ftueMaskPlay.
const RoadCase kRoad[] = {
    {"NewPlayerWithAFreeFirstPackSeesOnlyThePackMask",
     [](HubButtons&) {
         // The next row has the same two steps but no free pack and expects no mask, so it is the
         // pack that brings the mask here.
         HubButtons::Steps({"GameTutorial", "FirstMatch"});
         HubButtons::FreeFirstVictoryPack();
     },
     false, false, false, &MenuMain::ftueMaskOpenFirstVictoryPack},
    {"NothingToUpgradeShowsNoFeature",
     [](HubButtons&) {
         HubButtons::Steps({"GameTutorial", "FirstMatch"});
     },
     false, false, false, nullptr},
    {"AnUpgradablePlayerLeadsToTheTeamScreen",
     [](HubButtons& t) {
         HubButtons::Steps({"GameTutorial", "FirstMatch", "OpenFirstVictoryPack"});
         // Upgradable but not new, so the team button and its mask come from the possible upgrade.
         t.AddCard("CharacterPlayer01", true, false);
         // Missions show with their master pack, to a player the title data lets see them.
         auto& missions = courtrover::MissionsManager::Instance()->userConfiguration.emplace();
         missions.Missions.emplace(1);
         missions.MasterPack.emplace().SubType = "Basic";
         // Created only when absent: an unconditional emplace would throw away the title data the
         // fixture had set up.
         if (!t.account->titleData) t.account->titleData.emplace();
         t.account->titleData->Missions.emplace();
     },
     true, true, false, &MenuMain::ftueMaskOpenTeamManager},
    {"AfterTheTeamScreenTheSecondMatchComesFirstEvenAtTheLeaderboardRank",
     [](HubButtons&) {
         // The rank is left as the fixture set it, the same one at which the leaderboard row below
         // shows its button. Here the button stays hidden because "SecondMatch" is missing.
         HubButtons::Steps({"GameTutorial", "FirstMatch", "OpenFirstVictoryPack", "TeamManagerEnter"});
     },
     true, false, false, &MenuMain::ftueMaskPlay},
    {"BelowTheLeaderboardRank",
     [](HubButtons& t) {
         HubButtons::Steps(
             {"GameTutorial", "FirstMatch", "OpenFirstVictoryPack", "TeamManagerEnter", "SecondMatch"});
         // The rank is the sole difference from the next row: at rank 1 both the leaderboard
         // button and its mask are gone.
         t.SetRank(1);
     },
     true, false, false, nullptr},
    {"AtTheLeaderboardRank",
     [](HubButtons&) {
         HubButtons::Steps(
             {"GameTutorial", "FirstMatch", "OpenFirstVictoryPack", "TeamManagerEnter", "SecondMatch"});
     },
     true, false, true, &MenuMain::ftueMaskOpenLeaderboard},
    {"TheWholeRoadWalked", [](HubButtons&) {}, true, false, true, nullptr},
    {"LoggedOutShowsNothing",
     [](HubButtons& t) {
         HubButtons::FreeFirstVictoryPack();
         HubButtons::Steps({"GameTutorial", "FirstMatch"});
         // An empty PlayFabId makes the player count as logged out. Steps and pack equal those of
         // the first row, so the missing pack mask is due to the login alone.
         t.account->userProfile.userAccountInfo.PlayFabId.clear();
     },
     false, false, false, nullptr},
};

class FirstTimeRoad : public HubButtons, public testing::WithParamInterface<RoadCase> {};

TEST_P(FirstTimeRoad, ShowsTheButtonsReachedAndTheMaskOfTheNextStep) {
    const RoadCase& road = GetParam();
    // The state has to be in place before the hub opens, because the buttons and masks are checked
    // right after the opening without another update.
    road.arrange(*this);
    OpenHub();
    EXPECT_EQ(Shown(hub->buttonTeam), road.team);
    EXPECT_EQ(Shown(hub->buttonMissions), road.missions);
    EXPECT_EQ(Shown(hub->buttonLeaders), road.leaders);
    EXPECT_FALSE(Shown(hub->buttonCloth)) << "no second game played";
    // The loop compares pointers to members, so one pass checks the expected mask and the absence
    // of the others. With a null mask in the row no comparison matches, and all four must be
    // hidden.
    for (auto mask : {&MenuMain::ftueMaskOpenFirstVictoryPack, &MenuMain::ftueMaskOpenTeamManager,
                      &MenuMain::ftueMaskOpenLeaderboard, &MenuMain::ftueMaskPlay})
        EXPECT_EQ(Shown(hub->*mask), mask == road.mask) << (hub->*mask)->Owner().Name();
    // The hub's own answer has to agree with the masks, as the popup queue shows nothing while a
    // hint mask is up.
    EXPECT_EQ(hub->IsAnyFTUEActive(), road.mask != nullptr);
}

INSTANTIATE_TEST_SUITE_P(Road, FirstTimeRoad, testing::ValuesIn(kRoad), testkit::CaseName());

TEST_F(HubButtons, TheClothButtonShowsNewItemsOnceTwoGamesWerePlayed) {
    auto& clothes = *courtrover::ClothManager::Instance();
    clothes.OnCatalogItemsReceived();
    // Twelve items are needed for the loop below to stay in range, and they take the count past 9,
    // where the badge changes to "9+".
    ASSERT_GE(clothes.clothes.size(), 12u);
    for (size_t i = 0; i < 12; ++i)
        clothes.clothes[i]->isNew = true;
    SetGamesPlayed(1);
    OpenHub();
    EXPECT_FALSE(Shown(hub->buttonCloth)) << "one game played";

    SetGamesPlayed(2);
    // The hub is already open, so the new number of games takes effect through this direct update.
    hub->UpdateCloth();
    EXPECT_TRUE(Shown(hub->buttonCloth));
    EXPECT_EQ(BadgeOf(hub->buttonCloth), "9+");

    // Clearing the marks removes one of two reasons for the button. The badge empties, but the
    // button stays until the equipment screen has been shown once.
    clothes.MarkAllClothesAsNonNew();
    hub->UpdateCloth();
    EXPECT_TRUE(Shown(hub->buttonCloth)) << "the equipment screen was never shown";
    EXPECT_EQ(BadgeOf(hub->buttonCloth), "");

    // With the stored key set and no new item left, the second reason is gone too and the button
    // hides.
    courtrover::GameEngineStorage::Instance()->plist.setBool(MenuMain::kEquipmentMenuShownKey, true);
    hub->UpdateCloth();
    EXPECT_FALSE(Shown(hub->buttonCloth));
}

TEST_F(HubButtons, CountBadgesAddTheirSources) {
    // A fresh win-streak event counts while the win streak is eligible and the event is there.
    auto* account = courtrover::PlayerAccount::Instance();
    if (!account->titleData) account->titleData.emplace();
    account->titleData->WinStreak = engine::Json{{"MinRank", 0}};
    auto* winStreak = courtrover::WinStreakManager::Instance();
    winStreak->userConfiguration.Event.emplace().EndDate = "2030-01-01T00:00:00Z";
    winStreak->refreshedWinStreaksCount = 1;
    // Tournaments count while they are eligible, unlocked and their list is not due again.
    account->titleData->Tournaments = engine::Json{{"MinRank", 0}};
    auto* tournaments = courtrover::TournamentsManager::Instance();
    tournaments->userConfiguration.emplace().RefreshTime = "2030-01-01T00:00:00Z";
    // The play badge adds both sources: 1 fresh win-streak event + 3 fresh tournaments = "4".
    tournaments->refreshedTournamentsCount = 3;
    AddCard("CharacterPlayer01", true, false);
    AddCard("CharacterPlayer02", false, true);
    // Neither upgradable nor new: this card is in the collection to show that the team badge does
    // not simply count cards.
    AddCard("CharacterPlayer03", false, false);
    auto& missions = courtrover::MissionsManager::Instance()->userConfiguration.emplace().Missions.emplace(3);
    // Of three missions with a target of 5, the first stands at 5 and counts, the second stands at
    // 5 but is redeemed, and the third has no progress set.
    missions[0].RequestedValue = missions[1].RequestedValue = missions[2].RequestedValue = 5;
    missions[0].Value = missions[1].Value = 5;
    missions[1].Redeemed = true;
    auto& hoops = courtrover::HoopPackManager::Instance()->userConfiguration.emplace().CardPacks;
    hoops.resize(2);
    // This pack is full with 4 of 4 hoops and counts; the Dunk pack below needs 4 and has no shots
    // set. The missions badge is thus 1 mission + 1 pack = "2".
    hoops[0].HoopsRequired = hoops[0].HoopsShot = 4;
    // At most one pack of each hoop type.
    hoops[1].HoopType = courtrover::HoopType::Dunk;
    hoops[1].HoopsRequired = 4;
    OpenHub();
    EXPECT_EQ(hub->badgePlayNotification->Shown(), "4");
    EXPECT_EQ(BadgeOf(hub->buttonTeam), "2") << "one upgradable, one new";
    EXPECT_EQ(BadgeOf(hub->buttonMissions), "2") << "one completed unredeemed mission, one full hoop pack";
    EXPECT_EQ(hub->badgeShopNotification->Shown(), "");
}

TEST_F(HubButtons, TheTeamScreenClearsTheNewMarksWhenItCloses) {
    const auto card = AddCard("CharacterPlayer01", false, true);
    Steps({"GameTutorial", "FirstMatch", "OpenFirstVictoryPack"});
    // The upgradable card is what brings up the team mask asserted below, and it keeps the badge
    // at "1" once the other card's new mark is cleared.
    AddCard("CharacterPlayer02", true, false);
    OpenHub();
    ASSERT_TRUE(Shown(hub->ftueMaskOpenTeamManager));
    // The click completes "TeamManagerEnter" at once, while the new marks survive until the team
    // screen closes, which here happens when the hub is opened again.
    hub->OnTeamClicked();
    EXPECT_TRUE(TutorialManager::Instance()->DidCompleteStep("TeamManagerEnter"));
    Settle();
    EXPECT_EQ(Top(), manager->MenuTeam.Get());
    EXPECT_TRUE(card->isNewPlayer) << "not before the team screen closes";
    OpenHub();
    EXPECT_FALSE(card->isNewPlayer);
    EXPECT_EQ(BadgeOf(hub->buttonTeam), "1");
}

TEST_F(HubButtons, TheLinedUpPlayerChangesBySwipeAndItsIndexIsStoredAtOnce) {
    auto team = std::make_shared<courtrover::Team>();
    // Each slot gets a different character, "CharacterPlayer01" to "CharacterPlayer05", so all
    // five preview indices 0 to 4 have a player behind them.
    for (size_t slot = 0; slot < 5; ++slot)
        team->players[slot] = std::make_shared<courtrover::Player>(
            courtrover::CharacterManager::Instance()->GetCharacterDefinition("CharacterPlayer0" +
                                                                             std::to_string(slot + 1)));
    courtrover::TeamManager::Instance()->teamOwn = team;
    // The number of field players is the range in which the index wraps round.
    courtrover::GameProfile::Instance()->countFieldPlayers = 5;
    auto* storage = courtrover::GameEngineStorage::Instance();
    // The hub reads the stored index when it opens, so the starting point of the swipes must be
    // written before that.
    storage->plist.setInt(MenuMain::kPlayerPreviewIndexKey, 0);
    // The swipe control has to exist before the opening, after which the hub's handler is expected
    // on it.
    Control(hub->characterSwipe, "CharacterSwipe");
    OpenHub();
    ASSERT_TRUE(hub->characterSwipe->onSwipped);

    struct Swipe {
        courtrover::GameEngineSwipe::DraggedDirection direction;
        int32_t index;
    };
    using Direction = courtrover::GameEngineSwipe::DraggedDirection;
    // Starting from 0 with five players: left wraps to 4, right wraps back to 0, right again gives
    // 1, up is no sideways swipe and leaves 1, and left returns to 0.
    for (const Swipe swipe :
         {Swipe{Direction::Left, 4}, Swipe{Direction::Right, 0}, Swipe{Direction::Right, 1},
          Swipe{Direction::Up, 1}, Swipe{Direction::Left, 0}}) {
        hub->characterSwipe->onSwipped(swipe.direction);
        EXPECT_EQ(courtrover::GameProfile::Instance()->previewPlayerIndex, swipe.index);
        // The default of -1 is no valid index, so a missing key cannot pass for a stored 0.
        // Reading after every swipe shows that nothing is put off until the hub closes.
        EXPECT_EQ(storage->plist.getInt(MenuMain::kPlayerPreviewIndexKey, -1), swipe.index);
    }
    // TeamManager is a singleton, so the team is dropped here to keep it from reaching later
    // tests.
    courtrover::TeamManager::Instance()->teamOwn.reset();
}

TEST_F(HubButtons, TheStoredPreviewIndexIsReadWhenTheHubOpens) {
    // Index 3 lies within the five field players and differs from the 0 that an unread setting
    // would give.
    courtrover::GameEngineStorage::Instance()->plist.setInt(MenuMain::kPlayerPreviewIndexKey, 3);
    courtrover::GameProfile::Instance()->countFieldPlayers = 5;
    OpenHub();
    EXPECT_EQ(courtrover::GameProfile::Instance()->previewPlayerIndex, 3);
}

// Each raw image shows its volume's texture from the hub's opening on (the pig's once the player may have a
// piggy bank), follows the volume to every new texture, and shows nothing while the volume has none.
TEST_F(HubButtons, ThePreviewAndThePigShowWhatTheirVolumesDraw) {
    OpenHub();
    ASSERT_TRUE(hub->renderVolume && hub->rawImage && hub->renderVolumePig && hub->rawImagePig);
    ASSERT_NE(hub->renderVolume->renderTexture, nullptr);
    EXPECT_EQ(hub->rawImage->GetTexture(), hub->renderVolume->renderTexture);
    EXPECT_TRUE(hub->rawImage->Enabled());
    EXPECT_FALSE(hub->renderVolumePig->IsActiveAndEnabled()) << "a player without a piggy bank";
    EXPECT_FALSE(hub->rawImagePig->Enabled());
    // Once the piggy bank is offered to him, the pig is drawn and shown.
    courtrover::PiggyBankManager::Initialize();
    account->titleData->PiggyBank.emplace();
    // The offer alone changes nothing on the open hub; its conditions are looked at again in this
    // call.
    hub->EnablePigOnConditions();
    ASSERT_NE(hub->renderVolumePig->renderTexture, nullptr) << "the pig is not drawn";
    EXPECT_TRUE(hub->rawImagePig->IsActiveAndEnabled());
    EXPECT_EQ(hub->rawImagePig->GetTexture(), hub->renderVolumePig->renderTexture);

    const std::pair<courtrover::GameEngineRenderVolume*, engine::RawImage*> pairs[] = {
        {hub->renderVolume.Get(), hub->rawImage.Get()}, {hub->renderVolumePig.Get(), hub->rawImagePig.Get()}};
    for (auto [volume, image] : pairs) {
        SCOPED_TRACE(image->Owner().Name());
        // Switching the volume off takes its texture away. The image has to be disabled along with
        // it, since an enabled raw image without a texture draws a white rectangle.
        volume->Owner().SetActive(false);
        EXPECT_EQ(image->GetTexture(), nullptr);
        EXPECT_FALSE(image->Enabled()) << "it would draw plain white";
        // The volume gets a texture again when it is switched on, and the image must take up this
        // one and not keep an earlier pointer.
        volume->Owner().SetActive(true);
        ASSERT_NE(volume->renderTexture, nullptr);
        EXPECT_EQ(image->GetTexture(), volume->renderTexture);
        EXPECT_TRUE(image->Enabled());
    }
}

TEST_F(HubButtons, ATapOnThePreviewOpensTheEquipmentOnlyAfterTheSecondGame) {
    SetGamesPlayed(1);
    OpenHub();
    // With one game played the tap must do nothing. Settling before the check gives a wrongly
    // opened screen the time to appear.
    hub->OnPreviewClicked();
    Settle();
    EXPECT_EQ(Top(), hub);
    // The hub is not opened again, so the tap itself has to look at the current number of games.
    SetGamesPlayed(2);
    hub->OnPreviewClicked();
    Settle();
    EXPECT_EQ(Top(), manager->MenuCloth.Get());
}

TEST_F(HubButtons, AFilledSlotStoresTheFirstPackStepAndOpensThePack) {
    Steps({"GameTutorial", "FirstMatch"});
    FreeFirstVictoryPack();
    OpenHub();
    ASSERT_TRUE(Shown(hub->ftueMaskOpenFirstVictoryPack));
    // The click is given the manager's own pack. The step, the hidden mask and the popup are all
    // checked without settling, so they must be in place when the call returns.
    hub->OnVictoryPackOpenClicked(courtrover::VictoryPackManager::Instance()->userConfiguration.CardPacks[0]);
    EXPECT_TRUE(TutorialManager::Instance()->DidCompleteStep("OpenFirstVictoryPack"));
    EXPECT_FALSE(Shown(hub->ftueMaskOpenFirstVictoryPack));
    EXPECT_EQ(Top(), manager->PopupCardPack.Get());
    EXPECT_EQ(manager->PopupCardPack->cardPack->UID, "victory-1");
}

TEST_F(HubButtons, TheSocialLoginButtonCarriesItsPrize) {
    // The threshold of 99 won games keeps the social login popup from coming due and covering the
    // hub. The button depends on the prize and not on that number.
    TitleData("{}", R"({"IncentivizedMinRequiredGamesWon":99})");
    account->userProfile.userReadOnlyData.Facebook->FacebookLogin = engine::Json::parse(
        R"({"RewardCardPack":{"UID":"fb","CardPack":{"UID":"fb","Content":[{"Type":"Currency","Currency":"GM","Amount":25}]}}})");
    OpenHub();
    EXPECT_TRUE(Shown(hub->buttonFacebookLogin));
    // The label is made from the prize's content: a currency amount of 25 gives "FREE +25".
    EXPECT_EQ(hub->labelFacebookPrize->GetText(), "FREE +25");

    account->userProfile.userReadOnlyData.Facebook->FacebookLogin = engine::Json::object();
    // Going to another menu and back makes the hub open afresh, which is when it looks at the
    // prize again.
    manager->ShowMenu(manager->MenuSeason.Get());
    Settle();
    OpenHub();
    EXPECT_FALSE(Shown(hub->buttonFacebookLogin)) << "no prize, no button";
}

TEST_F(HubButtons, WithoutThePlatformsFacebookTheSocialLoginButtonStaysHidden) {
    TitleData("{}", R"({"IncentivizedMinRequiredGamesWon":99})");
    account->userProfile.userReadOnlyData.Facebook->FacebookLogin = engine::Json::parse(
        R"({"RewardCardPack":{"UID":"fb","CardPack":{"UID":"fb","Content":[{"Type":"Currency","Currency":"GM","Amount":25}]}}})");
    // The prize is the same as in the test before; the platform's Facebook is removed before the
    // opening, so that alone hides the button.
    facebook.reset();
    OpenHub();
    EXPECT_FALSE(Shown(hub->buttonFacebookLogin)) << "a prize, but nothing to sign in with";
}

}  // namespace
}  // namespace hubtest
