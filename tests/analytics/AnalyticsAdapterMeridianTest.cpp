/*
 * Calls the analytics hub as the game would and compares the exact JSON records that the Meridian
 * adapter hands to a captured client. The fixture signs an account in, swaps the client into
 * Meridian's singleton and lists the adapter as the hub's one framework; game hooks, title data
 * and settings then steer what a record contains. Most events are rows of one table, while tests
 * with several stages or shared state stand alone. The session layer's delegate is driven
 * directly, with answers and match reports made by hand. Since singleton, hooks and settings
 * outlive a test, TearDown puts them back.
 */
#include "analytics/meridian/AnalyticsAdapterMeridian.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/GameSettings.h"
#include "account/Leaderboard.h"
#include "account/LoginRequest.h"
#include "account/PlayerAccountTitleData.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/meridian/Meridian.h"
#include "analytics/meridian/MeridianBusinessLayerDelegate.h"
#include "analytics/meridian/MeridianEvents.h"
#include "analytics/meridian/MeridianLogger.h"
#include "analytics/meridian/ServerContent.h"
#include "collection/PiggyBankRedeemContext.h"
#include "collection/PiggyBankUserData.h"
#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "competition/League.h"
#include "competition/SeasonsFixture.h"
#include "competition/Tournament.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TimeSpan.h"
#include "framework/GameEngineCobalt.h"
#include "goals/CommunityChallengesUserData.h"
#include "goals/Mission.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "shop/CardPack.h"
#include "shop/CardPackHooks.h"
#include "shop/ShopItem.h"
#include "shop/VictoryCardPack.h"

namespace {

using courtrover::AnalyticsAdapterMeridian;
using courtrover::GameEngineAnalytics;
using courtrover::GameSettings;
using Records = std::vector<std::string>;

// The analytics client as the records see it: every hand-over written down as "event json", in order;
// told to, it throws on one event type.
class CapturedClient final : public Tallpine::IMeridian {
public:
    Records records;
    // Compared in Queue alone, so a record that goes through TransmitWithResponse is written down
    // whatever is set here.
    std::string throwOn;

    Tallpine::MeridianLogger& Logger() override { return Tallpine::MeridianLogger::Instance(); }
    // The throw comes before the record is added, so a failed hand-over leaves no trace in
    // records.
    bool Queue(const std::string& eventType, const std::string& json) override {
        if (eventType == throwOn) throw std::runtime_error("disk full");
        records.push_back(eventType + " " + json);
        return true;
    }
    // The callback is left uncalled, so no answer ever arrives through this client. Tests about
    // answers pass them to the delegate themselves.
    void TransmitWithResponse(const std::string& eventType, const std::string& json,
                              Tallpine::Meridian::TransmitResponseCallback) override {
        records.push_back(eventType + " " + json);
    }
    bool ShouldQueue(uint32_t) override { return true; }
};

// A hub whose one adapter is the Meridian adapter, over a captured client; the account is signed in.
class MeridianAdapter : public accounttest::AccountFixture {
protected:
    // The base fixture and the sign-in come first, because the profile values below are written
    // into the account they provide. ACC1, Dunker and the wallet of 500 CN and 20 GM reappear in
    // expected records.
    void SetUp() override {
        AccountFixture::SetUp();
        SignIn();
        account->userProfile.userPlayerAccountID = "ACC1";
        account->userProfile.userDisplayName = "Dunker";
        account->userProfile.userVirtualCurrency = {{"CN", 500}, {"GM", 20}};
        // The singleton is given the address of a fixture member, so it has to be cleared in
        // TearDown before that member is destroyed. It is set before the adapter exists, so the
        // adapter can't meet another client.
        Tallpine::Meridian::Singleton::Replace(&client);
        engine::SceneObject& object = engine::SceneObject::Create("GameEngineAnalytics");
        engine::Engine::ConstructionScope building;
        hub = &object.AddComponent<GameEngineAnalytics>();
        adapter = &object.AddComponent<AnalyticsAdapterMeridian>();
        hub->enabledInit = true;
        hub->enabledEvents = true;
        hub->analyticsFrameworks = {adapter};
    }
    // Client pointer, game hooks and loaded settings are shared by the whole process. Left as they
    // are, they would reach into the next test, and the pointer would dangle.
    void TearDown() override {
        Tallpine::Meridian::Singleton::Replace(nullptr);
        courtrover::MeridianGameHooks::Current() = {};
        GameSettings::SetLoaded(std::nullopt);
    }

    // Read from the profile instead of being written out as a number, so the expected level
    // follows however the profile works out its rank.
    std::string Rank() const { return std::to_string(account->userProfile.rank()); }

