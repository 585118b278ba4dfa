#pragma once

#include <functional>
#include <utility>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The Facebook sign-in service. Facebook is never supported here, so every caller hears at once that it is
// not initialised.
class GameEngineFacebook : public GameEngineSingleton<GameEngineFacebook> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Start-up calls it without a callback and does not wait.
    void Init(std::function<void(bool)> onResult = {}) {
        if (onResult) onResult(false);
    }
};

}  // namespace courtrover
