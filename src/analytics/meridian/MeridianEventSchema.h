/*
 * Holds the schema as two levels of macro lists: MERIDIAN_RECORDS applies the macro it is given to
 * one row per record, and MERIDIAN_FIELDS_ followed by a class name does the same for that
 * record's fields. Including it generates nothing; the user passes in a macro that turns a row
 * into what is needed, such as an enumerator, and expands the list. Each class in the record list
 * has a field list with the same suffix, so the two must change together. Backslashes join the
 * rows into one line, so a // comment inside a list would swallow the rows after it.
 */
#pragma once

// The schema of every analytics record: one row per record (class, event name, how it checks itself),
// then one row per field in bit order, which is the alphabetical order of the names and of the keys:
// name, JSON key, value kind, required or optional, longest text in UTF-16 units (0: no limit).
// Records and their properties are generated from these rows (MeridianEvents.h); nothing else lists them.

#define MERIDIAN_RECORDS(RECORD)                                          \
    RECORD(Init, "init", Init)                                            \
    RECORD(ClientInit, "client_init", ClientInit)                         \
    RECORD(ClientInitExtended, "client_init_extended", Checked)           \
    RECORD(Session, "session", Checked)                                   \
    RECORD(Match, "match", Checked)                                       \
    RECORD(AppTermination, "app_termination", Checked)                    \
    RECORD(ExternalIdUpdate, "external_id_update", Checked)               \
    RECORD(PrivacyPolicyConsent, "privacy_policy_consent", Checked)       \
    RECORD(TutorialFunnel, "tutorial_funnel", Checked)                    \
    RECORD(CurrencyFlow, "currency_flow", Checked)                        \
    RECORD(VirtualCurrencyPurchase, "virtual_currency_purchase", Checked) \
    RECORD(InAppPurchase, "in_app_purchase", Checked)                     \
    RECORD(ItemUpgrade, "item_upgrade", Checked)                          \
    RECORD(VideoAds, "video_ads", Checked)                                \
    RECORD(AdPackInteraction, "ad_pack_interaction", Checked)             \
    RECORD(InstantPackInteraction, "instant_pack_interaction", Checked)   \
    RECORD(VictoryPackInteraction, "victory_pack_interaction", Checked)   \
    RECORD(PiggyPointsFlow, "piggy_points_flow", Checked)                 \
    RECORD(PiggyOutcome, "piggy_outcome", Checked)                        \
    RECORD(XpPointsFlow, "xp_points_flow", Checked)                       \
    RECORD(SeasonPointsFlow, "season_points_flow", Checked)               \
    RECORD(SeasonPassPrizes, "season_pass_prizes", Checked)               \
    RECORD(Missions, "missions", Checked)                                 \
    RECORD(Leaderboards, "leaderboards", Checked)                         \
    RECORD(LuckyDunk, "lucky_dunk", Checked)                              \
    RECORD(CommunityChallengeFlow, "community_challenge_flow", Checked)   \
    RECORD(CommunityChallengeClaim, "community_challenge_claim", Checked) \
    RECORD(PromoImpression, "promo_impression", Checked)                  \
    RECORD(PromoClick, "promo_click", Checked)

// One of the two records with a check of its own in the record list, where the others say Checked.
// The three wallet rows have the same keys and kinds as in Session, one per currency, and should
// be kept alike.
#define MERIDIAN_FIELDS_Init(FIELD)                                   \
    FIELD(Avatar, "avatar", Text, Optional, 256)                      \
    FIELD(ConnectedAccounts, "connected_accounts", List, Optional, 0) \
    FIELD(Country, "country", Text, Optional, 10)                     \
    FIELD(Level, "level", Int, Required, 0)                           \
    FIELD(Platform, "platform", Text, Required, 0)                    \
    FIELD(WalletCoin, "wallet_coin", Long, Required, 0)               \
    FIELD(WalletGem, "wallet_gem", Long, Required, 0)                 \
    FIELD(WalletTicket, "wallet_ticket", Long, Required, 0)

