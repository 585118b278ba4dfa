#pragma once

#include <optional>

#include "competition/StadiumsConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The arenas of the title data.
class StadiumManager : public GameEngineSingleton<StadiumManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The title data's "Stadiums" as last received; none while it had none.
    std::optional<StadiumsConfiguration> stadiumsConfiguration;

    // Takes the new title data's arenas.
    void OnTitleDataReceived();
};

}  // namespace courtrover
