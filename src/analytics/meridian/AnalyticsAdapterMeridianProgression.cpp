// The Meridian adapter's progression and feature events: tutorials, consent, the slam-dunk game, abnormal
// ends, linked accounts, leaderboards, missions, the piggy bank and promotions.

#include <algorithm>
#include <cmath>

#include "account/Leaderboard.h"
#include "account/LoginRequest.h"
#include "account/PlayerAccount.h"
#include "account/RankDefinition.h"
#include "analytics/AnalyticsDataConverter.h"
#include "analytics/meridian/AnalyticsAdapterMeridian.h"
#include "analytics/meridian/MeridianEvents.h"
#include "collection/PiggyBankRedeemContext.h"
#include "collection/PiggyBankUserData.h"
#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "competition/League.h"
#include "competition/SeasonsConfiguration.h"
#include "competition/SeasonsManager.h"
#include "engine/text/Ascii.h"
#include "engine/text/DateTime.h"
#include "goals/Mission.h"
#include "shop/CardPack.h"
#include "shop/ShopItem.h"

namespace courtrover {

namespace {

namespace Events = Tallpine::MeridianEvents;

// The switch has no default, so a value outside the three cases falls through to the empty string.
// PrivacyPolicyContentChanged treats an empty context as absent and then leaves out both context
// and step.
const char* TargetedAdsContext(TargetedAdsPermissionContext context) {
    switch (context) {
        case TargetedAdsPermissionContext::Settings:
            return "settings";
        case TargetedAdsPermissionContext::SettingsPopup:
            return "settings_popup";
        case TargetedAdsPermissionContext::VideoAd:
            return "video_ad";
    }
    return "";
}

// The linked account's id, or the display name when the profile lacks it.
std::string GetExternalAccountID(LoginMethod loginMethod) {
    // With no account awake the result is empty, and LinkedAccount still sends its update with
    // that empty id.
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return "";
    const auto& info = account->userProfile.userAccountInfo;
    std::string id;
    // Each branch needs both the matching login method and that provider's block in the profile.
    // When the block is missing, or its id is an empty string, id stays empty and the last line
    // falls back to the display name. Any other login method takes the same fallback.
    if (loginMethod == LoginMethod::Facebook && info.FacebookInfo) id = info.FacebookInfo->FacebookId;
    if (loginMethod == LoginMethod::Apple && info.AppleAccountInfo)
        id = info.AppleAccountInfo->AppleSubjectId;
    if (loginMethod == LoginMethod::Google && info.GoogleInfo) id = info.GoogleInfo->GoogleId;
    return id.empty() ? account->userProfile.userDisplayName : id;
}

// Whole minutes, rounded up, from the account's clock to the bank's expiry; 0 without one or once expired.
int32_t GetPiggyBankTimeToExpire(const PiggyBankUserData& piggyBank) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!piggyBank.ExpireDate || !account) return 0;
    // A date that cannot be parsed counts the same as no date, so the caller gets 0 rather than an
    // error.
    const std::optional<engine::DateTime> expiry = engine::DateTime::ParseIso8601(*piggyBank.ExpireDate);
    if (!expiry) return 0;
    // The difference is fractional, and rounding up keeps a bank that is still open from reporting
    // 0: 90 seconds left is 1.5 minutes and gives 2, 10 seconds left gives 1. Zero or a negative
    // difference gives 0.
    const double minutes = (*expiry - account->serverTimeUTC()).TotalMinutes();
    return minutes > 0 ? static_cast<int32_t>(std::ceil(minutes)) : 0;
}

}  // namespace

// ---- tutorials ----

void AnalyticsAdapterMeridian::TutorialStepCompleted(const std::string& step) {
    // Both conditions apply to gameplay steps too, since GameplayTutorialStepCompleted sends
    // through here. Without a business layer delegate, or with an empty step, nothing is sent.
    if (!_businessLayerDelegate || step.empty()) return;
    Events::TutorialFunnel funnel;
    funnel.SetStep(step);
    Send(funnel);
}

