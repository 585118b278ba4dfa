/*
 * Connects the game's managers to the analytics by filling shared hook objects with callbacks.
 * WireAnalytics installs them; most of the work happens later, when a hook is called. Purchase and
 * piggy bank hooks pass their event on to the analytics hub, while the Meridian hooks read the
 * match, teams, win streak and tournament at that moment and write them into the record they are
 * given. The managers are looked up inside each callback, so wiring does not depend on them being
 * up, and a missing one leads to a skipped event, a default or an empty answer. The send flag has
 * to be set before the client is prepared, because it is read there.
 */
#include "game/GameAnalytics.h"

#include <memory>
#include <optional>
#include <vector>

#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "analytics/AnalyticsDataConverter.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/meridian/AnalyticsAdapterMeridian.h"
#include "analytics/meridian/EnvironmentsDefinition.h"
#include "analytics/meridian/Meridian.h"
#include "analytics/meridian/MeridianDefaults.h"
#include "analytics/meridian/MeridianEvents.h"
#include "collection/CharacterConfiguration.h"
#include "collection/CharacterDefinition.h"
#include "collection/PiggyBankManager.h"
#include "competition/TournamentsManager.h"
#include "competition/WinStreakManager.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/FilesFolder.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineBuildSettings.h"
#include "goals/CommunityChallengesManager.h"
#include "match/FormationDefinition.h"
#include "match/MatchConfiguration.h"
#include "match/MatchManager.h"
#include "match/Player.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match/TeamResult.h"
#include "sdk/advertising/AdvertisingIdService.h"
#include "sdk/playfab/PlayFabClient.h"
#include "shop/screens/PackOpenServices.h"

namespace courtrover::game {

namespace {

// Lists the team's players in team order, limited to one role when a role is given. The result can
// be shorter than the team, so its positions are not those of team.players.
std::vector<AnalyticsPlayer> LineUp(const Team& team, std::optional<PlayerRole> role) {
    std::vector<AnalyticsPlayer> players;
    for (const std::shared_ptr<Player>& player : team.players) {
        // An empty slot or a player without a definition has no item id to report and is left out;
        // the role test below also relies on the definition being there.
        if (!player || !player->characterDefinition) continue;
        if (role && !player->characterDefinition->IsRole(*role)) continue;
        players.emplace_back(player->characterDefinition->itemID, player->upgradeLevel, player->roleApplied,
                             player->GetStaminaCurrent(0));
    }
    return players;
}

// The account's store purchases, told to the hub.
void WirePurchases(PlayerAccountEconomyHooks& hooks) {
    // These callbacks capture nothing and ask for the hub on each call. With no hub the event is
    // dropped and the purchase flow carries on unaffected.
    hooks.purchaseWithIAPBeforeExecute = [](const AnalyticsInAppPurchaseMetaData& metaData) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->PurchaseWithIAPBeforeExecute(metaData);
    };
    hooks.purchaseWithIAPBeforeValidate = [](const GameEnginePlayerAccountPurchaseRequest& request) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->PurchaseWithIAPBeforeValidate(request);
    };
    hooks.iapPurchaseFailed = [] {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance()) analytics->IAPPurchaseFailed();
    };
    // The receipt and signature are passed on unchanged together with the request they belong to.
    hooks.iapPurchaseSucceeded = [](const GameEnginePlayerAccountPurchaseRequest& request,
                                    const std::string& receipt, const std::string& signature) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->IAPPurchaseSucceeded(request, receipt, signature);
    };
}

// Returns a borrowed pointer, null without a match manager or a configuration. Callers fetch it
// anew for each question and do not store it, so they see the match of that moment.
const MatchConfiguration* CurrentMatch() {
    const MatchManager* matches = MatchManager::InstanceIfAwake();
    return matches ? matches->GetMatchConfiguration() : nullptr;
}

// An empty string stands for no account. DescribeMatch appends this id to the win streak's game
// id.
std::string BackendPlayerID() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->userProfile.userPlayerAccountID : std::string();
}

// The back end this run signs in to: where the account's client sends.
std::string BackendOfRun() {
    // Both the account and its client have to exist before there is an address. The empty result
    // tells PrepareAnalyticsClient to leave the environments as they were loaded.
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account && account->playFabClient ? account->playFabClient->Settings().baseUrl : std::string();
}

