// The match presentation's per-frame costs. Recording one frame of the instant replay's full registration
// (250 transforms: ball, shadow, camera, two basket tops, 20 for each of the 10 players, 15 each for the
// referee and the two mascots) at most 20 us and without allocating; normalising a wrapped ring before a
// replay at most 1 ms; one frame of the HUD and the follow camera in a match under way at most 30 us (the
// atmosphere's share is atmosphere_bench's); one frame of 50 falling confetti pieces and their manager at
// most 20 us; one frame of the tutorial's step machine in a running drill at most 20 us (the players' own
// update is the match's). Each reports its mean against the target; the recording also reports the
// allocations of a frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>
#include <vector>

#include "BenchKit.h"
#include "collection/CollectionTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "match/CameraMove.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchCourt.h"
#include "match/MatchTemplates.h"
#include "match/Recorder.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/GlitterManager.h"
#include "match_presentation/HUD.h"
#include "match_presentation/Tutorial.h"
#include "match_presentation/TutorialScene.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// The replacement pair frees what it allocated with malloc; the compiler cannot see that through new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

#pragma GCC diagnostic pop

namespace {

using benchkit::Measure;
using benchkit::MeasureAfter;
using benchkit::World;

constexpr int kRegistered = 1 + 1 + 1 + 2 + 10 * 20 + 3 * 15;

courtrover::Recorder& FullRecorder() {
    engine::Engine::ConstructionScope building;
    auto& recorder = engine::SceneObject::Create("Recorder").AddComponent<courtrover::Recorder>();
    for (int i = 0; i < kRegistered; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("Recorded");
        object.GetTransform().SetPosition({static_cast<float>(i), 1, 2});
        recorder.AddObject(object.GetTransform(), courtrover::RecordObject::RecordDefaults);
    }
    return recorder;
}

void BM_RecordOneFrameOfTheFullRegistration(benchmark::State& state) {
    World world;
    courtrover::Recorder& recorder = FullRecorder();
    world.Frame();
    long frames = 0;
    const long before = allocations.load();
    Measure(state, 20e-6, [&] {
        recorder.Record(1.5f, 1.0f / 60);
        recorder.RecordNextFrame();
        ++frames;
    });
    state.counters["allocations_per_frame"] =
        frames ? static_cast<double>(allocations.load() - before) / static_cast<double>(frames) : 0;
}

void BM_NormaliseAWrappedRing(benchmark::State& state) {
    World world;
    courtrover::Recorder& recorder = FullRecorder();
    for (int i = 0; i < courtrover::Recorder::kRecordFrames + 137; ++i) {
        recorder.Record(static_cast<float>(i), 1.0f / 60);
        recorder.RecordNextFrame();
    }
    MeasureAfter(
        state, 1e-3,
        [&] {
            recorder.wrapped = true;
            recorder.writePos = 137;
        },
        [&] { recorder.PlaybackNormalize(); });
}

// The default arena's court with the build data's templates, its root and driver idle: the benchmark runs
// the steps it measures itself.
std::optional<courtrover::MatchCourt> IdleCourt() {
    engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
    courtrover::RegisterFrameworkTemplates();
    courtrover::RegisterCollectionTemplates();
    courtrover::RegisterMatchTemplates();
    courtrover::GameEngineAnimatedCharacter::RegisterSyntheticRig();
    std::optional<courtrover::MatchCourt> court = courtrover::MatchCourt::Build();
    if (court) {
        court->global->SetEnabled(false);
        court->game->SetEnabled(false);
    }
    return court;
}

void BM_HudAndFollowCameraOneFrame(benchmark::State& state) {
    World world;
    std::optional<courtrover::MatchCourt> court = IdleCourt();
    if (!court) {
        state.SkipWithError("no court");
        return;
    }
    courtrover::Game& game = *court->game;
    courtrover::HUD* hud = nullptr;
    courtrover::CameraMove* follow = nullptr;
    {
        engine::Engine::ConstructionScope building;
        hud = &engine::SceneObject::CreateWithRect("HUD").AddComponent<courtrover::HUD>();
        hud->BuildLayout();
        court->global->hud = hud;
        game.hud = hud;
        engine::SceneObject& camera = engine::SceneObject::Create("MainCamera");
        game.mainCamera = &camera.AddComponent<engine::Camera>();
        follow = &camera.AddComponent<courtrover::CameraMove>();
        game.cameraMove = follow;
    }
    game.isGameReady = true;
    game.isGameRunningCached = true;
    game.period = 1;
    game.timeStep = 19.2f;
    game.intro = 0;
    world.Frame();
    hud->InitInfo();
    float clock = 0;
    Measure(state, 30e-6, [&] {
        clock += 19.2f;
        game.time = clock;
        hud->Update();
        game.MoveCamera();
        follow->LateUpdateCamera();
    });
}

// Every piece falls from the top of a 400 × 640 element, and one is dropped at every chance: all fifty are
// under way once the first has fallen for half a second, and each one that falls out is dropped again.
void BM_FiftyGlitterPiecesOneFrame(benchmark::State& state) {
    World world;
    courtrover::GlitterManager::RegisterTemplate();
    courtrover::GlitterManager* manager = nullptr;
    {
        engine::Engine::ConstructionScope building;
        engine::SceneObject& object = engine::SceneObject::CreateWithRect("Confetti");
        dynamic_cast<engine::RectTransform&>(object.GetTransform()).SetSizeDelta({400, 640});
        manager = &object.AddComponent<courtrover::GlitterManager>();
        manager->prefabGlitter = engine::Templates::Find(courtrover::GlitterManager::kGlitterTemplate);
        manager->glitterChance = 100;
    }
    for (int i = 0; i < 60; ++i)
        world.Frame();
    std::vector<courtrover::Glitter*> pieces;
    for (const auto& piece : manager->glitters)
        pieces.push_back(piece.Get());
    Measure(state, 20e-6, [&] {
        manager->Update();
        for (courtrover::Glitter* piece : pieces)
            if (piece->Owner().ActiveSelf()) piece->Update();
    });
}

// The tutorial's stadium with both teams on court, its pass drill running past its dialog: the frame the
// driver hands the tutorial before and after the players' update.
void BM_TutorialOneFrame(benchmark::State& state) {
    World world;
    std::optional<courtrover::MatchCourt> court = IdleCourt();
    if (!court) {
        state.SkipWithError("no court");
        return;
    }
    courtrover::Game& game = *court->game;
    courtrover::Tutorial* tutorial = nullptr;
    {
        engine::Engine::ConstructionScope building;
        auto& hud = engine::SceneObject::CreateWithRect("HUD").AddComponent<courtrover::HUD>();
        hud.BuildLayout();
        court->global->hud = &hud;
        game.hud = &hud;
        courtrover::TutorialScene::Build("tutorial", game, hud);
        tutorial = dynamic_cast<courtrover::Tutorial*>(game.tutorial.Get());
        courtrover::MatchCourt::LoadCharacterModels();
        auto* teams = courtrover::TeamManager::Instance();
        teams->teamOwn = courtrover::MatchCourt::CatalogueTeam(0, "ClothShirtRed");
        teams->teamOpponent = courtrover::MatchCourt::CatalogueTeam(5, "ClothShirtRed");
        game.CreateStickmen(teams->teamOwn.get(), teams->teamOpponent.get());
        game.CreateAnimatedCharacters(teams->teamOwn.get(), teams->teamOpponent.get());
    }
    if (!tutorial) {
        state.SkipWithError("no tutorial");
        return;
    }
    game.isTutor = true;
    game.intro = 0;
    world.Frame();
    tutorial->UpdateTutor();
    for (size_t i = 0; i < tutorial->steps.size(); ++i)
        if (tutorial->steps[i].step == courtrover::TutorialView::TutorStep::Pass)
            tutorial->currentStep = static_cast<int32_t>(i);
    tutorial->timerPrepare = -1;
    tutorial->dialogShown = true;
    tutorial->UpdateTutor();
    world.Frame();
    tutorial->UpdateTutor();
    if (tutorial->CurrentStepEnum() != courtrover::TutorialView::TutorStep::Pass ||
        tutorial->timerPrepare != 0 || !tutorial->controlsShown || game.hasBall != tutorial->passingStick) {
        state.SkipWithError("the pass drill does not run");
        return;
    }
    Measure(state, 20e-6, [&] {
        tutorial->UpdateTutor();
        tutorial->PostUpdateTutor();
    });
}

}  // namespace

BENCHMARK(BM_RecordOneFrameOfTheFullRegistration)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_NormaliseAWrappedRing)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_HudAndFollowCameraOneFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_FiftyGlitterPiecesOneFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_TutorialOneFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

BENCHMARK_MAIN();
