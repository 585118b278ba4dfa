#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace courtrover {

class GameEngineStoreItem;

// What a shop pack's tile hands to the pack details popup: the offer, its picture, the texts already made
// and the tile's own click for buying from the popup.
struct PanelCardPackDetailsConfigData {
    std::shared_ptr<GameEngineStoreItem> StoreItem;
    std::shared_ptr<engine::Sprite> CardPackSprite;
    std::string Header;
    std::string Tier;
    std::string TotalCardsHint;
    std::string CurrencyHint;
    std::string PlayerCardsHint;
    std::function<void()> OnPurchase;
};

}  // namespace courtrover
