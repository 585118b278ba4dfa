// Frame cost of a stadium's atmosphere: the default arena's crowd strips, crowd flags, camera flashes,
// fires, screens and scrolling boards through one 1/60 s frame of a match that is under way. The match
// driver itself stands still, so that the frame is the atmosphere's. Target: at most 30 us per frame, the
// presentation's share of a frame with the HUD and the cameras. The benchmark reports its mean against the
// target.

#include <benchmark/benchmark.h>

#include <optional>

#include "BenchKit.h"
#include "collection/CollectionTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "framework/FrameworkTemplates.h"
#include "match/ArenaBuilder.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match_presentation/AtmosphereManager.h"
#include "match_presentation/StadiumAtmosphere.h"

namespace {

using benchkit::Measure;
using benchkit::World;

void BM_StadiumAtmosphereOneFrame(benchmark::State& state) {
    World world;
    engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
    courtrover::RegisterFrameworkTemplates();
    courtrover::RegisterCollectionTemplates();
    const std::optional<engine::Json> arena = courtrover::ArenaBuilder::ReadArena("default");
    if (!arena || !arena->contains("atmosphere")) {
        state.SkipWithError("no atmosphere in the default arena");
        return;
    }
    courtrover::Global* global = nullptr;
    {
        engine::Engine::ConstructionScope building;
        engine::SceneObject& root = engine::SceneObject::Create("Global");
        courtrover::Game& game = root.AddComponent<courtrover::Game>();
        game.isGameReady = true;
        game.SetEnabled(false);
        global = &root.AddComponent<courtrover::Global>();
        global->game = &game;
    }
    courtrover::AtmosphereManager& atmosphere =
        courtrover::StadiumAtmosphere::Build((*arena)["atmosphere"], *global);
    world.Frame();
    atmosphere.SetupIntroAtmosphere(false);
    for (int i = 0; i < 180; ++i)
        world.Frame();
    // The root enables the driver once the match content is there; it stays out of the measure.
    global->game->SetEnabled(false);
    Measure(state, 30e-6, [&] { world.Frame(); });
}

}  // namespace

BENCHMARK(BM_StadiumAtmosphereOneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
