#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/Layout.h"

namespace courtrover {

class AttributeBar;
struct PlayerAttributes;

// The six attributes of a card, in the order every bar list shows them.
enum class AttributeType {
    Speed = 0,
    Agility = 1,
    Jumping = 2,
    Passing = 3,
    ShootingInside = 4,
    ShootingOutside = 5
};

inline constexpr size_t kAttributeCount = 6;

// A card's attribute values indexed by their type.
std::array<float, kAttributeCount> AttributeValues(const PlayerAttributes& attributes);

// A row of attribute bars, one per type, each with the value an upgrade brings behind it (an offer's
// detailed player view shows one).
class PanelAttributes : public engine::Component {
public:
    // Indexed by type; a list shorter than the six types shows the first ones only.
    std::vector<engine::Ref<AttributeBar>> _attributeBars;

    // Headers read as the types' names in capitals ("SPEED", "SHOOTINGINSIDE").
    void Set(const PlayerAttributes& playerAttributes, const PlayerAttributes& playerAttributesUpgrade);

    // The six bars in a column.
    static const layout::Node& Layout();
    static constexpr std::array<const char*, kAttributeCount> kHeaders{
        "SPEED", "AGILITY", "JUMPING", "PASSING", "SHOOTINGINSIDE", "SHOOTINGOUTSIDE"};

private:
    void SetAttributeBar(AttributeType type, float value, float valueUpgrade);
};

}  // namespace courtrover