// What the client-init record tells of the game and the device, and the device's advertising id, kept
// beside the save.
void DescribeDevice(const std::filesystem::path& folder) {
    // Starts from the defaults of Values, so without an active build configuration the bundle id
    // and game version keep theirs while the device facts are still filled in.
    Tallpine::MeridianDefaults::Values values;
    const GameEngineBuildSettings* build = GameEngine::buildSettings();
    if (const GameEngineBuildConfiguration* configuration =
            build ? build->GetActiveConfiguration() : nullptr) {
        values.bundleId = configuration->bundleID;
        values.clientGameVersion = configuration->gameVersion;
    }
    const engine::DeviceFacts& facts = engine::DeviceInfo::Current().Facts();
    values.deviceName = facts.model;
    values.osVersion = facts.operatingSystem;
    // A device that reports no language code is recorded as English.
    values.deviceLanguage = facts.localeLanguageCode.value_or("en");
    values.deviceNrCores = facts.processorCount;
    values.deviceRam = facts.systemMemorySize;
    values.deviceDisplayWidth = facts.screenWidth;
    values.deviceDisplayHeight = facts.screenHeight;
    // Hands the finished values over by move, so any new field has to be set above this line.
    Tallpine::MeridianDefaults::Configure(std::move(values));
    Tallpine::MeridianDefaults::SetAdvertisingIdService(
        std::make_shared<sdk::AdvertisingIdService>(folder / "AdvertisingId.data"));
}

// The analytics client of this run: its environments from the build data, its collector on the back end
// the run signs in to (which checks the same keys), its queue beside the save. No key is written to a log.
bool sendAnalytics = true;

// Runs through the prepareClient hook, not during wiring, because it needs the account's client to
// know the back end. The order inside matters: load the environments, point them at the back end,
// copy their keys and address into the options, then configure the client.
void PrepareAnalyticsClient() {
    // With sending off nothing below happens: no environments are loaded, no device facts are
    // gathered and the client is not configured.
    if (!sendAnalytics) return;
    namespace Events = Tallpine::MeridianEvents;
    std::string problem;
    // A failed load is logged and does not stop the run. The loop below then takes only those
    // environments that Find still returns.
    if (!Events::EnvironmentsDefinition::Load(
            engine::Resources::DataDirectory() / "resources" / "MeridianEnvironments.json", &problem))
        engine::Log::Error("GameAnalytics: " + problem);
    const std::string backend = BackendOfRun();
    // Has to come before the loop below, which copies the collector address out of the
    // environments; pointing them elsewhere afterwards would not reach the options.
    if (!backend.empty()) Events::EnvironmentsDefinition::PointAt(backend);
    const GameEngineBuildSettings* build = GameEngine::buildSettings();
    // Missing build settings count as not production, so such a run takes the staging collector.
    const bool production = build && build->buildType == GameEngineBuildSettings::BuildType::Production;
    Tallpine::MeridianClient::Options options;
    options.dataFolder = engine::FilesFolder::Path().value_or(std::filesystem::path());
    // Uses the data folder while options still holds it; the options are moved away at the end of
    // this function.
    DescribeDevice(options.dataFolder);
    // The keys of both environments are accepted, but only one gives the collector address: the
    // one whose name agrees with the build type. For a non-production build "staging" compares
    // false == false and is taken, while "production" compares true == false and is not.
    for (const char* name : {"staging", "production"})
        if (const auto environment = Events::EnvironmentsDefinition::Find(name)) {
            options.configuredApiKeys.insert(environment->keys.ApiKey);
            if ((std::string_view(name) == "production") == production)
                options.collectorAddress = environment->collectorAddress;
        }
    Tallpine::Meridian::Singleton::Configure(std::move(options));
}

namespace Events = Tallpine::MeridianEvents;

// Turns each matchmaking rule, a set of keys and values, into one JSON object, keeping the order
// of the rules.
Events::List RulesOf(const MatchConfiguration* configuration) {
    std::vector<engine::Json> rules;
    for (const auto& values : MatchMaking::GetMatchMakingRules(configuration)) {
        engine::Json map = engine::Json::object();
        for (const auto& [key, value] : values)
            map[key] = value;
        rules.push_back(std::move(map));
    }
    return AnalyticsAdapterMeridian::RecordList(rules);
}

// A win outranks any abort reason, so a match won after an abort is still "win". Without an own
// team the reason counts as None, which ends in "loss" like every reason not named here.
std::string EndReason(bool won, const Team* own) {
    if (won) return "win";
    switch (own ? own->teamResult.abortReason : AbortReason::None) {
        case AbortReason::GiveUp:
            return "quit";
        case AbortReason::Disconnect:
            return "disconnect";
        case AbortReason::Background:
            return "sent_to_background";
        default:
            return "loss";
    }
}

