#pragma once

#include "collection/ItemDefinition.h"

namespace courtrover {

// A player character of the game (build data; the catalog fills in its price and custom data).
class CharacterDefinition : public ItemDefinition {};
ENGINE_RECORD(CharacterDefinition);

}  // namespace courtrover
