/*
 * Drives a single character's actions directly and checks the counters, hands, states and speeds
 * they leave behind. Most tests call a do... method on the character that SetUp places, then read
 * its fields at once; those that look at the animator's current state first advance the harness,
 * because a request reaches the animator later. Actions block one another through shared counters,
 * so loops clear the previous action with doStand or by zeroing the counter before asking again.
 * Random choices are checked by repetition or by steering the next draw. The engine's time scale
 * is global, so tests that change it set it back to 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "CourtFixture.h"
#include "collection/ClothManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "kit/LogCapture.h"
#include "match/FakeUser.h"

namespace courtrover::testing {
namespace {

using State = Stick::AnimationState;
using Hands = Stick::Hands;

class StickActions : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        CreateCharacters();
        stick = &At(2);
        Place(*stick, {-6, 0, 3});
    }
    // Reads the state the animator is really in on layer 0, which can lag behind animationState.
    // Step the harness after a request before comparing this name.
    std::string CurrentState() const {
        return std::string(stick->animator->GetCurrentAnimatorStateInfo(0).name);
    }
    Stick* stick = nullptr;
};

// The bounds 9 and 15 both belong to the middle band: 8.9 gives kind 2, 9 and 15 give 1 or 5, and
// 15.1 gives 3 or 4.
TEST_F(StickActions, ThePassKindFollowsTheDistance) {
    struct Case {
        float distance;
        std::vector<int> kinds;
    };
    for (const Case& c : {Case{8.9f, {2}}, Case{9, {1, 5}}, Case{15, {1, 5}}, Case{15.1f, {3, 4}}}) {
        // The kind is drawn at random within a band, so one call proves little. Twenty draws check
        // that no other kind turns up, not that both kinds of a pair do.
        for (int draw = 0; draw < 20; ++draw) {
            // Clears the pass of the previous round; while one is running, doPass leaves the kind
            // as it is.
            stick->doStand();
            stick->doPass(c.distance);
            EXPECT_NE(std::find(c.kinds.begin(), c.kinds.end(), stick->pass), c.kinds.end())
                << c.distance << " gave " << stick->pass;
            const Hands hands = stick->pass == 4 || stick->pass == 5 ? Hands::Right : Hands::Both;
            EXPECT_EQ(stick->holdingBall, hands);
        }
    }
    // The last case leaves a pass of kind 3 or 4 running. A distance of 4 would give kind 2, so an
    // accepted second pass would show as a change.
    const int before = stick->pass;
    stick->doPass(4);
    EXPECT_EQ(stick->pass, before) << "one pass at a time";
}

TEST_F(StickActions, EveryPassDrawsTheBotsNextPassStyle) {
    FakeUser& bot = *court.fakeUser;
    bot.behaviourPassing = 0;
    // Both flags start true so that the false values below prove that doPass wrote them.
    bot.NextPassOffensive = bot.NextPassCheckPassPath = true;
    stick->doPass(4);
    EXPECT_FALSE(bot.NextPassOffensive);
    EXPECT_FALSE(bot.NextPassCheckPassPath);
    // behaviourPassing acts as a probability: at 0 the draw fails, at 1 it succeeds. The earlier
    // pass must be cleared first, or the second doPass would draw nothing.
    bot.behaviourPassing = 1;
    stick->doStand();
    stick->doPass(4);
    EXPECT_TRUE(bot.NextPassCheckPassPath) << "a draw in 0..1 is below 1 (or equal, at worst)";
}

TEST_F(StickActions, ATripFallsOrStumblesByOneDraw) {
    stick->runDir = {1, 0};
    struct Case {
        float low, high;
        bool forced;
        int trip;
        State state;
    };
    // Each window is narrow and lies inside one outcome's range. The last row repeats the first
    // row's window with forced set, showing that a forced trip stumbles where the same draw would
    // otherwise make him fall forwards.
    for (const Case& c :
         {Case{0.31f, 0.325f, false, 3, State::FallFront}, Case{0.64f, 0.655f, false, 4, State::FallBack},
          Case{0.69f, 0.705f, false, 2, State::Stumble}, Case{0.31f, 0.325f, true, 2, State::Stumble}}) {
        stick->doStand();
        // A stumble's target is worked out from position and direction, so both are restored for
        // each case: from x = -6, running towards +x, the target is 3 back, at x = -9.
        stick->pos3d = {-6, 0, 3};
        stick->runDir = {1, 0};
        NextDrawIn(c.low, c.high);
        stick->doTrip(c.forced);
        EXPECT_EQ(stick->trip, c.trip) << c.low;
        EXPECT_EQ(stick->animationState, c.state) << c.low;
        if (c.trip == 2) {
            EXPECT_EQ(stick->curSpeed, 0.05f);
            EXPECT_EQ(stick->runTo, (engine::Vector3{-9, 0, 3})) << "a block back against the way he ran";
        } else {
            EXPECT_EQ(stick->curSpeed, 0);
        }
    }
}

TEST_F(StickActions, BenchAndTrophyStatesAreChosenByIndex) {
    struct Case {
        Stick* who;
        const char* sitting;
        const char* cheer;
    };
    // The sitting clip is not simply the index plus one: 0 gives Sitting1 and 3 gives Sitting4,
    // but 7 gives Sitting3. Among these cases only index 0 gets the trophy cheer.
    for (const Case& c : {Case{&At(0), "Sitting1", "ChearTrophy1"}, Case{&At(3), "Sitting4", "ChearVictory2"},
                          Case{&At(7), "Sitting3", "ChearVictory2"},
                          Case{game().referee.Get(), "Sitting5", "ChearVictory2"}}) {
        stick = c.who;
        stick->dontMove = true;
        stick->doChearTrophy();
        // Gives the animator time to reach the cheer before its state is read.
        harness.Advance(0.8f);
        EXPECT_EQ(CurrentState(), c.cheer) << stick->KI;

        stick->active = false;  // on the bench: he sits down after a while
        stick->dontMove = false;
        // Sitting down comes after a delay, so this steps until the clip appears, up to the limit
        // of 3000. The assert stops the test, as the checks after it need a seated character.
        ASSERT_TRUE(harness.StepUntil([&] { return CurrentState() == c.sitting; }, 3000)) << stick->KI;
        EXPECT_EQ(stick->sitting, 1);
        stick->active = true;
    }
}

TEST_F(StickActions, AForcedDanceAlwaysChangesAndIsRequestedAgain) {
    stick->dontMove = true;
    stick->doDance(false);
    const int first = stick->dance;
    ASSERT_GE(first, 1);
    stick->doDance(false);
    EXPECT_EQ(stick->dance, first) << "an unforced dance keeps the current one";
    for (int i = 0; i < 10; ++i) {
        // Comparing with the dance just before, not with the first one, allows a dance to come
        // back later but never twice running.
        const int previous = stick->dance;
        stick->doDance(true);
        EXPECT_NE(stick->dance, previous);
        EXPECT_EQ(stick->animationState, State::Dancing);
        harness.Advance(0.3f);
        EXPECT_EQ(CurrentState(), "Dancing" + std::to_string(stick->dance));
    }
}

TEST_F(StickActions, ACelebrationNeverPlaysTheOneToAvoid) {
    // Emotions are addressed by their index in emotionAnims, so the state to avoid is turned into
    // that index first.
    const int avoided = stick->GetEmotionIndex(State::Celebration_Jump);
    // The only equipped celebration is also the one to avoid. Both the equipped choice and the
    // standard choice must then end at Celebration_AboutTime, which the loop checks.
    own->clothDefinitionsCelebration = {ClothManager::Instance()->GetClothDefinition("ClothCelebrationJump")};
    for (int i = 0; i < 40; ++i) {
        stick->doStand();
        stick->doEmotion(true, avoided);
        EXPECT_NE(stick->emotion, avoided);
        EXPECT_EQ(stick->emotionAnims[static_cast<size_t>(stick->emotion)], State::Celebration_AboutTime);
    }
    int equipped = 0;
    // The chance is 1/2 + 1/2 * 1/2 = 3/4, so about 150 of 200 are expected. The bounds lie 25 to
    // either side, roughly four standard deviations, which makes a chance failure rare.
    for (int i = 0; i < 200; ++i) {
        stick->doStand();
        stick->doEmotion(true, 0);
        if (stick->emotion == avoided) ++equipped;
    }
    // Half the time the equipped one, else one of the two standard ones: three in four.
    EXPECT_GT(equipped, 125);
    EXPECT_LT(equipped, 175);
    stick->doStand();
    stick->doEmotion(false, 0);
    EXPECT_GE(stick->emotion, stick->GetEmotionIndex(State::Fail1)) << "an angry emotion is a fail";
}

TEST_F(StickActions, ATeamWithOneEquippedDunkUsesItHalfTheTime) {
    own->clothDefinitionsDunks = {ClothManager::Instance()->GetClothDefinition("ClothDunkTomahawk")};
    GiveBall(*stick);
    int tomahawks = 0;
    // With a chance of one half, about 100 of 200 are expected, and the bounds of 70 and 130 lie
    // about four standard deviations away.
    for (int i = 0; i < 200; ++i) {
        // Zeroing the counter lets the next doDunk choose again without stepping through a whole
        // dunk.
        stick->dunk = 0;
        stick->runTo = {Game::BASKETX, 0, 0};
        stick->doDunk();
        ASSERT_TRUE(stick->dunkDefinition);
        if (stick->dunkAnims[static_cast<size_t>(stick->dunk)] == State::DunkTomahawk) ++tomahawks;
        EXPECT_EQ(stick->dunkDefinition->animationName,
                  Stick::AnimationStateName(stick->dunkAnims[static_cast<size_t>(stick->dunk)]));
    }
    EXPECT_GT(tomahawks, 70);
    EXPECT_LT(tomahawks, 130);
    engine::Time::SetTimeScale(1);
}

TEST_F(StickActions, ADunkWithoutItsDefinitionPlaysAsTheStandardDunkOrWithNeutralValues) {
    auto& cloths = ClothManager::Instance()->clothDefinitions;
    // Definitions are removed by item ID but looked up by animation name, so "ClothDunkBackflip"
    // here is what makes "DunkBackflip" unknown below.
    std::erase_if(cloths, [](const auto& cloth) { return cloth->itemID == "ClothDunkBackflip"; });
    testkit::LogCapture log;
    stick->runTo = {Game::BASKETX, 0, 0};
    stick->doDunk(State::DunkBackflip);
    EXPECT_EQ(stick->dunkAnims[static_cast<size_t>(stick->dunk)], State::DunkSlamdunk);
    ASSERT_TRUE(stick->dunkDefinition);
    EXPECT_EQ(stick->dunkDefinition->animationName, "DunkSlamdunk");
    EXPECT_TRUE(log.Contains("Stick: no dunk definition for \"DunkBackflip\""));
    stick->dunk = 0;
    // The same missing definition is asked for again; the warning count must stay at 1 rather than
    // grow with each dunk.
    stick->doDunk(State::DunkBackflip);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "reported once";

    // With the standard dunk's definition gone too, there is nothing to fall back on. The
    // requested animation is then kept and its definition filled with neutral values: factors of
    // 1, and no rotation or hang time.
    std::erase_if(cloths, [](const auto& cloth) { return cloth->itemID == "ClothDunkSlamdunk"; });
    stick->dunk = 0;
    stick->doDunk(State::DunkBackflip);
    EXPECT_EQ(stick->dunkAnims[static_cast<size_t>(stick->dunk)], State::DunkBackflip);
    const ClothDunkDefinition& neutral = *stick->dunkDefinition;
    EXPECT_EQ(neutral.animationName, "DunkBackflip");
    EXPECT_EQ(neutral.dunkAnimMultiplier, 1);
    EXPECT_EQ(neutral.jumpHeightFactor, 1);
    EXPECT_EQ(neutral.jumpRotate, 0);
    EXPECT_EQ(neutral.hangTime, 0);
    EXPECT_FALSE(neutral.useAnimationBallPivot);
    EXPECT_EQ(neutral.slowMoTimeStep, 0) << "the standard slow motion";
    EXPECT_EQ(stick->rot3dspeed, 5);
}

TEST_F(StickActions, AKnockedDownCharacterIsNotKnockedDownAgain) {
    GiveBall(*stick);
    ball().SetAcceleration(3, 0, 0);
    // Sounds are compared with a count taken beforehand, so earlier ones do not matter. The second
    // doFaint must leave the count at before + 1.
    const int before = Played("Pain");
    stick->doFaint(true);
    EXPECT_EQ(stick->faint, 1);
    EXPECT_TRUE(stick->animatedCharacter->isRagdoll);
    EXPECT_EQ(Played("Pain"), before + 1);
    EXPECT_EQ(stick->animatedCharacter->bodyPelvis->Velocity().y, 120);
    EXPECT_FALSE(stick->CanRun());
    EXPECT_TRUE(stick->isPhysics());
    stick->doFaint(true);
    EXPECT_EQ(Played("Pain"), before + 1);
}

TEST_F(StickActions, ALayUpAimsBesideTheRingOnTheShootersSide) {
    struct Case {
        float z;
        float targetZ;
        bool mirrored;
    };
    // Team 1 attacks +x with side -1.
    for (const Case& c : {Case{0, 0.75f, true}, Case{2, 0.75f, true}, Case{-2, -0.75f, false}}) {
        stick->doStand();
        stick->pos3d = {15, 0, c.z};
        stick->doShotLayUp();
        EXPECT_FLOAT_EQ(stick->runTo.x, Game::BASKETX + 0.375f);
        EXPECT_FLOAT_EQ(stick->runTo.z, c.targetZ) << c.z;
        EXPECT_EQ(stick->animator->GetBool("MirrorShotLayUp"), c.mirrored) << c.z;
        EXPECT_EQ(stick->holdingBall, c.mirrored ? Hands::Left : Hands::Right);
        // Speed is distance per sixtieth of a second. The flight lasts 0.65 * 1.3 = 0.845 s, or
        // 50.7 steps, so the speed is the distance divided by 50.7.
        EXPECT_NEAR(stick->curSpeed, Game::distToRunTo(*stick) / (0.65f * 1.3f * 60), 1e-6f);
    }
}

TEST_F(StickActions, OnlyAFreeActiveCharacterCanRun) {
    EXPECT_TRUE(stick->CanRun());
    // Walks the counters through member pointers, setting one at a time and putting it back to 0,
    // so each is shown to block running by itself.
    for (int32_t Stick::*counter :
         {&Stick::faint, &Stick::standup, &Stick::receive, &Stick::jump, &Stick::pass, &Stick::shot,
          &Stick::trip, &Stick::throwin, &Stick::dunk, &Stick::blockJump, &Stick::emotion}) {
        stick->*counter = 1;
        EXPECT_FALSE(stick->CanRun());
        stick->*counter = 0;
    }
    // Spin is kept out of the loop because it has an exception: it does not block the character
    // whose KI equals hasCtrl. Being inactive still blocks him, as the last check shows.
    stick->spin = 1;
    EXPECT_FALSE(stick->CanRun());
    game().hasCtrl = stick->KI;
    EXPECT_TRUE(stick->CanRun()) << "the user keeps running through his spin";
    stick->active = false;
    EXPECT_FALSE(stick->CanRun());
}

TEST_F(StickActions, ANewActionEndsTheDunksSlowMotion) {
    stick->dunk = 1;
    engine::Time::SetTimeScale(0.8f);
    stick->resetStats(true);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    game().isTutor = true;
    // Sets the dunk counter again so that both resetStats calls start from a running dunk and
    // isTutor is what decides whether the scale is restored.
    stick->dunk = 1;
    engine::Time::SetTimeScale(0.5f);
    stick->resetStats(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f) << "the tutorial's time is its own";
    engine::Time::SetTimeScale(1);
}

TEST_F(StickActions, ClipEventsReleaseTheBallAndNameTheDunkingHand) {
    GiveBall(*stick);
    // Hands the event straight to the character, so the handler is tested without playing a clip
    // or waiting for its time.
    auto fire = [&](const char* name) {
        engine::AnimationEvent event;
        event.functionName = name;
        stick->OnAnimationEvent(event);
    };
    fire("DribbleReleaseFastEvent");
    EXPECT_EQ(stick->dribbleState, Stick::DribbleState::BallMovingDown);
    EXPECT_EQ(stick->timerDribble, 0.75f);
    stick->run = 1;
    fire("DribbleHoldEvent");
    EXPECT_EQ(stick->dribbleState, Stick::DribbleState::HoldingBall);
    EXPECT_EQ(stick->dribbleAnimation, 1);
    EXPECT_EQ(stick->animator->GetInteger("DribbleAnimation"), 1);
    fire("DunkBallLeftHandEvent");
    EXPECT_EQ(stick->dunkHand, Hands::Left);
    fire("ThrowInReleaseBallEvent");
    EXPECT_EQ(stick->throwin, 2);
    fire("PassReleaseBallEvent");
    EXPECT_TRUE(stick->releaseBall);

    Stick& other = At(3);
    // A known starting state makes it visible that the hold event was ignored for a character
    // without the ball.
    other.dribbleState = Stick::DribbleState::NotDribbling;
    engine::AnimationEvent event;
    event.functionName = "DribbleHoldEvent";
    other.OnAnimationEvent(event);
    EXPECT_EQ(other.dribbleState, Stick::DribbleState::NotDribbling) << "only the ball holder dribbles";
}

}  // namespace
}  // namespace courtrover::testing
