#pragma once

#include <optional>

#include "framework/GameEngineSingleton.h"
#include "goals/CommunityChallengesUserData.h"

namespace courtrover {

// The player's community challenges.
class CommunityChallengesManager : public GameEngineSingleton<CommunityChallengesManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    std::optional<CommunityChallengesUserData> userConfiguration;

    // The record replaces the held one; once an introduction was shown or not asked for, later data cannot
    // ask for it again during the run.
    void UpdateCommunityChallenges(const CommunityChallengesUserData& userData);
};

}  // namespace courtrover
