#pragma once

// The arguments of the server functions whose call sites have no record of their own: each carries exactly
// the keys the call sends, in the order it sends them (ServerFunctions.h names the functions).

#include <cstdint>
#include <optional>
#include <string>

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

struct GrantItemRequest {
    std::string Item;
};
ENGINE_RECORD(GrantItemRequest, Item);

struct ProcessPendingPurchaseFailedRequest {
    playfab::ItemInstance ItemInstance;
};
ENGINE_RECORD(ProcessPendingPurchaseFailedRequest, ItemInstance);

struct PromotionEventRequest {
    std::string Action;
    std::string Name;
    std::string Store;
    std::string Context;
    std::string Impression;
};
ENGINE_RECORD(PromotionEventRequest, Action, Name, Store, Context, Impression);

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

}  // namespace courtrover