// Each row has a getter of the same name in MeridianDefaults, so a new row that needs a default
// needs a getter there too. DeviceId and AdvertisingTrackingEnabled are the two that arrive
// through a callback, and of these DeviceId is required: the record depends on an answer that
// comes later than the other values. None of the texts here has a length limit.
#define MERIDIAN_FIELDS_ClientInit(FIELD)                                                \
    FIELD(AdvertisingTrackingEnabled, "advertising_tracking_enabled", Bool, Optional, 0) \
    FIELD(BundleId, "bundle_id", Text, Required, 0)                                      \
    FIELD(ClientGameVersion, "client_game_version", Text, Optional, 0)                   \
    FIELD(ClientModuleVersion, "client_module_version", Text, Required, 0)               \
    FIELD(DeviceArchitecture, "device_architecture", Text, Optional, 0)                  \
    FIELD(DeviceDisplayHeight, "device_display_height", Real, Optional, 0)               \
    FIELD(DeviceDisplayWidth, "device_display_width", Real, Optional, 0)                 \
    FIELD(DeviceId, "device_id", Text, Required, 0)                                      \
    FIELD(DeviceLanguage, "device_language", Text, Optional, 0)                          \
    FIELD(DeviceName, "device_name", Text, Optional, 0)                                  \
    FIELD(DeviceNrCores, "device_nr_cores", Int, Optional, 0)                            \
    FIELD(DeviceRam, "device_ram", Long, Optional, 0)                                    \
    FIELD(OsVersion, "os_version", Text, Optional, 0)                                    \
    FIELD(Platform, "platform", Text, Required, 0)                                       \
    FIELD(Timezone, "timezone", Text, Required, 0)                                       \
    FIELD(VendorId, "vendor_id", Text, Optional, 0)

// Both switches are required, so "off" has to be set as false and not left out. The two
// identifiers are optional, which lets the record describe a device that has neither.
#define MERIDIAN_FIELDS_ClientInitExtended(FIELD)                                      \
    FIELD(LocalNotificationsEnabled, "local_notifications_enabled", Bool, Required, 0) \
    FIELD(NotificationId, "notification_id", Text, Optional, 256)                      \
    FIELD(PushNotificationsEnabled, "push_notifications_enabled", Bool, Required, 0)   \
    FIELD(PushToken, "push_token", Text, Optional, 256)

// Position gives the bit, so a row added between level and session_length moves the four rows
// after it. Code that uses the generated properties follows by itself; a bit number written by
// hand would not.
#define MERIDIAN_FIELDS_Session(FIELD)                        \
    FIELD(Level, "level", Int, Required, 0)                   \
    FIELD(SessionLength, "session_length", Long, Required, 0) \
    FIELD(WalletCoin, "wallet_coin", Long, Required, 0)       \
    FIELD(WalletGem, "wallet_gem", Long, Required, 0)         \
    FIELD(WalletTicket, "wallet_ticket", Long, Required, 0)

// The longest list, with 19 rows, so whatever holds one bit per field needs at least 19 bits. Just
// GameAttempt, GameId and GameStage are optional; a match that belongs to no staged game can leave
// them out. The two wallet rows are single Int values, unlike the one Long per currency in Init
// and Session.
#define MERIDIAN_FIELDS_Match(FIELD)                                        \
    FIELD(Duration, "duration", Long, Required, 0)                          \
    FIELD(EndReason, "end_reason", Text, Required, 50)                      \
    FIELD(Formation, "formation", Text, Required, 50)                       \
    FIELD(GameAttempt, "game_attempt", Int, Optional, 0)                    \
    FIELD(GameId, "game_id", Text, Optional, 256)                           \
    FIELD(GameMode, "game_mode", Text, Required, 50)                        \
    FIELD(GameStage, "game_stage", Text, Optional, 50)                      \
    FIELD(GameTier, "game_tier", Text, Required, 50)                        \
    FIELD(MatchId, "match_id", Text, Required, 256)                         \
    FIELD(MatchmakingRules, "matchmaking_rules", List, Required, 0)         \
    FIELD(OpponentFormation, "opponent_formation", Text, Required, 50)      \
    FIELD(OpponentSkill, "opponent_skill", Int, Required, 0)                \
    FIELD(OpponentTeamList, "opponent_team_list", List, Required, 0)        \
    FIELD(OpponentTeamStrength, "opponent_team_strength", Int, Required, 0) \
    FIELD(Stadium, "stadium", Text, Required, 256)                          \
    FIELD(TeamList, "team_list", List, Required, 0)                         \
    FIELD(TeamStrength, "team_strength", Int, Required, 0)                  \
    FIELD(WalletPostMatch, "wallet_post_match", Int, Required, 0)           \
    FIELD(WalletPreMatch, "wallet_pre_match", Int, Required, 0)

