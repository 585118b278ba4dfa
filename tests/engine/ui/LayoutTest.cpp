/*
 * Tests the layout components by building small trees of rects, letting a rebuild or a frame place
 * them, and comparing the resulting edges and sizes with numbers worked out by hand. Rows, columns
 * and grids run from tables: each case adjusts a common setup through a lambda and lists where the
 * children must end up. The remaining tests cover sizes passed upwards, where a fitter takes its
 * size from the group on the same object and that group from its children.
 * ForceRebuildLayoutImmediate gives a result without a frame; the test that steps frames instead
 * checks that changes are picked up unasked.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Rect;
using engine::Vector2;

// Where a child sits in its parent: x from the parent's left edge, y down from its top edge, width, height.
Rect Placed(const engine::RectTransform& child) {
    // The cast is unchecked: the child must have a parent and that parent must be a RectTransform.
    const auto& parent = static_cast<const engine::RectTransform&>(*child.Parent());
    engine::Vector3 p[4], c[4];
    parent.GetWorldCorners(p);
    child.GetWorldCorners(c);
    // Corner 0 is bottom left, 1 top left and 2 top right. World y grows upwards, so the child's
    // top is subtracted from the parent's to get a distance downwards.
    return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

void ExpectPlaced(const std::vector<engine::RectTransform*>& children, const std::vector<Rect>& expected) {
    // Stops this helper before the loop could index past the shorter list; the calling test itself
    // goes on.
    ASSERT_EQ(children.size(), expected.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const Rect got = Placed(*children[i]);
        const Rect want = expected[i];
        // The tolerance is needed because some expected values are thirds written with four
        // decimals, such as 113.3333.
        EXPECT_NEAR(got.x, want.x, 1e-3) << "child " << i;
        EXPECT_NEAR(got.y, want.y, 1e-3) << "child " << i;
        EXPECT_NEAR(got.width, want.width, 1e-3) << "child " << i;
        EXPECT_NEAR(got.height, want.height, 1e-3) << "child " << i;
    }
}

struct GroupCase {
    const char* name;
    // Runs after the common setup, so it overrides only what its case is about; it gets the group
    // and the layout elements of the three children in order.
    std::function<void(engine::HorizontalOrVerticalLayoutGroup&, std::vector<engine::LayoutElement*>&)> setup;
    bool vertical;
    std::vector<Rect> expected;
};

class RowLayout : public uitest::UiFixture, public ::testing::WithParamInterface<GroupCase> {};

// A 400 × 100 row (or a 100 × 400 column): padding left 10, right 10, top 5, bottom 5, spacing 20; three
// children whose layout elements ask for 50 × 30 (smallest 20 × 10) and who are 40 × 25 by their own size.
TEST_P(RowLayout, PlacesChildren) {
    const GroupCase& c = GetParam();
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& group =
        MakeRect(canvas, "Group", {0, 0, c.vertical ? 100.f : 400.f, c.vertical ? 400.f : 100.f});
    engine::HorizontalOrVerticalLayoutGroup* layout = nullptr;
    if (c.vertical) {
        layout = &group.Owner().AddComponent<engine::VerticalLayoutGroup>();
    } else {
        layout = &group.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    }
    layout->SetPadding({10, 10, 5, 5});
    layout->SetSpacing(20);
    // Stretching is off in both directions, so a child grows only where a case asks for it.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    std::vector<engine::RectTransform*> children;
    std::vector<engine::LayoutElement*> elements;
    for (int i = 0; i < 3; ++i) {
        engine::RectTransform& child = MakeRect(group, "Child" + std::to_string(i), {0, 0, 40, 25});
        // With a centred pivot a child's position is not its corner. Placed measures edges, so the
        // expected numbers stay free of the pivot.
        child.SetPivot({0.5f, 0.5f});
        auto& element = child.Owner().AddComponent<engine::LayoutElement>();
        element.SetMinWidth(20);
        element.SetMinHeight(10);
        element.SetPreferredWidth(50);
        element.SetPreferredHeight(30);
        children.push_back(&child);
        elements.push_back(&element);
    }
    // Must come after the children exist, since a case may reach into elements, and before the
    // rebuild that is to see its changes.
    c.setup(*layout, elements);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectPlaced(children, c.expected);
}

// The row has 400 − 10 − 10 = 380 inside, and its children want 3 × 50 + 2 × 20 = 190. Centred,
// they start at 10 + (380 − 190) / 2 = 105; at the right, at 400 − 10 − 190 = 200. The 190 to
// spare goes in equal parts to children forced to expand, 50 + 63.3333 each, or wholly to a single
// flexible child, 50 + 190 = 240.
const GroupCase kRowCases[] = {
    {"UpperLeft", [](auto&, auto&) {}, false, {{10, 5, 50, 30}, {80, 5, 50, 30}, {150, 5, 50, 30}}},
    {"MiddleCenter",
     [](auto& g, auto&) { g.SetChildAlignment(engine::TextAnchor::MiddleCenter); },
     false,
     {{105, 35, 50, 30}, {175, 35, 50, 30}, {245, 35, 50, 30}}},
    {"LowerRight",
     [](auto& g, auto&) { g.SetChildAlignment(engine::TextAnchor::LowerRight); },
     false,
     {{200, 65, 50, 30}, {270, 65, 50, 30}, {340, 65, 50, 30}}},
    {"ForceExpandWidthSharesTheRoom",
     [](auto& g, auto&) { g.SetChildForceExpandWidth(true); },
     false,
     {{10, 5, 113.3333f, 30}, {143.3333f, 5, 113.3333f, 30}, {276.6667f, 5, 113.3333f, 30}}},
    {"ForceExpandHeightFillsTheInside",
     [](auto& g, auto&) { g.SetChildForceExpandHeight(true); },
     false,
     {{10, 5, 50, 90}, {80, 5, 50, 90}, {150, 5, 50, 90}}},
    {"FlexibleChildTakesTheRest",
     [](auto&, auto& e) { e[1]->SetFlexibleWidth(1); },
     false,
     {{10, 5, 50, 30}, {80, 5, 240, 30}, {340, 5, 50, 30}}},
    {"WithoutSizeControlChildrenKeepTheirSize",
     [](auto& g, auto&) {
         // The group then only positions: children stay 40 × 25, and each starts 40 + 20 = 60
         // after the one before.
         g.SetChildControlWidth(false);
         g.SetChildControlHeight(false);
     },
     false,
     {{10, 5, 40, 25}, {70, 5, 40, 25}, {130, 5, 40, 25}}},
    {"ReverseArrangement",
     [](auto& g, auto&) { g.SetReverseArrangement(true); },
     false,
     {{150, 5, 50, 30}, {80, 5, 50, 30}, {10, 5, 50, 30}}},
    {"TooNarrowRunsBetweenSmallestAndPreferred",
     [](auto& g, auto&) {
         // Inside the padding 130 is left, less 40 of spacing makes 90 for three. That lies
         // between the smallest sum of 60 and the preferred 150, a third of the way up, so each
         // child gets 20 + 30 / 3 = 30.
         g.GetRectTransform()->SetSizeDelta({150, 100});
     },
     false,
     {{10, 5, 30, 30}, {60, 5, 30, 30}, {110, 5, 30, 30}}},
    {"ColumnUpperCenter",
     [](auto& g, auto&) { g.SetChildAlignment(engine::TextAnchor::UpperCenter); },
     true,
     {{25, 5, 50, 30}, {25, 55, 50, 30}, {25, 105, 50, 30}}},
    {"ColumnSpreadsSpareRoomToFlexibleChildren",
     [](auto& g, auto&) {
         // Of the 400, padding takes 10 and spacing 40; the other 350 make 116.6667 for each
         // child. Across the column a child fills 100 − 20 = 80.
         g.SetChildForceExpandHeight(true);
         g.SetChildForceExpandWidth(true);
     },
     true,
     {{10, 5, 80, 116.6667f}, {10, 141.6667f, 80, 116.6667f}, {10, 278.3333f, 80, 116.6667f}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RowLayout, ::testing::ValuesIn(kRowCases),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                             // The case name becomes part of the test name, so it must be unique
                             // and made of letters, digits or underscores only.
                             return std::string(info.param.name);
                         });

struct GridCase {
    const char* name;
    std::function<void(engine::GridLayoutGroup&)> setup;
    // Corners are enough, because the test gives every expected cell the size 100 × 50.
    std::vector<Vector2> expected;  // top-left corners of the five cells
};

class GridLayout : public uitest::UiFixture, public ::testing::WithParamInterface<GridCase> {};

// Five 100 × 50 cells, 10 apart, in a 300 × 300 rect.
TEST_P(GridLayout, PlacesCells) {
    const GridCase& c = GetParam();
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& rect = MakeRect(canvas, "Grid", {0, 0, 300, 300});
    auto& grid = rect.Owner().AddComponent<engine::GridLayoutGroup>();
    // The cells are created 10 × 10, so finding them at 100 × 50 shows that the grid sets their
    // size.
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 10});
    std::vector<engine::RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&MakeRect(rect, "Cell" + std::to_string(i), {0, 0, 10, 10}));
    c.setup(grid);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    std::vector<Rect> expected;
    for (Vector2 corner : c.expected)
        expected.push_back({corner.x, corner.y, 100, 50});
    ExpectPlaced(cells, expected);
}

// With no constraint the width decides: two columns need 210 of the 300, three would need 320. A
// step is cell plus gap, 110 across and 60 down.
const GridCase kGridCases[] = {
    {"FlexibleFitsTwoColumns", [](auto&) {}, {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
    {"FixedColumnCount",
     [](auto& g) {
         g.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
         // A fixed count is kept even when it does not fit: the third column runs from 220 to 320,
         // past the right edge at 300.
         g.SetConstraintCount(3);
     },
     {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
    {"FixedRowCountFilledDownFirst",
     [](auto& g) {
         g.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
         g.SetConstraintCount(2);
         // The second cell goes below the first instead of beside it. Five cells in two rows need
         // three columns, the last one half full.
         g.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
     },
     {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}}},
    {"LowerRightCorner",
     [](auto& g) {
         g.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
         g.SetConstraintCount(3);
         // Only the filling order is mirrored: the first cell takes the block's lower right place
         // at (220, 60), and the free sixth place is the upper left one. The block itself stays at
         // the top of the rect.
         g.SetStartCorner(engine::GridLayoutGroup::Corner::LowerRight);
     },
     {{220, 60}, {110, 60}, {0, 60}, {220, 0}, {110, 0}}},
    {"CentredBlockWithPadding",
     [](auto& g) {
         g.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
         g.SetConstraintCount(2);
         g.SetChildAlignment(engine::TextAnchor::MiddleCenter);
         // The block starts at 20 + (280 − 210) / 2 = 55 and 10 + (290 − 170) / 2 = 70. The block
         // is centred, not its rows, so the single last cell stays in the left column.
         g.SetPadding({20, 0, 10, 0});
     },
     // 210 × 170 of cells in 300 × 300 less 20 on the left and 10 on top.
     {{55, 70}, {165, 70}, {55, 130}, {165, 130}, {55, 190}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, GridLayout, ::testing::ValuesIn(kGridCases),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                             return std::string(info.param.name);
                         });

class Layout : public uitest::UiFixture {};

TEST_F(Layout, GridReportsTheSizeItWants) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& rect = MakeRect(canvas, "Grid", {0, 0, 300, 300});
    auto& grid = rect.Owner().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 10});
    grid.SetPadding({5, 5, 5, 5});
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(3);
    // Seven cells in three columns fill two rows and begin a third.
    for (int i = 0; i < 7; ++i)
        MakeRect(rect, "Cell", {0, 0, 10, 10});
    auto& fitter = rect.Owner().AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // Padding, then three times cell plus gap, less the gap that does not follow the last column:
    // 330, wider than the 300 it began with. The height works the same way and shrinks to 180.
    EXPECT_FLOAT_EQ(rect.GetRect().width, 10 + 3 * 110 - 10);
    EXPECT_FLOAT_EQ(rect.GetRect().height, 10 + 3 * 60 - 10);
}

TEST_F(Layout, FitterSizesContentToItsTextsAndElements) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& content = MakeRect(canvas, "Content", {0, 0, 10, 10});
    auto& column = content.Owner().AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({4, 6, 3, 7});
    column.SetSpacing(5);
    column.SetChildForceExpandHeight(false);
    auto& fitter = content.Owner().AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);

    // 20 px text: 10 px a character, 24 px a line; tags take no room.
    auto& title = MakeRect(content, "Title", {}).Owner().AddComponent<engine::Text>();
    title.SetFontSize(20);
    // Without its tags the title has 11 characters and is 110 wide, the widest child, so it sets
    // the width of the content.
    title.SetText("<b>Hello</b> world");
    auto& body = MakeRect(content, "Body", {}).Owner().AddComponent<engine::Text>();
    body.SetFontSize(20);
    body.SetText("one\ntwo\nthree");
    auto& spacer = MakeRect(content, "Spacer", {}).Owner().AddComponent<engine::LayoutElement>();
    spacer.SetPreferredHeight(40);
    spacer.SetPreferredWidth(30);

    harness.Step();  // marked when they were made: laid out before the frame is drawn
    EXPECT_FLOAT_EQ(content.GetRect().width, 4 + 110 + 6);
    EXPECT_FLOAT_EQ(content.GetRect().height, 3 + 24 + 5 + 72 + 5 + 40 + 7);
    // The body starts below the top padding, the title's one line and one gap, at 32.
    EXPECT_FLOAT_EQ(Placed(*body.GetRectTransform()).y, 3 + 24 + 5);

    // A longer text grows the content at the next frame; a child added later is picked up too.
    body.SetText("one\ntwo\nthree\nfour");
    MakeRect(content, "Late", {0, 0, 10, 10})
        .Owner()
        .AddComponent<engine::LayoutElement>()
        .SetPreferredHeight(10);
    harness.Step();
    // The body has grown by a line of 24, and the late child brings its own 10 plus another gap of
    // 5.
    EXPECT_FLOAT_EQ(content.GetRect().height, 3 + 24 + 5 + 96 + 5 + 40 + 5 + 10 + 7);
    // A hidden child leaves the layout.
    spacer.Owner().SetActive(false);
    harness.Step();
    // Both the 40 of the spacer and one gap are gone, so no double gap is left where it stood.
    EXPECT_FLOAT_EQ(content.GetRect().height, 3 + 24 + 5 + 96 + 5 + 10 + 7);
}

TEST_F(Layout, WrappedTextGrowsWithTheWidthItIsGiven) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& column = MakeRect(canvas, "Column", {0, 0, 100, 10});
    column.Owner().AddComponent<engine::VerticalLayoutGroup>().SetChildForceExpandHeight(false);
    auto& fitter = column.Owner().AddComponent<engine::ContentSizeFitter>();
    // Only the height is fitted; the width stays at 100 and is what the text has to wrap to.
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& text = MakeRect(column, "Text", {}).Owner().AddComponent<engine::Text>();
    text.SetFontSize(10);
    // A character is 5 wide here, so 20 fit in a line and 50 make lines of 20, 20 and 10.
    text.SetText(std::string(50, 'x'));  // 250 wide: three lines of 100
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(text.GetRectTransform()->GetRect().width, 100) << "the column gives the width first";
    // The height depends on the number of lines, and that on the width, so widths have to be
    // settled before heights are asked for.
    EXPECT_FLOAT_EQ(column.GetRect().height, 3 * 12);
    text.SetWordWrapping(false);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    // Unwrapped, the text is one line again, which also shows that the fitted height can shrink.
    EXPECT_FLOAT_EQ(column.GetRect().height, 12);
}

TEST_F(Layout, IgnoredAndPriorityElements) {
    engine::Canvas& canvas = MakeCanvas();
    engine::RectTransform& row = MakeRect(canvas, "Row", {0, 0, 300, 50});
    auto& group = row.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    engine::RectTransform& first = MakeRect(row, "First", {});
    auto& label = first.Owner().AddComponent<engine::Text>();
    label.SetFontSize(20);
    label.SetText("abcd");  // 40 wide
    auto& element = first.Owner().AddComponent<engine::LayoutElement>();
    element.SetPreferredWidth(70);  // priority 1 wins over the text
    engine::RectTransform& floating = MakeRect(row, "Floating", {200, 0, 20, 20});
    // Placed between the two others in child order, yet left out of the row.
    floating.Owner().AddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
    engine::RectTransform& second = MakeRect(row, "Second", {});
    second.Owner().AddComponent<engine::LayoutElement>().SetPreferredWidth(30);

    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(engine::LayoutUtility::GetPreferredWidth(first), 70);
    EXPECT_FLOAT_EQ(Placed(first).width, 70);
    // No padding or spacing is set on this row, so the second child starts exactly where the first
    // one ends.
    EXPECT_FLOAT_EQ(Placed(second).x, 70) << "the ignored child takes no place";
    EXPECT_FLOAT_EQ(floating.AnchoredPosition().x, 200) << "and is not moved";
    // A negative value takes the element out of the question for this size, and the text on the
    // same object is asked instead: four characters of 10.
    element.SetPreferredWidth(-1);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(Placed(first).width, 40) << "without an opinion of its own the text's size counts";
}

}  // namespace
