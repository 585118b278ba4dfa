#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The platform services of the store page: the rating prompt and the review.
class GameEngineServices : public GameEngineSingleton<GameEngineServices> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Looks again at whether the rating prompt may be offered. The title data's rate rules and the prompt
    // come with the rating service; until then there is nothing to offer.
    void CheckRateConditions() {}
};

}  // namespace courtrover
