#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace courtrover {

// Put on a control by a screen's designer to steer automated play's clicks.
class AutoPlayHint : public engine::Component {
public:
    // Never clicked or scrolled by automated play: quitting, logging out, deleting the account, links out.
    bool IgnoreAutoPlay = false;
    // 1 or more: the percentage chance, at each click, that this control is clicked before all others; 100
    // or more always wins.
    int Priority = 0;
    // Above 0: the percentage chance that the control is left out of the ordinary candidates of a click.
    float ChanceDiscardClick = 0;
};

// A layout node's set-up (`.With<AutoPlayHint>(IgnoredByAutoplay)`) for a control that leaves the game or
// the account: automated play never presses it.
inline void IgnoredByAutoplay(AutoPlayHint& hint) {
    hint.IgnoreAutoPlay = true;
}

// A layout node's set-up for a control that a random walk of clicks would seldom reach, though unattended
// runs must (a match, the shop): the percentage chance that automated play presses it first.
inline std::function<void(AutoPlayHint&)> PreferredByAutoplay(int priority) {
    return [priority](AutoPlayHint& hint) { hint.Priority = priority; };
}

}  // namespace courtrover
