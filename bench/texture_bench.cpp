// CPU costs of the render module's texture work and of the draw phase. Targets: resampling a 1024 × 1024
// texture to 512 × 512 bilinearly at most 15 ms; the texture scaler's round trip of a 1024 × 1024 texture
// (all pixels out as colours, a new size, all pixels back, upload) at most 15 ms; drawing a 256 × 256
// texture into a 1024 × 1024 render texture (one piece of a kit texture) at most 4 ms; one draw phase of
// three cameras over 1,000 renderers at most 0.5 ms; the parallel scaler's bilinear 2048 × 2048 → 1024 × 1024
// at most 15 ms on all processors and at least 4 times faster than on one thread. Each benchmark reports its
// mean against its target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "ui/GameEngineTextureScale.h"

namespace {

using benchkit::Measure;
using benchkit::World;

engine::Texture2D Noise(int size) {
    engine::Texture2D texture(size, size);
    std::vector<engine::Color32> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    uint32_t seed = 12345;
    for (engine::Color32& pixel : pixels) {
        seed = seed * 1664525u + 1013904223u;
        pixel = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                 static_cast<uint8_t>(seed >> 8), 255};
    }
    texture.SetPixels32(pixels);
    return texture;
}

void BM_BilinearHalving(benchmark::State& state) {
    const engine::Texture2D source = Noise(1024);
    Measure(state, 15e-3, [&] {
        engine::Texture2D texture = source;
        texture.Scale(512, 512, engine::FilterMode::Bilinear);
        benchmark::DoNotOptimize(texture.Pixels().data());
    });
}
BENCHMARK(BM_BilinearHalving)->Unit(benchmark::kMillisecond);

void BM_ScalerRoundTrip(benchmark::State& state) {
    engine::Texture2D texture = Noise(1024);
    Measure(state, 15e-3, [&] {
        std::vector<engine::Color> colors = texture.GetPixels();
        texture.Reinitialize(1024, 1024);
        texture.SetPixels(colors);
        texture.Apply();
    });
}
BENCHMARK(BM_ScalerRoundTrip)->Unit(benchmark::kMillisecond);

// The parallel scaler: bilinear 2048 × 2048 → 1024 × 1024 at most 15 ms on all processors.
void BM_ParallelScalerBilinear(benchmark::State& state) {
    const engine::Texture2D source = Noise(2048);
    double total = 0;
    for (auto _ : state) {
        engine::Texture2D texture = source;  // the copy is not the scaler's work
        const auto start = std::chrono::steady_clock::now();
        courtrover::GameEngineTextureScale::Bilinear(texture, 1024, 1024);
        benchmark::DoNotOptimize(texture.Pixels().data());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["mean_us"] = mean * 1e6;
    state.counters["target_us"] = 15e3;
    state.counters["within_target"] = mean <= 15e-3 ? 1 : 0;
    state.counters["processors"] = courtrover::GameEngineTextureScale::ProcessorCount();
}
BENCHMARK(BM_ParallelScalerBilinear)->Unit(benchmark::kMillisecond);

// The same resize on all processors against one thread: at least 4 times faster.
void BM_ParallelScalerSpeedup(benchmark::State& state) {
    const engine::Texture2D source = Noise(2048);
    double parallel = 0;
    double single = 0;
    auto timed = [&](int processors) {
        engine::Texture2D texture = source;
        const auto start = std::chrono::steady_clock::now();
        courtrover::GameEngineTextureScale::ThreadedScale(texture, 1024, 1024, true, processors);
        benchmark::DoNotOptimize(texture.Pixels().data());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        parallel += timed(courtrover::GameEngineTextureScale::ProcessorCount());
        single += timed(1);
    }
    const double speedup = parallel > 0 ? single / parallel : 0;
    state.counters["speedup"] = speedup;
    state.counters["target_speedup"] = 4;
    state.counters["within_target"] = speedup >= 4 ? 1 : 0;
}
BENCHMARK(BM_ParallelScalerSpeedup)->Unit(benchmark::kMillisecond);

void BM_DrawTextureIntoRenderTexture(benchmark::State& state) {
    World world;
    auto target = std::make_shared<engine::RenderTexture>(1024, 1024);
    engine::RenderTexture::SetActive(target);
    engine::GL::LoadPixelMatrix(0, 1024, 1024, 0);
    const engine::Texture2D logo = Noise(256);
    Measure(state, 4e-3, [&] { engine::Graphics::DrawTexture({100, 100, 256, 256}, logo); });
}
BENCHMARK(BM_DrawTextureIntoRenderTexture)->Unit(benchmark::kMicrosecond);

void BM_DrawPhaseThreeCamerasThousandRenderers(benchmark::State& state) {
    World world;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& camera = engine::SceneObject::Create("Camera");
        camera.GetTransform().SetPosition({static_cast<float>(i) * 5, 5, -30});
        camera.AddComponent<engine::Camera>();
    }
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("Prop");
        object.GetTransform().SetPosition({static_cast<float>(i % 40) - 20, 0, static_cast<float>(i / 40)});
        object.AddComponent<engine::MeshRenderer>();
    }
    world.Frame();
    Measure(state, 0.5e-3, [&] { world.Frame(); });
}
BENCHMARK(BM_DrawPhaseThreeCamerasThousandRenderers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
