#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/StadiumsConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace courtrover {

// One arena the player can play in.
struct StadiumDefinition {
    std::string itemID;
    // The match scene of the arena.
    std::string sceneName;
    // The arena of the slam-dunk game.
    bool slamDunk = false;
    std::shared_ptr<engine::Sprite> spriteBackground;
    // The title data's record of the arena (its match durations among them), once known.
    std::optional<StadiumConfiguration> stadiumConfiguration;
};

// The arenas of the title data and the one of the next match. The arenas' catalogue and tiers are not read
// yet: the list is what the game puts in it.
class StadiumManager : public GameEngineSingleton<StadiumManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The title data's "Stadiums" as last received; none while it had none.
    std::optional<StadiumsConfiguration> stadiumsConfiguration;
    std::vector<std::shared_ptr<StadiumDefinition>> stadiums;
    // The arena of the next match; nothing until one is chosen.
    std::shared_ptr<StadiumDefinition> selectedStadium;

    // Takes the new title data's arenas.
    void OnTitleDataReceived();
    // The first arena marked for the slam-dunk game, else nothing.
    std::shared_ptr<StadiumDefinition> GetSlamDunkStadium() const {
        for (const auto& stadium : stadiums) {
            if (stadium && stadium->slamDunk) return stadium;
        }
        return nullptr;
    }
};

}  // namespace courtrover
