#pragma once

namespace engine {
class Scene;
}

namespace courtrover::game {

// The menu scene: the game's menu manager and its screens, the loading screen first.
void BuildMenuScene(engine::Scene& scene);

}  // namespace courtrover::game
