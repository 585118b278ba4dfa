#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace courtrover::game {

// The unattended matches: once the services are up, the given number of matches one after the other, each
// started without a calling screen into the match scene in the one-against-one mode with the debug teams
// (nobody signs in), played to the end of the match and back to the menu. Every line of the match report goes
// to `report`. The run then quits with 0, or with 1 as soon as a match is still running at its frame bound.
struct MatchRunSettings {
    static constexpr const char* kDefaultScene = "StadiumTheBlock";
    // With its stoppages and replays a match lasts about 54,000 frames.
    static constexpr int32_t kFramesPerMatch = 150000;

    std::string scene = kDefaultScene;
    int32_t matches = 1;
    int32_t framesPerMatch = kFramesPerMatch;
    std::function<void(const std::string&)> report;
};

inline constexpr const char* kMatchRunSceneName = "MatchRun";

// Registers the scene that runs the matches of these settings.
void RegisterMatchRunScene(MatchRunSettings settings);

class MatchRun : public engine::Component {
public:
    // One match: fresh debug teams, and the switch into the scene without a calling screen.
    static void StartMatch(const std::string& scene);
    // Whether the match that has started is over and the menu shows; `started` notes that it began.
    static bool BackInMenu(bool& started);
    // After a frame of a match played unattended: keeps it going without the connection dialog of a
    // signed-out player's match (nobody is offline), and tells what `BackInMenu` tells.
    static bool UnattendedFrameEnds(bool& started);

    MatchRunSettings settings;
    // Matches played to the menu so far.
    int32_t finished = 0;

    void Start() override;

private:
    engine::Routine Run();
};

}  // namespace courtrover::game
