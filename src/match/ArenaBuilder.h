#pragma once

#include <optional>
#include <string_view>

#include "engine/data/JsonFwd.h"

namespace courtrover {

class GameStadium;

// Builds an arena's physical court from data/arenas/<name>.json: the court's gravity, the floor, the fences
// and advertising bands, and the two baskets (board, ring, net with its trigger), each surface with the named
// material the ball reacts to, dressed in the file's look (ArenaLook). Nothing (and an error line) for a
// missing or malformed file.
class ArenaBuilder {
public:
    static GameStadium* Build(std::string_view name = "default");
    // The arena's file as a JSON object; nothing for a missing or malformed file or a name that would leave
    // the arenas folder.
    static std::optional<engine::Json> ReadArena(std::string_view name);
};

}  // namespace courtrover
