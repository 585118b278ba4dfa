#pragma once

#include <cstdint>
#include <string>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The player's win-streak event.
class WinStreakManager : public GameEngineSingleton<WinStreakManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // How many win streaks the last refresh brought, for the badges.
    int32_t refreshedWinStreaksCount = 0;

    void UpdateRefreshWinStreaksCount(const std::string& count);
};

}  // namespace courtrover
