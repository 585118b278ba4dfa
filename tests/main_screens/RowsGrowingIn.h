#pragma once

// The rows of a panel growing in, frame by frame: their scales each frame and the check that each rose from
// nothing to its size in its turn, one stagger after the row above, over the clip's row time.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"

namespace rowstest {

constexpr float kFrame = 1.0f / 60;
constexpr float kStagger = 0.03f;
constexpr float kRowSeconds = 0.2f;

// The rows' scales, in row order.
inline std::vector<float> Scales(const engine::Transform& rows) {
    std::vector<float> scales;
    for (int i = 0; i < rows.ChildCount(); ++i)
        scales.push_back(rows.GetChild(i)->LocalScale().y);
    return scales;
}

inline bool AllGrown(const std::vector<float>& scales) {
    for (float scale : scales)
        if (scale != 1) return false;
    return !scales.empty();
}

// The first frame's scales, then each next frame's until done holds.
template <class Harness, class Done>
std::vector<std::vector<float>> FramesUntil(Harness& harness, const engine::Transform& rows, Done done) {
    std::vector<std::vector<float>> frames{Scales(rows)};
    for (int frame = 0; frame < 240 && !done(); ++frame) {
        harness.Step();
        frames.push_back(Scales(rows));
    }
    return frames;
}

// Row by row: at nothing until its turn (the first frame holds the clip's start, the first row at most a
// frame in), then rising, never falling, to its size within the row time.
inline void ExpectGrowingInTurn(const std::vector<std::vector<float>>& frames, size_t rows) {
    ASSERT_GE(frames.size(), 2u);
    ASSERT_GE(frames.front().size(), rows);
    EXPECT_LT(frames.front()[0], 0.1f) << "the clip's start, not the rows' size, in the frame it starts";
    int firstRowMoving = -1;
    for (size_t row = 0; row < rows; ++row) {
        int moving = -1;
        int grown = -1;
        for (size_t f = 0; f < frames.size(); ++f) {
            const float scale = frames[f][row];
            if (f > 0) {
                EXPECT_GE(scale, frames[f - 1][row]) << "row " << row << ", frame " << f;
            }
            if (moving < 0 && scale > 0) moving = static_cast<int>(f);
            if (grown < 0 && scale == 1) grown = static_cast<int>(f);
        }
        ASSERT_GE(moving, 0) << "row " << row << " grows";
        ASSERT_GE(grown, moving) << "row " << row << " reaches its size";
        if (row == 0) firstRowMoving = moving;
        EXPECT_NEAR(static_cast<float>(moving - firstRowMoving) * kFrame, static_cast<float>(row) * kStagger,
                    kFrame + 1e-4f)
            << "row " << row << " starts in its turn";
        EXPECT_NEAR(static_cast<float>(grown - moving) * kFrame, kRowSeconds, 2 * kFrame)
            << "row " << row << " grows over the row time";
    }
}

}  // namespace rowstest
