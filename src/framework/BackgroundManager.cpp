/*
 * Fills the background manager's pictures from its build data and hands the splash picture to the
 * login's loading list. The function registered with the template stores the standard splash
 * reference, which the login stage later makes the one in use, so the data has to be filled in
 * before that stage asks.
 */
#include "framework/BackgroundManager.h"

#include "engine/assets/AssetReference.h"
#include "engine/data/JsonRecord.h"
#include "framework/BuildPictures.h"
#include "framework/DataTemplate.h"
#include "framework/GameEngineAddressablesAssetReference.h"

namespace courtrover {

namespace {

// The build data names the splash picture by its catalogue key, the transitions' pictures by their names
// among the build's pictures.
struct BackgroundManagerData {
    std::string addressableAssetSplashScreenDefault;
    std::string spriteBackgroundDefault;
    std::string spriteBackgroundTutorialStadium;
};
ENGINE_RECORD(BackgroundManagerData, addressableAssetSplashScreenDefault, spriteBackgroundDefault,
              spriteBackgroundTutorialStadium);

}  // namespace

void BackgroundManager::AddRequiredDownloadableContent(
    const std::string& loginStage, int /*iteration*/,
    std::vector<std::shared_ptr<GameEngineAddressablesAssetReference>>& references) {
    // Other stages leave both the list and the splash picture in use as they are.
    if (loginStage != kStageBeforePlayerLogin) return;
    addressableAssetSplashScreen = addressableAssetSplashScreenDefault;
    // The list and the manager share one reference object. Without a standard splash the one in
    // use becomes null too, and nothing is added.
    if (addressableAssetSplashScreen) references.push_back(addressableAssetSplashScreen);
}

void BackgroundManager::RegisterTemplate() {
    RegisterDataTemplate<BackgroundManager, BackgroundManagerData>(
        "BackgroundManager", [](BackgroundManager& manager, BackgroundManagerData& data) {
            // The splash is only wrapped as a reference by its key, while the other two pictures
            // are looked up right away. Their source must therefore be set in BuildPictures
            // beforehand, or both stay null.
            manager.addressableAssetSplashScreenDefault =
                std::make_shared<GameEngineAddressablesAssetReferenceSprite>(
                    engine::AssetReference(data.addressableAssetSplashScreenDefault));
            manager.spriteBackgroundDefault = BuildPictures::Find(data.spriteBackgroundDefault);
            manager.spriteBackgroundTutorialStadium =
                BuildPictures::Find(data.spriteBackgroundTutorialStadium);
        });
}

}  // namespace courtrover
