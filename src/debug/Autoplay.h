#pragma once

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Automated random play for tests; the generic base carries what every game's automated player has, and
// the settings the services read through GameEngineAutoplayBase.
template <class T>
class GameEngineAutoplay : public GameEngineSingleton<T>, public GameEngineAutoplayBase {
public:
    static constexpr TemplateAttribute templateAttribute{};

    GameEngineAutoplay() : GameEngineAutoplayBase(static_cast<engine::Component&>(*this)) {}

    // The time scale automated play wants during a match.
    float timeScaleIngame = 1.0f;
    bool IsLogEnabled = false;
    bool IsLogMenuEnabled = false;
    // The wait before the next automated click, and the open screen automated play acts on.
    float nextClickDelay = 0;
    engine::Ref<engine::Component> actingOnMenu;

    // Postpones the next automated click by a random 0 to 0.3 s, so that a screen is seen opening.
    void ApplyMenuOpenDelay() { nextClickDelay = engine::Random::Range(0.0f, 0.3f); }
    // Called after each frame of an open screen while automated play runs: notes the screen automated play
    // acts on.
    void UpdateAutoplay(engine::Component& menu) { actingOnMenu = &menu; }

    // The running automated player, without making one.
    static T* Active() {
        if (!GameEngineSingleton<T>::IsAwake()) return nullptr;
        T* autoplay = GameEngineSingleton<T>::Instance();
        return autoplay && autoplay->IsAutoplayActive ? autoplay : nullptr;
    }
};

// The game's automated player; it comes up last at start-up.
class Autoplay : public GameEngineAutoplay<Autoplay> {};

}  // namespace courtrover
