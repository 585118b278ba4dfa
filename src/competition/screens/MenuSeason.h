#pragma once

#include <functional>

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The season pass road.
class MenuSeason : public Menu {
public:
    // Opens the premium pass offer over the road; onOpened runs once the offer is open.
    void PurchasePremium(std::function<void()> onOpened) {
        ++premiumOffers;
        if (onOpened) onOpened();
    }
    // Starts buying the premium pass.
    void OnPurchase() { ++premiumPurchases; }

    int premiumOffers = 0;
    int premiumPurchases = 0;
};

}  // namespace courtrover
