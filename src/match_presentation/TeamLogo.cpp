#include "match_presentation/TeamLogo.h"

#include <utility>

#include "collection/ClothDefinition.h"
#include "framework/GameEngineAddressableImage.h"
#include "match/Team.h"

namespace courtrover {

void LoadTeamLogo(GameEngineAddressableImage* image, const Team* team,
                  std::function<void(std::shared_ptr<engine::Sprite>)> onLoaded) {
    if (!image || !team || !team->clothDefinitionLogo) return;
    image->LoadAsset<engine::Sprite>(
        team->clothDefinitionLogo->assetReferenceClothPreview.assetReferenceSprite, std::move(onLoaded));
}

}  // namespace courtrover
