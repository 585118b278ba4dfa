/*
 * Turns the changing state of the match driver into lines of text. After each frame LateUpdate
 * finds the driver and Watch compares its fields with the copy in seen_; a field that has just
 * left its idle value is an event and gives a line. The copy is renewed at the end of Watch, so an
 * event that lasts many frames is written once. The text in stoppage_ carries the cause of a stop
 * over to the later inbound line.
 */
#include "match/MatchReport.h"

#include <array>
#include <cstdio>

#include "collection/PlayerResult.h"
#include "engine/data/CompactJsonWriter.h"
#include "engine/data/JsonMapping.h"
#include "match/Player.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match/TeamResult.h"

namespace courtrover {

namespace {

using TeamSide = Game::TeamSide;

const char* SideName(TeamSide side) {
    return side == TeamSide::Team1 ? "Team1" : side == TeamSide::Team2 ? "Team2" : "nobody";
}

const char* SideOf(const Game& game, int32_t who) {
    // An index with no player behind it, such as that of a loose ball, reads as "nobody".
    const Stick* player = game.StickAt(who);
    return SideName(player ? player->teamSide : TeamSide::NotSet);
}

std::string Score(const Game& game) {
    return std::to_string(game.TeamScore(TeamSide::Team1)) + ":" +
           std::to_string(game.TeamScore(TeamSide::Team2));
}

int32_t FreeThrowAttempts(const Team* team) {
    return team ? team->teamResult.FreeThrowAttempts : 0;
}

std::string BasketKind(const Game& game) {
    // The order decides when several marks are set: a free throw comes before all else, and an
    // alley-oop before a dunk. Points matter last, so a released dunk is a "dunk" even if
    // shotPoints were 3.
    if (game.penalty != TeamSide::NotSet) return "free throw";
    if (game.alleyOopReleased) return "alley-oop";
    if (game.dunkReleased) return "dunk";
    return game.shotPoints == 3 ? "three" : "shot";
}

}  // namespace

std::string MatchReport::Clock(const Game& game) {
    // The game time counts sixtieths of a second, and fractions are cut off. A time of 43500 gives
    // 725 seconds and so "12:05".
    const auto sixtieths = static_cast<int64_t>(game.time);
    const int64_t seconds = sixtieths / 60;
    char text[32];
    std::snprintf(text, sizeof text, "P%d %02lld:%02lld", static_cast<int>(game.period),
                  static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
    return text;
}

void MatchReport::Write(const std::string& line) const {
    if (write) write(kPrefix + line);
}

Game* MatchReport::RunningGame() {
    return Game::FirstActive();
}

void MatchReport::LateUpdate() {
    // The driver is looked for only while none is watched: it stays for the whole match.
    Game* game = watched_ ? watched_.Get() : RunningGame();
    if (!game) return;
    if (watched_.Get() != game) {
        watched_ = game;
        seen_ = Seen{};
        // The kickoff value is taken over from the driver, so a tip-off needs a change seen from
        // now on. The other fields start idle, so an event already standing is reported in the
        // first pass.
        seen_.kickoff = game->kickoff;
        stoppage_ = "restart";
        finalWritten_ = false;
    }
    Watch(*game);
}

void MatchReport::Watch(const Game& game) {
    const TeamManager* teams = TeamManager::Instance();
    const std::array<const Team*, 2> sides{teams->teamOwn.get(), teams->teamOpponent.get()};

    if (seen_.kickoff != 0 && game.kickoff == 0 && game.start != 0) {
        // At the tip-off the ball may still be on its way: getBall names the player about to
        // receive it, and -1 there means that hasBall is asked instead.
        const int32_t receiver = game.getBall != -1 ? game.getBall : game.hasBall;
        Write(Clock(game) + " tip-off " + SideOf(game, receiver) + " player " + std::to_string(receiver));
    }
    if (seen_.goal == TeamSide::NotSet && game.goal != TeamSide::NotSet) {
        // With the scores at 3 and 0 such a line reads "P1 12:05 basket Team1 player 7 three 3
        // 3:0".
        Write(Clock(game) + " basket " + SideName(game.goal) + " player " + std::to_string(game.lastShot) +
              " " + BasketKind(game) + " " + std::to_string(game.shotPoints) + " " + Score(game));
        stoppage_ = "basket";
    }
    for (size_t i = 0; i < sides.size(); ++i) {
        const int32_t attempts = FreeThrowAttempts(sides[i]);
        if (attempts > seen_.freeThrowAttempts[i])
            Write(Clock(game) + " free throw " + SideName(i == 0 ? TeamSide::Team1 : TeamSide::Team2) + " " +
                  std::to_string(game.penaltyCount) + " to take");
        // Stored even when it has fallen, so that counting up again from 0 is noticed. Two
        // attempts added within one frame give a single line.
        seen_.freeThrowAttempts[i] = attempts;
    }
    if (seen_.foul == TeamSide::NotSet && game.foul != TeamSide::NotSet) {
        Write(Clock(game) + " foul " + SideName(game.foul) + " player " + std::to_string(game.foulStick) +
              " on " + std::to_string(game.fouledStick) + " free throws " +
              std::to_string(game.penaltyCount));
        stoppage_ = game.penaltyCount > 0 ? "free throws" : "foul";
    }
    // While a basket stands, the ball going out is part of it, and the cause stays "basket". This
    // check and those above must come before the inbound check, which uses up the cause in the
    // same pass.
    if (seen_.out == Game::Out::NotSet && game.out != Game::Out::NotSet && game.goal == TeamSide::NotSet)
        stoppage_ = game.timeShot < 0.1f ? "shot clock" : "ball out";
    if (seen_.throwin == Game::Out::NotSet && game.throwin != Game::Out::NotSet) {
        const bool team1 = game.throwin == Game::Out::Throwin1;
        Write(Clock(game) + " inbound " + SideName(team1 ? TeamSide::Team1 : TeamSide::Team2) + " after " +
              stoppage_);
        // The cause is spent; an inbound with no stop noticed before it is then reported as "after
        // restart".
        stoppage_ = "restart";
    }
    if (seen_.end == 0 && game.end != 0) Write(Clock(game) + " period end " + Score(game));
    // The driver's end value stays at or above the limit for more than one frame, so the flag, not
    // a comparison with seen_, keeps the final report to one.
    if (!finalWritten_ && game.endMatch >= 7) Final(game);

    seen_.kickoff = game.kickoff;
    seen_.goal = game.goal;
    seen_.foul = game.foul;
    seen_.out = game.out;
    seen_.throwin = game.throwin;
    seen_.end = game.end;
    seen_.endMatch = game.endMatch;
}

void MatchReport::Final(const Game& game) {
    finalWritten_ = true;
    Write("final " + Score(game));
    const TeamManager* teams = TeamManager::Instance();
    const std::array<std::pair<const char*, const Team*>, 2> sides{
        {{"Team1", teams->teamOwn.get()}, {"Team2", teams->teamOpponent.get()}}};
    for (const auto& [name, team] : sides) {
        if (!team) continue;
        Write(std::string(name) + " " + engine::SerializeCompact(engine::ToJson(team->teamResult)));
    }
    for (const auto& [name, team] : sides) {
        if (!team) continue;
        for (size_t i = 0; i < team->players.size(); ++i) {
            // The number written is the place in the team's list, so an empty place is skipped
            // without shifting the numbers after it.
            const auto& player = team->players[i];
            if (!player) continue;
            Write(std::string(name) + " player " + std::to_string(i) + " " +
                  engine::SerializeCompact(engine::ToJson(player->playerResult)));
        }
    }
}

}  // namespace courtrover
