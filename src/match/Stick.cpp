/*
 * Sets up a player's figure on the court and answers questions about it from the player, the game
 * and the profile. The constructor fills the animation tables, Awake finds the animator and the
 * shared game objects, and Start then takes the ball and joypad from the game Awake found. The
 * queries hold no state of their own: they read the current values at each call and fall back to a
 * default when the player or game is missing.
 */
#include "match/Stick.h"

#include "collection/CharacterDefinition.h"
#include "engine/anim/Animator.h"
#include "framework/GameProfile.h"
#include "match/FakeUser.h"
#include "match/Global.h"
#include "match/Player.h"

namespace courtrover {

namespace {

using State = Stick::AnimationState;

// Puts None at index 0 of every table, so real entries begin at index 1 and an empty list still
// gives a table of one entry.
std::vector<State> Table(std::initializer_list<State> entries) {
    std::vector<State> table{State::None};
    table.insert(table.end(), entries);
    return table;
}

// The states from first to last by their values, which run consecutively.
std::vector<State> Range(State first, State last) {
    std::vector<State> states;
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value)
        states.push_back(static_cast<State>(value));
    // Both ends are included, and no None is put in front: the result is meant to be appended to a
    // table that already has one.
    return states;
}

}  // namespace

Stick::Stick() {
    danceAnims = Table({State::Dancing1, State::Dancing2, State::Dancing3});
    cheerleaderAnims = Table({State::CheerleaderDance1, State::CheerleaderDance2, State::CheerleaderDance3});
    const std::vector<State> fails = Range(State::Fail1, State::Fail10);
    emotionAnims = Table({State::Celebration_AboutTime, State::Celebration_Archer, State::Celebration_Baby,
                          State::Celebration_BigJoy, State::Celebration_GuitarPlay,
                          State::Celebration_IceVeins, State::Celebration_Joy, State::Celebration_Jump,
                          State::Celebration_KneeCrash, State::Celebration_Pistol, State::Celebration_Ritual,
                          State::Celebration_Shake, State::Celebration_Stir});
    // The 13 celebrations take indices 1 to 13, so the fails begin at 14. Adding a celebration
    // above moves every fail up by one.
    emotionAnims.insert(emotionAnims.end(), fails.begin(), fails.end());
    standardCelebrationAnims = Table({State::Celebration_AboutTime, State::Celebration_Jump});
    angryEmotionAnims = Table({});
    angryEmotionAnims.insert(angryEmotionAnims.end(), fails.begin(), fails.end());
    standardDunkAnims = Table({State::DunkSlamdunk});
    dunkAnims =
        Table({State::DunkSlamdunk, State::DunkTomahawk, State::DunkBackwards, State::DunkBackflip,
               State::DunkHangOneArm, State::DunkThreeSixty, State::DunkWindmillOverhead, State::DunkOverhead,
               State::DunkFromTheBack, State::DunkRingRotation, State::DunkForYou,
               State::DunkThreeSixtyBackflip, State::DunkUnderTheLeg, State::DunkUnderBothLegs,
               State::DunkUnderTheLegBackwards, State::DunkThreeSixtyAndHang});
    // A selection from dunkAnims with its own numbering: index 9 is DunkRingRotation here but
    // DunkFromTheBack there, so an index from one table must not be used in the other.
    slamDunkAnims =
        Table({State::DunkSlamdunk, State::DunkTomahawk, State::DunkBackwards, State::DunkBackflip,
               State::DunkHangOneArm, State::DunkThreeSixty, State::DunkWindmillOverhead, State::DunkOverhead,
               State::DunkRingRotation, State::DunkForYou, State::DunkUnderTheLeg});
}

void Stick::Awake() {
    animator = GetComponent<engine::Animator>();
    // The first request is always applied, even of None.
    animationState = AnimationState::Unknown;
    global = Global::global();
    if (global) game = global->game;
    gp = GameProfile::Instance();
    // The names are the keys for invoking these methods later, so renaming a method means keeping
    // its string in step with the callers.
    BindInvoke("doSittingStart", [this] { doSittingStart(); });
    BindInvoke("doChearTrophyStart", [this] { doChearTrophyStart(); });
    BindInvoke("doCheerleaderDanceStart", [this] { doCheerleaderDanceStart(); });
}

void Stick::Start() {
    if (game) {
        ball = game->ball;
        joypad = game->joypad;
    }
    sprint = 1;
    sprintByUser = 1;
}

Team* Stick::team() const {
    return player ? player->team : nullptr;
}

// Hands out a plain pointer without ownership; null without a player or a definition.
const CharacterDefinition* Stick::characterDefinition() const {
    return player ? player->characterDefinition.get() : nullptr;
}

// A figure without a player counts as benched.
PlayerRole Stick::role() const {
    return player ? player->roleApplied : PlayerRole::Bench;
}

// The base of 0.45 keeps the result above zero even at a Speed of 0 or without a player; a Speed
// of 500 gives 1.45.
float Stick::attributeSpeed() const {
    return (player ? player->attributesBoosted.Speed : 0) / 500 + 0.45f;
}

// Scales 100 to 1 without clamping, so a boosted value of 200 gives 2. The attribute methods below
// do the same.
float Stick::attributeAgility() const {
    return (player ? player->attributesBoosted.Agility : 0) / 100;
}

float Stick::attributeJumping() const {
    return (player ? player->attributesBoosted.Jumping : 0) / 100;
}

float Stick::attributePassing() const {
    return (player ? player->attributesBoosted.Passing : 0) / 100;
}

float Stick::attributeShootingInside() const {
    return (player ? player->attributesBoosted.ShootingInside : 0) / 100;
}

float Stick::attributeShootingOutside() const {
    return (player ? player->attributesBoosted.ShootingOutside : 0) / 100;
}

bool Stick::hasBall() const {
    return game && game->hasBall == KI;
}

// False for every figure in demo mode; a missing profile counts as no demo.
bool Stick::hasCtrl() const {
    return game && game->hasCtrl == KI && !(gp && gp->demo);
}

// Splits the user's skillWin at the limit: Team2 works on the stretch from the limit up to 1,
// rising from 0 to 1, and Team1 on the stretch from 0 up to the limit, falling from 1 to 0.
// Without a game the skill is 0 and the limit 0.4; any other side gets 1.
float Stick::CalcWinFactor() const {
    const float skill = game && game->fakeUser ? game->fakeUser->skillWin : 0;
    const float limit = game ? game->UserNeedsHelpToWinSkillWinLimit() : 0.4f;
    switch (teamSide) {
        case TeamSide::Team2:
            return Game::ScaleValue(true, skill, limit, 1, 0, 1);
        case TeamSide::Team1:
            return Game::ScaleValue(true, skill, 0, limit, 1, 0);
        default:
            return 1;
    }
}

// A penalty for either side counts even while the game is not running.
bool Stick::IsConcentrated() const {
    return game && (game->isGameRunningCached || game->penalty != TeamSide::NotSet);
}

}  // namespace courtrover
