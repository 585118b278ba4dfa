#pragma once

// Every server function the client calls, named once: its wire name, the record its arguments are written
// from and the record its merged reply is read into. Calls go through
// GameEnginePlayerAccount::ExecuteTyped(ServerFunctions::StartMatch, …), so a misspelt or renamed function
// does not build. A reply of engine::Json is the merged reply map itself, for callers that read its keys
// (update keys, insufficient funds, an empty reply) rather than one record. A call that leaves a key out
// when it has no value writes its request with JsonFlags::None (kOmitAbsent). The records are only
// declared here, so that this header stays cheap; a call site includes the record's own header
// (ServerFunctionRequests.h for the small ones).
//
// scripts/check-server-function-names reads the names below and fails on any string literal in src/ that
// names one of them anywhere else.

#include "engine/data/JsonFlags.h"
#include "engine/data/JsonFwd.h"

namespace playfab {
struct ItemInstance;
}  // namespace playfab

namespace courtrover {

struct FinishMatchRequest;
struct MatchConfiguration;
struct GameEngineShopPurchaseResult;
struct PlayerAccountPlayerStats;
struct PlayerAccountUserReadOnlyDataConsent;
struct ReportPlayerRequest;
struct ReportPlayerResult;
struct ServerStatsReply;
struct StartMatchRequest;
struct StartMatchResult;

struct NoArguments;
struct QueryLeagueArguments;
struct GetLeagueEntriesRequest;
struct LeagueDebugActionRequest;
struct StartNewLeagueRequest;
struct PlayerLoginRequest;
struct PullMatchConfigurationRequest;
struct ShopPurchaseArguments;
struct PurchaseRequestArguments;
struct PurchaseResultRequest;
struct PlayerUpgradeRequest;
struct UpdateTeamRequest;
struct UpdateTeamClothRequest;
struct PlayerMaintenanceRequest;
struct ReportNewSessionRequest;
struct ValidateServerVersionRequest;
struct GetPlayerStatsRequest;
struct GrantItemRequest;
struct ProcessPendingPurchaseFailedRequest;
struct PromotionEventRequest;
struct PromotionPopupRequest;
struct PromotionRedeemRequest;
struct PiggyBankRedeemRequest;
struct PiggyBankPurchaseRequest;
struct PiggyBankSimulateRequest;
struct SegmentsUpdateCobaltRequest;
struct TutorialUpdateRequest;
struct UpdateTeamConfigurationRequest;
struct SlamDunkStartedRequest;
struct UpdateSlamDunkSetupRequest;
struct SlamDunkRewardRequest;
struct SlamDunkFinishedRequest;
struct StaminaUpdateRequest;
struct DebugAddXPRequest;
struct RedeemAchievementRequest;
struct CardPackRedeemRequest;
struct CardPackStartUnlockingRequest;
struct CardPackSpeedUpRequest;
struct CardPackPurchaseVictoryCardPackRequest;
struct RewardVictoryCardPackRequest;
struct EnsureHoopPackRequest;
struct HoopPackSimulateCompleteRequest;
struct ShopUpdateRequest;
struct CreateCardPacksFromItemInstancesRequest;
struct GiveRewardedVideoWatchCurrencyRequest;
struct FacebookIncentivisedLoginShownRequest;
struct InsufficientFundsRequest;
struct WinStreakKeepRequest;
struct RefreshTournamentsRequest;
struct StartTournamentRequest;
struct StartTournamentResult;
struct TournamentInfo;
struct SeasonJoinRequest;
struct SeasonCreateCardPackRequest;
struct SeasonCreateSeasonPackResult;
struct SeasonPurchasedPassRequest;
struct SeasonSkipRequest;
struct SeasonDebugRequest;
struct MissionsMissionRequest;
struct MissionsReplaceRequest;
struct CommunityChallengesGetValuesRequest;
struct CommunityChallengesRedeemRequest;
struct CommunityChallengesValuesResult;
struct GetGlobalStatisticsRequest;
struct GetGlobalStatisticsResult;

// One server function: the wire name, and how its request record is written (the account's writer writes
// what a record leaves absent as null, everywhere).
template <class TRequest, class TReply>
struct ServerFunction {
    using Request = TRequest;
    using Reply = TReply;
    const char* name;
    engine::JsonFlags writeFlags = engine::JsonFlags::NullForAbsentEverywhere;
};

namespace ServerFunctions {

// The writing of a request whose empty optionals are left out rather than sent as null.
inline constexpr engine::JsonFlags kOmitAbsent = engine::JsonFlags::None;

// ---- login and session ----
inline constexpr ServerFunction<PlayerLoginRequest, engine::Json> PlayerLogin{"PlayerLogin", kOmitAbsent};
inline constexpr ServerFunction<PlayerMaintenanceRequest, engine::Json> PlayerMaintenance{
    "PlayerMaintenance"};
inline constexpr ServerFunction<ReportNewSessionRequest, engine::Json> ReportNewSession{"ReportNewSession"};
inline constexpr ServerFunction<ValidateServerVersionRequest, engine::Json> ValidateServerVersion{
    "ValidateServerVersion"};
inline constexpr ServerFunction<PlayerAccountUserReadOnlyDataConsent, engine::Json> UpdateConsent{
    "UpdateConsent"};

// ---- profile ----
inline constexpr ServerFunction<NoArguments, engine::Json> ClearPlayerAvatar{"ClearPlayerAvatar"};
inline constexpr ServerFunction<GetPlayerStatsRequest, PlayerAccountPlayerStats> GetPlayerStats{
    "GetPlayerStats"};
inline constexpr ServerFunction<SegmentsUpdateCobaltRequest, engine::Json> SegmentsUpdateCobalt{
    "SegmentsUpdateCobalt"};
inline constexpr ServerFunction<TutorialUpdateRequest, engine::Json> TutorialUpdate{"TutorialUpdate"};
// A test account's line-up exhausted (the options' debug page).
inline constexpr ServerFunction<NoArguments, engine::Json> StaminaReduce{"StaminaReduce"};

// ---- economy ----
inline constexpr ServerFunction<ShopPurchaseArguments, GameEngineShopPurchaseResult> ShopPurchase{
    "ShopPurchase", kOmitAbsent};
inline constexpr ServerFunction<GrantItemRequest, engine::Json> GrantItem{"GrantItem"};
inline constexpr ServerFunction<ShopUpdateRequest, engine::Json> ShopUpdate{"ShopUpdate"};
inline constexpr ServerFunction<CreateCardPacksFromItemInstancesRequest, engine::Json>
    CreateCardPacksFromItemInstances{"CreateCardPacksFromItemInstances", kOmitAbsent};
inline constexpr ServerFunction<GiveRewardedVideoWatchCurrencyRequest, engine::Json>
    GiveRewardedVideoWatchCurrency{"GiveRewardedVideoWatchCurrency"};
inline constexpr ServerFunction<FacebookIncentivisedLoginShownRequest, engine::Json>
    FacebookIncentivisedLoginShown{"FacebookIncentivisedLoginShown"};
inline constexpr ServerFunction<PurchaseRequestArguments, engine::Json> PurchaseRequest{"PurchaseRequest",
                                                                                        kOmitAbsent};
inline constexpr ServerFunction<PurchaseResultRequest, engine::Json> PurchaseResult{"PurchaseResult",
                                                                                    kOmitAbsent};
inline constexpr ServerFunction<ProcessPendingPurchaseFailedRequest, engine::Json>
    ProcessPendingPurchaseFailed{"ProcessPendingPurchaseFailed"};
// ---- promotions ----
// A promotion popped up: the reply is its next schedule (PromotionCustomDataPopupUpdate).
inline constexpr ServerFunction<PromotionPopupRequest, engine::Json> PromotionPopup{"PromotionPopup"};
// The promotion's free offers: the reply's update keys bring what they grant and "UpdatePromotions".
inline constexpr ServerFunction<PromotionRedeemRequest, engine::Json> PromotionRedeem{"PromotionRedeem"};
// Shown or bought; nobody waits for the answer.
inline constexpr ServerFunction<PromotionEventRequest, engine::Json> PromotionEvent{"PromotionEvent",
                                                                                    kOmitAbsent};
// Breaks the full piggy bank: the reply's update keys bring its packs.
inline constexpr ServerFunction<PiggyBankRedeemRequest, engine::Json> PiggyBankRedeem{"PiggyBankRedeem"};
// Records a piggy bank bought in the store; {"IsSuccess"} answers whether it may now be redeemed.
inline constexpr ServerFunction<PiggyBankPurchaseRequest, engine::Json> PiggyBankPurchase{"PiggyBankPurchase",
                                                                                          kOmitAbsent};
// Gives up the full piggy bank whose time ran out; the reply may carry the next bank.
inline constexpr ServerFunction<NoArguments, engine::Json> PiggyBankForfeit{"PiggyBankForfeit"};
// Test accounts only: moves the piggy bank as a debug button asks; the reply may carry the new bank.
inline constexpr ServerFunction<PiggyBankSimulateRequest, engine::Json> PiggyBankSimulate{
    "PiggyBankSimulate"};
inline constexpr ServerFunction<StaminaUpdateRequest, engine::Json> StaminaUpdate{"StaminaUpdate"};
// A refused purchase, reported as the shop shows it; the reply is {}.
inline constexpr ServerFunction<InsufficientFundsRequest, engine::Json> InsufficientFunds{
    "InsufficientFunds"};

// ---- team and players ----
inline constexpr ServerFunction<PlayerUpgradeRequest, engine::Json> PlayerUpgrade{"PlayerUpgrade",
                                                                                  kOmitAbsent};
inline constexpr ServerFunction<UpdateTeamRequest, engine::Json> UpdateTeam{"UpdateTeam"};
inline constexpr ServerFunction<UpdateTeamClothRequest, engine::Json> UpdateTeamCloth{"UpdateTeamCloth"};
inline constexpr ServerFunction<UpdateTeamConfigurationRequest, engine::Json> UpdateTeamConfiguration{
    "UpdateTeamConfiguration"};

// ---- matches ----
inline constexpr ServerFunction<StartMatchRequest, StartMatchResult> StartMatch{"StartMatch"};
// The result screen reads the reply as FinishMatchResult once it has seen that the reply is not empty.
inline constexpr ServerFunction<FinishMatchRequest, engine::Json> FinishMatch{"FinishMatch"};
// Test accounts only: the started match's opponent set up again as the testers' panel asks; the whole reply
// is the match's new set-up (same match, fee and prize).
inline constexpr ServerFunction<PullMatchConfigurationRequest, MatchConfiguration>
    MatchGetCustomConfiguration{"MatchGetCustomConfiguration"};

// ---- card packs ----
// The reply carries "PacksOpened" and the records the pack's prizes changed.
inline constexpr ServerFunction<CardPackRedeemRequest, engine::Json> CardPackRedeem{"CardPackRedeem",
                                                                                    kOmitAbsent};

// ---- achievements ----
inline constexpr ServerFunction<RedeemAchievementRequest, engine::Json> RedeemAchievement{
    "RedeemAchievement"};

// ---- victory and hoop packs ----
// The replies push the changed pack as "UpdateVictoryPack"; a purchase short of gems answers
// "InsufficientFunds".
inline constexpr ServerFunction<CardPackStartUnlockingRequest, engine::Json> CardPackStartUnlocking{
    "CardPackStartUnlocking"};
inline constexpr ServerFunction<CardPackSpeedUpRequest, engine::Json> CardPackSpeedUp{"CardPackSpeedUp",
                                                                                      kOmitAbsent};
inline constexpr ServerFunction<CardPackPurchaseVictoryCardPackRequest, engine::Json>
    CardPackPurchaseVictoryCardPack{"CardPackPurchaseVictoryCardPack"};
// Test accounts only: a victory pack of that tier as a won match would bring it.
inline constexpr ServerFunction<RewardVictoryCardPackRequest, engine::Json> RewardVictoryCardPack{
    "RewardVictoryCardPack"};
// The replies push the player's hoop packs as "UpdateHoopPacks".
inline constexpr ServerFunction<EnsureHoopPackRequest, engine::Json> EnsureHoopPack{"EnsureHoopPack"};
// Test accounts only.
inline constexpr ServerFunction<HoopPackSimulateCompleteRequest, engine::Json> HoopPackSimulateComplete{
    "HoopPackSimulateComplete"};

// ---- slam dunk ----
inline constexpr ServerFunction<NoArguments, engine::Json> PrepareSlamDunk{"PrepareSlamDunk"};
// The reply is read as SlamDunkStartedResult by the slam-dunk manager, whose layer owns that record.
inline constexpr ServerFunction<SlamDunkStartedRequest, engine::Json> SlamDunkStarted{"SlamDunkStarted"};
inline constexpr ServerFunction<UpdateSlamDunkSetupRequest, engine::Json> UpdateSlamDunkSetup{
    "UpdateSlamDunkSetup"};
inline constexpr ServerFunction<SlamDunkRewardRequest, engine::Json> SlamDunkReward{"SlamDunkReward"};
inline constexpr ServerFunction<SlamDunkFinishedRequest, engine::Json> SlamDunkFinished{"SlamDunkFinished"};
inline constexpr ServerFunction<NoArguments, engine::Json> PurchasedGoldenDunk{"PurchasedGoldenDunk"};

// ---- missions and challenges (goals/GoalsRequests.h) ----
// The mission calls' replies carry the new missions as "UpdateMissions"; a replace short of the price
// answers "InsufficientFunds".
inline constexpr ServerFunction<MissionsMissionRequest, engine::Json> MissionsRedeem{"MissionsRedeem"};
inline constexpr ServerFunction<MissionsReplaceRequest, engine::Json> MissionsReplace{"MissionsReplace"};
inline constexpr ServerFunction<NoArguments, engine::Json> MissionsRefresh{"MissionsRefresh"};
inline constexpr ServerFunction<NoArguments, engine::Json> MissionsRedeemMasterPack{
    "MissionsRedeemMasterPack"};
// Test accounts only.
inline constexpr ServerFunction<MissionsMissionRequest, engine::Json> MissionsSimulateComplete{
    "MissionsSimulateComplete"};
inline constexpr ServerFunction<NoArguments, engine::Json> MissionsSimulateGetAll{"MissionsSimulateGetAll"};
inline constexpr ServerFunction<NoArguments, engine::Json> MissionsSimulateRefresh{"MissionsSimulateRefresh"};
inline constexpr ServerFunction<CommunityChallengesGetValuesRequest, CommunityChallengesValuesResult>
    CommunityChallengesGetValues{"CommunityChallengesGetValues", kOmitAbsent};
inline constexpr ServerFunction<CommunityChallengesRedeemRequest, CommunityChallengesValuesResult>
    CommunityChallengesRedeem{"CommunityChallengesRedeem"};
inline constexpr ServerFunction<NoArguments, engine::Json> CommunityChallengesMarkIntroduced{
    "CommunityChallengesMarkIntroduced"};
inline constexpr ServerFunction<GetGlobalStatisticsRequest, GetGlobalStatisticsResult> GetGlobalStatistics{
    "GetGlobalStatistics"};

// ---- the league group the leaderboards show (account/LeagueQueryRecords.h) ----
// The reply's "League" is the group of the current cycle (absent when the back end has none).
inline constexpr ServerFunction<QueryLeagueArguments, engine::Json> QueryLeague{"QueryLeague", kOmitAbsent};
// The reply's "LeagueEntries" is the group of an earlier cycle (absent when none is kept).
inline constexpr ServerFunction<GetLeagueEntriesRequest, engine::Json> GetLeagueEntries{"GetLeagueEntries"};
// Holds the finished cycle's prize packs once; the reply's update keys say the rest.
inline constexpr ServerFunction<NoArguments, engine::Json> LeagueRedeem{"LeagueRedeem"};
// The whole reply is the last finished board's result with a prize still to collect (empty without one).
inline constexpr ServerFunction<NoArguments, engine::Json> GetLeaderboardResult{"GetLeaderboardResult"};
// Test accounts only: the reply's "League" is the group after the action.
inline constexpr ServerFunction<LeagueDebugActionRequest, engine::Json> LeagueDebugAction{
    "LeagueDebugAction"};
// Test accounts only: the group ends now, evaluated, and the next one lasts the seconds asked; the reply's
// "League" is that next group.
inline constexpr ServerFunction<StartNewLeagueRequest, engine::Json> StartNewLeague{"StartNewLeague"};

// ---- debug probes ----
inline constexpr ServerFunction<NoArguments, ServerStatsReply> ServerStats{"ServerStats"};
inline constexpr ServerFunction<NoArguments, engine::Json> DeleteAccount{"DeleteAccount"};
// Test accounts only: experience up to the next rank, and back to none. The replies carry "RankEvaluation".
inline constexpr ServerFunction<DebugAddXPRequest, engine::Json> DebugAddXP{"DebugAddXP"};
inline constexpr ServerFunction<NoArguments, engine::Json> DebugResetXP{"DebugResetXP"};

// ---- win streak ----
// The replies carry the new "WinStreak" as "UserReadOnlyData"; a refresh's reply says "Dirty" when an event
// came. WinStreakKeepRequest is the competition layer's record.
inline constexpr ServerFunction<NoArguments, engine::Json> WinStreakRefresh{"WinStreakRefresh"};
inline constexpr ServerFunction<WinStreakKeepRequest, engine::Json> WinStreakKeep{"WinStreakKeep"};
// Test accounts only.
inline constexpr ServerFunction<NoArguments, engine::Json> WinStreakDebugStart{"WinStreakDebugStart"};
inline constexpr ServerFunction<NoArguments, engine::Json> WinStreakSimulateWin{"WinStreakSimulateWin"};
inline constexpr ServerFunction<NoArguments, engine::Json> WinStreakSimulateLoss{"WinStreakSimulateLoss"};
inline constexpr ServerFunction<NoArguments, engine::Json> WinStreakSimulateReset{"WinStreakSimulateReset"};
inline constexpr ServerFunction<NoArguments, engine::Json> WinStreakSimulateEnd{"WinStreakSimulateEnd"};

// ---- tournaments and trophies ----
// The replies carry the new "Tournaments" as "UserReadOnlyData"; a refresh's reply also as "Tournaments",
// with "Dirty" when new tournaments came, an upgrade's "Dirty" when one changed. TournamentInfo is the
// competition layer's record; the simulations answer test accounts only.
inline constexpr ServerFunction<RefreshTournamentsRequest, engine::Json> RefreshTournaments{
    "RefreshTournaments"};
inline constexpr ServerFunction<StartTournamentRequest, StartTournamentResult> StartTournament{
    "StartTournament"};
inline constexpr ServerFunction<NoArguments, engine::Json> UpgradeTournaments{"UpgradeTournaments"};
inline constexpr ServerFunction<TournamentInfo, engine::Json> TournamentSimulateWin{"TournamentSimulateWin"};
inline constexpr ServerFunction<TournamentInfo, engine::Json> TournamentSimulateLoose{
    "TournamentSimulateLoose"};
inline constexpr ServerFunction<RefreshTournamentsRequest, engine::Json> DebugTournaments{"DebugTournaments"};
// Clears the new marks of the player's "Trophies".
inline constexpr ServerFunction<NoArguments, engine::Json> ThrophiesMarkViewed{"ThrophiesMarkViewed"};

// ---- season pass (competition/SeasonRequests.h) ----
// The joined season comes back as "UpdateSeason"; a debug-started season sends its dates, others leave
// them out.
inline constexpr ServerFunction<SeasonJoinRequest, engine::Json> SeasonJoin{"SeasonJoin", kOmitAbsent};
inline constexpr ServerFunction<SeasonCreateCardPackRequest, SeasonCreateSeasonPackResult>
    SeasonCreateCardPack{"SeasonCreateCardPack"};
inline constexpr ServerFunction<SeasonPurchasedPassRequest, engine::Json> SeasonPurchasedPass{
    "SeasonPurchasedPass"};
// A reply short of gems answers "InsufficientFunds"; otherwise the new points come with it.
inline constexpr ServerFunction<SeasonSkipRequest, engine::Json> SeasonSkip{"SeasonSkip"};
// A tester's shortcuts through the joined season; "End" is left out when the season has ended.
inline constexpr ServerFunction<SeasonDebugRequest, engine::Json> SeasonDebug{"SeasonDebug", kOmitAbsent};
// The start- and end-of-season popups were shown.
inline constexpr ServerFunction<NoArguments, engine::Json> SeasonStarted{"SeasonStarted"};
inline constexpr ServerFunction<NoArguments, engine::Json> SeasonEnded{"SeasonEnded"};
inline constexpr ServerFunction<NoArguments, engine::Json> MultiplierEventsRemoveExpiredEvent{
    "MultiplierEvents_RemoveExpiredEvent"};

// ---- avatars ----
// After the avatar address changed; the reply pushes the credited "ChangeAvatar" missions as
// "UpdateMissions".
inline constexpr ServerFunction<NoArguments, engine::Json> PlayerAvatarChanged{"PlayerAvatarChanged"};

// ---- profile report and account deletion ----
// ReportPlayerRequest is the main screens' record; the reply is the mail the player is offered to send.
// The deletion's replies carry the new "AccountDeletion" as "UserReadOnlyData".
inline constexpr ServerFunction<ReportPlayerRequest, ReportPlayerResult> ReportPlayer{"ReportPlayer"};
inline constexpr ServerFunction<NoArguments, engine::Json> CancelDeletionRequest{"CancelDeletionRequest"};

}  // namespace ServerFunctions

}  // namespace courtrover
