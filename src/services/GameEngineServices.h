#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The platform services of the store page: the rating prompt and the review.
class GameEngineServices : public GameEngineSingleton<GameEngineServices> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Looks again at whether the rating prompt may be offered. The game has no rating prompt and reads no
    // rate rules, so this does nothing.
    void CheckRateConditions() {}
    // Shows the rating prompt when its conditions hold and tells whether it did; with no rules, it never
    // does.
    bool ShowRateBoxOnConditions() {
        if (rateBoxReady) ++rateBoxesShown;
        return rateBoxReady;
    }
    // Forces the prompt's state, for the debug page.
    void DebugRateBox(bool ready) { rateBoxReady = ready; }

    bool rateBoxReady = false;
    int rateBoxesShown = 0;
};

}  // namespace courtrover
