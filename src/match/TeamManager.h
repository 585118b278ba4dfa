#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/OrderedMap.h"
#include "framework/GameEngineSingleton.h"
#include "match/Team.h"

namespace courtrover {

class CharacterDefinition;
class ClothCheerleaderDefinition;
class ClothDefinition;
class ClothMascotDefinition;
class FormationDefinition;
struct MatchConfiguration;
struct PlayerConfiguration;

// One player of a debug team: his character, name, number and stored record.
struct TeamPlayerDebugConfiguration {
    std::shared_ptr<CharacterDefinition> characterDefinition;
    std::string PlayerName;
    int32_t PlayerNumber = 0;
    std::shared_ptr<PlayerConfiguration> playerConfiguration;
};

// A team the build defines, for a match scene that starts without a logged-in player and for the opponent
// of the tutorial and the slam-dunk game.
struct TeamDebugConfiguration {
    std::string TeamName;
    std::string TeamNameShort;
    std::string TeamCountryCode;
    std::shared_ptr<ClothDefinition> ClothShirt;
    std::shared_ptr<ClothDefinition> ClothShort;
    std::shared_ptr<ClothDefinition> ClothShoes;
    std::shared_ptr<ClothDefinition> ClothLogo;
    std::shared_ptr<ClothDefinition> ClothBall;
    std::shared_ptr<ClothMascotDefinition> ClothMascot;
    std::shared_ptr<ClothCheerleaderDefinition> ClothCheerleader;
    std::vector<TeamPlayerDebugConfiguration> Players;
    std::shared_ptr<FormationDefinition> Formation;
};

// The debug referee's outfit.
struct RefereeDebugConfiguration {
    std::shared_ptr<ClothDefinition> ClothShirt;
};

// Holds the game's two teams: the user's own, rebuilt whenever his read-only data arrives, and the opponent
// of the current match. It holds the build's fallback outfit, debug teams and referee shirt, keeps the
// formations' owned and new marks in step with the player's rank, and turns possession ticks into
// percentages. Its template reads the build data "TeamManager".
class TeamManager : public GameEngineSingleton<TeamManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kResourceName = "TeamManager";

    using UserDataTexts = engine::OrderedMap<std::string, std::string>;

    // None until the first login that delivers the player's team after the catalogue. The own team is shared
    // with the profile screen's stats.
    std::shared_ptr<Team> teamOwn;
    std::shared_ptr<Team> teamOpponent;
    // The items of outfit slots that stay empty.
    std::shared_ptr<ClothDefinition> fallbackClothShirt;
    std::shared_ptr<ClothDefinition> fallbackClothShoes;
    std::shared_ptr<ClothDefinition> fallbackClothShort;
    std::shared_ptr<ClothDefinition> fallbackClothLogo;
    std::shared_ptr<ClothDefinition> fallbackClothBall;
    std::shared_ptr<ClothCheerleaderDefinition> fallbackClothCheerleader;
    std::shared_ptr<ClothMascotDefinition> fallbackClothMascot;
    std::shared_ptr<ClothDefinition> fallbackClothShirtReferee;
    TeamDebugConfiguration teamDebugConfigurationOwn;
    TeamDebugConfiguration teamDebugConfigurationOpponent;
    RefereeDebugConfiguration refereeDebugConfiguration;
    // The referee shirt in use; the on-court referee wears it.
    std::shared_ptr<ClothDefinition> refereeClothDefinitionShirt;

    // The user's data arrived: a "Team" in the read-only data after the catalogue rebuilds the own team.
    void OnUserDataReceived(const std::optional<UserDataTexts>& userData,
                            const std::optional<UserDataTexts>& userReadOnlyData);
    // The catalogue arrived: the formations' marks for the rank the account knew.
    void OnCatalogItemsReceived();
    // Formations the player's rank no longer reaches are not owned; newly reachable ones become owned, and
    // new when the rank changed from a known one.
    void OnRankChanged(int32_t previousRank);
    void BuildOpponentTeam(const MatchConfiguration& matchConfiguration);
    // The opponent from the build's debug team: the tutorial's and the slam-dunk game's.
    void BuildOpponentTeam();
    // Both teams and the referee shirt from the build's debug configurations.
    void BuildDebugTeams();
    // Both teams take the debug teams' formations as they stand; the roles are not reassigned.
    void SetDebugFormations();
    int32_t CountNewFormations() const;
    void MarkAllFormationsAsNonNew();
    // The two sides' possession ticks as percentages that add up to 100; with no ticks at all the opponent
    // has 100.
    void ComputeBallPossession();
    // Nothing to free: the opponent's resources are released with the match.
    void FreeOpponentResources() {}

    // Registers the "TeamManager" template, whose editor values come from the build data.
    static void RegisterTemplate();

    void Awake() override;
};

}  // namespace courtrover
