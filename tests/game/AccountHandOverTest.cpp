// What the composition root hands the account of the layers above it, seen through the account's own
// operations: the managers' title-data steps, the platform sign-ins, where the ads consent goes, the local
// player's stats and another player's team.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "account/PlayerAccountLoginHooks.h"
#include "account/PlayerAccountProfile.h"
#include "account/PlayerAccountTitleDataRate.h"
#include "account/PlayerAccountUserReadOnlyDataConsent.h"
#include "collection/ClothManager.h"
#include "collection/PlayerManager.h"
#include "collection/PlayersConfiguration.h"
#include "competition/SeasonsManager.h"
#include "competition/StadiumManager.h"
#include "competition/TrophyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/data/JsonMapping.h"
#include "engine/device/DeviceInfo.h"
#include "framework/BuildPictures.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineStorage.h"
#include "game/GameRegistration.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "kit/TestFilesFolder.h"
#include "match/GameModes.h"
#include "match/MatchManager.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match/TeamsFixture.h"
#include "match_presentation/WeatherManager.h"
#include "sdk/social/LocalSocialServices.h"
#include "sdk/social/SocialSignIn.h"
#include "services/GameEngineAds.h"
#include "services/GameEngineFacebook.h"
#include "services/GameEngineGameCenter.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {
namespace {

// Members are initialised in the constructor, before SetUp runs, so here the account already
// exists when the game registers. The hand-overs must therefore work when they are filled after
// the account was created.
class AccountHandOver : public ::testing::Test {
protected:
    void SetUp() override { game::RegisterGame(); }

