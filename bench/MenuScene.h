#pragma once

// The game's menu scene made headless from the source tree's build data, for benchmarks of its screens
// (programs that link the game).

#include "BenchKit.h"

#include "account/PlayerAccount.h"
#include "engine/core/Scene.h"
#include "game/GameRegistration.h"
#include "ui/screens/MenuManager.h"

namespace benchkit {

// The scene's menu manager once it runs (none when it did not load); the account asks no back end.
inline courtrover::MenuManager* LoadMenuScene(World& world) {
    engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
    courtrover::game::RegisterGame();
    courtrover::PlayerAccount::SetServiceUrl("");
    engine::SceneManager::LoadScene("Menu");
    for (int i = 0; i < 600 && !courtrover::MenuManager::Current(); ++i)
        world.Frame();
    return courtrover::MenuManager::Current();
}

}  // namespace benchkit
