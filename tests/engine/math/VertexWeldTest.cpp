#include "engine/math/VertexWeld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using engine::VertexWeld;

// The rule itself: every point against every kept point before it, every point redirected to the first
// kept point within the threshold.
VertexWeld Pairwise(const std::vector<Vector3>& points, float threshold) {
    VertexWeld weld;
    for (size_t i = 0; i < points.size(); ++i) {
        bool near = false;
        for (const int k : weld.kept)
            near = near || Vector3::Distance(points[static_cast<size_t>(k)], points[i]) <= threshold;
        if (!near) weld.kept.push_back(static_cast<int>(i));
    }
    for (const Vector3& point : points) {
        int target = -1;
        for (size_t k = 0; k < weld.kept.size() && target < 0; ++k) {
            if (Vector3::Distance(points[static_cast<size_t>(weld.kept[k])], point) <= threshold)
                target = static_cast<int>(k);
        }
        weld.remap.push_back(target);
    }
    return weld;
}

struct Fixture {
    std::string name;
    std::vector<Vector3> points;
    float threshold;
};

std::vector<Fixture> Fixtures() {
    std::vector<Fixture> fixtures;
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };

    // Clusters a little wider than the threshold, so that chains and near misses are common.
    Fixture clusters{"clusters", {}, 0.1f};
    for (int c = 0; c < 60; ++c) {
        const Vector3 centre{uniform(-5, 5), uniform(-5, 5), uniform(-5, 5)};
        for (int i = 0; i < 12; ++i)
            clusters.points.push_back(
                centre + Vector3{uniform(-0.12f, 0.12f), uniform(-0.12f, 0.12f), uniform(-0.12f, 0.12f)});
    }
    fixtures.push_back(clusters);

    // Points on and around the cell borders: multiples of the threshold, a hair either side, and pairs at
    // exactly the threshold along each axis and across a corner.
    Fixture borders{"borders", {}, 0.25f};
    for (int i = -8; i <= 8; ++i) {
        const float at = 0.25f * static_cast<float>(i);
        for (const float hair : {0.0f, 1e-6f, -1e-6f, 0.125f}) {
            borders.points.push_back({at + hair, 0, 0});
            borders.points.push_back({0, at - hair, at + hair});
            borders.points.push_back({at, at + hair, -at});
        }
    }
    fixtures.push_back(borders);

    // A chain 0.08 apart: the second is welded into the first, the third is kept (0.16 from the first).
    Fixture chain{"chain", {}, 0.1f};
    for (int i = 0; i < 50; ++i)
        chain.points.push_back({0.08f * static_cast<float>(i), 0.03f * static_cast<float>(i % 3), 0});
    fixtures.push_back(chain);

    // Far from the origin, where the float spacing is coarse; duplicates under a zero threshold; a point that
    // is not a number and infinite ones.
    Fixture far{"far", {}, 0.1f};
    for (int i = 0; i < 40; ++i)
        far.points.push_back(
            {1e7f + 0.5f * static_cast<float>(i % 7), -3e12f, 1e-3f * static_cast<float>(i)});
    fixtures.push_back(far);

    Fixture exact{"exact", {}, 0};
    for (int i = 0; i < 60; ++i)
        exact.points.push_back({static_cast<float>(i % 5), i % 2 ? 0.0f : -0.0f, 1});
    fixtures.push_back(exact);

    const float inf = std::numeric_limits<float>::infinity();
    Fixture odd{"odd",
                {{0, 0, 0}, {std::nanf(""), 0, 0}, {inf, 0, 0}, {inf, 0, 0}, {0.05f, 0, 0}, {-inf, 1, 1}},
                0.1f};
    fixtures.push_back(odd);
    Fixture everything = odd;
    everything.name = "infinite threshold";
    everything.threshold = inf;
    fixtures.push_back(everything);
    Fixture nothing = clusters;
    nothing.name = "negative threshold";
    nothing.threshold = -1;
    fixtures.push_back(nothing);
    return fixtures;
}

TEST(VertexWeld, TheGridGivesWhatComparingEveryPairGives) {
    for (const Fixture& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.name);
        const VertexWeld expected = Pairwise(fixture.points, fixture.threshold);
        const VertexWeld grid = VertexWeld::Compute(fixture.points, fixture.threshold);
        EXPECT_EQ(grid.kept, expected.kept);
        // A point with no kept point within the threshold (not a number) stands for itself.
        for (size_t i = 0; i < expected.remap.size(); ++i) {
            if (expected.remap[i] < 0)
                EXPECT_EQ(grid.kept[static_cast<size_t>(grid.remap[i])], static_cast<int>(i));
            else
                EXPECT_EQ(grid.remap[i], expected.remap[i]) << "point " << i;
        }
    }
}

TEST(VertexWeld, FixturesWeldWhatTheyShouldAndTheChainKeepsEveryOther) {
    const std::vector<Fixture> fixtures = Fixtures();
    const auto weldOf = [&](const std::string& name) {
        for (const Fixture& fixture : fixtures)
            if (fixture.name == name) return VertexWeld::Compute(fixture.points, fixture.threshold);
        return VertexWeld{};
    };
    const VertexWeld chain = weldOf("chain");
    ASSERT_GE(chain.kept.size(), 3u);
    EXPECT_EQ(chain.kept[0], 0);
    EXPECT_EQ(chain.kept[1], 2);
    EXPECT_EQ(chain.remap[1], 0);
    EXPECT_EQ(weldOf("exact").kept.size(), 5u) << "0 and -0 are the same coordinate";
    EXPECT_EQ(weldOf("negative threshold").kept.size(), 720u);
    EXPECT_LT(weldOf("clusters").kept.size(), 720u);
    const VertexWeld everything = weldOf("infinite threshold");
    EXPECT_EQ(everything.kept, (std::vector<int>{0, 1}))
        << "infinity is within an infinite distance of 0; what is not a number is within none";
}

}  // namespace
