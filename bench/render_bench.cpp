// The cost of drawing a frame of a match on the main thread: the default arena and the ball as the match's
// court builds them, its eleven characters on court (the ten players and the referee; the mascots and
// cheerleaders stand aside) in live play, their bodies skinned on the CPU with their limbs swinging every
// frame as animation clips would pose them, and a score board of images and labels, seen through a camera
// high behind the side line, the whole court in view, at 1280 × 720. Target: preparing and submitting one
// frame at most 2 ms of the main thread's processor time.
//
// The match's own HUD and cameras are not built yet; the score board and the fixed camera stand in for them.
// BM_MatchFramePrepared builds the frame's draw calls without a graphics device; BM_MatchFrameDrawnOffScreen
// also submits them to OpenGL through SDL's off-screen driver (Mesa's software rasteriser draws on threads of
// its own, which the figure leaves out; what its driver does on the calling thread stays in). With
// COURTROVER_RENDER_BENCH_PICTURE naming a file, the off-screen benchmark writes its last frame there as a
// PNG (the README's picture).
//
// The main menu as a player sees it once it has opened: BM_MainMenuFrameDrawnOffScreen prepares and draws its
// frame off-screen (target 2 ms of the main thread's processor time), BM_MenuSceneLayoutsBuilt builds every
// screen of the menu scene from its layout, bound and ready to open (target 5 ms).

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "LivePlay.h"
#include "kit/PlaceRect.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/FrameBuildingBackend.h"
#include "engine/platform/sdl/GlRenderBackend.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "game/GameRegistration.h"
#include "game/MenuScene.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Game.h"
#include "match/Stick.h"
#include "match_presentation/TutorialManager.h"
#include "ui/GameEngineMenu.h"
#include "ui/screens/MenuManager.h"

namespace {

using benchkit::Measure;
using benchkit::World;
using courtrover::GameEngineAnimatedCharacter;
using engine::Vector3;

constexpr double kTarget = 0.002;

// Swings a character's arms and legs each frame, as its animation clips would (headless, no clip poses the
// skeleton).
class Swing : public engine::Component {
public:
    GameEngineAnimatedCharacter* character = nullptr;
    float phase = 0;

    void Update() override {
        const float angle = 30 * std::sin(engine::Time::ScaledTime() * 6 + phase);
        character->boneLeftArm->SetLocalEulerAngles({angle, 0, -60});
        character->boneRightArm->SetLocalEulerAngles({-angle, 0, 60});
        character->boneLeftHips->SetLocalEulerAngles({angle, 0, 0});
        character->boneRightHips->SetLocalEulerAngles({-angle, 0, 0});
        character->boneLeftKnee->SetLocalEulerAngles({std::abs(angle), 0, 0});
        character->boneRightKnee->SetLocalEulerAngles({std::abs(angle), 0, 0});
    }
};

class PreparedOnly final : public engine::FrameBuildingBackend {
protected:
    void Submit(const engine::DrawFrame& frame) override { benchmark::DoNotOptimize(frame.indices.data()); }
};

std::shared_ptr<engine::Texture2D> Filled(int width, int height, engine::Color color) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->Fill(color);
    texture->Apply();
    return texture;
}

