#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace courtrover {

class Player;

// One player of a line-up in the team screens, with the skill display of the cards (PlayerCard).
class PanelPlayerNode : public engine::Component {
public:
    std::shared_ptr<Player> player;
    bool boostOverride = false;
    bool boostOverrideValue = false;

    void ShowSkill(bool overrideBoost, bool overrideBoostValue);
};

}  // namespace courtrover