    // Has to stay declared before account_: members are initialised in order, and the account's
    // Instance() call needs a running engine.
    testkit::EngineHarness run_;
    PlayerAccount* account_ = PlayerAccount::Instance();
};

TEST_F(AccountHandOver, NewTitleDataReachesTheManagersThatKeepItsRecords) {
    // This call hands over the texts without making the managers read them; OnTitleDataReceived()
    // below triggers the reading. An empty object is enough for the trophies and seasons to count
    // as delivered.
    account_->TitleDataReceived({{"Stadiums", R"({"Stadiums":[{"ID":"S1","Name":"Dockside"}]})"},
                                 {"Trophies", "{}"},
                                 {"Seasons", "{}"}});
    EXPECT_FALSE(StadiumManager::Instance()->stadiumsConfiguration)
        << "read only once the record is complete";
    account_->OnTitleDataReceived();
    const auto& stadiums = StadiumManager::Instance()->stadiumsConfiguration;
    // Stops the test before the lines below dereference an empty optional.
    ASSERT_TRUE(stadiums);
    ASSERT_EQ(stadiums->Stadiums.size(), 1u);
    EXPECT_EQ(stadiums->Stadiums[0].ID, "S1");
    EXPECT_TRUE(TrophyManager::Instance()->trophySettings);
    EXPECT_TRUE(SeasonsManager::Instance()->seasonsConfiguration);
}

TEST_F(AccountHandOver, TheProfileAsksTheFacebookServiceWhetherItIsSignedIn) {
    PlayerAccountProfile profile(true);
    // The ID alone makes this a Facebook account; being signed in is the half that the service has
    // to answer.
    profile.userAccountInfo.FacebookInfo.emplace().FacebookId = "fb-7";
    EXPECT_FALSE(profile.IsFacebookAccountAndLoggedIn()) << "the service was never brought up";
    // The flag is turned on and off again to show that the profile asks the service on each call
    // and keeps no earlier answer.
    GameEngineFacebook::Instance()->isUserLoggedIn = true;
    EXPECT_TRUE(profile.IsFacebookAccountAndLoggedIn());
    GameEngineFacebook::Instance()->isUserLoggedIn = false;
    EXPECT_FALSE(profile.IsFacebookAccountAndLoggedIn());
}

// The platform's games service, signed in or not.
struct GamesService : social::GooglePlayGamesService {
    // Tests flip this through the shared pointer they keep after handing the service over, and
    // PlayerName() follows it.
    bool signedIn = false;
    // Drops the callback, so a sign-in attempt reports nothing back and signedIn alone decides the
    // state.
    void Authenticate(social::SignInCallback) override {}
    void RequestServerAuthCode(social::SignInCallback) override {}
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerName() const override { return signedIn ? "Courtney Hale" : ""; }
    void Poll(double) override {}
};

// The hooks belong to the run that filled them: the next run starts with none until the game fills them.
TEST(AccountHooks, LastOneEngineRun) {
    {
        // The inner block ends this run before the next harness is built. The assertions make sure
        // that the hooks were filled, as finding them empty afterwards would otherwise prove
        // nothing.
        testkit::EngineHarness run;
        game::RegisterGame();
        ASSERT_TRUE(PlayerAccountLoginHooks::Current().userPicsCount);
        ASSERT_TRUE(PlayerAccountEconomyHooks::Current().storeBridge);
        ASSERT_FALSE(PlayerAccountEconomyHooks::Current().catalogReceivers.empty());
    }
    testkit::EngineHarness next;
    EXPECT_FALSE(PlayerAccountLoginHooks::Current().userPicsCount);
    EXPECT_FALSE(PlayerAccountEconomyHooks::Current().storeBridge);
    EXPECT_TRUE(PlayerAccountEconomyHooks::Current().catalogReceivers.empty());
    game::RegisterGame();
    EXPECT_TRUE(PlayerAccountLoginHooks::Current().userPicsCount);
    // The exact count shows that the second registration starts from an empty list: receivers left
    // over from the first run would make it 8.
    EXPECT_EQ(PlayerAccountEconomyHooks::Current().catalogReceivers.size(), 4u) << "the game's four managers";
}

// Each of the game's other hand-overs, seen through the operation of the lower layer that uses it: true when
// that operation reaches the layer above.
bool TitleDataReachesTheStadiums() {
    // Repeats the delivery of the fixture test above, but returns the outcome, since it is also
    // called in a run where the managers are expected not to hear of it.
    PlayerAccount* account = PlayerAccount::Instance();
    account->TitleDataReceived({{"Stadiums", R"({"Stadiums":[{"ID":"S1","Name":"Dockside"}]})"},
                                {"Trophies", "{}"},
                                {"Seasons", "{}"}});
    account->OnTitleDataReceived();
    return StadiumManager::Instance()->stadiumsConfiguration.has_value();
}

bool TheProfileSeesTheFacebookSignIn() {
    PlayerAccountProfile profile(true);
    profile.userAccountInfo.FacebookInfo.emplace().FacebookId = "fb-7";
    // Set in registered and unregistered runs alike. Without the hand-over the profile cannot ask
    // the service, so the answer stays false although the flag is true.
    GameEngineFacebook::Instance()->isUserLoggedIn = true;
    return profile.IsFacebookAccountAndLoggedIn();
}

bool TheProfileShowsTheGameServicesName() {
    PlayerAccountProfile profile(true);
    profile.userAccountInfo.PlayFabId = "ABCDEF123456";
    profile.userAccountInfo.GameCenterInfo.emplace().GameCenterId = "gc-1";
    auto games = std::make_shared<GamesService>();
    // Signed in before the service is handed over, so the name is available from the first
    // question. "Courtney Hale" is shown as "Courtney", the first name alone.
    games->signedIn = true;
    GameEngineGameCenter::SetService(games);
    GameEngineGameCenter::Initialize();
    // The name is read before the service is taken away again; the reset keeps this double from
    // reaching the next case.
    const bool named = profile.GetDisplayUserName() == "Courtney";
    GameEngineGameCenter::SetService(nullptr);
    return named;
}

bool TheConsentReachesTheAdsService() {
    PlayerAccountUserReadOnlyDataConsent consent;
    // Gives consent because true is the telling value: if the hand-over is absent, the ads service
    // of a new run still says false.
    consent.ConsentGivenTargettedAds = true;
    consent.ApplyAdsConsent();
    return GameEngineAds::Instance()->userConsentGDPR;
}

// A prompt whose only condition beyond being allowed once is a won last match, after a match won 3:1.
bool AWonMatchLetsThePromptPass() {
    // Clears the saved rating state so that nothing but the match result can hold the prompt back:
    // not yet rated, and 0 questions asked against the limit of 1 below.
    auto& save = GameEngineStorage::Instance()->plist;
    save.setBool("RateDoneVersion", false);
    save.setInt("RateCountVersion", 0);
    // Walks one match through its stages in order. The teams and the 3:1 score are in place before
    // OnRedeemedMatch(), the last stage before the prompt is questioned.
    MatchManager& matches = *MatchManager::Instance();
    matches.OnStartMatch();
    matches.OnStartedMatch(MatchConfiguration{});
    matches.OnRedeemMatch();
    TeamManager& teams = *TeamManager::Instance();
    teams.teamOwn = std::make_shared<Team>();
    teams.teamOpponent = std::make_shared<Team>();
    teams.teamOwn->teamResult.SetScore(3);
    teams.teamOpponent->teamResult.SetScore(1);
    matches.OnRedeemedMatch();
    const auto prompt = engine::FromJsonText<PlayerAccountTitleDataRate>(
        R"({"Android":{"IsEnabled":true,"IsLastMatchWinNeeded":true,"QuestionLimitPerVersion":1}})");
    // Text that cannot be read gives an empty optional, which counts as not passing and is not
    // dereferenced.
    return prompt && prompt->Platform().IsEligible();
}

// Offline, a shown spinner keeps the connectivity watch from asking for a new login.
bool ASpinnerHoldsTheReloginBack() {
    // The menu is a component of the user interface layer, which the connectivity watch can ask
    // about a spinner only through the hand-over.
    engine::SceneObject::Create("Menu").AddComponent<GameEngineMenu>().ShowSpinner(std::nullopt, 0);
    int relogins = 0;
    // The signal is static and the listener refers to the local counter, so it has to be
    // unsubscribed before this function returns.
    const engine::Connection relogin = PlayerAccount::onReLoginRequired.Subscribe([&] { ++relogins; });
    GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance();
    // Marks a login as due; otherwise the watch would have no reason to ask for one and a count of
    // 0 would say nothing about the spinner.
    connectivity->syncPlayerAccountRequired = true;
    connectivity->MonitorConnectivity();
    PlayerAccount::onReLoginRequired.Unsubscribe(relogin);
    // Checks being offline as well, because with a connection the absence of a new login would not
    // be the spinner's doing.
    return !connectivity->hasConnectivity && relogins == 0;
}

bool TheCatalogMakesTheUsersCards() {
    PlayerManager* players = PlayerManager::Instance();
    // The cards are made in this call. If the hand-over is absent, none exists for the ID and the
    // look-up returns null.
    players->OnCatalogItemsReceived();
    return players->GetPlayerWithItemID("CharacterPlayer01") != nullptr;
}

bool ASpectatedMatchStartsWithoutTheLastRain() {
    // Leaves heavy rain behind as an earlier match might. SetSpectate() has to clear it through
    // the hand-over, and in an unregistered run it stays Heavy.
    WeatherManager::Instance()->isRaining = WeatherManager::WeatherStrength::Heavy;
    GameModes::SetSpectate();
    return WeatherManager::Instance()->isRaining == WeatherManager::WeatherStrength::No;
}

bool TheRootBringsUpTheGamesServices() {
    // Has to exist before Initialize(), because the log line written during that call is the sign
    // looked for.
    testkit::LogCapture log;
    GameEngine::Initialize();
    return log.Contains("GameEngine: Started GameProfile");
}

bool TheBuildsPicturesAreDrawn() {
    // Find() returns null while no source of pictures is registered, which makes the pointer
    // itself the answer.
    return BuildPictures::Find("NightCourt") != nullptr;
}

// A plain function pointer suffices: the checks take no arguments and work on the engine run that
// is current when they are called.
struct HandOverCase {
    const char* name;
    bool (*reachesTheLayerAbove)();
};

// Each check runs three times, in two registered runs and an unregistered one between them. A new
// check must therefore return false, not crash, without the hand-over, and must undo whatever
// would outlast its run, as the game service's check does.
const HandOverCase kHandOvers[] = {
    {"the managers' title-data steps", &TitleDataReachesTheStadiums},
    {"the Facebook sign-in", &TheProfileSeesTheFacebookSignIn},
    {"the game service's player name", &TheProfileShowsTheGameServicesName},
    {"where the ads consent goes", &TheConsentReachesTheAdsService},
    {"whether the last match was won", &AWonMatchLetsThePromptPass},
    {"whether a screen shows a spinner", &ASpinnerHoldsTheReloginBack},
    {"the user's player cards", &TheCatalogMakesTheUsersCards},
    {"the weather reset", &ASpectatedMatchStartsWithoutTheLastRain},
    {"the root's services", &TheRootBringsUpTheGamesServices},
    {"where the build's pictures come from", &TheBuildsPicturesAreDrawn},
};

// Each hand-over belongs to the run the game filled it in: a run that has not registered the game reaches
// nothing above, and registering the game in the next run reaches it again.
TEST(GameHandOvers, LastOneEngineRunAndRegisteringTheGameFillsThemAgain) {
    // Declared outside the loop, so the folder outlives every engine run started below.
    const testkit::TestFilesFolder files("courtrover-handovers");
    for (const HandOverCase& handOver : kHandOvers) {
        SCOPED_TRACE(handOver.name);
        {
            // The braces end each run before the next begins, so two harnesses do not exist at
            // once. The third needs no block, since the loop body ends it.
            testkit::EngineHarness run;
            game::RegisterGame();
            EXPECT_TRUE(handOver.reachesTheLayerAbove()) << "in the run the game filled";
        }
        {
            testkit::EngineHarness run;
            // Gives the two positive checks their meaning: a check that passed here as well would
            // not depend on the registration.
            EXPECT_FALSE(handOver.reachesTheLayerAbove()) << "the next run starts without it";
        }
        testkit::EngineHarness run;
        game::RegisterGame();
        EXPECT_TRUE(handOver.reachesTheLayerAbove()) << "registering the game fills it again";
    }
}

// The expected count is 1 or 0 and not a yes or no, so that a second activation at the start would
// fail too.
struct ActivationCase {
    const char* name;
    bool television;
    int activations;
};

// The build data offers Facebook on a phone and leaves it out on a television.
const ActivationCase kActivations[] = {{"a phone", false, 1}, {"a television", true, 0}};

// Holds no harness: the test creates its own, so that the device and the service can be set before
// the account exists.
class FacebookAtTheAccountsStart : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(FacebookAtTheAccountsStart, ReportsTheAppsOpeningWhereTheBuildHasFacebook) {
    testkit::EngineHarness run;
    // The kind of device is changed before the game registers and before the first Instance()
    // call, so the account starts on a television from the outset.
    if (GetParam().television)
        engine::DeviceInfo::Current().MutableFacts().uiModeType = engine::UiModeType::Television;
    auto facebook = std::make_shared<social::LocalFacebookService>(social::LocalSocialSettings{});
    GameEngineFacebook::SetService(facebook);
    game::RegisterGame();
    // Registering the game must not report the opening by itself. The first Instance() call below
    // creates the account, and that takes the count from 0 to 1 on a phone and leaves it at 0 on a
    // television.
    EXPECT_EQ(facebook->ActivationCount(), 0);
    ASSERT_TRUE(PlayerAccount::Instance());
    EXPECT_EQ(facebook->ActivationCount(), GetParam().activations);
    // Takes the service away again so that later tests do not find this double.
    GameEngineFacebook::SetService(nullptr);
}

// Names the cases through CaseIndex(), because "a phone" holds a space, which googletest does not
// accept in a test name.
INSTANTIATE_TEST_SUITE_P(Table, FacebookAtTheAccountsStart, ::testing::ValuesIn(kActivations),
                         testkit::CaseIndex());

TEST_F(AccountHandOver, TheLocalPlayersNameComesFromTheSignedInGameService) {
    PlayerAccountProfile profile(true);
    // Both IDs are needed: the guest name is formed from this one, while the game service entry
    // makes the profile eligible for the service's name.
    profile.userAccountInfo.PlayFabId = "ABCDEF123456";
    profile.userAccountInfo.GameCenterInfo.emplace().GameCenterId = "gc-1";
    auto games = std::make_shared<GamesService>();
    GameEngineGameCenter::SetService(games);
    GameEngineGameCenter::Initialize();
    EXPECT_EQ(profile.GetDisplayUserName(), PlayerAccount::GetGuestName("ABCDEF123456")) << "not signed in";
    // The service changes while the profile stays as it is, so the new name shows that the source
    // is asked on each call. The same profile first gave the guest name.
    games->signedIn = true;
    EXPECT_EQ(profile.GetDisplayUserName(), "Courtney");
    GameEngineGameCenter::SetService(nullptr);
}

TEST_F(AccountHandOver, TheConsentGoesToTheAdsService) {
    PlayerAccountUserReadOnlyDataConsent consent;
    consent.ConsentGivenTargettedAds = true;
    consent.ApplyAdsConsent();
    EXPECT_TRUE(GameEngineAds::Instance()->userConsentGDPR);
    // Withdrawing matters as much as giving: the second call must overwrite the earlier true and
    // not merely leave it standing.
    consent.ConsentGivenTargettedAds = false;
    consent.ApplyAdsConsent();
    EXPECT_FALSE(GameEngineAds::Instance()->userConsentGDPR);
}

TEST_F(AccountHandOver, TheLocalPlayersStatsCarryTheOwnTeamAndWhatThePlayerOwns) {
    auto team = std::make_shared<Team>();
    TeamManager::Instance()->teamOwn = team;
    // emplace() creates the configuration, which is empty until a delivery fills it, and the
    // record is then added to it directly. The clothes below are set up the same way.
    PlayerManager::Instance()->PlayersConfiguration.emplace().Players.push_back(testing::MakeRecord("P1"));
    ClothManager::Instance()->ClothesConfiguration.emplace().Clothes.emplace_back().ItemID = "C1";
    std::optional<PlayerAccountPlayerStats> stats;
    // No player ID means the local player. The callback has run by the time the call returns, as
    // the check below follows without an engine step.
    account_->GetPlayerStats(std::nullopt, [&](PlayerAccountPlayerStats& got) { stats = got; }, {});
    ASSERT_TRUE(stats);
    // Comparing shared pointers tests identity: the stats must carry this very team, not an equal
    // copy.
    EXPECT_EQ(stats->team, team) << "the team manager's own, shared";
    ASSERT_EQ(stats->PlayerConfigurations.size(), 1u);
    EXPECT_EQ(stats->PlayerConfigurations[0]["ItemID"], "P1");
    ASSERT_EQ(stats->ClothesConfigurations.size(), 1u);
    EXPECT_EQ(stats->ClothesConfigurations[0]["ItemID"], "C1");
}

// The local player's read-only data reaches the game's managers: the owned players own their cards and the
// team is built of those cards.
TEST_F(AccountHandOver, TheLocalPlayersReadOnlyDataOwnsTheCardsAndBuildsTheTeamOfThem) {
    using Texts = PlayerAccount::UserDataTexts;
    PlayerManager* owned = PlayerManager::Instance();
    // Set by hand, as no catalogue is fetched here. The cards must be made before the user data
    // arrives, because that data marks existing cards as owned.
    account_->didReceiveCatalog = true;
    owned->OnCatalogItemsReceived();
    // Looks the card up anew on each use, so that the checks see the manager's current card after
    // every delivery.
    const auto card = [owned](const char* itemID) { return owned->GetPlayerWithItemID(itemID); };
    ASSERT_TRUE(card("CharacterPlayer01") && card("CharacterPlayer02"));

    // The delivery holds two lists: the players owned, where P9 has no card, and the team, which
    // names two characters although just one of them is owned.
    account_->OnUserDataReceived(
        account_->userProfile, std::nullopt,
        Texts{{"Players",
               R"({"Players":[{"ItemID":"CharacterPlayer01","Level":2,"Cards":7},{"ItemID":"P9"}]})"},
              {"Team", R"({"Players":[{"ItemID":"CharacterPlayer01"},{"ItemID":"CharacterPlayer02"}]})"}});
    EXPECT_TRUE(card("CharacterPlayer01")->isOwning());
    EXPECT_EQ(card("CharacterPlayer01")->upgradeLevel, 2);
    EXPECT_EQ(card("CharacterPlayer01")->cards(), 7);
    // He stands in the team but not among the owned players, so being picked does not make him
    // owned.
    EXPECT_FALSE(card("CharacterPlayer02")->isOwning());
    // Both entries stay, including P9, for which no card exists. The push further down adds a
    // third, giving 2 + 1 = 3.
    EXPECT_EQ(owned->PlayersConfiguration->Players.size(), 2u) << "an entry of no player's is kept";
    const auto& team = TeamManager::Instance()->teamOwn;
    ASSERT_TRUE(team);
    EXPECT_EQ(team->players[0], card("CharacterPlayer01"));

    // A push owns the player it names and adds him to the list.
    owned->UpdatePlayers(engine::FromJsonText<PlayersConfiguration>(
                             R"({"Players":[{"ItemID":"CharacterPlayer02","Level":1}]})")
                             .value());
    // A push is merged into the list, unlike a full reading, which replaces it: the player pushed
    // here joins those already owned.
    EXPECT_TRUE(card("CharacterPlayer02")->isOwning());
    EXPECT_EQ(card("CharacterPlayer02")->upgradeLevel, 1);
    EXPECT_EQ(owned->PlayersConfiguration->Players.size(), 3u);

    // A later reading that no longer lists a player takes him back; he keeps his level and cards.
    account_->OnUserDataReceived(
        account_->userProfile, std::nullopt,
        Texts{{"Players", R"({"Players":[{"ItemID":"CharacterPlayer02","Level":1}]})"}});
    // The full reading named one player, so the other loses his ownership. The level of 2 from the
    // first delivery stays on his card.
    EXPECT_FALSE(card("CharacterPlayer01")->isOwning());
    EXPECT_EQ(card("CharacterPlayer01")->upgradeLevel, 2);
    EXPECT_TRUE(card("CharacterPlayer02")->isOwning());

    // Another player's data reaches no manager.
    PlayerAccountProfile other(false);
    // The list is empty on purpose: had it reached the manager, it would have taken the remaining
    // player back.
    account_->OnUserDataReceived(other, std::nullopt, Texts{{"Players", R"({"Players":[]})"}});
    EXPECT_TRUE(card("CharacterPlayer02")->isOwning());
}

// Another player's stats, fetched from a back end that answers his profile with nothing and the stats with
// the given reply.
class AnotherPlayersStats : public testing::TeamsFixture {
protected:
    // The game registers before the base fixture sets up and signs in, so the hand-overs are
    // filled by the time the account starts its requests.
    void SetUp() override {
        game::RegisterGame();
        TeamsFixture::SetUp();
        SignIn();
    }

