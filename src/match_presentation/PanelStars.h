#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace courtrover {

class Team;

// The team-strength star bar: a filled image whose fill tells a team's strength against the highest one.
class PanelStars : public engine::Component {
public:
    engine::Ref<engine::Image> imageFill;

    void Set(float value);
    // Fill = (the team's strength + skillDelta) / the highest reachable strength.
    void SetFromTeam(const Team& team, int32_t skillDelta, bool includeBoost);
};

}  // namespace courtrover
