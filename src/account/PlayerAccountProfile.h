#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountPlayerSegment.h"
#include "account/PlayerAccountUserReadOnlyData.h"
#include "engine/data/OrderedMap.h"
#include "engine/text/DateTime.h"
#include "sdk/playfab/PlayFabModels.h"

namespace courtrover {

// The profile of the signed-in player (or of another player).
class PlayerAccountProfile {
public:
    // The signed-in player's back-end account id; empty before the first login.
    std::string userPlayerAccountID;
    // The entity token of the last sign-in, sent with every server-function call; empty when none.
    std::string entityToken;
    // When that token expires; absent when the sign-in did not say.
    std::optional<engine::DateTime> entityTokenExpire;
    // The version the player first installed, from the "PlayerLogin" reply; absent while unknown.
    std::optional<std::string> installVersion;
    // The experiment treatment of the sign-in, when the service gave one.
    std::optional<playfab::TreatmentAssignment> treatmentAssignment;
    std::string facebookID;
    // Whether the player has linked an identity beyond the device account.
    bool hasRegisteredIdentity = false;
    PlayerAccountUserReadOnlyData userReadOnlyData;
    // The player's statistics by name, as the last login or reply gave them.
    engine::OrderedMap<std::string, int32_t> userStatistics;
    // The back end's segments the player belongs to, in the order the last reply listed them.
    std::vector<GameEnginePlayerAccountPlayerSegment> playerSegments;
    // The player's owned item instances, balances by currency code and recharge times, as the back end last
    // delivered them whole.
    std::vector<playfab::ItemInstance> userInventory;
    engine::OrderedMap<std::string, int32_t> userVirtualCurrency;
    engine::OrderedMap<std::string, playfab::VirtualCurrencyRechargeTime> userVirtualCurrencyRechargeTimes;
    // The game's own statistics of the player (read-only key "Statistics"), merged by server replies.
    engine::OrderedMap<std::string, int32_t> playerStatistics;

    // Takes the read-only key "Statistics" whole when a delivery carries it.
    void OnUserDataReceived(
        const std::optional<engine::OrderedMap<std::string, std::string>>& userData,
        const std::optional<engine::OrderedMap<std::string, std::string>>& userReadOnlyData);
    // Adds or overwrites each entry; the others stay.
    void UpdatePlayerStatistics(const engine::OrderedMap<std::string, int32_t>& statistics);

    // The rank the "XP" statistic reaches in the game profile's rank table: the number of ranks whose XP it
    // has, 0 without a table.
    int32_t rank() const;
    // The country the player plays from. Where the player is comes with the location lookup; until then it
    // is unknown: "ROW".
    std::string countryCode() const;

    bool IsGuest() const { return !hasRegisteredIdentity; }
    bool IsFacebookAccount() const { return !facebookID.empty(); }
};

}  // namespace courtrover