    CapturedClient client;
    GameEngineAnalytics* hub = nullptr;
    AnalyticsAdapterMeridian* adapter = nullptr;
};

// Builds a pack that holds 100 CN. The currency and amount passed in are the price paid and go
// into the context, so a record showing 100 speaks of the content and one showing the amount
// speaks of the price.
courtrover::CardPack Pack(const std::string& uid, const std::string& currency, int32_t amount,
                          const std::string& eventUID) {
    courtrover::CardPack pack(courtrover::CardPackContent("Currency", "", 100));
    pack.Content[0].Currency = "CN";
    pack.UID = uid;
    pack.Context = courtrover::CardPackContext{"Shop", currency, amount, eventUID, "", ""};
    return pack;
}

// An empty event id leaves the context unset, which is how a case gets a pack without an origin.
// SubType Gold and Tier 2 together make the type "gold_2" in the record.
courtrover::VictoryCardPack VictoryPack(const std::string& eventUID) {
    courtrover::VictoryCardPack pack;
    pack.UID = "VP1";
    pack.Type = "VictoryCardPack";
    pack.SubType = "Gold";
    pack.Tier = 2;
    pack.Content = {courtrover::CardPackContent("Player", "p1"), courtrover::CardPackContent("Player", "p2")};
    if (!eventUID.empty()) pack.Context = courtrover::CardPackContext{"Victory", "", 0, eventUID, "", ""};
    return pack;
}

// ---- a hub call against the records it hands to the client ----

struct EventCase {
    const char* name;
    // Takes the adapter beside the hub because the tutorial case has to set the adapter's delegate
    // between two hub calls.
    std::function<void(GameEngineAnalytics&, AnalyticsAdapterMeridian&)> call;
    // "{rank}" stands for the profile's rank.
    Records expected;
};

class Events : public MeridianAdapter, public testing::WithParamInterface<EventCase> {};

// Hooks and settings are put in place before the call under test. The whole list is compared, so
// one record too many or a changed order fails, and an empty expectation demands silence.
TEST_P(Events, HandTheClientExactlyTheseRecords) {
    // Every match id but TOURNEY counts as having a fee, which gives the case without a fee its
    // counterexample.
    courtrover::MeridianGameHooks::Current().hasMatchFee = [](const std::string& id) {
        return id != "TOURNEY";
    };
    GameSettings settings;
    settings.TrackRevenueNonProduction = true;
    GameSettings::SetLoaded(settings);
    GetParam().call(*hub, *adapter);
    Records expected;
    // Taken by value because the line is changed below, while the test parameter is constant.
    for (std::string line : GetParam().expected) {
        // Searches again after each replacement until no placeholder is left; 6 is the length of
        // "{rank}". It ends because a number written as text can't bring the placeholder back.
        for (size_t at = line.find("{rank}"); at != std::string::npos; at = line.find("{rank}"))
            line.replace(at, 6, Rank());
        expected.push_back(line);
    }
    EXPECT_EQ(client.records, expected);
}

// The four fields make up the mission id: type, stadium, an "l" for the league and the requested
// value, in lower case, give "win_arena1_l_3".
courtrover::Mission LeagueMission() {
    courtrover::Mission mission;
    mission.Type = "Win";
    mission.Stadium = "Arena1";
    mission.League = true;
    mission.RequestedValue = 3;
    return mission;
}

// A store purchase whose transaction id may be empty, in which case the record has to take it from
// the receipt. The product id in the record is the store id without "courtrover.iap.", so
// "gems_small".
courtrover::GameEnginePlayerAccountPurchaseRequest StorePurchase(const std::string& transactionId) {
    courtrover::GameEnginePlayerAccountPurchaseRequest request;
    courtrover::GameEngineInAppPurchasePurchasedProduct product;
    product.storeSpecificId = "courtrover.iap.gems_small";
    product.isoCurrencyCode = "EUR";
    // The record shows this as "1,234.50": a separator for the thousands and two decimals.
    product.localizedPrice = "1234.5";
    product.transactionId = transactionId;
    request.result.purchasedProduct = product;
    request.result.eventUID = "E-IAP";
    return request;
}

using courtrover::TargetedAdsPermissionContext;

INSTANTIATE_TEST_SUITE_P(MeridianAdapter, Events,
                         testing::
                             Values(EventCase{"MatchFeeIsACoinSink",
                                              [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                                  hub.PaidMatchFee("M1", "Arena1",
                                                                   courtrover::CurrencyPrice{"CN", 30});
                                              },
                                              {R"(currency_flow {"context":"match_entry_fee","currency_amount":30,"currency_movement":"sink","currency_name":"coin","level_post_movement":{rank},"ref_id":"M1"})"}},
                                    EventCase{"MatchWithoutFeeSendsNothing",
                                              [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                                  // Two ways to have no fee: here a price is given but
                                                  // the hook denies a fee for this match, and in the
                                                  // next call the hook agrees but there is no price.
                                                  hub.PaidMatchFee("TOURNEY", "Arena1",
                                                                   courtrover::CurrencyPrice{"CN", 30});
                                                  hub.PaidMatchFee("M1", "Arena1", std::nullopt);
                                              },
                                              {}},
                                    EventCase{
                                        "KeepingAStreakWithoutLosses",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            hub.PaidKeepWinStreak({"GM", 5}, true, "WS1");
                                            // With false and no reference nothing is sent, so the
                                            // one expected record belongs to the call above.
                                            hub.PaidKeepWinStreak({"GM", 5}, false, "");
                                        },
                                        {R"(currency_flow {"context":"win_streak_keep_no_losses","currency_amount":5,"currency_movement":"sink","currency_name":"gem","level_post_movement":{rank},"ref_id":"WS1"})"}},
                                    EventCase{
                                        "StaminaRefillOnlyWhenItCost",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            // A refill that cost 0 isn't a currency movement and
                                            // leaves no record. The 12 is reported as gems
                                            // although the call names no currency, and without a
                                            // ref_id.
                                            hub.RefilledStamina(0);
                                            hub.RefilledStamina(12);
                                        },
                                        {R"(currency_flow {"context":"refill_stamina","currency_amount":12,"currency_movement":"sink","currency_name":"gem","level_post_movement":{rank}})"}},
                                    EventCase{
                                        "SeasonSkipKeepsTheCurrencyCode",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            // The code passes through as "GM" here, where the
                                            // other flows in this table turn it into "gem".
                                            // Mapping it would change the record.
                                            hub.CurrencyFlowOnSeasonSkipRank("GM", 40, "R1");
                                        },
                                        {R"(currency_flow {"context":"season_skip_rank","currency_amount":40,"currency_movement":"sink","currency_name":"GM","level_post_movement":{rank},"ref_id":"R1"})"}},
                                    EventCase{
                                        "ThreePacksOfOnePurchaseAreOne",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            // All three share the event E1, so they count as one
                                            // purchase. The amount is the first pack's 50, not the
                                            // sum of 210.
                                            hub.PurchasedWithVirtualCurrency({Pack("A", "GM", 50, "E1"),
                                                                              Pack("B", "GM", 70, "E1"),
                                                                              Pack("C", "GM", 90, "E1")});
                                        },
                                        {R"(currency_flow {"context":"virtual_currency_purchase","currency_amount":50,"currency_movement":"sink","currency_name":"gem","level_post_movement":{rank},"predefinition_status":"predefined","ref_id":"E1"})",
                                         R"(virtual_currency_purchase {"context":"virtual_currency_purchase","currency_amount":50,"currency_name":"gem","product_family":"currency","product_id":"coin","virtual_purchase_event_id":"E1"})"}},
                                    EventCase{"FreeDailyDealIsNoPurchase",
                                              [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                                  // Neither pack may be reported: the first is a daily
                                                  // deal that cost 0, the second was paid in RV, the
                                                  // currency of rewarded videos.
                                                  courtrover::CardPack pack = Pack("A", "CN", 0, "E1");
                                                  pack.Context->Source = "DailyDeals";
                                                  hub.PurchasedWithVirtualCurrency(
                                                      {pack, Pack("B", "RV", 5, "E2")});
                                              },
                                              {}},
                                    EventCase{
                                        "StoreReceiptGivesTheTransaction",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            // The purchase has no transaction id of its own, so
                                            // the receipt's orderId, GPA.1, fills the field. The
                                            // receipt is carried along as escaped text, with the
                                            // signature beside it.
                                            hub.IAPPurchaseSucceeded(StorePurchase(""),
                                                                     R"({"orderId":"GPA.1"})", "SIG");
                                        },
                                        {R"(in_app_purchase {"in_app_purchase_event_id":"E-IAP","local_currency":"EUR","local_price":"1,234.50","product_family":"Standard Shop","product_id":"gems_small","product_sub_family":"Gems","purchase_value":0,"receipt":"{\"orderId\":\"GPA.1\"}","signed_receipt":"SIG","store_id":"courtrover.iap.gems_small","transaction_id":"GPA.1"})"}},
                                    EventCase{
                                        "StoreTransactionWinsOverTheReceipt",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            // Both sources name a transaction and the purchase's
                                            // own T-9 is used. The empty signature leaves
                                            // signed_receipt out of the record altogether.
                                            hub.IAPPurchaseSucceeded(StorePurchase("T-9"),
                                                                     R"({"orderId":"GPA.1"})", "");
                                        },
                                        {R"(in_app_purchase {"in_app_purchase_event_id":"E-IAP","local_currency":"EUR","local_price":"1,234.50","product_family":"Standard Shop","product_id":"gems_small","product_sub_family":"Gems","purchase_value":0,"receipt":"{\"orderId\":\"GPA.1\"}","store_id":"courtrover.iap.gems_small","transaction_id":"T-9"})"}},
                                    EventCase{
                                        "TimerModificationsOfAVictoryPack",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            hub.ModifyCardPackTimer(
                                                VictoryPack("E7"),
                                                courtrover::CardPackTimerModification::SpeedUp, 2);
                                            // The same pack and slots with the value 3 give no
                                            // record, so an action is reported only if the adapter
                                            // has a name for it.
                                            hub.ModifyCardPackTimer(
                                                VictoryPack("E7"),
                                                static_cast<courtrover::CardPackTimerModification>(3), 2);
                                            // This pack has no context, and collecting it sends
                                            // nothing.
                                            hub.CollectVictoryPack(VictoryPack(""), 1);
                                        },
                                        {R"(victory_pack_interaction {"action":"speed_up_timer","free_slots":2,"pack_id":"VP1","predefinition_status":"predefined_pack_with_random_content","ref_id":"E7","type":"gold_2"})"}},
                                    EventCase{
                                        "DeniedTargetedAdsBeforeAVideo",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            // The answer to the dialog is a "click" step that
                                            // carries the result. Showing the dialog, as below, is
                                            // an "impression" without one.
                                            hub.TargetedAdsPermissionChanged(
                                                false, TargetedAdsPermissionContext::VideoAd);
                                            // Opening it from the plain settings isn't reported;
                                            // the record expected as an impression comes from the
                                            // settings popup.
                                            hub.TargetedAdsDialogShown(
                                                TargetedAdsPermissionContext::Settings);
                                            hub.TargetedAdsDialogShown(
                                                TargetedAdsPermissionContext::SettingsPopup);
                                        },
                                        {R"(privacy_policy_consent {"click_result":"denied_ad_permission","context":"video_ad","step":"click"})",
                                         R"(privacy_policy_consent {"context":"settings_popup","step":"impression"})"}},
                                    EventCase{
                                        "TutorialStepsWaitForTheFirstLogin",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian& adapter) {
                                            hub.GameplayTutorialStepCompleted("Pass", false);
                                            // Setting the delegate stands for the login. One
                                            // record is expected for the three steps, so the step
                                            // completed before this point isn't sent late.
                                            adapter._businessLayerDelegate =
                                                std::make_shared<courtrover::MeridianBusinessLayerDelegate>();
                                            hub.GameplayTutorialStepCompleted("Pass", true);
                                            hub.GameplayTutorialStepCompleted("Pass", false);
                                        },
                                        {R"(tutorial_funnel {"step":"pass"})"}},
                                    EventCase{
                                        "LinkedGoogleWithoutGoogleInfoSendsTheName",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            // The account has no Google data, so the id falls back
                                            // to the display name Dunker from SetUp. Linking a
                                            // device account has no record.
                                            hub.LinkedAccount(courtrover::LoginMethod::Google);
                                            hub.LinkedAccount(courtrover::LoginMethod::DeviceAccount);
                                        },
                                        {R"(external_id_update {"id":"Dunker","type":"google_gamer"})"}},
                                    EventCase{
                                        "MissionsByTheirIds",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            // The true marks a replacement that was paid for and
                                            // becomes "skip_paid". The claim that follows must
                                            // carry the same mission id.
                                            hub.MissionReplaced(LeagueMission(), true);
                                            hub.MissionClaimed(LeagueMission());
                                        },
                                        {R"(missions {"action":"skip_paid","mission_id":"win_arena1_l_3","mission_type":"daily","rarity":"common"})",
                                         R"(missions {"action":"claim","mission_id":"win_arena1_l_3","mission_type":"daily","rarity":"common"})"}},
                                    EventCase{
                                        "LeaderboardNeedsTheOwnEntry",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            courtrover::Leaderboard board;
                                            // The board has no entry of the player yet, so there
                                            // is no rank or score to send.
                                            hub.LeaderboardSelected(board, "World");
                                            board.playerEntry = courtrover::LeaderboardEntry{};
                                            board.playerEntry->Score = 880;
                                            board.playerEntry->Position = 12;
                                            hub.LeaderboardSelected(board, "World");
                                            // The entry is there now but the board has no name,
                                            // which again sends nothing. The one expected record
                                            // is from the call before.
                                            hub.LeaderboardSelected(board, "");
                                        },
                                        {R"(leaderboards {"leaderboard_type":"world","user_rank":12,"user_score":880})"}},
                                    EventCase{
                                        "ALeagueResultNamesItsTransitionAndTheProfilesLeague",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            auto* account = courtrover::PlayerAccount::Instance();
                                            account->titleData = courtrover::PlayerAccountTitleData{};
                                            // Three leagues are configured while the profile's
                                            // statistic below says 5. The index is held to the
                                            // last one, 2, whose name is "copper".
                                            account->titleData->Leagues =
                                                engine::Json::parse(R"({"LeagueConfigurations":[{},{},{}]})");
                                            account->userProfile.userStatistics["League"] = 5;
                                            courtrover::LeagueUser user;
                                            // Without results there is nothing to report, so the
                                            // three records come from the calls after this one.
                                            hub.LeagueEvaluated(user);
                                            user.Results = courtrover::LeagueUserResult{};
                                            user.Results->Score = 55;
                                            user.Results->Position = 3;
                                            user.Results->WasPromoted = true;
                                            hub.LeagueEvaluated(user);
                                            // Cleared before the next flag is set, so that no more
                                            // than one transition holds at a time. With both flags
                                            // off, the last call gives "unchanged".
                                            user.Results->WasPromoted = false;
                                            user.Results->WasDemoted = true;
                                            hub.LeagueEvaluated(user);
                                            user.Results->WasDemoted = false;
                                            hub.LeagueEvaluated(user);
                                        },
                                        {R"(leaderboards {"leaderboard_type":"league","league_id":"copper","transition":"promoted","user_rank":3,"user_score":55})",
                                         R"(leaderboards {"leaderboard_type":"league","league_id":"copper","transition":"demoted","user_rank":3,"user_score":55})",
                                         R"(leaderboards {"leaderboard_type":"league","league_id":"copper","transition":"unchanged","user_rank":3,"user_score":55})"}},
                                    EventCase{
                                        "ACommunityChallengeCountsOnlyWhileThePlayerTakesPartInIt",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            // Left at its defaults on purpose of the comparison:
                                            // the claim's ids come from the active challenge and
                                            // not from this data.
                                            const courtrover::CommunityChallengesUserData redeemed;
                                            std::vector<courtrover::CardPackContent> prizes = {
                                                courtrover::CardPackContent("Currency", "", 100)};
                                            prizes[0].Currency = "CN";
                                            // No challenge is active yet, so neither the
                                            // contribution nor the claim below may leave a record.
                                            hub.CommunityChallengeContributed(40, "M1");
                                            hub.CommunityChallengeRedeemed(redeemed, prizes);
                                            // The first text becomes the challenge_id of both
                                            // records, the second the claim's ref_id and the third
                                            // the context of the contribution.
                                            courtrover::MeridianGameHooks::Current()
                                                .activeCommunityChallenge = [] {
                                                return std::optional(
                                                    courtrover::MeridianGameHooks::CommunityChallenge{
                                                        "CC_3_1/2/2027", "CC_3", "community_dunks"});
                                            };
                                            // A contribution of 0, and then one without a match
                                            // id, are dropped although a challenge is active. Just
                                            // the third, complete one is recorded.
                                            hub.CommunityChallengeContributed(0, "M1");
                                            hub.CommunityChallengeContributed(40, "");
                                            hub.CommunityChallengeContributed(40, "M1");
                                            hub.CommunityChallengeRedeemed(redeemed, prizes);
                                        },
                                        {R"(community_challenge_flow {"challenge_id":"CC_3_1/2/2027","context":"community_dunks","earned":40,"ref_id":"M1"})",
                                         R"(community_challenge_claim {"challenge_id":"CC_3_1/2/2027","product_id":[{"product_family":"currency","product_id":"coin","amount":100,"is_bonus":0}],"ref_id":"CC_3"})"}},
                                    EventCase{
                                        "TournamentFeeOfItsOwnMode",
                                        [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                            courtrover::PlayerAccount::Instance()->titleData =
                                                courtrover::PlayerAccountTitleData{};
                                            // The two fees differ in both currency and amount, so
                                            // a fee taken from the wrong field can't go unnoticed.
                                            // Mode "Second" selects the 15 GM and not the 200 CN.
                                            courtrover::PlayerAccount::Instance()
                                                ->titleData->Tournaments = engine::Json::parse(
                                                R"({"Tournaments":[{"ID":"CUP","EntryFee":{"Currency":"CN","Amount":200},)"
                                                R"("EntryFeeSecondChance":{"Currency":"GM","Amount":15}}]})");
                                            courtrover::Tournament tournament;
                                            tournament.UID = "T1";
                                            tournament.TitleID = "CUP";
                                            tournament.Mode = "Second";
                                            hub.PaidTournamentFee(tournament);
                                            // The title data has no tournament of this id, so no
                                            // price can be found. The record still goes out,
                                            // without currency name and amount.
                                            tournament.TitleID = "UNKNOWN";
                                            hub.PaidTournamentFee(tournament);
                                        },
                                        {R"(currency_flow {"context":"tournament_entry_fee","currency_amount":15,"currency_movement":"sink","currency_name":"gem","level_post_movement":{rank},"ref_id":"T1"})",
                                         R"(currency_flow {"context":"tournament_entry_fee","currency_movement":"sink","level_post_movement":{rank},"ref_id":"T1"})"}},
                                    EventCase{"SeasonPointsNeedAPlayingSeason",
                                              [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                                  // This case sets up no season, so the points have no
                                                  // season to be counted in and are not sent.
                                                  hub.SeasonPointsFlow("match", 12, "M1");
                                              },
                                              {}},
                                    EventCase{"AbnormalEndHasNoFields",
                                              [](GameEngineAnalytics& hub, AnalyticsAdapterMeridian&) {
                                                  hub.AppTerminated();
                                              },
                                              {"app_termination {}"}}),
                         [](const testing::TestParamInfo<EventCase>& info) { return info.param.name; });

