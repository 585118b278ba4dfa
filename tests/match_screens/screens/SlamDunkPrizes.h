#pragma once

#include "engine/data/Json.h"

namespace slamdunktest {

// One slot of a slam-dunk prize table: the dunks it needs and one prize, a gold pack of that many coins.
inline engine::Json Slot(int required, int amount) {
    return {{"DunksRequired", required},
            {"Prizes",
             {{{"CardPack",
                {{"SubType", "Gold"},
                 {"Content", {{{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", amount}}}}}}}}}};
}

}  // namespace slamdunktest
