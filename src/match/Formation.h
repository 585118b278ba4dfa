#pragma once

#include <cstdint>

#include "collection/PlayerRole.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace courtrover {

// One slot marker of a formation's layout: the role it gives its player and where his card sits in the
// line-up view. Its local position (x across, z along the court) is the slot's position.
class FormationPlayer : public engine::Component {
public:
    PlayerRole role = PlayerRole::Bench;
    // Hundredths of a line-up view unit.
    int32_t cardOffsetX = 0;
    int32_t cardOffsetY = 0;
};

// A formation's layout: its children, in order, are the slot markers; child n is line-up slot n.
class Formation : public engine::Component {
public:
    // The marker of a slot, or nothing for a slot the layout does not have.
    FormationPlayer* GetFormationPlayer(int32_t index) const;
    // Where the slot's card sits in the line-up view: in the small preview at the marker's place, in the
    // large view moved by its card offsets and spread to the view's size. (0, 0) for a missing slot.
    engine::Vector2 GetPlayerCardPosition(int32_t index, bool smallPreview) const;
};

}  // namespace courtrover
