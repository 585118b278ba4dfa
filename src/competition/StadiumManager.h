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
    // The line-up strength the arena's tier takes in the player's team-strength group (league arenas take
    // the league tier's).
    int32_t RequiredTeamStrength() const;
    // Locked while the own line-up is weaker than the arena's tier takes; never while the debug switch
    // "Stadiums" is on. The arena's own "MinTeamStrength" is not what the back end checks, so it is not read.
    bool IsLocked(int32_t teamStrength) const;
    // The same for the own team's strength as the game hands it over.
    bool IsLocked() const;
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
    // Selects the arena with that id; an id no arena has leaves the selection as it is.
    void SelectStadiumByID(const std::string& stadiumID);
    // Whether the arena's winner gets coins; an arena that gives no coin prize pays leader points only.
    static bool HasStadiumCoinPrize(const StadiumDefinition* stadium);
    // The arena's entry fee, prize, leader points and rent in percent; nothing or 0 without an arena or its
    // record. A session-tier arena takes them from the row of the login's session tier: its own fee and
    // prize without a row (or without them in its row), and then no leader points and no rent.
    static std::optional<StadiumCurrencyAmount> GetStadiumFee(const StadiumDefinition* stadium);
    static std::optional<StadiumCurrencyAmount> GetStadiumPrize(const StadiumDefinition* stadium);
    static int32_t GetStadiumLeaderPoints(const StadiumDefinition* stadium);
    static int32_t GetStadiumRake(const StadiumDefinition* stadium);
    // The row of the login session's tier, or nothing.
    const StadiumConfigurationSessionTier* SessionTierRow() const;

    // A league or pinnacle arena, offered and not disabled, takes its name and its fee, prize, leader points
    // and scene from the row of the player's league; an arena without that row keeps its own values.
    static void ApplyProgression(StadiumDefinition& stadium);
    // What the arena pays in another league (the league node shows the next league's); nothing or 0 for an
    // arena that does not pay by league or has no row for it.
    static std::optional<StadiumCurrencyAmount> GetPrizeForLeagueProgression(const StadiumDefinition& stadium,
                                                                             int32_t league);
    static int32_t GetLeaderpointsForLeagueProgression(const StadiumDefinition& stadium, int32_t league);
    // The arena's scene (a league arena's of the player's league) with "Stadium" in front unless it has it.
    static std::string GetStadiumAssetPackName(const StadiumDefinition& stadium);
    // The arena the stadium choice opens on: the last offered arena the team unlocks and the player can pay
    // (or only unlocks, when `getMostExpensive`), or a new one; the first arena without one.
    std::shared_ptr<StadiumDefinition> GetPreferredSelectedStadium(bool getMostExpensive);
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
