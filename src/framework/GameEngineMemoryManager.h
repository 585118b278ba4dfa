#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Frees memory at named moments of the game's life. Which measure runs at which moment is the title data's
// choice (the game settings' memory configuration); before the first login nothing runs.
class GameEngineMemoryManager : public GameEngineSingleton<GameEngineMemoryManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    enum class Condition : int32_t {
        Startup = 0,
        GameSceneEnter = 1,
        MenuSceneEnter = 2,
        MenuSceneLoading = 3,
        GameSceneLoading = 4,
        MenuOpening = 5,
        LowMemory = 6
    };

    static std::string_view ConditionName(Condition condition);

    // The three measures, in the order they always run. Tests and the platform layer may replace them.
    std::function<void()> freeUnusedAddressables;
    std::function<void()> unloadUnusedAssets;
    std::function<void()> collectGarbage;

    void ReleaseMemory(Condition condition);
    void OnLowMemory() { ReleaseMemory(Condition::LowMemory); }

    void Awake() override;
};

}  // namespace courtrover
