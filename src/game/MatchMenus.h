#pragma once

namespace engine {
class Transform;
}

namespace courtrover {
class MenuManager;
}

namespace courtrover::game {

inline constexpr const char* kSpawnCoinTemplate = "SpawnCoin";

// The match screens of the menu scene: match-making, the match result, the game-mode carousel and the
// stamina popup, bound as the editor binds them, and handed to the menu manager.
void BuildMatchMenus(engine::Transform& canvas, MenuManager& manager);
// The flying coin their coin flights copy.
void RegisterMatchMenuTemplates();

}  // namespace courtrover::game
