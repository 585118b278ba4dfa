#pragma once

#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Automated random play for tests; the generic base carries what every game's automated player has, and
// what the services and screens read through GameEngineAutoplayBase.
template <class T>
class GameEngineAutoplay : public GameEngineSingleton<T>, public GameEngineAutoplayBase {
public:
    static constexpr TemplateAttribute templateAttribute{};

    GameEngineAutoplay() : GameEngineAutoplayBase(static_cast<engine::Component&>(*this)) {}

    // The time scale automated play wants during a match.
    float timeScaleIngame = 1.0f;
};

// The game's automated player; it comes up last at start-up.
class Autoplay : public GameEngineAutoplay<Autoplay> {};

}  // namespace courtrover
