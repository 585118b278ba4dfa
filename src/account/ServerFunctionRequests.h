#pragma once

// The arguments of the server functions whose call sites have no record of their own: each carries exactly
// the keys the call sends, in the order it sends them (ServerFunctions.h names the functions). The records of
// calls that leave a key out when it has no value are written with their descriptor's own flags, so that an
// empty optional is left out; a key such a call sends as null says so with its field's flag.

#include <cstdint>
#include <optional>
#include <string>

#include <vector>

#include "account/GameEngineItemPrice.h"
#include "account/InsufficientFunds.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"
#include "sdk/playfab/PlayFabModels.h"

namespace courtrover {

// A call that sends only the default arguments.
struct NoArguments {};
ENGINE_RECORD(NoArguments);

struct PlayerMaintenanceRequest {
    // The maintenance steps asked for before this one.
    int32_t Count = 0;
};
ENGINE_RECORD(PlayerMaintenanceRequest, Count);

struct PlayerLoginRequest {
    std::string DeviceModel;
    std::string OS;
    int32_t ScreenWidth = 0;
    int32_t ScreenHeight = 0;
    float ScreenDPI = 0;
    int32_t Quality = 0;
    std::string LoginReason;
    bool NewlyCreated = false;
    std::string DateTimeLocal;
    std::string DateTimeUTC;
    // The location record as the account's writer writes it; null when none is known.
    engine::Json Location;
    int32_t PlayedSecondsInLastSession = 0;
    // The unfinished match's saved state; left out when there is none.
    std::optional<engine::Json> GameState;
    std::string LanguageActive;
    std::string LanguageConfigured;
    std::string LanguageSystem;
    std::string LanguageSystemNative;
    int32_t CountUserPicsMale = 0;
    int32_t CountUserPicsFemale = 0;
};
ENGINE_RECORD(PlayerLoginRequest, DeviceModel, OS, ScreenWidth, ScreenHeight, ScreenDPI, Quality, LoginReason,
              NewlyCreated, DateTimeLocal, DateTimeUTC, Location, PlayedSecondsInLastSession, GameState,
              LanguageActive, LanguageConfigured, LanguageSystem, LanguageSystemNative, CountUserPicsMale,
              CountUserPicsFemale);

struct DebugAddXPRequest {
    // How much experience to add; the back end adds no more than the next rank still lacks.
    int32_t XP = 0;
};
ENGINE_RECORD(DebugAddXPRequest, XP);

struct ReportNewSessionRequest {
    int32_t SessionCount = 0;
    int32_t SessionCountTotal = 0;
    int32_t SessionCountOnFirstLogin = 0;
};
ENGINE_RECORD(ReportNewSessionRequest, SessionCount, SessionCountTotal, SessionCountOnFirstLogin);

struct ValidateServerVersionRequest {
    int32_t ServerVersion = 0;
};
ENGINE_RECORD(ValidateServerVersionRequest, ServerVersion);

struct GetPlayerStatsRequest {
    std::string PlayerID;
};
ENGINE_RECORD(GetPlayerStatsRequest, PlayerID);

struct ShopPurchaseArguments {
    std::string Store;
    // The offer's shop; left out for an offer of none.
    std::optional<std::string> Shop;
    std::string UID;
    GameEngineItemPrice Price;
};
ENGINE_RECORD(ShopPurchaseArguments, Store, Shop, UID, Price);

// "ShopUpdate": Force renews every shop whatever its refresh time (the back end obeys it for test users
// only).
struct ShopUpdateRequest {
    bool Force = false;
};
ENGINE_RECORD(ShopUpdateRequest, Force);

// "InsufficientFunds": a purchase refused for lack of money, as the shop showed it to the player. The back
// end records it with the shortfall its own balances give; it answers {}.
struct InsufficientFundsRequest {
    courtrover::InsufficientFunds InsufficientFunds;
};
ENGINE_RECORD(InsufficientFundsRequest, InsufficientFunds);

// "CreateCardPacksFromItemInstances": the instances a purchase granted, and where the purchase came from.
struct CreateCardPacksFromItemInstancesRequest {
    std::vector<std::string> ItemInstanceIDs;
    std::string BundleInstanceID;
    std::optional<std::string> Shop;
    std::optional<std::string> Store;
    std::string ItemUID;
    std::string ContextEventUID;
    std::string ContextSource;
    std::string ContextPriceCurrency;
    int32_t ContextPriceAmount = 0;
    std::string ContextItemID;
    std::string DisplayName;
    std::optional<std::string> SeasonId;
    bool PendingPurchase = false;
};
ENGINE_RECORD(CreateCardPacksFromItemInstancesRequest, ItemInstanceIDs, BundleInstanceID, Shop, Store,
              ItemUID, ContextEventUID, ContextSource, ContextPriceCurrency, ContextPriceAmount,
              ContextItemID, DisplayName, SeasonId, PendingPurchase);

// "GiveRewardedVideoWatchCurrency": the watch currency of a video the player saw; the back end credits its
// own amount.
struct GiveRewardedVideoWatchCurrencyRequest {
    std::string Currency;
    int32_t Amount = 0;
};
ENGINE_RECORD(GiveRewardedVideoWatchCurrencyRequest, Currency, Amount);

// "FacebookIncentivisedLoginShown": the Facebook offer was shown, asked for by the player or not.
struct FacebookIncentivisedLoginShownRequest {
    bool UserInitiated = false;
};
ENGINE_RECORD(FacebookIncentivisedLoginShownRequest, UserInitiated);

// The announcement of a purchase for real money ("PurchaseRequest"): what of the offer, shop and store item
// the purchase has.
struct PurchaseRequestArguments {
    std::string UID;
    std::string ItemID;
    std::optional<std::string> ShopItemID;
    std::optional<std::string> ShopID;
    std::optional<std::string> ShopName;
    std::optional<std::string> ShopStoreID;
    std::optional<std::string> StoreItemID;
};
ENGINE_RECORD(PurchaseRequestArguments, UID, ItemID, ShopItemID, ShopID, ShopName, ShopStoreID, StoreItemID);

// The report of a purchase for real money once the store and the validation have answered.
struct PurchaseResultRequest {
    std::optional<std::string> UID;
    bool Error = false;
    // With an error only.
    std::optional<int32_t> ErrorCode;
    std::optional<std::string> ErrorMessage;
    std::optional<std::string> ProductID;
    std::vector<std::string> ItemInstances;
    int32_t Spent = 0;
    // Null without a receipt.
    std::optional<std::string> Receipt;
};
ENGINE_RECORD_FIELDS(PurchaseResultRequest, engine::JsonFlags::None, ENGINE_FIELD(UID), ENGINE_FIELD(Error),
                     ENGINE_FIELD(ErrorCode), ENGINE_FIELD(ErrorMessage), ENGINE_FIELD(ProductID),
                     ENGINE_FIELD(ItemInstances), ENGINE_FIELD(Spent),
                     ENGINE_FIELD(Receipt, engine::JsonFlags::NullForAbsent));

struct GrantItemRequest {
    std::string Item;
};
ENGINE_RECORD(GrantItemRequest, Item);

struct ProcessPendingPurchaseFailedRequest {
    playfab::ItemInstance ItemInstance;
};
ENGINE_RECORD(ProcessPendingPurchaseFailedRequest, ItemInstance);

// A promotion popup shown (with its context and impression) or a promotion's offer bought (with the offer
// and its store item); what a form does not have stays out.
struct PromotionEventRequest {
    std::string Action;
    std::string Name;
    std::string Store;
    std::optional<std::string> Context;
    std::optional<std::string> Impression;
    std::optional<std::string> ShopItemID;
    std::optional<engine::Json> ShopItemStoreItem;
    std::optional<std::string> ShopItemStoreName;
    std::optional<std::string> ShopItemUID;
    std::optional<engine::Json> StoreItemStore;
    std::optional<std::string> StoreItemID;
};
ENGINE_RECORD(PromotionEventRequest, Action, Name, Store, Context, Impression, ShopItemID, ShopItemStoreItem,
              ShopItemStoreName, ShopItemUID, StoreItemStore, StoreItemID);

struct PiggyBankRedeemRequest {
    // The rewards the player's experiment group gets: "Normal", "Reduced" or "Iap".
    std::string Rewards;
};
ENGINE_RECORD(PiggyBankRedeemRequest, Rewards);

// A piggy bank bought in the store: the bought item's instance (none when the store gave none) and whether
// the back end may consume it.
struct PiggyBankPurchaseRequest {
    std::optional<std::string> ItemInstanceId;
    bool CanConsume = false;
};
ENGINE_RECORD(PiggyBankPurchaseRequest, ItemInstanceId, CanConsume);

// A test account's piggy bank moved by one of the debug buttons' actions.
struct PiggyBankSimulateRequest {
    std::string Action;
};
ENGINE_RECORD(PiggyBankSimulateRequest, Action);

struct SegmentsUpdateCobaltRequest {
    // The segments as an object of text values, in their order.
    engine::Json Cobalt;
};
ENGINE_RECORD(SegmentsUpdateCobaltRequest, Cobalt);

struct TutorialUpdateRequest {
    // The whole list of steps as one JSON text.
    std::string Tutorial;
};
ENGINE_RECORD(TutorialUpdateRequest, Tutorial);

struct PlayerUpgradeRequest {
    std::string ItemID;
    bool Rewarded = false;
    // The player's record as the account's writer writes it; left out while it is unchanged.
    std::optional<engine::Json> DirtyPlayerConfiguration;
    // Sent only while the debug switch for players is on.
    std::optional<bool> DebugPlayers;
};
ENGINE_RECORD(PlayerUpgradeRequest, ItemID, Rewarded, DirtyPlayerConfiguration, DebugPlayers);

struct UpdateTeamRequest {
    int32_t PlayerRank = 0;
    // Null without a formation.
    std::optional<std::string> Formation;
    // The line-up's players by slot, null for an empty slot.
    std::vector<std::optional<std::string>> TeamPlayers;
    // The changed players' records as the account's writer writes them.
    engine::Json DirtyPlayerConfigurations = engine::Json::array();
    int32_t TeamStrength = 0;
};
ENGINE_RECORD(UpdateTeamRequest, PlayerRank, Formation, TeamPlayers, DirtyPlayerConfigurations, TeamStrength);

// The outfit by slot, null for an empty slot, then the celebrations and dunks chosen.
struct UpdateTeamClothRequest {
    std::optional<std::string> Short;
    std::optional<std::string> Shirt;
    std::optional<std::string> Shoes;
    std::optional<std::string> Logo;
    std::optional<std::string> Ball;
    std::optional<std::string> Mascot;
    std::optional<std::string> Cheerleader;
    std::vector<std::string> Celebrations;
    std::vector<std::string> Dunks;
};
ENGINE_RECORD(UpdateTeamClothRequest, Short, Shirt, Shoes, Logo, Ball, Mascot, Cheerleader, Celebrations,
              Dunks);

struct UpdateTeamConfigurationRequest {
    std::string TeamName;
    std::string TeamNameShort;
    std::string TeamCountryCode;
};
ENGINE_RECORD(UpdateTeamConfigurationRequest, TeamName, TeamNameShort, TeamCountryCode);

struct StaminaUpdateRequest {
    int32_t Price = 0;
    // The players' configurations written by the account's writer.
    engine::Json Players;
    // Null leaves the automatic refill as it is.
    std::optional<bool> EnableAutoRefill;
};
ENGINE_RECORD(StaminaUpdateRequest, Price, Players, EnableAutoRefill);

struct RedeemAchievementRequest {
    std::string AchievementUID;
};
ENGINE_RECORD(RedeemAchievementRequest, AchievementUID);

// The victory-pack calls name the pack by its UID. The start sends the pack's own start time (null when it
// has none) and the speed-up the watched video's reference id, with the ads pack's id only when the video
// counts for its progress.
struct CardPackStartUnlockingRequest {
    std::string CardUID;
    std::optional<std::string> StartUnlock;
};
ENGINE_RECORD(CardPackStartUnlockingRequest, CardUID, StartUnlock);

struct CardPackSpeedUpRequest {
    std::string CardUID;
    std::string RefId;
    std::optional<std::string> AdsPacksUid;
};
ENGINE_RECORD(CardPackSpeedUpRequest, CardUID, RefId, AdsPacksUid);

struct CardPackPurchaseVictoryCardPackRequest {
    std::string CardUID;
};
ENGINE_RECORD(CardPackPurchaseVictoryCardPackRequest, CardUID);

// The tier of the pack and its place in the tier's cycle of sub-types.
struct RewardVictoryCardPackRequest {
    int32_t Tier = 0;
    int32_t CycleIndex = 0;
};
ENGINE_RECORD(RewardVictoryCardPackRequest, Tier, CycleIndex);

// The account's server time, as ISO-8601 UTC text.
struct EnsureHoopPackRequest {
    std::string ClientServerTimeUTC;
};
ENGINE_RECORD(EnsureHoopPackRequest, ClientServerTimeUTC);

// The hoop type's number (0 any score, 1 two-pointers, 2 three-pointers, 3 dunks).
struct HoopPackSimulateCompleteRequest {
    int32_t HoopType = 0;
};
ENGINE_RECORD(HoopPackSimulateCompleteRequest, HoopType);

// The slam-dunk calls carry the set-up and attempt as the slam-dunk manager writes them, as those records
// belong to its layer.
struct SlamDunkStartedRequest {
    bool Golden = false;
    engine::Json Setup;
};
ENGINE_RECORD(SlamDunkStartedRequest, Golden, Setup);

struct UpdateSlamDunkSetupRequest {
    engine::Json Setup;
};
ENGINE_RECORD(UpdateSlamDunkSetupRequest, Setup);

struct SlamDunkRewardRequest {
    bool Golden = false;
    int32_t Result = 0;
    int32_t Index = 0;
    int32_t Tier = 0;
    std::string UID;
    // Null without an attempt.
    engine::Json Attempt;
};
ENGINE_RECORD(SlamDunkRewardRequest, Golden, Result, Index, Tier, UID, Attempt);

struct SlamDunkFinishedRequest {
    int32_t Dunks = 0;
};
ENGINE_RECORD(SlamDunkFinishedRequest, Dunks);

// "CardPackRedeem": the pack the sequence opened and what the screen saw of it; the back end grants the
// pack it holds, whatever the flags say.
struct CardPackRedeemRequest {
    std::string CardUID;
    std::string Type;
    std::string SubType;
    std::string ItemInstanceID;
    bool Bonus = false;
    std::vector<std::string> RepeatedItemIDs;
    std::vector<int32_t> UnavailableContentIndexes;
    bool CountPackOpen = false;
    float LastRedeemTimesAverage = -1;
    std::optional<std::string> AdsPacksUid;
    std::optional<std::string> State;
};
ENGINE_RECORD(CardPackRedeemRequest, CardUID, Type, SubType, ItemInstanceID, Bonus, RepeatedItemIDs,
              UnavailableContentIndexes, CountPackOpen, LastRedeemTimesAverage, AdsPacksUid, State);

}  // namespace courtrover
