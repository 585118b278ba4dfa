#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "EconomyContent.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// The role a formation's slot gives its player, and the role a character is made for.
enum class FieldRole { Post, Wing, Guard };

// One level of a character's upgrade table: what reaching it from the level before costs (cards and coins)
// and gives (experience), and the six attributes of the level.
struct UpgradeLevel {
    int64_t cards = 0;
    int64_t price = 0;
    int64_t xp = 0;
    std::array<int64_t, 6> attributes{};
};

struct CharacterContent {
    std::string itemId;
    FieldRole roleDefault = FieldRole::Post;
    // Common 0 to Mythical 4: the row of the stamina tables.
    int64_t rarity = 0;
    // Level 0 first; never empty.
    std::vector<UpgradeLevel> upgrades;

    // The card's skill value at a level: the six attributes' average in single precision, rounded half to
    // even, plus the role boost (5 % of that value, rounded up) when the slot's role is the character's own.
    int64_t SkillValue(int64_t level, std::optional<FieldRole> slotRole) const;
};

struct FormationContent {
    std::string itemId;
    int64_t minRank = 0;
    // The role of each line-up slot, in slot order.
    std::vector<FieldRole> slotRoles;
};

// The outfit slots of a team, as the item ids name them ("ClothShirt...").
enum class ClothKind { Logo, Shirt, Short, Shoes, Ball, Celebration, Mascot, Dunk, Cheerleader };

struct ClothContent {
    std::string itemId;
    ClothKind kind = ClothKind::Logo;
    // The rank that unlocks the item by itself; 0 for an item that only the player's list gives.
    int64_t locked = 0;
};

// How long a team's name may be, in UTF-16 units (as the game's inputs count).
struct NameLimits {
    int64_t minLength = 0;
    int64_t maxLength = 0;

    // What is wrong with a name: its length, a control character, or nothing but white space; nothing when
    // it is a good name.
    std::optional<std::string> Problem(std::string_view name) const;
};

// The stamina rules of the title data "Stamina": a unit regained every secondsPerUnit on the bench, up to the
// maximum of the character's rarity (row) and level (column); a unit refilled with gems costs the refill
// table's entry of the same row and column.
struct StaminaRules {
    int64_t secondsPerUnit = 0;
    std::vector<std::vector<int64_t>> maxStamina;
    std::vector<std::vector<int64_t>> refillCost;

    int64_t Maximum(const CharacterContent& character, int64_t level) const;
    int64_t RefillCost(const CharacterContent& character, int64_t level) const;
};

// What the teams are made of: the characters' upgrade tables, the formations and the clothes of the
// catalog, the limits of a team's names and the countries a team may name (teams.json), the rank table and
// the stamina rules of the title data. Loading checks it all and refuses the whole content at the first
// problem with the file and the field.
class TeamContent {
public:
    static std::optional<TeamContent> Load(const std::string& dataDirectory, const EconomyContent& economy,
                                           const TitleData& titleData, std::string* error);

    const CharacterContent* Character(std::string_view itemId) const;
    const FormationContent* Formation(std::string_view itemId) const;
    const ClothContent* Cloth(std::string_view itemId) const;
    const NameLimits& TeamName() const { return teamName_; }
    const NameLimits& TeamNameShort() const { return teamNameShort_; }
    bool KnownCountry(std::string_view code) const { return countries_.contains(code); }
    // The rank an amount of experience reaches in the title data's "PlayerProgression" (the index of the
    // last level whose XP it reaches, at most the last index); 0 without a table.
    int64_t RankOf(int64_t xp) const;
    // The experience still missing from that amount to the next level of the table; 0 past its last level
    // or without a table.
    int64_t XpMissingForNextRank(int64_t xp) const;
    const std::optional<StaminaRules>& Stamina() const { return stamina_; }

private:
    bool LoadCatalog(const std::string& catalogFile, const EconomyContent& economy, std::string* error);
    bool LoadTeams(const std::string& teamsFile, std::string* error);
    bool LoadTitleData(const std::string& titleFolder, const TitleData& titleData, std::string* error);

    std::map<std::string, CharacterContent, std::less<>> characters_;
    std::map<std::string, FormationContent, std::less<>> formations_;
    std::map<std::string, ClothContent, std::less<>> clothes_;
    NameLimits teamName_;
    NameLimits teamNameShort_;
    std::set<std::string, std::less<>> countries_;
    std::vector<int64_t> rankXp_;
    std::optional<StaminaRules> stamina_;
};

}  // namespace courtrover::backend
