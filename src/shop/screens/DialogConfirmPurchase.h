#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace playfab {
struct StoreItem;
}

namespace courtrover {

class Avatar;
class ShopItem;

// Asks the player to confirm a purchase: a component of the confirmation dialog's template.
class DialogConfirmPurchase : public engine::Component {
public:
    enum class ConfirmationType : int32_t {
        LegendaryMonday = 0,
        PlayerDeal = 1,
        DailyDeal = 2,
        ShopCardPack = 3,
        Avatar = 4,
        RoverTickets = 5,
        PiggyBank = 6
    };

    std::shared_ptr<const ShopItem> _shopItem;
    std::shared_ptr<const playfab::StoreItem> _storeItem;
    std::shared_ptr<const Avatar> _avatar;
    ConfirmationType _confirmationType = ConfirmationType::LegendaryMonday;

    // Keeps what is bought and which question to ask.
    void Set(std::shared_ptr<const ShopItem> shopItem, std::shared_ptr<const playfab::StoreItem> storeItem,
             std::shared_ptr<const Avatar> avatar, ConfirmationType confirmationType) {
        _shopItem = std::move(shopItem);
        _storeItem = std::move(storeItem);
        _avatar = std::move(avatar);
        _confirmationType = confirmationType;
    }
};

}  // namespace courtrover
