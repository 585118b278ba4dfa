/*
 * Counts the timer down by each update's time step and asks for the menu scene once, since a timer
 * at 0 stops later updates at the first test.
 */
#include "framework/EmptyLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/SceneTransitionManager.h"

namespace courtrover {

void EmptyLoader::Update() {
    if (timer <= 0) return;
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    timer = 0;
    engine::Log::Info("EmptyLoader: load menu");
    engine::SceneManager::LoadScene(SceneTransitionManager::kMenuScene);
}

}  // namespace courtrover
