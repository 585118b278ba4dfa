/*
 * Three components that remove their own object on Awake: one depending on the build type, the
 * other two unconditionally.
 */
#include "framework/GameEngineDestroy.h"

#include "engine/core/SceneObject.h"
#include "framework/GameEngine.h"

namespace courtrover {

void GameEngineDestroy::Awake() {
    using BuildType = GameEngineBuildSettings::BuildType;
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    if (!settings) return;
    const BuildType build = settings->buildType;
    // The flags add up, and one match is enough. A Staging build matches ifNonDebug as well as
    // ifLiveTest; with no flag set the object stays.
    const bool goes = (ifNonDebug && build != BuildType::Development) ||
                      (ifDevelopment && build == BuildType::Development) ||
                      (ifLiveTest && build == BuildType::Staging) ||
                      (ifProduction && build == BuildType::Production);
    if (!goes) return;
    if (disableOnly) {
        Owner().SetActive(false);
    } else {
        engine::Destroy(Owner());
    }
}

void GameEngineDestroyOnAwake::Awake() {
    engine::Destroy(Owner());
}

void DestroyIfRuntime::Awake() {
    engine::DestroyImmediate(Owner());
}

}  // namespace courtrover
