#include "framework/GameEngineAnimatedCharacterAddressable.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAddressables.h"

namespace courtrover {

void GameEngineAnimatedCharacterAddressable::LoadAnimatedCharacter(
    std::function<void(GameEngineAnimatedCharacterAddressable*)> onDone) {
    GameEngineAddressables* cache = GameEngineAddressables::Instance();
    if (!cache) return;
    // The owner (a character or cloth definition) lives for the whole run, as the definitions do.
    cache->LoadTemplate(assetReferenceTemplateAnimatedCharacter.assetReferenceTemplate,
                        [this, onDone = std::move(onDone)](std::shared_ptr<const engine::Template> loaded) {
                            ++usageCount;
                            templateAnimatedCharacter = std::move(loaded);
                            if (onDone) onDone(this);
                        });
}

void GameEngineAnimatedCharacterAddressable::Release() {
    if (GameEngine::isQuitting()) return;
    --usageCount;
    if (templateAnimatedCharacter) {
        if (GameEngineAddressables* cache = GameEngineAddressables::Instance())
            cache->ReleaseTemplate(templateAnimatedCharacter);
    }
    if (usageCount == 0) templateAnimatedCharacter.reset();
    if (usageCount < 0)
        engine::Log::Error("AnimatedCharacterDefinition: Invalid usage count " + std::to_string(usageCount));
}

}  // namespace courtrover
