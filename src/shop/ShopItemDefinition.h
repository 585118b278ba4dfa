#pragma once

#include "account/ItemDefinition.h"

namespace courtrover {

// An item the shops sell (a deal, a pack, a coin bundle); made from the catalog.
class ShopItemDefinition : public ItemDefinition {};
ENGINE_RECORD(ShopItemDefinition);

}  // namespace courtrover