// The same bank is redeemed before its expiry, redeemed after it and then forfeited, which gives
// three records that differ in outcome and remaining time.
TEST_F(MeridianAdapter, RedeemedPiggyBankCountsMinutesUpToExpiry) {
    courtrover::PiggyBankUserData bank;
    bank.Tier = 2;
    bank.Grade = 1;
    bank.UID = "PB1";
    const engine::DateTime now = account->serverTimeUTC();
    // 90.2 minutes are rounded up to 91. The extra 0.2 leaves 12 seconds for the test to run
    // before the remainder would fall to 90 and change the result.
    bank.ExpireDate = (now + engine::TimeSpan::FromSeconds(90.2 * 60)).ToString("o");
    hub->PiggyBankRedeemed(courtrover::PiggyBankRedeemContext::LastChance, bank);
    // Expired a minute ago: the remaining time is reported as 0 and not as -1.
    bank.ExpireDate = (now - engine::TimeSpan::FromSeconds(60)).ToString("o");
    hub->PiggyBankRedeemed(courtrover::PiggyBankRedeemContext::Shop, bank);
    // A forfeit has no origin and no time left, so both fields are missing and the outcome reads
    // "expiration".
    hub->PiggyBankForfeit(bank);
    EXPECT_EQ(
        client.records,
        (Records{
            R"(piggy_outcome {"origin":"pop_up","outcome":"unlock","piggy_grade":1,"piggy_id":"PB1","piggy_tier":2,"time_to_expire":91})",
            R"(piggy_outcome {"origin":"shop","outcome":"unlock","piggy_grade":1,"piggy_id":"PB1","piggy_tier":2,"time_to_expire":0})",
            R"(piggy_outcome {"outcome":"expiration","piggy_grade":1,"piggy_id":"PB1","piggy_tier":2})"}));
}

