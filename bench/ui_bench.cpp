// Costs of the interface module and the menu system's widgets. Targets: one pointer raycast over 2,000 rect
// transforms at most 30 us (on a screen at rest: the pass keeps where every target lies until something
// moves); a forced layout rebuild of a 500-cell grid (every cell moving) at most 1 ms; a
// forced rebuild of a 500-item flow layout (every item moving) at most 1 ms; one frame of a 100-page snap
// scroll view while it glides at most 20 us; welding a 20,000-vertex collision mesh at most 20 ms. Each
// benchmark reports its mean against its target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "kit/PlaceRect.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineMeshColliderCombine.h"
#include "ui/GameEngineFlowLayoutGroup.h"
#include "ui/GameEngineSnapScrollView.h"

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
    Measure(state, 30e-6, [&] {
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

// 500 tags of different widths wrapping in a flow layout; every rebuild changes the gaps, so that every item
// moves.
void BM_FlowLayoutRebuildFiveHundredItems(benchmark::State& state) {
    World world;
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& content = Rect(canvas.GetTransform(), "Content", {0, 0}, {1900, 1000});
    auto& flow = content.Owner().AddComponent<courtrover::GameEngineFlowLayoutGroup>();
    for (int i = 0; i < 500; ++i) {
        engine::RectTransform& item = Rect(content, "Tag", {}, {10, 10});
        item.Owner().AddComponent<engine::Image>();
        auto& element = item.Owner().AddComponent<engine::LayoutElement>();
        element.SetPreferredWidth(static_cast<float>(60 + (i * 37) % 90));
        element.SetPreferredHeight(32);
    }
    world.Frame();
    bool wide = false;
    Measure(state, 1e-3, [&] {
        wide = !wide;
        flow.SpacingX = wide ? 8.0f : 4.0f;
        flow.SpacingY = wide ? 6.0f : 3.0f;
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    });
    benchmark::DoNotOptimize(content.Children().back()->LocalPosition());
}
BENCHMARK(BM_FlowLayoutRebuildFiveHundredItems)->Unit(benchmark::kMicrosecond);

// A carousel of 100 pages gliding from one end to the other: one whole engine frame.
void BM_SnapScrollViewFrameHundredPages(benchmark::State& state) {
    World world;
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& view = Rect(canvas.GetTransform(), "View", {0, 0}, {600, 400});
    engine::RectTransform& content = Rect(view, "Content", {0, 0}, {600, 400});
    for (int i = 0; i < 100; ++i)
        Rect(content, "Page", {600.0f * static_cast<float>(i), 0}, {600, 400})
            .Owner()
            .AddComponent<engine::Image>();
    auto& scroll = view.Owner().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.vertical = false;
    auto& snap = view.Owner().AddComponent<courtrover::GameEngineSnapScrollView>();
    world.Frame();
    bool forward = true;
    Measure(state, 20e-6, [&] {
        if (!snap.lerp) {
            snap.ScrollTo(forward ? snap.pages - 1 : 0, false);
            forward = !forward;
        }
        world.Frame();
    });
    benchmark::DoNotOptimize(content.LocalPosition());
}
BENCHMARK(BM_SnapScrollViewFrameHundredPages)->Unit(benchmark::kMicrosecond);

// A combined arena floor: 100 × 50 quads half a unit wide, each with four corners of its own a little off
// the shared grid point, welded at the default threshold into the 101 × 51 grid points.
void BM_WeldTwentyThousandVertexMesh(benchmark::State& state) {
    engine::CollisionMesh mesh;
    mesh.name = "Floor";
    const auto jitter = [](int i) { return 0.001f * static_cast<float>(i % 7); };
    for (int row = 0; row < 50; ++row) {
        for (int column = 0; column < 100; ++column) {
            const int first = static_cast<int>(mesh.vertices.size());
            for (const auto& [dx, dz] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                const int i = static_cast<int>(mesh.vertices.size());
                mesh.vertices.push_back({0.5f * static_cast<float>(column + dx) + jitter(i), jitter(i + 3),
                                         0.5f * static_cast<float>(row + dz) + jitter(i + 5)});
            }
            for (const int corner : {0, 1, 2, 0, 2, 3})
                mesh.triangles.push_back(first + corner);
        }
    }
    size_t kept = 0;
    Measure(state, 20e-3, [&] {
        kept = courtrover::GameEngineMeshColliderCombine::MergeVertices(mesh, 0.1f).vertices.size();
    });
    state.counters["vertices_kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_WeldTwentyThousandVertexMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
