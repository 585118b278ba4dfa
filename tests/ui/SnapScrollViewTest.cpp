/*
 * Runs GameEngineSnapScrollView frame by frame in a small scene and checks how it cuts its content
 * into pages, glides between them, answers drags and pad buttons, and drives its dots. Make builds
 * the scene, but the page data exists only once harness.Step() has run a frame, so the tests step
 * before they read anchors or scroll. Drag hands pointer events straight to the snap view and
 * moves the content itself, in place of the event system. Page changes collect in reported and
 * button clicks in clicks, and the tests compare both with the expected sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "kit/CaseNames.h"
#include "ui/GameEngineScrollIndicators.h"
#include "ui/GameEngineSnapScrollView.h"
#include "ui/IGameEngineSnapScrollViewSelection.h"

namespace uitest {
namespace {

using courtrover::GameEngineSnapScrollView;
using engine::Vector2;

// Answers the selected index the test sets.
class Selection : public engine::Component, public courtrover::IGameEngineSnapScrollViewSelection {
public:
    int selected = -1;
    int GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView&) override { return selected; }
};

// A 300 × 300 view at the screen's middle over a content of items 300 long placed from its start: the content
// sits at the view's left (horizontal) or top (vertical) edge, which is where it begins.
class SnapScrollView : public WidgetFixture {
protected:
    // Builds the view afresh; visible is how many items fit the 300-pixel viewport, so 2 makes
    // items 150 long. A second call in one test destroys the first view and leaves references to
    // its items or components dangling. Nothing is cut into pages until the next harness.Step(),
    // so settings such as itemsPerPage have to be changed before it to count in the first rebuild.
    void Make(bool horizontalView, int items, int visible = 1) {
        engine::Engine::ConstructionScope building;
        if (view) engine::DestroyImmediate(view->Owner());
        view = engine::SceneObject::CreateWithRect("View").GetRectTransform();
        view->SetParent(&canvas, false);
        view->SetSizeDelta({300, 300});
        content = engine::SceneObject::CreateWithRect("Content").GetRectTransform();
        content->SetParent(view, false);
        // Anchor and pivot share the edge where item 0 lies, so when the rebuild resizes the
        // content, from 300 to 1800 for six items, it grows away from that edge.
        if (horizontalView) {
            content->SetAnchorMin({0, 0.5f});
            content->SetAnchorMax({0, 0.5f});
            content->SetPivot({0, 0.5f});
        } else {
            content->SetAnchorMin({0.5f, 1});
            content->SetAnchorMax({0.5f, 1});
            content->SetPivot({0.5f, 1});
        }
        content->SetSizeDelta({300, 300});
        scroll = nullptr;
        // AddItem reads horizontalItems and itemLength, so both are set before the loop. The axis
        // cannot come from snap here: it is still null or points at the previous view's component.
        horizontalItems = horizontalView;
        itemLength = 300.0f / static_cast<float>(visible);
        for (int i = 0; i < items; ++i)
            AddItem();
        scroll = &view->Owner().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = horizontalView;
        scroll->vertical = !horizontalView;
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        snap = &view->Owner().AddComponent<GameEngineSnapScrollView>();
        snap->itemsVisibleAtOnce = visible;
        snap->buttonAxisScrollLeft = "UIScrollLeft";
        snap->buttonAxisScrollRight = "UIScrollRight";
        snap->buttonAxisSelectLeft = "UISelectLeft";
        snap->buttonAxisSelectRight = "UISelectRight";
        snap->onPageChange.Subscribe([this](int page, engine::Transform* item) {
            reported.push_back({page, item ? item->Owner().Name() : "<none>"});
        });
    }

    // The index is the child count before the new item is added, so items follow on without gaps.
    // With 150-pixel items, item 2 has its middle at 75 + 300 = 375 along a horizontal view.
    engine::Transform& AddItem() {
        const int i = static_cast<int>(content->Children().size());
        const float half = itemLength / 2;
        engine::RectTransform& item =
            TopLeftRect(*content, "Item" + std::to_string(i), {0, 0, itemLength, itemLength});
        item.SetPivot({0.5f, 0.5f});
        item.SetAnchoredPosition(horizontalItems ? Vector2{half + itemLength * i, -half}
                                                 : Vector2{half, -half - itemLength * i});
        return item;
    }

    // A horizontal view of four buttons that write their index to clicks when pressed, with a selection the
    // test sets, under an event system and a controller.
    Selection& ControllerDrivenButtons() {
        ConnectPad();
        auto& systemObject = engine::SceneObject::Create("EventSystem");
        systemObject.AddComponent<engine::StandaloneInputModule>();
        systemObject.AddComponent<engine::EventSystem>();
        Make(true, 4);
        auto& selection = view->Owner().AddComponent<Selection>();
        snap->selectionInterface = engine::Ref<engine::Component>(selection);
        for (int i = 0; i < 4; ++i) {
            content->Children()[i]->Owner().AddComponent<engine::Image>();
            content->Children()[i]->Owner().AddComponent<engine::Button>().onClick.Subscribe(
                [this, i] { clicks.push_back(i); });
        }
        harness.Step();
        return selection;
    }

    // Position and Anchor pick x or y by the snap view's own horizontal flag, so that the two can
    // be compared directly in either direction.
    float Position() const { return content->LocalPosition()[snap->horizontal ? 0 : 1]; }
    float Anchor(int page) const { return snap->pagesAnchorPosition[page][snap->horizontal ? 0 : 1]; }
    void SetPosition(float value) {
        engine::Vector3 position = content->LocalPosition();
        position[snap->horizontal ? 0 : 1] = value;
        content->SetLocalPosition(position);
    }

    // A drag by the pointer along the axis (positive: towards later pages) that ends the given number of
    // frames after it began, the content following the pointer. As from the event system, the first drag
    // event comes in the frame the drag begins.
    void Drag(float travel, int frames) {
        engine::PointerEventData data(nullptr);
        const int axis = snap->horizontal ? 0 : 1;
        const Vector2 pointer{500, 500};
        const float start = Position();
        data.position = pointer;
        snap->OnBeginDrag(data);
        snap->OnDrag(data);
        for (int frame = 1; frame <= frames; ++frame) {
            harness.Step();
            // Towards later pages the pointer moves left, or down.
            Vector2 now = pointer;
            // With travel 400 over 20 frames the pointer goes 20 pixels a frame, from 500 to 100,
            // and the last event lies at the full travel. A negative travel moves it the other
            // way.
            now[axis] -= travel * static_cast<float>(frame) / static_cast<float>(frames);
            data.position = now;
            snap->OnDrag(data);
            // The events go to the snap view alone, not to the ScrollRect, so the content has to
            // be moved here for OnEndDrag to find it where the pointer left it.
            SetPosition(start + (now[axis] - pointer[axis]));
        }
        snap->OnEndDrag(data);
    }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    GameEngineSnapScrollView* snap = nullptr;
    // Page and item name of the page changes, in the order they came. Make does not clear it, so a
    // test that scrolls beforehand has to.
    std::vector<std::pair<int, std::string>> reported;
    std::vector<int> clicks;
    bool horizontalItems = true;
    float itemLength = 300;
};

// Six items of 300 make 1800 of content. The viewport shows 300 of it, which leaves 1500 to
// scroll, and the anchors span the same 1500 in five steps of 300.
TEST_F(SnapScrollView, TheFirstRebuildCutsTheContentIntoPagesAtTheEndOfTheFirstFrame) {
    Make(true, 6);
    EXPECT_EQ(snap->pages, 0) << "the viewport size is not cached yet";
    harness.Step();
    EXPECT_EQ(snap->countItems, 6);
    EXPECT_EQ(snap->pages, 6);
    EXPECT_FLOAT_EQ(snap->itemSize, 300);
    EXPECT_FLOAT_EQ(content->SizeDelta().x, 1800);
    EXPECT_FLOAT_EQ(snap->contentSize, 1500);
    EXPECT_FLOAT_EQ(Anchor(0) - Anchor(5), 1500);
    EXPECT_FLOAT_EQ(Position(), Anchor(0)) << "on the selected page at once";
}

struct PagesCase {
    int items;
    int visible;
    int perPage;
    int pages;
};
// The rows fit items / perPage - (visible - 1) with a lower limit of 1: 8 items, 2 per page and 2
// visible give 4 - 1 = 3, and 2 items with 3 visible give 0, raised to 1. The divisions here leave
// no remainder, so rounding is not covered.
const PagesCase kPages[] = {{6, 1, 1, 6}, {6, 2, 1, 5}, {6, 3, 2, 1},
                            {1, 1, 1, 1}, {2, 3, 1, 1}, {8, 2, 2, 3}};

class SnapPages : public SnapScrollView, public testing::WithParamInterface<PagesCase> {};

TEST_P(SnapPages, CountsPagesFromItemsVisibleAndPerPage) {
    Make(true, GetParam().items, GetParam().visible);
    snap->itemsPerPage = GetParam().perPage;
    harness.Step();
    EXPECT_EQ(snap->pages, GetParam().pages);
    if (snap->pages == 1) {
        snap->ScrollTo(0, true);
        EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0) << "a single page sits at 0";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SnapPages, testing::ValuesIn(kPages), testkit::CaseIndex());

TEST_F(SnapScrollView, NoItemsMeansNoPagesAndNothingMoves) {
    Make(true, 0);
    engine::RectTransform& dots = TopLeftRect(canvas, "Dots", {0, 0, 100, 10});
    TopLeftRect(dots, "Dot", {0, 0, 10, 10});
    snap->scrollIndicators = &dots.Owner().AddComponent<courtrover::GameEngineScrollIndicators>();
    harness.Step();
    EXPECT_EQ(snap->pages, 0);
    EXPECT_FLOAT_EQ(content->SizeDelta().x, 0);
    snap->ScrollTo(2, false);
    EXPECT_FALSE(snap->lerp);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(dots.Children()[0]->Owner().ActiveSelf()) << "the dots are not touched";
}

TEST_F(SnapScrollView, ChangedItemsRebuildAtTheEndOfTheFrameKeepingTheSelectedPage) {
    Make(true, 6);
    harness.Step();
    snap->ScrollTo(4, true);
    EXPECT_FLOAT_EQ(Position(), Anchor(4));
    content->Children()[5]->Owner().SetActive(false);
    content->Children()[4]->Owner().SetActive(false);
    harness.Step();
    EXPECT_EQ(snap->pages, 4);
    EXPECT_FLOAT_EQ(Position(), Anchor(3)) << "clamped to the new last page";
    EXPECT_EQ(snap->selectedPage, 4) << "kept until the next page change";
    // One item back on makes five pages, so the page 4 that was kept is valid again and the
    // content returns to it without a ScrollTo.
    content->Children()[5]->Owner().SetActive(true);
    harness.Step();
    EXPECT_EQ(snap->pages, 5);
    EXPECT_FLOAT_EQ(Position(), Anchor(4));
}

TEST_F(SnapScrollView, TheCurrentPageRoundsHalvesToTheEvenPage) {
    Make(true, 6);
    harness.Step();
    // The halves tell the rounding apart: std::round would give page 1 at 0.5 and page 3 at 2.5.
    // The last two rows lie before the first page and past the last, and are held to 0 and 5.
    const std::vector<std::pair<float, int>> cases = {{0, 0},    {0.49f, 0}, {0.5f, 0}, {1.5f, 2},
                                                      {2.5f, 2}, {3.6f, 4},  {-1, 0},   {9, 5}};
    for (const auto& [pages, expected] : cases) {
        SetPosition(Anchor(0) - 300 * pages);
        EXPECT_EQ(snap->CurrentPage(), expected) << pages << " pages along";
    }
}

TEST_F(SnapScrollView, ADragGlidesToTheNearestPageAndReportsItWhenTheGlideEnds) {
    Make(true, 6);
    harness.Step();
    // 20 frames are too many for a flick, so the nearest page decides, and 1.33 is nearer to page
    // 1 than to page 2.
    Drag(400, 20);  // slow: 1.33 pages along
    EXPECT_TRUE(snap->lerp);
    EXPECT_TRUE(reported.empty()) << "reported when the glide ends";
    std::vector<float> positions;
    while (snap->lerp && positions.size() < 100) {
        harness.Step();
        positions.push_back(Position());
    }
    EXPECT_FLOAT_EQ(Position(), Anchor(1)) << "put exactly on the page";
    EXPECT_THAT(reported, testing::ElementsAre(std::make_pair(1, std::string("Item1"))));
    // Each frame moves a quarter (15 × 1/60) of the way.
    ASSERT_GE(positions.size(), 2u);
    // Page 1 is 300 along and the drag ended at 400, so the first frame should cover 25 of the 100
    // pixels back.
    const float start = Anchor(0) - 400;
    EXPECT_NEAR(positions[0], start + (Anchor(1) - start) * 0.25f, 0.01f);
}

struct FlickCase {
    int startPage;
    float travel;
    int frames;
    int visible;
    int page;
};
// 6 items: travel beyond 10 pixels within 10 frames flicks a viewport of items on; 10 pixels, or 11 frames,
// snaps back to the nearest page; no flick past either end.
const FlickCase kFlicks[] = {
    {0, 11, 10, 1, 1}, {0, 10, 10, 1, 0}, {0, 60, 11, 1, 0}, {2, -30, 3, 1, 1},
    {1, 50, 5, 2, 3},  {4, 40, 5, 2, 4},  {0, -40, 5, 1, 0}, {5, 40, 5, 1, 5},
};

class SnapFlick : public SnapScrollView, public testing::WithParamInterface<FlickCase> {};

TEST_P(SnapFlick, AShortQuickDragMovesAViewportOfItems) {
    const FlickCase& row = GetParam();
    Make(true, 6, row.visible);
    harness.Step();
    snap->ScrollTo(row.startPage, true);
    harness.Step();
    // Drops whatever the jump to the start page reported, so that what is left comes from the
    // drag.
    reported.clear();
    const float before = Position();
    Drag(row.travel, row.frames);
    harness.Advance(1);
    EXPECT_EQ(snap->selectedPage, row.page);
    // Picks the rows that are real flicks but have no page to go to, such as travel 40 from page
    // 5: the content stays 40 pixels past the anchor and no page change is reported. With two
    // items visible the last page is 4, since six items then make five pages.
    if (row.page == row.startPage && std::fabs(row.travel) > 10 && row.frames <= 10) {
        EXPECT_FLOAT_EQ(Position(), before - row.travel)
            << "a flick past an end leaves the content where it is";
        EXPECT_TRUE(reported.empty());
    } else {
        EXPECT_FLOAT_EQ(Position(), Anchor(row.page));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SnapFlick, testing::ValuesIn(kFlicks), testkit::CaseIndex());

TEST_F(SnapScrollView, AQuickGlideLandsOnItsTargetInOneFrame) {
    Make(true, 6);
    harness.Step();
    // 100 × 1/60 is about 1.67 of the way in one frame, so without a limit the glide would shoot
    // past page 3.
    snap->lerpSpeed = 100;
    snap->ScrollTo(3, false);
    harness.Step();
    EXPECT_FLOAT_EQ(Position(), Anchor(3));
    EXPECT_FALSE(snap->lerp);
}

TEST_F(SnapScrollView, AVerticalViewCountsPagesFromTheBottomAndItsDotsFromTheTop) {
    Make(false, 5);
    engine::RectTransform& dots = TopLeftRect(canvas, "Dots", {0, 0, 100, 10});
    // One dot is given and five pages need five, so the indicators have to add the rest during the
    // frame for Children()[4] to exist.
    TopLeftRect(dots, "Dot", {0, 0, 10, 10}).Owner().AddComponent<engine::Image>();
    auto& indicators = dots.Owner().AddComponent<courtrover::GameEngineScrollIndicators>();
    indicators.colorSelected = engine::Color::Red();
    snap->scrollIndicators = indicators;
    harness.Step();
    ASSERT_EQ(snap->pages, 5);
    // The items are laid out from the top, so page 0 shows the last of them, item 4. The dots run
    // the other way from the pages: dot = 4 - page.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0) << "page 0 at the bottom end";
    EXPECT_EQ(dots.Children()[4]->Owner().GetComponent<engine::Image>()->GetColor(), engine::Color::Red())
        << "dot 4 for page 0";
}

TEST_F(SnapScrollView, KeepingANodeVisibleInAVerticalViewUsesItsHeightFromTheBottom) {
    Make(false, 6);
    harness.Step();
    snap->ScrollTo(5, true);  // the top end: item 0
    harness.Step();
    snap->EnsureVisible(*content->Children()[4], true, false);
    EXPECT_EQ(snap->selectedPage, 1) << "item 4 of 6 is page 1 from the bottom";
    EXPECT_FLOAT_EQ(Position(), Anchor(1));
    snap->EnsureVisible(*content->Children()[4], true, false);
    EXPECT_EQ(snap->selectedPage, 1) << "visible already: nothing moves";

    // Two items of 150 fill the viewport, so page 2 shows items 2 and 3. Page 3 would show item 3
    // as well, but coming from page 0 the view stops at the first page that does.
    Make(true, 6, 2);
    harness.Step();
    snap->EnsureVisible(*content->Children()[3], true, false);
    EXPECT_EQ(snap->selectedPage, 2) << "the first page with item 3 as the last visible one";
    snap->EnsureVisible(*content->Children()[0], true, true);
    EXPECT_EQ(snap->selectedPage, 0);
}

// The index the selection interface answers, the button that asks for a neighbour, and the item clicked
// (-1 for none). Four items: an index outside them (none, the count, past it, below -1) has no neighbour
// and nothing is read past the items; the first has none on the left, the last none on the right.
struct NeighbourCase {
    int selected;
    int button;  // 3 "UISelectLeft", 4 "UISelectRight"
    int clicked;
};

constexpr int kSelectLeft = 3;
constexpr int kSelectRight = 4;

class SnapNeighbour : public SnapScrollView, public testing::WithParamInterface<NeighbourCase> {};

TEST_P(SnapNeighbour, SelectsTheNeighbourOfAnItemAndNothingForAnIndexOutsideThem) {
    const NeighbourCase& c = GetParam();
    Selection& selection = ControllerDrivenButtons();
    // Without focus the pad buttons do nothing, as the focus test below shows, and the rows that
    // expect no click would pass for the wrong reason.
    courtrover::GameEngineInput::SetSelectedObject(&view->Owner());
    selection.selected = c.selected;
    PressPad(c.button);
    EXPECT_EQ(clicks, c.clicked < 0 ? std::vector<int>{} : std::vector<int>{c.clicked});
}

// The telling rows are -1 with the right button and 4 with the left one: -1 + 1 = 0 and 4 - 1 = 3
// are valid items, so checking the neighbour alone would click one. The selected index itself has
// to be in range.
INSTANTIATE_TEST_SUITE_P(
    Indices, SnapNeighbour,
    testing::Values(NeighbourCase{-1, kSelectRight, -1}, NeighbourCase{-1, kSelectLeft, -1},
                    NeighbourCase{-2, kSelectRight, -1}, NeighbourCase{-40, kSelectRight, -1},
                    NeighbourCase{4, kSelectLeft, -1}, NeighbourCase{4, kSelectRight, -1},
                    NeighbourCase{9, kSelectLeft, -1}, NeighbourCase{9, kSelectRight, -1},
                    NeighbourCase{0, kSelectLeft, -1}, NeighbourCase{0, kSelectRight, 1},
                    NeighbourCase{2, kSelectLeft, 1}, NeighbourCase{2, kSelectRight, 3},
                    NeighbourCase{3, kSelectLeft, 2}, NeighbourCase{3, kSelectRight, -1}),
    testkit::CaseIndex());

TEST_F(SnapScrollView, ControllerButtonsPageAndMoveTheSelectionWhileTheViewHasFocus) {
    Selection& selection = ControllerDrivenButtons();
    PressPad(2);  // "UIScrollRight"
    EXPECT_EQ(snap->selectedPage, 0) << "no focus, no paging";
    courtrover::GameEngineInput::SetSelectedObject(&view->Owner());
    PressPad(2);
    EXPECT_EQ(snap->selectedPage, 1);
    PressPad(1);  // "UIScrollLeft"
    PressPad(1);
    EXPECT_EQ(snap->selectedPage, 0) << "clamped at the first page";

    selection.selected = 1;
    PressPad(4);  // "UISelectRight"
    EXPECT_THAT(clicks, testing::ElementsAre(2));
    selection.selected = 3;
    PressPad(4);
    selection.selected = -1;
    PressPad(4);
    PressPad(3);  // "UISelectLeft"
    selection.selected = 0;
    PressPad(3);
    EXPECT_THAT(clicks, testing::ElementsAre(2)) << "nothing past the last or first item, nothing for -1";
    selection.selected = 2;
    PressPad(3);
    EXPECT_THAT(clicks, testing::ElementsAre(2, 1));
}

}  // namespace
}  // namespace uitest
