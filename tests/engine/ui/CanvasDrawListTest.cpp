/*
 * Tests the list of graphics that the canvases put on the screen: which ones appear, in what
 * order, with which clip rect and colour, and the mesh behind a sliced image. Each test builds a
 * small hierarchy with the fixture's helpers and reads the result through Names and DrawOf. Both
 * collect the list anew on each call, so a change to the scene can be checked straight away,
 * without stepping a frame.
 */
#include "engine/ui/CanvasDrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::Rect;

class CanvasDrawListTest : public uitest::UiFixture {
protected:
    // Owner names in draw order, so that one comparison covers the order as well as missing and
    // surplus entries.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const engine::CanvasDraw& draw : engine::CanvasDrawList::Collect())
            names.push_back(draw.graphic->Owner().Name());
        return names;
    }
    // Returns the first draw whose owner has this name, so names should be unique within a test.
    // If there is none, the failure is recorded and an empty draw returned, which lets the test
    // run on.
    static engine::CanvasDraw DrawOf(const std::string& name) {
        for (const engine::CanvasDraw& draw : engine::CanvasDrawList::Collect()) {
            if (draw.graphic->Owner().Name() == name) return draw;
        }
        ADD_FAILURE() << name << " is not drawn";
        return {};
    }
};

// The camera canvas comes first in spite of its order of 100, because the render mode outranks the
// sorting order. Back (0) precedes Front (5) although it was made later. Within a canvas the walk
// is depth first: a parent, its children, then the next sibling.
TEST_F(CanvasDrawListTest, BottomFirstOverlaysOverCamerasThenSortingOrderThenHierarchy) {
    engine::Canvas& front = MakeCanvas("Front", 5);
    engine::Canvas& back = MakeCanvas("Back", 0);
    engine::Canvas& world = MakeCanvas("World", 100);
    world.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    MakeImage(front, "FrontImage", {0, 0, 10, 10});
    engine::Image& parent = MakeImage(back, "BackParent", {0, 0, 10, 10});
    MakeImage(parent, "BackChild", {0, 0, 10, 10});
    MakeImage(back, "BackSibling", {0, 0, 10, 10});
    MakeImage(world, "WorldImage", {0, 0, 10, 10});
    EXPECT_EQ(Names(), (std::vector<std::string>{"WorldImage", "BackParent", "BackChild", "BackSibling",
                                                 "FrontImage"}));

    // The same order as pointer hits, reversed.
    const auto hits = engine::EventSystem::RaycastAll({5, 5});
    // All five images cover (5, 5) and the raycast lists the topmost first, hence the walk from
    // the back.
    std::vector<std::string> hitNames;
    for (auto it = hits.rbegin(); it != hits.rend(); ++it)
        hitNames.push_back(it->gameObject->Name());
    EXPECT_EQ(hitNames, Names());
}

TEST_F(CanvasDrawListTest, MasksClipWhatLiesBelowThemToTheOverlap) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& outer = MakeRect(canvas, "Outer", {100, 100, 200, 100});
    outer.Owner().AddComponent<engine::RectMask2D>().SetPadding({10, 0, 0, 0});
    engine::Image& inner = MakeImage(outer, "Inner", {150, 50, 200, 200});
    inner.Owner().AddComponent<engine::Mask>();
    MakeImage(inner, "Deep", {0, 0, 500, 500});
    MakeImage(canvas, "Free", {0, 0, 10, 10});

    // The rect mask's own rect less its padding: 110..300 × 100..200; the inner mask's rect starts at
    // 250,150.
    EXPECT_EQ(DrawOf("Inner").clip, (Rect{110, 100, 190, 100}));
    // Inner spans 250..450 × 150..350 on the canvas. Its overlap with the outer clip, 110..300 ×
    // 100..200, is 250..300 × 150..200. Inner itself is clipped by the outer mask alone, since a
    // mask acts on what lies below it.
    EXPECT_EQ(DrawOf("Deep").clip, (Rect{250, 150, 50, 50}));
    EXPECT_FALSE(DrawOf("Free").clip);

    inner.Owner().GetComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // The mask's own image leaves the list, but its child is still drawn.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Deep", "Free"}));
}

