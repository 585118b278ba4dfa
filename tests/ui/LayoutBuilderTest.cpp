// Layouts made into scene objects: where nodes land, what their bindings fill, and how a broken layout
// names the node at fault.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "ui/FocusHighlight.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace {

using namespace courtrover::layout;
using courtrover::LayoutBuilder;
using testing::ElementsAre;
using testing::HasSubstr;

// The owner of the fields a test layout binds; it notes what it holds when it wakes.
class Owner : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> panel;
    // A list takes one entry from each node bound to it, whereas the single references above
    // accept only one binding.
    std::vector<engine::Ref<engine::Image>> pictures;
    int clicks = 0;
    bool labelBoundWhenAwake = false;
    bool panelHiddenWhenAwake = false;

    // Takes a snapshot at the moment of waking. Looking at the fields after the build could not
    // tell whether they were filled before or after this call.
    void Awake() override {
        labelBoundWhenAwake = static_cast<bool>(label);
        // Stays false when the panel is not bound yet, so a true value proves both that it was
        // bound and that it was hidden.
        panelHiddenWhenAwake = panel && !panel->ActiveSelf();
    }
    void OnClicked() { ++clicks; }
};

// Has a field like the one in Owner but is not put into any layout here, so a binding to it finds
// no component to fill.
class OtherOwner : public engine::Component {
public:
    engine::Ref<engine::Text> label;
};

class LayoutBuilderTest : public testing::Test {
protected:
    LayoutBuilderTest() {
        // A parent the size of the reference screen, its corner at the origin, so that world positions read
        // as reference pixels.
        parent.GetRectTransform()->SetAnchorMin({0, 0});
        // With both anchors on the same point the size delta is the size itself, so the parent
        // measures exactly kReferenceScreen.
        parent.GetRectTransform()->SetAnchorMax({0, 0});
        parent.GetRectTransform()->SetPivot({0, 0});
        parent.GetRectTransform()->SetSizeDelta(kReferenceScreen);
    }

    // Corner 0 is the lower left and corner 2 the upper right, which is all an unrotated rectangle
    // needs.
    static engine::Rect WorldRect(const engine::SceneObject& object) {
        engine::Vector3 corners[4];
        object.GetRectTransform()->GetWorldCorners(corners);
        return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    }

    // Members are built in the order they are declared, so the engine is running before the parent
    // object is created in it. The parent is held by reference and is not owned by the test.
    testkit::EngineHarness harness;
    testkit::LogCapture logs;
    engine::SceneObject& parent = engine::SceneObject::CreateWithRect("Parent");
};

// The expected rectangle is given as x, y, width and height from the lower left corner, with y
// growing upwards.
struct PlaceCase {
    const char* name;
    Place place;
    engine::Rect expected;
};

TEST_F(LayoutBuilderTest, NodesLandWhereTheirPlacesPutThemInReferencePixels) {
    // The numbers follow from a screen of 1920 by 1080. The top left case has its lower edge at
    // 1080 - 30 - 100 = 950, the bottom right case starts at 1920 - 80 - 460 = 1380, and the fill
    // is 1920 - 10 - 30 = 1880 wide and 1080 - 20 - 40 = 1020 high.
    const PlaceCase cases[] = {
        {"top left, down and right", At(Anchor::TopLeft, {40, -30}, {200, 100}), {40, 950, 200, 100}},
        {"centre", At(Anchor::Centre, {0, 0}, {300, 200}), {810, 440, 300, 200}},
        {"bottom right, up and left", At(Anchor::BottomRight, {-80, 80}, {460, 180}), {1380, 80, 460, 180}},
        {"top, down", At(Anchor::Top, {0, -60}, {1000, 300}), {460, 720, 1000, 300}},
        {"filled less its insets", Fill({10, 20, 30, 40}), {10, 20, 1880, 1020}},
        {"a band across the top", TopBand(120, 10), {0, 950, 1920, 120}},
        {"a band across the bottom", BottomBand(120, 10), {0, 10, 1920, 120}},
    };
    for (const PlaceCase& test : cases) {
        SCOPED_TRACE(test.name);
        engine::SceneObject& made = LayoutBuilder::Build(Node("N", test.place), &parent.GetTransform());
        const engine::Rect rect = WorldRect(made);
        EXPECT_NEAR(rect.x, test.expected.x, 0.01f);
        EXPECT_NEAR(rect.y, test.expected.y, 0.01f);
        EXPECT_NEAR(rect.width, test.expected.width, 0.01f);
        EXPECT_NEAR(rect.height, test.expected.height, 0.01f);
    }
}

