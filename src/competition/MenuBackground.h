#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace courtrover {

// Lays the active season's picture over the menu background: the item named by the season's ID in a
// collection of the resource catalogue.
class MenuBackground : public engine::Component {
public:
    // The collection with one overlay picture per season.
    std::string _resourceCollectionOverlay;
    // Switched off while there is no picture.
    engine::Ref<engine::Image> _overlay;

    void SetSeasonalOverlay();
    // "<collection>/<season ID>", or empty without an active season or its ID.
    std::string GetResourcePathSeasonOverlay() const;
    void EnableOverlay(bool isEnabled);

    void OnEnable() override { SetSeasonalOverlay(); }
};

}  // namespace courtrover
