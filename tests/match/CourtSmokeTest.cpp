/*
 * Runs a whole court for many frames to show that its parts work together and that a run can be
 * repeated. One test takes the fixture's court and checks the models and an animator. The other
 * calls PlayFromSeed, which builds its own harness and court for each run and returns the end
 * state as a flat list of numbers to compare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CourtFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace courtrover::testing {
namespace {

using Court = CourtFixture;

TEST_F(Court, EveryCharacterGetsItsModelAndPlays) {
    CreateCharacters();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(At(i).animatedCharacter) << i;
    EXPECT_TRUE(game().referee->animatedCharacter);
    for (const auto& extra : game().mascots)
        EXPECT_TRUE(extra->animatedCharacter);
    for (const auto& extra : game().cheerleaders)
        EXPECT_TRUE(extra->animatedCharacter);
    harness.StepFrames(120);
    EXPECT_TRUE(At(0).animator->IsInitialized());
}

// Where everything stands after a stretch of live play in which the players run to drawn targets.
std::vector<float> PlayFromSeed(uint32_t seed) {
    testkit::EngineHarness harness(seed);
    auto court = MatchCourt::Build();
    MatchCourt::LoadCharacterModels();
    harness.Step();
    auto own = MatchCourt::CatalogueTeam(0, "ClothShirtRed");
    auto opponent = MatchCourt::CatalogueTeam(5, "ClothShirtBlue");
    Game& game = *court->game;
    game.CreateStickmen(own.get(), opponent.get());
    game.CreateAnimatedCharacters(own.get(), opponent.get());
    game.isGameRunningCached = true;
    game.start = 1;
    game.hasBall = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // Targets are drawn at frames 0, 60, 120 and 180. Braces evaluate from left to right, so x
        // is drawn before z with any compiler.
        if (frame % 60 == 0) {
            for (int i = 0; i < game.stickCount; ++i)
                game.StickAt(i)->runTo = {engine::Random::Range(-20.0f, 20.0f), 0,
                                          engine::Random::Range(-12.0f, 12.0f)};
        }
        harness.Step();
    }
    std::vector<float> state;
    for (int i = 0; i < game.stickCount; ++i) {
        const Stick& stick = *game.StickAt(i);
        state.insert(state.end(), {stick.pos3d.x, stick.pos3d.z, stick.rot3dnow, stick.curSpeed});
    }
    const engine::Vector3 ball = court->ball->Position();
    state.insert(state.end(), {ball.x, ball.y, ball.z});
    return state;
}

TEST(CourtRuns, PlayIsTheSameForTheSameSeed) {
    // This test has no fixture to make these registrations, so it makes them before the first
    // court is built.
    GameEngineAnimatedCharacter::RegisterSyntheticRig();
    RegisterCollectionTemplates();
    RegisterMatchTemplates();
    const std::vector<float> first = PlayFromSeed(7);
    // The floats are compared exactly, without tolerance. Seed 8 shows that the seed matters, as a
    // state that never changed would pass the first check too.
    EXPECT_EQ(PlayFromSeed(7), first);
    EXPECT_NE(PlayFromSeed(8), first);
}

}  // namespace
}  // namespace courtrover::testing
