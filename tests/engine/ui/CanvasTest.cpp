/*
 * Tests how a canvas gets its scale and size from the screen, how nested canvases and groups
 * combine with their parents, and when an image rebuilds its mesh. Scale, layout and group values
 * are read right after a change, whereas a new mesh is there after harness.Step. Screen size and
 * dpi are static state of CanvasScreen, shared by all canvases, so the scaler test sets both for
 * each case.
 */
#include <cmath>
#include <functional>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/Sprite.h"

namespace {

using engine::Vector2;
using ScaleMode = engine::CanvasScaler::ScaleMode;
using MatchMode = engine::CanvasScaler::ScreenMatchMode;

class Canvases : public uitest::UiFixture {};

TEST_F(Canvases, ScalerSetsTheFactorFromTheScreen) {
    // One screen and scaler setting. The setup runs once the scaler is already on the canvas, so
    // the factor has to follow later changes to its properties.
    struct Case {
        const char* name;
        int width, height;
        std::function<void(engine::CanvasScaler&)> setup;
        float factor;
    };
    // Mode and match are captured by value because the returned lambda outlives this call.
    const auto withScreenSize = [](MatchMode mode, float match) {
        return [mode, match](engine::CanvasScaler& s) {
            s.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
            s.SetReferenceResolution({1920, 1080});
            s.SetScreenMatchMode(mode);
            s.SetMatchWidthOrHeight(match);
        };
    };
    // At 960 × 1080 the width ratio is 960 / 1920 = 0.5 and the height ratio 1. Halfway between
    // them is sqrt(0.5 × 1), about 0.707, and not the average 0.75. Expand takes the smaller
    // ratio, so the whole reference area fits; Shrink takes the larger.
    const Case cases[] = {
        {"reference size", 1920, 1080, withScreenSize(MatchMode::MatchWidthOrHeight, 0), 1},
        {"twice the size", 3840, 2160, withScreenSize(MatchMode::MatchWidthOrHeight, 0.5f), 2},
        {"half as wide, match width", 960, 1080, withScreenSize(MatchMode::MatchWidthOrHeight, 0), 0.5f},
        {"half as wide, match height", 960, 1080, withScreenSize(MatchMode::MatchWidthOrHeight, 1), 1},
        {"half as wide, halfway: geometric mean", 960, 1080,
         withScreenSize(MatchMode::MatchWidthOrHeight, 0.5f), std::sqrt(0.5f)},
        {"expand fits the whole reference", 960, 1080, withScreenSize(MatchMode::Expand, 0), 0.5f},
        {"shrink fills the screen", 960, 1080, withScreenSize(MatchMode::Shrink, 0), 1},
        {"constant pixel size", 1000, 1000, [](engine::CanvasScaler& s) { s.SetScaleFactor(2); }, 2},
        {"constant physical size", 1000, 1000,
         [](engine::CanvasScaler& s) {
             s.SetUiScaleMode(ScaleMode::ConstantPhysicalSize);
             // The dpi changes when the scaler is already in place. A factor of 2 at 192 dpi means
             // that 96 dpi counts as 1.
             engine::CanvasScreen::SetDpi(192);
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One of the cases changes the dpi, so each round starts again from the default.
        engine::CanvasScreen::SetDpi(engine::CanvasScreen::kDefaultDpi);
        engine::CanvasScreen::SetSize(c.width, c.height);
        engine::Canvas& canvas = MakeCanvas();
        auto& scaler = canvas.Owner().AddComponent<engine::CanvasScaler>();
        c.setup(scaler);
        EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-5);
        // The root canvas covers the screen at the factor: its units times the factor are pixels.
        engine::Vector3 corners[4];
        // Corner 0 is the bottom left and corner 2 the top right.
        canvas.GetRectTransform()->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, 0, 1e-2);
        EXPECT_NEAR(corners[2].x, c.width, 1e-2);
        EXPECT_NEAR(corners[2].y, c.height, 1e-2);
        // In the halfway case the canvas is 960 / 0.707, about 1358 units wide.
        EXPECT_NEAR(canvas.GetRectTransform()->GetRect().width, c.width / c.factor, 1e-2);
        // The canvas goes at once, so that it does not linger into the next case.
        engine::DestroyImmediate(canvas.Owner());
    }
}

TEST_F(Canvases, RootCanvasFollowsTheScreenAndNestedCanvasesTheRoot) {
    engine::Canvas& root = MakeCanvas();
    auto& scaler = root.Owner().AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({960, 540});
    engine::RectTransform& panel = MakeRect(root, "Panel", {});
    // Anchors at 0 and 1 stretch the panel over its parent, so its width follows the root canvas.
    panel.SetAnchorMin({0, 0});
    panel.SetAnchorMax({1, 1});
    auto& nested = panel.Owner().AddComponent<engine::Canvas>();

    EXPECT_TRUE(root.IsRootCanvas());
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), &root);
    EXPECT_FLOAT_EQ(nested.ScaleFactor(), 2) << "a nested canvas reads its root's factor";
    EXPECT_FLOAT_EQ(panel.GetRect().width, 960);

    engine::CanvasScreen::SetSize(1280, 720);
    // 1280 / 960 and 720 / 540 are both 1.333, so width and height agree on the factor.
    EXPECT_NEAR(root.ScaleFactor(), 1280.f / 960.f, 1e-5);
    EXPECT_NEAR(panel.GetRect().width, 960, 1e-3) << "the reference width still fills the screen";
    // The panel has no graphic of its own, so there is nothing to hit yet. In canvas units the
    // point is about (959.25, 539.25), inside the Corner image that is added next at 900..960 ×
    // 500..540.
    EXPECT_EQ(FirstHitAt({1279, 719}), "<none>");
    MakeImage(panel, "Corner", {900, 500, 60, 40});
    EXPECT_EQ(FirstHitAt({1279, 719}), "Corner");

    // Without an override a nested canvas sorts together with its root; with one its own order
    // counts.
    EXPECT_EQ(&nested.SortingCanvas(), &root);
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(3);
    EXPECT_EQ(nested.RenderSortingOrder(), 3);
}