// Empty on purpose: the record has a name and no fields of its own. The macro must still exist
// because the record list names the class, and code that expands it has to cope with zero rows,
// for example in an enum or an array.
#define MERIDIAN_FIELDS_AppTermination(FIELD)

// Both rows are required, as an id says nothing without the type it belongs to. The limits differ:
// 256 units for the id and 50 for the type.
#define MERIDIAN_FIELDS_ExternalIdUpdate(FIELD) \
    FIELD(Id, "id", Text, Required, 256)        \
    FIELD(Type, "type", Text, Required, 50)

// The context may take 256 units here, while the other records that have a "context" key stop at
// 50, so a limit belongs to the row and not to the key. ClickResult is optional because a step
// need not involve a click.
#define MERIDIAN_FIELDS_PrivacyPolicyConsent(FIELD)        \
    FIELD(ClickResult, "click_result", Text, Optional, 50) \
    FIELD(Context, "context", Text, Required, 256)         \
    FIELD(Step, "step", Text, Required, 50)

// With a single row there is no line to continue, so the list fits on the line of its define; a
// second row would need the backslash form used by the others.
#define MERIDIAN_FIELDS_TutorialFunnel(FIELD) FIELD(Step, "step", Text, Required, 50)

// The amount is a Real and its direction travels separately in CurrencyMovement, a text of at most
// 10 units. PredefinitionStatus is optional here but required in the instant and victory pack
// records, since currency can also move without a pack.
#define MERIDIAN_FIELDS_CurrencyFlow(FIELD)                                \
    FIELD(Context, "context", Text, Required, 50)                          \
    FIELD(ContextDetail, "context_detail", Text, Optional, 50)             \
    FIELD(CurrencyAmount, "currency_amount", Real, Required, 0)            \
    FIELD(CurrencyMovement, "currency_movement", Text, Required, 10)       \
    FIELD(CurrencyName, "currency_name", Text, Required, 50)               \
    FIELD(LevelPostMovement, "level_post_movement", Int, Required, 0)      \
    FIELD(PredefinitionStatus, "predefinition_status", Text, Optional, 50) \
    FIELD(RefId, "ref_id", Text, Optional, 256)

// All six rows are required, so the record is complete only once the currency, the product and the
// event id are known. The amount and name of the currency have the same kinds and limits as in
// CurrencyFlow.
#define MERIDIAN_FIELDS_VirtualCurrencyPurchase(FIELD)          \
    FIELD(Context, "context", Text, Required, 50)               \
    FIELD(CurrencyAmount, "currency_amount", Real, Required, 0) \
    FIELD(CurrencyName, "currency_name", Text, Required, 50)    \
    FIELD(ProductFamily, "product_family", Text, Required, 256) \
    FIELD(ProductId, "product_id", Text, Required, 256)         \
    FIELD(VirtualPurchaseEventId, "virtual_purchase_event_id", Text, Required, 256)

// The price appears twice in different kinds: LocalPrice is a text of up to 50 units, next to its
// currency, while PurchaseValue is a Real. Receipt and TransactionId have the largest limits in
// the schema, 5000 units, and SignedReceipt has 2000. SignedReceipt and TransactionId are the only
// optional rows, so a purchase without them can still be recorded.
#define MERIDIAN_FIELDS_InAppPurchase(FIELD)                                     \
    FIELD(InAppPurchaseEventId, "in_app_purchase_event_id", Text, Required, 256) \
    FIELD(LocalCurrency, "local_currency", Text, Required, 10)                   \
    FIELD(LocalPrice, "local_price", Text, Required, 50)                         \
    FIELD(ProductFamily, "product_family", Text, Required, 256)                  \
    FIELD(ProductId, "product_id", Text, Required, 256)                          \
    FIELD(ProductSubFamily, "product_sub_family", Text, Required, 256)           \
    FIELD(PurchaseValue, "purchase_value", Real, Required, 0)                    \
    FIELD(Receipt, "receipt", Text, Required, 5000)                              \
    FIELD(SignedReceipt, "signed_receipt", Text, Optional, 2000)                 \
    FIELD(StoreId, "store_id", Text, Required, 256)                              \
    FIELD(TransactionId, "transaction_id", Text, Optional, 5000)

