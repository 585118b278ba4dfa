#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace courtrover {

class GameEngineMenuManager;
class Global;
class HUD;

// One match scene of the build: its name, the arena it is played in (data/arenas/<arena>.json) and, for the
// tutorial's stadium, the file of its drills and the file of its slam-dunk game.
struct MatchSceneEntry {
    std::string name;
    std::string arena;
    std::string tutorial;
    std::string slamDunk;
};

// The match scenes of the build, from data/arenas/scenes.json. Each is the court of its arena with the
// scene's root "Global" (the scene's menu manager, the match driver with the bot and the input pad, the
// ball), the HUD with its layout, the stadium's atmosphere from the arena's "atmosphere", the cameras, the
// blends from and to the menu, and the screens of the match scene.
class MatchScenes {
public:
    static constexpr const char* kSceneTable = "scenes";

    // The table's entries; nothing (and an error line) for a missing or malformed table, entries without
    // a name or an arena left out.
    static std::vector<MatchSceneEntry> ReadSceneTable();
    // Registers a builder for every scene of the table.
    static void Register();
    // Builds the match scene of that arena into the scene being loaded.
    static void Build(const std::string& arena, const std::string& tutorial = "",
                      const std::string& slamDunk = "");

    // The screens of a match scene (pause, line-up, dialogs) sit above this layer; the game hands over
    // their builder at boot, for the engine run, and so the builders below; it gets the scene's root and
    // HUD. Without one a scene has no screens.
    using ScreensBuilder = std::function<void(Global& global, HUD& hud)>;
    static void SetScreensBuilder(ScreensBuilder builder);
    // The slam-dunk game sits above this layer too: its builder gets the scene's slam-dunk file
    // (data/arenas/<file>.json), root and HUD. Without one a scene has no slam-dunk game.
    using SlamDunkBuilder = std::function<void(const std::string& file, Global& global, HUD& hud)>;
    static void SetSlamDunkBuilder(SlamDunkBuilder builder);
    // The scene's menu manager is the game's own (its screens, its global spinner), which sits above this
    // layer too: its builder adds it to the scene's root. Without one the root gets the toolkit's plain
    // manager, which knows none of the game's screens.
    using MenuManagerBuilder = std::function<GameEngineMenuManager&(engine::SceneObject& root)>;
    static void SetMenuManagerBuilder(MenuManagerBuilder builder);
};

}  // namespace courtrover
