#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace engine {
class Sprite;
}

namespace courtrover {

class GameEngineAddressablesAssetReference;
class GameEngineAddressablesAssetReferenceSprite;

// The pictures behind scene transitions and the loading screen, and the splash picture the login loads
// before the player login.
class BackgroundManager : public GameEngineSingleton<BackgroundManager> {
public:
    static constexpr TemplateAttribute templateAttribute{"BackgroundManager"};
    static constexpr const char* kStageBeforePlayerLogin = "BeforePlayerLogin";

    // The stadium background of scene transitions, and the one of a transition to the tutorial stadium.
    std::shared_ptr<engine::Sprite> spriteBackgroundDefault;
    std::shared_ptr<engine::Sprite> spriteBackgroundTutorialStadium;
    // The splash picture in use (the loading screen shows its sprite), and the standard one.
    std::shared_ptr<GameEngineAddressablesAssetReferenceSprite> addressableAssetSplashScreen;
    std::shared_ptr<GameEngineAddressablesAssetReferenceSprite> addressableAssetSplashScreenDefault;

    // Adds what a login stage needs loaded: before the player login the standard splash picture, which
    // becomes the one in use; nothing at any other stage.
    void AddRequiredDownloadableContent(
        const std::string& loginStage, int iteration,
        std::vector<std::shared_ptr<GameEngineAddressablesAssetReference>>& references);

    // Registers the template with the build's pictures (data/resources/BackgroundManager.json), the
    // transitions' ones found by name among the build's pictures (BuildPictures).
    static void RegisterTemplate();
};

}  // namespace courtrover
