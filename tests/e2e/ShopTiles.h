#pragma once

// The shop's tiles as a test finds them: the card-pack tile that sells a catalog item.

#include <string>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEngineStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "shop/screens/PanelShopCardPack.h"
#include "shop/screens/PanelShopPanels.h"
#include "shop/screens/PopupShop.h"

namespace e2e {

// The card-pack tile of the shop's packs panel that sells the item; null when none does.
inline courtrover::PanelShopCardPack* PackTile(const courtrover::PopupShop& shop, const std::string& itemId) {
    for (engine::Transform* child : shop._panelCardPacks->content->Children()) {
        auto* tile = child->Owner().GetComponent<courtrover::PanelShopCardPack>();
        if (tile && tile->storeItem && tile->storeItem->itemDefinition &&
            tile->storeItem->itemDefinition->itemID == itemId)
            return tile;
    }
    return nullptr;
}

}  // namespace e2e
