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
    // Cleared by the stadium choice; nothing sets it.
    bool isNew = false;

    // May the arena be offered in this build, version and time: always in a development build, in a staging
    // build while the debug switch "Stadiums" is on; otherwise within its versions and dates, and a staging
    // arena never in a production build.
    bool IsEligibleVersion() const;
    // Offered and not disabled.
    bool IsEligible() const;
    // Locked unless the own line-up's strength reaches the arena's; never while the debug switch "Stadiums"
    // is on.
    bool IsLocked(int32_t teamStrength) const;
};

// The pictures of one arena's scene that the build holds.
struct StadiumsResource {
    // The scene name of the arena.
    std::string name;
    std::shared_ptr<engine::Sprite> spritePreview;
    std::shared_ptr<engine::Sprite> spriteBackground;
};

// The arenas of the title data and the one of the next match: one definition per configured arena, in the
// title data's order, the first kept as the selection until another is chosen. The arenas' catalogue and
// asset packs are not read.
class StadiumManager : public GameEngineSingleton<StadiumManager> {
public:
    static constexpr TemplateAttribute templateAttribute{"StadiumManager"};

    // The build's pictures of the arenas, by scene name.
    std::vector<StadiumsResource> stadiumResources;

    // The title data's "Stadiums" as last received; none while it had none.
    std::optional<StadiumsConfiguration> stadiumsConfiguration;
    std::vector<std::shared_ptr<StadiumDefinition>> stadiums;
    // The arena of the next match; nothing until one is chosen.
    std::shared_ptr<StadiumDefinition> selectedStadium;

    // Takes the new title data's arenas: a definition already listed for an arena's id keeps its own values
    // and takes the arena's record and its scene's background; an arena not yet listed is added. The first
    // arena that is not the slam-dunk game's becomes the selection when there is none.
    void OnTitleDataReceived();
    // The preview and background pictures of the first resource of that scene; nothing without one.
    std::shared_ptr<engine::Sprite> GetStadiumPreview(const std::string& sceneName) const;
    std::shared_ptr<engine::Sprite> GetStadiumBackground(const std::string& sceneName) const;
    // The arena with that id, or nothing.
    std::shared_ptr<StadiumDefinition> GetStadium(const std::string& stadiumID) const;
    // Whether the arena's winner gets coins; an arena that gives no coin prize pays leader points only.
    static bool HasStadiumCoinPrize(const StadiumDefinition* stadium);
    // The arena's entry fee, prize and leader points; nothing or 0 without an arena or its record.
    static std::optional<StadiumCurrencyAmount> GetStadiumFee(const StadiumDefinition* stadium);
    static std::optional<StadiumCurrencyAmount> GetStadiumPrize(const StadiumDefinition* stadium);
    static int32_t GetStadiumLeaderPoints(const StadiumDefinition* stadium);
    // The first arena marked for the slam-dunk game, else nothing.
    std::shared_ptr<StadiumDefinition> GetSlamDunkStadium() const {
        for (const auto& stadium : stadiums) {
            if (stadium && stadium->slamDunk) return stadium;
        }
        return nullptr;
    }

    // Registers the template with the arenas' pictures of the build data
    // (data/resources/StadiumManager.json), found by name among the build's pictures.
    static void RegisterTemplate();

private:
    const StadiumsResource* ResourceOf(const std::string& sceneName) const;
};

}  // namespace courtrover
