/*
 * Checks the meshes of a connecting line, a ribbon helper and a slanted image vertex by vertex.
 * The fixtures build a component under the canvas they inherit, the harness steps frames so that
 * the mesh is rebuilt, and ExpectVertices compares it with numbers worked out by hand. The line
 * tests also read the end points that the component leaves in positions, while the ribbon test
 * calls its helper directly, without canvas or frames. The line's ends are placed in screen
 * pixels, but the expected mesh coordinates count from the middle of the component's rect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/CaseNames.h"
#include "ui/GameEngineSkewImage.h"
#include "ui/GameEngineUILineConnection.h"
#include "ui/GameEngineUIVertexHelper.h"

namespace uitest {
namespace {

using engine::Vector2;

struct ExpectedVertex {
    Vector2 position;
    Vector2 uv;
};

// Positions may differ by a thousandth, which absorbs rounding from roots and tangents, but the
// index list must match exactly: the same shape with its triangles in another order fails.
void ExpectVertices(const engine::VertexHelper& mesh, const std::vector<ExpectedVertex>& expected,
                    const std::vector<int>& indices, engine::Color32 color) {
    // Fatal, because the loop below indexes the mesh by the expected count and would read past a
    // shorter one. It leaves this helper only; the calling test carries on.
    ASSERT_EQ(mesh.CurrentVertCount(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const engine::UIVertex& vertex = mesh.Vertices()[i];
        EXPECT_NEAR(vertex.position.x, expected[i].position.x, 1e-3f) << "vertex " << i;
        EXPECT_NEAR(vertex.position.y, expected[i].position.y, 1e-3f) << "vertex " << i;
        EXPECT_EQ(vertex.position.z, 0) << "vertex " << i;
        EXPECT_FLOAT_EQ(vertex.uv0.x, expected[i].uv.x) << "vertex " << i;
        EXPECT_FLOAT_EQ(vertex.uv0.y, expected[i].uv.y) << "vertex " << i;
        EXPECT_EQ(vertex.color, color) << "vertex " << i;
    }
    EXPECT_EQ(mesh.Indices(), indices);
}

// A ribbon over the whole screen between two image ends placed by their world centres (screen pixels).
class LineConnection : public WidgetFixture {
protected:
    template <class Line = courtrover::GameEngineUILineConnection>
    Line& MakeLine() {
        engine::RectTransform& rect = *engine::SceneObject::CreateWithRect("Line").GetRectTransform();
        rect.SetParent(&canvas, false);
        // Anchors in opposite corners with a zero size delta stretch the rect over the whole
        // canvas.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& line = rect.Owner().AddComponent<Line>();
        // The two sides differ so that the tests can tell which one sets the cut: half the smaller
        // is 80, half the larger would be 100. The centres lie (384, 512) apart, a 3-4-5 slope
        // with the exact length 640.
        line.from = &End("From", from, {100, 100}, {160, 200});
        line.to = &End("To", to, {484, 612}, {80, 80});
        line.Width = 5;
        // Red halfway between 2 and 3 of 255: halves go to the even step.
        line.SetColor({2.5f / 255.0f, 0.5f, 1, 1});
        return line;
    }

    // Stores the new rect through holder, which fills the fixture's from or to. The end gets a
    // parent of its own so that a test can switch that parent off while the end itself stays
    // active.
    engine::RectTransform& End(const char* name, engine::RectTransform*& holder, Vector2 centre,
                               Vector2 size) {
        engine::RectTransform& parent =
            *engine::SceneObject::CreateWithRect(name + std::string("Holder")).GetRectTransform();
        parent.SetParent(&canvas, false);
        holder = engine::SceneObject::CreateWithRect(name).GetRectTransform();
        holder->SetParent(&parent, false);
        holder->SetSizeDelta(size);
        // Set as a world position after parenting, so where the parent stands does not matter.
        holder->SetPosition({centre.x, centre.y, 0});
        holder->Owner().AddComponent<engine::Image>();
        return *holder;
    }

    // Green is a half as well: 0.5 × 255 = 127.5 goes to the even 128, just as 2.5 goes to 2.
    static constexpr engine::Color32 kColor{2, 128, 255, 255};
    engine::RectTransform* from = nullptr;
    engine::RectTransform* to = nullptr;
};

TEST_F(LineConnection, RunsFromBorderToBorderOnTheLeftOfThePath) {
    auto& line = MakeLine();
    harness.Step();
    // The line's rect is the screen around its middle: an end at world (100, 100) is at (-860, -440). The
    // ends are 640 apart along (0.6, 0.8); the ribbon starts 80 (half the start's smaller side) into it
    // and stops 40 short, and lies 5 to its left.
    ExpectVertices(
        line.Mesh(),
        {{{-812, -376}, {1, 0}}, {{-816, -373}, {1, 1}}, {{-500, 40}, {0, 0}}, {{-504, 43}, {0, 1}}},
        {0, 1, 2, 1, 3, 2}, kColor);
    // These are the points after the cut, without the ribbon's width: the start is (-860 + 80 ×
    // 0.6, -440 + 80 × 0.8) = (-812, -376).
    EXPECT_THAT(line.positions, testing::ElementsAre(Vector2{-812, -376}, Vector2{-500, 40}));

    // It follows the ends every frame; ends without images are not cut back.
    to->SetPosition({484 + 100, 612, 0});
    engine::DestroyImmediate(*to->Owner().GetComponent<engine::Image>());
    harness.Step();
    // Only the far end has lost its image, yet the near end is not cut back either and starts at
    // its centre (-860, -440). One missing image lifts the cut at both ends.
    EXPECT_THAT(line.positions, testing::ElementsAre(Vector2{-860, -440}, Vector2{-376, 72}));
}

TEST_F(LineConnection, ACanvasScalerScalesTheEndsIntoReferenceUnits) {
    auto& scaler = canvas.Owner().AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({960, 540});
    auto& line = MakeLine();
    harness.StepFrames(2);
    // The start's pixel (100, 100) becomes (50 - 480, 50 - 270) = (-430, -220), and the cut adds
    // (48, 64). The cut keeps its full 80 because the image sizes are canvas units already, so
    // only positions go through this scale.
    EXPECT_EQ(line.ScreenScale(), (Vector2{0.5f, 0.5f}));
    // The ends sit at half their pixel positions from a corner of (-480, -270): 320 apart, cut by 80 and 40.
    EXPECT_THAT(line.positions, testing::ElementsAre(Vector2{-382, -156}, Vector2{-262, 4}));
}

// One way of hiding an end, and whether the line is still drawn. The hide values name the end and
// whether the object itself, its parent or the reference is taken away.
struct HiddenEndCase {
    bool forCircle;
    enum { ToSelf, ToParent, FromParent, FromMissing } hide;
    bool drawn;
};
// The two kinds of line differ in one case: the circle kind still draws when the parent of its far
// end is off. A hidden parent at the near end stops both.
const HiddenEndCase kHiddenEnds[] = {
    {false, HiddenEndCase::ToSelf, false},      {true, HiddenEndCase::ToSelf, false},
    {false, HiddenEndCase::ToParent, false},    {true, HiddenEndCase::ToParent, true},
    {false, HiddenEndCase::FromParent, false},  {true, HiddenEndCase::FromParent, false},
    {false, HiddenEndCase::FromMissing, false},
};

class HiddenEnds : public LineConnection, public testing::WithParamInterface<HiddenEndCase> {};

TEST_P(HiddenEnds, DrawNothingUntilShownAgain) {
    const HiddenEndCase c = GetParam();
    courtrover::GameEngineUILineConnection& line =
        c.forCircle ? MakeLine<courtrover::GameEngineUILineConnectionForCircle>() : MakeLine();
    engine::SceneObject* hidden = nullptr;
    switch (c.hide) {
        case HiddenEndCase::ToSelf:
            hidden = &to->Owner();
            break;
        case HiddenEndCase::ToParent:
            hidden = &to->Parent()->Owner();
            break;
        case HiddenEndCase::FromParent:
            hidden = &from->Parent()->Owner();
            break;
        case HiddenEndCase::FromMissing:
            line.from = nullptr;
            break;
    }
    if (hidden) hidden->SetActive(false);
    harness.Step();
    EXPECT_EQ(line.Mesh().CurrentVertCount(), c.drawn ? 4 : 0);
    // A missing end has no object to switch on again, so that case is finished here.
    if (!hidden) return;
    hidden->SetActive(true);
    harness.Step();
    EXPECT_EQ(line.Mesh().CurrentVertCount(), 4) << "rebuilt every frame";
}

INSTANTIATE_TEST_SUITE_P(Table, HiddenEnds, testing::ValuesIn(kHiddenEnds), testkit::CaseIndex());

TEST(VertexHelper, ARibbonOfThreePointsTurnsWithThePathAndEachTriangleWindsTheSameWay) {
    engine::VertexHelper mesh;
    // A stray vertex from before. The expected mesh has six vertices and indices from 0, so
    // DrawLine has to clear the mesh first.
    mesh.AddVert({}, {}, {});
    courtrover::GameEngineUIVertexHelper::DrawLine(mesh, {{0, 0}, {10, 0}, {10, 10}}, 2,
                                                   engine::Color::White());
    // The middle point's side follows the direction from its neighbour before to its neighbour after.
    const float diagonal = 2 / std::sqrt(2.0f);
    // Vertices come in pairs, the path point and then the point 2 to its left. The corner's
    // direction is (10, 10) normalised, so its side point is about (8.59, 1.41). The first texture
    // coordinate alternates 1, 0, 1 from point to point.
    ExpectVertices(mesh,
                   {{{0, 0}, {1, 0}},
                    {{0, 2}, {1, 1}},
                    {{10, 0}, {0, 0}},
                    {{10 - diagonal, diagonal}, {0, 1}},
                    {{10, 10}, {1, 0}},
                    {{8, 10}, {1, 1}}},
                   {0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}, {255, 255, 255, 255});

    courtrover::GameEngineUIVertexHelper::DrawLine(mesh, {{5, 5}}, 2, engine::Color::White());
    EXPECT_EQ(mesh.CurrentVertCount(), 2);
    EXPECT_EQ(mesh.Vertices()[1].position, (engine::Vector3{5, 5, 0})) << "a lone point has no direction";
    EXPECT_TRUE(mesh.Indices().empty());
}

class SkewImage : public WidgetFixture {
protected:
    courtrover::GameEngineSkewImage& MakeImage() {
        engine::RectTransform& rect = *engine::SceneObject::CreateWithRect("Skew").GetRectTransform();
        rect.SetParent(&canvas, false);
        rect.SetSizeDelta({200, 100});
        auto& image = rect.Owner().AddComponent<courtrover::GameEngineSkewImage>();
        image.SetSprite(engine::Sprite::Create(std::make_shared<engine::Texture2D>(64, 16)));
        image.SetColor({1, 0.5f, 0, 1});
        return image;
    }
    // Green 0.5 × 255 = 127.5 rounds to the even 128.
    static constexpr engine::Color32 kColor{255, 128, 0, 255};
};

TEST_F(SkewImage, SlantsEachEdgeAboutItsAnchorWithFadingStrips) {
    auto& image = MakeImage();
    image.setSkewLeft(45);
    // An anchor of 1 is the bottom end. The right edge keeps its default anchor, the middle, so
    // the test covers both.
    image.setAnchorLeft(1);
    image.setSkewRight(-30);
    image.setAaBorderSize(0.125f);
    harness.Step();
    // 45 degrees about the bottom end keeps the bottom-left corner and moves the top one right by the
    // height; -30 about the middle moves the right edge's top in and its bottom out by 50 × tan 30. The
    // strips are 0.125 of the 64 texture pixels wide.
    const float q = 50 * std::tan(30 * 0.017453292f);
    // Eight vertices make three quads that share their inner edges: left strip, body, right strip.
    // With q about 28.87 the right edge runs from (71.13, 50) to (128.87, -50), and the strip's
    // inner edge lies 8 further left at both heights.
    ExpectVertices(image.Mesh(),
                   {{{-100, -50}, {0, 0}},
                    {{0, 50}, {0, 1}},
                    {{8, 50}, {0.125f, 1}},
                    {{-92, -50}, {0.125f, 0}},
                    {{100 - q - 8, 50}, {0.875f, 1}},
                    {{100 + q - 8, -50}, {0.875f, 0}},
                    {{100 - q, 50}, {1, 1}},
                    {{100 + q, -50}, {1, 0}}},
                   {0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3, 5, 4, 6, 6, 7, 5}, kColor);
}

TEST_F(SkewImage, WithoutSlantsOrStripsItIsAPlainRectangleAndUnchangedValuesDoNotRebuild) {
    auto& image = MakeImage();
    image.SetSprite(nullptr);
    image.setAaBorderSize(0.25f);
    // Rebuilds the mesh and so clears the dirty mark left by the setup, which the check for
    // unchanged values further down relies on.
    harness.Step();
    // The strips have no width but keep their vertices: the first four fall on the left edge and
    // the last four on the right.
    for (int i : {0, 1, 2, 3})
        EXPECT_FLOAT_EQ(image.Mesh().Vertices()[static_cast<size_t>(i)].position.x, -100)
            << "no texture, no strip";
    for (int i : {4, 5, 6, 7})
        EXPECT_FLOAT_EQ(image.Mesh().Vertices()[static_cast<size_t>(i)].position.x, 100);

    // These three repeat the values already in force, the first two being the defaults, so none
    // may mark the mesh dirty.
    image.setSkewLeft(0);
    image.setAnchorRight(0);
    image.setAaBorderSize(0.25f);
    EXPECT_FALSE(image.IsVerticesDirty());
    image.setSkewRight(10);
    EXPECT_TRUE(image.IsVerticesDirty());
}

}  // namespace
}  // namespace uitest
