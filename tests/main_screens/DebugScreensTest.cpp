// The designers' and testers' screens of the menu scene as the game builds it, over the hub: each opened by
// a click on the hub's debug panel and left by its back button; the animation viewer's steps round the
// sorted clips and the player list, and its rotation slider; the card preview's index within the player
// list and its add-cards count-up only on a card; the tab check's count slider; the image check's three
// addresses.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "collection/CharacterDefinition.h"
#include "collection/PlayerCard.h"
#include "collection/PlayerConfiguration.h"
#include "collection/PlayerManager.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "debug/screens/ButtonDebug.h"
#include "debug/screens/MenuAnimations.h"
#include "debug/screens/MenuDebug.h"
#include "debug/screens/MenuDebugCards.h"
#include "debug/screens/MenuDebugScrollTab.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "kit/LogCapture.h"
#include "match/Player.h"
#include "ui/GameEngineTabLayoutButton.h"
#include "ui/GameEngineTabLayoutGroup.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::MenuAnimations;
using courtrover::MenuDebug;
using courtrover::MenuDebugCards;
using courtrover::MenuDebugScrollTab;
using courtrover::Player;

// Drives the debug screens through the clicks a tester would make and checks what they then show.
// The shared set-up switches the debug menus on, fills the player list and opens the hub, in that
// order; a screen is then reached with OpenFromHub, which waits until it is fully open.
// AnimationViewer, CardPreview and TabCheck extend this by opening their own screen in SetUp, so
// their tests begin on it. The harness, hub and manager come from HubFixture, and the screens move
// on as the harness is stepped.
class DebugScreens : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so this one must
        // stop itself or it would go on without a hub.
        if (HasFatalFailure()) return;
        // Must be on before OpenFromHub is used, since that requires the hub's debug panel to be
        // active. TearDown switches it off again.
        courtrover::GameProfile::Instance()->debugMenus.setValue(true);
        players = courtrover::PlayerManager::Instance();
        // Emptied first, so that the wrap-around tests can count on exactly three entries.
        players->players.clear();
        // Three characters, the list in this order.
        for (const char* name : {"Anna", "Bert", "Cleo"})
            AddPlayer(name);
        // Last, so that the hub opens with the switch and the player list already in place.
        OpenHub();
    }
    // Google Test runs this even after a failed SetUp, when the member "players" may still be
    // null, so the manager is fetched again here.
    void TearDown() override {
        courtrover::PlayerManager::Instance()->players.clear();
        courtrover::GameProfile::Instance()->debugMenus.setValue(false);
    }

    // Builds an owned player from a definition and a saved record that share one item ID. The
    // tests recognise a player by that ID ("P_Anna") or by the item name in a label ("Anna:Anna
    // Item").
    void AddPlayer(const std::string& name) {
        auto character = std::make_shared<courtrover::CharacterDefinition>();
        character->name = "Character" + name;
        character->itemID = "P_" + name;
        character->itemName = name + " Item";
        character->characterConfiguration.Rarity = "Common";
        character->characterConfiguration.Upgrades.push_back({0, 0, 0, {60, 60, 60, 60, 60, 60}});
        auto player = std::make_shared<Player>(character);
        auto record = std::make_shared<courtrover::PlayerConfiguration>();
        record->ItemID = character->itemID;
        // The card preview test depends on this number: 3 cards plus 10 added ones make the 13 it
        // waits for.
        record->Cards = 3;
        player->SetFromPlayerConfiguration(record);
        player->SetIsOwning(true);
        // Keyed by item ID: adding the same name twice would replace the first player rather than
        // lengthen the list.
        players->players.insert_or_assign(character->itemID, player);
    }

    // Finds an object by its path below the root, such as "Animation/ButtonNext". It returns a
    // reference, so the check is an EXPECT: the ASSERT macros work only in functions that return
    // void.
    static engine::SceneObject& Named(const engine::Component& root, const std::string& path) {
        engine::Transform* found = root.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->Owner();
    }
    // Clicks and then runs one frame, so that a caller sees the screen after it has had an update.
    // Anything that takes longer needs its own StepUntil or StepFrames.
    void Click(const engine::Component& root, const std::string& path) {
        ASSERT_TRUE(engine::EventSystem::Click(Named(root, path))) << path;
        harness.Step();
    }
    // Opened by the hub's debug button of that name.
    void OpenFromHub(const std::string& button, GameEngineMenu* screen) {
        // The callers' casts and lookups may yield null; this turns that into a failure that names
        // the button.
        ASSERT_NE(screen, nullptr) << button;
        ASSERT_TRUE(hub->panelDebugButtons->ActiveInHierarchy()) << "the panel shows with the Menus switch";
        Click(*hub, "PanelDebugButtons/" + button);
        // Opening takes frames, so the state is polled. A failed ASSERT leaves this function
        // alone, which is why callers wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(harness.StepUntil([&] { return screen->menuState == GameEngineMenu::MenuState::Opened; }))
            << button;
    }
    // An unset label reads as "-", so a comparison fails with a readable message instead of
    // dereferencing null.
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : "-"; }

    courtrover::PlayerManager* players = nullptr;
};

