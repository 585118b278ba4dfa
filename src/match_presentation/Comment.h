#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/EnumNames.h"
#include "match/Game.h"

namespace engine {
class AudioClip;
}

namespace courtrover {

class Commentator;
class Team;
class TeamManager;

enum class CommenPriority : int32_t { Low = 0, Mid = 1, High = 2 };
enum class CommentReset : int32_t { OnHandle = 0, Never = 1 };
ENGINE_ENUM_NAMES(CommenPriority, Low, Mid, High);
ENGINE_ENUM_NAMES(CommentReset, OnHandle, Never);
// Check marks a situation comment, which the commentator asks every frame; the others wait for a reported
// match event.
enum class CommentEvent : int32_t {
    Check = 0,
    PrepareKickOff = 1,
    ShootHard = 2,
    GoalPost = 3,
    Goal = 4,
    GameEnd = 5,
    GoalieSave = 6,
    Intercept = 7,
    GoalMiss = 8,
    HalfTime = 9,
    Header = 10,
    Tackle = 11,
    Foul = 12,
    Rebound = 13,
    OwnGoal = 14,
    ThrowIn = 15,
    Corner = 16
};

// A group of recorded commentary lines for one situation, below a stadium's commentator.
class Comment : public engine::Component {
public:
    // Played, and waiting for its reset.
    bool handled = false;
    // Percent: the chance to be taken when its situation holds.
    int32_t chance = 100;
    // Seconds to wait before the comment may be taken.
    float timeoutComply = 0;
    float timeoutHandle = 0;
    float timerHandle = 0;
    float timerComply = 0;
    CommenPriority priority = CommenPriority::Low;
    CommentEvent commentEvent = CommentEvent::Check;
    CommentReset resetEvent = CommentReset::OnHandle;
    bool multiStage = false;
    std::vector<std::shared_ptr<engine::AudioClip>> AudioClips;
    engine::Ref<Commentator> commentator;
    engine::Ref<Game> game;
    TeamManager* teamManager = nullptr;

    // Both timers start at their timeouts, so that the comment may be taken at once.
    virtual void Initialize(Commentator* owner, Game* match, TeamManager* teams);
    // Whether its situation holds now.
    virtual bool Check() { return false; }
    // Ready to be played again.
    virtual void Reset();
    virtual void MultiStageReportEvent(CommentEvent /*event*/) {}
    virtual bool MultiStageIsFinalized() { return true; }
    // Plays it through the commentator (who may refuse) and counts it as handled; a comment that resets on
    // handling is ready again at once, one that never resets stays handled for the match.
    virtual void Handle();

    // One of its clips at random; nothing when it has none.
    std::shared_ptr<engine::AudioClip> GetRandomClip() const;
    void ResetTimers();

protected:
    // The clock minutes the HUD last showed; -1 without a HUD.
    static int32_t ClockMinutes();
};

// The first half is well under way: the clock shows more than 30 minutes.
class CommentFirst45 : public Comment {
public:
    bool Check() override;
};

// The clock reaches a minute drawn from 80 to 84, which a 48-minute match never shows.
class CommentEnding : public Comment {
public:
    int32_t minute = 0;

    void Initialize(Commentator* owner, Game* match, TeamManager* teams) override;
    bool Check() override;
};

// A comment on the two teams of the match, the user's and the opponent, as they are at its start.
class CommentOnTeams : public Comment {
public:
    std::shared_ptr<Team> teamOwn;
    std::shared_ptr<Team> teamOther;

    void Initialize(Commentator* owner, Game* match, TeamManager* teams) override;
};

// Both teams together have scored more than 3 points or tried more than 3 field goals.
class CommentEntertaining : public CommentOnTeams {
public:
    bool Check() override;
};

// Past minute 10 and nobody has scored.
class CommentGoalless : public CommentOnTeams {
public:
    bool Check() override;
};

// One player has held the ball for more than 6 s.
class CommentJuggle : public Comment {
public:
    static constexpr float kHoldingSeconds = 6;

    float timeSame = 0;
    int32_t hasBall = -1;

    bool Check() override;
    void Reset() override;
};

// Never holds; it answers whether the current or the last ball holder stands in his offence half.
class CommentPenaltyArea : public Comment {
public:
    bool prevIn = false;

    bool Check() override;
    bool LastPlayerInOffenseSide() const;
};

// Never holds.
class CommentGeneric : public Comment {};

// After an inbound: someone holds the ball, of the inbounding team (success) or of the other (fail). Their
// event stage keeps the team that held the ball then; they are done once someone holds it.
class CommentThrowIn : public Comment {
public:
    Game::TeamSide teamThrowIn = Game::TeamSide::NotSet;

    CommentThrowIn() { multiStage = true; }
    void MultiStageReportEvent(CommentEvent event) override;
    bool MultiStageIsFinalized() override;

protected:
    // The side of the player holding the ball; NotSet when nobody does.
    Game::TeamSide HolderSide() const;
};

class CommentThrowInSuccess : public CommentThrowIn {
public:
    bool Check() override;
};

class CommentThrowInFail : public CommentThrowIn {
public:
    bool Check() override;
};

}  // namespace courtrover
