#include "framework/BackgroundManager.h"

#include "engine/assets/AssetReference.h"
#include "engine/data/JsonRecord.h"
#include "framework/DataTemplate.h"
#include "framework/GameEngineAddressablesAssetReference.h"

namespace courtrover {

namespace {

// The build data names the pictures by their catalogue keys.
struct BackgroundManagerData {
    std::string addressableAssetSplashScreenDefault;
};
ENGINE_RECORD(BackgroundManagerData, addressableAssetSplashScreenDefault);

}  // namespace

void BackgroundManager::AddRequiredDownloadableContent(
    const std::string& loginStage, int /*iteration*/,
    std::vector<std::shared_ptr<GameEngineAddressablesAssetReference>>& references) {
    if (loginStage != kStageBeforePlayerLogin) return;
    addressableAssetSplashScreen = addressableAssetSplashScreenDefault;
    if (addressableAssetSplashScreen) references.push_back(addressableAssetSplashScreen);
}

void BackgroundManager::RegisterTemplate() {
    RegisterDataTemplate<BackgroundManager, BackgroundManagerData>(
        "BackgroundManager", [](BackgroundManager& manager, BackgroundManagerData& data) {
            manager.addressableAssetSplashScreenDefault =
                std::make_shared<GameEngineAddressablesAssetReferenceSprite>(
                    engine::AssetReference(data.addressableAssetSplashScreenDefault));
        });
}

}  // namespace courtrover
