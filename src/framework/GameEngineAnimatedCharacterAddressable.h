#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/GameEngineAddressablesAssetReference.h"

namespace engine {
struct Template;
}

namespace courtrover {

// The use-counted reference of one character template, loaded through the asset cache's template loads.
class GameEngineAnimatedCharacterAddressable {
public:
    explicit GameEngineAnimatedCharacterAddressable(engine::AssetReference reference)
        : assetReferenceTemplateAnimatedCharacter(std::move(reference)) {}

    GameEngineAddressablesAssetReferenceTemplate assetReferenceTemplateAnimatedCharacter;
    // The loaded template (whose root carries the character), nothing after the last release.
    std::shared_ptr<const engine::Template> templateAnimatedCharacter;
    int32_t usageCount = 0;

    // Every call loads once more and needs its own Release.
    void LoadAnimatedCharacter(std::function<void(GameEngineAnimatedCharacterAddressable*)> onDone = {});
    void Release();
};

}  // namespace courtrover
