#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "framework/GameEngineSingleton.h"
#include "goals/MissionsUserData.h"

namespace courtrover {

enum class MissionsPackType : int32_t { Mission = 0, Master = 1, All = 2 };

// The player's missions.
class MissionsManager : public GameEngineSingleton<MissionsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the first missions arrive.
    std::optional<MissionsUserData> userConfiguration;

    // A push of changed missions: each replaces the held mission with its UID in place (an update never adds
    // one), and points above 0 replace the held points, so that a push without points never lowers them.
    void UpdateMissions(const MissionsUserData& missionsUserData);

    // Raised whenever the player's missions change.
    static inline engine::Event<MissionsManager> onMissionsUpdated;
    static void NotifyMissionsUpdated() { onMissionsUpdated.Raise(); }

    // Missions and a master pack exist.
    bool CanShowMissions() const {
        return userConfiguration && userConfiguration->Missions && !userConfiguration->Missions->empty();
    }
    // Missions whose target is reached, counting the redeemed ones only when asked.
    int32_t CountCompletedMissions(bool includeRedeemed) const {
        if (!userConfiguration || !userConfiguration->Missions) return 0;
        return static_cast<int32_t>(std::count_if(
            userConfiguration->Missions->begin(), userConfiguration->Missions->end(),
            [&](const Mission& mission) {
                return mission.Value >= mission.RequestedValue && (includeRedeemed || !mission.Redeemed);
            }));
    }
    bool HasCardPacks(MissionsPackType type) const { return !GetCardPacks(type).empty(); }
    std::vector<MissionCardPack> GetCardPacks(MissionsPackType type) const {
        std::vector<MissionCardPack> packs;
        if (!userConfiguration) return packs;
        for (const MissionCardPack& pack : userConfiguration->CardPacks)
            if (type == MissionsPackType::All || pack.IsMaster == (type == MissionsPackType::Master))
                packs.push_back(pack);
        return packs;
    }
};

}  // namespace courtrover
