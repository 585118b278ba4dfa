#pragma once

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Automated random play for tests; the generic base carries what every game's automated player has.
template <class T>
class GameEngineAutoplay : public GameEngineSingleton<T> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Automated play runs; never in Production builds.
    bool IsAutoplayActive = false;
    // The time scale automated play wants during a match.
    float timeScaleIngame = 1.0f;
    bool IsLogEnabled = false;
    bool IsLogMenuEnabled = false;
};

// The game's automated player. It comes up last at start-up; the play itself joins it with the test tools.
class Autoplay : public GameEngineAutoplay<Autoplay> {};

}  // namespace courtrover
