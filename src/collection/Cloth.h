#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "collection/Rarity.h"
#include "engine/data/EnumNames.h"

namespace courtrover {

class ClothDefinition;

// A cloth item the local player owns, and the kinds of item.
struct Cloth {
    enum class ClothType : int32_t {
        Logo = 0,
        Shirt = 1,
        Short = 2,
        Shoes = 3,
        Ball = 4,
        Celebration = 5,
        Mascot = 6,
        Dunk = 7,
        Cheerleader = 8,
        None = 9
    };

    Cloth() = default;
    // A cloth of a catalogue item, as the team holder equips one.
    Cloth(std::shared_ptr<ClothDefinition> definition) : clothDefinition(std::move(definition)) {}

    // The catalogue item.
    std::shared_ptr<ClothDefinition> clothDefinition;
    std::string itemID;
    // What the back end granted: only this goes into what is sent to it.
    bool isOwning = false;
    // Shown with a "new" badge until the player has seen it.
    bool isNew = false;

    // Owned as the screens show it: granted, or every item while the game profile's cloth debug switch is
    // on.
    bool IsOwning() const;
    // The rarity its catalogue entry names; none without a definition or a readable rarity.
    std::optional<Rarity> GetRarity() const;
    // "JERSEY", "SHORTS"...: the upper-case name of a kind, singular or plural; "CLOTH" for the others.
    static std::string GetClothTypeReadableString(ClothType type, bool singular);
    // The first kind, in the order above, whose name occurs in the id ("ClothShirtLogo" is a logo); None
    // when no kind's name does.
    static ClothType GetClothTypeByItemID(const std::string& itemID);
};
ENGINE_ENUM_NAMES(Cloth::ClothType, Logo, Shirt, Short, Shoes, Ball, Celebration, Mascot, Dunk, Cheerleader,
                  None);

}  // namespace courtrover
