#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPackContent.h"
#include "shop/CardPackContext.h"

namespace courtrover {

// One card pack. The back end decides everything about it; the client shows and opens it.
struct CardPack {
    std::string UID;
    std::string DisplayName;
    std::string SeasonId;
    std::string Type;
    std::string SuperType;
    std::string SuperID;
    std::string SubType;
    std::string ItemInstanceID;
    int32_t Tier = 0;
    bool SkipOpen = false;
    std::optional<CardPackContext> Context;
    std::vector<CardPackContent> Content;
};
ENGINE_RECORD(CardPack, UID, DisplayName, SeasonId, Type, SuperType, SuperID, SubType, ItemInstanceID, Tier,
              SkipOpen, Context, Content);

}  // namespace courtrover