// Only the first pass through a gameplay step counts; a repeated one is dropped. The step is
// lowercased before it is passed on, so "Shoot" is recorded as "shoot", while direct callers of
// TutorialStepCompleted have their spelling kept.
void AnalyticsAdapterMeridian::GameplayTutorialStepCompleted(const std::string& step, bool repeated) {
    if (repeated || step.empty()) return;
    TutorialStepCompleted(engine::ToLowerAscii(step));
}

// ---- privacy and targeted ads ----

void AnalyticsAdapterMeridian::PrivacyPolicyContentChanged(const std::string& clickResult,
                                                           const std::string& context,
                                                           const std::string& step) {
    Events::PrivacyPolicyConsent consent;
    // Empty strings mean "leave the field unset". The step depends on the context: when the
    // context is empty, a step that was passed in is dropped as well, yet the record is still
    // sent.
    if (!clickResult.empty()) consent.SetClickResult(clickResult);
    if (!context.empty()) {
        consent.SetContext(context);
        consent.SetStep(step);
    }
    Send(consent);
}

void AnalyticsAdapterMeridian::PrivacyPolicyShown() {
    PrivacyPolicyContentChanged("", "privacy_policy_update", "impression");
}

// Reading and confirming both send a "click" step in the same context. Only the click result tells
// them apart: it is "privacy_policy" here and unset in PrivacyPolicyConfirmed.
void AnalyticsAdapterMeridian::PrivacyPolicyRead() {
    PrivacyPolicyContentChanged("privacy_policy", "privacy_policy_update", "click");
}

void AnalyticsAdapterMeridian::PrivacyPolicyConfirmed() {
    PrivacyPolicyContentChanged("", "privacy_policy_update", "click");
}

void AnalyticsAdapterMeridian::TargetedAdsPermissionChanged(bool allow,
                                                            TargetedAdsPermissionContext context) {
    PrivacyPolicyContentChanged(allow ? "gave_ad_permission" : "denied_ad_permission",
                                TargetedAdsContext(context), "click");
}

void AnalyticsAdapterMeridian::TargetedAdsDialogShown(TargetedAdsPermissionContext context) {
    // Showing the settings screen sends no impression, but a choice made there is still recorded,
    // because TargetedAdsPermissionChanged has no such filter.
    if (context == TargetedAdsPermissionContext::Settings) return;
    PrivacyPolicyContentChanged("", TargetedAdsContext(context), "impression");
}

// ---- the slam-dunk game ----

void AnalyticsAdapterMeridian::SlamDunkPlayed(bool isGolden, const std::string& levelID,
                                              int32_t resultLastShot, const std::vector<CardPack>& cardPacks,
                                              const std::string& uid, bool triggeredGameStart) {
    // The last won pack first.
    std::vector<CardPack> reversed(cardPacks.rbegin(), cardPacks.rend());
    // The prize set below is built from the reversed copy, so packs won as A, B, C are listed C,
    // B, A and the caller's vector keeps its order.
    Events::LuckyDunk dunk;
    dunk.SetType(std::string(isGolden ? "premium" : "free"));
    dunk.SetSetupId(levelID);
    dunk.SetResult(resultLastShot);
    // An empty uid leaves the reference unset instead of sending an empty one.
    if (!uid.empty()) dunk.SetRefId(uid);
    dunk.SetEntryPoint(std::string(triggeredGameStart ? "session_start" : "game_mode_selector"));
    dunk.SetPrizeSet(RecordList(AnalyticsDataConverter::GetPrizeBundleFromCardPacks(&reversed, false, true)));
    Send(dunk);
}

// ---- season points and experience ----

void AnalyticsAdapterMeridian::SeasonPointsFlow(const std::string& context, int32_t points,
                                                const std::string& refID) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    const SeasonConfiguration* season = seasons ? seasons->GetPlayingSeason() : nullptr;
    // Both the account and a season being played are needed, as the total comes from the first and
    // the rank from the second. If either is absent, nothing is sent.
    if (!account || !season) return;
    // The total is whatever the profile holds now; points is not added to it. The rank is derived
    // from this same total, so the two fields agree with each other. To include the new points,
    // the profile must be updated before this call.
    const int32_t total = account->userProfile.sp();
    const SeasonRank rank = season->GetRank(total);
    Events::SeasonPointsFlow flow;
    flow.SetContext(context);
    flow.SetPointsEarned(points);
    flow.SetPointsTotal(total);
    flow.SetSeasonId(season->ID);
    // The season's rank counts from zero and the record's from one, so rank 0 is sent as 1.
    // CardPackCollected shifts its rank the same way.
    flow.SetRank(rank.rank + 1);
    flow.SetCompletedSeason(rank.endOfRoadRank);
    if (!refID.empty()) flow.SetRefId(refID);
    Send(flow);
}

