#pragma once

// What every season screen reads of the seasons and the player: the running season, the joined record, the
// player's season points, and the name of the repeated time update they all keep.

#include <cstdint>
#include <string>

#include "account/PlayerAccount.h"
#include "competition/SeasonsManager.h"
#include "framework/GameEngineLocalization.h"

namespace courtrover::season_screens {

inline constexpr const char* kTime = "UpdateSeasonTime";

inline std::string T(const char* text) {
    return GameEngineLocalization::Translate(text);
}

inline SeasonsManager* Seasons() {
    return SeasonsManager::InstanceIfAwake();
}

inline SeasonConfiguration* Playing() {
    SeasonsManager* seasons = Seasons();
    return seasons ? seasons->GetPlayingSeason() : nullptr;
}

inline Season* Joined() {
    SeasonsManager* seasons = Seasons();
    return seasons && seasons->joinedSeason ? &*seasons->joinedSeason : nullptr;
}

inline int32_t PlayerSeasonPoints() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account ? account->userProfile.sp() : 0;
}

}  // namespace courtrover::season_screens
