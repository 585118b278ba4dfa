#pragma once

#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// A video of an ads-pack cycle that the back end counted.
struct AdsPacksUpdateWatch {
    std::string Uid;
    std::string WatchId;
};
ENGINE_RECORD(AdsPacksUpdateWatch, Uid, WatchId);

}  // namespace courtrover
