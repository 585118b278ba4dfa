#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "match/Game.h"

namespace courtrover {

// Watches the match driver of the running match scene and writes a line for every event of the match as it
// happens on the game clock: the tip-off, each basket with its scorer and points, fouls, free throws,
// inbounds with their cause and the end of every period; at the end of the match the final score, both teams'
// results and every player's. Each line begins "match: " and holds nothing of the machine it runs on.
class MatchReport : public engine::Component {
public:
    static constexpr const char* kPrefix = "match: ";
    std::function<void(const std::string&)> write;

    // The driver's state after every frame's updates.
    void LateUpdate() override;

    // The driver of the match scene that runs now; nothing outside a match.
    static Game* RunningGame();

private:
    // The driver's state as last seen.
    struct Seen {
        int32_t kickoff = 0;
        int32_t end = 0;
        int32_t endMatch = 0;
        Game::TeamSide goal = Game::TeamSide::NotSet;
        Game::TeamSide foul = Game::TeamSide::NotSet;
        Game::Out throwin = Game::Out::NotSet;
        Game::Out out = Game::Out::NotSet;
        std::array<int32_t, 2> freeThrowAttempts{};
    };

    void Watch(const Game& game);
    void Final(const Game& game);
    void Write(const std::string& line) const;
    // The period and the game clock: "P1 12:05".
    static std::string Clock(const Game& game);

    engine::Ref<Game> watched_;
    Seen seen_;
    // Why the next inbound is taken.
    std::string stoppage_ = "restart";
    bool finalWritten_ = false;
};

}  // namespace courtrover
