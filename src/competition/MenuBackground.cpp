/*
 * Hides the overlay at each enabling and shows it again only when the catalogue has a picture for
 * the active season, so a failed lookup cannot leave an earlier season's picture up.
 */
#include "competition/MenuBackground.h"

#include "competition/SeasonsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "shop/ResourceProvider.h"

namespace courtrover {

void MenuBackground::SetSeasonalOverlay() {
    EnableOverlay(false);
    const std::string path = GetResourcePathSeasonOverlay();
    if (path.empty()) return;
    const ResourceProvider& catalogue = *ResourceProvider::Instance();
    const auto sprite = catalogue.GetResource<engine::Sprite>(path, true);
    // The catalogue's placeholder sprite counts as no picture; otherwise it would cover the menu
    // background.
    if (!sprite || sprite == catalogue.missingSprite || !_overlay) return;
    _overlay->SetSprite(sprite);
    EnableOverlay(true);
}

std::string MenuBackground::GetResourcePathSeasonOverlay() const {
    const SeasonConfiguration* season = SeasonsManager::Instance()->GetActiveSeason();
    if (!season || season->ID.empty()) return {};
    return _resourceCollectionOverlay + "/" + season->ID;
}

void MenuBackground::EnableOverlay(bool isEnabled) {
    if (_overlay) _overlay->SetEnabled(isEnabled);
}

}  // namespace courtrover