// A promotion's records carry its three analytics ids, how it came up and where; a press of an offer adds
// what the offer is and costs. A promotion short of an id sends nothing, and the promotion pressed last names
// the sub family of a promotion store purchase.
TEST_F(MeridianAdapter, PromotionRecordsCarryItsIdsAndTheOfferPressed) {
    using courtrover::PromotionContext;
    using courtrover::PromotionImpression;
    // The three ids are given as offer, family and sub family. Their texts differ, so a mix-up
    // shows in the records.
    courtrover::Promotion promo;
    promo.CustomData.Analytics =
        courtrover::PromotionCustomDataAnalytics{"starter_offer", "starter_family", "launch"};
    courtrover::ShopItem gift;
    // ShopItem has both Price and price, which are separate members. The gift is free through this
    // one; the gems are sold through the other.
    gift.Price = courtrover::ShopItemDynamicPrice{};
    gift.Price->Free = true;
    gift.CustomData.emplace();
    // The gift's action id is given here and is sent as it is, while being free makes the action
    // type "claimEntitlement".
    gift.CustomData->Analytics = courtrover::ShopItemCustomDataAnalytics{"claimGift"};
    courtrover::ShopItem gems;
    gems.price.emplace();
    gems.price->purchaseWithInApp = true;
    // The gems have no action id of their own. The record still says "makePurchaseIAP1" and names
    // this store id as the target of a transaction.
    gems.price->purchaseInApp = "courtrover.iap.promo.tier1";

    // The four calls cover the three ways to come up: Auto is sent as "auto", Click as "manual"
    // and Cycle as "cycle". MainMenu becomes the placement "startpage".
    hub->ShowPromotion(promo, PromotionContext::MainMenu, PromotionImpression::Auto);
    hub->ClickPromotion(promo, PromotionContext::Shop, PromotionImpression::Click, &gift);
    hub->ClickPromotion(promo, PromotionContext::MainMenu, PromotionImpression::Cycle, &gems);
    // Closing is sent as a promo_click too; the interaction type "close" and the missing action
    // fields tell it from a press.
    hub->ClosePromotion(promo, PromotionContext::MainMenu, PromotionImpression::Auto);
    // Ends in a comma because it is pasted into the middle of each expected object, whose keys are
    // in alphabetical order.
    const std::string ids = R"("offer_id":"starter_offer",)";
    EXPECT_EQ(
        client.records,
        (Records{
            R"(promo_impression {"family_id":"starter_family","generation_type":"auto",)" + ids +
                R"("placement":"startpage","sub_family_id":"launch"})",
            R"(promo_click {"action_id":"claimGift","action_type":"claimEntitlement","family_id":"starter_family",)"
            R"("generation_type":"manual","interaction_type":"action",)" +
                ids + R"("placement":"shop","sub_family_id":"launch"})",
            R"(promo_click {"action_id":"makePurchaseIAP1","action_target":"courtrover.iap.promo.tier1",)"
            R"("action_type":"transaction","family_id":"starter_family","generation_type":"cycle",)"
            R"("interaction_type":"action",)" +
                ids + R"("placement":"startpage","sub_family_id":"launch"})",
            R"(promo_click {"family_id":"starter_family","generation_type":"auto","interaction_type":"close",)" +
                ids + R"("placement":"startpage","sub_family_id":"launch"})"}));
    EXPECT_EQ(adapter->GetIAPProductSubFamily("courtrover.iap.promo.tier1"), "launch");

    // Short of an id: nothing goes out, and the promotion pressed is still the one purchases count in.
    client.records.clear();
    // Works on a copy, so the ids of the first promotion stay as they were.
    courtrover::Promotion unnamed = promo;
    unnamed.CustomData.Analytics->FamilyId.clear();
    hub->ShowPromotion(unnamed, PromotionContext::Shop, PromotionImpression::Click);
    // Nothing is sent for this press, yet it has an effect: the sub family asked for below is
    // empty and no longer "launch".
    hub->ClickPromotion(unnamed, PromotionContext::Shop, PromotionImpression::Click, &gems);
    // The second way to be short of ids: the whole block is gone, and not just one text in it.
    unnamed.CustomData.Analytics.reset();
    hub->ClosePromotion(unnamed, PromotionContext::Shop, PromotionImpression::Click);
    EXPECT_TRUE(client.records.empty()) << client.records.front();
    EXPECT_EQ(adapter->GetIAPProductSubFamily("courtrover.iap.promo.tier1"), "");
    // A value outside the known ones gets a name of its own instead of failing.
    EXPECT_EQ(AnalyticsAdapterMeridian::GetPromoGenerationType(static_cast<PromotionImpression>(7)),
              "unknown");
}

