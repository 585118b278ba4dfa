#pragma once

#include <optional>

#include "framework/GameEngineSingleton.h"
#include "goals/MissionsUserData.h"

namespace courtrover {

// The player's missions.
class MissionsManager : public GameEngineSingleton<MissionsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the first missions arrive.
    std::optional<MissionsUserData> userConfiguration;

    // A push of changed missions: each replaces the held mission with its UID in place (an update never adds
    // one), and points above 0 replace the held points, so that a push without points never lowers them.
    void UpdateMissions(const MissionsUserData& missionsUserData);
};

}  // namespace courtrover