TEST_F(LayoutBuilderTest, TheWholeTreeIsBoundAndHiddenPartsHiddenBeforeAnythingWakes) {
    // The owner sits on the root and the bindings on its children, so each binding has to find its
    // owner further up the tree.
    const Node layout = Node("Screen").With<Owner>().Children({
        Label("Title", At(Anchor::Top, {0, -20}, {600, 80}), "HELLO").Bind(&Owner::label),
        Node("Panel").Inactive().Bind(&Owner::panel),
        Node("One").Picture(art::Flat(palette::kRed)).Bind(&Owner::pictures),
        Node("Two").Picture(art::Flat(palette::kBlue)).Bind(&Owner::pictures),
    });
    std::vector<std::string> problems;
    Owner& owner = *LayoutBuilder::Build(layout, &parent.GetTransform(), &problems).GetComponent<Owner>();
    EXPECT_THAT(problems, testing::IsEmpty());
    // These two were noted in Awake, so they fail if the builder wakes components before the whole
    // tree is bound and its hidden parts are switched off.
    EXPECT_TRUE(owner.labelBoundWhenAwake);
    EXPECT_TRUE(owner.panelHiddenWhenAwake);
    ASSERT_TRUE(owner.label);
    EXPECT_EQ(owner.label->Owner().Name(), "Title");
    ASSERT_EQ(owner.pictures.size(), 2u);
    EXPECT_EQ(owner.pictures[0]->Owner().Name(), "One") << "a list is filled in the tree's order";
    EXPECT_EQ(owner.pictures[1]->Owner().Name(), "Two");
}

TEST_F(LayoutBuilderTest, EachBrokenBindingNamesItsNodeAndTheRestIsStillBound) {
    // Four nodes fail in different ways: the component is missing, the field is already taken, no
    // owner of that type lies above, and the named child does not exist. First is sound and stands
    // among them to show that a failure does not stop the rest.
    const Node layout = Node("Screen").With<Owner>().Children({
        Node("NoButton").Bind(&Owner::button),
        Label("First", Fill()).Bind(&Owner::label),
        Label("Second", Fill()).Bind(&Owner::label),
        Label("Stray", Fill()).Bind(&OtherOwner::label),
        Node("Holder").Bind(&Owner::label, "Missing"),
    });
    std::vector<std::string> problems;
    Owner& owner = *LayoutBuilder::Build(layout, &parent.GetTransform(), &problems).GetComponent<Owner>();
    // Asserted because the entries are indexed below. They come in the order of the tree, and a
    // count of exactly four also shows that First raised no complaint.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_THAT(problems[0], HasSubstr("Screen/NoButton: carries no engine.Button"));
    EXPECT_THAT(problems[1], HasSubstr("Screen/Second: binds"));
    EXPECT_THAT(problems[1], HasSubstr("another node bound already"));
    EXPECT_THAT(problems[2], HasSubstr("Screen/Stray: no"));
    EXPECT_THAT(problems[2], HasSubstr("OtherOwner on it or above it"));
    EXPECT_THAT(problems[3], HasSubstr("Screen/Holder: has nothing at \"Missing\""));
    // Problems reach the log as well, even when the caller passes a list to collect them.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "LayoutBuilder: Screen/NoButton"));
    ASSERT_TRUE(owner.label);
    EXPECT_EQ(owner.label->Owner().Name(), "First") << "the first binding stands";
}

TEST_F(LayoutBuilderTest, AButtonCallsItsOwnerOncePerClickAndCarriesAHiddenFocusRing) {
    // The click below goes through the event system, so there must be one first.
    LayoutBuilder::EnsureEventSystem();
    // ButtonNode already makes a button, and Button then adds the call to it. Both have to end up
    // on the same component, which the counts at the end check: a second one could call the owner
    // twice for a click.
    const Node layout = Node("Screen").With<Owner>().Child(
        ButtonNode("ButtonGo", At(Anchor::Centre, {}, {300, 100}), "GO", art::Accent(), text::Button())
            .Button(&Owner::OnClicked)
            .Bind(&Owner::button));
    Owner& owner = *LayoutBuilder::Build(layout, &parent.GetTransform()).GetComponent<Owner>();
    ASSERT_TRUE(owner.button);
    engine::SceneObject& button = owner.button->Owner();
    harness.Step();
    ASSERT_TRUE(engine::EventSystem::Click(button));
    EXPECT_EQ(owner.clicks, 1);
    const engine::Text* caption = button.GetComponentInChildren<engine::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetText(), "GO");
    // The ring is looked up by its child name, so renaming that node in the builder breaks this
    // test.
    engine::Transform* ring = button.GetTransform().Find("Focus");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->Owner().ActiveSelf()) << "the ring shows only while the button holds the focus";
    EXPECT_NE(button.GetComponent<courtrover::FocusHighlight>(), nullptr);
    EXPECT_EQ(button.GetComponents<engine::Button>().size(), 1u) << "the button node given its call later";
    EXPECT_EQ(button.GetComponents<courtrover::FocusHighlight>().size(), 1u);
}

}  // namespace
