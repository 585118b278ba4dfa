/*
 * Checks how layout components place and size their children: each test builds a small rect
 * hierarchy, runs a layout pass and compares corners and sizes with numbers worked out by hand.
 * The flow group tests share a fixture that makes the group and keeps its items in creation order;
 * one of them runs over a table of alignments. The later tests build their own trees on the plain
 * widget fixture. Fields have to be set before Rebuild, since the expected numbers describe the
 * layout that pass leaves behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "kit/CaseNames.h"
#include "ui/GameEngineContentSizeFitter.h"
#include "ui/GameEngineFlowLayoutGroup.h"
#include "ui/GameEngineFullWidthLayoutGroup.h"
#include "ui/GameEngineLayoutElementSameSize.h"

namespace uitest {
namespace {

using courtrover::GameEngineFlowLayoutGroup;
using engine::TextAnchor;
using engine::Vector2;

// Group has to run before Corners or any use of group and items. It appends to items without
// clearing them, so a second call in one test would mix the items of two groups in one list.
class FlowLayout : public WidgetFixture {
protected:
    // A 500 × 300 group without padding, SpacingX 10, SpacingY 5, with items of the given widths, 40 high.
    GameEngineFlowLayoutGroup& Group(const std::vector<float>& widths) {
        group = &TopLeftRect(canvas, "Flow", {0, 0, 500, 300});
        auto& flow = group->Owner().AddComponent<GameEngineFlowLayoutGroup>();
        flow.SpacingX = 10;
        flow.SpacingY = 5;
        for (size_t i = 0; i < widths.size(); ++i)
            items.push_back(&Item(*group, "Item" + std::to_string(i), widths[i], 40));
        return flow;
    }
    // Positions come back in the order the items were made, not row by row, so an expected list
    // also shows which item went to which row.
    std::vector<Vector2> Corners() const {
        std::vector<Vector2> corners;
        for (const auto* item : items)
            corners.push_back(TopLeftOf(*item));
        return corners;
    }

    engine::RectTransform* group = nullptr;
    std::vector<engine::RectTransform*> items;
};

// Corners are listed by item index. The full row takes 4 * 100 + 3 * 10 = 430 of 500, so its first
// item starts at 70 / 2 = 35 when centred and at 70 when right-aligned. Two rows are 85 high, so
// the upper one starts at 300 - 85 = 215 for a lower alignment and at half of that, 107.5, for a
// middle one.
struct AlignmentCase {
    TextAnchor alignment;
    std::vector<Vector2> corners;
};

// Five items 100 wide: four fill the first row (440 + 100 passes 500.5), the fifth starts the second. With a
// lower alignment the rows are built from the last item up, so the first item is alone on the upper row.
const AlignmentCase kAlignments[] = {
    {TextAnchor::UpperLeft, {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {0, 45}}},
    {TextAnchor::UpperCenter, {{35, 0}, {145, 0}, {255, 0}, {365, 0}, {205, 45}}},
    {TextAnchor::UpperRight, {{70, 0}, {180, 0}, {290, 0}, {400, 0}, {410, 45}}},
    {TextAnchor::MiddleLeft, {{0, 107.5f}, {110, 107.5f}, {220, 107.5f}, {330, 107.5f}, {0, 152.5f}}},
    {TextAnchor::MiddleCenter, {{35, 107.5f}, {145, 107.5f}, {255, 107.5f}, {365, 107.5f}, {205, 152.5f}}},
    {TextAnchor::MiddleRight, {{70, 107.5f}, {180, 107.5f}, {290, 107.5f}, {400, 107.5f}, {410, 152.5f}}},
    {TextAnchor::LowerLeft, {{0, 215}, {0, 260}, {110, 260}, {220, 260}, {330, 260}}},
    {TextAnchor::LowerCenter, {{205, 215}, {35, 260}, {145, 260}, {255, 260}, {365, 260}}},
    {TextAnchor::LowerRight, {{410, 215}, {70, 260}, {180, 260}, {290, 260}, {400, 260}}},
};

class FlowAlignment : public FlowLayout, public testing::WithParamInterface<AlignmentCase> {};

TEST_P(FlowAlignment, WrapsIntoRowsPlacedByTheAlignment) {
    GameEngineFlowLayoutGroup& flow = Group({100, 100, 100, 100, 100});
    flow.SetChildAlignment(GetParam().alignment);
    Rebuild(*group);
    EXPECT_EQ(Corners(), GetParam().corners);
    // Expected under every alignment, so this is the count of the fuller row, whether the row with
    // the single item lies above or below it.
    EXPECT_EQ(flow.columnCount, 4);
    EXPECT_FLOAT_EQ(flow.layoutHeight(), 85) << "two rows of 40 and one gap of 5";
}

INSTANTIATE_TEST_SUITE_P(Table, FlowAlignment, testing::ValuesIn(kAlignments), testkit::CaseIndex());

// The padding is left 7, right 3, top 11 and bottom 13, which leaves 490 inside. Four items and
// their gaps fit there and a fifth does not, so nine items make rows of 4, 4 and 1. The height is
// 11 + 120 + 10 + 13 = 154.
TEST_F(FlowLayout, ReportsItsSmallestWidthAndItsHeightToTheLayout) {
    GameEngineFlowLayoutGroup& flow = Group({100, 100, 100, 100, 100, 100, 100, 100, 100});
    flow.SetPadding({7, 3, 11, 13});
    items[2]->Owner().GetComponent<engine::LayoutElement>()->SetMinWidth(120);
    Rebuild(*group);
    // 120 + 7 + 3: the minimum widths are not added up, because items can wrap onto rows of their
    // own.
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetMinWidth(*group), 130)
        << "the widest smallest item and the padding";
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredHeight(*group), 11 + 3 * 40 + 2 * 5 + 13);
    EXPECT_EQ(TopLeftOf(*items[8]), (Vector2{7, 11 + 90})) << "the third row after the top padding";
}

// Without gaps, five items of 100.08 add up to 500.4 and stay on one row; the sixth would bring it
// to 600.6 and wraps.
TEST_F(FlowLayout, ARowMayPassTheWidthByLessThanHalfAUnit) {
    GameEngineFlowLayoutGroup& flow = Group({100.08f, 100.08f, 100.08f, 100.08f, 100.08f, 100.2f});
    flow.SpacingX = 0;
    Rebuild(*group);
    EXPECT_FLOAT_EQ(TopLeftOf(*items[4]).y, 0) << "500.4 still fits";
    EXPECT_FLOAT_EQ(TopLeftOf(*items[5]).y, 45);
    EXPECT_EQ(flow.columnCount, 5);
}

TEST_F(FlowLayout, AnItemWiderThanTheGroupIsCutToItsInnerWidth) {
    Group({600, 100});
    Rebuild(*group);
    EXPECT_FLOAT_EQ(items[0]->SizeDelta().x, 500);
    EXPECT_EQ(TopLeftOf(*items[1]), (Vector2{0, 45})) << "the next item starts a row";
}

// The first four items fill the row exactly: each is 470 / 4 = 117.5 wide, the fourth starts at 3
// * 127.5 = 382.5 and ends at 500.
TEST_F(FlowLayout, ItemsWithoutAWidthTakeAColumnOfTheInnerWidth) {
    GameEngineFlowLayoutGroup& flow = Group({0, 0, 0, 0, 0});
    flow.ChildForceWidth = true;
    Rebuild(*group);
    // The float divisor matters: in integers 470 / 4 would give 117.
    const float column = (500 - 3 * 10) / 4.0f;
    EXPECT_FLOAT_EQ(items[0]->SizeDelta().x, column);
    EXPECT_EQ(TopLeftOf(*items[3]), (Vector2{3 * (column + 10), 0}));
    EXPECT_EQ(TopLeftOf(*items[4]), (Vector2{0, 45}));
}

TEST_F(FlowLayout, FreeWidthGoesToTheGapsOrToTheItems) {
    GameEngineFlowLayoutGroup& flow = Group({100, 100, 100, 100, 100});
    flow.ExpandHorizontalSpacing = true;
    flow.SetChildAlignment(TextAnchor::UpperCenter);
    Rebuild(*group);
    // 70 free over three gaps, the centring taken back.
    EXPECT_NEAR(TopLeftOf(*items[0]).x, 0, 1e-4);
    // Each gap grows from 10 to 33.33, so the second item starts at 133.33 and the fourth ends at
    // the right edge. Thirds are not exact in floats, hence the tolerance.
    EXPECT_NEAR(TopLeftOf(*items[1]).x, 110 + 70.0f / 3, 1e-3);
    EXPECT_NEAR(TopLeftOf(*items[3]).x, 400, 1e-3);

    // The same group is laid out again with the gaps back at 10, so the free 70 now widens each
    // item by 17.5. Only the second item asks for a height of 60; the first is measured to show
    // that the whole row is stretched, and the next row starts at 60 + 5.
    flow.ExpandHorizontalSpacing = false;
    flow.ChildForceExpandWidth = true;
    flow.ChildForceExpandHeight = true;
    items[1]->Owner().GetComponent<engine::LayoutElement>()->SetPreferredHeight(60);
    Rebuild(*group);
    EXPECT_FLOAT_EQ(items[0]->SizeDelta().x, 117.5f) << "70 free over four items";
    EXPECT_FLOAT_EQ(TopLeftOf(*items[3]).x, 3 * 127.5f);
    EXPECT_FLOAT_EQ(items[0]->SizeDelta().y, 60) << "the row's height";
    EXPECT_EQ(TopLeftOf(*items[4]), (Vector2{0, 65}));
}

// Pages take the 1080 of View, not the 100 that Content starts with, so their width does not
// depend on the rect the fitter is resizing. Three pages, two gaps of 20 and 40 of padding make
// 3320, and the third page starts at 10 + 2 * (1080 + 20) = 2210.
TEST_F(WidgetFixture, AFullWidthGroupGivesEachPageTheWidthOfItsParent) {
    engine::RectTransform& view = TopLeftRect(canvas, "View", {0, 0, 1080, 600});
    engine::RectTransform& content = TopLeftRect(view, "Content", {0, 0, 100, 600});
    auto& group = content.Owner().AddComponent<courtrover::GameEngineFullWidthLayoutGroup>();
    group.setSpacing(20);
    group.SetPadding({10, 30, 0, 0});
    content.Owner().AddComponent<engine::ContentSizeFitter>().SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    std::vector<engine::RectTransform*> pages;
    for (int i = 0; i < 3; ++i)
        pages.push_back(&TopLeftRect(content, "Page" + std::to_string(i), {0, 0, 10, 10}));
    Rebuild(content);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(content), 3 * 1080 + 2 * 20 + 40);
    EXPECT_FLOAT_EQ(content.GetRect().width, 3 * 1080 + 2 * 20 + 40);
    EXPECT_EQ(TopLeftOf(*pages[2]), (Vector2{10 + 2 * 1100, 0}));
    EXPECT_FLOAT_EQ(pages[1]->SizeDelta().x, 1080);
    EXPECT_FLOAT_EQ(pages[1]->SizeDelta().y, 600) << "flexible pages take the group's height";
}

TEST_F(WidgetFixture, AFitterCanRefuseToBeShorterThanItsParent) {
    engine::RectTransform& view = TopLeftRect(canvas, "View", {0, 0, 300, 400});
    engine::RectTransform& content = TopLeftRect(view, "Content", {0, 0, 300, 10});
    auto& column = content.Owner().AddComponent<engine::VerticalLayoutGroup>();
    column.SetChildControlHeight(true);
    column.SetChildForceExpandHeight(false);
    auto& fitter = content.Owner().AddComponent<courtrover::GameEngineContentSizeFitter>();
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.useParentMinHeight = true;
    for (int i = 0; i < 2; ++i)
        Item(content, "Row" + std::to_string(i), 300, 100);
    Rebuild(content);
    EXPECT_FLOAT_EQ(content.GetRect().height, 400) << "200 preferred, raised to the parent's 400";
    // Six rows need 600, more than the parent's 400, so the minimum no longer decides the height.
    for (int i = 2; i < 6; ++i)
        Item(content, "Row" + std::to_string(i), 300, 100);
    Rebuild(content);
    EXPECT_FLOAT_EQ(content.GetRect().height, 600);
    fitter.useParentMinHeight = false;
    // Each pass takes the child that is last at that moment, which works because DestroyImmediate
    // removes it from Children at once. Two rows remain, and with the flag off their 200 stands.
    for (int i = 0; i < 4; ++i)
        engine::DestroyImmediate(content.Children().back()->Owner());
    Rebuild(content);
    EXPECT_FLOAT_EQ(content.GetRect().height, 200);
}

// Sizes are read from Own, padded and written to the layout element on Target. The width is 200 +
// 4 = 204, above the reference's 10; the height would be 50 + 10 = 60, so the reference's 80 wins.
TEST_F(WidgetFixture, ASameSizeElementWithEnlargeOnlyNeverDropsBelowItsReference) {
    engine::RectTransform& own = TopLeftRect(canvas, "Own", {0, 0, 200, 50});
    engine::RectTransform& reference = Item(canvas, "Reference", 10, 80);
    engine::RectTransform& target = TopLeftRect(canvas, "Target", {0, 0, 10, 10});
    auto& element = target.Owner().AddComponent<engine::LayoutElement>();
    auto& same = own.Owner().AddComponent<courtrover::GameEngineLayoutElementSameSize>();
    same.layoutElement = element;
    same.fitHorizontal = true;
    same.fitVertical = true;
    same.horizontalPadding = 4;
    same.verticalPadding = 10;
    same.referenceTransform = reference;
    same.enlargeOnly = true;
    same.RebuildLayout();
    EXPECT_FLOAT_EQ(element.MinWidth(), 204);
    EXPECT_FLOAT_EQ(element.PreferredWidth(), 204);
    EXPECT_FLOAT_EQ(element.PreferredHeight(), 80) << "60 is below the reference";
    // No RebuildLayout call follows: the resize alone has to update the element, to 100 + 10.
    own.SetSizeDelta({200, 100});
    EXPECT_FLOAT_EQ(element.MinHeight(), 110) << "follows its own rect when that grows";
}

}  // namespace
}  // namespace uitest
