#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// A shop of the game's server, behind one PlayFab store.
struct Shop {
    std::string Store;
    std::string Name;
};
ENGINE_RECORD(Shop, Store, Name);

}  // namespace courtrover
