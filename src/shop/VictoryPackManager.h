#pragma once

#include "framework/GameEngineSingleton.h"
#include "shop/VictoryPacksConfiguration.h"

namespace courtrover {

// The player's victory packs.
class VictoryPackManager : public GameEngineSingleton<VictoryPackManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    VictoryPacksConfiguration userConfiguration;

    // Replaces the player's pack with the same UID; a pack the player does not have is ignored.
    void UpdateVictoryPack(const VictoryCardPack& cardPack);
};

}  // namespace courtrover
