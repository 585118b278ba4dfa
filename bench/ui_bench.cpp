// Costs of the interface module. Targets: one pointer raycast over 2,000 rect transforms at most 50 us; a
// forced layout rebuild of a 500-cell grid (every cell moving) at most 1 ms. Each benchmark reports its mean
// against its target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "kit/PlaceRect.h"

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace {

using benchkit::Measure;
using benchkit::World;

engine::RectTransform& Rect(engine::Transform& parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size) {
    return testkit::PlaceRect(parent, name, {position.x, position.y, size.x, size.y});
}

engine::Canvas& MakeCanvas() {
    engine::SceneObject& object = engine::SceneObject::CreateWithRect("Canvas");
    auto& canvas = object.AddComponent<engine::Canvas>();
    object.AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// A screen of 1,000 list rows (each a background image with an icon inside), 2,000 graphics in all, under a
// panel; the point lands on one row's icon.
void BM_RaycastThroughTwoThousandRects(benchmark::State& state) {
    World world;
    engine::Canvas& canvas = MakeCanvas();
    engine::SceneObject& eventSystem = engine::SceneObject::Create("EventSystem");
    eventSystem.AddComponent<engine::StandaloneInputModule>();
    eventSystem.AddComponent<engine::EventSystem>();
    engine::RectTransform& panel = Rect(canvas.GetTransform(), "Panel", {0, 0}, {1920, 1080});
    for (int i = 0; i < 1000; ++i) {
        const float x = static_cast<float>(i % 25) * 76;
        const float y = static_cast<float>(i / 25) * 27;
        engine::RectTransform& row = Rect(panel, "Row", {x, y}, {72, 24});
        row.Owner().AddComponent<engine::Image>();
        Rect(row, "Icon", {4, 4}, {16, 16}).Owner().AddComponent<engine::Image>();
    }
    world.Frame();
    size_t hits = 0;
    Measure(state, 50e-6, [&] {
        hits += engine::EventSystem::RaycastAll({76 * 12 + 10, 27 * 20 + 10}).size();
    });
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastThroughTwoThousandRects)->Unit(benchmark::kMicrosecond);

// A 500-cell grid of images with labels; every rebuild changes the cell size, so that every cell moves.
void BM_GridLayoutRebuildFiveHundredCells(benchmark::State& state) {
    World world;
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& content = Rect(canvas.GetTransform(), "Content", {0, 0}, {1900, 1000});
    auto& grid = content.Owner().AddComponent<engine::GridLayoutGroup>();
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(20);
    grid.SetSpacing({4, 4});
    for (int i = 0; i < 500; ++i) {
        engine::RectTransform& cell = Rect(content, "Cell", {}, {10, 10});
        cell.Owner().AddComponent<engine::Image>();
    }
    world.Frame();
    bool wide = false;
    Measure(state, 1e-3, [&] {
        wide = !wide;
        grid.SetCellSize(wide ? engine::Vector2{90, 36} : engine::Vector2{80, 32});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    });
    benchmark::DoNotOptimize(content.Children().back()->LocalPosition());
}
BENCHMARK(BM_GridLayoutRebuildFiveHundredCells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
