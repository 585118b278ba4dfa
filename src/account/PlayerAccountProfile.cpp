#include "account/PlayerAccountProfile.h"

#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"
#include "framework/GameProfile.h"

namespace courtrover {

void PlayerAccountProfile::OnUserDataReceived(
    const std::optional<engine::OrderedMap<std::string, std::string>>&,
    const std::optional<engine::OrderedMap<std::string, std::string>>& userReadOnlyData) {
    if (!userReadOnlyData) return;
    const auto statistics = userReadOnlyData->find("Statistics");
    if (statistics == userReadOnlyData->end()) return;
    engine::MappingProblems problems;
    auto read = engine::FromJsonText<engine::OrderedMap<std::string, int32_t>>(statistics->second, &problems);
    if (!read || !problems.empty()) {
        // A damaged delivery keeps the statistics the player had rather than wiping them.
        engine::Log::Warning(
            "PlayerAccountProfile: read-only \"Statistics\" cannot be read, kept as they were");
        return;
    }
    playerStatistics = std::move(*read);
}

void PlayerAccountProfile::UpdatePlayerStatistics(
    const engine::OrderedMap<std::string, int32_t>& statistics) {
    for (const auto& [name, value] : statistics)
        playerStatistics.insert_or_assign(name, value);
}

int32_t PlayerAccountProfile::rank() const {
    const auto found = userStatistics.find("XP");
    const int32_t xp = found == userStatistics.end() ? 0 : found->second;
    const GameProfile* profile = GameProfile::Instance();
    if (!profile) return 0;
    int32_t reached = 0;
    for (const int32_t needed : profile->rankDefinition) {
        if (xp < needed) break;
        ++reached;
    }
    return reached;
}

std::string PlayerAccountProfile::countryCode() const {
    return "ROW";
}

}  // namespace courtrover
