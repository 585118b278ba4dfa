#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace courtrover {

// One 3D badge of the player's league in the stadium's decoration. It takes the mesh and material of its
// league's badge template; without a template it is hidden.
class LeagueTierBadge : public engine::Component {
public:
    void Setup();
};

// The stadium's badges of the league the match is played in: shown in a league or pinnacle arena outside the
// tutorial, hidden elsewhere.
class LeagueTier : public engine::Component {
public:
    std::vector<engine::Ref<LeagueTierBadge>> leagueTierBadges;
    bool isSetUp = false;

    // Called as the stadium sets up the match's intro.
    void Setup();
};

}  // namespace courtrover