// Follows one rewarded video from its start to the opened pack. The hub keeps the video's info
// between the calls, so their order matters.
TEST_F(MeridianAdapter, VideoStartGoesOutOnceAndADelayedRewardWaitsForThePack) {
    hub->RewardedVideoInit(std::string("Mediation"), "CardPack", "REF-1");
    hub->RewardedVideoStarted();
    // A repeated start adds no second "show" record.
    hub->RewardedVideoStarted();
    // Completion leaves no record of its own for a card pack, because the reward isn't known until
    // the pack is opened.
    hub->RewardedVideoCompleted();
    EXPECT_EQ(client.records,
              (Records{R"(video_ads {"network":"Mediation","placement_name":"CardPack","step":"show"})"}));
    client.records.clear();
    // The pack the video paid for is opened: its reward is reported under the pack's event.
    courtrover::CardPack pack = Pack("VPK", "RV", 1, "E-RV");
    // RV as the pack's currency ties it to the video seen above. Two references are at work: the
    // currency record uses the pack's id VPK, the video record the event E-RV.
    hub->CardPackOpened(pack, false, {}, 0, 0);
    // At least two, because the records after the first two aren't looked at. It must stop the
    // test, as both are indexed below.
    ASSERT_GE(client.records.size(), 2u);
    // The amount is the 100 coins inside the pack, a source for the player, and not the price of 1
    // RV.
    EXPECT_EQ(
        client.records[0],
        R"(currency_flow {"context":"rewarded_video","currency_amount":100,"currency_movement":"source","currency_name":"coin","level_post_movement":)" +
            Rank() + R"(,"predefinition_status":"predefined","ref_id":"VPK"})");
    EXPECT_EQ(
        client.records[1],
        R"(video_ads {"network":"Mediation","placement_name":"CardPack","ref_id":"E-RV","step":"reward_attribution"})");
    // The reference REF-1 given at the start has been replaced by the pack's event.
    EXPECT_EQ(hub->rewardedVideoInfo->refId, "E-RV");
}

