/*
 * Turns a card's current and upgraded attributes into two arrays in AttributeType order and gives
 * each pair of values to the bar at the same index.
 */
#include "collection/screens/PanelAttributes.h"

#include "collection/screens/AttributeBar.h"
#include "match/Player.h"

namespace courtrover {

std::array<float, kAttributeCount> AttributeValues(const PlayerAttributes& attributes) {
    // This order must match AttributeType and kHeaders, as one index serves all three.
    return {attributes.Speed,   attributes.Agility,        attributes.Jumping,
            attributes.Passing, attributes.ShootingInside, attributes.ShootingOutside};
}

void PanelAttributes::Set(const PlayerAttributes& playerAttributes,
                          const PlayerAttributes& playerAttributesUpgrade) {
    const std::array<float, kAttributeCount> values = AttributeValues(playerAttributes);
    const std::array<float, kAttributeCount> upgraded = AttributeValues(playerAttributesUpgrade);
    for (size_t type = 0; type < kAttributeCount; ++type)
        SetAttributeBar(static_cast<AttributeType>(type), values[type], upgraded[type]);
}

void PanelAttributes::SetAttributeBar(AttributeType type, float value, float valueUpgrade) {
    const auto index = static_cast<size_t>(type);
    // With four bars bound, types 4 and 5 are skipped; an empty slot is skipped too.
    if (index >= _attributeBars.size() || !_attributeBars[index]) return;
    _attributeBars[index]->Set(kHeaders[index], value, valueUpgrade, true);
}

}  // namespace courtrover
