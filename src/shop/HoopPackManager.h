#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "framework/GameEngineSingleton.h"
#include "shop/HoopPacksConfiguration.h"

namespace courtrover {

// The player's hoop packs.
class HoopPackManager : public GameEngineSingleton<HoopPackManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Nothing until the player's hoop packs arrive with the read-only data.
    std::optional<HoopPacksConfiguration> userConfiguration;

    // Each pushed pack replaces the player's pack of the same hoop type in place, or joins the list.
    void UpdateHoopPacks(const HoopPacksConfiguration& configuration);

    // Held packs whose hoops are all shot and that were not redeemed yet.
    int32_t GetRedeemablePacksCount() const {
        if (!userConfiguration) return 0;
        return static_cast<int32_t>(std::count_if(
            userConfiguration->CardPacks.begin(), userConfiguration->CardPacks.end(),
            [](const HoopPack& pack) {
                return !pack.Redeemed && pack.HoopsRequired > 0 && pack.HoopsShot >= pack.HoopsRequired;
            }));
    }
};

}  // namespace courtrover
