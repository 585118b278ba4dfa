#include "account/PlayerAccountProfile.h"

#include "engine/core/Log.h"
#include "engine/data/JsonMapping.h"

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

}  // namespace courtrover
