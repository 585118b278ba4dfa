#pragma once

#include "engine/data/JsonRecord.h"
#include "shop/Shop.h"

namespace courtrover {

// A time-limited shop with its own presentation; its store id is its identity.
struct Promotion : Shop {
    // Carried with the promotion; the client does not read it.
    bool DidPopup = false;
};
ENGINE_RECORD(Promotion, Store, Name, DidPopup);

}  // namespace courtrover
