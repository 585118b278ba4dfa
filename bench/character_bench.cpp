// Frame cost of the court: sixteen characters (ten players, the referee, two mascots, three cheerleaders,
// each with its rig and ragdoll bodies) and the ball through one 1/60 s frame in live play: the players run
// to new targets, one of them dribbles the ball. Target: at most 35 us per frame, so that a whole match can
// run 300 times faster than real time. The benchmark reports its mean against the target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <memory>

#include "collection/CollectionTemplates.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/MatchCourt.h"
#include "match/MatchTemplates.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace {

using benchkit::Measure;
using benchkit::World;

void BM_SixteenCharactersAndTheBallOneFrame(benchmark::State& state) {
    engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
    World world;
    courtrover::GameEngineAnimatedCharacter::RegisterSyntheticRig();
    courtrover::RegisterCollectionTemplates();
    courtrover::RegisterMatchTemplates();
    auto court = courtrover::MatchCourt::Build();
    if (!court) {
        state.SkipWithError("no court");
        return;
    }
    courtrover::MatchCourt::LoadCharacterModels();
    world.Frame();
    auto own = courtrover::MatchCourt::CatalogueTeam(0, "ClothShirtRed");
    auto opponent = courtrover::MatchCourt::CatalogueTeam(5, "ClothShirtBlue");
    courtrover::Game& game = *court->game;
    game.CreateStickmen(own.get(), opponent.get());
    game.CreateAnimatedCharacters(own.get(), opponent.get());
    game.isGameRunningCached = true;
    game.start = 1;
    for (int i = 0; i < game.stickCount; ++i) {
        courtrover::Stick& stick = *game.StickAt(i);
        stick.pos3d = stick.runTo = {static_cast<float>(i - 5) * 4, 0, static_cast<float>(i % 3 - 1) * 5};
    }
    game.hasBall = 0;
    court->ball->Reset(game.StickAt(0)->pos3d.x, 1.9f, game.StickAt(0)->pos3d.z);

    int frame = 0;
    auto play = [&] {
        // Every player picks a new target now and then.
        if (frame++ % 90 == 0) {
            for (int i = 0; i < game.stickCount; ++i) {
                game.StickAt(i)->runTo = {engine::Random::Range(-20.0f, 20.0f), 0,
                                          engine::Random::Range(-12.0f, 12.0f)};
            }
        }
        world.Frame();
    };
    for (int i = 0; i < 180; ++i)
        play();
    Measure(state, 35e-6, play);
}

}  // namespace

BENCHMARK(BM_SixteenCharactersAndTheBallOneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
