#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

namespace courtrover {

// Resizes a texture in place on the CPU, bilinearly or by nearest pixel. One resize is cut into bands of
// destination rows, one per processor but never more than there are rows; the calling thread computes the
// last band itself, and every helper thread is joined before the call returns, so the caller always sees a
// finished texture. Source positions are computed in whole numbers, so no pixel outside the source is read
// whatever the sizes.
class GameEngineTextureScale {
public:
    // One band: destination rows [start, end).
    struct ThreadData {
        int start = 0;
        int end = 0;
        friend bool operator==(const ThreadData&, const ThreadData&) = default;
    };

    static void Bilinear(engine::Texture2D& tex, int newWidth, int newHeight);
    static void Point(engine::Texture2D& tex, int newWidth, int newHeight);
    static void ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight, bool useBilinear);
    // The same with a given number of processors (1 computes everything on the calling thread).
    static void ThreadedScale(engine::Texture2D& tex, int newWidth, int newHeight, bool useBilinear,
                              int processors);

    // The bands of a resize to rows destination rows on the given number of processors: the first ones of
    // rows / bands rows each, the last one also taking the rows left over.
    static std::vector<ThreadData> Bands(int rows, int processors);
    static int ProcessorCount();

    static engine::Color ColorLerpUnclamped(const engine::Color& c1, const engine::Color& c2, float value);
};

}  // namespace courtrover
