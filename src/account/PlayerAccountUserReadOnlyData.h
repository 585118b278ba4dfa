#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountBackendSettings.h"
#include "account/GameEngineTallpineLocationService.h"
#include "account/PlayerAccountUserReadOnlyDataConsent.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

struct PlayerAccountUserReadOnlyDataGender {
    // "Male" or "Female"; anything else counts as unknown.
    std::string Gender;
    // ISO-8601 UTC.
    std::string lastChange;
};
ENGINE_RECORD(PlayerAccountUserReadOnlyDataGender, Gender, lastChange);

// Carried; the client does not read it.
struct PlayerAccountUserReadOnlyDataCustomName {
    std::string Name;
    std::string lastChange;
    int32_t Price = 0;
};
ENGINE_RECORD(PlayerAccountUserReadOnlyDataCustomName, Name, lastChange, Price);

struct PlayerAccountUserDataGameHistoryEntry {
    // The player's team statistics of one match, a TeamResult of the match, which its readers take.
    engine::Json TeamResult;
};
ENGINE_RECORD(PlayerAccountUserDataGameHistoryEntry, TeamResult);

// Recent match results.
struct PlayerAccountUserDataGameHistory {
    std::vector<PlayerAccountUserDataGameHistoryEntry> Games;
};
ENGINE_RECORD(PlayerAccountUserDataGameHistory, Games);

struct PlayerAccountUserDataTutorial {
    bool DidStart = false;
    bool DidFinish = false;
};
ENGINE_RECORD(PlayerAccountUserDataTutorial, DidStart, DidFinish);

struct PlayerAccountUserDataFacebook {
    // A FacebookLogin of the Facebook service, which reads it; a new one on creation.
    engine::Json FacebookLogin = engine::Json::object();
};
ENGINE_RECORD(PlayerAccountUserDataFacebook, FacebookLogin);

// The slam-dunk game the server prepared.
struct PlayerAccountUserReadOnlyDataSlamDunk {
    struct SlamDunkSetup {
        // The prize tier, and the prize the game will award.
        int32_t tier = 0;
        int32_t prizeIndex = 0;
        // The dunk animation of each attempt.
        std::optional<std::vector<int32_t>> dunkAnimations = std::vector<int32_t>{};
    };
    SlamDunkSetup Setup;
};
ENGINE_RECORD(PlayerAccountUserReadOnlyDataSlamDunk::SlamDunkSetup, tier, prizeIndex, dunkAnimations);
ENGINE_RECORD(PlayerAccountUserReadOnlyDataSlamDunk, Setup);

// The player's read-only data as the account keeps it: one field per key the account itself uses. A value
// that clears a field (an empty one) leaves it absent, even where a new record starts with a value. The owned
// players ("Players") are the player manager's alone: it reads the key from the map, and the account does
// not read the largest value of a delivery a second time.
struct PlayerAccountUserReadOnlyData {
    // A per-player override of the server-function endpoints.
    std::optional<GameEnginePlayerAccountBackendSettings> Backend;
    std::optional<PlayerAccountUserReadOnlyDataGender> Gender;
    std::optional<PlayerAccountUserReadOnlyDataCustomName> CustomName;
    std::optional<PlayerAccountUserReadOnlyDataConsent> Consent = PlayerAccountUserReadOnlyDataConsent{};
    std::optional<PlayerAccountUserDataGameHistory> GameHistory;
    // Carried; the tutorial manager reads the key into its own record.
    std::optional<PlayerAccountUserDataTutorial> Tutorial = PlayerAccountUserDataTutorial{};
    // The player's country as the server stored it.
    std::optional<GameEngineTallpineLocationService::Location> Location =
        GameEngineTallpineLocationService::Location{};
    // The rewarded Facebook sign-in offer.
    std::optional<PlayerAccountUserDataFacebook> Facebook = PlayerAccountUserDataFacebook{};
    std::optional<PlayerAccountUserReadOnlyDataSlamDunk> SlamDunk;
};
ENGINE_RECORD(PlayerAccountUserReadOnlyData, Backend, Gender, CustomName, Consent, GameHistory, Tutorial,
              Location, Facebook, SlamDunk);

// The player's user data as the account keeps it: no key of its own (the managers read theirs from the map).
struct PlayerAccountUserData {};
ENGINE_RECORD(PlayerAccountUserData);

}  // namespace courtrover