void AnalyticsAdapterMeridian::XpEarned(int32_t xp, const std::string& context, const std::string& refId) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    const int32_t total = account->userProfile.xp();
    // Level and points to the next level are both worked out from the profile's current total, and
    // xp is not added here. For the level to be the one after the gain, the profile must already
    // include it. Unlike the season rank, info.rank is sent without adding one.
    const RankInfo info = RankDefinition::GetRankInfo(total);
    Events::XpPointsFlow flow;
    flow.SetPointsEarned(xp);
    flow.SetContext(context);
    flow.SetLevelPostMovement(info.rank);
    flow.SetPointsToLevelUp(info.xpRelativeRequiredForNextRank);
    flow.SetPointsTotal(total);
    if (!refId.empty()) flow.SetRefId(refId);
    Send(flow);
}

namespace {

// One collected season-pass pack: its first prize, the step's rank and the season.
void CardPackCollected(const CardPack& cardPack, const SeasonConfiguration& season,
                       const SeasonRank& seasonRank, bool isPremium) {
    // Only the first card describes the pack; further cards in it are not recorded. A pack with no
    // first card sends nothing.
    const CardPackContent* prize = cardPack.GetFirstCard();
    if (!prize) return;
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    Events::SeasonPassPrizes record;
    record.SetCompletedSeason(seasonRank.endOfRoadRank);
    // This flag tells whether the player's joined season is premium, and is false when no season
    // is joined. The prize type below tells which lane the prize came from, so a premium player
    // collecting from the free lane sends true together with "free".
    record.SetPremium(seasons && seasons->joinedSeason && seasons->joinedSeason->IsPremium);
    // Both the reward index and the rank count from zero and are sent counting from one: index 2
    // goes out as 3.
    record.SetPrizeRank(seasonRank.rewardIndex + 1);
    record.SetRank(seasonRank.rank + 1);
    record.SetSeasonId(season.ID);
    record.SetAmount(prize->Amount);
    record.SetPrizeType(std::string(isPremium ? "premium" : "free"));
    if (!cardPack.UID.empty()) record.SetRefId(cardPack.UID);
    record.SetProductId(engine::ToLowerAscii(prize->Type));
    AnalyticsAdapterMeridian::Send(record);
}

}  // namespace

void AnalyticsAdapterMeridian::SeasonPrizeCollected(const SeasonConfigurationReward& reward,
                                                    int32_t prizeIndex, const SeasonRank& seasonRank,
                                                    bool isPremium) {
    // Lane 1 is the premium one and lane 0 the free one. A missing lane, a lane without packs or
    // no active season ends the call before anything is sent.
    const SeasonConfigurationLane* found = reward.GetLane(isPremium ? 1 : 0);
    const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
    const SeasonConfiguration* season = seasons ? seasons->GetActiveSeason() : nullptr;
    if (!found || found->CardPacks.empty() || !season) return;
    // The lane learns whether it is a full kit by looking at itself; a copy does that here.
    SeasonConfigurationLane lane = *found;
    // A full kit is collected as a whole: prizeIndex is ignored and CardPackCollected runs once
    // for each filled slot, all with the same seasonRank. Three slots with one empty give at most
    // two records.
    if (lane.IsFullKit()) {
        for (const std::optional<CardPack>& pack : lane.CardPacks)
            if (pack) CardPackCollected(*pack, *season, seasonRank, isPremium);
        return;
    }
    // Outside a full kit just the chosen slot is recorded. The index must lie within the lane, so
    // with three packs 0 to 2 pass and -1 or 3 send nothing. The slot itself is optional, which is
    // why it is tested before being dereferenced.
    if (prizeIndex >= 0 && prizeIndex < static_cast<int32_t>(lane.CardPacks.size()) &&
        lane.CardPacks[prizeIndex])
        CardPackCollected(*lane.CardPacks[prizeIndex], *season, seasonRank, isPremium);
}