// The currency and the level reached are required, while the two piece counts are optional, so an
// upgrade that uses no pieces can leave them unset. Keys ending in post_upgrade hold the state
// after the upgrade, not the change.
#define MERIDIAN_FIELDS_ItemUpgrade(FIELD)                                     \
    FIELD(CurrencyAmount, "currency_amount", Real, Required, 0)                \
    FIELD(CurrencyName, "currency_name", Text, Required, 50)                   \
    FIELD(ItemId, "item_id", Text, Required, 50)                               \
    FIELD(ItemLevelPostUpgrade, "item_level_post_upgrade", Int, Required, 0)   \
    FIELD(ItemPiecesPostUpgrade, "item_pieces_post_upgrade", Int, Optional, 0) \
    FIELD(ItemPiecesSpent, "item_pieces_spent", Int, Optional, 0)

// Step alone is required, so a step can be recorded before the network or the placement is known.
#define MERIDIAN_FIELDS_VideoAds(FIELD)                         \
    FIELD(Network, "network", Text, Optional, 256)              \
    FIELD(PlacementName, "placement_name", Text, Optional, 256) \
    FIELD(RefId, "ref_id", Text, Optional, 256)                 \
    FIELD(Step, "step", Text, Required, 50)

// The prize list is optional because not each action on a pack yields prizes. Unlike the two pack
// records below, this one has no predefinition status and no list of converted prizes.
#define MERIDIAN_FIELDS_AdPackInteraction(FIELD)          \
    FIELD(Action, "action", Text, Required, 50)           \
    FIELD(PackId, "pack_id", Text, Required, 256)         \
    FIELD(PrizeBundle, "prize_bundle", List, Optional, 0) \
    FIELD(Type, "type", Text, Required, 50)

// Here the prize list is required and the type optional, the reverse of the ad and victory pack
// records. Code that fills all three cannot assume that one set of required fields fits them.
#define MERIDIAN_FIELDS_InstantPackInteraction(FIELD)                        \
    FIELD(Context, "context", Text, Required, 50)                            \
    FIELD(ConvertedPrizeBundle, "converted_prize_bundle", List, Optional, 0) \
    FIELD(PackId, "pack_id", Text, Required, 256)                            \
    FIELD(PredefinitionStatus, "predefinition_status", Text, Required, 50)   \
    FIELD(PrizeBundle, "prize_bundle", List, Required, 0)                    \
    FIELD(RefId, "ref_id", Text, Optional, 256)                              \
    FIELD(Type, "type", Text, Optional, 50)

// The one record in which RefId is required; wherever else the key appears it is optional.
// PrizeBundle is optional, so an action that gives out nothing can be recorded, but FreeSlots has
// to be set even when it is 0.
#define MERIDIAN_FIELDS_VictoryPackInteraction(FIELD)                        \
    FIELD(Action, "action", Text, Required, 50)                              \
    FIELD(ConvertedPrizeBundle, "converted_prize_bundle", List, Optional, 0) \
    FIELD(FreeSlots, "free_slots", Int, Required, 0)                         \
    FIELD(PackId, "pack_id", Text, Required, 256)                            \
    FIELD(PredefinitionStatus, "predefinition_status", Text, Required, 50)   \
    FIELD(PrizeBundle, "prize_bundle", List, Optional, 0)                    \
    FIELD(RefId, "ref_id", Text, Required, 256)                              \
    FIELD(Type, "type", Text, Required, 50)

