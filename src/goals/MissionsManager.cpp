#include "goals/MissionsManager.h"

#include <algorithm>

#include "framework/ListMerge.h"

namespace courtrover {

void MissionsManager::UpdateMissions(const MissionsUserData& missionsUserData) {
    if (!userConfiguration || !missionsUserData.Missions) return;
    if (userConfiguration->Missions) {
        auto& held = *userConfiguration->Missions;
        for (const Mission& pushed : *missionsUserData.Missions) {
            if (Mission* same = ReplaceSame(held, pushed, &Mission::UID, WhenMissing::Skip))
                same->Value = std::min(same->Value, same->RequestedValue);
        }
    }
    if (missionsUserData.MissionPoints > 0) userConfiguration->MissionPoints = missionsUserData.MissionPoints;
}

}  // namespace courtrover
