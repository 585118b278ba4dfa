/*
 * Computes the resized pixels into a separate buffer and hands it to the texture at the end.
 * Bilinear and Point differ only in the worker they choose; both lead to the ThreadedScale that
 * takes a processor count, which checks the input, splits the rows with Bands and runs the worker
 * once per band. The workers need no lock, since the source is only read and no two bands share a
 * destination row.
 */
#include "ui/GameEngineTextureScale.h"

#include <algorithm>
#include <cstdint>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

namespace courtrover {

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture;

// What one resize reads and writes; every band reads the whole source and writes its own rows only.
struct ScaleJob {
    // Both pointers borrow pixel vectors that ThreadedScale keeps alive until the helper threads
    // are joined. Rows are stored one after another, so pixel (x, y) is at y * width + x.
    const Color32* source = nullptr;
    int sourceWidth = 0;
    int sourceHeight = 0;
    Color32* destination = nullptr;
    int width = 0;
    int height = 0;
};

// Where destination index i of count falls on a source of size samples spaced over size - 1 intervals: the
// lower sample and the share of the way to the next. Whole-number arithmetic keeps the lower sample at or
// below size - 2, so the next sample exists (a one-pixel source repeats its only pixel).
struct Sample {
    // Here upper equals lower only for a one-pixel source, and lerp is at least 0 and below 1.
    int lower;
    int upper;
    float lerp;
};

Sample BilinearSample(int index, int count, int size) {
    // For index 5 of 8 on 4 samples, scaled is 5 * 3 = 15, so lower is 15 / 8 = 1 and lerp is 7 /
    // 8. The product is taken in 64 bits so that large sizes do not overflow an int.
    const int64_t scaled = static_cast<int64_t>(index) * (size - 1);
    const int lower = static_cast<int>(scaled / count);
    const float lerp = static_cast<float>(scaled % count) / static_cast<float>(count);
    return {lower, std::min(lower + 1, size - 1), lerp};
}

// Since index is below count, the result stays below size. Index 5 of 8 on 4 pixels gives 20 / 8 =
// 2.
int PointSample(int index, int count, int size) {
    return static_cast<int>(static_cast<int64_t>(index) * size / count);
}

void BilinearScale(const ScaleJob& job, GameEngineTextureScale::ThreadData band) {
    // The column samples are the same for every row, so each band works them out once up front.
    std::vector<Sample> columns(static_cast<size_t>(job.width));
    for (int x = 0; x < job.width; ++x)
        columns[static_cast<size_t>(x)] = BilinearSample(x, job.width, job.sourceWidth);
    for (int y = band.start; y < band.end; ++y) {
        const Sample row = BilinearSample(y, job.height, job.sourceHeight);
        const Color32* lowRow =
            job.source + static_cast<size_t>(row.lower) * static_cast<size_t>(job.sourceWidth);
        const Color32* highRow =
            job.source + static_cast<size_t>(row.upper) * static_cast<size_t>(job.sourceWidth);
        Color32* out = job.destination + static_cast<size_t>(y) * static_cast<size_t>(job.width);
        for (int x = 0; x < job.width; ++x) {
            const Sample& column = columns[static_cast<size_t>(x)];
            // Blends along x in the two source rows first, then between the results along y. The
            // values stay floating-point colours until the end, so rounding to 32-bit pixels
            // happens only once.
            const Color top = GameEngineTextureScale::ColorLerpUnclamped(
                Texture::ToColor(lowRow[column.lower]), Texture::ToColor(lowRow[column.upper]), column.lerp);
            const Color bottom = GameEngineTextureScale::ColorLerpUnclamped(
                Texture::ToColor(highRow[column.lower]), Texture::ToColor(highRow[column.upper]),
                column.lerp);
            out[x] = Texture::ToColor32(GameEngineTextureScale::ColorLerpUnclamped(top, bottom, row.lerp));
        }
    }
}

void PointScale(const ScaleJob& job, GameEngineTextureScale::ThreadData band) {
    for (int y = band.start; y < band.end; ++y) {
        const Color32* sourceRow =
            job.source + static_cast<size_t>(PointSample(y, job.height, job.sourceHeight)) *
                             static_cast<size_t>(job.sourceWidth);
        Color32* out = job.destination + static_cast<size_t>(y) * static_cast<size_t>(job.width);
        for (int x = 0; x < job.width; ++x)
            out[x] = sourceRow[PointSample(x, job.width, job.sourceWidth)];
    }
}

}  // namespace