// Filled and FirstFill are separate required flags, so both must be set explicitly, false
// included. The three point counts are sent side by side, and nothing in these rows ties them
// together: the sender has to keep them consistent.
#define MERIDIAN_FIELDS_PiggyPointsFlow(FIELD)             \
    FIELD(Context, "context", Text, Required, 50)          \
    FIELD(Filled, "filled", Bool, Required, 0)             \
    FIELD(FirstFill, "first_fill", Bool, Required, 0)      \
    FIELD(PiggyGrade, "piggy_grade", Int, Required, 0)     \
    FIELD(PiggyId, "piggy_id", Text, Required, 256)        \
    FIELD(PiggyTier, "piggy_tier", Int, Required, 0)       \
    FIELD(PointsEarned, "points_earned", Int, Required, 0) \
    FIELD(PointsLeft, "points_left", Int, Required, 0)     \
    FIELD(PointsTotal, "points_total", Int, Required, 0)   \
    FIELD(RefId, "ref_id", Text, Optional, 256)

// The grade, id and tier rows match those of PiggyPointsFlow in key, kind and limit; change them
// in both places or the two records will describe the same piggy differently.
#define MERIDIAN_FIELDS_PiggyOutcome(FIELD)            \
    FIELD(Origin, "origin", Text, Optional, 50)        \
    FIELD(Outcome, "outcome", Text, Required, 50)      \
    FIELD(PiggyGrade, "piggy_grade", Int, Required, 0) \
    FIELD(PiggyId, "piggy_id", Text, Required, 256)    \
    FIELD(PiggyTier, "piggy_tier", Int, Required, 0)   \
    FIELD(TimeToExpire, "time_to_expire", Int, Optional, 0)

// PointsToLevelUp stands before PointsTotal because the order is decided at the letter after
// "PointsTo", where L comes before t. The keys agree, as an underscore sorts before a lowercase
// letter.
#define MERIDIAN_FIELDS_XpPointsFlow(FIELD)                           \
    FIELD(Context, "context", Text, Required, 50)                     \
    FIELD(LevelPostMovement, "level_post_movement", Int, Required, 0) \
    FIELD(PointsEarned, "points_earned", Int, Required, 0)            \
    FIELD(PointsToLevelUp, "points_to_level_up", Int, Required, 0)    \
    FIELD(PointsTotal, "points_total", Int, Required, 0)              \
    FIELD(RefId, "ref_id", Text, Optional, 256)

// CompletedSeason, Rank, RefId and SeasonId appear with the same kinds and limits in
// SeasonPassPrizes, so a change to one of them concerns both records.
#define MERIDIAN_FIELDS_SeasonPointsFlow(FIELD)                   \
    FIELD(CompletedSeason, "completed_season", Bool, Required, 0) \
    FIELD(Context, "context", Text, Required, 50)                 \
    FIELD(PointsEarned, "points_earned", Int, Required, 0)        \
    FIELD(PointsTotal, "points_total", Int, Required, 0)          \
    FIELD(Rank, "rank", Int, Required, 0)                         \
    FIELD(RefId, "ref_id", Text, Optional, 256)                   \
    FIELD(SeasonId, "season_id", Text, Required, 50)

// Rank and PrizeRank are two required values and are not interchangeable. ProductId is limited to
// 50 units here against 256 in the purchase records, so an id that fits there can be too long
// here.
#define MERIDIAN_FIELDS_SeasonPassPrizes(FIELD)                   \
    FIELD(Amount, "amount", Int, Required, 0)                     \
    FIELD(CompletedSeason, "completed_season", Bool, Required, 0) \
    FIELD(Premium, "premium", Bool, Required, 0)                  \
    FIELD(PrizeRank, "prize_rank", Int, Required, 0)              \
    FIELD(PrizeType, "prize_type", Text, Required, 10)            \
    FIELD(ProductId, "product_id", Text, Required, 50)            \
    FIELD(Rank, "rank", Int, Required, 0)                         \
    FIELD(RefId, "ref_id", Text, Optional, 256)                   \
    FIELD(SeasonId, "season_id", Text, Required, 50)

