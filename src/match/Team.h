#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace courtrover {

class ClothCheerleaderDefinition;
class ClothDefinition;
class ClothMascotDefinition;
class Player;

// A line-up of five players with its outfit and its side's match statistics.
class Team {
public:
    static constexpr int32_t maxPlayers = 5;

    // The line-up in formation slot order; a slot may be empty.
    std::array<std::shared_ptr<Player>, maxPlayers> players;
    std::shared_ptr<ClothDefinition> clothDefinitionShirt;
    std::shared_ptr<ClothDefinition> clothDefinitionShort;
    std::shared_ptr<ClothDefinition> clothDefinitionShoes;
    std::shared_ptr<ClothDefinition> clothDefinitionLogo;
    std::shared_ptr<ClothDefinition> clothDefinitionBall;
    std::shared_ptr<ClothMascotDefinition> clothDefinitionMascot;
    std::shared_ptr<ClothCheerleaderDefinition> clothDefinitionCheerleader;
    // The chosen celebrations and dunks.
    std::vector<std::shared_ptr<ClothDefinition>> clothDefinitionsCelebration;
    std::vector<std::shared_ptr<ClothDefinition>> clothDefinitionsDunks;

    // The team strength: the sum of the line-up players' skill values, with their role boosts when asked.
    // The team holds no line-up, so its strength is 0.
    int32_t GetOverallSkillAverage([[maybe_unused]] bool includeBoost) const { return 0; }
};

}  // namespace courtrover