void GameEngineTextureScale::Bilinear(engine::Texture2D& tex, int newWidth, int newHeight) {
    ThreadedScale(tex, newWidth, newHeight, true);
}

void GameEngineTextureScale::Point(engine::Texture2D& tex, int newWidth, int newHeight) {
    ThreadedScale(tex, newWidth, newHeight, false);
}

void GameEngineTextureScale::ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight,
                                           bool useBilinear) {
    ThreadedScale(tex, newWidth, newHeight, useBilinear, ProcessorCount());
}

int GameEngineTextureScale::ProcessorCount() {
    // The standard lets hardware_concurrency return 0 when the number is unknown; that counts as
    // one processor.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::vector<GameEngineTextureScale::ThreadData> GameEngineTextureScale::Bands(int rows, int processors) {
    // Ten rows on 4 processors give bands of 2, 2, 2 and 4 rows; three rows on 8 give three bands
    // of one row. Zero rows give no band at all.
    const int cores = std::min(std::max(1, processors), rows);
    if (cores < 1) return {};
    std::vector<ThreadData> bands;
    const int slice = rows / cores;
    for (int i = 0; i < cores - 1; ++i)
        bands.push_back({slice * i, slice * i + slice});
    bands.push_back({slice * (cores - 1), rows});
    return bands;
}

void GameEngineTextureScale::ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight,
                                           bool useBilinear, int processors) {
    // On either error below, the texture keeps its size and pixels and the call only logs.
    if (newWidth < 1 || newHeight < 1) {
        engine::Log::Error("GameEngineTextureScale: Invalid size for texture '" + tex.name + "'");
        return;
    }
    if (!tex.IsReadable() || tex.Width() < 1 || tex.Height() < 1) {
        engine::Log::Error("GameEngineTextureScale: Texture '" + tex.name + "' is not readable");
        return;
    }
    // The texture is left alone until every band is done, so the bands read its pixels in place.
    const std::vector<Color32>& source = tex.Pixels();
    std::vector<Color32> destination(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight));
    const ScaleJob job{source.data(), tex.Width(), tex.Height(), destination.data(), newWidth, newHeight};
    auto worker = useBilinear ? BilinearScale : PointScale;

    // The height is at least 1 here, so there is at least one band; the size() - 1 and back()
    // below rely on that.
    const std::vector<ThreadData> bands = Bands(newHeight, processors);
    std::vector<std::thread> threads;
    threads.reserve(bands.size() - 1);
    // Threads share the job by reference, which holds because it outlives the joins below, while
    // each gets its own copy of its band.
    for (size_t i = 0; i + 1 < bands.size(); ++i)
        threads.emplace_back(worker, std::cref(job), bands[i]);
    worker(job, bands.back());
    for (std::thread& thread : threads)
        thread.join();

    // Must follow the joins: the helpers write into destination, which is moved away here, and
    // read the pixels that this replaces.
    tex.Reinitialize(newWidth, newHeight, std::move(destination));
    tex.Apply(true);
}

// Does not clamp value: 0 gives c1, 1 gives c2, and numbers outside that range extrapolate.
Color GameEngineTextureScale::ColorLerpUnclamped(const Color& c1, const Color& c2, float value) {
    return {c1.r + (c2.r - c1.r) * value, c1.g + (c2.g - c1.g) * value, c1.b + (c2.b - c1.b) * value,
            c1.a + (c2.a - c1.a) * value};
}

}  // namespace courtrover
