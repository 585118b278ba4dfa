/*
 * Checks ScrollViewSticky, which keeps an overlay on one row of a list or pins it to the view's
 * edge when that row scrolls out, and two small widgets that change with their distance from a
 * middle. The StickyList fixture builds a 400-high list whose rows get their places in the first
 * harness.Step(); the tests then scroll the content, or start an animation and advance the time in
 * stages. The overlay is the content's first child, so the indices given to ScrollTo and
 * ChangePositionToSiblingIndex are one above the row numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Tween.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "kit/CaseNames.h"
#include "ui/ScaleByDistance.h"
#include "ui/ScrollViewSticky.h"
#include "ui/SimpleScrollNode.h"

namespace uitest {
namespace {

using courtrover::ScrollViewSticky;
using engine::Vector3;

// A 400-high list view whose pivot is on its top edge, its content of rows 100 high laid out from the top,
// the player's row (row 5) with its overlay; padding 10 at the top and 20 at the bottom.
class StickyList : public WidgetFixture {
protected:
    void Make(int rowCount) {
        if (view) engine::DestroyImmediate(view->Owner());
        rows.clear();
        engine::Engine::ConstructionScope building;
        view = &TopLeftRect(canvas, "List", {800, 300, 300, 400});
        view->SetPivot({0.5f, 1});
        content = &TopLeftRect(*view, "Content", {0, 0, 300, 100});
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        auto& column = content->Owner().AddComponent<engine::VerticalLayoutGroup>();
        column.SetChildForceExpandHeight(false);
        content->Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        // The overlay comes first among the content's children, so row i is child i + 1.
        overlay = &TopLeftRect(*content, "Overlay", {0, 0, 10, 10});
        overlay->SetPivot({0.5f, 0.5f});
        // Kept out of the column's layout, so the overlay takes up no slot: row 0 starts at the
        // content's top and row 5 has its middle at 550.
        overlay->Owner().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
        for (int i = 0; i < rowCount; ++i) {
            rows.push_back(&Item(*content, "Row" + std::to_string(i), 300, 100));
            rows.back()->SetPivot({0.5f, 0.5f});
        }
        scroll = &view->Owner().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = false;
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        sticky = &view->Owner().AddComponent<ScrollViewSticky>();
        sticky->scrollRect = scroll;
        // Lists of up to five rows have no row 5 and so no sticky row; the list that fits is built
        // this way.
        sticky->transformSticky = rowCount > 5 ? rows[5] : nullptr;
        sticky->transformStickyOverlay = overlay;
        sticky->paddingTop = 10;
        sticky->paddingBottom = 20;
        ScrollViewSticky* list = sticky;
        scroll->onValueChanged.Subscribe(*sticky, [list](engine::Vector2) { list->OnScrollChanged(); });
    }

    // The overlay's y in the view's space: 0 at its top edge, -400 at its bottom.
    float OverlayY() const { return view->InverseTransformPoint(overlay->Position()).y; }
    // Lays out again at once, so the overlay can be checked without running a frame.
    void ScrollContentTo(float y) {
        content->SetAnchoredPosition({0, y});
        sticky->ReLayout();
    }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* overlay = nullptr;
    std::vector<engine::RectTransform*> rows;
    engine::ScrollRect* scroll = nullptr;
    ScrollViewSticky* sticky = nullptr;
};

// overlayY is contentY - 550 held between -330 and -60: 300 gives -250, 0 gives -550 and so -330,
// 700 gives 150 and so -60.
struct PinCase {
    float contentY;
    float overlayY;
};
// The row's middle is 550 below the content's top; pinned at the top limit -60 (-50 - 10) or the bottom limit
// -330 (50 - 400 + 20). A row exactly at a limit counts as outside the view.
const PinCase kPins[] = {{0, -330},  {220, -330}, {221, -329}, {300, -250},
                         {489, -61}, {490, -60},  {700, -60}};

class StickyPin : public StickyList, public testing::WithParamInterface<PinCase> {};

TEST_P(StickyPin, TheOverlayLiesOnItsRowOrIsPinnedToTheNearerEdge) {
    Make(10);
    harness.Step();
    EXPECT_EQ(overlay->SizeDelta(), (engine::Vector2{300, 100})) << "the row's size";
    ScrollContentTo(GetParam().contentY);
    EXPECT_NEAR(OverlayY(), GetParam().overlayY, 1e-3);
    if (GetParam().overlayY > -330 && GetParam().overlayY < -60) {
        EXPECT_NEAR(overlay->Position().y, rows[5]->Position().y, 1e-3) << "on the row itself";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StickyPin, testing::ValuesIn(kPins), testkit::CaseIndex());

TEST_F(StickyList, AForcedPositionHoldsTheOverlay) {
    Make(10);
    harness.Step();
    // A value other than zero takes the place of the row's position, which at 300 would put the
    // overlay at -250 in the view.
    sticky->forcePosition = {123, 456, 0};
    ScrollContentTo(300);
    EXPECT_EQ(overlay->Position(), (Vector3{123, 456, 0}));
}

TEST_F(StickyList, CentringARowAndTheListThatFits) {
    Make(10);
    harness.Step();
    // Child 6 is row 5. Its middle at 550 less half the view's height, 200, is a scroll of 350 out
    // of 1000 - 400 = 600. The normalized position runs from 1 at the top to 0 at the bottom.
    sticky->ScrollTo(6, 0);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 350.0f / 600, 1e-4) << "row 5 at the view's middle";
    sticky->ScrollTo(42, 0);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4) << "past the end: the last row";
    // Row 1 has its middle at 150, less than the 200 that centring needs, so the target of -50 is
    // held to the top.
    sticky->ScrollTo(2, 0.5f);
    harness.Advance(0.25f);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1) << "on its way";
    harness.Advance(0.3f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4) << "row 1 is near the top: clamped to 1";

    // Three rows are 300 high in a view of 400, so there is nothing to scroll, yet the tween still
    // runs for a second although the duration passed is 0.
    Make(3);
    harness.Step();
    sticky->ScrollTo(1, 0);
    harness.Advance(0.5f);
    EXPECT_EQ(engine::Tween::TweensOf(*scroll), 1) << "a list that fits moves over a second, even now";
    harness.Advance(0.55f);
    EXPECT_EQ(engine::Tween::TweensOf(*scroll), 0);
}

TEST_F(StickyList, ProgressIsReportedInSecondsAndTheLastValueTwice) {
    Make(10);
    harness.Step();
    std::vector<float> progress;
    sticky->ChangePositionToSiblingIndex(2, [&](float seconds) { progress.push_back(seconds); });
    harness.Advance(2.2f);
    // The checks below index three values from the end. The last two are equal and the one before
    // them is still under 1.3 s, so what is repeated is the first value to reach the end.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress[progress.size() - 1], progress[progress.size() - 2]);
    EXPECT_GE(progress.back(), 1.3f);
    EXPECT_LT(progress[progress.size() - 3], 1.3f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(StickyList, TheClimbLiftsTheRowScrollsUnderItAndSetsItDownAtItsNewPlace) {
    Make(10);
    harness.Step();
    ScrollContentTo(300);
    sticky->ChangePositionToSiblingIndex(3, {});
    // The stages add up to 0.3, 0.8, 1.3 and 1.95 s, with checks for lifted, scrolling, moved and
    // set down; changing one shifts the ones after it.
    harness.Advance(0.3f);
    EXPECT_NEAR(overlay->LocalScale().x, 1.1f, 1e-3) << "lifted";
    // This canvas is the overlay's own and hides the fixture's member of the same name. The climb
    // removes it at the end, so the last check looks it up afresh.
    auto* canvas = overlay->Owner().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 1) << "above the canvas around the list";
    const Vector3 held = overlay->Position();
    harness.Advance(0.5f);
    EXPECT_EQ(overlay->Position(), held) << "the list scrolls under a still row";
    harness.Advance(0.5f);
    EXPECT_EQ(rows[5]->GetSiblingIndex(), 3) << "the placeholder moved";
    harness.Advance(0.65f);
    EXPECT_NEAR(overlay->LocalScale().x, 1, 1e-3) << "set down";
    harness.Step();
    EXPECT_EQ(overlay->Owner().GetComponent<engine::Canvas>(), nullptr)
        << "the lifting canvas is gone after 1.9 s";
}

TEST_F(StickyList, AClimbStoppedHalfWayLeavesTheOverlayHiddenAndFree) {
    Make(10);
    harness.Step();
    sticky->ChangePositionToSiblingIndex(2, {});
    // At 0.8 s the overlay is held in place but the row has not moved yet, so after the stop row 5
    // is still child 6.
    harness.Advance(0.8f);
    EXPECT_NE(sticky->forcePosition, Vector3::Zero());
    sticky->StopChangePositionToSiblingIndexAnimation();
    EXPECT_EQ(sticky->forcePosition, Vector3::Zero());
    EXPECT_EQ(overlay->LocalScale(), Vector3::Zero());
    harness.Advance(2);
    EXPECT_EQ(rows[5]->GetSiblingIndex(), 6) << "the climb does not go on";
}

TEST_F(WidgetFixture, CarouselNodesShineByTheirDistanceFromTheMiddle) {
    auto& object = engine::SceneObject::CreateWithRect("Node");
    auto& node = object.AddComponent<courtrover::SimpleScrollNode>();
    node.OnScrollPositionChanged(0, 300);  // no shine effect: nothing
    node.shinyEffect = object.AddComponent<engine::ShineEffect>();
    // The rows fit 1 - |displacement| / 1000 with no lower limit at 0: 1500 gives -0.5.
    const std::vector<std::pair<float, float>> cases = {{0, 1}, {500, 0.5f}, {-500, 0.5f}, {1500, -0.5f}};
    for (const auto& [displacement, brightness] : cases) {
        node.OnScrollPositionChanged(0.5f, displacement);
        EXPECT_FLOAT_EQ(node.shinyEffect->Brightness(), brightness) << displacement;
    }
}

TEST_F(WidgetFixture, ElementsShrinkWithTheirDistanceFromTheRootsMiddle) {
    engine::RectTransform& root = TopLeftRect(canvas, "Root", {100, 100, 1000, 200});
    engine::RectTransform& element = TopLeftRect(root, "Element", {0, 0, 50, 50});
    element.SetPivot({0.5f, 0.5f});
    auto& scaler = element.Owner().AddComponent<courtrover::ScaleByDistance>();
    scaler.rectTransform = element;
    scaler.rectTransformRoot = root;
    // The root is 1000 wide, so its middle is at 500. The rows fit 1 - distance / 500, but not
    // below 0.8: 50 away gives 0.9, while 100 and 400 away both give 0.8.
    const std::vector<std::pair<float, float>> cases = {
        {500, 1}, {550, 0.9f}, {450, 0.9f}, {600, 0.8f}, {900, 0.8f}};
    for (const auto& [x, scale] : cases) {
        element.SetAnchoredPosition({x, -100});
        harness.Step();
        EXPECT_NEAR(element.LocalScale().x, scale, 1e-5) << "at " << x;
    }
}

}  // namespace
}  // namespace uitest
