#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// What changed in the piggy bank; an absent field stays as it is.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct PiggyBankUpdate {
    std::optional<int32_t> Points;
    std::optional<std::string> ExpireDate;
};
ENGINE_RECORD(PiggyBankUpdate, Points, ExpireDate);

}  // namespace courtrover