TEST_F(MeridianAdapter, AFailedHandOverLosesOnlyItsRecordAndIsReported) {
    // Set up before the call, so that the error logged during the hand-over is captured.
    testkit::LogCapture log;
    // A purchase sends currency_flow first and virtual_currency_purchase second. Failing the first
    // shows that the exception is caught per record and doesn't stop the second.
    client.throwOn = "currency_flow";
    hub->PurchasedWithVirtualCurrency({Pack("A", "GM", 50, "E1")});
    ASSERT_EQ(client.records.size(), 1u);
    // Searching backwards from position 0 can match at the very start only, so this is a prefix
    // check.
    EXPECT_EQ(client.records[0].rfind("virtual_currency_purchase ", 0), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "disk full"));
}

// ---- the identifiers several events share ----

TEST_F(MeridianAdapter, IdentifiersOfCurrenciesLeaguesAndStoreProducts) {
    struct Currency {
        std::optional<std::string> code;
        const char* id;
    };
    // Several codes share one id: SD and GD are both "lucky_dunk", LT and RT both "rover_ticket".
    // A missing code gives an empty id.
    for (const Currency& c :
         {Currency{"CN", "coin"}, Currency{"GM", "gem"}, Currency{"SD", "lucky_dunk"},
          Currency{"GD", "lucky_dunk"}, Currency{"LT", "rover_ticket"}, Currency{"RT", "rover_ticket"},
          Currency{"RV", "rv"}, Currency{"LV", "lv"}, Currency{std::nullopt, ""}})
        EXPECT_EQ(AnalyticsAdapterMeridian::GetCurrencyId(c.code), c.id) << c.code.value_or("none");

    // Sets up as many empty league configurations as asked; for the ids only their number counts.
    // The title data must exist before this is called, as it is written to without a check.
    auto leagues = [&](int count) {
        engine::Json configurations = engine::Json::array();
        for (int i = 0; i < count; ++i)
            configurations.push_back(engine::Json::object());
        account->titleData->Leagues = engine::Json{{"LeagueConfigurations", configurations}};
    };
    account->titleData = courtrover::PlayerAccountTitleData{};
    leagues(10);
    // With ten leagues the valid indexes are 0 to 9. -3 is raised to 0, "brass", and 12 below is
    // lowered to 9, "all_stars".
    EXPECT_EQ(AnalyticsAdapterMeridian::GetLeagueID(-3), "brass");
    EXPECT_EQ(AnalyticsAdapterMeridian::GetLeagueID(12), "all_stars");
    leagues(12);
    // Index 11 is within the twelve configured leagues, so it isn't lowered, but there is no name
    // for it. The id then shows the number.
    EXPECT_EQ(AnalyticsAdapterMeridian::GetLeagueID(11), "unknown[11]");

    EXPECT_EQ(AnalyticsAdapterMeridian::GetIAPProductFamily("courtrover.iap.promo.tier3"), "Promotion");
    EXPECT_EQ(AnalyticsAdapterMeridian::GetIAPProductFamily("courtrover.iap.seasonpass.premium"), "Feature");
    EXPECT_EQ(AnalyticsAdapterMeridian::GetIAPProductFamily(std::nullopt), "Standard Shop");
    // A promotion product gets its sub family from the promotion pressed last, and in this test
    // none has been pressed.
    EXPECT_EQ(adapter->GetIAPProductSubFamily("courtrover.iap.promo.tier3"), "");
    // The back end's golden dunks and season pass are sold under ids that name no feature: they count as
    // the standard shop, without a sub family.
    for (const char* id : {"courtrover.iap.goldendunks", "courtrover.iap.seasonpass"}) {
        EXPECT_EQ(AnalyticsAdapterMeridian::GetIAPProductFamily(id), "Standard Shop") << id;
        EXPECT_EQ(adapter->GetIAPProductSubFamily(id), "") << id;
    }
    EXPECT_EQ(adapter->GetIAPProductSubFamily("courtrover.iap.slamdunkgolden"), "luck_dunk");
    // Without purchase data from the shop the product id is the store id minus its prefix.
    EXPECT_EQ(adapter->GetIAPProductID("courtrover.iap.promo.tier3"), "promo.tier3");
    courtrover::AnalyticsInAppPurchaseMetaData metaData;
    metaData.ItemID = "promo_a";
    metaData.Analytics = courtrover::ShopItemCustomDataAnalytics{"makePurchaseIAP1"};
    metaData.Valid = true;
    // From here on the shop item being bought names the product: the item id and its action id,
    // joined by an underscore.
    hub->PurchaseWithIAPBeforeExecute(metaData);
    EXPECT_EQ(adapter->GetIAPProductID("courtrover.iap.promo.tier3"), "promo_a_makePurchaseIAP1");
    // A failed purchase also ends the hold of that item, so the next lookup falls back to the
    // store id.
    hub->IAPPurchaseFailed();
    EXPECT_EQ(adapter->GetIAPProductID("courtrover.iap.promo.tier3"), "promo.tier3");
}

}  // namespace

