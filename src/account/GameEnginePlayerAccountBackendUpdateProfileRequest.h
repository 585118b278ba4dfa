#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"
#include "sdk/playfab/PlayFabModels.h"

namespace courtrover {

// A reply's request to bring the local profile up to date: what to fetch from PlayFab, and the values the
// reply already carries.
struct GameEnginePlayerAccountBackendUpdateProfileRequest {
    // Present: fetch these keys, or every key when the list is empty.
    std::optional<std::vector<std::string>> GetUserReadOnlyData;
    std::optional<std::vector<std::string>> GetUserData;
    bool GetUserInventory = false;
    bool GetUserVirtualCurrency = false;
    // Present: fetch these statistics, or every one when the list is empty.
    std::optional<std::vector<std::string>> GetStatistics;
    bool GetPlayerProfile = false;
    std::optional<engine::OrderedMap<std::string, engine::Json>> UserReadOnlyData;
    std::optional<engine::OrderedMap<std::string, engine::Json>> UserData;
    std::optional<playfab::GetUserInventoryResult> UserInventory;
    std::optional<std::vector<playfab::StatisticValue>> Statistics;
    std::optional<engine::OrderedMap<std::string, int32_t>> VirtualCurrency;
    std::optional<engine::OrderedMap<std::string, int32_t>> PlayerStatistics;
};
ENGINE_RECORD(GameEnginePlayerAccountBackendUpdateProfileRequest, GetUserReadOnlyData, GetUserData,
              GetUserInventory, GetUserVirtualCurrency, GetStatistics, GetPlayerProfile, UserReadOnlyData,
              UserData, UserInventory, Statistics, VirtualCurrency, PlayerStatistics);

}  // namespace courtrover
