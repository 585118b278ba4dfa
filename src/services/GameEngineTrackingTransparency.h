#pragma once

#include <functional>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The platform's tracking permission prompt. This platform has none: the answer comes at once.
class GameEngineTrackingTransparency : public GameEngineSingleton<GameEngineTrackingTransparency> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    void RequestAuthorization(const std::function<void()>& onAnswered) {
        if (onAnswered) onAnswered();
    }
};

}  // namespace courtrover
