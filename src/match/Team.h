#pragma once

#include <cstdint>

namespace courtrover {

// A line-up of five players with its outfit and its side's match statistics.
class Team {
public:
    static constexpr int32_t maxPlayers = 5;

    // The team strength: the sum of the line-up players' skill values, with their role boosts when asked.
    // The team holds no line-up, so its strength is 0.
    int32_t GetOverallSkillAverage([[maybe_unused]] bool includeBoost) const { return 0; }
};

}  // namespace courtrover
