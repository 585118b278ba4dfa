#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace engine {
class Sprite;
}

namespace courtrover {

// How one currency is shown (build data): its name, code, icons and the inline-icon markup styled text
// labels show in its place, one per variant (single, pile, max).
struct GameEnginePlayerAccountCurrencyConfiguration {
    std::string name;
    // The currency code; the key.
    std::string shortName;
    std::shared_ptr<engine::Sprite> sprite;
    // May be missing.
    std::shared_ptr<engine::Sprite> spriteStack;
    // Indexed by the variant; a missing entry shows no icon.
    std::vector<std::string> spriteString;
};
// The icons are images of the build, not data.
ENGINE_RECORD(GameEnginePlayerAccountCurrencyConfiguration, name, shortName, spriteString);

}  // namespace courtrover
