#pragma once

#include <functional>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The slam-dunk side game as the loading screen asks about it: whether an attempt is at hand, and the
// preparation before its scene starts. The game itself, its rounds and its back-end calls come with the
// slam-dunk screens.
class SlamDunkManager : public GameEngineSingleton<SlamDunkManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The title data's "SlamDunk" lets this player play, and a free ("SD") or golden ("GD") attempt is at
    // hand; with withPurchase golden attempts the store sells count too.
    bool IsSlamDunkAvailable(bool withPurchase) const;
    // Readies the game before its scene starts; exactly one of the callbacks.
    void PrepareSlamDunk(std::function<void()> onSuccess, std::function<void()> onError);
};

}  // namespace courtrover