// ---- abnormal ends and linked accounts ----

void AnalyticsAdapterMeridian::AppTerminated() {
    Events::AppTermination termination;
    Send(termination);
}

void AnalyticsAdapterMeridian::LinkedAccount(LoginMethod loginMethod) {
    const char* type = loginMethod == LoginMethod::Facebook ? "facebook"
                       : loginMethod == LoginMethod::Apple  ? "apple"
                       : loginMethod == LoginMethod::Google ? "google_gamer"
                                                            : nullptr;
    // Login methods without a type string stop here. Otherwise GetExternalAccountID would hand
    // back the display name for them.
    if (!type) return;
    Events::ExternalIdUpdate update;
    update.SetType(std::string(type));
    update.SetId(GetExternalAccountID(loginMethod));
    Send(update);
}

// ---- leaderboards ----

void AnalyticsAdapterMeridian::LeaderboardSelected(const Leaderboard& leaderboard, const std::string& name) {
    // The score and rank come from the player's own entry, so a leaderboard the player does not
    // appear on sends no record.
    if (name.empty() || !leaderboard.playerEntry) return;
    Events::Leaderboards record;
    record.SetLeaderboardType(engine::ToLowerAscii(name));
    record.SetUserScore(leaderboard.playerEntry->Score);
    record.SetUserRank(leaderboard.playerEntry->Position);
    Send(record);
}

void AnalyticsAdapterMeridian::LeagueEvaluated(const LeagueUser& leagueUser) {
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!leagueUser.Results || !account) return;
    const LeagueUserResult& results = *leagueUser.Results;
    // The same record type as in LeaderboardSelected, with the fixed type "league" and two
    // additional fields, transition and league id.
    Events::Leaderboards record;
    record.SetLeaderboardType(std::string("league"));
    record.SetUserScore(results.Score);
    record.SetUserRank(results.Position);
    // Promotion is tested first, so it wins if both flags were set; with neither set the result is
    // "unchanged".
    record.SetTransition(std::string(results.WasPromoted  ? "promoted"
                                     : results.WasDemoted ? "demoted"
                                                          : "unchanged"));
    // The league id is taken from the profile at the time of the call and not from the results, so
    // it depends on whether the profile has already moved to the new league.
    record.SetLeagueId(GetLeagueID(account->userProfile.league()));
    Send(record);
}

// ---- community challenges ----

namespace {

std::optional<MeridianGameHooks::CommunityChallenge> ActiveCommunityChallenge() {
    const MeridianGameHooks& hooks = MeridianGameHooks::Current();
    // The hook may be unset. Testing it before the call turns that into "no challenge", which both
    // callers answer by sending nothing.
    return hooks.activeCommunityChallenge ? hooks.activeCommunityChallenge() : std::nullopt;
}

}  // namespace

void AnalyticsAdapterMeridian::CommunityChallengeContributed(int32_t contribution,
                                                             const std::string& matchID) {
    // Only a positive contribution tied to a match is recorded; the match id becomes the
    // reference.
    if (contribution <= 0 || matchID.empty()) return;
    const auto challenge = ActiveCommunityChallenge();
    if (!challenge) return;
    Events::CommunityChallengeFlow record;
    record.SetEarned(contribution);
    record.SetContext(challenge->context);
    record.SetChallengeId(challenge->idWithDate);
    record.SetRefId(matchID);
    Send(record);
}

void AnalyticsAdapterMeridian::CommunityChallengeRedeemed(
    const CommunityChallengesUserData& /*redeemedChallenge*/,
    const std::vector<CardPackContent>& redeemedContents) {
    // The ids come from the active challenge supplied by the hook, not from the redeemed challenge
    // passed in. A claim made when the hook reports none is therefore not recorded.
    const auto challenge = ActiveCommunityChallenge();
    if (!challenge) return;
    // The converter works on a card pack, so the loose contents are wrapped in a temporary one
    // that lives until the record has been filled.
    const CardPack pack(redeemedContents);
    Events::CommunityChallengeClaim record;
    record.SetChallengeId(challenge->idWithDate);
    record.SetRefId(challenge->idWithIteration);
    record.SetProductId(RecordList(AnalyticsDataConverter::GetPrizeBundleFromCardPack(&pack, false, false)));
    Send(record);
}

