#pragma once

// A back end with the shipped tournaments (or a copy with some values changed), seeded draws and a match
// clock of the test's own, and the calls a test makes of it as a signed-in player of rank 6.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchClockFixture.h"
#include "backend/Clock.h"
#include "backend/Statistics.h"
#include "kit/StoredReadOnly.h"

namespace backendtest {

// The shipped tournaments: RookieCup, 3 rounds at THE BLOCK for 500 CN (10 GM the second chance), 20
// leader points (10 the second chance) times 1.0, 1.5, 2.0 by round, prizes 150 CN, 300 CN, 600 CN + 5 GM,
// trophy TrophyRookie; WeekendSlam, a 2-round event at HARBOR COURT on the session tiers, weekly from
// 2026-01-09 18:00 to 01-11 22:00, with an event prize. Tournaments open at rank 6 (1200 XP).
inline constexpr int32_t kRank6Xp = 1200;
inline constexpr double kMatchSeconds = 210;
inline constexpr int64_t kDayMs = 24LL * 3600 * 1000;

inline Json FinishArgument(const std::string& matchId, int score, int opponentScore) {
    return {{"MatchID", matchId},
            {"TeamResult", {{"Score", score}, {"ShootoutPoints", 0}, {"abortReason", 0}}},
            {"ScoreOpponent", opponentScore},
            {"ScoreOpponentShootout", 0}};
}

// The position of the player's partner in the round, the player going on every round and the others'
// pairs won by the higher goals of the round (a draw to the lower slot).
inline size_t ExpectedOpponent(const Json& players, int round) {
    std::vector<size_t> slots;
    for (size_t i = 0; i < players.size(); ++i)
        slots.push_back(i);
    for (int played = 1; played < round; ++played) {
        std::vector<size_t> next;
        for (size_t pair = 0; pair + 1 < slots.size(); pair += 2) {
            const Json& a = players[slots[pair]];
            const Json& b = players[slots[pair + 1]];
            if (a["IsPlayer"] == true || b["IsPlayer"] == true)
                next.push_back(a["IsPlayer"] == true ? slots[pair] : slots[pair + 1]);
            else
                next.push_back(a["Goals"][played - 1] > b["Goals"][played - 1] ? slots[pair]
                                                                               : slots[pair + 1]);
        }
        slots = next;
    }
    for (size_t i = 0; i < slots.size(); ++i)
        if (players[slots[i]]["IsPlayer"] == true) return slots[i % 2 == 0 ? i + 1 : i - 1];
    return 0;
}

class TournamentFixture : public MatchClockFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SetXp(kRank6Xp);
    }
    backend::BackendOptions Options() override {
        backend::BackendOptions options = MatchClockFixture::Options();
        options.drawSeed = 2026;
        return options;
    }
    Json Refreshed(const Player& as) {
        return Data(
            Function("RefreshTournaments", {{"CountUserPicsMale", 3}, {"CountUserPicsFemale", 2}}, as));
    }
    Json Refreshed() { return Refreshed(player); }
    Json Cup() {
        const Json record = Stored("Tournaments");
        for (const Json& tournament : record["Tournaments"])
            if (tournament["TitleID"] == "RookieCup") return tournament;
        return Json();
    }
    std::string CupUid() { return Cup().value("UID", ""); }
    Json Started() { return Data(Function("StartTournament", {{"UID", CupUid()}})); }
    Json Info(int64_t opponentIndex) {
        return {{"UID", CupUid()}, {"TitleID", "RookieCup"}, {"OpponentIndex", opponentIndex}};
    }
    Answer StartMatch(int64_t opponentIndex) {
        return Function("StartMatch", {{"TierID", "stadium_block"}, {"TournamentInfo", Info(opponentIndex)}});
    }
    // The cup's next match started against the bracket's opponent, played on the match clock and finished
    // with that score.
    Json Play(int score, int opponentScore) {
        const Json cup = Cup();
        const Json started = Data(StartMatch(ExpectedOpponent(cup["Players"], cup["Round"])));
        const std::string matchId = started["MatchConfiguration"].value("MatchID", "");
        EXPECT_FALSE(matchId.empty()) << started;
        lastMatchId = matchId;
        matchClock->AdvanceSeconds(kMatchSeconds);
        return Data(Function("FinishMatch", FinishArgument(matchId, score, opponentScore)));
    }
    int64_t LeaderPoints() {
        auto store = server->GetStore().Begin();
        return backend::ReadStatistic(store, server->GetStatisticSettings(), player.playFabId, "LeaderPoints")
            .value_or(0);
    }
    // Everything a refused call must leave as it was.
    Json Everything() {
        return {{"Tournaments", Stored("Tournaments")},
                {"Trophies", Stored("Trophies")},
                {"CN", Balance("CN")},
                {"GM", Balance("GM")},
                {"LeaderPoints", LeaderPoints()}};
    }

    std::string lastMatchId;
};

}  // namespace backendtest
