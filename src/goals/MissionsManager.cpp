#include "goals/MissionsManager.h"

#include <algorithm>

namespace courtrover {

void MissionsManager::UpdateMissions(const MissionsUserData& missionsUserData) {
    if (!userConfiguration || !missionsUserData.Missions) return;
    if (userConfiguration->Missions) {
        auto& held = *userConfiguration->Missions;
        for (const Mission& pushed : *missionsUserData.Missions) {
            const auto same = std::find_if(held.begin(), held.end(),
                                           [&](const Mission& mission) { return mission.UID == pushed.UID; });
            if (same == held.end()) continue;
            *same = pushed;
            same->Value = std::min(same->Value, same->RequestedValue);
        }
    }
    if (missionsUserData.MissionPoints > 0) userConfiguration->MissionPoints = missionsUserData.MissionPoints;
}

}  // namespace courtrover