TEST_F(DebugScreens, EachDebugButtonOfTheHubOpensItsScreenAndTheBackButtonReturnsToTheHub) {
    struct Case {
        const char* button;
        GameEngineMenu* screen;
        const char* title;
    };
    // Built in the test body because the pointers exist only once SetUp has opened the hub. The
    // image and tab screens are reached through their button's own menu reference, with null for a
    // missing button.
    const std::vector<Case> cases{
        {"ButtonDebugAnimations", manager->MenuAnimations.Get(), "ANIMATIONS"},
        {"ButtonDebugCards", hub->menuDebugCards.Get(), "DESIGN CARDS"},
        {"ButtonDebugImages", hub->buttonDebugImages ? hub->buttonDebugImages->menu.Get() : nullptr,
         "IMAGES"},
        {"ButtonDebugTabs", hub->buttonDebugTabs ? hub->buttonDebugTabs->menu.Get() : nullptr, "TABS"},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(OpenFromHub(c.button, c.screen));
        EXPECT_EQ(Named(*c.screen, "LabelTitle").GetComponent<engine::Text>()->GetText(), c.title);
        Click(*c.screen, "ButtonBack");
        // The next round clicks on the hub's panel again, so the hub has to be open before the
        // loop goes on.
        EXPECT_TRUE(harness.StepUntil([&] { return hub->menuState == GameEngineMenu::MenuState::Opened; }))
            << c.button << ": back to the hub";
    }
}

// The viewer over an animator of its own whose clips are not in name order.
class AnimationViewer : public DebugScreens {
protected:
    // Puts a prepared animator and player root into the screen before opening it, so that the
    // first label and clip already come from them. The clips are added as Run, Dance, Idle; by
    // name they are 0 Dance, 1 Idle, 2 Run.
    void SetUp() override {
        DebugScreens::SetUp();
        if (HasFatalFailure()) return;
        screen = manager->MenuAnimations.Get();
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        for (const char* clip : {"Run", "Dance", "Idle"}) {
            engine::AnimatorState state;
            // State and clip names differ on purpose of the checks: a label "2:Run" can come only
            // from the clip, since the state is called "StateRun".
            state.name = std::string("State") + clip;
            state.clip.name = clip;
            state.clip.wrapMode = engine::WrapMode::Loop;
            layer.states.push_back(state);
        }
        // Called once the last state is in and before the layer is moved into the controller,
        // after which this local no longer holds it.
        layer.Index();
        controller->layers.push_back(std::move(layer));
        engine::SceneObject& preview = engine::SceneObject::Create("TestPreview");
        animator = &preview.AddComponent<engine::Animator>();
        animator->SetController(controller);
        root = &engine::SceneObject::Create("TestRoot").GetTransform();
        screen->animator = animator;
        screen->playerRoot = root;
        ASSERT_NO_FATAL_FAILURE(OpenFromHub("ButtonDebugAnimations", screen));
    }
    // Names the first clip now playing on layer 0, or "-" when there is none.
    std::string Playing() const {
        const auto clips = animator->GetCurrentAnimatorClipInfo(0);
        return clips.empty() ? "-" : std::string(clips.front().clipName);
    }

