#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/Cloth.h"
#include "engine/data/OrderedMap.h"
#include "match/TeamConfiguration.h"
#include "match/TeamResult.h"

namespace courtrover {

class CharacterDefinition;
class ClothCheerleaderDefinition;
class ClothDefinition;
class ClothMascotDefinition;
class FormationDefinition;
class Player;
struct MatchConfiguration;
struct PlayerConfiguration;
struct TeamDebugConfiguration;

// A line-up of five players with its formation, outfit, names and country, and its side's match
// statistics. The user's team is stored by the back end and changed only through "UpdateTeam",
// "UpdateTeamCloth" and "UpdateTeamConfiguration"; the opponent's comes with the match set-up.
class Team : public std::enable_shared_from_this<Team> {
public:
    static constexpr int32_t maxPlayers = 5;

    using UserDataTexts = engine::OrderedMap<std::string, std::string>;

    // The record the team was built from; the server replies update its formation and outfit.
    TeamConfiguration teamConfiguration;
    std::string teamName;
    std::string teamNameShort;
    std::string teamCountryCode;
    // The line-up in formation slot order; a slot may be empty.
    std::array<std::shared_ptr<Player>, maxPlayers> players;
    // Never empty after construction (when the formation holder has a default).
    std::shared_ptr<FormationDefinition> formationDefinition;
    std::shared_ptr<ClothDefinition> clothDefinitionShirt;
    std::shared_ptr<ClothDefinition> clothDefinitionShort;
    std::shared_ptr<ClothDefinition> clothDefinitionShoes;
    std::shared_ptr<ClothDefinition> clothDefinitionLogo;
    std::shared_ptr<ClothDefinition> clothDefinitionBall;
    std::shared_ptr<ClothMascotDefinition> clothDefinitionMascot;
    std::shared_ptr<ClothCheerleaderDefinition> clothDefinitionCheerleader;
    // The chosen celebrations and dunks; at most two after an Equip.
    std::vector<std::shared_ptr<ClothDefinition>> clothDefinitionsCelebration;
    std::vector<std::shared_ptr<ClothDefinition>> clothDefinitionsDunks;
    // Steals since the driver last called a steal foul, outside and inside the 2-point area.
    int32_t teamSteals = 0;
    int32_t teamSteals2pointArea = 0;
    TeamResult teamResult;

    // Five empty slots, the names and country of the record (the user's country when it has none), no
    // outfit, the default formation, results reset. The roles are not touched.
    explicit Team(TeamConfiguration configuration = {});
    // The players still in its slots no longer refer to it.
    ~Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    // ---- creation ----
    // The user's own team from the read-only data's "Team" and the player manager's cards; nothing when
    // there is no readable "Team".
    static std::shared_ptr<Team> CreateFromPlayerData(const UserDataTexts& userReadOnlyData);
    // The opponent of a match, with players of his own at the set-up's levels and the names and country of
    // the simulated opponent's picture.
    static std::shared_ptr<Team> CreateFromMatchConfiguration(const MatchConfiguration& matchConfiguration);
    // Another player's team with his player records.
    static std::shared_ptr<Team> CreateFromTeamConfiguration(
        const TeamConfiguration& configuration,
        const std::vector<std::shared_ptr<PlayerConfiguration>>& playerConfigurations);
    static std::shared_ptr<Team> CreateFromDebugTeam(const TeamDebugConfiguration& teamDebug);
    // The first record of the character, or nothing.
    static std::shared_ptr<PlayerConfiguration> GetPlayerConfiguration(
        const CharacterDefinition& characterDefinition,
        const std::vector<std::shared_ptr<PlayerConfiguration>>& playerConfigurations);

    // ---- line-up and formation ----
    bool HasPlayer(const Player& player) const;
    // All five slots filled.
    bool IsValid() const;
    // The slots' character item ids; nothing for an empty slot.
    std::array<std::optional<std::string>, maxPlayers> GetPlayerList() const;
    // A drag of one player onto another: two line-up players swap slots; a bench player takes the slot of
    // the line-up player, who goes to the bench. Roles follow the slots afterwards.
    void ExchangePlayers(const std::shared_ptr<Player>& replace, const std::shared_ptr<Player>& with);
    // None means the default formation.
    void SetFormation(std::shared_ptr<FormationDefinition> formation);
    // Each filled slot's player takes the role of the formation's slot.
    void UpdatePlayerRoles();

    // ---- outfit ----
    // Known items of the record's outfit fill their slots; slots still empty take the holder's fallbacks.
    void ParseCloth(const TeamConfiguration& configuration);
    // The record's formation when it names one; an unknown one is the default.
    void ParseFormation(const TeamConfiguration& configuration);
    bool IsEquipped(const std::string& itemID) const;
    // Single slots take the item; celebrations and dunks toggle it, keeping the previous choice and the
    // new one.
    void Equip(Cloth::ClothType type, const Cloth& cloth);
    void Unequip(Cloth::ClothType type, const Cloth& cloth);

    // ---- strength ----
    // The sum of the line-up players' skill values (each rounded on its own), with their role boosts when
    // asked.
    int32_t GetOverallSkillAverage(bool includeBoost) const;
    // Each filled slot's share of it, in slot order.
    std::vector<int32_t> GetPlayersSkillAverages(bool includeBoost) const;
    // The highest reachable strength: five players at the title data's MaxPlayerStrength, and the share of
    // the boosts.
    int32_t GetMaxOverallSkillTotal(bool includeBoost) const;
    int32_t GetMaxOverallSkillAverage(bool includeBoost) const;

    // ---- stamina ----
    // Only while the stamina experiment is on: a line-up player has no stamina left.
    bool HasStaminaDepletedPlayer() const;
    // Gems to refill every line-up player without stamina.
    int32_t GetStaminaDepletedPlayersCost() const;
    std::vector<std::shared_ptr<PlayerConfiguration>> GetStaminaDepletedPlayers() const;

    // Both steal counters and every counter of the side's results.
    void ResetResults();

    // ---- server calls: onDone runs once, after the reply or the error ----
    // Line-up and formation; the reply's formation is applied.
    void UpdateTeam(std::function<void()> onDone);
    // The outfit; the reply's outfit is applied.
    void UpdateCloth(std::function<void()> onDone);
    // The names and country; the reply's are taken over.
    void UpdateTeamConfiguration(const std::string& newTeamName, const std::string& teamAbbr,
                                 const std::string& countryCode, std::function<void()> onDone);

private:
    // The line-up slot of the player, or -1.
    int32_t SlotOf(const Player& player) const;
    void PutIntoSlot(int32_t slot, const std::shared_ptr<Player>& entering);
    // A new card for a character of the team, with the record it plays with.
    std::shared_ptr<Player> NewPlayer(std::shared_ptr<CharacterDefinition> character,
                                      std::shared_ptr<PlayerConfiguration> configuration);
    // The fallback items for the single slots that stayed empty.
    void FillFallbackCloth();
};

}  // namespace courtrover
