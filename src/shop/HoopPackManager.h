#pragma once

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
};

}  // namespace courtrover
