#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EconomyContent.h"
#include "backend/Json.h"

namespace courtrover::backend {

// What the login's server functions answer from: data/login.json (the server's version, the maintenance
// steps every player goes through once, the session tiers by the player's session count) and data/player/
// (the read-only data a new account starts with, one file per key).
class LoginContent {
public:
    struct SessionTier {
        int64_t sessions = 0;
        int32_t tier = 1;
    };

    // Checked: the start team and players name catalog characters, its clothes catalog items; a broken file
    // is refused with the file and the field.
    static std::optional<LoginContent> Load(const std::string& dataDirectory, const EconomyContent& economy,
                                            std::string* error);

    int32_t ServerVersion() const { return serverVersion_; }
    int32_t MaintenanceSteps() const { return maintenanceSteps_; }
    // The tier of a player who has had that many sessions: the last entry reached, 1 before the first.
    int32_t TierForSessions(int64_t sessions) const;
    // The new account's read-only data: key and JSON text, in key order.
    const std::vector<std::pair<std::string, std::string>>& StartReadOnlyData() const { return startData_; }

private:
    bool LoadSettings(const std::string& root, std::string* error);
    bool LoadStartData(const std::string& root, const EconomyContent& economy, std::string* error);

    int32_t serverVersion_ = 1;
    int32_t maintenanceSteps_ = 0;
    std::vector<SessionTier> tiers_;
    std::vector<std::pair<std::string, std::string>> startData_;
};

}  // namespace courtrover::backend