    MenuAnimations* screen = nullptr;
    engine::Animator* animator = nullptr;
    engine::Transform* root = nullptr;
};

// Starts at clip 1 and player 0. Two steps back give clips 0 and 2, a step forward 0 again; the
// player goes 0, 2, 0, 1. The clip label must stay the same while the player changes, as the two
// indices are independent.
TEST_F(AnimationViewer, StepsComeRoundTheClipsInNameOrderAndThePlayerList) {
    EXPECT_EQ(TextOf(screen->labelAnimation), "1:Idle") << "the second clip by name at the start";
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_EQ(TextOf(screen->labelCharacter), "Anna:Anna Item");

    struct Step {
        void (MenuAnimations::*press)();
        const char* animation;
        const char* character;
    };
    const std::vector<Step> steps{
        {&MenuAnimations::OnPreviousAnimation, "0:Dance", "Anna:Anna Item"},
        {&MenuAnimations::OnPreviousAnimation, "2:Run", "Anna:Anna Item"},  // before the first: the last
        {&MenuAnimations::OnNextAnimation, "0:Dance", "Anna:Anna Item"},    // past the last: the first
        {&MenuAnimations::OnPreviousCharacter, "0:Dance", "Cleo:Cleo Item"},
        {&MenuAnimations::OnNextCharacter, "0:Dance", "Anna:Anna Item"},
        {&MenuAnimations::OnNextCharacter, "0:Dance", "Bert:Bert Item"},
    };
    MenuAnimations& viewer = *screen;
    for (const Step& step : steps) {
        (viewer.*step.press)();
        harness.Step();
        EXPECT_EQ(TextOf(screen->labelAnimation), step.animation);
        EXPECT_EQ(TextOf(screen->labelCharacter), step.character);
        // Drops the index and colon, "2:Run" becoming "Run". This holds while the index has one
        // digit.
        EXPECT_EQ(Playing(), std::string(step.animation).substr(2)) << "the clip shown is the one playing";
    }
}

// The step table calls the methods directly; this one clicks the layout's objects, so it also
// covers the wiring from button to method.
TEST_F(AnimationViewer, TheButtonsOfTheLayoutStepTheClip) {
    Click(*screen, "Animation/ButtonNext");
    EXPECT_EQ(TextOf(screen->labelAnimation), "2:Run");
    Click(*screen, "Character/ButtonNext");
    EXPECT_EQ(TextOf(screen->labelCharacter), "Bert:Bert Item");
}

TEST_F(AnimationViewer, TheRotationSliderTurnsThePlayerAboutTheVerticalAxisAndLogsTheValue) {
    testkit::LogCapture log;
    // No frame runs between this and the checks, so the turn and the log line must come from the
    // slider's change itself.
    screen->sliderRotation->SetValue(90);
    EXPECT_TRUE(log.Contains("slide: 90"));
    const engine::Vector3 turned = root->LocalEulerAngles();
    EXPECT_NEAR(turned.y, 90, 0.01);
    // Folds whole turns away, so that an angle reported as 360 counts as 0: 360 + 360 leaves no
    // remainder.
    EXPECT_NEAR(std::fmod(turned.x + 360, 360), 0, 0.01);
    EXPECT_NEAR(std::fmod(turned.z + 360, 360), 0, 0.01);
}

class CardPreview : public DebugScreens {
protected:
    void SetUp() override {
        DebugScreens::SetUp();
        if (HasFatalFailure()) return;
        screen = dynamic_cast<MenuDebugCards*>(hub->menuDebugCards.Get());
        ASSERT_NE(screen, nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenFromHub("ButtonDebugCards", screen));
    }
    // The item id of the player whose card (or node) is shown.
    std::string Shown() const {
        // The card is looked at before the node, and a node gets a prefix, so one string tells
        // both which player is shown and in which form.
        if (screen->playerCard && screen->playerCard->player)
            return screen->playerCard->player->characterDefinition->itemID;
        if (screen->playerNode && screen->playerNode->player)
            return "node " + screen->playerNode->player->characterDefinition->itemID;
        return "-";
    }