TEST_F(Canvases, GroupsNest) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& outer = MakeRect(canvas, "Outer", {});
    engine::RectTransform& inner = MakeRect(outer, "Inner", {});
    engine::Image& image = MakeImage(inner, "Image", {});
    auto& outerGroup = outer.Owner().AddComponent<engine::CanvasGroup>();
    auto& innerGroup = inner.Owner().AddComponent<engine::CanvasGroup>();
    const engine::SceneObject& object = image.Owner();

    outerGroup.SetAlpha(0.5f);
    innerGroup.SetAlpha(0.4f);
    image.SetColor({1, 1, 1, 0.5f});
    // The alphas of nested groups multiply: 0.5 × 0.4 = 0.2. The image's own alpha of 0.5 then
    // brings what is shown to 0.1.
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(object), 0.2f);
    EXPECT_FLOAT_EQ(image.ShownColor().a, 0.1f);

    outerGroup.SetInteractable(false);
    EXPECT_FALSE(engine::CanvasGroup::AllowsInteraction(object));
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_TRUE(engine::CanvasGroup::AllowsInteraction(object))
        << "a group that ignores its parents ends the walk";
    EXPECT_FLOAT_EQ(engine::CanvasGroup::EffectiveAlpha(object), 0.4f);

    innerGroup.SetEnabled(false);
    // A disabled group no longer ends the walk, so the outer group's block reaches the object
    // again.
    EXPECT_FALSE(engine::CanvasGroup::AllowsInteraction(object));
    // Alpha is clamped to the range that ends at 1.
    outerGroup.SetAlpha(7);
    EXPECT_FLOAT_EQ(outerGroup.Alpha(), 1);
}

TEST_F(Canvases, DirtyGraphicsRebuildTheirMeshBeforeDrawing) {
    engine::Canvas& canvas = MakeCanvas();
    engine::Image& image = MakeImage(canvas, "Image", {10, 20, 30, 40});
    EXPECT_TRUE(image.IsVerticesDirty());
    harness.Step();
    EXPECT_FALSE(image.IsVerticesDirty());
    ASSERT_EQ(image.Mesh().CurrentVertCount(), 4);
    // Vertex 2 is the top right corner. Mesh positions are relative to the image's own rect, so
    // its place at (10, 20) does not show in them.
    EXPECT_EQ(image.Mesh().Vertices()[2].position, (engine::Vector3{30, 40, 0}));

    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(engine::Image::FillMethod::Horizontal);
    image.GetRectTransform()->SetSizeDelta({100, 40});
    // The fill needs the sprite's rect but no texture.
    image.SetSprite(engine::Sprite::Create(nullptr, {0, 0, 64, 64}));
    image.SetFillAmount(0.25f);
    harness.Step();
    EXPECT_EQ(image.Mesh().Vertices()[2].position, (engine::Vector3{25, 40, 0})) << "a quarter of the width";
    image.SetFillAmount(0);
    harness.Step();
    // An empty fill gives no vertices at all instead of a quad without width.
    EXPECT_EQ(image.Mesh().CurrentVertCount(), 0);
    EXPECT_FLOAT_EQ(image.PreferredWidth(), 64) << "sprite pixels at 100 per unit on a canvas of 100";

    // Without a sprite (a bar of flat colour) it fills all the same.
    image.SetSprite(nullptr);
    image.SetFillAmount(0.5f);
    harness.Step();
    ASSERT_EQ(image.Mesh().CurrentVertCount(), 4);
    EXPECT_EQ(image.Mesh().Vertices()[2].position, (engine::Vector3{50, 40, 0})) << "half of the width";
}

}  // namespace