// ---- missions ----

void AnalyticsAdapterMeridian::CreateMissionsEvent(const Mission& mission, bool /*createRewardBundle*/,
                                                   const std::string& action) {
    Events::Missions record;
    record.SetMissionId(GetMissionID(mission));
    // The tutorial flag is optional, and a mission without it counts as "daily".
    record.SetMissionType(std::string(mission.Tutorial.value_or(false) ? "tutorial" : "daily"));
    record.SetRarity(GetMissionRarityString(mission));
    // The back end's missions carry no prizes of their own, so a claim has no reward bundle to list.
    record.SetAction(action);
    Send(record);
}

void AnalyticsAdapterMeridian::MissionReplaced(const Mission& mission, bool paid) {
    CreateMissionsEvent(mission, false, paid ? "skip_paid" : "skip");
}

void AnalyticsAdapterMeridian::MissionCompleted(const Mission& mission) {
    CreateMissionsEvent(mission, false, "complete");
}

void AnalyticsAdapterMeridian::MissionClaimed(const Mission& mission) {
    CreateMissionsEvent(mission, true, "claim");
}

// ---- the piggy bank ----

void AnalyticsAdapterMeridian::SendPiggyOutcome(const PiggyBankUserData& piggyBank,
                                                const std::string& outcome,
                                                const std::optional<std::string>& origin,
                                                std::optional<int32_t> timeToExpire) {
    Events::PiggyOutcome record;
    record.SetOutcome(outcome);
    record.SetPiggyTier(piggyBank.Tier);
    record.SetPiggyGrade(piggyBank.Grade);
    record.SetPiggyId(piggyBank.UID);
    // Origin and time are set only when they hold a value. A time of 0 is a value and is sent, so
    // an unlock always carries a time while a forfeit, which passes nullopt for both, carries
    // neither.
    if (origin) record.SetOrigin(*origin);
    if (timeToExpire) record.SetTimeToExpire(*timeToExpire);
    Send(record);
}

void AnalyticsAdapterMeridian::PiggyBankForfeit(const PiggyBankUserData& forfeitPiggyBank) {
    SendPiggyOutcome(forfeitPiggyBank, "expiration", std::nullopt, std::nullopt);
}

void AnalyticsAdapterMeridian::PiggyBankRedeemed(PiggyBankRedeemContext redeemContext,
                                                 const PiggyBankUserData& redeemedPiggyBank) {
    // A context other than these two leaves origin empty, and SendPiggyOutcome then omits the
    // field.
    std::optional<std::string> origin;
    if (redeemContext == PiggyBankRedeemContext::LastChance) origin = "pop_up";
    if (redeemContext == PiggyBankRedeemContext::Shop) origin = "shop";
    SendPiggyOutcome(redeemedPiggyBank, "unlock", origin, GetPiggyBankTimeToExpire(redeemedPiggyBank));
}

// ---- promotions ----

bool AnalyticsAdapterMeridian::IsValidPromoConfiguration(const Promotion& promo) {
    // All three ids must be present and non-empty. SetPromoFields dereferences the analytics block
    // without a test of its own, so this check has to pass before it is called.
    const auto& ids = promo.CustomData.Analytics;
    return ids && !ids->OfferId.empty() && !ids->FamilyId.empty() && !ids->SubFamilyId.empty();
}

std::string AnalyticsAdapterMeridian::GetPromoGenerationType(PromotionImpression promotionImpression) {
    switch (promotionImpression) {
        case PromotionImpression::Click:
            return "manual";
        case PromotionImpression::Auto:
            return "auto";
        case PromotionImpression::Cycle:
            return "cycle";
    }
    return "unknown";
}

