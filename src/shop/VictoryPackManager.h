#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/GameEngineSingleton.h"
#include "shop/VictoryPacksConfiguration.h"

namespace courtrover {

// The player's victory packs.
class VictoryPackManager : public GameEngineSingleton<VictoryPackManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The slots a player's victory packs wait in.
    int32_t maxSlots = 4;
    VictoryPacksConfiguration userConfiguration;

    // The held pack with that UID; nothing for an empty uid.
    std::optional<VictoryCardPack> GetVictoryCardPackWithUID(const std::string& uid) const;
    // Slots without a pack.
    int32_t GetFreeSlotsCount() const;

    // Replaces the player's pack with the same UID; a pack the player does not have is ignored.
    void UpdateVictoryPack(const VictoryCardPack& cardPack);
};

}  // namespace courtrover
