/*
 * Exercises the scrolling and placement helpers on rects built by hand, with sizes chosen so that
 * each expected position follows from simple sums. Input reaches them in three ways: simulated
 * mouse or pad reports that pass through the engine's event handling as frames are stepped, clicks
 * sent to a screen point, and direct calls. The tests then read anchored positions, event lists or
 * active flags. Gliding and elastic movement need frames to pass, whereas jumps and snap targets
 * can be read at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "kit/CaseNames.h"
#include "ui/GameEngineOnDragPropagator.h"
#include "ui/GameEngineSafeAreaAdjust.h"
#include "ui/GameEngineScrollIndicators.h"
#include "ui/GameEngineScrollRect.h"
#include "ui/GameEngineScrollRectNested.h"
#include "ui/GameEngineScrollView.h"
#include "ui/GameEngineSetSiblingIndex.h"
#include "ui/GameEngineUIRaycastMask.h"
#include "ui/ScrollRectController.h"

namespace uitest {
namespace {

using courtrover::GameEngineScrollView;
using engine::Vector2;

// A centred rect under the parent (anchors and pivot in the middle), at an offset from the parent's middle.
engine::RectTransform& CentredRect(engine::Transform& parent, const std::string& name, Vector2 size,
                                   Vector2 offset = {}) {
    engine::RectTransform& rect = *engine::SceneObject::CreateWithRect(name).GetRectTransform();
    rect.SetParent(&parent, false);
    // With both anchors on one point the size delta is the rect's full size, and the anchored
    // position is the offset between the two middles.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

// A vertical list of ten rows 100 high in a 400-high view at the screen's middle: the view's rect takes the
// taps, a viewport fills it, and the centred content is 1000 high.
class ScrollViewTest : public WidgetFixture {
protected:
    void SetUp() override {
        auto& systemObject = engine::SceneObject::Create("EventSystem");
        systemObject.AddComponent<engine::StandaloneInputModule>();
        systemObject.AddComponent<engine::EventSystem>();
        // Gives the canvas the screen's size, so the view's middle lies at the mouse position
        // (960, 540).
        canvas.Owner().GetRectTransform()->SetSizeDelta({1920, 1080});
        engine::Engine::ConstructionScope building;
        view = &CentredRect(canvas, "View", {300, 400});
        // The image makes the view a target for taps; without a graphic the simulated drags would
        // find nothing to hit.
        view->Owner().AddComponent<engine::Image>();
        viewport = &CentredRect(*view, "Viewport", {300, 400});
        content = &CentredRect(*viewport, "Content", {300, 1000});
        auto& column = content->Owner().AddComponent<engine::VerticalLayoutGroup>();
        // Keeps the rows at their own height of 100, on which the row sums in the tests rest.
        column.SetChildForceExpandHeight(false);
        for (int i = 0; i < 10; ++i) {
            rows.push_back(&Item(*content, "Row" + std::to_string(i), 300, 100));
            rows.back()->SetPivot({0.5f, 0.5f});
        }
        scroll = &view->Owner().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(viewport);
        scroll->horizontal = false;
        scrollView = &view->Owner().AddComponent<GameEngineScrollView>();
    }

    // Runs from -300 at the top end to 300 at the bottom end, half of the 1000 - 400 that do not
    // fit. At -300 the content's top, 500 above its middle, meets the view's top at 200.
    float ContentY() const { return content->AnchoredPosition().y; }
    // Reports one pointer state and steps one frame, so a drag needs a call per position for the
    // engine to see it move.
    void MouseTo(Vector2 position, bool down) {
        engine::Input::ReportMousePosition(position);
        engine::Input::ReportMouseButton(0, down);
        harness.Step();
    }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<engine::RectTransform*> rows;
    engine::ScrollRect* scroll = nullptr;
    GameEngineScrollView* scrollView = nullptr;
};

struct ScrollCase {
    GameEngineScrollView::ScrollTo to;
    float contentY;
};
const ScrollCase kScrollCases[] = {{GameEngineScrollView::ScrollTo::Beginning, -300},
                                   {GameEngineScrollView::ScrollTo::End, 300}};

class ScrollEnds : public ScrollViewTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollEnds, JumpsToTheEndAtOnceOrGlidesThere) {
    harness.Step();
    scrollView->Scroll(GetParam().to, false);
    EXPECT_FLOAT_EQ(ContentY(), GetParam().contentY) << "1000 high in a 400 view";

    // Starts the glide from the middle, since the jump above has already reached the target.
    content->SetAnchoredPosition({0, 0});
    scrollView->Scroll(GetParam().to, true);
    const float start = ContentY();
    // With a speed of 10, a distance of 300 and, for example, a frame of 1/60 s, the first frame
    // covers 300 * 10 / 60 = 50. Later frames cover less, as the distance shrinks.
    harness.Step();
    // Each frame closes the speed times the frame time of the distance.
    EXPECT_NEAR(ContentY(), start + (GetParam().contentY - start) * (10 * testkit::EngineHarness::kFrame),
                0.01);
    harness.Advance(2);
    EXPECT_NEAR(ContentY(), GetParam().contentY, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollEnds, testing::ValuesIn(kScrollCases), testkit::CaseIndex());

TEST_F(ScrollViewTest, ADragReleasedPastTheEndBouncesBackAndThenSnapsToANode) {
    harness.Step();
    scrollView->Scroll(GameEngineScrollView::ScrollTo::End, false);
    harness.Step();
    // Holds the state at the moment of the callback, because the content may move on in the frames
    // after it.
    struct Snap {
        std::string row;
        float contentY;
        float speed;
    };
    std::vector<Snap> snaps;
    scrollView->onSelected = [&](engine::RectTransform& node) {
        snaps.push_back({node.Owner().Name(), ContentY(), std::fabs(scroll->Velocity().y)});
    };
    MouseTo({960, 540}, true);
    // Eleven moves of 20 pull the content upwards although it is already at its end. The elastic
    // stretch gives way only in part, so the check asks for just 30 beyond 300.
    for (float y = 560; y <= 760; y += 20)
        MouseTo({960, y}, true);
    EXPECT_GT(ContentY(), 330) << "stretched past the bottom end";
    MouseTo({960, 780}, false);
    ASSERT_TRUE(harness.StepUntil([&] { return !snaps.empty(); }, 300));
    // The viewport's middle lies contentY + 500 below the content's top.
    const int middleRow = static_cast<int>((snaps[0].contentY + 500) / 100);
    EXPECT_EQ(snaps[0].row, "Row" + std::to_string(middleRow)) << "the row at the viewport's middle";
    EXPECT_LT(snaps[0].speed, 20) << "only once the scroll has slowed down";
    EXPECT_NEAR(snaps[0].contentY, 300, 5) << "back at the end first";
    harness.Advance(3);
    // Centring row 8, whose middle is 850 below the top, would need the content at 350. That is
    // past the end, so it comes to rest at 300.
    EXPECT_NEAR(ContentY(), 300, 0.5f) << "the over-scroll holds it at the end";
    EXPECT_EQ(snaps.size(), 1u);
}

TEST_F(ScrollViewTest, AFocusedNodeBelowTheViewIsBroughtToItsBottomEdge) {
    harness.Step();
    scrollView->Scroll(GameEngineScrollView::ScrollTo::Beginning, false);
    harness.Step();
    // At the beginning the view shows 0 to 400 of the content, and row 2 fills 200 to 300, so no
    // scroll is needed.
    scrollView->EnsureVisible(*rows[2]);
    EXPECT_TRUE(scrollView->scrollDone) << "already visible";
    // Cleared by hand so that the flag found set below can only come from the second call.
    scrollView->lerp = false;
    scrollView->EnsureVisible(*rows[6]);
    EXPECT_TRUE(scrollView->lerp);
    // The row's bottom at 700 has to meet the view's bottom, so the view shows 300 to 700. That is
    // 300 away from the beginning at -300, which gives 0.
    EXPECT_FLOAT_EQ(scrollView->lerpTarget.y, 0) << "rows 600 to 700 shown at the bottom";
    harness.Advance(2);
    EXPECT_NEAR(ContentY(), 0, 0.01);
}

TEST_F(WidgetFixture, AHorizontalSnapNamesTheNodeAtTheViewportsMiddle) {
    engine::RectTransform& view = CentredRect(canvas, "View", {400, 100});
    engine::RectTransform& content = CentredRect(view, "Content", {1000, 100});
    for (int i = 0; i < 10; ++i) {
        // Placed from the content's left edge as a layout group would: column i centred at 100 i + 50.
        engine::RectTransform& column = TopLeftRect(content, "Column" + std::to_string(i), {0, 0, 100, 100});
        // The pivot goes to the middle before the position is set, so the position names the
        // column's middle: column 3 sits at 350.
        column.SetPivot({0.5f, 0.5f});
        column.SetAnchoredPosition({100.0f * i + 50, -50});
    }
    auto& scroll = view.Owner().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.vertical = false;
    auto& scrollView = view.Owner().AddComponent<GameEngineScrollView>();
    std::string snapped;
    scrollView.onSelected = [&](engine::RectTransform& node) { snapped = node.Owner().Name(); };
    content.SetAnchoredPosition({170, 0});  // 130 from the left end (300)
    // No frame is stepped: the callback and the target are both there when the call returns.
    scrollView.SnapToCenterNode();
    EXPECT_EQ(snapped, "Column3") << "the viewport's middle is 330 from the content's left";
    // The content's middle is at 500 and column 3's at 350, so the content has to stand 500 - 350
    // = 150 to the right of the viewport's middle.
    EXPECT_FLOAT_EQ(scrollView.lerpTarget.x, 150) << "column 3's middle at the viewport's middle";
}

TEST_F(WidgetFixture, ADragAcrossANestedViewScrollsTheOuterOne) {
    auto& systemObject = engine::SceneObject::Create("EventSystem");
    systemObject.AddComponent<engine::StandaloneInputModule>();
    systemObject.AddComponent<engine::EventSystem>();
    engine::RectTransform& outerView = TopLeftRect(canvas, "Outer", {0, 0, 1920, 1080});
    outerView.Owner().AddComponent<engine::Image>();
    engine::RectTransform& outerContent = TopLeftRect(outerView, "OuterContent", {0, 0, 3840, 1080});
    auto& outer = outerView.Owner().AddComponent<engine::ScrollRect>();
    outer.SetContent(&outerContent);
    outer.vertical = false;
    // Neither view is limited or pulled back, so the positions reflect the drag alone.
    outer.movementType = engine::ScrollRect::MovementType::Unrestricted;
    engine::RectTransform& innerView = TopLeftRect(outerContent, "Inner", {0, 0, 1920, 1080});
    innerView.Owner().AddComponent<engine::Image>();
    engine::RectTransform& innerContent = TopLeftRect(innerView, "InnerContent", {0, 0, 1920, 3000});
    auto& inner = innerView.Owner().AddComponent<courtrover::GameEngineScrollRectNested>();
    inner.SetContent(&innerContent);
    inner.horizontal = false;
    inner.movementType = engine::ScrollRect::MovementType::Unrestricted;
    harness.Step();

    auto mouse = [&](Vector2 position, bool down) {
        engine::Input::ReportMousePosition(position);
        engine::Input::ReportMouseButton(0, down);
        harness.Step();
    };
    mouse({1000, 500}, true);
    for (float x = 980; x >= 800; x -= 20)
        mouse({x, 500}, true);
    // The pointer travels 200 to the left, but the start of a drag may use up a step of 20 before
    // the content follows. The margin accepts about -159 to -201.
    EXPECT_NEAR(outerContent.AnchoredPosition().x, -180, 21) << "the outer view follows the sideways drag";
    EXPECT_FLOAT_EQ(innerContent.AnchoredPosition().y, 0) << "the inner view stays";
    mouse({800, 500}, false);
    // The routing lasts for one drag. Left set, it would send the next, upright drag to the outer
    // view as well.
    EXPECT_FALSE(inner.routeToParent);

    const float outerX = outerContent.AnchoredPosition().x;
    mouse({1000, 500}, true);
    for (float y = 520; y <= 700; y += 20)
        mouse({1000, y}, true);
    mouse({1000, 700}, false);
    EXPECT_GT(innerContent.AnchoredPosition().y, 100)
        << "a drag along its own direction scrolls the inner view";
    EXPECT_NEAR(outerContent.AnchoredPosition().x, outerX, 1);
}

// Counts the drag events a propagator hands on.
class DragCounter : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    std::vector<std::string> events;
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(engine::PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { events.push_back("end"); }
};

TEST_F(WidgetFixture, ADragPropagatorWaitsForItsHorizontalThreshold) {
    auto& propagator =
        engine::SceneObject::Create("Propagator").AddComponent<courtrover::GameEngineOnDragPropagator>();
    auto& target = engine::SceneObject::Create("Target").AddComponent<DragCounter>();
    propagator.targets = {engine::Ref<engine::Component>(target)};
    propagator.thresholdHorizonal = 30;
    // The event data is filled in by hand and the handlers are called directly, so no event system
    // or frame is involved.
    engine::PointerEventData data(nullptr);
    data.pressPosition = {100, 100};
    auto dragTo = [&](Vector2 position) {
        data.position = position;
        propagator.OnDrag(data);
    };
    data.position = {110, 100};
    propagator.OnBeginDrag(data);
    dragTo({120, 300});
    // The end is held back too, since the targets were never told of a beginning.
    propagator.OnEndDrag(data);
    EXPECT_TRUE(target.events.empty()) << "20 across, however far down";

    propagator.OnBeginDrag(data);
    dragTo({125, 300});
    // At 131 the pointer is 31 from the press at 100 and passes the threshold of 30, so this move
    // hands on both the begin and a first drag. The distance counts from the press position, not
    // from where the drag began; the move to 125 before it is dropped.
    dragTo({131, 300});
    dragTo({140, 300});
    propagator.OnEndDrag(data);
    EXPECT_THAT(target.events, testing::ElementsAre("begin", "drag", "drag", "end"));
}

TEST_F(WidgetFixture, PageDotsShowOnePerPageAndNoneForASinglePage) {
    engine::RectTransform& row = TopLeftRect(canvas, "Dots", {0, 0, 200, 20});
    engine::RectTransform& first = TopLeftRect(row, "Dot", {0, 0, 20, 20});
    // An unusual scale on the first dot, to tell whether the copies take it over.
    first.SetLocalScale({0.5f, 0.5f, 1});
    first.Owner().AddComponent<engine::Image>();
    auto& dots = row.Owner().AddComponent<courtrover::GameEngineScrollIndicators>();
    dots.colorSelected = engine::Color::Red();
    dots.colorNotSelected = engine::Color::Gray();
    dots.SetPage(0, 1);
    EXPECT_FALSE(first.Owner().ActiveSelf());
    // The existing dot serves as the first page and two copies are added, which makes three
    // children and not four.
    dots.SetPage(1, 3);
    ASSERT_EQ(row.Children().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const engine::SceneObject& dot = row.Children()[i]->Owner();
        EXPECT_TRUE(dot.ActiveSelf());
        EXPECT_EQ(dot.GetComponent<engine::Image>()->GetColor(),
                  i == 1 ? engine::Color::Red() : engine::Color::Gray());
        EXPECT_EQ(dot.GetTransform().LocalScale().x, 0.5f) << "copies keep the first dot's scale";
    }
    dots.SetPage(0, 2);
    // A dot that is no longer needed is switched off but stays a child, so it can still be looked
    // up at index 2.
    EXPECT_FALSE(row.Children()[2]->Owner().ActiveSelf());
}

TEST_F(WidgetFixture, ATapInsideTheMasksHoleReachesTheControlBelow) {
    engine::RectTransform& buttonRect = TopLeftRect(canvas, "Button", {0, 0, 1920, 1080});
    buttonRect.Owner().AddComponent<engine::Image>();
    buttonRect.Owner().AddComponent<engine::Button>();
    // Created after the button under the same parent, so it lies on top and is asked first about
    // each tap.
    engine::RectTransform& maskRect = TopLeftRect(canvas, "Mask", {0, 0, 1920, 1080});
    auto& mask = maskRect.Owner().AddComponent<courtrover::GameEngineUIRaycastMask>();
    harness.Step();
    EXPECT_EQ(engine::EventSystem::ClickAt({100, 100}), &buttonRect.Owner())
        << "without a hole it takes nothing";
    mask.imageMask = &TopLeftRect(maskRect, "Hole", {800, 400, 200, 200});
    EXPECT_EQ(engine::EventSystem::ClickAt({900, 580}), &buttonRect.Owner()) << "through the hole";
    EXPECT_EQ(engine::EventSystem::ClickAt({100, 100}), nullptr) << "swallowed";
    mask.SetMaskRoot(&TopLeftRect(maskRect, "Root", {800, 400, 100, 200}));
    // With a root set, a tap has to lie in both rects to pass: 950 is within the hole's 800 to
    // 1000 but beyond the root's 800 to 900, whereas 850 is in both.
    EXPECT_EQ(engine::EventSystem::ClickAt({950, 580}), nullptr) << "in the hole, outside the root";
    EXPECT_EQ(engine::EventSystem::ClickAt({850, 580}), &buttonRect.Owner());
    // The image turns the hole into a target of its own. The mask still lets the tap through, but
    // the hole takes it before the button can.
    mask.imageMask->Owner().AddComponent<engine::Image>();
    EXPECT_EQ(engine::EventSystem::ClickAt({850, 580}), nullptr) << "a hole that takes taps itself";
}

TEST_F(WidgetFixture, SmallPlacementHelpers) {
    // A scroll view that keeps its place as its content grows.
    engine::RectTransform& viewRect = TopLeftRect(canvas, "View", {0, 0, 300, 400});
    engine::RectTransform& content = TopLeftRect(viewRect, "Content", {0, 0, 300, 1000});
    auto& keeping = viewRect.Owner().AddComponent<courtrover::GameEngineScrollRect>();
    keeping.SetContent(&content);
    const float before = keeping.RecordScroll();
    content.SetSizeDelta({300, 1200});
    // Moved after the recording on purpose: the result is the present 50 plus the growth of 1200 -
    // 1000 = 200, so the move is kept.
    content.SetAnchoredPosition({0, 50});
    keeping.ApplyScroll(before);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 250);

    // The bottom inset of the safe area, up to the limit.
    engine::Screen::SetSafeArea({0, 60, 1920, 1020});
    engine::RectTransform& bar = TopLeftRect(canvas, "Bar", {0, 0, 100, 50});
    bar.SetAnchoredPosition({10, 20});
    {
        // The fields are set after the component is added, yet no frame is stepped before the
        // check. The scope holds back the component's start until they are in place.
        engine::Engine::ConstructionScope building;
        auto& adjust = bar.Owner().AddComponent<courtrover::GameEngineSafeAreaAdjust>();
        adjust.adjustBottom = true;
        adjust.adjustBottomMax = 40;
    }
    // The safe area begins 60 above the bottom, but the limit allows 40, so the bar rises from 20
    // to 60 and keeps its x.
    EXPECT_EQ(bar.AnchoredPosition(), (Vector2{10, 60}));

    // A place among the siblings counted from the end.
    engine::RectTransform& list = TopLeftRect(canvas, "List", {0, 0, 10, 10});
    for (int i = 0; i < 4; ++i)
        TopLeftRect(list, "Sibling" + std::to_string(i), {0, 0, 1, 1});
    // Created last, it starts at index 4 of five children. One place from the end makes it 4 - 1 =
    // 3.
    engine::RectTransform& placed = TopLeftRect(list, "Placed", {0, 0, 1, 1});
    {
        engine::Engine::ConstructionScope building;
        auto& sibling = placed.Owner().AddComponent<courtrover::GameEngineSetSiblingIndex>();
        sibling.index = 1;
        sibling.fromEnd = true;
    }
    EXPECT_EQ(placed.GetSiblingIndex(), 3);
}

TEST_F(WidgetFixture, AHeldScrollButtonScrollsAtItsSpeed) {
    ConnectPad();
    engine::RectTransform& viewRect = TopLeftRect(canvas, "View", {0, 0, 300, 400});
    engine::RectTransform& content = TopLeftRect(viewRect, "Content", {0, 0, 300, 1400});
    auto& scroll = viewRect.Owner().AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    // Keeps the view from pulling the content back while the button drives it.
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    auto& controller = viewRect.Owner().AddComponent<courtrover::ScrollRectController>();
    controller.speed = 0.6f;
    harness.Step();
    // Starts at the bottom, 0, so that the upward scroll has the whole range up to 1 ahead of it.
    scroll.SetVerticalNormalizedPosition(0);
    engine::InputManager::Current().ReportJoystickButton(pad, 5, true);  // "UIScrollUp"
    harness.StepFrames(30);
    // The speed is a share of the scroll range per second, not a distance: at 1/60 s a frame, 30
    // frames cover 0.5 * 0.6 = 0.3, whatever the content's height. The margin allows for a few
    // frames of difference in when the button takes effect.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 30 * testkit::EngineHarness::kFrame * 0.6f, 0.03f);
}

}  // namespace
}  // namespace uitest
