#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "framework/GameEngineSingleton.h"
#include "shop/Shops.h"

namespace courtrover {

// The player's shops and their offers, refreshed from the back end.
class ShopManager : public GameEngineSingleton<ShopManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    Shops shops;
    // Requests not yet sent; the update routine sends them together as one "ShopUpdate".
    std::vector<std::function<void()>> pendingShopUpdates;

    void UpdateShop(std::function<void()> onDone) { pendingShopUpdates.push_back(std::move(onDone)); }
    // An update carries only the shops that changed: each one present replaces the player's shop of its kind.
    void UpdateShops(const Shops& update);

    // Raised after the player's shops changed.
    static inline engine::Event<ShopManager> onShopUpdated;
    static void NotifyShopUpdated() { onShopUpdated.Raise(); }

    // The number on the shop button's badge: 1 while the player holds a free pack ("LV") whose
    // notification was not hidden.
    int32_t GetShopNotificationCount() const;
};

}  // namespace courtrover