// The reward list is the only optional row; an action that pays nothing out can omit it, but the
// rarity and type of the mission must be given for each action.
#define MERIDIAN_FIELDS_Missions(FIELD)                    \
    FIELD(Action, "action", Text, Required, 50)            \
    FIELD(MissionId, "mission_id", Text, Required, 256)    \
    FIELD(MissionType, "mission_type", Text, Required, 50) \
    FIELD(Rarity, "rarity", Text, Required, 50)            \
    FIELD(RewardBundle, "reward_bundle", List, Optional, 0)

// The three texts allow just 10 units each, so they suit short codes and not display names:
// "leaderboard" already has 11. League and transition are optional, for a board without leagues.
#define MERIDIAN_FIELDS_Leaderboards(FIELD)                        \
    FIELD(LeaderboardType, "leaderboard_type", Text, Required, 10) \
    FIELD(LeagueId, "league_id", Text, Optional, 10)               \
    FIELD(Transition, "transition", Text, Optional, 10)            \
    FIELD(UserRank, "user_rank", Int, Required, 0)                 \
    FIELD(UserScore, "user_score", Int, Required, 0)

// Result is an Int and PrizeSet a list, both required, so the outcome is sent together with the
// set of prizes it came from.
#define MERIDIAN_FIELDS_LuckyDunk(FIELD)                 \
    FIELD(EntryPoint, "entry_point", Text, Required, 50) \
    FIELD(PrizeSet, "prize_set", List, Required, 0)      \
    FIELD(RefId, "ref_id", Text, Optional, 256)          \
    FIELD(Result, "result", Int, Required, 0)            \
    FIELD(SetupId, "setup_id", Text, Required, 256)      \
    FIELD(Type, "type", Text, Required, 50)

// ChallengeId and RefId are declared alike in CommunityChallengeClaim, which keeps the ids of the
// two records comparable.
#define MERIDIAN_FIELDS_CommunityChallengeFlow(FIELD)      \
    FIELD(ChallengeId, "challenge_id", Text, Required, 50) \
    FIELD(Context, "context", Text, Required, 50)          \
    FIELD(Earned, "earned", Int, Required, 0)              \
    FIELD(RefId, "ref_id", Text, Optional, 256)

// ProductId is a List here, while the other records with a "product_id" key send a Text. Even a
// claim of one product therefore needs a list with one entry.
#define MERIDIAN_FIELDS_CommunityChallengeClaim(FIELD)     \
    FIELD(ChallengeId, "challenge_id", Text, Required, 50) \
    FIELD(ProductId, "product_id", List, Required, 0)      \
    FIELD(RefId, "ref_id", Text, Optional, 256)

// These five required rows are repeated in PromoClick with the same keys, kinds and limits, so
// that a click can be matched to its impression; change both lists together.
#define MERIDIAN_FIELDS_PromoImpression(FIELD)                   \
    FIELD(FamilyId, "family_id", Text, Required, 256)            \
    FIELD(GenerationType, "generation_type", Text, Required, 50) \
    FIELD(OfferId, "offer_id", Text, Required, 256)              \
    FIELD(Placement, "placement", Text, Required, 50)            \
    FIELD(SubFamilyId, "sub_family_id", Text, Required, 256)

// Adds four rows to those of PromoImpression. They fall among the shared ones by name, so a shared
// field has another bit here: FamilyId is first there and fourth here, and a mask of one record
// cannot be used for the other. The three action rows are optional, but InteractionType is
// required and limited to 10 units.
#define MERIDIAN_FIELDS_PromoClick(FIELD)                          \
    FIELD(ActionId, "action_id", Text, Optional, 50)               \
    FIELD(ActionTarget, "action_target", Text, Optional, 256)      \
    FIELD(ActionType, "action_type", Text, Optional, 50)           \
    FIELD(FamilyId, "family_id", Text, Required, 256)              \
    FIELD(GenerationType, "generation_type", Text, Required, 50)   \
    FIELD(InteractionType, "interaction_type", Text, Required, 10) \
    FIELD(OfferId, "offer_id", Text, Required, 256)                \
    FIELD(Placement, "placement", Text, Required, 50)              \
    FIELD(SubFamilyId, "sub_family_id", Text, Required, 256)
