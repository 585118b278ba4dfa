/*
 * Checks the character's own data: win factor, attributes, creation, user control, animation
 * requests, frame-rate-aware decay and the cache of state hashes. Most tests build the full set of
 * characters, write an input such as a skill value, a card or a control index, and read the answer
 * from the character at once, without frames. The animation test is the exception, instantiating a
 * bare template so that no state has been requested yet. Several inputs live in shared objects
 * such as the game, the profile and the scene root, so one write affects more than one character.
 */
#include <gtest/gtest.h>

#include "CourtFixture.h"
#include "collection/CharacterDefinition.h"
#include "engine/anim/Animator.h"
#include "framework/GameProfile.h"
#include "match/FakeUser.h"

namespace courtrover::testing {
namespace {

using Side = Game::TeamSide;
using State = Stick::AnimationState;
using StickModel = CourtFixture;

TEST_F(StickModel, WinFactorLeansTowardTheSideTheBotsSkillWinFavours) {
    CreateCharacters();
    Stick& user = At(0);
    Stick& bot = At(5);
    Stick& referee = *game().referee;
    const float limit = 0.4f;  // no title data: the built-in limit
    struct Case {
        float skillWin;
        float team1, team2;
    };
    // Below the limit team 1 gets (limit - skillWin) / limit, above it team 2 gets (skillWin -
    // limit) / (1 - limit), and the other side gets 0. With 0.4, a value of 0.2 gives 0.2 / 0.4 =
    // 0.5 and 0.7 gives 0.3 / 0.6 = 0.5; at the limit itself both are 0.
    for (const Case& c :
         {Case{0, 1, 0}, Case{limit, 0, 0}, Case{0.2f, 0.5f, 0}, Case{0.7f, 0, 0.5f}, Case{1, 0, 1}}) {
        court.fakeUser->skillWin = c.skillWin;
        EXPECT_NEAR(user.CalcWinFactor(), c.team1, 1e-6f) << c.skillWin;
        EXPECT_NEAR(bot.CalcWinFactor(), c.team2, 1e-6f) << c.skillWin;
        EXPECT_EQ(referee.CalcWinFactor(), 1) << c.skillWin;
        EXPECT_NEAR(user.skillWinVarianceFactor(), 1 - c.team1, 1e-6f);
    }
    // The same formula with the new limit: (0.8 - 0.4) / 0.8 = 0.5, where the built-in 0.4 would
    // have given 0.
    game().gamePlay.UserNeedsHelpToWinSkillWinLimit = 0.8f;
    court.fakeUser->skillWin = 0.4f;
    EXPECT_NEAR(user.CalcWinFactor(), 0.5f, 1e-6f) << "the title data's limit replaces 0.4";
}

TEST_F(StickModel, AttributesReadTheBoostedCard) {
    CreateCharacters();
    Stick& stick = At(0);
    // Five of the values are read as a hundredth of the card's number. Speed is squeezed into a
    // narrower range, 0.65 at 100 and 0.45 at 0, so a card without speed still moves.
    stick.player->attributesBoosted = {100, 50, 80, 30, 60, 90};
    EXPECT_FLOAT_EQ(stick.attributeSpeed(), 0.65f);
    EXPECT_FLOAT_EQ(stick.attributeAgility(), 0.5f);
    EXPECT_FLOAT_EQ(stick.attributeJumping(), 0.8f);
    EXPECT_FLOAT_EQ(stick.attributePassing(), 0.3f);
    EXPECT_FLOAT_EQ(stick.attributeShootingInside(), 0.6f);
    EXPECT_FLOAT_EQ(stick.attributeShootingOutside(), 0.9f);
    stick.player->attributesBoosted.Speed = 0;
    EXPECT_FLOAT_EQ(stick.attributeSpeed(), 0.45f);
}

TEST_F(StickModel, CreationNumbersSidesAndTablesTheCharacters) {
    CreateCharacters();
    for (int i = 0; i < 10; ++i) {
        Stick& stick = At(i);
        EXPECT_EQ(stick.KI, i);
        EXPECT_EQ(static_cast<int32_t>(stick), i);
        EXPECT_EQ(stick.teamSide, i < 5 ? Side::Team1 : Side::Team2);
        EXPECT_EQ(stick.rot3d, i < 5 ? 0.0f : 180.0f);
        EXPECT_TRUE(stick.active);
        // The slot within a team is the index modulo 5, so character 7 takes the opponent's player
        // 2.
        EXPECT_EQ(stick.player, (i < 5 ? own : opponent)->players[static_cast<size_t>(i % 5)]);
    }
    // The name carries the role the team's formation gives the slot (a guard in slot 3 of the default
    // formation), not the card's own (a post).
    EXPECT_EQ(At(3).player->characterDefinition->characterConfiguration.RoleDefault, PlayerRole::Post);
    EXPECT_EQ(At(3).Owner().Name(), "Team1 / Guard / KI:3");
    // The referee, mascots and cheerleaders share 99, outside the players' 0 to 9, so that number
    // cannot tell them apart.
    for (const auto& extra : {game().referee, game().mascots[0], game().cheerleaders[2]})
        EXPECT_EQ(extra->KI, 99);
    EXPECT_EQ(game().mascots[1]->Owner().Name(), "Mascot2");
    const Stick& stick = At(0);
    EXPECT_EQ(stick.emotionAnims.size(), 24u);
    EXPECT_EQ(stick.dunkAnims.size(), 17u);
    EXPECT_EQ(stick.slamDunkAnims.size(), 12u);
    EXPECT_EQ(stick.angryEmotionAnims.back(), State::Fail10);
    EXPECT_EQ(stick.emotionAnims[14], State::Fail1);
    EXPECT_EQ(stick.dunkAnims[16], State::DunkThreeSixtyAndHang);
    // Entry 0 of these tables is None, so the first real animation sits at index 1.
    for (const auto* table : {&stick.danceAnims, &stick.cheerleaderAnims, &stick.standardDunkAnims})
        EXPECT_EQ(table->front(), State::None);
}

TEST_F(StickModel, ControlIsNeverTheUsersInDemoMode) {
    CreateCharacters();
    game().hasCtrl = 2;
    EXPECT_TRUE(At(2).hasCtrl());
    EXPECT_FALSE(At(1).hasCtrl());
    GameProfile::Instance()->demo = true;
    EXPECT_FALSE(At(2).hasCtrl());
    EXPECT_FALSE(game().HasCtrl(2));
    EXPECT_FALSE(game().HasCtrl(&At(2)));
    // The profile comes from a shared instance, so the flag is put back. The checks above are
    // EXPECTs, which do not leave the test on failure, so this line still runs.
    GameProfile::Instance()->demo = false;
}

TEST_F(StickModel, TheFirstRequestIsAppliedEvenForNone) {
    engine::SceneObject& object = engine::Instantiate(*engine::Templates::Find("Stick"));
    Stick& stick = *object.GetComponent<Stick>();
    EXPECT_EQ(stick.animationState, State::Unknown);
    // A trigger left pending on purpose: unless the request clears it, the next advance would go
    // to Run instead of staying in Stand.
    stick.animator->SetTrigger("Run");
    stick.SetAnimationState(State::None);
    EXPECT_EQ(stick.animationState, State::None);
    stick.animator->Advance(0.1f);
    EXPECT_TRUE(stick.animator->GetCurrentAnimatorStateInfo(0).IsName("Stand"))
        << "the request reset the triggers";

    stick.SetAnimationState(State::Walk);
    stick.animator->Advance(0.2f);
    stick.animator->Advance(0.2f);
    EXPECT_TRUE(stick.animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    stick.animator->SetTrigger("Run");
    // Walk is already the current request, so this call returns without effect and the pending Run
    // trigger survives to fire.
    stick.SetAnimationState(State::Walk);
    stick.animator->Advance(0.2f);
    stick.animator->Advance(0.2f);
    EXPECT_TRUE(stick.animator->GetCurrentAnimatorStateInfo(0).IsName("Run"))
        << "asking for the state already asked for changes nothing, not even the triggers";
}

TEST_F(StickModel, DecaysApplyOncePerStartedSixtiethOfTheFrame) {
    struct Case {
        float frame;
        float factor;
    };
    // The factor is applied once per sixtieth, rounded up: 1/120 s still counts as one, 1/30 s
    // gives 0.9^2 = 0.81 and 1/20 s gives 0.9^3 = 0.729.
    for (const Case& c :
         {Case{1.0f / 60, 0.9f}, Case{1.0f / 120, 0.9f}, Case{1.0f / 30, 0.81f}, Case{1.0f / 20, 0.729f}}) {
        harness.Step(c.frame);
        EXPECT_NEAR(Stick::CalcFactorWithDeltaTime(0.9f), c.factor, 1e-5f) << c.frame;
    }
}

TEST_F(StickModel, StateHashesAreSharedThroughTheSceneRoot) {
    CreateCharacters();
    // Emptied so that the first lookup has to compute the hash and store it.
    court.global->animationHashes.clear();
    const int hash = At(0).GetHash(State::ShootJump);
    EXPECT_EQ(hash, engine::AnimatorHash("ShootJump"));
    EXPECT_EQ(court.global->animationHashes.at(static_cast<int>(State::ShootJump)), hash);
    // A value no computation would produce here shows that another character's lookup reads the
    // stored entry instead of hashing the name again.
    court.global->animationHashes[static_cast<int>(State::ShootJump)] = 12345;
    EXPECT_EQ(At(7).GetHash(State::ShootJump), 12345) << "every character reads the one cache";
}

}  // namespace
}  // namespace courtrover::testing
