#include "engine/ui/SkewImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"

namespace {

struct Corner {
    float x, y;
    bool operator==(const Corner&) const = default;
};

std::vector<Corner> Corners(const engine::VertexHelper& mesh) {
    std::vector<Corner> corners;
    for (const engine::UIVertex& vertex : mesh.Vertices())
        corners.push_back({vertex.position.x, vertex.position.y});
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return corners;
}

class SkewImageTest : public uitest::UiFixture {
protected:
    engine::SkewImage& Make(engine::Rect rect) {
        engine::Canvas& canvas = MakeCanvas();
        return MakeRect(canvas, "Skewed", rect).Owner().AddComponent<engine::SkewImage>();
    }
};

// A 100 x 40 image from (0, 0): its corners, bottom row first, each row left to right.
TEST_F(SkewImageTest, EachSideLeansByItsSkewAboutTheMiddleAndRedrawsWhenItChanges) {
    engine::SkewImage& image = Make({0, 0, 100, 40});
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Corners(image.Mesh()), (std::vector<Corner>{{0, 0}, {100, 0}, {0, 40}, {100, 40}}));

    // Equal skews: a parallelogram whose middle stays put.
    image.SetSkew(20, 20);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Corners(image.Mesh()), (std::vector<Corner>{{-10, 0}, {90, 0}, {10, 40}, {110, 40}}));

    // One side only: the other stays upright.
    image.SetSkew(0, -30);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Corners(image.Mesh()), (std::vector<Corner>{{0, 0}, {115, 0}, {0, 40}, {85, 40}}));
}

TEST_F(SkewImageTest, TheSlicesOfASlicedImageLeanByTheirShareAcross) {
    engine::SkewImage& image = Make({0, 0, 100, 40});
    auto texture = std::make_shared<engine::Texture2D>(16, 16);
    image.SetSprite(engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, {4, 4, 4, 4}));
    image.SetType(engine::Image::Type::Sliced);
    image.SetSkew(0, 40);
    engine::Canvas::ForceUpdateCanvases();
    // The top edge's points move by up to half the right side's skew, in proportion to how far right they
    // are; the edge at x 4 (4 % across) moves 0.8.
    std::vector<float> top;
    for (const engine::UIVertex& vertex : image.Mesh().Vertices())
        if (vertex.position.y == 40) top.push_back(vertex.position.x);
    std::sort(top.begin(), top.end());
    top.erase(std::unique(top.begin(), top.end()), top.end());
    ASSERT_EQ(top.size(), 4u);
    EXPECT_FLOAT_EQ(top[0], 0);
    EXPECT_FLOAT_EQ(top[1], 4.8f);
    EXPECT_FLOAT_EQ(top[2], 96 + 19.2f);
    EXPECT_FLOAT_EQ(top[3], 120);
}

}  // namespace