    // Sends one request for another player's stats and steps the engine until either callback has
    // run. The result is empty if the request failed, so callers assert it before use.
    std::optional<PlayerAccountPlayerStats> StatsWith(const std::string& reply) {
        transport->SetResponder(
            [reply](const engine::HttpRequest& request) -> std::optional<engine::ScriptedAnswer> {
                // Addresses with "/Client/" get an empty but successful answer, so the profile
                // request does not fail the whole operation. Any other request is taken for the
                // stats call and gets the reply under test.
                if (request.url.find("/Client/") != std::string::npos)
                    return engine::ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
                return engine::ScriptedAnswer::Ok(reply);
            });
        std::optional<PlayerAccountPlayerStats> stats;
        bool failed = false;
        account->GetPlayerStats(
            std::string("OTHER1"), [&](PlayerAccountPlayerStats& got) { stats = got; },
            [&] { failed = true; });
        // Bounded at 600 so that a request without an answer fails the test and does not hang it.
        // Failure also ends the wait, as the callers' assertion then reports it.
        EXPECT_TRUE(harness.StepUntil([&] { return stats || failed; }, 600));
        // Removes the responder once the answer is in, so the canned reply serves this one fetch.
        transport->SetResponder({});
        return stats;
    }
};

TEST_F(AnotherPlayersStats, CarryHisTeamBuiltFromTheReplysConfigurations) {
    // The two lists name the characters in opposite order, and the team's own levels are 0.
    // Players must therefore be matched by ItemID: the first slot gets level 3 from the second
    // record, where matching by position would give 2.
    const auto stats = StatsWith(R"({"TeamConfiguration":{"TeamName":"Rivals","Players":[
        {"ItemID":"CharacterPlayer01","Level":0},{"ItemID":"CharacterPlayer02","Level":0}]},
        "PlayerConfigurations":[{"ItemID":"CharacterPlayer02","Level":2},{"ItemID":"CharacterPlayer01","Level":3}]})");
    ASSERT_TRUE(stats);
    ASSERT_TRUE(stats->team);
    EXPECT_EQ(stats->team->teamName, "Rivals");
    const auto& players = stats->team->players;
    // Guards the dereferences below, since an unfilled slot holds a null pointer.
    ASSERT_TRUE(players[0] && players[1]);
    EXPECT_EQ(players[0]->characterDefinition->itemID, "CharacterPlayer01");
    EXPECT_EQ(players[0]->upgradeLevel, 3) << "his record of that character";
    EXPECT_EQ(players[1]->upgradeLevel, 2);
    EXPECT_FALSE(players[2]) << "a slot the configuration does not fill";
}

TEST_F(AnotherPlayersStats, CarryNoTeamWhenHisTeamConfigurationCannotBeRead) {
    // Three ways to be unreadable: the configuration is absent, its TeamName is a number, or it is
    // a string where an object is expected. The second holds a valid player list, so one wrong
    // field is enough to lose the whole team.
    const std::vector<std::string> replies = {
        R"({"PlayerConfigurations":[{"ItemID":"CharacterPlayer01","Level":3}]})",
        R"({"TeamConfiguration":{"TeamName":7,"Players":[{"ItemID":"CharacterPlayer01","Level":0}]}})",
        R"({"TeamConfiguration":"Rivals"})"};
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply);
        const auto stats = StatsWith(reply);
        // The stats themselves still arrive; an unreadable team leaves the team pointer empty and
        // does not turn the fetch into a failure.
        ASSERT_TRUE(stats);
        EXPECT_FALSE(stats->team);
    }
}

}  // namespace
}  // namespace courtrover
