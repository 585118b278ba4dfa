// Costs of the debug tools. Target: one search of automated play's click candidates over a screen of 200
// buttons (a hit test at each one's centre, the hints read) at most 300 us.

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "kit/PlaceRect.h"

#include <string>
#include <vector>

#include "debug/Autoplay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/AutoPlayHint.h"
#include "ui/GameEngineMenu.h"

namespace {

using benchkit::Measure;
using benchkit::World;

// A screen of 20 × 10 buttons with a label image each; every tenth carries a hint that never wins its draw.
void BM_AutoplayCandidatesOfTwoHundredSelectables(benchmark::State& state) {
    World world;
    engine::SceneObject& canvas = engine::SceneObject::CreateWithRect("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::GraphicRaycaster>();
    engine::SceneObject& eventSystem = engine::SceneObject::Create("EventSystem");
    eventSystem.AddComponent<engine::StandaloneInputModule>();
    eventSystem.AddComponent<engine::EventSystem>();
    engine::RectTransform& panel = testkit::PlaceRect(canvas.GetTransform(), "MenuBench", {0, 0, 1920, 1080});
    auto& menu = panel.Owner().AddComponent<courtrover::Menu>();
    // A screen hides itself as it wakes; the candidates are searched as on an open one.
    panel.Owner().SetActive(true);
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>(i % 20) * 96;
        const float y = static_cast<float>(i / 20) * 108;
        engine::RectTransform& rect =
            testkit::PlaceRect(panel, "Button" + std::to_string(i), {x, y, 90, 100});
        rect.Owner().AddComponent<engine::Image>();
        rect.Owner().AddComponent<engine::Button>();
        testkit::PlaceRect(rect, "Label", {10, 40, 70, 20}).Owner().AddComponent<engine::Image>();
        if (i % 10 == 0) rect.Owner().AddComponent<courtrover::AutoPlayHint>().ChanceDiscardClick = 1;
    }
    courtrover::Autoplay* autoplay = courtrover::Autoplay::Instance();
    world.Frame();
    size_t found = 0;
    Measure(state, 300e-6, [&] { found += autoplay->GetAutoPlayObjects(menu).size(); });
    if (found == 0) state.SkipWithError("no candidate found");
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_AutoplayCandidatesOfTwoHundredSelectables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
