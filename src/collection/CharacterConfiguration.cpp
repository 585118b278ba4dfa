/*
 * Turns a character's parallel per-level lists into his upgrade table and provides equality, hash
 * and text for the stored values. HasConsistentLists guards the indexing in BuildUpgrades, and the
 * table must be built again after the lists change. Equality, hash and text cover the same fields,
 * so a new field belongs in all three; one that is hashed but not compared would let equal
 * configurations hash differently.
 */
#include "collection/CharacterConfiguration.h"

#include <functional>
#include <numeric>

#include "framework/HashCode.h"
#include "framework/ToStringHelper.h"

namespace courtrover {

namespace {

using courtrover::HashOf;

// No value hashes to 0, which a present value may do as well; telling the two apart is left to
// operator==.
template <class T>
size_t HashOf(const std::optional<T>& value) {
    return value ? HashOf(*value) : 0;
}

size_t HashOf(const std::optional<std::vector<int32_t>>& values) {
    if (!values) return 0;
    size_t seed = values->size();
    for (const int32_t value : *values)
        HashCombine(seed, HashOf(value));
    return seed;
}

}  // namespace

int32_t CharacterUpgradeConfiguration::Total() const {
    return std::accumulate(Attributes.begin(), Attributes.end(), int32_t{0});
}

// Without Cards the other lists are not looked at, so a true result does not mean that there are
// lists to index; BuildUpgrades tests Cards itself for that reason.
bool CharacterConfiguration::HasConsistentLists() const {
    if (!Cards) return true;
    return Price && XP && Attributes && Price->size() == Cards->size() && XP->size() == Cards->size() &&
           Attributes->size() == ATTRIBUTE_AMOUNT;
}

void CharacterConfiguration::BuildUpgrades() {
    // Cleared before the checks, so lists that do not fit leave an empty table rather than the one
    // from before.
    Upgrades.clear();
    if (!Cards || !HasConsistentLists()) return;
    Upgrades.reserve(Cards->size());
    for (size_t level = 0; level < Cards->size(); ++level) {
        CharacterUpgradeConfiguration& entry = Upgrades.emplace_back();
        entry.Cards = (*Cards)[level];
        entry.Price = (*Price)[level];
        entry.XP = (*XP)[level];
        // The zeros matter: SetUpgradeAttributes skips attributes whose base is 0, and those keep
        // the 0 written here.
        entry.Attributes.assign(ATTRIBUTE_AMOUNT, 0);
        // Level 0 has the plain base values. With StatsInc 2 and a base of 50, level 3 gets 50 + 2
        // * 3 = 56.
        SetUpgradeAttributes(entry.Attributes, StatsInc * static_cast<int32_t>(level));
    }
}

// Entries are overwritten with base plus upgradeValue, not added to, so repeating a call with the
// same value changes nothing. The shorter of the two lists sets how many entries are handled.
void CharacterConfiguration::SetUpgradeAttributes(std::vector<int32_t>& upgradeAttributes,
                                                  int32_t upgradeValue) const {
    if (!Attributes) return;
    const size_t count = std::min(Attributes->size(), upgradeAttributes.size());
    for (size_t i = 0; i < count; ++i)
        if ((*Attributes)[i] != 0) upgradeAttributes[i] = (*Attributes)[i] + upgradeValue;
}

bool CharacterConfiguration::operator==(const CharacterConfiguration& other) const {
    return Nr == other.Nr && Tier == other.Tier && Rarity == other.Rarity &&
           RoleDefault == other.RoleDefault && Distribution == other.Distribution &&
           MinVersion == other.MinVersion && Name == other.Name && Height == other.Height &&
           Attributes == other.Attributes && Cards == other.Cards && Price == other.Price && XP == other.XP &&
           StatsInc == other.StatsInc;
}

size_t CharacterConfiguration::GetHashCode() const {
    size_t seed = HashOf(Nr);
    // The role is cast to a plain integer for hashing, and the optional fields go through the
    // overloads above.
    for (const size_t value :
         {HashOf(Tier), HashOf(Rarity), HashOf(static_cast<int32_t>(RoleDefault)), HashOf(Distribution),
          HashOf(MinVersion), HashOf(Name), HashOf(Height), HashOf(Attributes), HashOf(Cards), HashOf(Price),
          HashOf(XP), HashOf(StatsInc)})
        HashCombine(seed, value);
    return seed;
}

std::string CharacterConfiguration::ToString() const {
    return ToStringHelper::GetObjectRepresentation("CharacterConfiguration", {{"Nr", Nr},
                                                                              {"Tier", Tier},
                                                                              {"Rarity", Rarity},
                                                                              {"RoleDefault", RoleDefault},
                                                                              {"Distribution", Distribution},
                                                                              {"MinVersion", MinVersion},
                                                                              {"Name", Name},
                                                                              {"Height", Height},
                                                                              {"Attributes", Attributes},
                                                                              {"Cards", Cards},
                                                                              {"Price", Price},
                                                                              {"XP", XP},
                                                                              {"StatsInc", StatsInc}});
}

}  // namespace courtrover
