#pragma once

namespace engine {
class Transform;
}

namespace courtrover {
class MenuManager;
}

namespace courtrover::game {

// The game-mode carousel and the stamina popup of the menu scene, bound as the editor binds them, and
// handed to the menu manager.
void BuildGameModeMenus(engine::Transform& canvas, MenuManager& manager);

}  // namespace courtrover::game