    MenuDebugCards* screen = nullptr;
};

// The index runs 0, then back to 2, then forward through 0, 1, 2 and round to 0.
TEST_F(CardPreview, TheIndexComesRoundWithinThePlayerList) {
    EXPECT_EQ(Shown(), "P_Anna");
    std::vector<std::string> shown;
    for (const char* button : {"ButtonPrevious", "ButtonNext", "ButtonNext", "ButtonNext", "ButtonNext"}) {
        Click(*screen, button);
        shown.push_back(Shown());
    }
    // Before the first: the last player, not index 99; past the last: the first.
    EXPECT_EQ(shown, (std::vector<std::string>{"P_Cleo", "P_Anna", "P_Bert", "P_Cleo", "P_Anna"}));
    EXPECT_EQ(screen->rootPlayerCard->Children().size(), 1u) << "the shown card replaces the last";
}

// Follows one count-up from 3 to 13 on a card, then asks for another while a node is shown and
// checks that no trace of it turns up later.
TEST_F(CardPreview, AddedCardsCountUpOnACardAfterItsDelayAndDoNothingOnANode) {
    courtrover::PlayerCard* card = screen->playerCard.Get();
    ASSERT_NE(card, nullptr);
    Click(*screen, "ButtonAddCards10");
    // Half a second in frames. The bound of 4 below admits both the player's own 3 cards and the
    // -1 of a card that has not counted yet.
    harness.StepFrames(static_cast<int>(0.5f / testkit::EngineHarness::kFrame));
    EXPECT_LT(card->upgradeCards, 4) << "nothing counted before the delay";
    EXPECT_TRUE(harness.StepUntil([&] { return card->upgradeCards == 13; }, 600)) << card->upgradeCards;
    EXPECT_FALSE(card->shineBarShown);

    // The toggle empties the card root, so the pointer "card" is not used from here on; the new
    // card is read from the screen again.
    Click(*screen, "ButtonToggleCardType");
    EXPECT_EQ(Shown(), "node P_Anna");
    EXPECT_EQ(TextOf(screen->labelCardType), "NODE");
    EXPECT_EQ(screen->rootPlayerCard->Children().size(), 0u);
    Click(*screen, "ButtonAddCards100");
    harness.StepFrames(120);
    EXPECT_EQ(Shown(), "node P_Anna");
    EXPECT_EQ(screen->rootPlayerCard->Children().size(), 0u) << "no card made for the count-up";
    Click(*screen, "ButtonToggleCardType");
    ASSERT_NE(screen->playerCard, nullptr);
    // Time enough for a leftover count-up to show itself before the new card is checked.
    harness.StepFrames(120);
    EXPECT_EQ(screen->playerCard->upgradeCards, -1) << "a new card shows the player's own cards";
}

class TabCheck : public DebugScreens {
protected:
    void SetUp() override {
        DebugScreens::SetUp();
        if (HasFatalFailure()) return;
        screen = dynamic_cast<MenuDebugScrollTab*>(hub->buttonDebugTabs->menu.Get());
        ASSERT_NE(screen, nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenFromHub("ButtonDebugTabs", screen));
    }
    // A tab without a label gives "-", so it still takes its place in the compared list.
    std::vector<std::string> TabTexts() const {
        std::vector<std::string> texts;
        for (const auto& tab : screen->tabLayoutGroup->tabLayoutButtons)
            texts.push_back(tab && tab->labelText ? tab->labelText->GetText() : "-");
        return texts;
    }
    size_t Pages() const { return screen->tabLayoutGroup->scrollRect->Content()->Children().size(); }

    MenuDebugScrollTab* screen = nullptr;
};

