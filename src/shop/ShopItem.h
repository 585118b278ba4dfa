#pragma once

namespace courtrover {

// One offer of a shop.
class ShopItem {
public:
    virtual ~ShopItem() = default;
};

}  // namespace courtrover