TEST_F(CanvasDrawListTest, HiddenAndWorldSpaceGraphicsAreLeftOutAndGroupsFadeTheRest) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& group = MakeRect(canvas, "Group", {0, 0, 100, 100});
    auto& fade = group.Owner().AddComponent<engine::CanvasGroup>();
    fade.SetAlpha(0.25f);
    engine::Image& faded = MakeImage(group, "Faded", {0, 0, 10, 10});
    // No frame is stepped in this test, so a fade of zero duration has to take effect at once.
    faded.CrossFadeColor({1, 0.5f, 1, 1}, 0, true, false);
    MakeImage(canvas, "Clear", {0, 0, 10, 10}).SetColor({1, 1, 1, 0});
    engine::Canvas& off = MakeCanvas("Off");
    MakeImage(off, "UnderDisabled", {0, 0, 10, 10});
    off.SetEnabled(false);
    // A world-space canvas is part of the scene, not of the screen.
    engine::Canvas& world = MakeCanvas("World");
    world.SetRenderMode(engine::RenderMode::WorldSpace);
    MakeImage(world, "InTheWorld", {0, 0, 10, 10});

    EXPECT_EQ(Names(), std::vector<std::string>{"Faded"});
    // The halved green comes from the cross-fade and the alpha of 0.25 from the group.
    EXPECT_EQ(DrawOf("Faded").color, (engine::Color{1, 0.5f, 1, 0.25f}));
    fade.SetAlpha(0);
    EXPECT_TRUE(Names().empty());
}

// A sprite with a 4-pixel border on every side, 100 pixels a unit like the canvas.
std::shared_ptr<engine::Sprite> FramedSprite() {
    auto texture = std::make_shared<engine::Texture2D>(16, 16);
    // The border is 4 of 16 pixels, which puts the inner uv edges at 0.25 and 0.75.
    return engine::Sprite::Create(texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
}

// The x edges of the quads a sliced image builds, left to right, and the u of each.
std::vector<float> Edges(const engine::VertexHelper& mesh, bool uv) {
    // Duplicates are dropped by exact comparison, so quads that share an edge must carry the very
    // same float.
    std::vector<float> edges;
    for (const engine::UIVertex& vertex : mesh.Vertices()) {
        const float value = uv ? vertex.uv0.x : vertex.position.x;
        if (std::find(edges.begin(), edges.end(), value) == edges.end()) edges.push_back(value);
    }
    std::sort(edges.begin(), edges.end());
    return edges;
}

TEST_F(CanvasDrawListTest, ASlicedImageKeepsItsCornersAndShrinksThemOnlyWhenTheyDoNotFit) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& image = MakeImage(canvas, "Sliced", {0, 0, 100, 40});
    image.SetSprite(FramedSprite());
    image.SetType(engine::Image::Type::Sliced);
    engine::Canvas::ForceUpdateCanvases();
    // Three by three quads, each of two triangles and so six indices.
    EXPECT_EQ(image.Mesh().CurrentIndexCount(), 9 * 6);
    EXPECT_EQ(Edges(image.Mesh(), false), (std::vector<float>{0, 4, 96, 100}));
    EXPECT_EQ(Edges(image.Mesh(), true), (std::vector<float>{0, 0.25f, 0.75f, 1}));

    image.SetFillCenter(false);
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(image.Mesh().CurrentIndexCount(), 8 * 6);

    // Six units wide for eight of border: each side gets its share.
    image.GetRectTransform()->SetSizeDelta({6, 40});
    engine::Canvas::ForceUpdateCanvases();
    // Two borders of 4 are scaled by 6/8 to 3 each. The middle column is left with no width, so
    // its two edges fall together at 3.
    EXPECT_EQ(Edges(image.Mesh(), false), (std::vector<float>{0, 3, 6}));
}

}  // namespace