// A score board along the top: a sliced panel, two team badges, the score, the clock, the quarter, and a
// row of five player tags for each side along the bottom.
void ScoreBoard() {
    engine::SceneObject& canvasObject = engine::SceneObject::CreateWithRect("Hud");
    canvasObject.AddComponent<engine::Canvas>();
    engine::Transform& canvas = canvasObject.GetTransform();
    auto panelSprite = engine::Sprite::Create(Filled(32, 32, {0.1f, 0.1f, 0.15f, 0.85f}), {0, 0, 32, 32},
                                              {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    auto& panel =
        testkit::PlaceRect(canvas, "Panel", {390, 640, 500, 70}).Owner().AddComponent<engine::Image>();
    panel.SetSprite(panelSprite);
    panel.SetType(engine::Image::Type::Sliced);
    testkit::PlaceRect(canvas, "HomeBadge", {400, 648, 54, 54})
        .Owner()
        .AddComponent<engine::RawImage>()
        .SetTexture(Filled(64, 64, {0.8f, 0.1f, 0.1f}));
    testkit::PlaceRect(canvas, "AwayBadge", {826, 648, 54, 54})
        .Owner()
        .AddComponent<engine::RawImage>()
        .SetTexture(Filled(64, 64, {0.1f, 0.2f, 0.8f}));
    const auto label = [&canvas](const char* name, engine::Rect rect, const char* text, float size) {
        auto& shown = testkit::PlaceRect(canvas, name, rect).Owner().AddComponent<engine::Text>();
        shown.SetText(text);
        shown.SetFontSize(size);
        shown.SetHorizontalAlignment(engine::HorizontalAlignmentOptions::Center);
        return &shown;
    };
    label("Score", {470, 655, 340, 40}, "<b>48</b> - 51", 34);
    label("Clock", {560, 620, 160, 24}, "07:42", 20);
    label("Quarter", {740, 620, 60, 24}, "Q3", 20);
    for (int i = 0; i < 10; ++i) {
        const float x = 40 + static_cast<float>(i % 5) * 120 + (i >= 5 ? 600 : 0);
        auto& tag = testkit::PlaceRect(canvas, "Tag" + std::to_string(i), {x, 20, 110, 30})
                        .Owner()
                        .AddComponent<engine::Image>();
        tag.SetColor(i < 5 ? engine::Color(0.8f, 0.1f, 0.1f, 0.7f) : engine::Color(0.1f, 0.2f, 0.8f, 0.7f));
        label(("Name" + std::to_string(i)).c_str(), {x, 22, 110, 26},
              ("Player " + std::to_string(i + 1)).c_str(), 18);
    }
}

// The match on court, seen through a fixed camera, with the score board: false when the court cannot be
// built.
bool MatchScene(World& world, benchkit::LivePlay& play) {
    engine::Screen::SetDisplay(1280, 720, 96, 60);
    if (!play.Build(world)) return false;
    courtrover::Game& game = play.Game();
    for (const auto& aside : game.mascots)
        if (aside) aside->Owner().SetActive(false);
    for (const auto& aside : game.cheerleaders)
        if (aside) aside->Owner().SetActive(false);
    std::vector<courtrover::Stick*> onCourt{game.referee.Get()};
    for (int i = 0; i < game.stickCount; ++i)
        onCourt.push_back(game.StickAt(i));
    float phase = 0;
    for (courtrover::Stick* stick : onCourt) {
        if (!stick || !stick->animatedCharacter) continue;
        auto& swing = stick->Owner().AddComponent<Swing>();
        swing.character = stick->animatedCharacter.Get();
        swing.phase = phase++;
    }
    engine::SceneObject& cameraObject = engine::SceneObject::Create("MatchCamera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.GetTransform().SetPosition({0, 15, -42});
    cameraObject.GetTransform().SetEulerAngles({17, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(40);
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    ScoreBoard();
    return true;
}

// The scene, a few frames into live play; false (the benchmark skipped) when the court cannot be built.
bool ReadyScene(benchmark::State& state, World& world, benchkit::LivePlay& play) {
    if (!MatchScene(world, play)) {
        state.SkipWithError("no court");
        return false;
    }
    for (int i = 0; i < 10; ++i)
        play.Frame(world);
    return true;
}

void BM_MatchFramePrepared(benchmark::State& state) {
    World world;
    engine::RenderSystem::Current().SetBackend(std::make_unique<PreparedOnly>());
    benchkit::LivePlay play;
    if (!ReadyScene(state, world, play)) return;
    Measure(
        state, kTarget, [&] { play.Frame(world); }, benchkit::Target::Median, benchkit::Clock::ThreadCpu);
}
BENCHMARK(BM_MatchFramePrepared)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The last frame as a PNG where COURTROVER_RENDER_BENCH_PICTURE names a file.
void WritePicture(engine::sdl::GlRenderBackend& renderer, World& world, benchkit::LivePlay& play) {
    const char* file = std::getenv("COURTROVER_RENDER_BENCH_PICTURE");
    if (!file || !*file) return;
    renderer.SetCaptureFrames(true);
    play.Frame(world);
    std::string error;
    if (!engine::sdl::WritePng(file, renderer.CapturedWidth(), renderer.CapturedHeight(),
                               renderer.CapturedPixels(), error))
        std::fprintf(stderr, "render_bench: no picture: %s\n", error.c_str());
}

// The engine's frames drawn through OpenGL off-screen; nothing (the benchmark skipped) where that cannot
// open.
std::unique_ptr<engine::sdl::SdlPlatform> OpenOffScreen(benchmark::State& state) {
    engine::sdl::PlatformOptions options;
    options.title = "render_bench";
    options.offscreen = true;
    options.audio = false;
    std::string error;
    auto platform = engine::sdl::SdlPlatform::Open(options, error);
    if (!platform) state.SkipWithError(("no off-screen OpenGL: " + error).c_str());
    return platform;
}

void BM_MatchFrameDrawnOffScreen(benchmark::State& state) {
    World world;
    auto platform = OpenOffScreen(state);
    if (!platform) return;
    benchkit::LivePlay play;
    if (!ReadyScene(state, world, play)) return;
    Measure(
        state, kTarget,
        [&] {
            platform->PumpEvents();
            play.Frame(world);
        },
        benchkit::Target::Median, benchkit::Clock::ThreadCpu);
    WritePicture(platform->Renderer(), world, play);
    platform.reset();
}
BENCHMARK(BM_MatchFrameDrawnOffScreen)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The menu scene loaded and its main menu open over it; false when it does not open.
bool MainMenuOpen(World& world) {
    courtrover::game::RegisterGame();
    engine::SceneManager::LoadScene("Menu");
    world.Frame();
    courtrover::MenuManager* manager = courtrover::MenuManager::Current();
    if (!manager || !manager->MenuMain) return false;
    // A player who has not played his first match is sent to match-making instead of the hub.
    if (auto* tutorial = courtrover::TutorialManager::Instance())
        for (const char* step : {"GameTutorial", "FirstMatch", "SecondMatch", "OpenFirstVictoryPack"})
            tutorial->MarkStepComplete(step);
    manager->ShowMenu(manager->MenuMain.Get());
    for (int frame = 0; frame < 600; ++frame) {
        world.Frame();
        if (manager->MenuMain->menuState == courtrover::GameEngineMenu::MenuState::Opened) return true;
    }
    return false;
}

void BM_MainMenuFrameDrawnOffScreen(benchmark::State& state) {
    World world;
    auto platform = OpenOffScreen(state);
    if (!platform) return;
    if (!MainMenuOpen(world)) {
        state.SkipWithError("the main menu does not open");
        return;
    }
    Measure(
        state, kTarget,
        [&] {
            platform->PumpEvents();
            world.Frame();
        },
        benchkit::Target::Median, benchkit::Clock::ThreadCpu);
    platform.reset();
}
BENCHMARK(BM_MainMenuFrameDrawnOffScreen)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_MenuSceneLayoutsBuilt(benchmark::State& state) {
    std::unique_ptr<World> world;
    benchkit::MeasureAfter(
        state, 0.005,
        [&] {
            world.reset();
            world = std::make_unique<World>();
            courtrover::game::RegisterGame();
        },
        [] { courtrover::game::BuildMenuScene(engine::SceneManager::ActiveScene()); },
        benchkit::Target::Median);
}
BENCHMARK(BM_MenuSceneLayoutsBuilt)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