// A missing team or formation gives an empty id, so DescribeMatch can call this for either side
// without checking it first.
std::string FormationOf(const Team* team) {
    return team && team->formationDefinition ? team->formationDefinition->itemID : std::string();
}

// Rounds count from 1 to 3 for the named stages; any other number keeps its value in the text, so
// round 4 becomes "round_4".
std::string TournamentStage(int32_t round) {
    switch (round) {
        case 1:
            return "quarter_finals";
        case 2:
            return "semi_finals";
        case 3:
            return "finals";
        default:
            return "round_" + std::to_string(round);
    }
}

// The ending match's record from the match, its set-up, the win streak and the tournament; whether the
// own team won.
bool DescribeMatch(Events::Match& match) {
    // The configuration, both teams, the streak and the tournament can each be null, and each is
    // tested before use. Fields that depend on a missing one are left unset or get a fallback.
    const MatchConfiguration* configuration = CurrentMatch();
    const TeamManager* teams = TeamManager::InstanceIfAwake();
    const Team* own = teams ? teams->teamOwn.get() : nullptr;
    const Team* opponent = teams ? teams->teamOpponent.get() : nullptr;
    // A missing team takes part with a default TeamResult, so a result can be worked out even when
    // the teams are gone.
    const bool won = NormalizedMatchResult(own ? own->teamResult : TeamResult{},
                                           opponent ? opponent->teamResult : TeamResult{})
                         .IsWin();
    const WinStreakManager* winStreaks = WinStreakManager::InstanceIfAwake();
    // Null unless a streak is active, so the tests below need only this pointer. A streak is
    // tested before a tournament throughout, which keeps mode, stage, id and attempt describing
    // the same competition when both are running.
    const WinStreakManager* winStreak = winStreaks && winStreaks->IsWinStreakActive ? winStreaks : nullptr;
    const TournamentsManager* tournaments = TournamentsManager::InstanceIfAwake();
    const Tournament* tournament = tournaments ? tournaments->GetRunningTournament() : nullptr;
    match.SetEndReason(EndReason(won, own));
    match.SetFormation(FormationOf(own));
    match.SetOpponentFormation(FormationOf(opponent));
    match.SetGameMode(std::string(winStreak ? "win_streak" : tournament ? "tournament" : "normal"));
    // The tier of a streak match follows the streak and not the configuration: with 4 wins on the
    // manager it is "tier5". Without a configuration it is "tier0", even during a streak.
    if (!configuration)
        match.SetGameTier(std::string("tier0"));
    else if (winStreak)
        match.SetGameTier("tier" + std::to_string(winStreak->GetWins() + 1));
    else
        match.SetGameTier("tier" + std::to_string(configuration->Tier));
    match.SetMatchId(configuration && !configuration->MatchID.empty() ? configuration->MatchID : "matchId");
    if (configuration) {
        match.SetOpponentSkill(configuration->Opponent.Skill1To10);
        match.SetStadium(configuration->GetStadium());
        match.SetMatchmakingRules(RulesOf(configuration));
    }
    if (own) {
        match.SetTeamList(AnalyticsAdapterMeridian::RecordList(AnalyticsDataConverter::GetPlayers(*own)));
        match.SetTeamStrength(own->GetOverallSkillAverage(false));
    }
    if (opponent) {
        match.SetOpponentTeamList(
            AnalyticsAdapterMeridian::RecordList(AnalyticsDataConverter::GetPlayers(*opponent)));
        match.SetOpponentTeamStrength(opponent->GetOverallSkillAverage(false));
    }
    if (winStreak) {
        // Adds the loss of the match now ending to the losses held by the manager: 1 held and this
        // match lost gives "2_losses", and a win leaves "1_losses".
        match.SetGameStage(std::to_string(winStreak->GetLosses() + (won ? 0 : 1)) + "_losses");
        // The game id is set only if the end date parses. It joins year and day of year without a
        // separator, so 2024 and day 33 give "winstreak_202433_" followed by the player's id; all
        // matches of one player in a streak with the same end date share it.
        const std::optional<engine::DateTime> end =
            engine::DateTime::ParseIso8601(winStreak->GetEndDate().value_or(""));
        if (end)
            match.SetGameId("winstreak_" + std::to_string(end->Year()) + std::to_string(end->DayOfYear()) +
                            "_" + BackendPlayerID());
        // Retries count from 0 and attempts from 1, so a streak not yet retried is attempt 1.
        match.SetGameAttempt(winStreak->GetRetries() + 1);
    } else if (tournament) {
        match.SetGameStage(TournamentStage(tournament->Round));
        match.SetGameId(tournament->UID);
        // A non-zero attempt number is used as it is. Zero means the number is not known, and the
        // mode decides: "First" is attempt 1, any other mode attempt 2.
        match.SetGameAttempt(tournament->Attempt != 0      ? tournament->Attempt
                             : tournament->Mode == "First" ? 1
                                                           : 2);
    }
    return won;
}

