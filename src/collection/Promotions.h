#pragma once

#include <memory>
#include <vector>

#include "collection/Promotion.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The active promotions, in the back end's order, which is also the badge's rotation order and settles ties
// of the automatic pop-up. Each is shared: its offers point back at it.
struct Promotions {
    std::vector<std::shared_ptr<Promotion>> PromotionsActive;
};
ENGINE_RECORD(Promotions, PromotionsActive);

}  // namespace courtrover