// 5.7 gives the five tabs "0" to "4". The second build asks for 0 and must also clear the five
// pages of the first.
TEST_F(TabCheck, TheCountSliderMakesThatManyTabsOverPagesWithinTheWidthsAndZeroMakesNone) {
    screen->sliderCount->SetValue(5.7f);
    screen->sliderMinWidth->SetValue(120);
    screen->sliderMaxWidth->SetValue(180);
    Click(*screen, "ButtonBuild");
    harness.Step();
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"0", "1", "2", "3", "4"})) << "the count truncated";
    // Fatal because the loop below would pass without checking anything if there were no pages.
    ASSERT_EQ(Pages(), 5u) << "the last build's pages are gone";
    for (engine::Transform* page : screen->tabLayoutGroup->scrollRect->Content()->Children()) {
        const auto* element = page->Owner().GetComponent<engine::LayoutElement>();
        ASSERT_NE(element, nullptr);
        EXPECT_GE(element->MinWidth(), 120);
        EXPECT_LE(element->MinWidth(), 180);
        // Equal minimum and preferred widths leave the layout no range to choose from between the
        // two.
        EXPECT_EQ(element->PreferredWidth(), element->MinWidth());
        const auto* positions = page->Owner().GetComponent<courtrover::PanelDebugPositions>();
        ASSERT_NE(positions, nullptr);
        EXPECT_EQ(TextOf(positions->labelName), page->Owner().Name());
        ASSERT_NE(positions->layoutButton, nullptr) << "each page knows its tab";
        // Page, its own label and its tab must carry one name, which ties page "3" to tab "3".
        EXPECT_EQ(TextOf(positions->layoutButton->labelText), page->Owner().Name());
    }

    screen->sliderCount->SetValue(0);
    Click(*screen, "ButtonBuild");
    harness.Step();
    EXPECT_TRUE(TabTexts().empty());
    EXPECT_EQ(Pages(), 0u);
}

TEST_F(DebugScreens, TheImageCheckLoadsEachButtonsAddressAndShowsOnlyWhatLoaded) {
    // This is a copy: the added entry takes effect only when SetCatalog hands the catalog back,
    // before the screen is opened.
    engine::AssetCatalog catalog = engine::Addressables::Current().Catalog();
    catalog.Add(
        {.key = "3.jpeg", .type = "Sprite", .pack = {}, .settings = {{"width", "32"}, {"height", "32"}}});
    engine::Addressables::Current().SetCatalog(std::move(catalog));
    auto* screen = dynamic_cast<MenuDebug*>(hub->buttonDebugImages->menu.Get());
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenFromHub("ButtonDebugImages", screen));
    const auto before = screen->image2->GetSprite();

    struct Case {
        const char* button;
        engine::Ref<engine::Image> MenuDebug::*image;
        const char* line;
    };
    for (const Case& c : std::vector<Case>{{"Load1/Button1", &MenuDebug::image1, "loading failed"},
                                           {"Load2/Button2", &MenuDebug::image2, "loaded2"},
                                           {"Load3/Button3", &MenuDebug::image3, "loading failed"}}) {
        // Taken just before the click, as the picture a failed load must leave in place.
        const auto shown = (screen->*c.image)->GetSprite();
        // Made anew for each button, so a line logged for an earlier one cannot satisfy this
        // check.
        testkit::LogCapture log;
        Click(*screen, c.button);
        harness.StepFrames(5);
        EXPECT_TRUE(log.Contains(c.line)) << c.button;
        // Checks both directions: "loaded2" has to appear for the second button and must not
        // appear for the others.
        EXPECT_EQ(log.Contains("loaded2") ? 1 : 0, std::string(c.line) == "loaded2" ? 1 : 0) << c.button;
        if (std::string(c.line) == "loaded2") {
            EXPECT_NE((screen->*c.image)->GetSprite(), before) << "the sprite shows in the button's image";
        } else {
            EXPECT_EQ((screen->*c.image)->GetSprite(), shown) << c.button << " keeps its picture";
        }
    }
}

}  // namespace
