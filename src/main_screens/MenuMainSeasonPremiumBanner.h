#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace courtrover {

class GameEngineAddressableImage;

// The picture behind the main menu's header for a player who holds the pass of the season he joined,
// when the season has one.
class MenuMainSeasonPremiumBanner : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<GameEngineAddressableImage> addressableImage;

    void OnEnable() override;
    // Hides the picture, then asks for the season's picture (kept in the memory and disk caches) and shows
    // it once it is there. The main menu runs it again whenever a popup over it closes.
    void SetMenuHeaderBackground();
};

}  // namespace courtrover
