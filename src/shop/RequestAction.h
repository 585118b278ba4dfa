#pragma once

#include <string>

#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"

namespace courtrover {

// A request for a screen of server data that a shop item's custom data carries ("Nothing", or
// "MenuNavigation" with the parameter "Menu"); the main menu performs it.
struct RequestAction {
    std::string Action;
    std::string Text;
    engine::OrderedMap<std::string, std::string> Parameters;
    bool Redeem = false;
};
ENGINE_RECORD(RequestAction, Action, Text, Parameters, Redeem);

}  // namespace courtrover
