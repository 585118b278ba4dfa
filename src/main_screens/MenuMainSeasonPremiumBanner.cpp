/*
 * Puts the joined season's header picture behind the main menu each time the component is enabled.
 * The image is switched off first, the picture's address is looked up, and the image comes back on
 * when the load has delivered a sprite.
 */
#include "main_screens/MenuMainSeasonPremiumBanner.h"

#include <memory>
#include <string>

#include "account/GameEngineCache.h"
#include "competition/SeasonsManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/GameEngineAddressableImage.h"

namespace courtrover {

namespace {

// The header picture of the joined season, when the player holds its pass and it has one.
std::string PremiumHeaderPicture() {
    if (!SeasonsManager::IsAwake()) return {};
    const SeasonsManager& seasons = *SeasonsManager::Instance();
    if (!seasons.IsSeasonAvailable() || !seasons.joinedSeason || !seasons.joinedSeason->IsPremium) return {};
    const SeasonConfiguration* playing = seasons.GetPlayingSeason();
    return playing ? playing->UrlImageMenuHeader : std::string();
}

}  // namespace

void MenuMainSeasonPremiumBanner::OnEnable() {
    SetMenuHeaderBackground();
}

void MenuMainSeasonPremiumBanner::SetMenuHeaderBackground() {
    if (!image) return;
    // Off before any early return, so a player without the pass, or a load that brings nothing,
    // leaves no old picture standing.
    image->SetEnabled(false);
    const std::string url = PremiumHeaderPicture();
    if (url.empty() || !addressableImage) return;
    engine::Ref<MenuMainSeasonPremiumBanner> self(this);
    addressableImage->LoadAsset<engine::Sprite>(url, GameEngineCache::Request::FullyCached(),
                                                [self](std::shared_ptr<engine::Sprite> sprite) {
                                                    // The load can finish after the banner or its image
                                                    // is gone, so both are checked again here.
                                                    if (!self || !sprite || !self->image) return;
                                                    self->image->SetColor(engine::Color(1, 1, 1, 1));
                                                    self->image->SetEnabled(true);
                                                });
}

}  // namespace courtrover
