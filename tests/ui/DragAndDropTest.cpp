/*
 * Plays drags through simulated mouse input and checks how draggable cards, drop targets and a
 * scrolling list divide them. SetUp puts three cards in a ScrollRect and two slots on the canvas,
 * all wired to one LineupScreen, which acts as their provider and records the calls it gets.
 * MouseTo reports the mouse state and steps a frame; Drag chains such frames into press, movement
 * and release. The tests then read the provider's lists, the begin and end counters and the canvas
 * children. The direction test needs no scene and calls the static checks directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "WidgetFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/DraggableObject.h"
#include "ui/DroppableReplace.h"

namespace uitest {
namespace {

using courtrover::DraggableObject;
using courtrover::DroppableReplace;
using engine::Vector2;

// A line-up screen: players on the bench (cards of a vertical list) and in two line-up slots. A drop swaps
// a bench player with a slot's; the screen refuses drops on the slots it is told to.
class LineupScreen : public engine::Component, public courtrover::IDraggableProvider {
public:
    std::vector<std::string> bench{"Ann", "Bob", "Cid"};
    std::vector<std::string> lineup{"Xia", "Yan"};
    std::vector<std::string> refusing;
    std::vector<std::string> hover;
    int moves = 0;
    int copiesMade = 0;
    bool keepCopy = false;
    engine::Ref<engine::SceneObject> kept;
    engine::Transform* canvas = nullptr;

    // The copy has a card's size, 300 by 100, and is returned without a parent; the tests expect
    // it to turn up under the card's draggingCanvas. Its name matters too, because Copies() counts
    // canvas children by the "Copy of" prefix.
    engine::SceneObject* CreateDraggingObject(DraggableObject& card, engine::PointerEventData&) override {
        ++copiesMade;
        auto& copy = engine::SceneObject::CreateWithRect("Copy of " + card.Owner().Name());
        copy.GetRectTransform()->SetSizeDelta({300, 100});
        copy.AddComponent<engine::Image>();
        return &copy;
    }
    // Source and target are matched to the lists by the digits that end their object names: Card0
    // dropped on Slot1 swaps bench[0] with lineup[1], so "Ann" and "Yan" trade places.
    void Drop(DraggableObject* source, DroppableReplace* target) override {
        std::swap(bench[Index(source->Owner().Name())], lineup[Index(target->Owner().Name())]);
        // The copy is taken over during the drop itself, before the end of the drag gets to
        // destroy it.
        if (keepCopy) kept = source->KeepDraggingobject();
    }
    // A call with neither flag set is a move over the canvas and is only counted. Enter and leave
    // calls use the target's name, so they need a target, while the source may be null and is then
    // left out of the text.
    void UpdateDraggingNode(DraggableObject* source, DroppableReplace* target, bool enter, bool leave,
                            engine::PointerEventData*) override {
        if (!enter && !leave) {
            ++moves;
            return;
        }
        hover.push_back(std::string(enter ? "enter " : "leave ") + target->Owner().Name() +
                        (source ? " with " + source->Owner().Name() : ""));
    }
    bool CanDrop(DraggableObject*, DroppableReplace* target) override {
        for (const auto& name : refusing)
            if (name == target->Owner().Name()) return false;
        return true;
    }

private:
    // Reads just the last character, so names must end in a digit and an index cannot go past 9:
    // "Card2" gives 2.
    static size_t Index(const std::string& name) { return static_cast<size_t>(name.back() - '0'); }
};

class DragAndDrop : public WidgetFixture {
protected:
    void SetUp() override {
        auto& system = engine::SceneObject::Create("EventSystem");
        system.AddComponent<engine::StandaloneInputModule>();
        system.AddComponent<engine::EventSystem>();
        screen = &engine::SceneObject::Create("Screen").AddComponent<LineupScreen>();
        screen->canvas = &canvas;
        // Stays open until SetUp returns, so the fields assigned after each AddComponent below are
        // in place before the components wake.
        engine::Engine::ConstructionScope building;
        engine::RectTransform& view = TopLeftRect(canvas, "Bench", {100, 100, 300, 600});
        view.Owner().AddComponent<engine::Image>();
        content = &TopLeftRect(view, "Content", {0, 0, 300, 1500});
        scroll = &view.Owner().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        // With no sideways scrolling, no limits and no inertia, the content moves by what the
        // pointer moves vertically and stays there after the release, which lets a test compare
        // its position with the drag distance.
        scroll->horizontal = false;
        scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        for (int i = 0; i < 3; ++i) {
            engine::RectTransform& card =
                TopLeftRect(*content, "Card" + std::to_string(i), {0, 100.0f * i, 300, 100});
            card.Owner().AddComponent<engine::Image>();
            auto& draggable = card.Owner().AddComponent<DraggableObject>();
            // Vertical movement is the list's: such a drag does not start on the card and goes to
            // the component named in dragPropagateComponentOnInvalidDrag, here the ScrollRect.
            draggable.startOnVerticalDrag = false;
            draggable.draggableProviderInterface = screen;
            draggable.draggingCanvas = canvas.Owner().GetComponent<engine::Canvas>();
            draggable.dragPropagateComponentOnInvalidDrag = scroll;
            draggable.onBeginDrag = [this] { ++begins; };
            draggable.onEndDrag = [this] { ++ends; };
            cards.push_back(&draggable);
        }
        for (int i = 0; i < 2; ++i) {
            engine::RectTransform& slot =
                TopLeftRect(canvas, "Slot" + std::to_string(i), {1000, 100 + 300.0f * i, 200, 200});
            slot.Owner().AddComponent<engine::Image>();
            engine::RectTransform& glow = TopLeftRect(slot, "Glow", {0, 0, 200, 200});
            auto& highlight = glow.Owner().AddComponent<engine::Image>();
            // The glow covers its slot completely, so as a raycast target it would be hit in place
            // of the slot's own image.
            highlight.SetRaycastTarget(false);
            auto& target = slot.Owner().AddComponent<DroppableReplace>();
            target.imageHighlightDroppable = &highlight;
            target.draggableProviderInterface = screen;
            slots.push_back(&target);
        }
    }

    // One call is one frame. Position and button are reported before the step, so the event system
    // sees both together.
    void MouseTo(Vector2 position, bool down) {
        engine::Input::ReportMousePosition(position);
        engine::Input::ReportMouseButton(0, down);
        harness.Step();
    }
    // Presses at `from`, moves in 20-pixel steps through each point, and (unless held) releases at the last.
    void Drag(Vector2 from, std::vector<Vector2> through, bool release = true) {
        MouseTo(from, true);
        Vector2 at = from;
        for (Vector2 point : through) {
            const Vector2 step = point - at;
            // The division truncates, so 200 pixels make ten steps of 20, but 25 pixels make a
            // single step of 25. The minimum of 1 keeps a move shorter than 20 pixels from being
            // skipped altogether.
            const int steps = std::max(1, static_cast<int>(step.Magnitude() / 20));
            for (int i = 1; i <= steps; ++i)
                MouseTo(at + step * (static_cast<float>(i) / static_cast<float>(steps)), true);
            at = point;
        }
        // Releases where the last step ended, so the final frame brings no further movement. With
        // release false the button stays down and the test can look at the drag in progress.
        if (release) MouseTo(at, false);
    }
    bool Highlighted(int slot) const {
        return slots[static_cast<size_t>(slot)]->imageHighlightDroppable->IsActiveAndEnabled();
    }
    // Looks at direct children of the canvas only. Tests step a frame after a drag ends before
    // they expect zero here.
    int Copies() const {
        int copies = 0;
        for (engine::Transform* child : canvas.Children())
            copies += child->Owner().Name().starts_with("Copy of") ? 1 : 0;
        return copies;
    }

    // Screen points: the first card's middle, and the two slots' middles.
    const Vector2 card0{250, 1080 - 150};
    // Screen y runs up from the bottom of a 1080-pixel screen, while TopLeftRect measures down
    // from the top. Slot0 spans 100 to 300 from the top, so its middle is 200 down, at y 880;
    // Slot1 spans 400 to 600, with its middle at y 580.
    const Vector2 slot0{1100, 1080 - 200};
    const Vector2 slot1{1100, 1080 - 500};

    LineupScreen* screen = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::vector<DraggableObject*> cards;
    std::vector<DroppableReplace*> slots;
    int begins = 0;
    int ends = 0;
};

TEST_F(DragAndDrop, AVerticalDragOnACardThatOnlyStartsSidewaysScrollsTheList) {
    harness.Step();
    const float top = content->AnchoredPosition().y;
    Drag(card0, {{card0.x, card0.y - 200}});
    EXPECT_EQ(screen->copiesMade, 0);
    EXPECT_EQ(begins, 0);
    // The tolerance of 21 leaves room for one 20-pixel step that does not move the list.
    EXPECT_NEAR(content->AnchoredPosition().y, top - 200, 21) << "the list followed the drag";
    EXPECT_FALSE(cards[0]->isDragging);
    EXPECT_THAT(screen->bench, testing::ElementsAre("Ann", "Bob", "Cid"));

    // A steep drag still counts as vertical past |y| 0.7; a shallower one starts the drag.
    content->SetAnchoredPosition({0, top});
    // A movement of (15, -20) is 25 long, so Drag makes it one step and the direction is judged on
    // exactly (0.6, -0.8). The next drag mirrors it with (0.8, -0.6), on the other side of 0.7.
    Drag(card0, {{card0.x + 15, card0.y - 20}}, false);
    EXPECT_EQ(screen->copiesMade, 0) << "(0.6, -0.8)";
    // Ends the held drag before the next press. Even if the list had moved 20 down, Card0 would
    // span 120 to 220 from the top and still lie under the pointer at 150.
    MouseTo(card0, false);
    Drag(card0, {{card0.x + 20, card0.y - 15}}, false);
    EXPECT_EQ(screen->copiesMade, 1) << "(0.8, -0.6)";
    EXPECT_EQ(Copies(), 1);
}

TEST_F(DragAndDrop, TheCopyFloatsOnTopUnderThePointerAndLetsTheTargetsBelowSeeIt) {
    harness.Step();
    // The first point, 40 pixels sideways, makes the movement horizontal so that the card's own
    // drag starts; only then does the path head for the slot. The button stays down because the
    // copy exists only during the drag.
    Drag(card0, {{card0.x + 40, card0.y}, slot0}, false);
    ASSERT_TRUE(cards[0]->draggingObject);
    engine::SceneObject& copy = *cards[0]->draggingObject;
    EXPECT_EQ(copy.GetTransform().Parent(), &canvas);
    EXPECT_EQ(canvas.Children().back(), &copy.GetTransform()) << "drawn last";
    // The copy sits under the pointer, so if it blocked raycasts it would hide the slot from the
    // drop.
    EXPECT_FALSE(copy.GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(copy.GetTransform().Position(), (engine::Vector3{slot0.x, slot0.y, 0}));
    EXPECT_GT(screen->moves, 0);
    EXPECT_TRUE(Highlighted(0));
    EXPECT_TRUE(cards[0]->isDragging);
    EXPECT_EQ(begins, 1);
}

TEST_F(DragAndDrop, HoveringTargetsReachesTheProviderInOrderAndADropSwapsTheLists) {
    harness.Step();
    // Between the slots lies a gap of 100 pixels, crossed in steps of 20, so Slot0 is left before
    // Slot1 is entered. The drop on Slot1 adds no leave entry.
    Drag(card0, {{card0.x + 40, card0.y}, slot0, slot1});
    EXPECT_THAT(screen->hover, testing::ElementsAre("enter Slot0 with Card0", "leave Slot0 with Card0",
                                                    "enter Slot1 with Card0"));
    EXPECT_THAT(screen->bench, testing::ElementsAre("Yan", "Bob", "Cid"));
    EXPECT_THAT(screen->lineup, testing::ElementsAre("Xia", "Ann"));
    EXPECT_FALSE(Highlighted(1));
    harness.Step();
    EXPECT_EQ(Copies(), 0) << "the copy ends with the drag";
    EXPECT_EQ(ends, 2) << "once for the drop, once for the event system's end of the drag";
}

TEST_F(DragAndDrop, ADropOnATargetThatRefusesChangesNeitherListButEndsTheDrag) {
    screen->refusing = {"Slot0"};
    harness.Step();
    // Held over the slot first, so that the missing highlight and hover call are checked before
    // the release tries the drop.
    Drag(card0, {{card0.x + 40, card0.y}, slot0}, false);
    EXPECT_FALSE(Highlighted(0));
    EXPECT_TRUE(screen->hover.empty()) << "a refused hover is not told";
    MouseTo(slot0, false);
    harness.Step();
    EXPECT_THAT(screen->bench, testing::ElementsAre("Ann", "Bob", "Cid"));
    EXPECT_THAT(screen->lineup, testing::ElementsAre("Xia", "Yan"));
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(ends, 2);
}

TEST_F(DragAndDrop, AProviderCanKeepTheCopyThroughTheEndOfTheDrag) {
    screen->keepCopy = true;
    harness.Step();
    Drag(card0, {{card0.x + 40, card0.y}, slot1});
    harness.Step();
    ASSERT_TRUE(screen->kept);
    EXPECT_EQ(screen->kept->Name(), "Copy of Card0");
    EXPECT_FALSE(cards[0]->draggingObject);
}

TEST_F(DragAndDrop, NoDragStartsDuringTheLockAndNoneAfterTheComponentSwitchedItselfOff) {
    harness.Step();
    // The drag below takes five frames: the press, three steps of 20 pixels and the release.
    cards[0]->lockTime = 0.5f;
    Drag(card0, {{card0.x + 60, card0.y}});
    EXPECT_EQ(screen->copiesMade, 0) << "handed to the list, which does not scroll sideways";
    harness.Advance(0.5f);
    Drag(card0, {{card0.x + 60, card0.y}});
    EXPECT_EQ(screen->copiesMade, 1) << "the lock ran out";

    // A card that can start no drag at all switches itself off at its first frame.
    auto& stuck = cards[1]->Owner().AddComponent<DraggableObject>();
    // Both flags are cleared after AddComponent has returned, so the component has to judge them
    // at its first frame and not while being added.
    stuck.startOnHorizontalDrag = false;
    stuck.startOnVerticalDrag = false;
    harness.Step();
    EXPECT_FALSE(stuck.Enabled());
}

TEST_F(DragAndDrop, LosingTheFocusEndsTheDragAndDestroysTheCopy) {
    harness.Step();
    Drag(card0, {{card0.x + 40, card0.y}, slot0}, false);
    ASSERT_EQ(Copies(), 1);
    // The end of the drag is counted at once, without a frame in between, while the copy is gone
    // after the next step.
    harness.Engine().NotifyFocus(false);
    EXPECT_EQ(ends, 1);
    harness.Step();
    EXPECT_EQ(Copies(), 0);
    MouseTo(slot0, false);
    EXPECT_THAT(screen->lineup, testing::ElementsAre("Xia", "Yan")) << "nothing left to drop";
}

TEST(DragDirection, TheUnitMovementDecidesAt07) {
    engine::PointerEventData data;
    data.pressPosition = {100, 100};
    // From the press at (100, 100), (172, 170) is a movement of (72, 70), whose unit y is about
    // 0.697 and just misses 0.7, while (107, 170) gives about 0.995. No movement at all counts as
    // not vertical.
    const std::pair<Vector2, bool> cases[] = {
        {{100, 100}, false}, {{107, 170}, true}, {{172, 170}, false}, {{100, 90}, true}, {{130, 99}, false}};
    for (const auto& [position, vertical] : cases) {
        data.position = position;
        EXPECT_EQ(DraggableObject::IsVerticalDrag(data), vertical) << position.x << ", " << position.y;
        // The two checks are exact opposites, so a pointer that has not moved counts as
        // horizontal.
        EXPECT_NE(DraggableObject::IsHorizontalDrag(data), vertical);
    }
}

}  // namespace
}  // namespace uitest