// An upgraded player's record: its cards and level after the upgrade, its item, and the upgrade's price.
void DescribeUpgrade(const Player& player, Events::ItemUpgrade& upgrade) {
    // The level held by the player is taken as the one being left: at level 3 the record says 4,
    // while the price further down is looked up with 3. Both have to keep using the same starting
    // level.
    upgrade.SetItemPiecesPostUpgrade(player.cards());
    upgrade.SetItemLevelPostUpgrade(player.upgradeLevel + 1);
    const CharacterDefinition* character = player.characterDefinition.get();
    // Without a definition the record keeps just the cards and the level; item and price need the
    // character.
    if (!character) return;
    if (!character->itemID.empty()) upgrade.SetItemId(character->itemID);
    // A level with no upgrade step leaves currency, amount and spent pieces unset instead of
    // recording a price of zero.
    if (const CharacterUpgradeConfiguration* step =
            character->GetCurrentUpgradeDefinition(player.upgradeLevel)) {
        upgrade.SetCurrencyName(std::string("coin"));
        upgrade.SetCurrencyAmount(static_cast<double>(step->Price));
        upgrade.SetItemPiecesSpent(step->Cards);
    }
}

void WireMeridian(MeridianGameHooks& hooks) {
    hooks.describeMatch = &DescribeMatch;
    hooks.describeUpgrade = &DescribeUpgrade;
    hooks.prepareClient = &PrepareAnalyticsClient;
    // Answers for the current match alone: an id of any other match gives false, even if that
    // match had a fee.
    hooks.hasMatchFee = [](const std::string& matchID) {
        const MatchConfiguration* match = CurrentMatch();
        return match && match->MatchID == matchID && match->HasMatchFee();
    };
    hooks.activeCommunityChallenge = []() -> std::optional<MeridianGameHooks::CommunityChallenge> {
        CommunityChallengesManager* manager = CommunityChallengesManager::InstanceIfAwake();
        // No manager, a player who is not eligible and no title challenge all give the same empty
        // answer.
        if (!manager || !manager->IsEligible()) return std::nullopt;
        const CommunityChallengesManager::TitleChallenge* challenge = manager->titleChallenge();
        if (!challenge) return std::nullopt;
        return MeridianGameHooks::CommunityChallenge{
            challenge->GetID(true, true), challenge->GetID(true, false), challenge->AnalyticsContext};
    };
    hooks.currentMatchID = []() -> std::optional<std::string> {
        const MatchConfiguration* match = CurrentMatch();
        // An invalid configuration counts as no match, so its id is not reported.
        if (!match || !match->IsValid()) return std::nullopt;
        return match->MatchID;
    };
}

}  // namespace

// Assigns into hook objects that outlive this call. Each assignment replaces what was there, so a
// second call installs the same callbacks again and does not double the events.
void WireAnalytics() {
    AnalyticsConverterHooks& hooks = AnalyticsConverterHooks::Current();
    // Keeps just this one callback out of the services built here; the rest of that object is
    // discarded at the end of the statement.
    hooks.packPoints = PackOpenServices::FromManagers().piggyPackPoints;
    hooks.lineUp = &LineUp;
    PiggyBankHooks& piggyBank = PiggyBankManager::Hooks();
    piggyBank.redeemed = [](PiggyBankRedeemContext context, const PiggyBankUserData& bank) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->PiggyBankRedeemed(context, bank);
    };
    piggyBank.forfeited = [](const PiggyBankUserData& bank) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->PiggyBankForfeit(bank);
    };
    WirePurchases(PlayerAccountEconomyHooks::Current());
    WireMeridian(MeridianGameHooks::Current());
}

// The flag is read when the client is prepared. Turning it off later does not undo a client
// already configured, and the event callbacks above do not look at it.
void SendAnalytics(bool send) {
    sendAnalytics = send;
}

bool SendsAnalytics() {
    return sendAnalytics;
}

}  // namespace courtrover::game