// ---- the session layer's delegate ----

namespace {

// Builds a server answer for the given user. Properties keep their order and duplicates stay in,
// which the test of repeated names needs.
std::shared_ptr<const Tallpine::Meridian::ServerResponse> Answer(
    const std::string& user, std::vector<std::pair<std::string, std::string>> properties) {
    auto response = std::make_shared<Tallpine::Meridian::ServerResponse>();
    response->userId = user;
    for (const auto& [name, value] : properties)
        response->contents.push_back(std::make_shared<Tallpine::UserProperty>(name, value));
    return response;
}

// Two answers that must be ignored come before one that counts. The old value is there to show
// both that the first two change nothing and that the third replaces everything.
TEST_F(MeridianAdapter, TheClientInitAnswerOfThisPlayerBecomesTheExperimentValues) {
    auto delegate = std::make_shared<courtrover::MeridianBusinessLayerDelegate>();
    courtrover::GameEngineCobalt* cobalt = courtrover::GameEngineCobalt::Instance();
    cobalt->ReceivedValues({{"old", "1"}});
    // An answer for another user: the signed-in account is ACC1, so its values may not be taken
    // over.
    delegate->OnTransmitEventResponse(
        {Tallpine::Meridian::TransmitResponseError::None, Answer("SOMEONE", {{"A", "x"}})});
    // A failed transmission comes with a null response, which the delegate must get past without
    // reading it.
    delegate->OnTransmitEventResponse({Tallpine::Meridian::TransmitResponseError::FailedToTransmit, nullptr});
    EXPECT_EQ(cobalt->values, (courtrover::GameEngineCobalt::Values{{"old", "1"}}));
    // "A" appears twice and the first value, x, is kept over the later z. The old entry is gone,
    // so the values are replaced and not merged.
    delegate->OnTransmitEventResponse({Tallpine::Meridian::TransmitResponseError::None,
                                       Answer("ACC1", {{"A", "x"}, {"B", "y"}, {"A", "z"}})});
    EXPECT_EQ(cobalt->values, (courtrover::GameEngineCobalt::Values{{"A", "x"}, {"B", "y"}}));
}

TEST_F(MeridianAdapter, TheMatchRecordGoesOutOnceForItsOwnMatchWithTheWalletAfterThePrize) {
    // The game's side of the record: the hook fills in what it knows about the match and returns
    // true. Duration and wallets are added by the delegate.
    courtrover::MeridianGameHooks::Current().describeMatch = [](Tallpine::MeridianEvents::Match& match) {
        match.SetMatchId(std::string("6F1C2D3E-4A5B-4C6D-8E9F-0A1B2C3D4E5F"));
        match.SetEndReason(std::string("win"));
        return true;
    };
    auto delegate = std::make_shared<courtrover::MeridianBusinessLayerDelegate>();
    // The first price is the wallet before the match, the second the prize, so the record shows
    // 500 before and 540 after.
    delegate->SetupMatch(courtrover::CurrencyPrice{"CN", 500}, courtrover::CurrencyPrice{"CN", 40});
    // The session layer reports a running match at every pause; only the match's own id sends it.
    delegate->ReportMatchEvent(*engine::Guid::Parse("00000000-0000-4000-8000-000000000001"), 9, 9.0);
    EXPECT_EQ(client.records, Records{});
    // Written in lower case while the hook gives the id in upper case. They must still count as
    // the same match, and the record keeps the hook's spelling.
    const engine::Guid match = *engine::Guid::Parse("6f1c2d3e-4a5b-4c6d-8e9f-0a1b2c3d4e5f");
    // Sent with the whole seconds, 31, and not the 31.4 that comes beside them.
    delegate->ReportMatchEvent(match, 31, 31.4);
    // The same match reported again is dropped, so the duration of 32 appears nowhere.
    delegate->ReportMatchEvent(match, 32, 32.0);
    EXPECT_EQ(
        client.records,
        (Records{
            R"(match {"duration":31,"end_reason":"win","match_id":"6F1C2D3E-4A5B-4C6D-8E9F-0A1B2C3D4E5F","wallet_post_match":540,"wallet_pre_match":500})"}));
}

TEST_F(MeridianAdapter, InitAndSessionCarryTheLevelAndTheWallets) {
    // Adds tickets to the two currencies of SetUp: RT shows up as wallet_ticket in the session
    // record.
    account->userProfile.userVirtualCurrency = {{"CN", 500}, {"GM", 20}, {"RT", 3}};
    // Made without being given to the adapter, since the delegate reaches the captured client
    // through the singleton.
    courtrover::MeridianBusinessLayerDelegate delegate;
    delegate.ReportSessionEvent(62);
    EXPECT_EQ(client.records, (Records{"session {\"level\":" + Rank() +
                                       ",\"session_length\":62,\"wallet_coin\":500,\"wallet_gem\":20,"
                                       "\"wallet_ticket\":3}"}));
}

}  // namespace

