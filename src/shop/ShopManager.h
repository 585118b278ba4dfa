#pragma once

#include <functional>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The player's shops and their offers, refreshed from the back end.
class ShopManager : public GameEngineSingleton<ShopManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // Requests not yet sent; the update routine sends them together as one "ShopUpdate".
    std::vector<std::function<void()>> pendingShopUpdates;

    void UpdateShop(std::function<void()> onDone) { pendingShopUpdates.push_back(std::move(onDone)); }
};

}  // namespace courtrover
