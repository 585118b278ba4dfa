#include "framework/GameEngineMemoryManager.h"

#include <algorithm>
#include <string>

#include "account/GameSettings.h"
#include "engine/core/Application.h"
#include "framework/GameEngineAddressables.h"

namespace courtrover {

namespace {

// Names are compared exactly: a list written in another letter case never matches.
bool Lists(const GameSettingsTextList& list, std::string_view name) {
    return list && std::find(list->begin(), list->end(), name) != list->end();
}

void Run(const std::function<void()>& measure) {
    if (measure) measure();
}

}  // namespace

std::string_view GameEngineMemoryManager::ConditionName(Condition condition) {
    switch (condition) {
        case Condition::Startup:
            return "Startup";
        case Condition::GameSceneEnter:
            return "GameSceneEnter";
        case Condition::MenuSceneEnter:
            return "MenuSceneEnter";
        case Condition::MenuSceneLoading:
            return "MenuSceneLoading";
        case Condition::GameSceneLoading:
            return "GameSceneLoading";
        case Condition::MenuOpening:
            return "MenuOpening";
        case Condition::LowMemory:
            return "LowMemory";
    }
    return {};
}

void GameEngineMemoryManager::Awake() {
    freeUnusedAddressables = [] {
        if (GameEngineAddressables* addressables = GameEngineAddressables::Instance())
            addressables->FreeUnusedAddressables();
    };
    // Our assets are freed when their last owner lets go and there is no collector to run, so these two
    // measures have nothing to do until a platform layer that needs them sets them.
    unloadUnusedAssets = [] {};
    collectGarbage = [] {};
    engine::Application::LowMemory().Subscribe(*this, [this] { OnLowMemory(); });
}

void GameEngineMemoryManager::ReleaseMemory(Condition condition) {
    const GameSettings* settings = GameSettings::Loaded();
    if (!settings || !settings->MemoryConfiguration) return;
    const GameSettingsMemoryConfiguration& configuration = *settings->MemoryConfiguration;
    const std::string_view name = ConditionName(condition);
    if (Lists(configuration.FreeAddressables, name)) Run(freeUnusedAddressables);
    if (Lists(configuration.UnloadAssets, name)) Run(unloadUnusedAssets);
    if (Lists(configuration.GC, name)) Run(collectGarbage);
}

}  // namespace courtrover
