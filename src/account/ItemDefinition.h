#pragma once

#include "account/GameEngineItemDefinition.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The game's base of catalog item definitions; characters, clothes, kits, avatars, formations and shop items
// derive from it.
class ItemDefinition : public GameEngineItemDefinition {
public:
    // Editor display switches; nothing at run time reads them.
    bool configurationShow = false;
    bool configurationShowUpgrades = false;
};
ENGINE_RECORD(ItemDefinition);

}  // namespace courtrover