std::optional<std::string> AnalyticsAdapterMeridian::GetPromoPlacement(PromotionContext promotionContext) {
    switch (promotionContext) {
        case PromotionContext::MainMenu:
            return "startpage";
        case PromotionContext::Shop:
            return "shop";
    }
    // No placement is reported for a context outside the two cases, and SetPromoFields then leaves
    // the field unset. The generation type differs: its fallback is the string "unknown".
    return std::nullopt;
}

std::string AnalyticsAdapterMeridian::GetPromoActionIdFromShopItem(const ShopItem* shopItem) {
    const ShopItemCustomDataAnalytics* ids = shopItem ? shopItem->AnalyticsCustomData() : nullptr;
    // The default id covers a missing item, an item without analytics data and an empty action id
    // alike.
    return ids && !ids->ActionId.empty() ? ids->ActionId : "makePurchaseIAP1";
}

namespace {

// The fields every promotion record shares.
template <class Record>
void SetPromoFields(Record& record, const Promotion& promo, PromotionContext promotionContext,
                    PromotionImpression promotionImpression) {
    // The template lets the impression and click records share this code, since it needs nothing
    // from them but setters of the same names.
    const PromotionCustomDataAnalytics& ids = *promo.CustomData.Analytics;
    record.SetFamilyId(ids.FamilyId);
    record.SetOfferId(ids.OfferId);
    record.SetSubFamilyId(ids.SubFamilyId);
    record.SetGenerationType(AnalyticsAdapterMeridian::GetPromoGenerationType(promotionImpression));
    if (auto placement = AnalyticsAdapterMeridian::GetPromoPlacement(promotionContext))
        record.SetPlacement(*placement);
}

}  // namespace

void AnalyticsAdapterMeridian::ShowPromotion(const Promotion& promo, PromotionContext promotionContext,
                                             PromotionImpression promotionImpression) {
    if (!IsValidPromoConfiguration(promo)) return;
    Events::PromoImpression record;
    SetPromoFields(record, promo, promotionContext, promotionImpression);
    Send(record);
}

void AnalyticsAdapterMeridian::SendPromoClick(const Promotion& promo, PromotionContext promotionContext,
                                              PromotionImpression promotionImpression,
                                              const std::string& interaction, const ShopItem* shopItem) {
    // Assigned before the validity check and for both "close" and "action", so a promotion that
    // sends no record still replaces the earlier value. One without analytics data resets it to an
    // empty string.
    lastPurchasedPromo = promo.CustomData.Analytics ? promo.CustomData.Analytics->SubFamilyId : "";
    if (!IsValidPromoConfiguration(promo)) return;
    Events::PromoClick record;
    SetPromoFields(record, promo, promotionContext, promotionImpression);
    record.SetInteractionType(interaction);
    // The action fields belong to the "action" interaction alone. ClosePromotion passes a null
    // item and never gets here, whereas ClickPromotion may also pass null, so each use of the item
    // tests it first.
    if (interaction == "action") {
        record.SetActionId(GetPromoActionIdFromShopItem(shopItem));
        // An item, a Price on it and its Free member must all hold for "claimEntitlement"; if one
        // is lacking, the type is "transaction".
        const bool free = shopItem && shopItem->Price && shopItem->Price->Free;
        record.SetActionType(free ? "claimEntitlement" : "transaction");
        // The target is set only when there is a purchase id to name, so a click without an item
        // is sent as a "transaction" with the default action id and no target.
        if (shopItem && shopItem->price && !shopItem->price->purchaseInApp.empty())
            record.SetActionTarget(shopItem->price->purchaseInApp);
    }
    Send(record);
}

void AnalyticsAdapterMeridian::ClosePromotion(const Promotion& promo, PromotionContext promotionContext,
                                              PromotionImpression promotionImpression) {
    SendPromoClick(promo, promotionContext, promotionImpression, "close", nullptr);
}

void AnalyticsAdapterMeridian::ClickPromotion(const Promotion& promo, PromotionContext promotionContext,
                                              PromotionImpression promotionImpression,
                                              const ShopItem* shopItem) {
    SendPromoClick(promo, promotionContext, promotionImpression, "action", shopItem);
}

}  // namespace courtrover
