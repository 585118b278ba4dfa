#pragma once

#include <string>
#include <vector>

namespace courtrover {

// One match scene of the build: its name and the arena it is played in (data/arenas/<arena>.json).
struct MatchSceneEntry {
    std::string name;
    std::string arena;
};

// The match scenes of the build, from data/arenas/scenes.json. Each is the court of its arena with the
// scene's root "Global" (the scene's menu manager, the match driver with the bot and the input pad, the
// ball), the HUD, the cameras and the blends from and to the menu.
class MatchScenes {
public:
    static constexpr const char* kSceneTable = "scenes";

    // The table's entries; nothing (and an error line) for a missing or malformed table, entries without
    // a name or an arena left out.
    static std::vector<MatchSceneEntry> ReadSceneTable();
    // Registers a builder for every scene of the table.
    static void Register();
    // Builds the match scene of that arena into the scene being loaded.
    static void Build(const std::string& arena);
};

}  // namespace courtrover
