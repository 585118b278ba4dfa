#pragma once

#include <optional>

#include "competition/TrophySettings.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The trophies of the title data and those the player holds.
class TrophyManager : public GameEngineSingleton<TrophyManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The title data's "Trophies" as last received; none while it had none.
    std::optional<TrophySettings> trophySettings;

    // Takes the new title data's trophies.
    void OnTitleDataReceived();
};

}  // namespace courtrover
