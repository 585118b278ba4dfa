/*
 * Drives the event system with simulated mouse, touch and navigation input and checks which
 * objects hear which events, and in what order. Recorder components append entries such as
 * "down:A" to one shared log, which the tests compare and clear between phases. The pointer keeps
 * its place and hover from one phase to the next, so the order of the mouse calls within a test
 * matters. A second fixture lays out a grid of buttons to test the search for neighbours.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"

namespace {

using engine::Vector2;
using Log = std::vector<std::string>;

class Events : public uitest::UiFixture {
protected:
    void SetUp() override {
        canvas = &MakeCanvas();
        system = &MakeEventSystem();
        // The event system has to exist before this move. Hover events in a test then stem from
        // the test's own moves.
        MouseTo({1900, 1000});  // the pointer starts away from everything
    }

    // Makes an image with a recorder that writes to the fixture's log through a pointer. The
    // component belongs to the image's object, and the reference returned is good for as long as
    // that object lives.
    template <class Recorder>
    Recorder& Recorded(engine::Component& parent, const std::string& name, engine::Rect rect) {
        engine::Image& image = MakeImage(parent, name, rect);
        auto& recorder = image.Owner().AddComponent<Recorder>();
        recorder.log = &log;
        return recorder;
    }

    engine::Canvas* canvas = nullptr;
    engine::EventSystem* system = nullptr;
    Log log;
};

TEST_F(Events, ClickOnlyWhenReleasedOverThePressedObject) {
    Recorded<uitest::PointerRecorder>(*canvas, "A", {0, 0, 100, 100});
    Recorded<uitest::PointerRecorder>(*canvas, "B", {200, 0, 100, 100});

    MouseDown({50, 50});
    MouseUp({50, 50});
    // Pressing at a new place moves the pointer there first, so enter comes before down.
    EXPECT_EQ(log, (Log{"enter:A", "down:A", "up:A", "click:A"}));

    log.clear();
    MouseDown({50, 50});
    MouseTo({250, 50});
    MouseUp({250, 50});
    // The pointer was still over A from the first click, so no second enter precedes the press.
    EXPECT_EQ(log, (Log{"down:A", "exit:A", "enter:B", "up:A"})) << "up goes to the pressed object, no click";

    log.clear();
    MouseDown({500, 500});
    MouseUp({250, 50});
    // The pointer rested over B after the last phase. The press on empty space leaves B and the
    // release enters it again, but B was not what was pressed.
    EXPECT_EQ(log, (Log{"exit:B", "enter:B"})) << "a release over B after a press elsewhere clicks nothing";
}

TEST_F(Events, QuickSecondClickCountsUp) {
    auto& a = Recorded<uitest::PointerRecorder>(*canvas, "A", {0, 0, 100, 100});
    MouseDown({50, 50});
    MouseUp({50, 50});
    MouseDown({50, 50});
    MouseUp({50, 50});
    EXPECT_EQ(a.lastClickCount, 2);
    // Half a second between clicks is enough to start the count again at 1.
    harness.Advance(0.5f);
    MouseDown({50, 50});
    MouseUp({50, 50});
    EXPECT_EQ(a.lastClickCount, 1);
}

TEST_F(Events, DragStartsPastTheThresholdAndEndsWithDrop) {
    Recorded<uitest::DragRecorder>(*canvas, "Card", {0, 0, 100, 100});
    Recorded<uitest::DragRecorder>(*canvas, "Slot", {400, 0, 100, 100});

    MouseDown({50, 50});
    EXPECT_EQ(log, (Log{"enter:Card", "down:Card", "potential:Card"}));
    log.clear();
    MouseTo({56, 56});  // 8.5 px: under the 10 px threshold
    EXPECT_TRUE(log.empty());
    // 10 px each way from the press is about 14.1 px, past the threshold. Begin and the first drag
    // arrive in the same step.
    MouseTo({60, 60});
    EXPECT_EQ(log, (Log{"begin:Card", "drag:Card"}));
    log.clear();
    MouseTo({450, 50});
    // Hover goes on during a drag: Slot is entered while Card, where the press began, keeps
    // getting the drag events.
    EXPECT_EQ(log, (Log{"exit:Card", "enter:Slot", "drag:Card"}));
    log.clear();
    MouseUp({450, 50});
    // Slot hears the drop before Card hears the end, so the target has already acted when the
    // source finishes.
    EXPECT_EQ(log, (Log{"up:Card", "drop:Slot", "end:Card"}));

    log.clear();
    // With no threshold a single pixel starts the drag. The pointer is already over Slot, so no
    // enter is logged.
    system->SetPixelDragThreshold(0);
    MouseDown({450, 50});
    MouseTo({451, 50});
    EXPECT_EQ(log, (Log{"down:Slot", "potential:Slot", "begin:Slot", "drag:Slot"}));
}

TEST_F(Events, DragOnAnotherObjectCancelsTheClick) {
    // A button inside a draggable list: the drag goes to the list and the button is let go at once.
    auto& list = Recorded<uitest::DragRecorder>(*canvas, "List", {0, 0, 500, 500});
    // The button does not handle drags itself, so they go up to the list around it.
    auto& buttonImage = MakeImage(list, "Item", {0, 0, 100, 100});
    auto& button = buttonImage.Owner().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });

    // The pointer leaves the press point by 30 px, which starts the list's drag, and comes back to
    // be released over the button. The place of the release alone would allow a click; it is the
    // drag that rules it out.
    MouseDown({50, 50});
    MouseTo({50, 80});
    MouseTo({50, 60});
    MouseUp({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(log.back(), "end:List");

    // The cancellation holds for that one press, and the next one clicks as usual.
    MouseDown({50, 50});
    MouseUp({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Events, EnterAndExitFollowTheHierarchy) {
    auto& parent = Recorded<uitest::PointerRecorder>(*canvas, "Parent", {0, 0, 400, 400});
    Recorded<uitest::PointerRecorder>(parent, "Child", {0, 0, 100, 100});

    MouseTo({50, 50});
    // Enter goes to the object under the pointer first and then up through its ancestors.
    EXPECT_EQ(log, (Log{"enter:Child", "enter:Parent"}));
    log.clear();
    MouseTo({300, 300});
    EXPECT_EQ(log, (Log{"exit:Child"})) << "still inside the parent";
    log.clear();
    MouseTo({1000, 1000});
    EXPECT_EQ(log, (Log{"exit:Parent"}));
    EXPECT_FALSE(system->IsPointerOverGameObject());
}

TEST_F(Events, TouchesTapLikeTheMouse) {
    auto& button = MakeImage(*canvas, "Button", {0, 0, 100, 100}).Owner().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    // A touch gives the finger's id, its position and its phase. Began and Ended are reported in
    // separate steps, so that the press is processed before the release.
    engine::Input::ReportTouches({{7, {50, 50}, engine::TouchPhase::Began}});
    harness.Step();
    engine::Input::ReportTouches({{7, {50, 50}, engine::TouchPhase::Ended}});
    harness.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(system->IsPointerOverGameObject(7)) << "a lifted finger is over nothing";
}

TEST_F(Events, SelectionMovesAndSubmits) {
    auto& left = MakeImage(*canvas, "Left", {0, 0, 100, 100}).Owner().AddComponent<engine::Button>();
    auto& right = MakeImage(*canvas, "Right", {300, 0, 100, 100}).Owner().AddComponent<engine::Button>();
    int rightClicks = 0;
    right.onClick.Subscribe([&] { ++rightClicks; });

    system->SetSelectedGameObject(&left.Owner());
    // Both requests are handled in one step and in the order they were queued: the move selects
    // Right, and the submit then clicks Right and not Left.
    module->QueueMove(engine::MoveDirection::Right);
    module->QueueSubmit();
    harness.Step();
    EXPECT_EQ(system->CurrentSelectedGameObject(), &right.Owner());
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(right.CurrentSelectionState(), engine::Selectable::SelectionState::Selected);
    EXPECT_EQ(left.CurrentSelectionState(), engine::Selectable::SelectionState::Normal);

    // A press on empty space drops the selection.
    MouseDown({1000, 1000});
    MouseUp({1000, 1000});
    EXPECT_EQ(system->CurrentSelectedGameObject(), nullptr);
}

TEST_F(Events, ButtonStatesTintTheTargetGraphic) {
    engine::Image& image = MakeImage(*canvas, "Button", {0, 0, 100, 100});
    auto& button = image.Owner().AddComponent<engine::Button>();
    // Each state gets a colour of its own, so the tint tells which state the button is in.
    engine::ColorBlock colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    button.SetColors(colors);
    button.SetNavigation({engine::Navigation::Mode::None});  // a press does not select it

    MouseTo({50, 50});
    EXPECT_EQ(button.CurrentSelectionState(), engine::Selectable::SelectionState::Highlighted);
    EXPECT_EQ(image.TintColor(), colors.highlightedColor);
    // The button is reported without a move, so the pointer stays at (50, 50) and the state goes
    // straight from highlighted to pressed.
    engine::Input::ReportMouseButton(0, true);
    harness.Step();
    EXPECT_EQ(image.TintColor(), colors.pressedColor);
    MouseUp({50, 50});
    EXPECT_EQ(image.TintColor(), colors.highlightedColor);

    // The group sits on the canvas, above the button, and no step follows before the check. The
    // change therefore has to be passed down to the button when it is made.
    auto& group = canvas->Owner().AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_EQ(button.CurrentSelectionState(), engine::Selectable::SelectionState::Disabled);
    EXPECT_EQ(image.TintColor(), colors.disabledColor) << "the group's change reaches the button at once";
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    MouseDown({50, 50});
    MouseUp({50, 50});
    EXPECT_EQ(clicks, 0);
    // The state colours are kept as a separate tint, so going through all of them leaves the
    // colour set on the image unchanged.
    EXPECT_EQ(image.GetColor(), engine::Color::White()) << "the game's own colour is left alone";
}

TEST_F(Events, ClickingByCodeRespectsWhatLiesOnTop) {
    auto& button = MakeImage(*canvas, "Button", {0, 0, 100, 100}).Owner().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });

    // ClickAt returns the object that took the click, or null if what lies on top has no use for
    // it.
    EXPECT_EQ(engine::EventSystem::ClickAt({50, 50}), &button.Owner());
    EXPECT_EQ(clicks, 1);
    engine::Canvas& overlay = MakeCanvas("Overlay", 10);
    // The blocker is a plain image with no click handler. It still stops the click, because the
    // search does not go on to graphics beneath it.
    MakeImage(overlay, "Blocker", {0, 0, 1920, 1080});
    EXPECT_EQ(engine::EventSystem::ClickAt({50, 50}), nullptr) << "the overlay takes the tap";
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(engine::EventSystem::Click(button.Owner())) << "a direct click skips the raycast";
    EXPECT_EQ(clicks, 2);

    // Events sent by hand bubble to the nearest handler.
    engine::SceneObject& label = MakeRect(button, "Label", {0, 0, 50, 20}).Owner();
    engine::PointerEventData data(system);
    // The label has no handler of its own, so the call climbs to the button, runs its click and
    // returns the button.
    EXPECT_EQ(
        engine::ExecuteEvents::ExecuteHierarchy(&label, data, engine::ExecuteEvents::pointerClickHandler),
        &button.Owner());
    EXPECT_EQ(clicks, 3);
    // Execute tries the given object alone and reports false when nothing there handles the event.
    EXPECT_FALSE(engine::ExecuteEvents::Execute(&label, data, engine::ExecuteEvents::pointerClickHandler));
}

// The fixture has the same name as engine::Navigation, which is why the test below writes that
// type out in full.
class Navigation : public uitest::UiFixture {
protected:
    // A 3 × 3 grid of 100 × 100 buttons, 50 apart, from (100, 100); "R1C2" is row 1, column 2 (rows from the
    // top).
    void SetUp() override {
        engine::Canvas& canvas = MakeCanvas();
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const std::string name = "R" + std::to_string(row) + "C" + std::to_string(column);
                const float x = 100 + 150 * static_cast<float>(column);
                // y grows upwards, so row 0 is at 400 and the rows below it are at 250 and 100.
                const float y = 400 - 150 * static_cast<float>(row);
                grid[row][column] =
                    &MakeImage(canvas, name, {x, y, 100, 100}).Owner().AddComponent<engine::Button>();
            }
        }
    }
    static std::string NameOf(engine::Selectable* selectable) {
        return selectable ? selectable->Name() : "<none>";
    }
    engine::Button* grid[3][3] = {};
};

TEST_F(Navigation, PicksTheGeometricNeighbour) {
    engine::Button& middle = *grid[1][1];
    EXPECT_EQ(NameOf(middle.FindSelectableOnLeft()), "R1C0");
    EXPECT_EQ(NameOf(middle.FindSelectableOnRight()), "R1C2");
    EXPECT_EQ(NameOf(middle.FindSelectableOnUp()), "R0C1");
    EXPECT_EQ(NameOf(middle.FindSelectableOnDown()), "R2C1");
    // At the edge of the grid there is no neighbour, since wrapping is off unless it is asked for.
    EXPECT_EQ(NameOf(grid[0][0]->FindSelectableOnLeft()), "<none>");

    // The straight neighbour wins over a diagonal one; without it the nearest diagonal is taken, and
    // controls that cannot take the focus are passed over.
    grid[1][2]->SetInteractable(false);
    // R0C2 and R2C2 are equally far from the middle; the expected result is the upper one, which
    // was made first.
    EXPECT_EQ(NameOf(middle.FindSelectableOnRight()), "R0C2");
    grid[0][2]->Owner().SetActive(false);
    EXPECT_EQ(NameOf(middle.FindSelectableOnRight()), "R2C2");

    engine::Navigation vertical{engine::Navigation::Mode::Vertical};
    middle.SetNavigation(vertical);
    // Vertical mode shuts off left and right, although R1C0 is still there.
    EXPECT_EQ(NameOf(middle.FindSelectableOnLeft()), "<none>");
    EXPECT_EQ(NameOf(middle.FindSelectableOnUp()), "R0C1");

    engine::Navigation explicitLinks{engine::Navigation::Mode::Explicit};
    explicitLinks.selectOnLeft = grid[2][2];
    middle.SetNavigation(explicitLinks);
    EXPECT_EQ(NameOf(middle.FindSelectableOnLeft()), "R2C2");
    // In explicit mode a link that is not set leads nowhere; there is no search for a neighbour in
    // its place.
    EXPECT_EQ(NameOf(middle.FindSelectableOnUp()), "<none>");

    engine::Navigation wrapping;
    wrapping.wrapAround = true;
    grid[1][0]->SetNavigation(wrapping);
    // Wrapping looks for a target on the right-hand side. R1C2 cannot take the focus and R0C2 is
    // inactive since the steps above, which leaves R2C2.
    EXPECT_EQ(NameOf(grid[1][0]->FindSelectableOnLeft()), "R2C2") << "in again from the far side";
}

}  // namespace