namespace {

// The back end hears of a failed hand-over only when the title data's two switches both ask for it.
TEST_F(MeridianAdapter, AFailedHandOverIsReportedToTheBackEndOnlyUnderBothSwitches) {
    struct Case {
        bool analyticsErrors;
        bool clientErrors;
    };
    // Both switches on, then each one alone. The single ones show that neither is enough without
    // the other.
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        // The transport keeps the requests of the pass before, whose event would otherwise be
        // counted again.
        transport->ClearRequests();
        account->titleData = courtrover::PlayerAccountTitleData{};
        account->titleData->Debugging.SendEventOnClientAnalyticsError = c.analyticsErrors;
        account->titleData->Debugging.SendEventOnClientError = c.clientErrors;
        client.throwOn = "currency_flow";
        hub->RefilledStamina(5);
        // Gives the report its frame to reach the transport. Without it the two cases that expect
        // nothing would prove nothing.
        harness.Step();
        const auto events = accounttest::PlayerEventsNamed(*transport, "player_client_error");
        if (c.analyticsErrors && c.clientErrors) {
            ASSERT_EQ(events.size(), 1u);
            // The event is named by its full type name here, while the client was told to throw on
            // the short "currency_flow".
            EXPECT_EQ(events[0], (engine::Json{{"Event", "Tallpine.MeridianEvents.CurrencyFlow"},
                                               {"Exception", "disk full"},
                                               {"Error", "disk full"}}));
        } else {
            EXPECT_TRUE(events.empty()) << c.analyticsErrors << c.clientErrors;
        }
    }
}

}  // namespace

namespace {

// The two packs of the lane get different ids, so the ref_id in the record tells which one was
// picked.
TEST_F(MeridianAdapter, ASeasonPassPrizeIsTheLanesPackAtItsIndex) {
    // A season has to be running: its id S7 goes into the record.
    seasonstest::Configure({seasonstest::SeasonAt("S7", -1, 24)});
    courtrover::SeasonConfigurationReward reward = seasonstest::Road({0}, 2)[0];
    (*reward.Lanes)[1].CardPacks[0]->UID = "P0";
    (*reward.Lanes)[1].CardPacks[1]->UID = "P1";
    courtrover::SeasonRank rank;
    rank.rank = 3;
    rank.rewardIndex = 2;
    // Index 1 picks the second pack, P1, of the lane at position 1, which is reported as
    // "premium".
    hub->SeasonPrizeCollected(reward, 1, rank, true);
    // Index 2 is past the packs named above and leaves no record, so the list has a single entry.
    hub->SeasonPrizeCollected(reward, 2, rank, true);
    EXPECT_EQ(
        client.records,
        (Records{
            R"(season_pass_prizes {"amount":1,"completed_season":false,"premium":false,"prize_rank":3,"prize_type":"premium","product_id":"currency","rank":4,"ref_id":"P1","season_id":"S7"})"}));
}

}  // namespace

namespace {

// The build data's hub lists the Meridian adapter first, and this build has it: no entry stays empty.
TEST(MeridianAdapterTemplate, TheHubOfTheBuildDataHasTheMeridianAdapterFirst) {
    // This test stands outside the fixture and needs an engine of its own, without an account or a
    // captured client.
    testkit::EngineHarness harness;
    testkit::LogCapture log;
    // Has to come before Instance, which is expected to return the hub built from this template.
    GameEngineAnalytics::RegisterTemplate();
    GameEngineAnalytics* hub = GameEngineAnalytics::Instance();
    ASSERT_TRUE(hub);
    // Stops the test if the list has another length, because its first entry is read right after.
    ASSERT_EQ(hub->analyticsFrameworks.size(), 2u);
    EXPECT_TRUE(dynamic_cast<AnalyticsAdapterMeridian*>(hub->analyticsFrameworks[0].Get()));
    EXPECT_TRUE(hub->analyticsFrameworks[0]->isEnabledEvents);
    // The log must not mention an entry that found no adapter, which covers the second place in
    // the list as well.
    EXPECT_FALSE(log.Contains("no adapter"));
}

}  // namespace
