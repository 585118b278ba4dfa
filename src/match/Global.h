#pragma once

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace courtrover {

class CamerasView;
class Game;
class HudView;
class WeatherView;

// The root of a match scene, on its object named "Global": all match code reaches the scene's main objects
// through it.
class Global : public engine::Component {
public:
    engine::Ref<Game> game;
    engine::Ref<HudView> hud;
    engine::Ref<CamerasView> cameras;
    // The current weather, as the scene's atmosphere sets it.
    engine::Ref<WeatherView> weather;
    // The opponent team is played by mascots.
    bool easterEggMascotMode = false;
    // Animator hashes of the characters' animation states, by state value, shared by all characters.
    std::unordered_map<int, int> animationHashes;

    // The current root: the cached one, else the component of the object named "Global"; nothing when there
    // is none, and nothing with an error line once the cached root was destroyed.
    static Global* global();
    // The HUD has a debug overlay and its options panel is shown.
    bool IsDebugHudOpen() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace courtrover
